#pragma once
// Thick and patterned lines, arcs and Bezier curves on the current raster output, drawn
// by stamping filled circles (one DrawCircle each) along a path. The caller has begun
// drawing and set the drawing mode; the primitives neither begin nor end drawing and
// leave the mode as it is. Only DrawThickLine touches the clip (see KeepDrawingClip in
// board_globals.h). Pattern lengths follow the cell (one 5-mm grid cell in pixels of the
// target) the caller hands in.
#include "runtime/colours.h"

namespace board {

using runtime::Colour;

struct FloatPoint {
  float X = 0;
  float Y = 0;
};

// Solid line: integer Bresenham walk with a circle of radius width div 2 stamped at every
// step, both end points included.
void DrawThickLine(int x1, int y1, int x2, int y2, int width, Colour colour);
// Dashed: dash of a third of a cell, gap half of that, counted in walk steps.
void DrawDashedThickLine(int x1, int y1, int x2, int y2, int width, Colour colour, float cell);
// Dash-dot and dash-dot-dot: dash 2 mm, gaps and dots of 1 mm.
void DrawDashDotThickLine(int x1, int y1, int x2, int y2, int width, Colour colour, float cell);
void DrawDashDotDotThickLine(int x1, int y1, int x2, int y2, int width, Colour colour, float cell);

// Segment of float end points, scaled and turned upside down about mirrorY:
// a point is stamped at (round(x * scale), mirrorY - round(y * scale)); stamp radius
// round(width * scale / 2.8). Rounds halves away from zero.
void DrawThickSegment(float x1, float y1, float x2, float y2, float width, float scale, int mirrorY,
                      Colour colour);

// Circular arc around (centreX, centreY) through (pointX, pointY), counter-clockwise on
// the screen from startAngle towards endAngle in chords of 0.1 degree; an end below the
// start wraps past 360. endX, endY and step are accepted and not used.
void DrawArc(float centreX, float centreY, float pointX, float pointY, float endX, float endY, float width,
             float step, float scale, int mirrorY, Colour colour, int startAngle, int endAngle);
// As DrawArc in chords of `step` degrees, dashed: dash 2 mm and gap 1 mm of the cell,
// counted in chords.
void DrawDashedArc(float centreX, float centreY, float pointX, float pointY, float endX, float endY,
                   float width, float step, float scale, int mirrorY, Colour colour, int startAngle,
                   int endAngle, float cell);

// Cubic Bezier curve as 25 DrawThickLine chords through 26 points.
void DrawCubicBezier(const FloatPoint &p0, const FloatPoint &p1, const FloatPoint &p2, const FloatPoint &p3,
                     int width, Colour colour);

// Direction of the line in degrees, [0, 360), from +x towards +y of the coordinates
// given (clockwise on the screen). A line of length 0 gives 0.
float GetLineAngleDegrees(float x1, float y1, float x2, float y2);

} // namespace board
