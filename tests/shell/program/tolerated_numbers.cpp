// The top layer builds the main window and every set-up window, so its tests should need no
// tolerance. Left: fixtures that build only parts of the main window (the board typing, the
// dispatch, the menu, the settings items and the ways out) and meet the rest of its
// controls, and the board canvas that the start screen hides before a sheet made it. The
// entry goes when those fixtures build what they touch.
#include "tests/support/windows_above.h"

namespace {

[[maybe_unused]] const bool kDeclared = testsupport::TolerateUnknownNumbers(testsupport::kMainWindowNumbers);

} // namespace
