// The host's part of ending a calculation: a solved task in the Actionbox says so; a close
// of the Actionbox returns to zoom 5; every close empties and hides the answer bar, closes
// the aid windows and frees Return.
#include "board/tools/boxes/action_box.h"
#include "board/tools/boxes/action_box_geometry.h"
#include "board/zoom.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/main_window_layout.h"
#include "shell/numbers.h"
#include "shell/typing_keys.h"

#include <array>
#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace M = shell::WorkModeCodes;
namespace Items = shell::ItemNumbers;
namespace Images = shell::ImageNumbers;
namespace Names = shell::BoardItemNames;
using shell::Globals;

constexpr int kCloseZoomLevel = 5;
constexpr char kTaskSolvedText[] = "Aufgabe gelöst";
// The status picture of a solved task.
constexpr int kTaskSolvedPicture = Images::Paint;

// The answer fields emptied, coloured and cleared of their wrong-marks.
constexpr std::array kClosedAnswerFields{C::PartialDividendField, C::QuotientDigitField, C::AnswerField,
                                         C::CarryToAddField,      C::WrittenDigitField,  C::NotedCarryField,
                                         C::BorrowNewField,       C::BorrowLendField,    C::BorrowThirdField};
struct ClosedFieldColour {
  int Field;
  int Text;
};
constexpr std::array kClosedFieldColours{
    ClosedFieldColour{C::AnswerField, arithmetic::kFieldBlue},
    ClosedFieldColour{C::CarryToAddField, arithmetic::kFieldBlue},
    ClosedFieldColour{C::WrittenDigitField, arithmetic::kFieldBlue},
    ClosedFieldColour{C::NotedCarryField, arithmetic::kFieldBlue},
    ClosedFieldColour{C::BorrowNewField, arithmetic::kFieldGreen},
    ClosedFieldColour{C::BorrowLendField, arithmetic::kFieldBlue},
    ClosedFieldColour{C::BorrowThirdField, arithmetic::kFieldBlue},
    ClosedFieldColour{C::PartialDividendField, arithmetic::kFieldBlue},
    ClosedFieldColour{C::QuotientDigitField, arithmetic::kFieldBlue},
};
constexpr std::array kHiddenAtClose{C::AnswerField,   C::AnswerCaption,    C::WrittenCalcHelpButton,
                                    C::SplitRow,      C::CarryRow,         C::BorrowRow,
                                    C::DivisionRow,   C::TimesTableButton, C::BuildingBlocksButton,
                                    C::CharAreaPanel, C::BoardTextEditor};

// Back to zoom 5 with the box rebuilt for it at its unzoomed place. The zoom change takes
// the sprites off the board, so the box's home is read before it.
void ReturnToZoomFive(ActionBoxHost &host, float homeX, float homeY) {
  auto &g = Globals;
  constexpr int kMenu = shell::MenuNumbers::MainMenu;
  runtime::SetMenuItemChecked(kMenu, Items::Zoom5, true);
  runtime::SetMenuItemChecked(kMenu, Items::Zoom10, false);
  runtime::SetMenuItemChecked(kMenu, Items::Zoom20, false);
  ZoomBeforeCalc = static_cast<int>(g.ZoomLevel);
  g.ZoomLevel = kCloseZoomLevel;
  // The zoom change runs as for the guide rulers, which keeps the box's tool out of it.
  g.WorkMode = M::GuideRulers;
  ApplyZoomLevel(kCloseZoomLevel);
  g.WorkMode = M::WrittenArithmetic;
  shell::LayoutMainWindow();
  g.ToolAnchorX = homeX;
  g.ToolAnchorY = homeY;
  host.RebuildActionBoxImage(RebuildForZoomFive);
  if (shell::BoardSprite *box = shell::SelectBoardSprite(shell::BoardSprites, Names::ActionBox)) {
    box->HomeX = g.ToolAnchorX;
    box->HomeY = g.ToolAnchorY;
  }
}

void FinishActionBox(ActionBoxHost &host) {
  float homeX = Globals.ToolAnchorX;
  float homeY = Globals.ToolAnchorY;
  if (const auto box = FindActionBoxSprite(); box != shell::BoardSprites.end()) {
    box->HomeX = shell::CanvasToStored(box->X);
    box->HomeY = shell::CanvasToStored(box->Y);
    box->X = box->HomeX;
    box->Y = box->HomeY;
    homeX = box->HomeX;
    homeY = box->HomeY;
  }
  if (!runtime::GetMenuItemChecked(shell::MenuNumbers::MainMenu, Items::Zoom5)) {
    ReturnToZoomFive(host, homeX, homeY);
  }
}

} // namespace

void ActionBoxHost::CloseSolvedCalculation() {
  if (Globals.ActiveSpriteName == Names::ActionBox) {
    SetStatusPicture(kTaskSolvedPicture);
    SetStatusText(kTaskSolvedText);
  }
  CloseArithmeticInput();
}

void ActionBoxHost::CloseArithmeticInput() {
  if (runtime::IsWindowValid(W::TimesTable)) {
    runtime::CloseAppWindow(W::TimesTable);
  }
  if (Globals.ActiveSpriteName == Names::ActionBox) {
    FinishActionBox(*this);
  }
  SetControlText(C::AnswerCaption, {});
  for (const int field : kClosedAnswerFields) {
    SetControlText(field, {});
    SetControlUserData(field, 0);
  }
  for (const ClosedFieldColour &colours : kClosedFieldColours) {
    SetControlTextColour(colours.Field, colours.Text);
  }
  SetControlBackColour(C::NotedCarryField, arithmetic::kFieldWhite);
  for (const int control : kHiddenAtClose) {
    SetControlHidden(control, true);
  }
  if (runtime::IsWindowValid(W::MathKit)) {
    runtime::CloseAppWindow(W::MathKit);
  }
  if (runtime::IsWindowValid(W::Main)) {
    shell::UnbindCalcReturnKey();
  }
}

} // namespace board
