// The top layer builds the main window and every set-up window, so its tests need no
// tolerance: these entries are fixtures that still poke windows they never built, and go
// as those fixtures learn to build them.
#include "tests/support/windows_above.h"

namespace {

[[maybe_unused]] const bool kDeclared[] = {
    testsupport::TolerateUnknownNumbers(testsupport::kMainWindowNumbers),
};

} // namespace
