#pragma once
// Board state that several tools and the quick redraw share.
#include "primitives/raster_lines.h"

#include <QString>
#include <array>
#include <cstdint>

namespace board {

// The points the segment markers "StreckeVon" and "StreckeBis" mark, in canvas pixels, as
// the last quick redraw left them; the marker tools commit from them.
inline FloatPoint MarkerFrom;
inline FloatPoint MarkerTo;
// Top-left corner of the marker in use as last recorded; the line-direction buttons put
// both markers there.
inline FloatPoint MarkerReferencePoint;

// The control points A, B, C, D of the curve being edited (canvas pixels) and whether it
// is a three- or four-point curve.
inline std::array<FloatPoint, 4> CurveHandlePoints{};
inline int CurvePointCount = 4;

// 1 while a box sprite is resized at its bottom-right corner, 0 while it is moved.
inline std::uint8_t BoxResizeMode = 0;

// Step moves, the last-click move and the page rulers: the canvas point of the last left
// click on the board, the last reading a page ruler was given (signed whole millimetres, as
// text) and the distance between a page ruler's edge and its zero mark at the current zoom
// (millimetres). The readings the ruler spins count from are HorizontalRulerReading and
// VerticalRulerReading (instruments/instrument_globals.h).
inline FloatPoint LastClickPoint;
inline QString RulerDistanceText = QStringLiteral("0");
inline float RulerZoomCorrection = 0.3F;

} // namespace board
