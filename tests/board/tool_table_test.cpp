// The tool table: every working mode has its row with the commit "Übernehmen" runs, or is
// listed as having none on purpose; "Übernehmen" and "Abbrechen" go through it.
#include "board/quick_redraw.h"
#include "board/setting_redraws.h"
#include "board/tool_commits.h"
#include "board/tool_state.h"
#include "board/tool_table.h"
#include "board/tools/compass.h"
#include "board/tools/curve.h"
#include "board/tools/dimension_line.h"
#include "board/tools/guide_lines.h"
#include "board/tools/marker_line.h"
#include "board/tools/picture_box.h"
#include "board/tools/series.h"
#include "board/tools/set_square.h"
#include "board/tools/timber.h"
#include "runtime/dialogs.h"
#include "shell/object_kinds.h"
#include "tests/board/tool_frame_fixture.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace {

namespace C = shell::ControlNumbers;
using boardtest::kMenu;
namespace M = shell::WorkModeCodes;
using boardtest::ToolFrameTest;
using shell::Globals;

// One expected pair: a working mode and the procedure its row must hold as Commit. A nullptr means
// that the mode does have a row but "Übernehmen" runs no commit there. That differs from a mode in
// board::kModesWithoutToolRow, for which FindToolRow itself returns nullptr.
struct ModeCommit {
  int Mode;
  board::ToolProcedure Commit;
};

// Every value of WorkModeCodes with the commit of "Übernehmen".
const ModeCommit kEveryMode[] = {
    {M::NoTool, board::AddGuideLineAtRulerMark},
    {M::ObjectSearch, nullptr},
    {M::SetSquare, board::AddSetSquareLine},
    {M::Compass, board::CommitCompassArc},
    {M::MarkerLine, board::AddSegmentBetweenMarkers},
    {M::Dimension, board::AddDimensionObject},
    {M::TaskBoxEntry, board::CommitTaskBoxEntry},
    {M::Timber, board::AddTimberFrameElement},
    {M::Idle, nullptr},
    {M::TextBoxEntry, board::CommitTextBoxEntry},
    {M::Curve, board::AddCurveObject},
    {M::GuideRulers, nullptr},
    {20, nullptr},
    {21, nullptr},
    {22, nullptr},
    {23, nullptr},
    {24, nullptr},
    {25, nullptr},
    {26, nullptr},
    {27, nullptr},
    {M::DeleteLineGroupLast, nullptr},
    {M::EditListGroupMove, board::CommitGroupMoveEntry},
    {M::SeriesMove, nullptr},
    {M::SolutionPathDrawing, board::CommitSolutionBoxEntry},
    {M::ActionBoxTaskEntry, nullptr},
    {M::ResultBoxEntry, board::CommitResultBoxEntry},
    {M::WrittenArithmetic, board::CommitActionBoxEntry},
    {M::LayerMove, nullptr},
    {M::ColourFill, board::CommitSeriesEntry},
    {M::LineSeries, board::CommitSeriesEntry},
    {M::SingleLines, board::CommitSeriesEntry},
    {M::CurveSeries, board::CommitSeriesEntry},
    {M::PictureBox, board::CommitPictureBox},
    {M::MoneyBox, board::CommitMoneyEntry},
    {M::SelectionFrame, board::CommitSelectionEntry},
    {M::ScreenshotFrame, nullptr},
};

// Compares the table with the list above in both directions. The first loop looks up each listed
// mode and gathers it in modes; the last loop walks the table and gathers its numbers in rows. A
// row added to the table therefore needs an entry in kEveryMode as well, or the test fails.
TEST(ToolTable, EveryWorkingModeHasItsRowOrIsListedWithoutOne) {
  std::set<int> modes;
  for (const ModeCommit &expected : kEveryMode) {
    SCOPED_TRACE(expected.Mode);
    const board::ToolRow *row = board::FindToolRow(expected.Mode);
    // An ASSERT, because the next lines dereference the row; a missing row ends the whole test
    // here.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Commit, expected.Commit);
    // Cancel is the same procedure in every row, also in those whose Commit is nullptr.
    EXPECT_EQ(row->Cancel, board::DiscardCurrentBoxSprite);
    modes.insert(expected.Mode);
  }
  // The two lists must not overlap: a mode named here may neither have a row nor stand in
  // kEveryMode.
  for (const std::uint8_t mode : board::kModesWithoutToolRow) {
    EXPECT_EQ(board::FindToolRow(mode), nullptr) << mode;
    EXPECT_FALSE(modes.contains(mode)) << mode;
  }
  // No stray rows: every number with a row is a working mode above, each row once.
  std::set<int> rows;
  for (const board::ToolRow &row : board::ToolTable()) {
    EXPECT_TRUE(modes.contains(row.WorkMode)) << int{row.WorkMode};
    // insert reports false in second when the number was already there. Duplicates have to be
    // caught here, since the comparison of the two sets below cannot see them.
    EXPECT_TRUE(rows.insert(row.WorkMode).second) << "two rows for " << int{row.WorkMode};
  }
  // FindToolRow has already found every listed mode; this shows that walking ToolTable() meets the
  // same modes, none left out.
  EXPECT_EQ(rows, modes);
}

// The modes whose tool draws a preview or answers a changed setting of the tool row; every
// other mode has no previews and redraws the board once when the colour changes.
struct ModeSettings {
  int Mode;
  board::ToolProcedure FigurePreview = nullptr;
  board::ToolProcedure MarkerPreview = nullptr;
  // The only default that is not nullptr. An entry that leaves it out, such as the one for
  // M::Dimension, still expects RedrawPreviewOnce, so a mode that must not react to the colour has
  // to say nullptr itself, as M::ColourFill does.
  board::ToolProcedure ColourChanged = board::RedrawPreviewOnce;
  board::LineTypeProcedure LineTypeChanged = nullptr;
  board::ToolProcedure GuideLineChosen = nullptr;
};

// Fields left out of an entry take the defaults of ModeSettings, and those named must follow the
// order of declaration. M::Timber, for example, expects its marker preview, RedrawPreviewOnce for
// the colour and nullptr for the other three.
const ModeSettings kModeSettings[] = {
    {.Mode = M::SetSquare,
     .ColourChanged = board::PreviewSetSquareLine,
     .LineTypeChanged = board::SetSquareTakesLineType,
     .GuideLineChosen = board::PreviewSetSquareLine},
    {.Mode = M::Compass,
     .ColourChanged = board::RedrawCompassRays,
     .LineTypeChanged = board::CompassTakesLineType,
     .GuideLineChosen = board::RedrawCompassRays},
    {.Mode = M::MarkerLine,
     .MarkerPreview = board::DrawMarkerLineFeedback,
     .LineTypeChanged = board::MarkerLineTakesLineType,
     .GuideLineChosen = board::RedrawPreviewOnce},
    {.Mode = M::Dimension, .MarkerPreview = board::DrawDimensionMarkerPreview},
    {.Mode = M::Timber, .MarkerPreview = board::DrawTimberFeedback},
    {.Mode = M::Curve,
     .ColourChanged = board::RedrawPreviewQuickly,
     .LineTypeChanged = board::CurveTakesLineType},
    {.Mode = M::SeriesMove,
     .ColourChanged = board::RedrawMovedSeries,
     .LineTypeChanged = board::MovedSeriesTakesLineType},
    {.Mode = M::ColourFill, .FigurePreview = board::DrawFillPointsPreview, .ColourChanged = nullptr},
    {.Mode = M::LineSeries,
     .FigurePreview = board::DrawLineSeriesPreview,
     .ColourChanged = board::RedrawMovedSeries,
     .LineTypeChanged = board::SeriesTakesLineType},
    {.Mode = M::SingleLines,
     .FigurePreview = board::DrawLineSeriesPreview,
     .LineTypeChanged = board::SeriesTakesLineType},
    {.Mode = M::CurveSeries, .FigurePreview = board::DrawCurveSeriesPreview},
};

// The table drives the loop, not the list, so a mode without an entry in kModeSettings is checked
// too, against the defaults.
TEST(ToolTable, EveryModeNamesItsPreviewsAndWhatAChangedSettingRedraws) {
  for (const board::ToolRow &row : board::ToolTable()) {
    SCOPED_TRACE(int{row.WorkMode});
    // Searches by the Mode field and yields the end of the array when the mode is not listed.
    // M::Idle, for example, has no entry and is compared with a ModeSettings that holds only its
    // number and the defaults.
    const auto *listed = std::ranges::find(kModeSettings, int{row.WorkMode}, &ModeSettings::Mode);
    const ModeSettings expected =
        listed != std::end(kModeSettings) ? *listed : ModeSettings{.Mode = row.WorkMode};
    EXPECT_EQ(row.FigurePreview, expected.FigurePreview);
    EXPECT_EQ(row.MarkerPreview, expected.MarkerPreview);
    EXPECT_EQ(row.ColourChanged, expected.ColourChanged);
    EXPECT_EQ(row.LineTypeChanged, expected.LineTypeChanged);
    EXPECT_EQ(row.GuideLineChosen, expected.GuideLineChosen);
  }
}

// What "Übernehmen" reaches in a mode and situation.
struct CommitCase {
  const char *Name;
  int Mode;
  // Runs after the loop has reset the globals that decide a commit, so it sets only what its case
  // needs.
  void (*Arrange)();
  QStringList Reached; // seams and program procedures, in order
  // True where the commit finds nothing to enter: it shows the message about the missing task, and
  // Reached is empty.
  bool NoTaskMessage = false;
};

void Nothing() {}
// The field number alone is enough for the task box to commit; both texts stay empty.
void MainField() {
  Globals.CalcBoxField = 1;
}
// The opposite of MainField: CalcBoxField stays 0 and the text alone makes the task box commit.
void LayerText() {
  Globals.LargeCharText = QStringLiteral("3+4=");
}
void SolutionField() {
  Globals.CalcBoxField = 3;
}
void ResultFieldNewBox() {
  Globals.CalcBoxField = 2;
  Globals.BoxMoveFlag = 1; // left over from an eraser start: no box was taken up
}
// CalcBoxField stays 0 here, so the term is what separates this case from the empty result box.
void ResultTerm() {
  Globals.TermText = QStringLiteral("12");
}
void StaleMoveFlag() {
  Globals.BoxMoveFlag = 1;
}
// Decides between two commits of the same mode: with 1 the selection frame reaches
// CommitRepositionedSelection, with 0 CommitPastedSelection.
void Repositioning() {
  Globals.RepositionPending = 1;
}

// An empty Reached has two meanings: with NoTaskMessage the commit ran and refused, without it the
// mode's row has no commit at all, as for M::Idle.
const CommitCase kCommitCases[] = {
    {"guide line", M::NoTool, Nothing, {"RecordCreationForUndo"}},
    {"set square", M::SetSquare, Nothing, {"RecordCreationForUndo"}},
    {"compass", M::Compass, Nothing, {"RecordCreationForUndo"}},
    {"marker line", M::MarkerLine, Nothing, {"RecordCreationForUndo"}},
    {"dimension", M::Dimension, Nothing, {"RecordCreationForUndo"}},
    {"timber", M::Timber, Nothing, {"RecordCreationForUndo"}},
    {"text box", M::TextBoxEntry, Nothing, {"CommitTextBoxText"}},
    {"curve", M::Curve, Nothing, {"RecordCreationForUndo"}},
    {"group move", M::EditListGroupMove, Nothing, {"EnterIdleMode"}},
    {"fill", M::ColourFill, Nothing, {"EnterIdleMode"}},
    {"line series", M::LineSeries, Nothing, {"EnterIdleMode"}},
    {"single lines", M::SingleLines, Nothing, {"EnterIdleMode"}},
    {"curve series", M::CurveSeries, Nothing, {"EnterIdleMode"}},
    {"picture box", M::PictureBox, Nothing, {"CommitPictureBox"}},
    {"new money piece", M::MoneyBox, Nothing, {"CommitMoneyPiece"}},
    {"repositioned selection", M::SelectionFrame, Repositioning, {"CommitRepositionedSelection"}},
    {"pasted selection", M::SelectionFrame, Nothing, {"CommitPastedSelection"}},
    {"task box, main field", M::TaskBoxEntry, MainField, {"CommitCalcBox"}},
    {"task box, a layer text", M::TaskBoxEntry, LayerText, {"CommitCalcBox"}},
    {"task box, empty", M::TaskBoxEntry, Nothing, {}, true},
    {"solution field", M::SolutionPathDrawing, SolutionField, {"CommitCalcBox"}},
    {"solution, empty", M::SolutionPathDrawing, Nothing, {}, true},
    {"new result box after an eraser start", M::ResultBoxEntry, ResultFieldNewBox, {"CommitCalcBox"}},
    {"result box with a term", M::ResultBoxEntry, ResultTerm, {"CommitCalcBox"}},
    {"result box, empty", M::ResultBoxEntry, Nothing, {}, true},
    {"new action box after an eraser start", M::WrittenArithmetic, StaleMoveFlag, {"CommitActionBox"}},
    {"eraser", M::ObjectSearch, Nothing, {}},
    {"idle", M::Idle, Nothing, {}},
    {"reopened series", M::SeriesMove, Nothing, {}},
    {"screenshot frame", M::ScreenshotFrame, Nothing, {}},
};

class CommitToolAction : public ToolFrameTest {};

TEST_F(CommitToolAction, CallsTheCommitOfTheWorkingModeWithTheUndoItemsAndTheButtonDisabled) {
  for (const CommitCase &c : kCommitCases) {
    SCOPED_TRACE(c.Name);
    // All cases share one fixture, so each starts from cleared values. Otherwise the 3 left by
    // SolutionField would make the following "solution, empty" case commit instead of showing its
    // message.
    Globals.CalcBoxField = 0;
    Globals.TermText.clear();
    Globals.LargeCharText.clear();
    Globals.BoxMoveFlag = 0;
    Globals.RepositionPending = 0;
    Globals.WorkMode = static_cast<std::uint8_t>(c.Mode);
    Globals.SeriesStartFlag = 1;
    c.Arrange();
    // The items and the button start in the opposite of the state expected after the commit, so
    // that the checks at the end prove a change.
    runtime::SetMenuItemDisabled(kMenu, shell::ItemNumbers::UndoAction, true);
    runtime::SetMenuItemDisabled(kMenu, shell::ItemNumbers::RedoAction, false);
    runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
    runtime::ClearDialogLog();
    // The answer is queued before the call because the message appears inside CommitToolAction.
    if (c.NoTaskMessage) {
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }
    // The result is dropped on purpose: this forgets whatever was reached before the commit, so
    // the comparison sees the commit alone.
    TakeReached();

    board::CommitToolAction();

    QStringList reached = TakeReached();
    // The cases do not say whether the edited object is released, so this call is taken out and
    // neither its presence nor its absence fails a case.
    reached.removeAll(QStringLiteral("ReleaseEditedObject"));
    EXPECT_EQ(reached, c.Reached);
    const auto &log = runtime::DialogLog();
    if (c.NoTaskMessage) {
      // An ASSERT, since log[0] is read next; a wrong count ends the test and the remaining cases
      // do not run.
      ASSERT_EQ(log.size(), 1);
      EXPECT_EQ(log[0].Title, "Ergebnis");
      EXPECT_EQ(log[0].Text, "Es ist keine Aufgabe vorhanden!");
    } else {
      EXPECT_TRUE(log.isEmpty());
    }
    // Holds for every case, also for modes without a commit and after the message about the
    // missing task.
    EXPECT_FALSE(runtime::IsMenuItemDisabled(kMenu, shell::ItemNumbers::UndoAction));
    EXPECT_TRUE(runtime::IsMenuItemDisabled(kMenu, shell::ItemNumbers::RedoAction));
    EXPECT_TRUE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
  }
}

TEST_F(CommitToolAction, SeriesStartAndRepositioningAreOverAfterTheCommit) {
  for (const int mode : {M::ColourFill, M::CurveSeries}) {
    Globals.WorkMode = static_cast<std::uint8_t>(mode);
    Globals.SeriesStartFlag = 1;
    board::CommitToolAction();
    EXPECT_EQ(Globals.SeriesStartFlag, 0) << mode;
  }
  // Forgets what the two series commits reached, so that the next comparison lists only the
  // selection's.
  TakeReached();
  Globals.WorkMode = M::SelectionFrame;
  Globals.RepositionPending = 1;
  board::CommitToolAction();
  EXPECT_EQ(TakeReached(), QStringList({"CommitRepositionedSelection"}));
  // Nothing is set between the two calls: the second can reach CommitPastedSelection only because
  // the first cleared RepositionPending.
  board::CommitToolAction();
  EXPECT_EQ(TakeReached(), QStringList({"CommitPastedSelection"}))
      << "the next paste commits as a paste again";
}

// The document type goes before the tool table: M::SetSquare, which otherwise reaches
// RecordCreationForUndo, reaches CommitScriptElement here.
TEST_F(CommitToolAction, ScriptDocumentsCommitTheScriptElementAndKeepTheButton) {
  Globals.DocumentType = shell::DocumentTypeCodes::Script;
  Globals.WorkMode = M::SetSquare;
  // Disabled beforehand so that the check below shows the commit enabling it.
  runtime::SetControlDisabled(C::SelectionButton, true);
  runtime::SetMenuItemDisabled(kMenu, shell::ItemNumbers::UndoAction, true);
  board::CommitToolAction();
  // ReleaseEditedObject is not filtered out here, so the script commit must not call it.
  EXPECT_EQ(TakeReached(), QStringList({"CommitScriptElement"}));
  EXPECT_FALSE(runtime::IsControlDisabled(C::SelectionButton));
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
  EXPECT_TRUE(runtime::IsMenuItemDisabled(kMenu, shell::ItemNumbers::UndoAction));

  // Idle on a script document: only the undo items, and the button stays enabled.
  Globals.WorkMode = M::Idle;
  // The undo item is still disabled from the first part, so its being enabled afterwards comes
  // from this call.
  board::CommitToolAction();
  EXPECT_TRUE(TakeReached().isEmpty());
  EXPECT_FALSE(runtime::IsMenuItemDisabled(kMenu, shell::ItemNumbers::UndoAction));
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
}

// A box taken up from the board goes back to the tool's anchor; a new box is committed.
TEST_F(CommitToolAction, OnlyABoxTakenFromTheBoardIsCommittedAsAMove) {
  // The box and a second record tied to it by GroupId, both suppressed as they are while the box
  // is taken up.
  shell::DrawingObject &box = Add(shell::ObjectKindCodes::ResultBox, 10, 10);
  box.Suppressed = 1;
  shell::DrawingObject &text = Add(shell::ObjectKindCodes::ResultBox, 12, 12);
  text.GroupId = box.Id;
  text.Suppressed = 1;
  Globals.WorkMode = M::ResultBoxEntry;
  Globals.CalcBoxField = 2;
  // A move needs the flag together with an EditedObjectId that names a box on the board. The box
  // then goes from 10, 10 to the anchor 40, 50, and both records are shown again.
  Globals.BoxMoveFlag = 1;
  Globals.EditedObjectId = box.Id;
  Globals.ToolAnchorX = 40;
  Globals.ToolAnchorY = 50;
  board::CommitToolAction();
  // No CommitCalcBox appears: the existing record is moved and no new box is entered.
  EXPECT_EQ(TakeReached(), QStringList({"EnterIdleMode"}));
  EXPECT_EQ(Globals.EditedObjectId, 0);
  EXPECT_EQ(box.Suppressed, 0);
  EXPECT_EQ(text.Suppressed, 0);
  EXPECT_EQ(box.X1, 40);
  EXPECT_EQ(box.Y1, 50);
  EXPECT_EQ(text.X1, 12) << "the group's other records keep their places";

  // The same flag with no box taken up: the new action box is committed, not lost.
  Globals.WorkMode = M::WrittenArithmetic;
  // EditedObjectId is 0 since the move above, so the flag stands alone.
  Globals.BoxMoveFlag = 1;
  board::CommitToolAction();
  EXPECT_EQ(TakeReached(), QStringList({"CommitActionBox"}));
}

TEST_F(CommitToolAction, CancelDropsTheBoxSpriteAndReturnsToIdleInEveryMode) {
  runtime::RewindList(shell::BoardSprites); // no sprite in use: nothing to release
  for (const int mode : {int{M::SetSquare}, 7, int{M::Idle}}) {
    Globals.WorkMode = static_cast<std::uint8_t>(mode);
    // Set anew for each mode, because the cancel before has cleared it and the check below would
    // otherwise prove nothing.
    Globals.SeriesStartFlag = 1;
    board::CancelToolAction();
    EXPECT_EQ(TakeReached(), QStringList({"EnterIdleMode"})) << mode;
    EXPECT_EQ(Globals.SeriesStartFlag, 0) << mode;
  }
}

} // namespace
