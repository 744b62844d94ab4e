// The dimension tool's descriptor and its preview between the two markers: a red line and
// the live measure number.
#include "board/board_globals.h"
#include "board/render/live_feedback_seams.h"
#include "board/tools/lines/dimension_line.h"
#include "board/tools/lines/marker_tool_row.h"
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

constexpr ToolRow kDimensionModes[] = {
    MarkerToolRow(DimensionModes::Dimension, AddDimensionObject, DrawDimensionMarkerPreview)};
constexpr ToolButton kDimensionButtons[] = {{.Button = DimensionControls::DimensionButton,
                                             .SettingsRow = shell::ToolSettingsRow::Dimension,
                                             .Kept = SettingsKept::OrientationAndNumbers,
                                             .Starter = ActivateDimensionLineTool}};
constexpr int kDimensionPanels[] = {DimensionControls::DimensionPanel};

} // namespace

void DrawDimensionMarkerPreview() {
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::ArcDegreeLabel));
  runtime::DrawLineBetween(RoundToInteger(MarkerFrom.X), RoundToInteger(MarkerFrom.Y),
                           RoundToInteger(MarkerTo.X), RoundToInteger(MarkerTo.Y), kDimensionPreviewRed);
  DrawLiveMeasureText();
}

constinit const ToolDescriptor kDimensionTool{.Name = "dimension",
                                              .Modes = kDimensionModes,
                                              .Buttons = kDimensionButtons,
                                              .OptionPanels = kDimensionPanels};

} // namespace board
