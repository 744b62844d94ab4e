#pragma once
// The line-type list of the tool row: its seven entries and the object kind each entry gives
// in each tool family. What choosing an entry does to the tool in use, its row of the tool
// table says.
#include <array>
#include <cstdint>
#include <optional>

namespace board {

// Entries of the list, in order.
namespace LineTypeStates {
inline constexpr int GuideLine = 0;   // "Hilfslinie"
inline constexpr int ThinLine = 1;    // "dünne Linie"
inline constexpr int WideSolid = 2;   // "breite Volllinie (sichtbare Umrisse u. Kanten)"
inline constexpr int WideDashed = 3;  // "breite Strichlinie (unsichtbare Umrisse u. Kanten)"
inline constexpr int WideDashDot = 4; // "breite Strichpunktlinie (Symetrieachsen...)"
inline constexpr int WideDashTwoDots = 5;
inline constexpr int Adjustable = 6; // "Linie mit einstellbarer Dicke"
inline constexpr int Count = 7;
} // namespace LineTypeStates

extern const std::array<const char *, LineTypeStates::Count> kLineTypeEntries;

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
