#pragma once
// State the instrument pictures share with the tools that use them.
#include <cstdint>

namespace board {

// Instruments: angle and compass radius as the pictures were last drawn (their centre is
// shell::Globals.ToolAnchorX/Y)
inline float InstrumentAngle = 0; // degrees; the set square and the turnable guide ruler
inline float CompassRadius = 0;   // canvas pixels
inline float HorizontalRulerReading = 0;
inline float VerticalRulerReading = 0;

// Distance from the picked sprite's top-left corner to the click (bottom-right corner for
// a corner pick); the drag keeps it while the sprite follows the mouse.
inline std::int32_t SpriteGrabOffsetX = 0;
inline std::int32_t SpriteGrabOffsetY = 0;

} // namespace board
