#pragma once
// The rows of the series panel and of the undo and redo buttons: "Objekt schließen", and
// buttons 122 and 123, which take back and put back the construction steps of a tool.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> SeriesControlRows();

} // namespace shell::program
