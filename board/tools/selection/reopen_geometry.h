#pragma once
// The arithmetic of reopening a drawn object in the tool that made it: which tool takes
// which kind, the line direction and line type it is shown with, where the segment
// markers go so that their tips sit on its ends, and the panel texts of its width, radius
// and angles. Pure functions on plain values.
#include "primitives/raster_lines.h"
#include "shell/drawing_object.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace board {

enum class ReopenTool : std::uint8_t { MarkerLine, Timber, Compass };

// How a kind is reopened: its tool, its line direction (0 horizontal, 1 vertical,
// 2 oblique), whether it sets LineOrientation while it is read (the eaves lines leave it
// to the tool's start), its entry of the line-type list, whether the tool takes its
// colour, and the homes of the segment markers (stored units) for the marker tools.
struct ReopenPlan {
  ReopenTool Tool = ReopenTool::MarkerLine;
  int Orientation = 0;
  bool SetsLineOrientation = true;
  int LineTypeState = 0;
  bool TakesColour = true;
  FloatPoint FromHome;
  FloatPoint ToHome;
};

// Where a marker's tip lies from the top-left corner of its picture, in stored units:
// a third of a cell right and two cells down, the zoom taken out (5 and 30 at 96 dpi).
FloatPoint MarkerTipOffset(float cellPixels, float zoomFactor);

// 1 (vertical) when both ends share x, else 0 (horizontal) when they share y, else 2.
int OrientationFromEnds(float x1, float y1, float x2, float y2);

// The plan for a record, or nothing for a kind that is not reopened in a tool.
std::optional<ReopenPlan> PlanReopening(const shell::DrawingObject &record, FloatPoint tipOffset);

// The width of an adjustable-thickness line in millimetres (Y2, X2 or X3 by direction);
// nothing for another kind.
std::optional<float> AdjustableWidthOf(const shell::DrawingObject &record);

// The two width spins for a width: the whole part and the first decimal, "0" when there
// is none. The noise of single precision is taken out first (2.3 stored as 2.2999999523
// shows "2" and "3").
struct WidthSpinTexts {
  QString Whole;
  QString Tenths;
};
WidthSpinTexts WidthSpinTextsOf(float millimetres);

// The compass panel's texts for an arc, each rounded to a whole number: zero direction,
// radius, start and end angle.
struct ArcSpinTexts {
  QString Offset;
  QString Radius;
  QString Start;
  QString End;
};
ArcSpinTexts ArcSpinTextsOf(const shell::DrawingObject &arc);

// The compass picture around an arc's centre: its home (stored units) and its side
// (canvas pixels, twice the radius at the current cell size).
struct CompassPlacement {
  float HomeX = 0;
  float HomeY = 0;
  float Side = 0;
};
CompassPlacement CompassPlacementOf(const shell::DrawingObject &arc, float cellPixels, float zoomFactor);

} // namespace board
