#include "board/tools/series/series_step_undo.h"

#include "board/board_globals.h"
#include "board/render/board_redraw.h"
#include "board/tools/series/series_figures.h"
#include "board/tools/series/series_preview.h"
#include "board/tools/tool_controls.h"
#include "runtime/core/list.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "shell/script_steps.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Enable;

void RedrawWithPreview() {
  RefreshBoardFull();
  DrawSeriesPreview();
}

// One side of the series' own undo: the lines built (undo button) or those taken back
// (redo button).
struct SeriesLineStack {
  shell::ObjectRecordList &Lines;
  int Button;
};

// Takes the last line of `from` over to the end of `to`, with MarkerTo on the point
// `markerAt` picks of it; `to`'s button is enabled and `from`'s disabled once it is empty.
void MoveLastSeriesLine(SeriesLineStack from, SeriesLineStack to,
                        FloatPoint (*markerAt)(const DrawingObject &)) {
  if (runtime::CountListElements(from.Lines) == 0) {
    return;
  }
  const DrawingObject moved = from.Lines.items().back();
  runtime::StepToLastElement(to.Lines);
  *runtime::AddElementAfterCurrent(to.Lines) = moved;
  MarkerTo = markerAt(moved);
  runtime::StepToLastElement(from.Lines);
  runtime::DeleteCurrentElement(from.Lines);
  Enable(to.Button);
  if (runtime::CountListElements(from.Lines) == 0) {
    Enable(from.Button, false);
  }
  RedrawWithPreview();
}

} // namespace

// A line segment (and a fill point) runs from (X1, Y1) to (X2, Y2). A curve element holds
// its bend in (X1, Y1) and (X2, Y2), its start in (X3, Y3) and its end in (X4, Y4).
FloatPoint LineSegmentStart(const DrawingObject &e) {
  return {e.X1, e.Y1};
}
FloatPoint LineSegmentEnd(const DrawingObject &e) {
  return {e.X2, e.Y2};
}
FloatPoint CurveSegmentStart(const DrawingObject &e) {
  return {e.X3, e.Y3};
}
FloatPoint CurveSegmentEnd(const DrawingObject &e) {
  return {e.X4, e.Y4};
}

void UndoSeriesLine() {
  MoveLastSeriesLine({shell::EditList, C::UndoButton}, {shell::EditRedoList, C::RedoButton},
                     SeriesFigureInUse().StartOf);
}

void RedoSeriesLine() {
  MoveLastSeriesLine({shell::EditRedoList, C::RedoButton}, {shell::EditList, C::UndoButton},
                     SeriesFigureInUse().EndOf);
}

void UndoButtonPressed() {
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    shell::UndoScriptStep();
  } else if (Globals.ToolStepUndo == 1) {
    UndoSeriesLine();
  } else {
    shell::UndoLastObjectGroup();
  }
}

void RedoButtonPressed() {
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    shell::RedoScriptStep();
  } else if (Globals.ToolStepUndo == 1) {
    RedoSeriesLine();
  } else {
    shell::RedoLastObjectGroup();
  }
}

} // namespace board
