// The dimension tool's descriptor and its preview between the two markers: a red line and
// the live measure number.
#include "board/board_globals.h"
#include "board/render/live_feedback_seams.h"
#include "board/tools/lines/dimension_line.h"
#include "board/tools/lines/marker_tool_row.h"
#include "board/tools/lines/segment_markers.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/codes.h"
#include "shell/global_tables.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace DimensionModes = shell::WorkModeCodes;
namespace DimensionControls = shell::ControlNumbers;
using runtime::RoundToInteger;

constexpr runtime::Colour kDimensionPreviewRed = 0xFFFF0000u;

// The preview function doubles as the sign of this mode: LiveMeasureShown compares the row's
// MarkerPreview with it, so the live measure is kept here even when neither showing item of the
// menu is checked.
constexpr ToolRow kDimensionModes[] = {
    MarkerToolRow(DimensionModes::Dimension, AddDimensionObject, DrawDimensionMarkerPreview)};
constexpr ToolButton kDimensionButtons[] = {{.Button = DimensionControls::DimensionButton,
                                             .SettingsRow = shell::ToolSettingsRow::Dimension,
                                             .Kept = SettingsKept::OrientationAndNumbers,
                                             .Starter = ActivateDimensionLineTool}};
constexpr int kDimensionPanels[] = {DimensionControls::DimensionPanel};

} // namespace

void DrawDimensionMarkerPreview() {
  // The font is chosen here because DrawLiveMeasureText sets only the drawing mode and leaves the
  // font to its caller.
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::ArcDegreeLabel));
  const SegmentMarkerEnds ends = SegmentMarkerPointsOnBoard();
  // Only the line uses rounded ends; DrawLiveMeasureText fetches the ends again and passes them on
  // unrounded, so this rounding cannot change the number.
  runtime::DrawLineBetween(RoundToInteger(ends.From.X), RoundToInteger(ends.From.Y),
                           RoundToInteger(ends.To.X), RoundToInteger(ends.To.Y), kDimensionPreviewRed);
  DrawLiveMeasureText();
}

// Initialised at compile time, so no other static object can meet it half built. It lists no
// sprites, because the marker-line tool's descriptor holds the two markers for the dimension line
// too.
constinit const ToolDescriptor kDimensionTool{.Name = "dimension",
                                              .Modes = kDimensionModes,
                                              .Buttons = kDimensionButtons,
                                              .OptionPanels = kDimensionPanels};

} // namespace board
