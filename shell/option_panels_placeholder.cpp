// replaced by the option panels
#include "shell/option_panels.h"

namespace shell {

void BuildOptionPanels() {}

void BuildCalcButtonColumn() {}

} // namespace shell
