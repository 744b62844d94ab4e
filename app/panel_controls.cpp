/*
 * Answers the panel controls by reading the control or menu state, passing it to the board,
 * worksheet or help functions, and then bringing the display up to date. The main menu's check
 * marks serve as settings: one decides whether tapes follow the scrolling, a pair holds the choice
 * of full-page font. Globals.QuickRedraw is shared with the drawing code, so handlers that touch
 * it leave it at 0. Tab and editor handlers act only on change events.
 */
#include "app/panel_controls.h"

#include "app/tool_bar_switching.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/render/page_background.h"
#include "board/tool_sprites.h"
#include "board/zoom.h"
#include "help/help_pane.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "shell/about_panel.h"
#include "shell/data_model.h"
#include "shell/main_window_layout.h"
#include "shell/menu_enabling.h"
#include "worksheet/start_gallery.h"
#include "worksheet/step_replay.h"
#include "worksheet/text_box_tool.h"

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace Items = ItemNumbers;

const QString kMoneyHelpPage = QStringLiteral("Geldbox.html");

// Looks at the event being handled now, so it is meaningful only when called from within a
// handler.
bool IsChange() {
  return runtime::GetEventType() == EventTypes::Changed;
}

int ShownTab(int tabPanel) {
  return static_cast<int>(runtime::GetControlState(tabPanel));
}

void RedrawWholeBoard() {
  board::RedrawBoard(C::BoardCanvas, BoardSprites);
}

// The two check marks work as an either-or pair: true clears block letters and sets handwriting,
// false does the reverse. They are set first because they are the only place where this function
// records the choice, and all the steps after it should find the new one.
void ChooseFullPageFont(bool handwriting) {
  runtime::SetMenuItemChecked(MenuNumbers::MainMenu, Items::BlockLetters, !handwriting);
  runtime::SetMenuItemChecked(MenuNumbers::MainMenu, Items::HandwritingFont, handwriting);
  // The zoom does not change here; applying the present level again makes the board fonts anew.
  board::ApplyZoomLevel(runtime::RoundToInteger(Globals.ZoomLevel));
  LayoutMainWindow();
  RedrawWholeBoard();
  board::UpdateOrientationThumbnail();
}

void EnableTextBoxCommit() {
  runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
}

} // namespace

void FollowBoardScroll() {
  // With the item unchecked a scroll costs nothing more than this test, with no redraw.
  if (!runtime::GetMenuItemChecked(MenuNumbers::MainMenu, Items::KeepTapesInView)) {
    return;
  }
  // The tapes are moved before the redraw, so that the board is painted with them in their new
  // places.
  board::KeepTapeMeasuresInView();
  RedrawWholeBoard();
  board::RefreshBoardFull();
}

void UseHandwritingFont() {
  ChooseFullPageFont(true);
}

void UseBlockLetters() {
  ChooseFullPageFont(false);
}

void EndStepReplay() {
  runtime::SetControlDisabled(C::BoardArea, false);
  runtime::SetControlHidden(C::StepReplayPanel, true);
  // Only the list's current position goes back to the start; its records stay as they are.
  runtime::RewindList(ObjectList);
  EnableAllMenuItems();
  // Cleared before the redraw, since the flag would otherwise still apply to it and the board
  // would not get its full render.
  Globals.QuickRedraw = 0;
  RedrawWholeBoard();
}

void CutBackToReplayStep() {
  // Every answer but Yes leaves the drawing, the menus and the replay as they were.
  if (runtime::ShowMessageBox(
          QStringLiteral("Zeichnung zurücksetzen"),
          QStringLiteral("Sind sie sicher? Die Aktion kann nicht mehr rückgängig gemacht werden!"),
          runtime::MessageYesNo | runtime::MessageIconQuestion) != runtime::ResultYes) {
    return;
  }
  worksheet::ResetDrawingToStep();
  EnableAllMenuItems();
  runtime::SetControlDisabled(C::BoardArea, false);
}

void ShowMoneyPopup() {
  help::ShowHelpPage(kMoneyHelpPage);
  runtime::PopUpMenuAtMouse(MenuNumbers::MoneyPopup, WindowNumbers::Main);
}

// Puts the text panel into its starting state: angle, font and colour can be used, the editor is
// empty, and the button that led here is hidden.
void StartNewTextBox() {
  for (const int control : {C::TextAngleSpin, C::TextFontButton, C::TextColourButton}) {
    runtime::SetControlDisabled(control, false);
  }
  worksheet::ClearTextboxEditor();
  // Set back so that the angle of the previous text does not carry over to the new one.
  runtime::SetControlText(C::TextAngleSpin, QStringLiteral("0"));
  runtime::SetControlHidden(C::NewTextBoxButton, true);
  board::KeepSpriteOnStow = 1;
}

void TurnTextBoxText() {
  // The quick mode is meant for this one preview only. An early return added before the flag is
  // cleared would leave later redraws in quick mode.
  Globals.QuickRedraw = 1;
  worksheet::DrawTextboxPreview();
  EnableTextBoxCommit();
  Globals.QuickRedraw = 0;
}

void ChooseTextBoxFont() {
  // The font is chosen before the preview is drawn, so the preview can show it.
  worksheet::ChooseTextFont();
  worksheet::DrawTextboxPreview();
  EnableTextBoxCommit();
}

void PreviewTextBoxText() {
  if (IsChange()) {
    worksheet::DrawTextboxPreview();
  }
}

void ShowGalleryTab() {
  if (IsChange()) {
    // The tab is read only after the change test, so the gallery is not rebuilt for other events
    // of the tab panel.
    worksheet::BuildStartGallery(ShownTab(C::StartTabs));
  }
}

void ShowSidePanelTab() {
  if (IsChange()) {
    ShowAboutPage(ShownTab(C::SideTabs));
  }
}

void ShowTimberTab() {
  if (IsChange()) {
    ApplyTimberWindowTab(ShownTab(C::TimberTabs));
  }
}

} // namespace shell::program
