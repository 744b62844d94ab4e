#pragma once
// Starting the written calculation of an Actionbox task.
namespace arithmetic::host {

// Starts the written calculation of the checked task in TermText: working mode 45, the
// answer bar, the Return key bound and the cursor keys unbound.
void StartWrittenCalculation();

} // namespace arithmetic::host
