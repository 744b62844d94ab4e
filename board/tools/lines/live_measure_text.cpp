// The live measure number of the marker tools: drawn in red where the dimension's number
// would stand if "Übernehmen" were pressed now. The drawing only reads: the procedures that
// move the markers keep the number in MeasureText and the number field.
#include "board/board_globals.h"
#include "board/board_settings.h"
#include "board/render/live_feedback_seams.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/lines/dimension_line.h"
#include "board/tools/lines/dimension_number.h"
#include "board/tools/lines/segment_markers.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Directions = DimensionDirections;
using runtime::RoundToInteger;
using shell::Globals;

constexpr runtime::Colour kLiveNumberColour = 0xFF0000FFu; // opaque red
constexpr int kTurnedRightPlacement = 3;

// Upright under the second reading method, as the stored number is drawn then; the
// horizontal number and a vertical one in placement 3 always stand as under the first.
bool DrawnUpright(const NumberLayout &layout) {
  if (layout.Direction == Directions::Horizontal ||
      IsMainMenuItemChecked(shell::ItemNumbers::ReadingMethod1)) {
    return false;
  }
  return layout.Direction == Directions::Oblique || layout.Placement != kTurnedRightPlacement;
}

} // namespace

bool LiveMeasureShown() {
  if (IsMainMenuItemChecked(shell::ItemNumbers::DimensionAsBoard) ||
      IsMainMenuItemChecked(shell::ItemNumbers::DimensionScaled)) {
    return true;
  }
  const ToolRow *row = FindToolRow(Globals.WorkMode);
  return row != nullptr && row->MarkerPreview == DrawDimensionMarkerPreview;
}

void KeepLiveMeasureText() {
  if (!LiveMeasureShown()) {
    return;
  }
  const SegmentMarkerEnds ends = SegmentMarkerPointsOnBoard();
  const DimensionNumber number = CurrentDimensionNumber(ends.From, ends.To);
  Globals.MeasureText = number.Text;
  if (!TypedNumberChosen() && runtime::IsControlValid(C::DimensionNumberField)) {
    runtime::SetControlText(C::DimensionNumberField, number.Text);
  }
}

void DrawLiveMeasureText() {
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  const SegmentMarkerEnds ends = SegmentMarkerPointsOnBoard();
  const DimensionNumber number = CurrentDimensionNumber(ends.From, ends.To);
  if (!DrawnUpright(number.Layout)) {
    runtime::DrawRotatedTextAt(RoundToInteger(number.Place.X1), RoundToInteger(number.Place.Y1), number.Text,
                               number.Place.Rotation, kLiveNumberColour);
    return;
  }
  const FloatPoint upright = number.Layout.Direction == Directions::Oblique
                                 ? ObliqueUprightNumberPoint(number.Layout)
                                 : FloatPoint{number.Place.X2, number.Place.Y2};
  runtime::DrawTextAt(RoundToInteger(upright.X), RoundToInteger(upright.Y), number.Text, kLiveNumberColour);
}

void DrawMeasureTextWhenShown() {
  if (LiveMeasureShown()) {
    runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::ArcDegreeLabel));
    DrawLiveMeasureText();
  }
}

} // namespace board
