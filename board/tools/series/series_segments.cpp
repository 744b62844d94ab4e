/*
 * Builds the figure of a series in EditList. AddSeriesSegment appends what a release recorded;
 * CloseSeriesFigure appends a last segment made by the figure in use, then swaps the close button
 * for the step arrows and the apply button. Both empty EditRedoList, and closing relies on
 * MarkerTo still being the end of the last segment.
 */
#include "board/tools/series/series_segments.h"

#include "board/board_globals.h"
#include "board/line_type_combo.h"
#include "board/object_control_window.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tools/series/series_figures.h"
#include "board/tools/series/series_preview.h"
#include "board/tools/series/series_settings.h"
#include "board/tools/tool_controls.h"
#include "runtime/core/list.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"

#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace S = LineTypeStates;
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Enable;
using toolcontrols::Show;

constexpr std::int32_t kCurveElementMark = 1;
constexpr std::array kArrowButtons{C::StepMoveLeft, C::StepMoveUp, C::StepMoveDown, C::StepMoveRight};

} // namespace

void AddSeriesSegment(const DrawingObject &segment) {
  // New elements go in after the current one, so the cursor must be on the last or the segment
  // could land inside the series.
  runtime::StepToLastElement(shell::EditList);
  *runtime::AddElementAfterCurrent(shell::EditList) = segment;
  // Segments taken back continued from the old end and no longer fit behind the new one.
  runtime::EmptyList(shell::EditRedoList);
  Enable(C::UndoButton);
  Enable(C::RedoButton, false);
}

void MakeLineSeriesClosing(DrawingObject &first, DrawingObject &closing, int lineTypeState) {
  if (lineTypeState == S::Adjustable) {
    // A line uses only points 1 and 2, which leaves X3 free to carry the width.
    first.X3 = Globals.AdjustableLineWidth;
  }
  // After (0,0)-(10,0) and (10,0)-(10,5), MarkerTo is (10,5) and the closing line runs from there
  // to (0,0).
  closing.X1 = MarkerTo.X;
  closing.Y1 = MarkerTo.Y;
  closing.X2 = first.X1;
  closing.Y2 = first.Y1;
  closing.Kind = first.Kind;
}

void MakeCurveSeriesClosing(DrawingObject &first, DrawingObject &closing, int /*lineTypeState*/) {
  // X3 of a curve element is its start point: the width must not overwrite it.
  closing.X1 = closing.X2 = closing.X3 = MarkerTo.X;
  closing.Y1 = closing.Y2 = closing.Y3 = MarkerTo.Y;
  // The bend lies on the start point, so the closing curve is drawn straight to the first
  // element's start.
  closing.X4 = first.X3;
  closing.Y4 = first.Y3;
  closing.IntParam = kCurveElementMark;
}

void CloseSeriesFigure() {
  // Nothing under construction: there is no first point to close back to.
  if (runtime::CountListElements(shell::EditList) == 0) {
    return;
  }
  const int state = SeriesLineTypeState();
  DrawingObject &first = shell::EditList.items().front();
  // Set before MakeClosing, since the closing line copies its kind from the first segment.
  first.Kind = NewLineKindOf(state);
  // A figure without MakeClosing gets no extra segment, but the controls below still change.
  if (const SeriesFigure &figure = SeriesFigureInUse(); figure.MakeClosing != nullptr) {
    DrawingObject closing;
    closing.Colour = Globals.DrawColour;
    figure.MakeClosing(first, closing, state);
    runtime::StepToLastElement(shell::EditList);
    *runtime::AddElementAfterCurrent(shell::EditList) = closing;
    LineDragActive = 0;
    runtime::EmptyList(shell::EditRedoList);
    DrawSeriesPreview();
  }
  Show(C::CloseObjectButton, false);
  Show(C::ObjectFillPanel, false);
  Show(C::ObjectFillChoices, false);
  for (const int arrow : kArrowButtons) {
    Show(arrow);
  }
  Show(C::ObjectControlApplyButton);
  Show(C::ObjectControlArrows, false);
  Show(C::MoveToLastClickButton, false);
  ShowObjectControlWindow();
  Enable(C::ObjectControlApplyButton);
  // With the canvas off, no further segment can be drawn onto the closed figure.
  Enable(C::BoardCanvas, false);
  MarkerFrom.X = 0;
}

void ShowSeriesCloseButton() {
  Show(C::CloseObjectButton);
  Show(C::ObjectFillPanel, false);
  Show(C::ObjectFillChoices, false);
}

} // namespace board
