#pragma once
// The sheet margins the start leaves behind follow a page that is read only when they are
// first needed: reading it (the default printer's page) asks the print service, which the
// start screen does not need. The zoom settles them where a sheet keeps the margins it finds
// (a document type without geometry of its own) and drops them where it sets its own.
#include <functional>

namespace board {

// Records the step that sets the margins, replacing one still pending; an empty function
// drops the pending step.
void DeferSheetMargins(std::function<void()> step);
// Runs the pending step, once; nothing when none is pending.
void SettleSheetMargins();

} // namespace board
