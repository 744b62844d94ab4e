#include "app/setup_window_controls.h"

#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "sheets/page_setup.h"
#include "sheets/sheet_properties_window.h"
#include "sheets/three_view_window.h"
#include "shell/data_model.h"
#include "shell/main_window_layout.h"
#include "worksheet/assignment_files.h"
#include "worksheet/assignment_window.h"
#include "worksheet/closing.h"
#include "worksheet/full_page_text.h"
#include "worksheet/pages.h"
#include "worksheet/start_gallery.h"
#include "worksheet/start_mode.h"
#include "worksheet/worksheet_ui.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace Windows = WindowNumbers;

// The scale combo's last item, "Kein Maßstab".
constexpr int kNoScaleItem = 11;
// The board's scroll area reaches this far below the canvas.
constexpr int kCanvasExtraHeight = 30;
constexpr int kMyWorksheetsTab = 1;
// OpenSheetPropertiesWindow and StorePageSheetSettings for a new page.
constexpr int kNewPage = 0;
// CommitFullPageText: the page's full-page text is replaced.
constexpr int kReplaceFullPageText = 0;
// EnterStartMode's closing mode after a cancelled set-up.
constexpr std::uint8_t kCancelledSetup = 0;

constexpr std::array kBodyFields{C::BodyWidth,         C::BodyLength,         C::BodyHeight,
                                 C::BodyWidthDecimals, C::BodyLengthDecimals, C::BodyHeightDecimals};
constexpr std::array kReplayButtons{C::FirstStepButton, C::PreviousStepButton, C::LastStepButton,
                                    C::NextStepButton};

// The unit options in the order the unit combo lists them ("m", "cm", "mm").
constexpr std::array kUnitOptions{C::UnitMetre, C::UnitCentimetre, C::UnitMillimetre};

// A new sheet starts with an empty full-page text.
void StartNewSheetText(bool newSheet) {
  if (newSheet) {
    Globals.TypedText.clear();
    worksheet::CommitFullPageText(kReplaceFullPageText);
  }
}

bool ScaleChosen() {
  if (runtime::GetControlState(C::ThreeViewScaleCombo) != kNoScaleItem) {
    return true;
  }
  runtime::ShowMessageBox(QStringLiteral("Falsche Auswahl"), QStringLiteral("Bitte einen Maßstab auswählen"),
                          runtime::MessageOk | runtime::MessageIconWarning);
  return false;
}

void SizeBoardForSheet() {
  const float halfBorder = Globals.SheetBorder / 2;
  runtime::SetControlBounds(C::BoardCanvas, runtime::kKeepCoordinate, runtime::kKeepCoordinate,
                            runtime::RoundToInteger(Globals.SheetWidth + halfBorder),
                            runtime::RoundToInteger(Globals.SheetHeight + halfBorder));
  runtime::SetControlAttribute(
      C::BoardArea, runtime::ScrollAreaInnerHeight,
      runtime::RoundToInteger(Globals.SheetHeight + halfBorder + kCanvasExtraHeight));
}

// The item of a combo box that shows `text`, or -1.
int ItemShowing(int combo, const QString &text) {
  for (int item = 0; item < runtime::CountControlItems(combo); ++item) {
    if (runtime::GetControlItemText(combo, item) == text) {
      return item;
    }
  }
  return -1;
}

// The sheet-properties window takes the scale and the unit chosen in the set-up.
void HandScaleAndUnitToProperties() {
  runtime::SetControlState(C::ScaleCombo,
                           ItemShowing(C::ScaleCombo, runtime::GetControlText(C::ThreeViewScaleCombo)));
  for (std::size_t unit = 0; unit < kUnitOptions.size(); ++unit) {
    if (runtime::GetControlState(kUnitOptions[unit]) != 0) {
      runtime::SetControlState(C::UnitCombo, static_cast<qint64>(unit));
      break;
    }
  }
}

// The steps of "Abbrechen" when the new sheet is the first page of a new assignment: the
// assignment is given up, and nothing of it stays in its folder.
void ReturnToStartScreen() {
  worksheet::DiscardNewAssignment();
  if (runtime::IsWindowValid(Windows::AssignmentData)) {
    runtime::CloseAppWindow(Windows::AssignmentData);
  }
  runtime::SetWindowDisabled(Windows::Main, false);
  runtime::SetControlHidden(C::PageNavigator, true);
  runtime::SetWindowCaption(Windows::Main, QStringLiteral("Brettolo-Arbeitsblätter"));
  Globals.AssignmentFileState = 0;
  Globals.AssignmentOpen = 0;
  runtime::ClearControlItems(C::Tree);

  worksheet::EnterStartMode(kCancelledSetup);
  if (runtime::IsMenuValid(MenuNumbers::EmptyMainMenu)) {
    runtime::SetMenuBarHidden(MenuNumbers::EmptyMainMenu, true);
  }
  if (runtime::IsMenuValid(MenuNumbers::MainMenu)) {
    runtime::SetMenuBarHidden(MenuNumbers::MainMenu, false);
  }
  worksheet::BuildStartGallery(kMyWorksheetsTab);
  runtime::SetControlState(C::StartTabs, kMyWorksheetsTab);
  // The start screen comes back as the start shows it: the gallery and the help pane laid out
  // in their panes (while the set-up ran, the hidden board stood in the splitter).
  LayoutStartScreen();

  runtime::SetStatusFieldImage(C::StatusBar, worksheet::WorksheetControls::StatusImageField,
                               ImageNumbers::SheetIcon);
  runtime::SetStatusFieldText(C::StatusBar, worksheet::WorksheetControls::StatusTextField, QString());

  Globals.UnitText = QStringLiteral("mm");
  runtime::SetControlState(C::ThreeViewScaleCombo, 0);
  for (const int field : kBodyFields) {
    runtime::SetControlText(field, QString());
  }
  runtime::SetWindowHidden(Windows::ThreeViewSetup, true);
}

} // namespace

void RenameAndHideAssignment() {
  worksheet::RenameAssignment();
  runtime::SetWindowHidden(Windows::AssignmentData, true);
}

void CreateThreeViewSheet() {
  if (!ScaleChosen() || sheets::ApplyThreeViewSetup() != 0) {
    return;
  }
  SizeBoardForSheet();
  runtime::SetControlDisabled(C::BoardArea, true);
  runtime::SetControlHidden(C::BoardArea, false);
}

void ChangeThreeViewInput() {
  runtime::SetControlDisabled(C::ThreeViewInputs, false);
  runtime::SetControlHidden(C::ThreeViewChange, true);
  runtime::SetControlHidden(C::ThreeViewDrawNow, true);
  runtime::SetControlHidden(C::ThreeViewCreate, false);
}

void DrawThreeViewNow() {
  if (!ScaleChosen()) {
    return;
  }
  worksheet::GoToLastPage();

  runtime::SetControlHidden(C::ThreeViewCreate, true);
  Globals.WorkMode = WorkModeCodes::Idle;
  runtime::SetControlHidden(C::SidePanel, false);
  for (const int button : kReplayButtons) {
    runtime::SetControlDisabled(button, false);
  }
  runtime::SetControlDisabled(C::ThreeViewInputs, false);
  runtime::SetControlHidden(C::ThreeViewCreate, false);
  runtime::SetControlHidden(C::ToolRow, false);

  SizeBoardForSheet();
  runtime::SetControlDisabled(C::BoardArea, false);
  runtime::SetControlHidden(C::BoardArea, false);
  runtime::SetControlDisabled(C::BoardCanvas, false);
  runtime::SetWindowDisabled(Windows::Main, false);
  runtime::SetControlHidden(C::PageNavigator, false);
  runtime::SetControlHidden(C::ToolRow, false);

  runtime::SetWindowHidden(Windows::ThreeViewSetup, true);
  runtime::SetWindowTopmost(Windows::ThreeViewSetup, false);

  sheets::OpenSheetPropertiesWindow(kNewPage);
  Globals.PageTitleText = QStringLiteral("Seite ") + QString::number(Globals.CurrentPage);
  runtime::SetControlText(C::SheetTitle, Globals.PageTitleText);
  HandScaleAndUnitToProperties();

  Globals.TypedText.clear();
  worksheet::CommitFullPageText(kReplaceFullPageText);
  // The set-up records take the typed height before the height fields are cleared.
  sheets::StorePageSheetSettings(kNewPage);
  runtime::SetControlText(C::BodyHeight, QStringLiteral("0"));
  runtime::SetControlText(C::BodyHeightDecimals, QStringLiteral("0"));
  Globals.AssignmentOpen = 1;
}

void ConfirmSheetProperties() {
  const bool newSheet = Globals.AssignmentOpen == 0;
  sheets::CloseSheetPropertiesWindow();
  StartNewSheetText(newSheet);
}

void TakeInSheetProperties() {
  const bool newSheet = Globals.AssignmentOpen == 0;
  sheets::StoreShownSheetProperties();
  StartNewSheetText(newSheet);
}

void CancelThreeViewSetup() {
  // The new sheet counts itself among the pages: the first sheet of a new assignment is page 1.
  if (Globals.PageCount > 1) {
    // A new page of an open worksheet (its pages are read; the new page's set-up is not
    // stored yet): the worksheet is saved and closed, which brings the start screen; when
    // it cannot be saved it stays open.
    if (worksheet::SaveAndCloseWorksheet(worksheet::CloseModes::WithPreviewAndQuestion)) {
      runtime::SetWindowHidden(Windows::ThreeViewSetup, true);
    }
    return;
  }
  ReturnToStartScreen();
}

void ClearScaleResultOnFocus() {
  if (runtime::GetEventType() == EventTypes::FocusGot) {
    runtime::SetControlText(C::ScaleResult, QString());
  }
}

} // namespace shell::program
