#pragma once
// What the instrument pictures share: making a sprite picture ready for drawing and the
// turnable guide ruler, which the first build and its rebuild draw alike.
#include "board/instruments/instrument_scales.h"
#include "runtime/colours.h"

namespace board {

// Colours of the instruments (0xAABBGGRR).
inline constexpr runtime::Colour kClearPixel = 0x00FFFFFFu;     // white, alpha 0
inline constexpr runtime::Colour kGuideRulerBody = 0x77007BFFu; // translucent orange
inline constexpr runtime::Colour kStartMarkerOutline = 0xB300FF00u; // "StreckeVon", green
inline constexpr runtime::Colour kStartMarkerFill = 0x1700FF00u;
inline constexpr runtime::Colour kEndMarkerOutline = 0xB3FF00FFu; // "StreckeBis", magenta
inline constexpr runtime::Colour kEndMarkerFill = 0x17FF00FFu;

// A new 32-bit picture of width x height, open for drawing in the all-channels mode, cleared to
// transparent white; 0 (nothing made) when the picture cannot be made or opened.
int OpenClearedSpritePicture(int width, int height);

// True for the document types that have the horizontal and the turnable guide ruler.
bool HasTurnableGuideRuler(int documentType);
// The side of the turnable guide ruler's square picture; 0 for a type without one.
int TurnableGuideRulerSize(const ScaleQuantities &q);

// The turnable guide ruler on the open picture of side `size`: its edge through the
// centre at `degrees` (counter-clockwise, y down) and the body, a strip 2 cells wide on
// the side towards degrees - 90 (below the edge at 0 degrees, above it at 180), filled.
void DrawTurnableGuideRuler(int size, float degrees, float cell);

// The set square on the open picture of side [sheetWidth / 2], turned by `degrees`: the
// triangle filled faintly (exactly its inside), its red outline and height, the blue
// 45-degree lines and the red and green dots.
void DrawSetSquare(float sheetWidth, float cell, float degrees);

// A segment marker on the open picture (2/3 of a cell wide, 2 cells high): a wedge pointing
// down to its tip, outlined and filled faintly.
void DrawSegmentMarker(float cell, runtime::Colour outline, runtime::Colour fill);

} // namespace board
