// Holds the Wine session's desktop for as long as it runs. Wine's desktop
// process (explorer.exe /desktop) ends about a second after its last user,
// and the next program that needs it starts it again, handing it its own
// standard error: a test program that did so looked hung to CTest, whose
// output pipe stayed open while the desktop lived on. tools/with-wine.sh
// runs this program for the whole command, so the desktop starts once,
// from the script, and never from a test. It prints "ready" once the
// desktop is up and then waits until the server ends it.
#include <windows.h>

#include <cstdio>

int main() {
  if (!GetDesktopWindow()) {
    std::fputs("desktop_holder: no desktop window\n", stderr);
    return 1;
  }
  std::puts("ready");
  std::fflush(stdout);
  Sleep(INFINITE);
  return 0;
}
