/*
 * Answers events of the controls around the calculation boxes. The layer buttons share one handler
 * and so do the answer fields: each asks the runtime which control raised the event and finds its
 * row in a constant table. The state of the written calculation is read through
 * arithmetic::WrittenGlobals(), and the column marks are drawn through arithmetic::WrittenHost().
 */
#include "app/task_box_controls.h"

#include "arithmetic/host/aid_windows.h"
#include "arithmetic/written_exchange_drawing.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"
#include "board/render/board_redraw.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "shell/board_items.h"
#include "shell/global_state.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;

// Pressing Button writes Field to Globals.CalcBoxField and Layer to Globals.CursorLayer. The two
// numbers are kept apart because they can differ, as in the first row with 1 and 4.
struct LayerButton {
  int Button;
  int Field;
  int Layer;
};
constexpr std::array kLayerButtons{
    LayerButton{C::CharAreaOneButton, 1, 4},   LayerButton{C::CharAreaTwoButton, 6, 6},
    LayerButton{C::CharAreaLargeButton, 5, 5}, LayerButton{C::CharAreaLoweredButton, 7, 7},
    LayerButton{C::CharAreaThreeButton, 8, 8}, LayerButton{C::CharAreaFractionButton, 9, 9},
};

constexpr int kPressed = 1;
constexpr int kReleased = 0;

// The colour an answer field's text gets back when the pupil changes it.
enum class FieldColour { Blue, Green, CarryColour };
// Tells how a changed field is reset. A control without a row in kAnswerFields is left as it is.
struct AnswerField {
  int Field;
  FieldColour Colour;
  int AlsoReset; // a further field reset with it, 0 for none
};
constexpr std::array kAnswerFields{
    AnswerField{C::AnswerField, FieldColour::Blue, 0},
    AnswerField{C::CarryToAddField, FieldColour::Blue, 0},
    AnswerField{C::QuotientDigitField, FieldColour::Blue, 0},
    AnswerField{C::BorrowThirdField, FieldColour::Blue, 0},
    AnswerField{C::BorrowLendField, FieldColour::Blue, 0},
    AnswerField{C::WrittenDigitField, FieldColour::Blue, C::NotedCarryField},
    AnswerField{C::NotedCarryField, FieldColour::CarryColour, 0},
    AnswerField{C::PartialDividendField, FieldColour::Blue, 0},
    AnswerField{C::BorrowNewField, FieldColour::Green, 0},
};

// The column of a subtraction is marked while its result figure is asked: stages 7 and 8,
// and the stages above 12.
constexpr int kMarkStageLow = arithmetic::StageSubtractionRunning;
constexpr int kMarkStageHigh = arithmetic::StageLastEntry;
// Compared with >, so the stage named here gets no marks itself.
constexpr int kMarkStagesAbove = arithmetic::StageSubtrahendAsked;
constexpr int kMarkInsetDivisor = 15; // the marks start 2C / 15 below their row
constexpr int kMarkHeightCells = 2;
constexpr int kMarkMinuend = 1;
constexpr int kMarkSubtrahend = 0;
constexpr int kRebuildWithoutMarks = 0;
constexpr char kMinusOperator[] = "-";
constexpr char kDecimalComma[] = ",";

// The colours and the user data belong together: all three are set, so nothing of an earlier
// marking stays on the field.
void ResetAnswerField(int field, int colour) {
  runtime::SetControlColour(field, runtime::ColourBackground, arithmetic::kFieldWhite);
  runtime::SetControlColour(field, runtime::ColourText, colour);
  runtime::SetControlUserData(field, 0);
}

int ColourAfterChange(FieldColour colour) {
  switch (colour) {
  case FieldColour::Green:
    return arithmetic::kFieldGreen;
  case FieldColour::CarryColour:
    // The carry is green only while WrongAnswerShown is exactly 1. A reset through AlsoReset does
    // not come this way and is always blue.
    return arithmetic::WrittenGlobals().WrongAnswerShown == 1 ? arithmetic::kFieldGreen
                                                              : arithmetic::kFieldBlue;
  case FieldColour::Blue:
    break;
  }
  return arithmetic::kFieldBlue;
}

bool IsSubtraction() {
  return arithmetic::WrittenGlobals().WrittenCalcOperator == kMinusOperator;
}

// The minuend and subtrahend cells of the column whose figure the answer field asks.
void MarkSubtractionColumn() {
  const arithmetic::WrittenCalcState &s = arithmetic::WrittenGlobals();
  const int stage = s.WrittenCalcStage;
  const bool markedStage = stage == kMarkStageLow || stage == kMarkStageHigh || stage > kMarkStagesAbove;
  // A decimal comma as the expected answer is no figure of a column, so nothing is marked for it,
  // even in a stage that otherwise has marks.
  if (!IsSubtraction() || s.WrittenDigitAsked != 0 || !markedStage || s.ExpectedAnswer == kDecimalComma) {
    return;
  }
  arithmetic::WrittenCalcHost &host = arithmetic::WrittenHost();
  // The image is rebuilt first so that the marks of the column asked before do not stay beside the
  // new ones.
  host.RebuildActionBoxImage(kRebuildWithoutMarks);
  const double c = Globals.CellPixels;
  const double inset = 2 * c / kMarkInsetDivisor;
  // With c = 30 the inset is 60 / 15 = 4. With one operand row shown the first mark starts 60 + 4
  // = 64 below CalcOriginY, otherwise 4 below it. The second starts 60 further down, exactly where
  // the first, 60 high, ends.
  const double top = s.CalcOriginY + (s.OperandRowsShown == 1 ? 2 * c : 0) + inset;
  host.HighlightActionBoxCell(s.CalcCellX, top, c, kMarkHeightCells * c, kMarkMinuend);
  host.HighlightActionBoxCell(s.CalcCellX, top + 2 * c, c, kMarkHeightCells * c, kMarkSubtrahend);
}

// Both borrow fields draw only in a subtraction, BorrowLendField only if the entries changed. The
// answer field needs no such test here because MarkSubtractionColumn makes it itself.
void FocusAnswerField(int field) {
  if (field == C::BorrowNewField && IsSubtraction()) {
    arithmetic::DrawSubtractionEntries();
  } else if (field == C::BorrowLendField && IsSubtraction()) {
    arithmetic::DrawSubtractionEntriesIfChanged();
  } else if (field == C::AnswerField) {
    MarkSubtractionColumn();
  }
}

void ChangeAnswerField(int field) {
  for (const AnswerField &answer : kAnswerFields) {
    if (answer.Field == field) {
      ResetAnswerField(field, ColourAfterChange(answer.Colour));
      if (answer.AlsoReset != 0) {
        ResetAnswerField(answer.AlsoReset, arithmetic::kFieldBlue);
      }
    }
  }
}

} // namespace

void ChooseTaskBoxLayer() {
  const int pressed = runtime::GetEventControl();
  for (const LayerButton &layer : kLayerButtons) {
    // Every button's state is written, not just the pressed one's, so the buttons act as a group
    // in which choosing one releases the others.
    runtime::SetControlState(layer.Button, layer.Button == pressed ? kPressed : kReleased);
    if (layer.Button == pressed) {
      Globals.CalcBoxField = layer.Field;
      Globals.CursorLayer = layer.Layer;
    }
  }
  // One quick redraw after the loop is enough, since the field and the layer are both set by then.
  Globals.QuickRedraw = 1;
  board::RedrawBoard(C::BoardCanvas, BoardSprites);
}

void HandleAnswerFieldEvent() {
  const int field = runtime::GetEventControl();
  switch (runtime::GetEventType()) {
  case runtime::ControlChanged:
    ChangeAnswerField(field);
    break;
  case runtime::ControlFocusGot:
    FocusAnswerField(field);
    break;
  // Other events of an answer field change nothing.
  default:
    break;
  }
}

void ShowWrittenCalcHint() {
  runtime::ShowMessageBox(QStringLiteral("Hilfe"),
                          QString::fromStdString(arithmetic::WrittenGlobals().WrittenCalcPrompt));
  // The message box takes the focus away, so it is given back for the pupil to type on.
  runtime::FocusControl(C::AnswerField);
}

void ShowStepTimesTable() {
  // The window is opened before the table is drawn, so the drawing has its target.
  arithmetic::host::OpenTimesTableWindow();
  arithmetic::host::DrawTimesTable();
}

void ShowStepBuildingBlocks() {
  arithmetic::host::OpenMathKitWindow();
  // The task text is read at the click, so the window shows the task as the calculation holds it
  // at that moment.
  arithmetic::host::ShowTensRodsResult(QString::fromStdString(arithmetic::WrittenGlobals().RodsTaskText));
}

} // namespace shell::program
