#ifndef TESTS_SUPPORT_CASELABEL_H
#define TESTS_SUPPORT_CASELABEL_H

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Names the case of a table in every failure that its thread reports while
// the label lives, in the helpers it calls too, as SCOPED_TRACE does. The
// labels are one process-wide list under a lock: GoogleTest's own keeps its
// trace in thread-local storage, which on Windows starts a thread that is
// still alive when the program exits (see TestProgram.h). The shared test
// main prints the reporting thread's labels, innermost first, after each
// failed result. Takes anything that ::testing::Message can stream:
//
//   for (const Case& c : kCases) {
//     testing_support::CaseLabel label(c.name);
//     EXPECT_EQ(Parse(c.text), c.value);
//   }
class CaseLabel {
 public:
  template <typename T>
  explicit CaseLabel(const T& name) : text_((::testing::Message() << name).GetString()) {
    enter();
  }
  ~CaseLabel();
  CaseLabel(const CaseLabel&) = delete;
  CaseLabel& operator=(const CaseLabel&) = delete;

 private:
  void enter();

  const std::string text_;
};

// Appends the printer of the labels to GoogleTest's listeners; the shared
// test main calls it once, after the default printer is in place.
void installCaseLabelPrinter();

}  // namespace testing_support

#endif  // TESTS_SUPPORT_CASELABEL_H
