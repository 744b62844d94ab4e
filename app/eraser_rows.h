#pragma once
// The dispatch rows of the eraser's panel (the object-kind combo, "Objekt löschen", "Text
// löschen", "nächster TREFFER", "Löschen ausführen") and of the View menu's filter items.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> EraserControlRows();
std::span<const NumberedHandler> ViewFilterItemRows();

} // namespace shell::program
