// The character-area buttons of a task box, the answer bar of the written arithmetic and
// the calculation button column at the main window's left edge.
#include "runtime/first_need.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/option_panel_builders.h"
#include "shell/option_panels.h"
#include "shell/panel_table.h"

#include <QWidget>
#include <cmath>
#include <utility>

namespace shell::panels {

namespace {

namespace cn = ControlNumbers;
namespace img = ImageNumbers;
using enum PanelKind;

constexpr int kBlue = 0xFF0000;
constexpr int kGreen = 0x009900;
constexpr int kBarFont = FontNumbers::ComicSans10Bold;
constexpr int kRight = runtime::LabelRight;
constexpr int kStandardAnswerHeight = 23;

// The grid cell's size at start, which the answer bar is laid out by.
float &StartCellPixels() {
  static float cell = 0;
  return cell;
}

// Sub-panels are this much higher than their fields.
constexpr int kRowExtraHeight = 10;
constexpr int kRowTop = 13;
// Where the rows lie in the answer bar and how wide they start; their heights follow the
// answer fields.
constexpr int kCarryRowLeft = 190;
constexpr int kCarryRowWidth = 180;
constexpr int kSplitRowLeft = 370;
constexpr int kSplitRowWidth = 410;
constexpr int kBorrowRowLeft = 5;
constexpr int kBorrowRowWidth = 745;
constexpr int kDivisionRowLeft = 0;

// An answer field: blue text in the bar's font.
constexpr PanelSettings AnswerSettings(int maxLength = kUnset, int flags = 0) {
  return {.Flags = flags, .TextColour = kBlue, .Font = kBarFont, .MaxLength = maxLength};
}
// A sentence label in the bar's font, or in the control font.
constexpr PanelSettings LabelSettings(int colour, int flags = 0, bool hidden = false) {
  return {.Flags = flags, .TextColour = colour, .Font = kBarFont, .Hidden = hidden};
}
constexpr PanelSettings PlainLabel(int flags = kRight, bool hidden = false) {
  return {.Flags = flags, .Hidden = hidden};
}

void BuildCarryRow(int h) {
  const PanelControl rows[] = {
      {cn::CarryCaption, Label, {5, 2, 120, h}, "plus angemerkt ist ", {}, PlainLabel()},
      {cn::CarryToAddField, TextField, {130, 0, 50, h}, "", {}, AnswerSettings(2)},
  };
  runtime::CreateContainerControl(cn::CarryRow, kCarryRowLeft, kRowTop, kCarryRowWidth, h + kRowExtraHeight);
  runtime::BeginChildControls(cn::CarryRow);
  CreatePanelControls(rows);
  // The field sits beside its sentence, as wide as two digits and a margin.
  constexpr int kFieldGap = 10;
  constexpr int kFieldWidthInHeights = 2 + 1;
  runtime::SetControlBounds(cn::CarryToAddField, runtime::GetControlWidth(cn::CarryCaption) + kFieldGap,
                            runtime::kKeepCoordinate, kFieldWidthInHeights * h, runtime::kKeepCoordinate);
  runtime::EndChildControls();
  constexpr int kRowMargin = 20;
  runtime::SetControlBounds(cn::CarryRow, runtime::kKeepCoordinate, runtime::kKeepCoordinate,
                            runtime::GetControlWidth(cn::CarryCaption) +
                                runtime::GetControlWidth(cn::CarryToAddField) + kRowMargin,
                            runtime::kKeepCoordinate);
  runtime::SetControlHidden(cn::CarryRow, true);
}

// The row of the digit written and the digit noted: two sentences, each with its field.
struct SplitRowPlaces {
  Bounds WrittenCaption, WrittenField, NotedCaption, NotedField;
};

// As built, for answer fields h high: each sentence 150 wide, the second 10 pixels after the
// first field.
constexpr SplitRowPlaces BuiltSplitRow(int h) {
  return {{5, 2, 150, h}, {155, 0, 2 * h, h}, {2 * h + 165, 2, 150, h}, {2 * h + 315, 0, 2 * h, h}};
}

// The row ends this far right of its last field.
constexpr int kSplitRowMargin = 10;

void PlaceSplitRow(const SplitRowPlaces &places) {
  const std::pair<int, Bounds> controls[] = {{cn::WrittenDigitCaption, places.WrittenCaption},
                                             {cn::WrittenDigitField, places.WrittenField},
                                             {cn::NotedCarryCaption, places.NotedCaption},
                                             {cn::NotedCarryField, places.NotedField}};
  for (const auto &[control, place] : controls) {
    PlaceControl(control, place);
  }
  runtime::SetControlBounds(cn::SplitRow, runtime::kKeepCoordinate, runtime::kKeepCoordinate,
                            places.NotedField.X + places.NotedField.W + kSplitRowMargin,
                            runtime::kKeepCoordinate);
}

void BuildSplitRow(int h) {
  const SplitRowPlaces places = BuiltSplitRow(h);
  const PanelControl rows[] = {
      {cn::WrittenDigitCaption, Label, places.WrittenCaption, " Geschrieben wird die ", {}, PlainLabel()},
      {cn::WrittenDigitField, TextField, places.WrittenField, "", {}, AnswerSettings(1)},
      {cn::NotedCarryCaption, Label, places.NotedCaption, ", angemerkt wird die ", {}, PlainLabel()},
      {cn::NotedCarryField, TextField, places.NotedField, "", {}, AnswerSettings(1)},
  };
  runtime::CreateContainerControl(cn::SplitRow, kSplitRowLeft, kRowTop, kSplitRowWidth, h + kRowExtraHeight);
  runtime::BeginChildControls(cn::SplitRow);
  CreatePanelControls(rows);
  runtime::EndChildControls();
  PlaceSplitRow(places);
  runtime::SetControlHidden(cn::SplitRow, true);
}

// The width a sentence of the answer bar needs for its text.
int SentenceWidth(int label) {
  const QWidget *widget = runtime::GetControlHandle(label);
  return widget != nullptr ? widget->sizeHint().width() : 0;
}

void BuildBorrowRow(int h) {
  // Each control after the field 518 starts 5 pixels right of the one before it.
  const PanelControl rows[] = {
      {cn::ExchangeFromLabel, Label, {5, 5, 150, h}, ". Aus ... wird ", {}, PlainLabel()},
      {cn::BorrowNewField,
       TextField,
       {155, 0, 30, h},
       "",
       {},
       {.TextColour = kGreen, .Font = kBarFont, .MaxLength = 2}},
      {cn::ExchangeToLabel, Label, {kAfterPrevious, 2, 60, h}, "-4", {}, LabelSettings(kGreen, 0)},
      {cn::LendFromLabel, Label, {kAfterPrevious, 5, 150, h}, " aus ... wird ", {}, PlainLabel()},
      {cn::BorrowLendField, TextField, {kAfterPrevious, 0, 18, h}, "", {}, AnswerSettings(2)},
      {cn::LendToLabel, Label, {kAfterPrevious, 2, 60, h}, "-4", {}, LabelSettings(kBlue, 0)},
      {cn::BorrowThirdCaption,
       Label,
       {kAfterPrevious, 5, 150, h},
       " aus ... wird ",
       {},
       PlainLabel(kRight, true)},
      {cn::BorrowThirdToLabel,
       Label,
       {kAfterPrevious, 2, 60, h},
       "4-",
       {},
       LabelSettings(kBlue, kRight, true)},
      {cn::BorrowThirdField,
       TextField,
       {kAfterPrevious, 0, 2 * h, h},
       "",
       {},
       {.TextColour = kBlue, .Font = kBarFont, .Hidden = true}},
  };
  runtime::CreateContainerControl(cn::BorrowRow, kBorrowRowLeft, kRowTop, kBorrowRowWidth,
                                  h + kRowExtraHeight);
  runtime::BeginChildControls(cn::BorrowRow);
  const int reach = CreatePanelControls(rows);
  runtime::EndChildControls();
  // The third field of a borrow over two places reaches beyond the row's first width.
  WidenToReach(cn::BorrowRow, reach);
  runtime::SetControlHidden(cn::BorrowRow, true);
}

void BuildDivisionRow(int h) {
  const PanelControl rows[] = {
      {cn::PartialDividendField,
       TextField,
       {5, 0, 40, h},
       "",
       {},
       AnswerSettings(kUnset, runtime::TextFieldRight)},
      {cn::DivisionSpareLabel, Label, {5, 2, 40, h}, "", {}, LabelSettings(kBlue, kRight, true)},
      {cn::DivisionCaption, Label, {45, 2, 120, h}, " : ? = ", {}, LabelSettings(kBlue)},
      {cn::QuotientDigitField, TextField, {165, 0, 20, h}, "", {}, AnswerSettings()},
  };
  runtime::CreateContainerControl(cn::DivisionRow, kDivisionRowLeft, kRowTop,
                                  runtime::GetControlWidth(cn::AnswerBar), h + kRowExtraHeight);
  runtime::BeginChildControls(cn::DivisionRow);
  CreatePanelControls(rows);
  runtime::EndChildControls();
  runtime::SetControlHidden(cn::DivisionRow, true);
}

} // namespace

void FitSplitRow(int room) {
  for (const int control : {cn::AnswerBar, cn::SplitRow, cn::WrittenDigitCaption, cn::WrittenDigitField,
                            cn::NotedCarryCaption, cn::NotedCarryField}) {
    if (!runtime::IsControlValid(control)) {
      return;
    }
  }
  SplitRowPlaces places = BuiltSplitRow(Globals.AnswerFieldHeight);
  const int rowLeft = runtime::GetControlLeft(cn::AnswerBar) + runtime::GetControlLeft(cn::SplitRow);
  if (rowLeft + places.NotedField.X + places.NotedField.W > room) {
    // A narrow bar: each sentence as wide as its text, each field right after its sentence.
    const int gap = places.NotedCaption.X - (places.WrittenField.X + places.WrittenField.W);
    places.WrittenCaption.W = SentenceWidth(cn::WrittenDigitCaption);
    places.WrittenField.X = places.WrittenCaption.X + places.WrittenCaption.W;
    places.NotedCaption.X = places.WrittenField.X + places.WrittenField.W + gap;
    places.NotedCaption.W = SentenceWidth(cn::NotedCarryCaption);
    places.NotedField.X = places.NotedCaption.X + places.NotedCaption.W;
  }
  PlaceSplitRow(places);
}

void BuildCharAreaPanel() {
  constexpr const char *kTitle = "Zeichenbereich";
  const auto toggle = [](int released, int pressed) {
    return PanelSettings{.Picture = released, .PressedPicture = pressed, .Hidden = true};
  };
  const PanelControl rows[] = {
      {cn::CharAreaOneButton,
       ToggleImageButton,
       {90, 0, 30, 30},
       {},
       {"Ein Zeichen pro Kästchen", kTitle, img::CharArea1},
       toggle(img::CharArea1Off, img::CharArea1)},
      {cn::CharAreaTwoButton,
       ToggleImageButton,
       {120, 0, 30, 30},
       {},
       {"Zwei Zeichen pro Kästchen", kTitle, img::CharArea2},
       toggle(img::CharArea2Off, img::CharArea2)},
      {cn::CharAreaThreeButton,
       ToggleImageButton,
       {150, 0, 30, 30},
       {},
       {"Drei Zeichen pro Kästchen", kTitle, img::CharArea6},
       toggle(img::CharArea5Off, img::CharArea5)},
      {cn::CharAreaLargeButton,
       ToggleImageButton,
       {180, 0, 30, 30},
       {},
       {"Großes Zeichen", kTitle, img::CharArea3},
       toggle(img::CharArea3Off, img::CharArea3)},
      {cn::CharAreaLoweredButton,
       ToggleImageButton,
       {210, 0, 30, 30},
       {},
       {"Großes Zeichen, ein Kästchen nach unten versetzt", kTitle, img::CharArea4},
       toggle(img::CharArea4Off, img::CharArea4)},
      {cn::CharAreaFractionButton,
       ToggleImageButton,
       {240, 0, 30, 30},
       {},
       {"Tastenkombination\n[SHIFT] und [-]\nverwenden.", "waagrechte Linie für Brüche etc.", img::CharArea6},
       toggle(img::CharArea6Off, img::CharArea6)},
  };
  constexpr Bounds kCharAreaPlace{155, 0, 580, 40};
  BuildPanel(cn::CharAreaPanel, kCharAreaPlace, rows);
}

void BuildAnswerBar() {
  constexpr Bounds kBarPlace{0, 0, 800, 40};
  if (runtime::CreateContainerControl(cn::AnswerBar, kBarPlace.X, kBarPlace.Y, kBarPlace.W, kBarPlace.H) ==
      0) {
    return;
  }
  runtime::BeginChildControls(cn::AnswerBar);
  const PanelControl taskLine[] = {{cn::TaskLineLabel, Label, {0, 0, 425, 20}, ""}};
  CreatePanelControls(taskLine);
  const int h = kStandardAnswerHeight;
  // The caption is four grid cells wide, the answer field three, whatever the zoom.
  constexpr float kCaptionCells = 4;
  constexpr float kAnswerCells = 3;
  const PanelControl answer[] = {
      {cn::AnswerCaption,
       Label,
       {5, 15, static_cast<int>(std::nearbyint(StartCellPixels() * kCaptionCells)), 22},
       "24 + 3 =",
       {},
       LabelSettings(kBlue, kRight)},
      {cn::AnswerField,
       TextField,
       {kAfterPrevious, 13, static_cast<int>(std::nearbyint(StartCellPixels() * kAnswerCells)), h},
       "",
       {},
       AnswerSettings()},
  };
  CreatePanelControls(answer);
  BuildCarryRow(h);
  BuildSplitRow(h);
  BuildBorrowRow(h);
  BuildDivisionRow(h);
  runtime::EndChildControls();
  runtime::SetControlHidden(cn::AnswerBar, true);
}

void SetArithmeticPanelStartValues() {
  Globals.AnswerFieldHeight = kStandardAnswerHeight;
  StartCellPixels() = Globals.CellPixels;
}

} // namespace shell::panels

namespace shell {

namespace {

void MakeCalcButtonColumn() {
  namespace cn = ControlNumbers;
  namespace img = ImageNumbers;
  using enum panels::PanelKind;
  const panels::PanelControl rows[] = {
      {cn::WrittenCalcHelpButton,
       ImageButton,
       {0, 0, 30, 30},
       {},
       {},
       {.Picture = img::Info, .Hidden = true}},
      {cn::SolutionPathButton,
       ImageButton,
       {0, 30, 30, 30},
       {},
       {"Den Lösungsweg anzeigen", "Lösungsbox", img::SolutionBox},
       {.Picture = img::SolutionBoxOff, .Hidden = true}},
      {cn::TimesTableButton,
       ImageButton,
       {0, 60, 30, 30},
       {},
       {"Zeigt die zum Rechenschritt passende 1x1 Tabelle an", "1x1 Tabelle", img::Multiply},
       {.Picture = img::TimesTable, .Hidden = true}},
      {cn::BuildingBlocksButton,
       ImageButton,
       {0, 90, 30, 30},
       {},
       {"Zeigt die zum Rechenschritt passenden Bausteine an", "Bausteine", img::BuildingBlocks},
       {.Picture = img::BuildingBlocks, .Hidden = true}},
  };
  // Below the top of the splitter, a button's height lower than the option panels' row.
  constexpr int kBelowSplitterTop = 30;
  constexpr panels::Bounds kColumnSize{0, 0, 30, 120};
  runtime::UseWindowForControls(WindowNumbers::Main);
  panels::BuildPanel(
      cn::CalcButtonColumn,
      {0, runtime::GetControlTop(cn::Splitter) + kBelowSplitterTop, kColumnSize.W, kColumnSize.H}, rows);
}

} // namespace

void BuildCalcButtonColumn() {
  namespace cn = ControlNumbers;
  // Shown by the written calculation only: built when the program first names the column or
  // one of its buttons.
  runtime::BuildOnFirstNeed({{},
                             {cn::CalcButtonColumn, cn::WrittenCalcHelpButton, cn::SolutionPathButton,
                              cn::TimesTableButton, cn::BuildingBlocksButton}},
                            MakeCalcButtonColumn);
}

} // namespace shell
