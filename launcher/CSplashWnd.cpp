#include "launcher/CSplashWnd.h"

#include <mmsystem.h>

#include <algorithm>
#include <utility>

#include "framework/CDC.h"
#include "launcher/FindExport.h"
#include "resources/ResourceIds.h"

namespace {

// The span over which OnPaint's opacity grows from 0 to 255.
constexpr DWORD kPaintFadeTime = 5000;

CSplashWnd::BlendFunction LookUpAlphaBlend() {
  // Never freed: a later splash finds it loaded.
  const HMODULE library = LoadLibraryW(L"msimg32.dll");
  return library ? FindExport<CSplashWnd::BlendFunction>(library, "AlphaBlend") : nullptr;
}

CSplashWnd::BlendLookup g_blendLookup = LookUpAlphaBlend;
CSplashWnd::Pacing g_pacing = {timeGetTime, SleepEx};

// |span| ms less the |used| ms that already went by, or 0 when they are
// used up. Differences of the clock stay right when it wraps.
DWORD Remainder(DWORD span, DWORD used) { return used < span ? span - used : 0; }

}  // namespace

bool CSplashWnd::s_enabled = false;
CSplashWnd* CSplashWnd::s_current = nullptr;

void CSplashWnd::EnableSplashScreen(BOOL enable) { s_enabled = enable != FALSE; }

CSplashWnd::BlendLookup CSplashWnd::SetBlendLookupForTesting(BlendLookup lookup) {
  return std::exchange(g_blendLookup, lookup);
}

CSplashWnd::Pacing CSplashWnd::SetPacingForTesting(Pacing pacing) {
  return std::exchange(g_pacing, pacing);
}

CSplashWnd::CSplashWnd() : m_blend(g_blendLookup()) {}

CSplashWnd::~CSplashWnd() {
  if (s_current == this) s_current = nullptr;
}

void CSplashWnd::ShowSplashScreen(BOOL fade, UINT displayTime, UINT stepTime, CWnd* parent) {
  if (!s_enabled || s_current) return;
  s_current = new CSplashWnd;
  if (!s_current->Create(parent)) {
    // A window that failed after its first messages took its object with it
    // (PostNcDestroy), and the destructor cleared s_current; otherwise the
    // object is still there.
    delete s_current;
    return;
  }
  CSplashWnd* const splash = s_current;
  // Closing the splash (FilterAppMessage) while it is shown deletes it; the
  // show then ends without touching it again. Whatever ran meanwhile has
  // either left this splash current or none.
  const auto shown = [] { return s_current != nullptr; };

  RECT rect;
  splash->GetWindowRect(&rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  splash->SetWindowPos(nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                       (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER);
  splash->UpdateWindow();

  if (fade) {
    const DWORD fadeStart = g_pacing.now();
    {
      CClientDC dc(splash);
      for (UINT opacity = 0; opacity < 256 && shown(); opacity += 8) {
        const DWORD stepStart = g_pacing.now();
        splash->Draw(&dc, static_cast<BYTE>(opacity));
        if (shown()) g_pacing.sleep(Remainder(stepTime, g_pacing.now() - stepStart), FALSE);
      }
    }
    if (shown()) g_pacing.sleep(Remainder(displayTime, g_pacing.now() - fadeStart), FALSE);
  } else if (shown()) {
    {
      CClientDC dc(splash);
      splash->Draw(&dc, 255);
    }
    if (shown()) g_pacing.sleep(displayTime, FALSE);
  }
  // PostNcDestroy deletes the object.
  if (shown()) splash->DestroyWindow();
}

BOOL CSplashWnd::FilterAppMessage(MSG* msg) {
  if (!s_current) return FALSE;
  switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      s_current->DestroyWindow();
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CSplashWnd::Create(CWnd* parent) {
  if (!m_picture.LoadBitmap(IDB_SPLASH)) return FALSE;
  BITMAP picture = {};
  m_picture.GetBitmap(&picture);
  const CString windowClass = AfxRegisterWndClass(0, LoadCursorW(nullptr, IDC_ARROW));
  return CreateEx(0, windowClass, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, picture.bmWidth,
                  picture.bmHeight, parent ? parent->GetSafeHwnd() : nullptr, nullptr);
}

void CSplashWnd::Draw(CDC* dc, BYTE opacity) {
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) return;
  BITMAP picture = {};
  m_picture.GetBitmap(&picture);
  const HGDIOBJ previous = memory.SelectObject(&m_picture);
  // Only locals from here on: a splash closed while it is being drawn is
  // already gone when the blend returns.
  if (const BlendFunction blend = m_blend) {
    const BLENDFUNCTION constantOpacity = {AC_SRC_OVER, 0, opacity, 0};
    blend(dc->GetSafeHdc(), 0, 0, picture.bmWidth, picture.bmHeight, memory.GetSafeHdc(), 0, 0,
          picture.bmWidth, picture.bmHeight, constantOpacity);
  } else {
    dc->BitBlt(0, 0, picture.bmWidth, picture.bmHeight, &memory, 0, 0, SRCCOPY);
  }
  memory.SelectObject(previous);
  memory.DeleteDC();
}

int CSplashWnd::OnCreate(CREATESTRUCTW* createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  CenterWindow();
  m_startTime = g_pacing.now();
  m_fadeEndTime = m_startTime + kPaintFadeTime;
  return 0;
}

void CSplashWnd::OnPaint() {
  CPaintDC dc(this);
  // Mend: elapsed time rather than the clock itself; min(now, fade end), as
  // the plain steps take it, starts the fade again when the clock wraps in
  // between.
  const DWORD span = m_fadeEndTime - m_startTime;
  const DWORD elapsed = std::min(g_pacing.now() - m_startTime, span);
  Draw(&dc, static_cast<BYTE>(elapsed * 255 / span));
}

void CSplashWnd::PostNcDestroy() { delete this; }
