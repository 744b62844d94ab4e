#pragma once
// The dispatch rows of the "Einstellungen" and "Hilfsmittel" items: the viewing direction,
// the tapes kept in view, the calculator and the scale calculator.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> SettingsItemRows();

} // namespace shell::program
