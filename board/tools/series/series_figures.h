#pragma once
// The figures the series tools build, as the tool table hands them to the series' commit,
// undo and closing: what differs between a line series, single lines, a curve series and
// the fill points.
#include "primitives/raster_lines.h"
#include "shell/drawing_object.h"

namespace board {

struct SeriesFigure {
  // Writes the figure's records to the page ("Übernehmen").
  void (*WriteRecords)();
  // A connected series: closed by "Objekt schließen", stores nothing while empty, and its
  // close panel goes with the commit.
  bool Closable;
  // Where a segment starts and ends: the next segment starts there after an undo, a redo.
  FloatPoint (*StartOf)(const shell::DrawingObject &segment);
  FloatPoint (*EndOf)(const shell::DrawingObject &segment);
  // Makes the segment from the last end back to the first segment's start, in the line type
  // state; nullptr: the figure is not closed.
  void (*MakeClosing)(shell::DrawingObject &first, shell::DrawingObject &closing, int lineTypeState);
};

extern const SeriesFigure kLineSeriesFigure;
extern const SeriesFigure kSingleLinesFigure;
extern const SeriesFigure kCurveSeriesFigure;
extern const SeriesFigure kFillPointsFigure;

// The figure of the tool in use; single records for a mode without one.
const SeriesFigure &SeriesFigureInUse();

} // namespace board
