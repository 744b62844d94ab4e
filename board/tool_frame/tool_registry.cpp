// The board's tools: one line per tool. A new tool defines its descriptor in its own files
// under board/tools/<family>/ and adds its line here; every shared table is built from these.
#include "board/tool_frame/tool_descriptor.h"
#include "board/tools/boxes/action_box.h"
#include "board/tools/boxes/calc_box.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/boxes/picture_box.h"
#include "board/tools/boxes/text_box.h"
#include "board/tools/curves/curve.h"
#include "board/tools/guides/guide_lines.h"
#include "board/tools/guides/guide_ruler_tool.h"
#include "board/tools/guides/page_rulers.h"
#include "board/tools/instruments/compass.h"
#include "board/tools/instruments/set_square.h"
#include "board/tools/lines/dimension_line.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/lines/timber.h"
#include "board/tools/selection/eraser_tool.h"
#include "board/tools/selection/selection_tool.h"
#include "board/tools/series/fill.h"
#include "board/tools/series/series.h"
#include "board/tools/texts/full_page_text_tool.h"

#include <array>

namespace board {

namespace {

constexpr std::array kRegisteredTools{
    &kSelectionTool,  &kEraserTool,      &kGuideLinesTool,   &kSetSquareTool, &kCompassTool,
    &kMarkerLineTool, &kDimensionTool,   &kFullPageTextTool, &kTimberTool,    &kTextBoxTool,
    &kCurveTool,      &kGuideRulersTool, &kPageRulersTool,   &kSeriesTool,    &kCalcBoxesTool,
    &kActionBoxTool,  &kFillTool,        &kPictureBoxTool,   &kMoneyTool,
};

} // namespace

std::span<const ToolDescriptor *const> RegisteredTools() {
  return kRegisteredTools;
}

} // namespace board
