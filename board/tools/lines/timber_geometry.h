#pragma once
// The timber-house elements placed between the two segment-marker tips: which record kind
// an element type and line direction give, and the geometry stored for it.
#include "primitives/raster_lines.h"

#include <array>
#include <cstdint>
#include <optional>

namespace board {

// The entries of the line-type list while the timber tool runs, in order.
namespace TimberElementTypes {
inline constexpr int Wall = 0;             // "Holzwand"
inline constexpr int EavesMainSide = 1;    // "Traufe Hauptseite"
inline constexpr int EavesOrGableSide = 2; // "Traufe/Giebel Nebenseite"
inline constexpr int Count = 3;
} // namespace TimberElementTypes

extern const std::array<const char *, TimberElementTypes::Count> kTimberElementEntries;

// The colour an element type is drawn and stored in (wall, main eaves, eaves or gable);
// nothing for an unknown type.
std::optional<std::int32_t> TimberElementColour(int elementType);

// The settings of the construction window's "Holzrahmen" tab that a wall carries.
struct TimberFrame {
  float Thickness = 0;      // "Breite:", millimetres, stored as it stands
  float FrameHeight = 0;    // "Höhe:"
  float SillHeight = 0;     // "Höhe der Fußschwelle:"
  float SecondTopPlate = 0; // 1 with "2. Rähm", else 0
  float WallHeight = 0;     // "Wandhöhe OK-Belag bis UK-Decke:"
  float FloorHeight = 0;    // "Bodenhöhe OK-Beton bis OK-Belag:"
};

// The kind and the fields of one element record.
struct TimberElementFields {
  std::uint8_t Kind = 0;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
  float Value = 0, Radius = 0;
};

// The element of `elementType` between the tips `from` (V, "StreckeVon") and `to` (B,
// "StreckeBis"), given in canvas pixels and stored divided by `zoom`. A wall goes by
// `orientation`: horizontal from the left tip with the horizontal distance and the
// thickness; vertical from the left tip's x and the upper tip's y with the thickness and
// the vertical distance; oblique from V to B with the thickness in X3. Walls carry the frame
// fields; eaves and gable lines run from V to B and carry none. Nothing for an unknown type.
std::optional<TimberElementFields> TimberElementBetweenTips(int elementType, int orientation, FloatPoint from,
                                                            FloatPoint to, float zoom,
                                                            const TimberFrame &frame);

} // namespace board
