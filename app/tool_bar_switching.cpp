#include "app/tool_bar_switching.h"

#include "app/idle_mode.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/lines/timber_window.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/main_window_layout.h"
#include "shell/numbers.h"

#include <array>
#include <span>

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace I = ItemNumbers;
constexpr int kMainMenu = MenuNumbers::MainMenu;

// The timber window's tab "Fenster und Türen".
constexpr int kWindowsAndDoorsTab = 1;

constexpr std::array kBars{C::TechDrawingToolBar, C::TextCalcToolBar, C::ScriptToolBar, C::PaintToolBar};
constexpr std::array kGuideRulerItems{I::ShowHorizontalGuideRuler, I::ShowVerticalGuideRuler,
                                      I::ShowRotatableGuideRuler};
// The box tools of the text and calculation bar, and the script fonts that stand in
// their place on lined paper.
constexpr std::array kBoxToolButtons{C::TaskBoxButton, C::ResultBoxButton, C::ActionBoxButton,
                                     C::MoneyButton};
constexpr std::array kScriptFontButtons{C::HandwritingButton, C::BlockLettersButton};

const QString kTechDrawingTitle = QStringLiteral("Werkzeugleiste: TZ");
const QString kTextCalcTitle = QStringLiteral("Werkzeugleiste: Text/Rechnen");
const QString kPaintTitle = QStringLiteral("Werkzeugleiste: Malen");

// Parts of the tool row may be missing while the main window is built.
void SetHiddenIfBuilt(int control, bool hidden) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, hidden);
  }
}

void SetDisabledIfBuilt(int control, bool disabled) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlDisabled(control, disabled);
  }
}

void SetHidden(std::span<const int> controls, bool hidden) {
  for (const int control : controls) {
    SetHiddenIfBuilt(control, hidden);
  }
}

// Checks the item of the shown bar and unchecks the other two.
void CheckBarItem(int shown) {
  for (const int item : {I::TechDrawingBarShown, I::TextCalcBarShown, I::PaintBarShown}) {
    runtime::SetMenuItemChecked(kMainMenu, item, item == shown);
  }
}

void ShowOnlyBar(int shown) {
  for (const int bar : kBars) {
    SetHiddenIfBuilt(bar, bar != shown);
  }
}

bool IsChecked(int item) {
  return runtime::GetMenuItemChecked(kMainMenu, item);
}

// The colour button and the line-type list, shown and greyed: a drawing tool enables them
// when it starts.
void ShowToolControlsGreyed() {
  for (const int control : {C::ColourButton, C::LineStyleCombo}) {
    SetHiddenIfBuilt(control, false);
    SetDisabledIfBuilt(control, true);
  }
}

void ShowTitle(const QString &title) {
  if (runtime::IsControlValid(C::ToolBarTitle)) {
    runtime::SetControlText(C::ToolBarTitle, title);
  }
  SetHiddenIfBuilt(C::ToolBarTitle, false);
}

void RefreshAndLayOut() {
  board::RefreshBoardFull();
  if (runtime::IsControlValid(C::OptionBar)) {
    LayoutMainWindow();
  }
}

} // namespace

void ShowTechnicalDrawingToolbar() {
  if (IsChecked(I::TechDrawingBarShown)) {
    return;
  }
  EnterIdleMode();
  CheckBarItem(I::TechDrawingBarShown);
  for (const int item : kGuideRulerItems) {
    if (runtime::MenuHasItem(kMainMenu, item)) {
      runtime::SetMenuItemDisabled(kMainMenu, item, false);
    }
  }
  ShowOnlyBar(C::TechDrawingToolBar);
  ShowToolControlsGreyed();
  ShowTitle(kTechDrawingTitle);
  RefreshAndLayOut();
}

void ShowTextCalcToolbar() {
  const bool toolActionRan = !board::IsBoardInStartMode();
  if (toolActionRan) {
    EnterIdleMode();
  }
  if (!IsChecked(I::TextCalcBarShown)) {
    CheckBarItem(I::TextCalcBarShown);
    ShowOnlyBar(C::TextCalcToolBar);
    SetHiddenIfBuilt(C::LineStyleCombo, true);
    SetHiddenIfBuilt(C::ColourButton, true);
    SetDisabledIfBuilt(C::ColourButton, true);
    if (runtime::IsControlValid(C::ToolBarTitle)) {
      runtime::SetControlText(C::ToolBarTitle, kTextCalcTitle);
    }
    const bool lined = IsLinedPaperStyle(Globals.PaperStyle);
    // The solution box is started from its own place, never from this bar.
    SetHiddenIfBuilt(C::SolutionPathButton, true);
    SetHiddenIfBuilt(C::TextBoxButton, lined);
    SetHidden(kBoxToolButtons, lined);
    SetHidden(kScriptFontButtons, !lined);
    SetHiddenIfBuilt(C::ToolBarTitle, false);
  }
  if (toolActionRan) {
    board::RefreshBoardFull();
  }
}

void ShowPaintToolbar() {
  EnterIdleMode();
  CheckBarItem(I::PaintBarShown);
  ShowOnlyBar(C::PaintToolBar);
  ShowToolControlsGreyed();
  ShowTitle(kPaintTitle);
  RefreshAndLayOut();
}

void ApplyTimberWindowTab(int tab) {
  board::ShowTimberTabPage(tab);
  if (tab == kWindowsAndDoorsTab) {
    SetHiddenIfBuilt(C::InfoEditor, false);
  }
}

} // namespace shell::program
