#pragma once
// The pictures of the math kit: rows of unit cubes, tens rods, the result of a step as rods
// and cubes, and the crosses over the cubes a subtraction takes away. Each draws on the
// raster output its caller opened, in text mode without background and in the output's
// font, and is cut off where the output ends.
#include "runtime/colours.h"

namespace arithmetic::host {

// Colours of the pictures (0xBBGGRR, opaque).
inline constexpr runtime::Colour kCubeTopColour = 0xFFFF0000u;
inline constexpr runtime::Colour kCubeSideColour = 0xFFB36E4Cu;
inline constexpr runtime::Colour kCubeFrontColour = 0xFFB4100Cu;
inline constexpr runtime::Colour kRodTopColour = 0xFF0000FFu;
inline constexpr runtime::Colour kRodSideColour = 0xFF330066u;
inline constexpr runtime::Colour kRodFrontColour = 0xFF000099u;
inline constexpr runtime::Colour kMarkedRodFrontColour = 0xFF00014Du;
inline constexpr runtime::Colour kCrossColour = 0xFF0000FFu;
inline constexpr runtime::Colour kAidTextColour = 0xFF000000u;
inline constexpr runtime::Colour kAidPaperColour = 0xFFFFFFFFu;
inline constexpr runtime::Colour kRodLabelColour = 0xFFFFFFFFu;

// Draws a row of `count` unit cubes (at most kMostCubesInRow) on the line 30 px below
// `top`; returns that line, the next row's top. A count of 0 or less draws nothing.
int DrawUnitCubeRow(int count, int top);

// Draws `count` tens rods, rod k with its top at y - 30 + 10 × k; the rods count on from
// `firstRod` (the 5th of a result is darker and bears no "10"). Returns the top of the last
// rod, kNoRodTop when it draws none.
int DrawTensRods(int count, int y, int firstRod = 1);

// Draws `result` from y on: the caption "Ergebnis " and a cube row below 10, else the
// caption "Ergebnis (mit 10er Stäbchen)", one rod per ten (each 30 px below the one before,
// 10 px more after the 5th) and a row of the ones. Returns the top of the last item drawn.
int DrawTensRodsResult(int result, int y);

// Crosses out `count` cubes of the row whose cubes' top is `y` (what DrawUnitCubeRow
// returned for it), from cube `kept` + 1 on; crosses beyond the row's last possible cube
// are left out. Returns y.
int CrossOutUnitCubes(int kept, int count, int y);

} // namespace arithmetic::host
