// Helper program of the core tests, started by them in a process of its own:
//   exit-order FILE: makes services in a known order and records, in FILE,
//     when each is made and destroyed (also after main has returned);
//   keyed-error-at-exit: stores a keyed text, and builds the keyed error
//     again after the localizer's release at exit (exit code 0 when it has
//     its default text);
//   hold-mutex NAME READY RELEASE unlock|abandon: holds the named mutex,
//     sets event READY, waits for event RELEASE, then unlocks or ends owning
//     the mutex;
//   string-at-exit: a static made before the library's first use builds a
//     string in its exit destructor, after every service's release, and
//     ends the process with 51 when the string is right;
//   released-service: such a static asks for a service made in main after
//     its release and ends the process with 52 when that raised CError
//     naming the service.
#include <windows.h>

#include <stdlib.h>

#include <string>
#include <typeinfo>

#include "quon/core/CObject.h"
#include "quon/core/IMutex.h"
#include "quon/core/MutexFactory.h"
#include "quon/core/P.h"
#include "quon/core/Singleton.h"
#include "quon/core/TypeName.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/core/localizer/IStringLocalizer.h"
#include "quon/core/localizer/Localize.h"
#include "quon/text/String.h"
#include "tests/support/Objects.h"
#include "tests/support/Processes.h"

namespace {

using quon::CObject;
using quon::getSingleton;
using quon::P;
using quon::String;

std::wstring argument(int index) { return testing_support::commandLineArgument(index); }

// Appends a line to the record file; opened on first use, which may come
// before main, and never closed, since destructors write after main.
void record(const std::string& line) {
  static HANDLE file = CreateFileW(argument(2).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
  std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

class CRecorded : public CObject {
 public:
  explicit CRecorded(const char* name) : name_(name) {}
  ~CRecorded() override { record(std::string("destroy ") + name_); }

 private:
  const char* name_;
};

template <const char* kName>
P<CRecorded> makeRecorded() {
  record(std::string("make ") + kName);
  return P<CRecorded>::adopt(new CRecorded(kName));
}

extern const char kEarly[] = "early";
extern const char kA[] = "A";
extern const char kB[] = "B";
extern const char kC[] = "C";

P<CRecorded> makeA() {
  record("make A");
  getSingleton<CRecorded, &makeRecorded<kC>>();
  return P<CRecorded>::adopt(new CRecorded(kA));
}

// A first use during static construction, as the library's own constants do.
struct EarlyUser {
  EarlyUser() {
    if (argument(1) == L"exit-order") getSingleton<CRecorded, &makeRecorded<kEarly>>();
  }
} earlyUser;

int exitOrder() {
  record("main");
  getSingleton<CRecorded, &makeRecorded<kB>>();
  getSingleton<CRecorded, &makeA>();
  getSingleton<CRecorded, &makeRecorded<kB>>();
  record("main ends");
  return 0;
}

P<CObject> makeService() { return P<CObject>::adopt(new CObject); }

// Run by the exit destructor of exitTimeUser below; the result is the exit code.
int buildStringAtExit() {
  // UTF-32 is first used here: its holder is set up under the global lock.
  const unsigned int units[] = {'a', 't', ' ', 'e', 'x', 'i', 't', 0};
  String text = String::copyUTF32(units)->replace("at", "after");
  return text->equals("after exit", 0, -1) ? 51 : 50;
}

int useReleasedService() {
  if (!quon::isSingletonReleased<CObject, &makeService>()) return 53;
  try {
    getSingleton<CObject, &makeService>();
    return 54;
  } catch (const quon::CError& error) {
    String expected = String("service used after its release: ") +
                      String::copyLatin1(quon::demangledTypeName(typeid(CObject)).c_str());
    return error.getDescription()->equals(expected.get(), 0, -1) ? 52 : 55;
  }
}

// A keyed error built after the localizer's release gets its default text;
// any other answer ends the process with 57.
void buildKeyedErrorAtExit() {
  quon::CFileNotFoundError error;
  if (!error.getDescription()->equals("The file was not found.", 0, -1)) _exit(57);
}

// Made during static construction, before anything of the library is used,
// so that its exit destructor runs after every one the library registers.
struct ExitTimeUser {
  ~ExitTimeUser() {
    std::wstring mode = argument(1);
    if (mode == L"string-at-exit") _exit(buildStringAtExit());
    if (mode == L"released-service") _exit(useReleasedService());
    if (mode == L"keyed-error-at-exit") buildKeyedErrorAtExit();
  }
} exitTimeUser;

int useServicesInMain() {
  String warm = String("warm") + L" up";
  getSingleton<CObject, &makeService>();
  return quon::isSingletonReleased<CObject, &makeService>() ? 56 : 0;
}

// Makes the localizer late, after exitTimeUser, with a text that the error
// at exit must not see.
int storeKeyedText() {
  quon::getStringLocalizer()->setText(String("quon.CFileNotFoundError.GeneralDesc"),
                                      String("stored"));
  return quon::CFileNotFoundError().getDescription()->equals("stored", 0, -1) ? 0 : 58;
}

int holdMutex() {
  P<quon::IMutex> mutex =
      quon::getMutexFactory()->createGlobalMutex(quon::String::copyWide(argument(2).c_str()));
  HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, argument(3).c_str());
  HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, argument(4).c_str());
  if (!ready || !release) return 2;
  mutex->lock();
  SetEvent(ready);
  if (WaitForSingleObject(release, 30000) != WAIT_OBJECT_0) return 3;
  if (argument(5) == L"unlock") mutex->unlock();
  return 0;
}

}  // namespace

int main() {
  std::wstring mode = argument(1);
  if (mode == L"exit-order") return exitOrder();
  if (mode == L"hold-mutex") return holdMutex();
  if (mode == L"keyed-error-at-exit") return storeKeyedText();
  if (mode == L"string-at-exit" || mode == L"released-service") return useServicesInMain();
  return 1;
}
