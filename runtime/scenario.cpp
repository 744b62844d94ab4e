#include "runtime/scenario.h"

namespace runtime {
void StartScenarioFromEnvironment() {}
} // namespace runtime
