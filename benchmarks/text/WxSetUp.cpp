#include "benchmarks/text/WxSetUp.h"

#include <wx/init.h>

namespace bench {

void ensureWxInitialized() {
  // Made on first use and never destroyed: it must outlive every peer.
  static wxInitializer* initializer = new wxInitializer();
  (void)initializer;
}

}  // namespace bench
