#ifndef TESTS_SUPPORT_COM_H
#define TESTS_SUPPORT_COM_H

#include <objbase.h>

namespace testing_support {

// COM, single-threaded apartment, on the calling thread for the object's
// lifetime: the library never initialises it itself.
class ComOnThisThread {
 public:
  ComOnThisThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~ComOnThisThread() { CoUninitialize(); }
  ComOnThisThread(const ComOnThisThread&) = delete;
  ComOnThisThread& operator=(const ComOnThisThread&) = delete;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_COM_H
