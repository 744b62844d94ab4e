/*
 * Binds each series figure to the functions that write, measure and close it, so the commit can
 * work through one entry without asking which tool runs.
 */
#include "board/tools/series/series_figures.h"

#include "board/tool_frame/tool_table.h"
#include "board/tools/series/series_commit.h"
#include "board/tools/series/series_segments.h"
#include "board/tools/series/series_step_undo.h"

namespace board {

const SeriesFigure kLineSeriesFigure{WriteLineSeriesRecords, true, LineSegmentStart, LineSegmentEnd,
                                     MakeLineSeriesClosing};
const SeriesFigure kSingleLinesFigure{WriteSingleRecords, false, LineSegmentStart, LineSegmentEnd, nullptr};
const SeriesFigure kCurveSeriesFigure{WriteCurveSeriesRecords, true, CurveSegmentStart, CurveSegmentEnd,
                                      MakeCurveSeriesClosing};
const SeriesFigure kFillPointsFigure{WriteSingleRecords, false, LineSegmentStart, LineSegmentEnd, nullptr};

const SeriesFigure &SeriesFigureInUse() {
  const ToolRow *row = ToolRowInUse();
  // A missing row or a row without a figure falls back to separate records, which need no closing
  // segment.
  return row != nullptr && row->Figure != nullptr ? *row->Figure : kSingleLinesFigure;
}

} // namespace board
