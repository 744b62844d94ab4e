/*
 * Describes the tool row as tables of control rows and turns them into controls on first need.
 * BuildToolRow hands over the numbers that call for the row. Once one is named, MakeToolRow makes
 * the container, the shared controls and then the four bars inside it, hides all bars but one and
 * finally hides the row itself. The same tables feed the number list and the construction, so the
 * two stay in step. Order within and between the tables matters, because later controls lie over
 * earlier ones.
 */
#include "app/tool_row.h"

#include "board/line_type_combo.h"
#include "runtime/controls.h"
#include "runtime/core/numbered.h"
#include "runtime/first_need.h"
#include "runtime/windows.h"
#include "shell/numbers.h"

#include <array>
#include <vector>

namespace shell::program {

namespace {

namespace cn = ControlNumbers;
namespace im = ImageNumbers;

constexpr int kButtonSide = 30;
// Taken off the client width of the main window: a client area 1000 wide gives a row 970 wide.
constexpr int kToolRowRightMargin = 30;
// The four bars share this frame, x 525 to 885 of the tool row, so they lie on top of each other
// and their hidden states decide which one is seen.
constexpr int kToolBarX = 525;
constexpr int kToolBarWidth = 360;
constexpr int kToolBarFlags =
    runtime::ScrollAreaBorderless | runtime::ScrollAreaSideways | runtime::ScrollAreaArrows;
// Blue is the high byte here and red the low one: 0x00FFFF is full green and full red, which gives
// yellow, while 0x0000FF is red alone. Values in the usual RGB order would come out with red and
// blue exchanged.
constexpr int kYellow = 0x00FFFF; // 0xBBGGRR
constexpr int kRed = 0x0000FF;
// One line width is split over two spin controls, a whole part from 0 to 200 and a tenths digit
// from 0 to 9. With the comma label between them, 2 and 5 read as 2,5.
constexpr int kLineWidthMaximum = 200;
constexpr int kTenthsMaximum = 9;
constexpr int kSpinFlags = runtime::SpinReadOnly | runtime::SpinNumeric;

// A toggle button of a tool: 30 x 30 at (x, 0), its tip from a row of the language texts
// with the pressed picture as icon.
constexpr ControlRow ToolButton(int number, int x, int released, int pressed, int langRow,
                                int after = AfterNothing) {
  // Language row 0 stands for no tip: the row then carries an empty RowTip, as for the paint bar's
  // buttons. For any other row the pressed picture serves twice, on the button and in the tip.
  return {.Number = number,
          .Kind = RowKind::ToggleImageButton,
          .X = x,
          .Y = 0,
          .W = kButtonSide,
          .H = kButtonSide,
          .Picture = released,
          .PressedPicture = pressed,
          .Tip =
              langRow != 0 ? RowTip{.Kind = TipKind::Balloon, .LangRow = langRow, .Icon = pressed} : RowTip{},
          .After = after};
}

// A script element button: its own picture is the tip's icon.
constexpr ControlRow ScriptButton(int number, int x, int picture, const char *text, const char *title) {
  // Unlike ToolButton, this takes the tip's text and title directly instead of a language row, and
  // sets no pressed picture because the button is not a toggle.
  return {.Number = number,
          .Kind = RowKind::ImageButton,
          .X = x,
          .Y = 0,
          .W = kButtonSide,
          .H = kButtonSide,
          .Picture = picture,
          .Tip = {.Kind = TipKind::Balloon, .Text = text, .Title = title, .Icon = picture}};
}

// Positions count from the left edge of the tool row. Undo and redo share the strip from x 30 to
// 50, each 15 high, to fill the row's height of 30. The title and the line-type list share x 130
// to 365, the list from y 0 to 20 and the title from 18 to 30. The prompt at the end stands at x
// 525, the place of the bars, which are made later and cover it while one is shown.
const ControlRow kSharedControls[] = {
    ToolButton(cn::SelectionButton, 0, im::CursorOff, im::Cursor, 1, AfterPressed),
    {.Number = cn::UndoButton,
     .Kind = RowKind::ImageButton,
     .X = 30,
     .Y = 0,
     .W = 20,
     .H = 15,
     .Picture = im::Undo,
     .Tip = {.Kind = TipKind::Plain, .Text = "Letzte Aktion rückgängig"},
     .After = AfterDisabled},
    {.Number = cn::RedoButton,
     .Kind = RowKind::ImageButton,
     .X = 30,
     .Y = 15,
     .W = 20,
     .H = 15,
     .Picture = im::Redo,
     .Tip = {.Kind = TipKind::Plain, .Text = "Letzte Rückgangig-Aktion wiederherstellen"},
     .After = AfterDisabled},
    {.Number = cn::EraserButton,
     .Kind = RowKind::ToggleImageButton,
     .X = 50,
     .Y = 0,
     .W = 50,
     .H = 30,
     .Picture = im::EraserOff,
     .PressedPicture = im::Eraser,
     .Tip = {.Kind = TipKind::Balloon, .LangRow = 2, .Icon = im::Eraser}},
    {.Number = cn::ColourButton,
     .Kind = RowKind::ImageButton,
     .X = 100,
     .Y = 0,
     .W = 30,
     .H = 30,
     .Picture = im::ColourSwatch,
     .Tip = {.Kind = TipKind::Balloon, .LangRow = 13, .Icon = im::ColourSwatch},
     .After = AfterHidden},
    {.Number = cn::ToolBarTitle,
     .Kind = RowKind::Label,
     .X = 130,
     .Y = 18,
     .W = 235,
     .H = 12,
     .Text = "Werkzeugleiste: Text/Rechnen",
     .TextColour = kYellow,
     .BackColour = kRed},
    {.Number = cn::LineStyleCombo,
     .Kind = RowKind::ComboBox,
     .X = 130,
     .Y = 0,
     .W = 235,
     .H = 20,
     .Tip = {.Kind = TipKind::Balloon, .LangRow = 12, .Icon = runtime::ToolTipNoIcon},
     .After = AfterFirstItem | AfterHidden},
    {.Number = cn::LineWidthWhole,
     .Kind = RowKind::Spin,
     .X = 365,
     .Y = 0,
     .W = 40,
     .H = 20,
     .Text = "1",
     .Flags = kSpinFlags,
     .Minimum = 0,
     .Maximum = kLineWidthMaximum,
     .After = AfterHidden},
    {.Number = runtime::kAnyNumber, .Kind = RowKind::Label, .X = 406, .Y = 10, .W = 5, .H = 16, .Text = ","},
    {.Number = cn::LineWidthTenths,
     .Kind = RowKind::Spin,
     .X = 412,
     .Y = 0,
     .W = 30,
     .H = 20,
     .Text = "0",
     .Flags = kSpinFlags,
     .Minimum = 0,
     .Maximum = kTenthsMaximum,
     .After = AfterHidden},
    ToolButton(cn::GuideRulerHorizontalButton, 430, im::RulerHorizontalOff, im::GuideRulerHorizontal, 9,
               AfterHidden),
    ToolButton(cn::GuideRulerVerticalButton, 460, im::RulerVerticalOff, im::GuideRulerVertical, 10,
               AfterHidden),
    ToolButton(cn::GuideRulerObliqueButton, 490, im::GuideRulerObliqueOff, im::GuideRulerOblique, 11,
               AfterHidden),
    {.Number = runtime::kAnyNumber,
     .Kind = RowKind::Label,
     .X = 525,
     .Y = 7,
     .W = 360,
     .H = 30,
     .Text = "Bitte Werkzeugleiste auswählen!",
     .TextColour = kRed},
};

// In this and the other bar tables X counts from the bar's own left edge. Eight buttons 30 apart
// take 0 to 240 of the frame's 360.
const ControlRow kScriptBar[] = {
    ScriptButton(cn::ChapterButton, 0, im::Chapter, "Ein Kapitel beginnt immer mit einer neuen Seite.",
                 "Kapitel"),
    ScriptButton(cn::SectionButton, 30, im::Section, "Ein Abschnitt entspricht einer Überschrift.",
                 "Abschnitt/Überschrift"),
    ScriptButton(cn::TextBlockButton, 60, im::ScriptText, "Texteingabe in normaler Formatierung",
                 "Textblock"),
    ScriptButton(cn::BoldTextBlockButton, 90, im::ScriptBoldText, "Texteingabe in fetter Formatierung",
                 "Textblock/Merksatz"),
    ScriptButton(cn::QuoteButton, 120, im::Quote, "Texteingabe in kursiver Formatierung", "Textblock/Zitat"),
    ScriptButton(cn::FootnoteButton, 150, im::Footnote, "Texteingabe in kleiner Formatierung", "Fußnote"),
    ScriptButton(cn::PictureTextButton, 180, im::ScriptPictureText,
                 "Einfügen einer Grafik mit angefügtem Textblock", "Grafik"),
    ScriptButton(cn::TaskFormulaButton, 210, im::TaskBox, "Einfügen eines Aufgabenblocks/Formel",
                 "Aufgabe/Formel"),
};

// The place at x 0 stays empty; these buttons have no tips.
const ControlRow kPaintBar[] = {
    ToolButton(cn::LineSeriesButton, 30, im::LineSeriesOff, im::LineSeries, 0),
    ToolButton(cn::SingleLineButton, 60, im::LineObliqueOff, im::LineOblique, 0),
    ToolButton(cn::CurveSeriesButton, 90, im::CurveOff, im::Curve, 0),
};

// A gap of 20 pixels lies between the dimension and the fill button.
const ControlRow kTechDrawingBar[] = {
    ToolButton(cn::GuideLinesButton, 0, im::RulerHorizontalOff, im::RulerHorizontal, 3),
    ToolButton(cn::MarkerLineButton, 30, im::MarkerOff, im::Marker, 4),
    ToolButton(cn::SetSquareButton, 60, im::SetSquareOff, im::SetSquare, 5),
    ToolButton(cn::CompassButton, 90, im::CompassOff, im::Compass, 6),
    ToolButton(cn::FourPointCurveButton, 120, im::FourPointCurveOff, im::FourPointCurve, 7),
    ToolButton(cn::ThreePointCurveButton, 150, im::CurveOff, im::Curve, 7),
    ToolButton(cn::DimensionButton, 180, im::DimensionOff, im::Dimension, 8),
    ToolButton(cn::FillButton, 230, im::FillOff, im::Fill, 0),
    ToolButton(cn::TextBoxButton, 260, im::TextBoxOff, im::TextBox, 14),
    ToolButton(cn::PictureBoxButton, 290, im::PictureBoxOff, im::PictureBox, 0),
};

// Shared by the tips of the result box and the action box, which differ only in title and icon.
constexpr const char *kBoxTaskText =
    "Aufgabe eingeben, erlaubte Zeichen, (0 bis 9, + - : x); Aufgabe mit dem = Zeichen beenden.\n";

// The handwriting and block-letter buttons cover the four box buttons on lined paper.
const ControlRow kTextCalcBar[] = {
    ToolButton(cn::TaskBoxButton, 60, im::TaskBoxOff, im::TaskBox, 18),
    {.Number = cn::ResultBoxButton,
     .Kind = RowKind::ToggleImageButton,
     .X = 90,
     .Y = 0,
     .W = 30,
     .H = 30,
     .Picture = im::ResultBoxOff,
     .PressedPicture = im::ResultBox,
     .Tip = {.Kind = TipKind::Balloon, .Text = kBoxTaskText, .Title = "Ergebnisbox", .Icon = im::ResultBox}},
    {.Number = cn::ActionBoxButton,
     .Kind = RowKind::ToggleImageButton,
     .X = 120,
     .Y = 0,
     .W = 30,
     .H = 30,
     .Picture = im::ActionBoxOff,
     .PressedPicture = im::ActionBox,
     .Tip = {.Kind = TipKind::Balloon, .Text = kBoxTaskText, .Title = "Actionbox", .Icon = im::ActionBox}},
    {.Number = cn::MoneyButton,
     .Kind = RowKind::ImageButton,
     .X = 150,
     .Y = 0,
     .W = 30,
     .H = 30,
     .Picture = im::Money,
     .Tip = {.Kind = TipKind::Balloon,
             .Text = "Einfügen von Münzen und Scheinen\n",
             .Title = "Moneybox",
             .Icon = im::Money}},
    {.Number = cn::HandwritingButton,
     .Kind = RowKind::PushButton,
     .X = 60,
     .Y = 0,
     .W = 60,
     .H = 30,
     .CaptionLangRow = 16,
     .FontFamily = "Feldschrift VA",
     .FontPoints = 17,
     .Tip = {.Kind = TipKind::Balloon, .LangRow = 16, .Icon = im::Lettering},
     .After = AfterHidden},
    {.Number = cn::BlockLettersButton,
     .Kind = RowKind::PushButton,
     .X = 120,
     .Y = 0,
     .W = 60,
     .H = 30,
     .Text = "Schrift",
     .FontFamily = "Arial",
     .FontPoints = 12,
     .Tip = {.Kind = TipKind::Balloon, .LangRow = 17, .Icon = im::Lettering},
     .After = AfterHidden},
};

// In the order they are made; the last made lies on top.
const std::array<ToolBarTable, 4> kToolBars = {{
    {{cn::ScriptToolBar, kToolBarX, 0, kToolBarWidth, kButtonSide}, kScriptBar},
    {{cn::PaintToolBar, kToolBarX, 0, kToolBarWidth, kButtonSide}, kPaintBar},
    {{cn::TechDrawingToolBar, kToolBarX, 0, kToolBarWidth, kButtonSide}, kTechDrawingBar},
    {{cn::TextCalcToolBar, kToolBarX, 0, kToolBarWidth, kButtonSide}, kTextCalcBar},
}};

// Shown after construction: the technical-drawing bar only.
struct BarVisibility {
  int Bar;
  bool Hidden;
};
// All four bars are listed so that just one is left showing. If two were shown at once, the one
// made later would cover the other, as they have the same frame.
constexpr BarVisibility kStartBars[] = {
    {cn::TextCalcToolBar, true},
    {cn::TechDrawingToolBar, false},
    {cn::PaintToolBar, true},
    {cn::ScriptToolBar, true},
};

} // namespace

// Hands out a view of the static table; no control is made by asking for it.
std::span<const ControlRow> ToolRowSharedControls() {
  return kSharedControls;
}

std::span<const ToolBarTable> ToolBarTables() {
  return kToolBars;
}

namespace {

// Every control of the tool row the program names by number.
std::vector<int> ToolRowControls() {
  // The container's own number comes first, so naming the row itself calls for the build just as
  // naming one of its buttons does.
  std::vector<int> numbers{cn::ToolRow};
  const auto add = [&numbers](std::span<const ControlRow> rows) {
    for (const ControlRow &row : rows) {
      // Rows with kAnyNumber, such as the comma between the two width fields, have no number of
      // their own by which the program could ask for them.
      if (row.Number != runtime::kAnyNumber) {
        numbers.push_back(row.Number);
      }
    }
  };
  add(kSharedControls);
  for (const ToolBarTable &bar : kToolBars) {
    // The bar's frame is a control too and is named when bars are switched, so its number belongs
    // in the list beside those of its buttons.
    numbers.push_back(bar.Frame.Number);
    add(bar.Controls);
  }
  return numbers;
}

// Made in window 0 wherever the program first named it, as wide as the window is then.
void MakeToolRow() {
  runtime::UseWindowForControls(WindowNumbers::Main);
  const int innerWidth = runtime::GetWindowClientWidth(WindowNumbers::Main);
  if (runtime::CreateContainerControl(cn::ToolRow, 0, 0, innerWidth - kToolRowRightMargin, kButtonSide) ==
      0) {
    // Without the container there is no parent for the contents, so nothing further is made and no
    // child level is opened that would need closing.
    return;
  }
  // From here to the last EndChildControls the new controls become children of the row. Each Begin
  // needs its End, or controls made afterwards would land in the wrong parent.
  runtime::BeginChildControls(cn::ToolRow);
  CreateControlRows(kSharedControls);
  // The line-type list is one of the shared controls, so it can be filled only after they have
  // been made.
  board::FillLineTypeCombo();
  // The bars follow the shared controls so that they lie over the prompt at x 525.
  for (const ToolBarTable &bar : kToolBars) {
    // Where the window or the screen cuts the bar, arrows at its ends scroll it a button at a time.
    runtime::CreateScrollAreaControl(bar.Frame.Number, bar.Frame.X, bar.Frame.Y, bar.Frame.W, bar.Frame.H,
                                     bar.Frame.W, bar.Frame.H, kButtonSide, kToolBarFlags);
    // A second level inside the row's: the buttons go into this bar, and closing the level returns
    // to the row, so the next bar is made beside this one and not within it.
    runtime::BeginChildControls(bar.Frame.Number);
    CreateControlRows(bar.Controls);
    runtime::EndChildControls();
  }
  for (const BarVisibility &start : kStartBars) {
    runtime::SetControlHidden(start.Bar, start.Hidden);
  }
  runtime::EndChildControls();
  // Hides the container only. The states just given to the bars stay as they are, so showing the
  // row later brings up the technical-drawing bar without another switch.
  runtime::SetControlHidden(cn::ToolRow, true);
}

} // namespace

// Passes on the numbers and the builder; MakeToolRow runs when one of the numbers is first named.
// A numbered control added to one of the tables is covered without a change here.
void BuildToolRow() {
  runtime::BuildOnFirstNeed({{}, ToolRowControls()}, MakeToolRow);
}

} // namespace shell::program
