#include "tests/support/CaseLabel.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace testing_support {

namespace {

struct Entry {
  const std::string* text;  // the label's own, so also its identity
  DWORD thread;
};

// Threads enter and leave their labels in any interleaving, each its own
// in stack order.
struct Labels {
  std::mutex lock;
  std::vector<Entry> entries;
};

Labels& labels() {
  static Labels all;
  return all;
}

class CaseLabelPrinter : public ::testing::EmptyTestEventListener {
 public:
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed()) return;
    const DWORD thread = GetCurrentThreadId();
    std::string printed;
    {
      Labels& all = labels();
      std::lock_guard<std::mutex> hold(all.lock);
      for (auto entry = all.entries.rbegin(); entry != all.entries.rend(); ++entry) {
        if (entry->thread == thread) printed += "  in case: " + *entry->text + "\n";
      }
    }
    if (printed.empty()) return;
    std::fputs(printed.c_str(), stdout);
    std::fflush(stdout);
  }
};

}  // namespace

void CaseLabel::enter() {
  Labels& all = labels();
  std::lock_guard<std::mutex> hold(all.lock);
  all.entries.push_back({&text_, GetCurrentThreadId()});
}

CaseLabel::~CaseLabel() {
  Labels& all = labels();
  std::lock_guard<std::mutex> hold(all.lock);
  const auto mine = std::find_if(all.entries.rbegin(), all.entries.rend(),
                                 [this](const Entry& entry) { return entry.text == &text_; });
  all.entries.erase(std::next(mine).base());
}

void installCaseLabelPrinter() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new CaseLabelPrinter);
}

}  // namespace testing_support
