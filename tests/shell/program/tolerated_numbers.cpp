// The top layer builds the main window and every set-up window, so its tests should need no
// tolerance. The menu-state, worksheet-menu, dispatch and settings-item tests build the whole
// main window now. Left: the fixtures BoardTyping, WaysOut and WaysOutWithWorksheet, which
// build only parts of it and meet the rest of its controls, the board canvas above all. The
// entry goes when those fixtures build the main window.
#include "tests/support/windows_above.h"

namespace {

[[maybe_unused]] const bool kDeclared = testsupport::TolerateUnknownNumbers(testsupport::kMainWindowNumbers);

} // namespace
