/*
 * Builds, shows and stores the window that holds a sheet's title, scale, unit and date. Both ways
 * of putting it up run through PutUpWindow, which builds the window when there is none and
 * otherwise reuses it with its fields as they are. While it is shown the main window is disabled;
 * CloseSheetPropertiesWindow stores the fields, redraws the board, hides the window and enables
 * the main window again. The scale and unit are shared with the three-view window: the change
 * handlers copy a selection there, and a new three-view page takes its values from there.
 */
#include "sheets/sheet_properties_window.h"

#include "board/render/board_redraw.h"
#include "board/tools/lines/segment_markers.h"
#include "format/field_text.h"
#include "runtime/controls.h"
#include "runtime/core/datetime.h"
#include "runtime/core/text.h"
#include "runtime/windows.h"
#include "sheets/page_setup.h"
#include "sheets/scale_calculator.h"
#include "shell/data_model.h"
#include "shell/form_layout.h"

#include <array>

namespace sheets {

namespace {

namespace C = shell::ControlNumbers;
namespace L = shell::FormLayout;
using shell::Globals;

constexpr int kWindow = shell::WindowNumbers::SheetProperties;
constexpr int kMainWindow = shell::WindowNumbers::Main;
constexpr int kWindowWidth = 300;
constexpr int kWindowHeight = 340;
constexpr int kTitleTop = 80;
constexpr int kScaleTop = 210;
constexpr int kUnitTop = 240;
constexpr int kDateTop = 270;
constexpr int kNoSelection = -1;
// The place of "k.A." in the unit combo, one past the three real units.
constexpr int kUnitNotGiven = 3;
constexpr int kMetreIndex = 0;
constexpr int kCentimetreIndex = 1;
constexpr int kMillimetreIndex = 2;

const QString kNotGiven = QStringLiteral("k.A.");

// The position in this list is the scale index that ConvertScaleLength works with, 0 to 10, so the
// order must not change on its own. "k.A.", when added, comes after them at 11 and converts to 0.
constexpr std::array<const char *, 11> kScaleItems{"M 1:1",  "M 1:2",  "M 1:5",   "M 1:10",
                                                   "M 1:20", "M 1:50", "M 1:100", "M 1:1000",
                                                   "M 2:1",  "M 5:1",  "M 10:1"};
// The first three stand in the same order as the options and texts below, as one combo index is
// used for all three lists.
constexpr std::array<const char *, 4> kUnitItems{"m", "cm", "mm", "k.A."};

// The unit options of the three-view window by unit combo index.
constexpr std::array<int, 3> kUnitOptions{C::UnitMetre, C::UnitCentimetre, C::UnitMillimetre};
constexpr std::array<const char16_t *, 3> kUnitTexts{u"m", u"cm", u"mm"};

bool IsThreeViewPage() {
  return shell::IsThreeViewSheet(Globals.DocumentType);
}

// Three-view sheets show scale and unit but take them from the three-view window; lined sheets have none.
void ShowScaleAndUnitForSheet() {
  const bool threeView = IsThreeViewPage();
  const bool lined = IsLinedSheet(Globals.PaperStyle);
  for (const int control : {C::ScaleCombo, C::UnitCombo, C::ScaleLabel, C::UnitLabel}) {
    // A three-view sheet outranks lined paper: with both true the controls stay visible, but
    // disabled.
    runtime::SetControlHidden(control, lined && !threeView);
    runtime::SetControlDisabled(control, threeView);
  }
}

void CreateControls(bool withNotGivenScale) {
  runtime::CreateLabelControl(runtime::kAnyNumber, 0, kTitleTop, L::LabelWidth, L::RowHeight,
                              QStringLiteral("Titel:"), runtime::LabelRight);
  runtime::CreateTextFieldControl(C::SheetTitle, L::FieldLeft, kTitleTop, L::FieldWidth, L::RowHeight,
                                  QString());
  runtime::CreateLabelControl(C::ScaleLabel, 0, kScaleTop, L::LabelWidth, L::RowHeight,
                              QStringLiteral("Maßstab:"), runtime::LabelRight);
  runtime::CreateComboBoxControl(C::ScaleCombo, L::FieldLeft, kScaleTop, L::FieldWidth, L::RowHeight);
  for (const char *item : kScaleItems) {
    runtime::AddControlItem(C::ScaleCombo, -1, QString::fromUtf8(item));
  }
  // Added last so that the real scales keep their indices; CreateForNewPage relies on it being the
  // final item.
  if (withNotGivenScale) {
    runtime::AddControlItem(C::ScaleCombo, -1, kNotGiven);
  }
  runtime::CreateLabelControl(C::UnitLabel, 0, kUnitTop, L::LabelWidth, L::RowHeight, QStringLiteral("Eh:"),
                              runtime::LabelRight);
  runtime::CreateComboBoxControl(C::UnitCombo, L::FieldLeft, kUnitTop, L::FieldWidth, L::RowHeight);
  for (const char *item : kUnitItems) {
    runtime::AddControlItem(C::UnitCombo, -1, QString::fromUtf8(item));
  }
  runtime::CreateDatePickerControl(C::SheetDate, L::FieldLeft, kDateTop, L::FieldWidth, L::RowHeight,
                                   L::DateMask.toString());
}

// `shown` is false for a window built hidden.
bool OpenWindow(const QString &caption, bool shown) {
  return runtime::OpenAppWindow(kWindow, L::WindowLeft, L::WindowTop, kWindowWidth, kWindowHeight, caption,
                                runtime::WindowTitleBar | runtime::WindowCloseBox |
                                    runtime::WindowToolWindow |
                                    (shown ? 0 : static_cast<int>(runtime::WindowHidden))) != 0;
}

// The index of the unit option of the three-view window that is set, "mm" first.
int SetUnitOptionIndex() {
  // The order decides only if more than one option is set: with "mm" and "m" both on, the result
  // is 2. With none on it is 3, "k.A.".
  for (const int index : {kMillimetreIndex, kCentimetreIndex, kMetreIndex}) {
    if (runtime::GetControlState(kUnitOptions[static_cast<std::size_t>(index)]) != 0) {
      return index;
    }
  }
  return kUnitNotGiven;
}

void CreateForNewPage(bool shown) {
  if (!OpenWindow(QStringLiteral("Arbeitsblatt (Eigenschaften)"), shown)) {
    return;
  }
  const bool threeView = IsThreeViewPage();
  // A three-view page gets no "k.A." among its scales, since its scale comes from the three-view
  // window.
  CreateControls(!threeView);
  const QString title = QStringLiteral("Seite ") + runtime::FormatInteger(Globals.CurrentPage);
  runtime::SetControlText(C::SheetTitle, title);
  Globals.StoredPageTitle = title;
  if (threeView) {
    // Copies the bare index, so both scale combos must list their scales in the same order.
    runtime::SetControlState(C::ScaleCombo, runtime::GetControlState(C::ThreeViewScaleCombo));
    runtime::SetControlState(C::UnitCombo, SetUnitOptionIndex());
  } else {
    // Selects the last item, "k.A.": with 12 items that is index 11.
    runtime::SetControlState(C::ScaleCombo, runtime::CountControlItems(C::ScaleCombo) - 1);
    runtime::SetControlState(C::UnitCombo, kUnitNotGiven);
    StorePageSheetSettings(0);
  }
  ShowScaleAndUnitForSheet();
}

// For a worksheet being opened. The scale combo always has "k.A.": the reader selects
// whatever the page's record holds, and the sheet kind is only known after reading.
void CreateForOpening(bool shown) {
  if (!OpenWindow(QStringLiteral("Arbeitsblatt benennen"), shown)) {
    return;
  }
  CreateControls(true);
  runtime::SetControlColour(C::SheetTitle, runtime::ColourBackground, L::FieldToFillColour);
  runtime::SetControlState(C::ScaleCombo, kNoSelection);
  runtime::SetControlState(C::UnitCombo, kNoSelection);
  Globals.StoredPageTitle.clear();
  // Without an open assignment only the title and the date are offered. A later PutUpWindow on the
  // same window runs ShowScaleAndUnitForSheet, which can bring the scale and unit back.
  if (Globals.AssignmentOpen == 0) {
    for (const int control : {C::ScaleCombo, C::UnitCombo, C::ScaleLabel, C::UnitLabel}) {
      runtime::SetControlHidden(control, true);
    }
  }
}

// The window a mode asks for, built or, when it exists, readied.
void PutUpWindow(int mode, bool shown) {
  const bool exists = runtime::IsWindowValid(kWindow);
  if (!exists && mode != 0 && mode != 1) {
    return;
  }
  // Only a shown window locks the main one; CloseSheetPropertiesWindow is what unlocks it, so a
  // window put up this way has to be closed through there.
  if (shown) {
    runtime::SetWindowDisabled(kMainWindow, true);
  }
  if (exists) {
    runtime::SetWindowHidden(kWindow, !shown);
    if (shown) {
      runtime::ActivateAppWindow(kWindow);
    }
    // The sheet may be of another kind than when the window was built, so the scale and unit
    // controls are set afresh.
    ShowScaleAndUnitForSheet();
  } else if (mode == 0) {
    CreateForNewPage(shown);
  } else {
    CreateForOpening(shown);
  }
  runtime::SetWindowTopmost(kWindow, true);
}

} // namespace

void OpenSheetPropertiesWindow(int mode) {
  PutUpWindow(mode, true);
}

void BuildHiddenSheetPropertiesWindow(int mode) {
  PutUpWindow(mode, false);
}

// The cleaned title goes back into its field before the settings are stored, so the field already
// shows it by then. The field is written only when cleaning changed something.
void StoreShownSheetProperties() {
  const QString typed = runtime::GetControlText(C::SheetTitle);
  const QString safe = worksheet::MakeFieldTextSafe(typed);
  if (safe != typed) {
    runtime::SetControlText(C::SheetTitle, safe);
  }
  // The first store passes 0 and marks the assignment as open; from then on each store passes 1.
  if (Globals.AssignmentOpen == 0) {
    StorePageSheetSettings(0);
    Globals.AssignmentOpen = 1;
  } else {
    StorePageSheetSettings(1);
  }
}

// The fields are stored before the redraw, so that the board is drawn with the new values, and the
// main window is enabled only after this one is hidden. The scale calculator's caption then takes
// the text of the scale selected here.
void CloseSheetPropertiesWindow() {
  StoreShownSheetProperties();
  // The live measure number follows the new scale and unit with the redraw that shows them.
  board::KeepLiveMeasureText();
  board::RefreshBoardFull();
  Globals.QuickRedraw = 1;
  board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  runtime::SetWindowTopmost(kWindow, false);
  runtime::SetWindowHidden(kWindow, true);
  runtime::SetControlDisabled(C::BoardArea, false);
  runtime::SetControlHidden(C::BoardArea, false);
  runtime::SetWindowDisabled(kMainWindow, false);
  SetScaleCalculatorCaption(runtime::GetControlText(C::ScaleCombo));
}

// Passes on the index, not the text, which again needs both combos in the same order.
void ChangeSheetScale() {
  runtime::SetControlState(C::ThreeViewScaleCombo, runtime::GetControlState(C::ScaleCombo));
}

// "k.A." (3) and no selection (-1) leave the three-view options and the unit text as they were.
// Index 1 sets the centimetre option, clears the other two and makes the unit text "cm".
void ChangeSheetUnit() {
  const qint64 index = runtime::GetControlState(C::UnitCombo);
  if (index < 0 || index >= static_cast<qint64>(kUnitOptions.size())) {
    return;
  }
  // Writes all three options, so exactly one is on afterwards for SetUnitOptionIndex to find.
  for (std::size_t i = 0; i < kUnitOptions.size(); ++i) {
    runtime::SetControlState(kUnitOptions[i], static_cast<qint64>(i) == index ? 1 : 0);
  }
  Globals.UnitText = QString::fromUtf16(kUnitTexts[static_cast<std::size_t>(index)]);
}

// Formats the date picker's state with the mask the picker was created with and writes it back as
// the control's text.
void ChangeSheetDate() {
  runtime::SetControlText(
      C::SheetDate, runtime::FormatDateTime(L::DateMask.toString(), runtime::GetControlState(C::SheetDate)));
}

} // namespace sheets
