#pragma once
// The line-type list of the tool row: its seven entries (shell/line_types.h) and the object
// kind each entry gives in each tool family. What choosing an entry does to the tool in use,
// its row of the tool table says.
#include "shell/line_types.h"

#include <cstdint>
#include <optional>

namespace board {

// Entries of the list, in order.
namespace LineTypeStates = shell::LineTypeStates;

// The tools that give an entry different object kinds.
enum class LineFamily { Straight, SetSquare, CompassArc, Curve };

// The object kind an entry gives in a family; nothing where the family refuses the entry.
// Straight adjustable lines take their kind from LineOrientation (30, 31, 32).
std::optional<std::uint8_t> LineKindOf(LineFamily family, int state, int orientation);
// NewLineKind of the series tools for an entry.
std::uint8_t NewLineKindOf(int state);

// Fills the line-type list with the seven line types and selects the first.
void FillLineTypeCombo();
// The list's change event: the new state acts as the working mode allows.
void ChangeLineType();
// The width of the adjustable line: the whole-part spin, ".", the tenths spin.
float ReadAdjustableLineWidth();

} // namespace board
