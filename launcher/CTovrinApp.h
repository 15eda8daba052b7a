#ifndef LAUNCHER_CTOVRINAPP_H
#define LAUNCHER_CTOVRINAPP_H

#include <windows.h>

#include <memory>
#include <vector>

#include "framework/CString.h"
#include "framework/CWinApp.h"
#include "launcher/EngineParams.h"

class CPathnameListFile;
struct ProductSettings;

// The launcher's application object. Its InitInstance is the whole run:
// single-instance guard, "-compact", widget toolkit and drive library,
// settings, and one run of the engine with the record built from the
// command line. It never shows a main window and always answers FALSE.
class CTovrinApp : public CWinApp {
 public:
  // The program's application object, with this build's product settings.
  // Creates the single-instance mutex and notes whether it existed already.
  CTovrinApp();
  // An application object over |settings| that leaves the single-instance
  // mutex alone; what tests build records with.
  explicit CTovrinApp(const ProductSettings& settings);
  ~CTovrinApp() override = default;

  // The whole run; answers FALSE when it returns at all.
  BOOL InitInstance() override;
  // Input that closes the splash is handled; the rest goes to the framework.
  BOOL PreTranslateMessage(MSG* msg) override;

  // The product's display name, which also captions the framework's message
  // boxes once InitInstance has named the application.
  virtual const CString& GetProductDisplayName() { return m_productDisplayName; }

  // The folder of the program file, ending in a backslash.
  CString GetModuleFolder() const;

  // Command-line token |index| (see CCommandLineTokens.cpp), empty when
  // there is none. Each of these calls splits the line once; a walk over
  // many tokens keeps one CCommandLineTokens instead.
  CString GetCommandLineToken(int index) const;
  int GetCommandLineTokenCount() const;
  // Tokens 0 and 1, but only when there are at least two tokens; else empty.
  CString GetFirstArgument() const;
  CString GetSecondArgument() const;

  // String value |valueName| of the product key ("SOFTWARE\" + registry key,
  // then "\" + |subKey| when not empty) below |root| into |value|. True only
  // when the value was read and is a REG_SZ; |value| is untouched when the
  // key cannot be opened, and may hold other data after a false answer.
  bool ReadRegistryString(HKEY root, const CString& subKey, const CString& valueName,
                          CString& value) const;
  // The setting from HKEY_CURRENT_USER, else HKEY_LOCAL_MACHINE, else
  // |defaultValue|.
  CString ReadSettingString(const CString& subKey, const CString& valueName,
                            const CString& defaultValue) const;

  // Steps of InitInstance after the engine load: the display version, the
  // "Version" and "ProductCode" settings and the problem-report address.
  void ReadSettings();

  // Fills the record and the side block of the chosen mode from the product
  // settings, this object's settings and the command line, and deletes the
  // list file of "-audiocd" and "-datacd".
  void BuildEngineParams();
  // Releases the path copies and arrays BuildEngineParams made, and clears
  // every side block's address field. Call after the engine has returned.
  void FreeEngineParamLists();

  // Loads cvd_spti.dll and hands |drivesKey| to its InitWmiDrives; a missing
  // library is reported, a missing export skipped.
  void InitDriveLibrary(const CString& drivesKey);
  // Binds the engine's exports, builds the record, runs the engine and
  // frees. Answers the engine's success; false (after a message) when an
  // export is missing, in which case nothing was built or deleted.
  bool RunEngine();

  const EngineParams& GetEngineParams() const { return m_engineParams; }
  const EngineOpenBlock& GetOpenBlock() const { return m_openBlock; }
  const EngineAudioBlock& GetAudioBlock() const { return m_audioBlock; }
  const EngineDataBlock& GetDataBlock() const { return m_dataBlock; }

 protected:
  // Where the engine may write back: tests play the engine through it.
  EngineParams& MutableEngineParams() { return m_engineParams; }

 private:
  // Whether the object takes part in the single-instance guard.
  enum class InstanceGuard { kNone, kMutex };

  CTovrinApp(const ProductSettings& settings, InstanceGuard guard);

  void LoadEngineLibrary();
  // A copy of |path| that lives until FreeEngineParamLists.
  wchar_t* CopyForEngine(const CString& path);
  void BuildDataBlock(const CPathnameListFile& list);

  const ProductSettings& m_settings;

  CString m_internalProductId;
  CString m_internalProductId2;
  CString m_productDisplayName;
  CString m_reportURL;
  CString m_reportTitle;
  CString m_selectedDrive;
  CString m_version;
  CString m_displayVersion;
  CString m_productCode;
  CString m_registryKey;
  CString m_buildStrings[6];
  CString m_engineProductName;
  HMODULE m_engineModule = nullptr;
  EngineOpenBlock m_openBlock = {};
  EngineParams m_engineParams = {};
  EngineAudioBlock m_audioBlock = {};
  EngineDataBlock m_dataBlock = {};
  CString m_fullProductKey;
  bool m_alreadyRunning = false;

  // What BuildEngineParams allocated for the side blocks. Freed from this
  // record, never from the fields the engine may have changed.
  std::vector<std::unique_ptr<wchar_t[]>> m_pathCopies;
  std::unique_ptr<wchar_t*[]> m_audioItems;
  std::unique_ptr<EngineDataEntry[]> m_dataEntries;

  // ID_HELP to the framework's help handler, nothing else.
  DECLARE_MESSAGE_MAP()
};

#endif  // LAUNCHER_CTOVRINAPP_H
