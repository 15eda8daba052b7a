// Helper program of the Windows-layer tests, started by them in a process
// of its own, often copied under a name for which the Wine prefix reports
// another Windows version:
//   versions FILE: writes the version tests' answers to FILE as one line of
//     0s and 1s, in the order of kVersionAnswers of the tests;
//   exit-thread-local: makes the main thread's first thread-local entry in
//     an exit-time function registered before the thread manager's first
//     use, so that it runs after the manager's release; ends with 0 when
//     that worked;
//   long-path FILE: writes (UTF-16) the error that converting the URI of a
//     240-character drive path raised, or nothing;
//   zone FILE: compares the time manager's local times with the system's
//     over one year (ZoneCheck.h) and writes the report to FILE.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "quon/core/IThreadLocalStorage.h"
#include "quon/core/P.h"
#include "quon/core/ThreadLocalStorage.h"
#include "quon/core/errors/CError.h"
#include "quon/win32/WinVersion.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/thread/ThreadManager.h"
#include "quon/win32/time/TimeManager.h"
#include "tests/quon/win32/time/ZoneCheck.h"
#include "tests/support/Files.h"
#include "tests/support/Objects.h"
#include "tests/support/Processes.h"
#include "tests/support/Strings.h"
#include "tests/support/URIs.h"

namespace {

using namespace quon::win32;

std::wstring argument(int index) { return testing_support::commandLineArgument(index); }

int versions() {
  const bool answers[] = {
      isWinNT(),
      isWinVersionAtLeast(6, 0, kNever, kNever),
      isWinVersionAtLeast(5, kNever, 4, 0),
      isWinNTVersion(5, 1),
      isWinNTVersion(kNever, 0),
      isWin2000Or98(),
      isWin2000OrME(),
      isWin2000(),
      isWinXP(),
      isWinVista(),
      isWin7(),
      isWin8(),
      isWinXPExactly(),
  };
  std::string line;
  for (bool answer : answers) line += answer ? '1' : '0';
  return testing_support::writeBytes(argument(2), line) ? 0 : 2;
}

void setThreadLocalAtExit() {
  const quon::P<quon::IThreadLocalStorage>& storage = quon::getExceptionTextStorage();
  storage->setValue(7);
  if (storage->getValue() != 7) _exit(3);
}

int exitThreadLocal() {
  // Made first, so that both are released after the exit-time function.
  quon::getExceptionTextStorage();
  std::atexit(&setThreadLocalAtExit);
  // Made now, so that its exit destructor runs first.
  quon::getThreadManager()->getCurrentThreadId();
  return 0;
}

int longPath() {
  const quon::P<quon::IURI> uri = testing_support::uriOf(L"file:///C:/" + std::wstring(237, L'd'));
  std::wstring text;
  try {
    quon::getPathes()->uriToPath(uri.get(), quon::UriPathFallback::kEmptyString);
  } catch (const quon::CError& error) {
    text = testing_support::wide(error.getDescription());
  }
  return testing_support::writeBytes(argument(2), testing_support::utf16Bytes(text)) ? 0 : 2;
}

int zone() {
  testing_support::ZoneReport report = testing_support::checkZone(*quon::getTimeManager(), 2021);
  return testing_support::writeBytes(argument(2), testing_support::describe(report)) ? 0 : 2;
}

}  // namespace

int main() {
  std::wstring mode = argument(1);
  if (mode == L"versions") return versions();
  if (mode == L"exit-thread-local") return exitThreadLocal();
  if (mode == L"long-path") return longPath();
  if (mode == L"zone") return zone();
  return 1;
}
