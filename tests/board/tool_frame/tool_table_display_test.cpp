// The tool table's columns for what the board does differently while a mode is in use: the
// group drawn highlighted, what the full refresh parks and redraws, the layer view, what
// leaving the tool gives back, a found series opened for moving and the series' figures.
// Every mode not listed leaves each column empty on purpose.
#include "board/tool_frame/tool_table.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/lines/timber.h"
#include "board/tools/series/series_figures.h"
#include "board/tools/series/series_segments.h"
#include "shell/codes.h"
#include "shell/global_state.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace M = shell::WorkModeCodes;
using board::HighlightGroup;

struct ModeDisplay {
  int Mode;
  HighlightGroup Highlighted = HighlightGroup::None;
  bool ParksCurveHandles = false;
  bool KeepsGuideRulers = false;
  bool QuickRedrawAfterRefresh = true;
  bool HidesLayerView = false;
  board::ToolProcedure Leave = nullptr;
  board::ToolProcedure Discarded = nullptr;
  bool MovesFoundSeries = false;
  const board::SeriesFigure *Figure = nullptr;
};

const ModeDisplay kModeDisplays[] = {
    {.Mode = M::ObjectSearch, .QuickRedrawAfterRefresh = false},
    {.Mode = M::Timber, .Leave = board::GiveBackLineTypes},
    {.Mode = M::MoneyBox, .Leave = board::LeaveMoneyBox},
    {.Mode = M::Curve, .ParksCurveHandles = true},
    {.Mode = M::GuideRulers, .KeepsGuideRulers = true},
    {.Mode = M::DeleteGuideLines, .Highlighted = HighlightGroup::GuideLines},
    {.Mode = M::DeleteThinLines, .Highlighted = HighlightGroup::ThinLines},
    {.Mode = M::DeleteSolidLines, .Highlighted = HighlightGroup::SolidLines},
    {.Mode = M::DeleteDashedLines, .Highlighted = HighlightGroup::DashedLines},
    {.Mode = M::DeleteDashDotLines, .Highlighted = HighlightGroup::DashDotLines},
    {.Mode = M::DeleteDashDoubleDotLines, .Highlighted = HighlightGroup::DashDoubleDotLines},
    {.Mode = M::DeleteThickLines, .Highlighted = HighlightGroup::ThickLines},
    {.Mode = M::DeleteDimensions, .Highlighted = HighlightGroup::Dimensions},
    {.Mode = M::DeleteTextFields, .Highlighted = HighlightGroup::TextBoxes},
    {.Mode = M::EditListGroupMove, .Highlighted = HighlightGroup::Series, .MovesFoundSeries = true},
    {.Mode = M::LayerMove, .HidesLayerView = true},
    {.Mode = M::ColourFill,
     .Highlighted = HighlightGroup::Fills,
     .QuickRedrawAfterRefresh = false,
     .Figure = &board::kFillPointsFigure},
    {.Mode = M::LineSeries, .Discarded = board::ShowSeriesCloseButton, .Figure = &board::kLineSeriesFigure},
    {.Mode = M::SingleLines, .Figure = &board::kSingleLinesFigure},
    {.Mode = M::CurveSeries, .Figure = &board::kCurveSeriesFigure},
};

TEST(ToolTable, EveryModeNamesWhatTheBoardShowsDifferentlyWhileItIsInUse) {
  for (const board::ToolRow &row : board::ToolTable()) {
    SCOPED_TRACE(int{row.WorkMode});
    const auto *listed = std::ranges::find(kModeDisplays, int{row.WorkMode}, &ModeDisplay::Mode);
    const ModeDisplay expected =
        listed != std::end(kModeDisplays) ? *listed : ModeDisplay{.Mode = row.WorkMode};
    EXPECT_EQ(row.Highlighted, expected.Highlighted);
    EXPECT_EQ(row.ParksCurveHandles, expected.ParksCurveHandles);
    EXPECT_EQ(row.KeepsGuideRulers, expected.KeepsGuideRulers);
    EXPECT_EQ(row.QuickRedrawAfterRefresh, expected.QuickRedrawAfterRefresh);
    EXPECT_EQ(row.HidesLayerView, expected.HidesLayerView);
    EXPECT_EQ(row.Leave, expected.Leave);
    EXPECT_EQ(row.Discarded, expected.Discarded);
    EXPECT_EQ(row.MovesFoundSeries, expected.MovesFoundSeries);
    EXPECT_EQ(row.Figure, expected.Figure);
  }
}

// A selection is built in the layer-move mode and moved in a mode without a row: the layer
// view is left undrawn in both, and only there.
TEST(ToolTable, TheLayerViewIsLeftUndrawnOnlyWhileASelectionIsBuiltOrMoved) {
  const std::uint8_t before = shell::Globals.WorkMode;
  for (const board::ToolRow &row : board::ToolTable()) {
    shell::Globals.WorkMode = row.WorkMode;
    EXPECT_EQ(board::LayerViewLeftUndrawn(), row.WorkMode == M::LayerMove) << int{row.WorkMode};
  }
  shell::Globals.WorkMode = M::SelectionMoving;
  EXPECT_TRUE(board::LayerViewLeftUndrawn());
  shell::Globals.WorkMode = before;
}

} // namespace
