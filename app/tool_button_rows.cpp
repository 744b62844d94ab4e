#include "app/tool_button_rows.h"

#include "app/idle_mode.h"
#include "board/board_globals.h"
#include "board/tools/calc_box.h"
#include "board/tools/compass.h"
#include "board/tools/curve.h"
#include "board/tools/dimension_line.h"
#include "board/tools/eraser.h"
#include "board/tools/fill.h"
#include "board/tools/guide_lines.h"
#include "board/tools/guide_ruler_tool.h"
#include "board/tools/marker_line.h"
#include "board/tools/series.h"
#include "board/tools/set_square.h"
#include "runtime/events.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "worksheet/backups.h"
#include "worksheet/box_tools.h"
#include "worksheet/edited_object.h"
#include "worksheet/text_box_tool.h"

#include <algorithm>
#include <array>
#include <utility>

namespace shell::program {

namespace {

namespace C = ControlNumbers;

constexpr int kThreePoints = 3;
constexpr int kFourPoints = 4;
constexpr bool kGreys = true;
constexpr bool kBacksUp = true;

// Starters that take their button.
template <int Button> void StartGuideRuler() {
  board::ActivateGuideRulerTool(Button);
}
template <int Button> void StartCalcBox() {
  board::ActivateCalcBoxTool(Button);
}

// A picture box started afresh replaces no picture.
void StartFreshPictureBox() {
  shell::Globals.MovedObjectId = kNoMovedObject;
  worksheet::StartPictureBoxTool();
}

constexpr std::array kToolButtonStarts{
    ToolButtonStart{C::SelectionButton, !kGreys, kBacksUp, 0, EnterIdleMode},
    ToolButtonStart{C::EraserButton, kGreys, kBacksUp, 0, board::ActivateEraserTool},
    ToolButtonStart{C::GuideRulerHorizontalButton, kGreys, !kBacksUp, 0,
                    StartGuideRuler<C::GuideRulerHorizontalButton>},
    ToolButtonStart{C::GuideRulerVerticalButton, kGreys, !kBacksUp, 0,
                    StartGuideRuler<C::GuideRulerVerticalButton>},
    ToolButtonStart{C::GuideRulerObliqueButton, kGreys, !kBacksUp, 0,
                    StartGuideRuler<C::GuideRulerObliqueButton>},
    ToolButtonStart{C::GuideLinesButton, kGreys, kBacksUp, 0, board::StartGuideLineTool},
    ToolButtonStart{C::MarkerLineButton, kGreys, kBacksUp, 0, board::ActivateMarkerLineTool},
    ToolButtonStart{C::SetSquareButton, kGreys, kBacksUp, 0, board::ActivateSetSquareTool},
    ToolButtonStart{C::CompassButton, kGreys, kBacksUp, 0, board::ActivateCompassTool},
    ToolButtonStart{C::FourPointCurveButton, kGreys, kBacksUp, kFourPoints, board::StartCurveTool},
    ToolButtonStart{C::ThreePointCurveButton, kGreys, kBacksUp, kThreePoints, board::StartCurveTool},
    ToolButtonStart{C::DimensionButton, kGreys, kBacksUp, 0, board::ActivateDimensionLineTool},
    ToolButtonStart{C::FillButton, kGreys, kBacksUp, 0, board::ActivateFillColourTool},
    ToolButtonStart{C::TextBoxButton, kGreys, kBacksUp, 0, worksheet::StartTextboxTool},
    ToolButtonStart{C::PictureBoxButton, !kGreys, kBacksUp, 0, StartFreshPictureBox},
    ToolButtonStart{C::LineSeriesButton, kGreys, kBacksUp, 0, board::StartLineSeriesTool},
    ToolButtonStart{C::SingleLineButton, kGreys, kBacksUp, 0, board::StartSingleLinesTool},
    ToolButtonStart{C::CurveSeriesButton, kGreys, kBacksUp, 0, board::StartCurveSeriesTool},
    ToolButtonStart{C::TaskBoxButton, kGreys, kBacksUp, 0, StartCalcBox<C::TaskBoxButton>},
    ToolButtonStart{C::ResultBoxButton, kGreys, kBacksUp, 0, StartCalcBox<C::ResultBoxButton>},
    ToolButtonStart{C::ActionBoxButton, kGreys, kBacksUp, 0, StartCalcBox<C::ActionBoxButton>},
};

// "Lösungsbox" starts no tool: it shows the solution window again.
void ShowSolutionWindow() {
  if (runtime::IsWindowValid(WindowNumbers::SolutionBox)) {
    runtime::SetWindowHidden(WindowNumbers::SolutionBox, false);
  }
}

template <std::size_t... I> constexpr auto MakeRows(std::index_sequence<I...> /*indices*/) {
  return std::array{NumberedHandler{kToolButtonStarts[I].Button, StartToolOfEventButton}...,
                    NumberedHandler{C::SolutionPathButton, ShowSolutionWindow}};
}

constexpr auto kRows = MakeRows(std::make_index_sequence<kToolButtonStarts.size()>{});

} // namespace

std::span<const ToolButtonStart> ToolButtonStarts() {
  return kToolButtonStarts;
}

void StartToolOfEventButton() {
  const int button = runtime::GetEventControl();
  const auto found = std::ranges::find(kToolButtonStarts, button, &ToolButtonStart::Button);
  if (found == kToolButtonStarts.end()) {
    return;
  }
  worksheet::ReleaseStaleEditedObject();
  if (found->GreysMenu) {
    DisableCommonMenuItems();
  }
  if (found->WritesRestorePoint) {
    worksheet::BackupWorksheet();
  }
  if (found->CurvePoints != 0) {
    board::CurvePointCount = found->CurvePoints;
  }
  found->Starter();
}

std::span<const NumberedHandler> ToolButtonControlRows() {
  return kRows;
}

} // namespace shell::program
