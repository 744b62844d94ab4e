#pragma once
// The line types of the tool row's line-type list: one row per entry, in the list's order,
// with the entry's text, the kind a straight line of it makes and how its lines look. The
// list's state is the row's index.
#include "shell/object_kinds.h"

#include <array>
#include <cstdint>

namespace shell {

// The list's entries, in order.
namespace LineTypeStates {
inline constexpr int GuideLine = 0;
inline constexpr int ThinLine = 1;
inline constexpr int WideSolid = 2;
inline constexpr int WideDashed = 3;
inline constexpr int WideDashDot = 4;
inline constexpr int WideDashTwoDots = 5;
inline constexpr int Adjustable = 6;
inline constexpr int Count = 7;
} // namespace LineTypeStates

// How thick a line of the type is drawn: one pixel, the broad line width, or the width the
// user set in the line-width spins.
enum class LineWeight : std::uint8_t { Thin, Broad, Adjustable };
// The dash pattern of the type's lines.
enum class LineDashes : std::uint8_t { Solid, Dashed, DashDot, DashTwoDots };
// The ends and corners of a stroked path of the type.
enum class LineEnds : std::uint8_t { Round, Plain, Square };

struct LineType {
  const char *Entry; // the list's text
  // The kind a straight line of the type makes; the adjustable type's is the oblique one,
  // LineOrientation picks the horizontal or vertical kind.
  std::uint8_t Kind;
  LineWeight Weight;
  LineDashes Dashes;
  LineEnds Ends;
};

inline constexpr std::array<LineType, LineTypeStates::Count> kLineTypes{{
    {"Hilfslinie", ObjectKindCodes::MarkerGuideLine, LineWeight::Thin, LineDashes::Solid, LineEnds::Round},
    {"dünne Linie", ObjectKindCodes::ThinLine, LineWeight::Thin, LineDashes::Solid, LineEnds::Round},
    {"breite Volllinie (sichtbare Umrisse u. Kanten)", ObjectKindCodes::WideSolidLine, LineWeight::Broad,
     LineDashes::Solid, LineEnds::Round},
    {"breite Strichlinie (unsichtbare Umrisse u. Kanten)", ObjectKindCodes::WideDashedLine, LineWeight::Broad,
     LineDashes::Dashed, LineEnds::Plain},
    {"breite Strichpunktlinie (Symetrieachsen...)", ObjectKindCodes::WideDashDotLine, LineWeight::Broad,
     LineDashes::DashDot, LineEnds::Plain},
    {"breite Strich-Zweipunktlinie (Schnittebenen...)", ObjectKindCodes::WideDashDoubleDotLine,
     LineWeight::Broad, LineDashes::DashTwoDots, LineEnds::Plain},
    {"Linie mit einstellbarer Dicke", ObjectKindCodes::ThickLineOblique, LineWeight::Adjustable,
     LineDashes::Solid, LineEnds::Square},
}};

// The row of a state of the list; nullptr for a state outside it.
constexpr const LineType *FindLineType(int state) {
  return state >= 0 && state < LineTypeStates::Count ? &kLineTypes[static_cast<std::size_t>(state)] : nullptr;
}

} // namespace shell
