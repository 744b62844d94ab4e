// The windows whose numbers the worksheet library names but its tests do not build (see
// tests/support/windows_above.h): an unknown number of theirs does not fail a test here.
#include "tests/support/windows_above.h"

namespace {

[[maybe_unused]] const bool kDeclared = testsupport::TolerateUnknownNumbers(testsupport::kMainWindowNumbers);

} // namespace
