#include "shell/splash_window.h"

namespace shell {

void OpenSplashWindow() {
  // not yet built
}

} // namespace shell
