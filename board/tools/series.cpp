#include "board/tools/series.h"

#include "runtime/core/seams.h"

namespace board {

void StartLineSeriesTool() {
  // not yet built: starts the connected line series
  runtime::NotBuilt("StartLineSeriesTool");
}

void StartSingleLinesTool() {
  // not yet built: starts the single lines
  runtime::NotBuilt("StartSingleLinesTool");
}

void StartCurveSeriesTool() {
  // not yet built: starts the connected curve series
  runtime::NotBuilt("StartCurveSeriesTool");
}

void CommitSeriesLines() {
  // not yet built: writes the figure under construction to the page
  runtime::NotBuilt("CommitSeriesLines");
}

void DrawSeriesPreview() {
  // not yet built: draws the series under construction
  runtime::NotBuilt("DrawSeriesPreview");
}

void MoveSeriesGroupByStep(int /*groupId*/, int /*direction*/) {
  // not yet built: moves and restyles a series group
  runtime::NotBuilt("MoveSeriesGroupByStep");
}

} // namespace board
