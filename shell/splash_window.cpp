#include "shell/splash_window.h"

#include "runtime/core/seams.h"

namespace shell {

void OpenSplashWindow() {
  runtime::NotBuilt("OpenSplashWindow");
}

} // namespace shell
