// Helper program of the system object's tests, started in a process of its
// own, often under a name for which the Wine prefix reports another Windows
// version. Each mode writes its answers (UTF-16, one per line) to FILE:
//   report FILE: the OS name, the user name, then the nine version
//     predicates as 0s and 1s;
//   current-folder FILE FOLDER: the current folder's URI after changing
//     into FOLDER;
//   fallbacks FILE KEY: the local application-data and documents folders of
//     a system object without special folders whose Shell Folders values
//     are below KEY;
//   thread-error: a short-lived thread raises a file error for a URI, then
//     the main thread runs the system object's loop; ends with 0 when an
//     action posted to it ran on the main thread;
//   thread-conversions: a short-lived thread loads an icon by file URI,
//     opens a file object and asks for the volume of a file URI, then the
//     main thread asks for the system object; ends with 0 when its message
//     and timer windows are alive and belong to the main thread.
#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/errors/CException.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/workers/IAction.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/fileobject/IFileObject.h"
#include "quon/win32/filesystem/FileSystemManager.h"
#include "quon/win32/filesystem/IFileSystemManager.h"
#include "quon/win32/icon/IIcon.h"
#include "quon/win32/icon/IconFactory.h"
#include "quon/win32/icon/IconURIs.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/system/CSystem.h"
#include "quon/win32/system/System.h"
#include "quon/win32/volume/IFileSystemVolume.h"
#include "tests/quon/win32/system/TestSystems.h"
#include "tests/support/Files.h"
#include "tests/support/Processes.h"
#include "tests/support/Strings.h"
#include "tests/support/URIs.h"

namespace {

using quon::P;
using quon::String;

// Read once, at the start: under a long current folder Wine's
// CommandLineToArgvW answers nothing.
std::vector<std::wstring> arguments;

std::wstring argument(std::size_t index) {
  return index < arguments.size() ? arguments[index] : std::wstring();
}

int answer(const std::wstring& lines) {
  return testing_support::writeBytes(argument(2), testing_support::utf16Bytes(lines)) ? 0 : 2;
}

quon::win32::CSystem& theSystem() {
  return *dynamic_cast<quon::win32::CSystem*>(quon::getSystem().get());
}

int report() {
  quon::win32::CSystem& system = theSystem();
  const bool predicates[] = {system.isWinNT(),    system.isWin2000Or98(),  system.isWin2000OrME(),
                             system.isWin2000(),  system.isWinXPExactly(), system.isWinXP(),
                             system.isWinVista(), system.isWin7(),         system.isWin8()};
  std::wstring line;
  for (bool predicate : predicates) line += predicate ? L'1' : L'0';
  return answer(testing_support::wide(system.getOSName()) + L"\n" +
                testing_support::wide(system.getUserName()) + L"\n" + line);
}

int currentFolder() {
  if (!SetCurrentDirectoryW(argument(3).c_str())) return 3;
  return answer(testing_support::uriText(theSystem().getAbsolutePath()));
}

int fallbacks() {
  P<testing_support::CSystemWithoutShell> system = P<testing_support::CSystemWithoutShell>::adopt(
      new testing_support::CSystemWithoutShell(argument(3)));
  return answer(testing_support::uriText(system->getLocalAppDataFolder()) + L"\n" +
                testing_support::uriText(system->getDocumentsFolder(0)));
}

class CQuitAction : public quon::CObject, public virtual quon::IAction {
 public:
  void run() override {
    thread = GetCurrentThreadId();
    quon::getSystem()->quit();
  }
  DWORD thread = 0;
};

int threadError() {
  std::thread shortLived([] {
    try {
      P<quon::IURI> uri = testing_support::uriOf(L"file:///C:/missing.txt");
      throw quon::CFileNotFoundError(uri.get());
    } catch (const quon::CFileNotFoundError& error) {
      error.getDescription();
    }
  });
  shortLived.join();
  P<CQuitAction> action = P<CQuitAction>::adopt(new CQuitAction);
  quon::getSystem()->postAction(action.get());
  quon::getSystem()->runMainLoop();
  return action->thread == GetCurrentThreadId() ? 0 : 4;
}

// The path of |file| in the system folder.
String systemFilePath(const wchar_t* file) {
  wchar_t folder[MAX_PATH] = {};
  GetSystemDirectoryW(folder, MAX_PATH);
  return String::copyWide((std::wstring(folder) + L"\\" + file).c_str());
}

// Whether |window| is alive and belongs to the calling thread.
bool ownWindow(HWND window) {
  return IsWindow(window) && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

int threadConversions() {
  int failed = 0;
  std::thread shortLived([&failed] {
    try {
      P<quon::IURI> icon = quon::win32::createIconFileURI(systemFilePath(L"shell32.dll"), 0);
      if (!quon::getIconFactory()->loadIcon(icon.get())) failed = 5;
      P<quon::IURI> file = quon::getPathes()->pathToURI(systemFilePath(L"kernel32.dll"));
      if (!quon::getFileSystemManager()->getFileObject(file.get())) failed = 6;
      if (!quon::getFileSystemManager()->getVolumeForURI(file.get())) failed = 7;
    } catch (const quon::CException&) {
      failed = 8;
    }
  });
  shortLived.join();
  if (failed != 0) return failed;
  quon::win32::CSystem& system = theSystem();
  if (!ownWindow(system.getMessageWindowHandle())) return 9;
  return ownWindow(system.getTimerWindowHandle()) ? 0 : 10;
}

}  // namespace

int main() {
  arguments = testing_support::commandLineArguments();
  const std::wstring mode = argument(1);
  if (mode == L"report") return report();
  if (mode == L"current-folder") return currentFolder();
  if (mode == L"fallbacks") return fallbacks();
  if (mode == L"thread-error") return threadError();
  if (mode == L"thread-conversions") return threadConversions();
  return 1;
}
