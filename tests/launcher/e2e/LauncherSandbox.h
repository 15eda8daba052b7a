#ifndef TESTS_LAUNCHER_E2E_LAUNCHERSANDBOX_H
#define TESTS_LAUNCHER_E2E_LAUNCHERSANDBOX_H

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/MessageBoxes.h"
#include "tests/support/Owners.h"
#include "tests/support/TestFolder.h"

namespace launcher_e2e {

using testing_support::MessageBoxContent;

// What the stand-in engine wrote to engine.dump: "name=value" lines.
class EngineDump {
 public:
  explicit EngineDump(const std::wstring& text);

  bool empty() const { return values_.empty(); }
  bool has(const std::wstring& name) const { return values_.count(name) > 0; }
  // The value as written: a number, "null", "set", "32x32", a quoted text.
  std::wstring raw(const std::wstring& name) const;
  // A text field without its quotes; "<null>" for none, "<missing>" when
  // the dump lacks the field.
  std::wstring text(const std::wstring& name) const;
  uint32_t number(const std::wstring& name) const;

 private:
  std::map<std::wstring, std::wstring> values_;
};

// A launched program.
struct Launch {
  testing_support::OwnedHandle process;
  DWORD processId = 0;
};

// How a run ended, and the message boxes it showed on the way.
struct RunOutcome {
  bool finished = false;  // false: killed after the time limit
  DWORD exitCode = 0;
  std::vector<MessageBoxContent> boxes;
};

// Called for each message box while it is still open, before it is
// dismissed: the moment to look at what has happened so far.
using BoxHandler = std::function<void(const MessageBoxContent&)>;

// One launcher installation for a test: a folder app\ with a copy of a
// program and the stand-in libraries beside it, and a working folder work\,
// both inside |base| under |name|.
class LauncherSandbox {
 public:
  LauncherSandbox(const testing_support::TestFolder& base, const std::wstring& name,
                  const std::wstring& program);

  // Copies stand-in |standIn| (a file of the build's standins folder) into
  // app\ as |as|.
  void install(const std::wstring& standIn, const std::wstring& as) const;
  // Deletes |name| from app\.
  void remove(const std::wstring& name) const;

  const std::wstring& appFolder() const { return app_; }
  const std::wstring& workFolder() const { return work_; }

  // Starts the program with exactly "<program path>" |arguments| as its
  // command line, in the working folder.
  Launch start(const std::wstring& arguments) const;
  // Waits for |launch| to end (at most |timeoutMs|), reading and dismissing
  // each message box it shows.
  RunOutcome finish(const Launch& launch, const BoxHandler& onBox = nullptr,
                    DWORD timeoutMs = 30000) const;
  RunOutcome run(const std::wstring& arguments, const BoxHandler& onBox = nullptr) const {
    return finish(start(arguments), onBox);
  }

  EngineDump dump() const;
  // The lines of app\events.log, which every stand-in appends to.
  std::vector<std::wstring> events() const;

 private:
  std::wstring program_;
  std::wstring app_;
  std::wstring work_;
};

// Sets an environment variable of this process, which the programs it
// starts inherit, for the object's lifetime.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const wchar_t* name, const wchar_t* value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::wstring name_;
};

}  // namespace launcher_e2e

#endif  // TESTS_LAUNCHER_E2E_LAUNCHERSANDBOX_H
