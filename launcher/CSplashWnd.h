#ifndef LAUNCHER_CSPLASHWND_H
#define LAUNCHER_CSPLASHWND_H

#include <windows.h>

#include "framework/CBitmap.h"
#include "framework/CWnd.h"

class CDC;

// The product picture (bitmap resource 104) in a borderless pop-up in the
// middle of the screen, faded in and kept for a display time. The whole show
// runs on the calling thread, which only draws and sleeps meanwhile, and
// ends when the window is gone. At most one splash exists at a time; it
// deletes itself once its window is destroyed.
class CSplashWnd : public CWnd {
 public:
  // AlphaBlend of msimg32.dll.
  using BlendFunction = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int,
                                      BLENDFUNCTION);
  using BlendLookup = BlendFunction (*)();

  // Whether ShowSplashScreen shows anything; off until enabled.
  static void EnableSplashScreen(BOOL enable);

  // Shows the splash, when enabled and no splash exists yet, and returns
  // when its window is gone. With |fade| the picture is drawn at opacities
  // 0, 8, ..., 248, one step per |stepTime| ms (a step that draws longer is
  // followed at once), and what is left of |displayTime| after the fade is
  // waited; without, it is drawn once at full opacity and |displayTime| is
  // waited. Returns at once when the picture or the window cannot be made,
  // and ends early when the splash is closed meanwhile (FilterAppMessage).
  static void ShowSplashScreen(BOOL fade, UINT displayTime, UINT stepTime, CWnd* parent);

  // Closes the splash when |msg| is a key press or a mouse button press
  // (client or non-client area, any window) and answers TRUE then, so the
  // caller drops the message; FALSE for every message while no splash
  // exists.
  static BOOL FilterAppMessage(MSG* msg);

  // How a new splash finds its blend function: by default "AlphaBlend" of
  // "msimg32.dll", loaded by name and kept loaded; a null function draws the
  // picture at full opacity. Answers the lookup it replaces. For tests.
  static BlendLookup SetBlendLookupForTesting(BlendLookup lookup);

  // The clock and the sleep that pace a show (and give the start time of a
  // window's own paint): by default timeGetTime and SleepEx. Answers the
  // pacing it replaces. For tests, which check the waits a show asks for
  // instead of timing it.
  struct Pacing {
    DWORD(WINAPI* now)();
    DWORD(WINAPI* sleep)(DWORD milliseconds, BOOL alertable);
  };
  static Pacing SetPacingForTesting(Pacing pacing);

  CSplashWnd();
  // Deletes the picture; a current splash is current no longer.
  ~CSplashWnd() override;

  // Loads the picture and creates the window at its size, shown, without
  // title or border, owned by |parent| (null: none). False when the picture
  // is missing or the window could not be made; in the latter case the
  // object may already be deleted.
  BOOL Create(CWnd* parent);

  // Draws the picture at 0,0 of |dc| at |opacity| (0 transparent to 255
  // opaque), or opaque without a blend function.
  void Draw(CDC* dc, BYTE opacity);

 protected:
  int OnCreate(CREATESTRUCTW* createStruct) override;
  void OnPaint() override;
  void PostNcDestroy() override;

 private:
  static bool s_enabled;
  static CSplashWnd* s_current;

  CBitmap m_picture;
  BlendFunction m_blend;
  DWORD m_startTime = 0;    // the pacing's clock when the window was created
  DWORD m_fadeEndTime = 0;  // m_startTime + 5000
};

#endif  // LAUNCHER_CSPLASHWND_H
