// The tool table: every working mode has its row with the procedures its press, move,
// release, quick redraw, step buttons, "Übernehmen", "Abbrechen" and changed settings run,
// each column filled or empty on purpose; "Übernehmen" and "Abbrechen" go through it.
#include "board/drags/frame_drag.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/canvas_gestures.h"
#include "board/tool_frame/pick_object.h"
#include "board/tool_frame/setting_redraws.h"
#include "board/tool_frame/tool_commits.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/boxes/action_box.h"
#include "board/tools/boxes/calc_box.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/boxes/picture_box.h"
#include "board/tools/boxes/text_box.h"
#include "board/tools/curves/curve.h"
#include "board/tools/guides/guide_lines.h"
#include "board/tools/guides/guide_ruler_tool.h"
#include "board/tools/instruments/compass.h"
#include "board/tools/instruments/set_square.h"
#include "board/tools/lines/dimension_line.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/lines/marker_tool_row.h"
#include "board/tools/lines/segment_markers.h"
#include "board/tools/lines/timber.h"
#include "board/tools/selection/eraser_tool.h"
#include "board/tools/selection/selection_tool.h"
#include "board/tools/series/curve_series_gesture.h"
#include "board/tools/series/fill.h"
#include "board/tools/series/series.h"
#include "board/tools/series/series_group_move.h"
#include "board/tools/series/series_preview.h"
#include "board/tools/step_moves.h"
#include "board/tools/texts/full_page_text_tool.h"
#include "runtime/dialogs.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace C = shell::ControlNumbers;
using boardtest::kMenu;
namespace M = shell::WorkModeCodes;
using boardtest::ToolFrameTest;
using shell::Globals;

// Pairs a working mode with the commit its row must hold. A null commit is an expectation like the
// others: the mode must have a row, and that row's Commit must be null. The list built from it
// does double duty, since its modes are also the full set against which the table is checked for
// stray rows, so a new mode needs an entry here even when it has nothing to commit.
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
    {M::FullPageText, nullptr},
    {M::TaskBoxEntry, board::CommitTaskBoxEntry},
    {M::Timber, board::AddTimberFrameElement},
    {M::Idle, nullptr},
    {M::TextBoxEntry, board::CommitTextBoxEntry},
    {M::Curve, board::AddCurveObject},
    {M::GuideRulers, nullptr},
    {M::DeleteGuideLines, nullptr},
    {M::DeleteThinLines, nullptr},
    {M::DeleteSolidLines, nullptr},
    {M::DeleteDashedLines, nullptr},
    {M::DeleteDashDotLines, nullptr},
    {M::DeleteDashDoubleDotLines, nullptr},
    {M::DeleteThickLines, nullptr},
    {M::DeleteDimensions, nullptr},
    {M::DeleteTextFields, nullptr},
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

// The comparison runs in both directions. The first loop goes from the expected modes to the rows
// and finds missing ones; the later loop goes from the table to the modes and finds extra ones. A
// list checked from one side would let the other kind of mismatch through.
TEST(ToolTable, EveryWorkingModeHasItsRow) {
  std::set<int> modes;
  for (const ModeCommit &expected : kEveryMode) {
    SCOPED_TRACE(expected.Mode);
    // A missing row must end the test at once, because the next checks read through the pointer.
    const board::ToolRow *row = board::FindToolRow(expected.Mode);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Commit, expected.Commit);
    EXPECT_EQ(row->Cancel, board::DiscardCurrentBoxSprite);
    modes.insert(expected.Mode);
  }
  // Numbers that belong to no mode must give a null pointer and not some default row. None of
  // these four may be added to the list above as a mode without leaving this loop.
  for (const int stranger : {5, 12, 47, 100}) {
    EXPECT_EQ(board::FindToolRow(stranger), nullptr) << stranger;
  }
  // No stray rows: every number with a row is a working mode above, each row once.
  std::set<int> rows;
  for (const board::ToolRow &row : board::ToolTable()) {
    EXPECT_TRUE(modes.contains(row.WorkMode)) << int{row.WorkMode};
    // The insert reports false for a mode seen before. The set comparison at the end could not
    // show this, as a set holds a mode once however many rows name it.
    EXPECT_TRUE(rows.insert(row.WorkMode).second) << "two rows for " << int{row.WorkMode};
  }
  // Finding a row by mode says nothing about what walking the table yields, so the two sets must
  // also be equal: a mode that can be looked up but is absent from the walk fails here.
  EXPECT_EQ(rows, modes);
}

// The shared tables are built from the registered tools: a button, a panel, a panel control
// or a sprite that two tools claim would start, hide, run or drag by whichever comes first.
TEST(ToolDescriptors, NoTwoToolsClaimTheSameButtonPanelControlSpriteOrReopenedKind) {
  // The sets stand outside the loop over the tools, so claims add up from tool to tool. A number
  // that comes up again, in another tool or twice in the same one, makes its insert report false.
  std::set<int> reopened;
  std::set<int> buttons;
  std::set<int> panels;
  std::set<int> controls;
  std::set<QString> sprites;
  for (const board::ToolDescriptor *tool : board::RegisteredTools()) {
    SCOPED_TRACE(std::string(tool->Name));
    for (const board::ToolButton &button : tool->Buttons) {
      EXPECT_TRUE(buttons.insert(button.Button).second) << button.Button;
      // The comparison is of addresses, not contents: the lookup must hand back the very entry of
      // the shared button table that comes first with this number. A lookup that returned an equal
      // entry held elsewhere would fail.
      EXPECT_EQ(board::FindToolButton(button.Button),
                &*std::ranges::find(board::ToolButtons(), button.Button, &board::ToolButton::Button));
    }
    for (const int panel : tool->OptionPanels) {
      EXPECT_TRUE(panels.insert(panel).second) << panel;
    }
    for (const board::ToolControl &control : tool->PanelControls) {
      EXPECT_TRUE(controls.insert(control.Control).second) << control.Control;
    }
    for (const board::ToolSprite &sprite : tool->Sprites) {
      EXPECT_TRUE(sprites.insert(sprite.Name.toString()).second) << sprite.Name.toString().toStdString();
      // The lookup knows the name alone, so of two sprites with one name it can give just one
      // drag. Comparing the drag found with this tool's own shows that the tool gets the drag it
      // registered.
      EXPECT_EQ(board::FindToolSprite(sprite.Name)->Drag, sprite.Drag);
    }
    // A tool that reopens nothing has no kinds here and passes through without a check. For the
    // others the lookup by kind must lead back to the procedure of the tool that claims it.
    for (const std::uint8_t kind : tool->Reopens.Kinds) {
      EXPECT_TRUE(reopened.insert(kind).second) << int{kind};
      EXPECT_EQ(board::FindReopening(kind), tool->Reopens.Reopen) << int{kind};
    }
  }
  // A kind that no tool reopens gives a null procedure, so a caller has to test the result before
  // running it.
  EXPECT_EQ(board::FindReopening(shell::ObjectKindCodes::WideCurve), nullptr);
  // The sets hold a number once, while the shared tables are counted entry by entry. With 3
  // different buttons claimed by the tools, a shared table of 4 would hold a doubled or foreign
  // entry and one of 2 would have lost one. Sprites and reopened kinds are checked by lookup, not
  // by count.
  EXPECT_EQ(board::ToolButtons().size(), buttons.size());
  EXPECT_EQ(board::OptionPanels().size(), panels.size());
  EXPECT_EQ(board::ToolPanelControls().size(), controls.size());
  EXPECT_EQ(board::FindToolButton(C::BoardCanvas), nullptr);
  EXPECT_EQ(board::FindToolSprite(u"no sprite"), nullptr);
}

// What the canvas events, the quick redraw and the step buttons run by mode. Every other mode
// picks and drags sprites: the sprite pick, the drag step, a release that redraws the board,
// the shown sprites, the step of the sprite in use.
struct ModeGestures {
  // The key by which the test finds the entry of a table row. The other fields have defaults, so
  // an entry names just what its mode does differently.
  int Mode;
  board::InputProcedure Press = board::PressSpritePick;
  board::InputProcedure Move = board::MoveSprite;
  board::InputProcedure Release = board::ReleasePlacedSprite; // nullptr only on purpose
  board::FeedbackProcedure LiveFeedback = board::DrawSpritesFeedback;
  board::StepProcedure StepMove = board::StepSpriteInUse;
  // Expected false for the task box entry and the picture box; the other box entries keep the
  // mark.
  bool MarksScriptRow = true;
  // Expected false for the selection frame and the screenshot frame. It does not follow from the
  // commit column: the selection frame has a commit of its own and is still false here, so the two
  // columns have to be kept separately.
  bool ReleaseOffersCommit = true;
  // The gesture record the tool's start and cancel reset; the sprite tools keep none of their
  // own (the sprite pick is shared by them all).
  board::ToolProcedure ResetGesture = nullptr;
  // Drawn over the script row's mark: the frames' rubber band.
  board::ToolProcedure FeedbackOverRowMark = nullptr;
  // The current element of the sprite list after a pick, a step, a start or a zoom: the
  // sprite in use the shared feedback draws; none where the feedback finds its own sprites.
  board::ToolProcedure KeepCurrentSprite = board::KeepSpriteInUseCurrent;
};

// The table walk decides which modes are tested, not this list. A mode left out, such as the money
// box or the mode without a tool, is still compared, and against the defaults of the struct.
// Giving a tool a procedure of its own therefore needs an entry here, while a tool that behaves
// like the sprite tools needs none.
const ModeGestures kModeGestures[] = {
    {.Mode = M::ObjectSearch, .Press = board::PressObjectSearch, .Release = board::ReleaseObjectSearch},
    {.Mode = M::SetSquare, .Move = board::MoveSetSquareTool, .LiveFeedback = board::DrawSetSquareFeedback},
    {.Mode = M::Compass, .LiveFeedback = board::DrawCompassFeedback},
    {.Mode = M::MarkerLine,
     .LiveFeedback = board::DrawMarkerToolsFeedback,
     .KeepCurrentSprite = board::KeepMarkerInUseCurrent},
    {.Mode = M::Dimension,
     .LiveFeedback = board::DrawMarkerToolsFeedback,
     .KeepCurrentSprite = board::KeepMarkerInUseCurrent},
    {.Mode = M::Timber,
     .LiveFeedback = board::DrawMarkerToolsFeedback,
     .KeepCurrentSprite = board::KeepMarkerInUseCurrent},
    // Nothing to end at a release: the sheet set-up writes the full-page text.
    {.Mode = M::FullPageText,
     .Move = board::MoveFullPageText,
     .Release = nullptr,
     .LiveFeedback = board::DrawFullPageTextFeedback,
     .KeepCurrentSprite = nullptr},
    {.Mode = M::TaskBoxEntry,
     .Release = board::ReleaseCalcBoxEntry,
     .LiveFeedback = board::DrawCalcBoxEntryFeedback,
     .MarksScriptRow = false,
     .KeepCurrentSprite = nullptr},
    {.Mode = M::Idle,
     .Press = board::PressFrame,
     .Move = board::MoveIdleFrame,
     .Release = board::ReleaseIdleFrame,
     .ResetGesture = board::ResetFrameDrag,
     .FeedbackOverRowMark = board::DrawHeldFrameBand},
    {.Mode = M::TextBoxEntry, .Release = board::ReleaseTextBoxEntry},
    {.Mode = M::Curve,
     .Release = board::ReleaseCurveTool,
     .LiveFeedback = board::DrawCurveToolFeedback,
     .KeepCurrentSprite = nullptr},
    {.Mode = M::GuideRulers, .LiveFeedback = board::DrawGuideRulerFeedback, .KeepCurrentSprite = nullptr},
    {.Mode = M::DeleteGuideLines, .Press = board::PressAsObjectSearch},
    {.Mode = M::DeleteThinLines, .Press = board::PressAsObjectSearch},
    {.Mode = M::DeleteSolidLines, .Press = board::PressAsObjectSearch},
    {.Mode = M::DeleteDashedLines, .Press = board::PressAsObjectSearch},
    {.Mode = M::DeleteDashDotLines, .Press = board::PressAsObjectSearch},
    {.Mode = M::DeleteDashDoubleDotLines, .Press = board::PressAsObjectSearch},
    {.Mode = M::DeleteThickLines, .Press = board::PressAsObjectSearch},
    {.Mode = M::DeleteDimensions, .Press = board::PressAsObjectSearch},
    {.Mode = M::DeleteTextFields, .Press = board::PressAsObjectSearch},
    {.Mode = M::EditListGroupMove, .Press = board::PressAsObjectSearch},
    {.Mode = M::SeriesMove, .Press = board::PressAsObjectSearch, .StepMove = board::StepMovedSeries},
    {.Mode = M::SolutionPathDrawing,
     .Release = board::ReleaseCalcBoxEntry,
     .LiveFeedback = board::DrawCalcBoxEntryFeedback,
     .KeepCurrentSprite = nullptr},
    {.Mode = M::ActionBoxTaskEntry,
     .Release = board::ReleaseCalcBoxEntry,
     .LiveFeedback = board::DrawCalcBoxEntryFeedback,
     .KeepCurrentSprite = nullptr},
    {.Mode = M::ResultBoxEntry,
     .Release = board::ReleaseCalcBoxEntry,
     .LiveFeedback = board::DrawCalcBoxEntryFeedback,
     .KeepCurrentSprite = nullptr},
    {.Mode = M::WrittenArithmetic,
     .Release = board::ReleaseActionBoxEntry,
     .LiveFeedback = board::DrawActionBoxEntryFeedback,
     .KeepCurrentSprite = nullptr},
    {.Mode = M::LayerMove, .Release = board::ReleaseCalcBoxEntry},
    {.Mode = M::ColourFill, .Press = board::PressFillPoint, .Release = board::ReleaseFillPoint},
    {.Mode = M::LineSeries,
     .Press = board::PressLineSeries,
     .Move = board::MoveLineSegment,
     .Release = board::ReleaseLineSeriesSegment,
     .ResetGesture = board::ResetLineSegment},
    {.Mode = M::SingleLines,
     .Press = board::PressSingleLine,
     .Move = board::MoveLineSegment,
     .Release = board::ReleaseSingleLineSegment,
     .ResetGesture = board::ResetLineSegment},
    {.Mode = M::CurveSeries,
     .Press = board::PressCurveSeries,
     .Move = board::MoveCurveSegment,
     .Release = board::ReleaseCurveSeriesSegment,
     .ResetGesture = board::ResetCurveSeriesGesture},
    {.Mode = M::PictureBox,
     .Release = board::ReleasePictureBoxEntry,
     .LiveFeedback = board::DrawPictureBoxEntryFeedback,
     .MarksScriptRow = false},
    {.Mode = M::SelectionFrame,
     .Press = board::PressFrame,
     .Move = board::MoveSelectionFrame,
     .Release = board::ReleaseSelectionFrame,
     .StepMove = board::StepSelectionFrame,
     .ReleaseOffersCommit = false,
     .ResetGesture = board::ResetFrameDrag,
     .FeedbackOverRowMark = board::DrawHeldFrameBand},
    {.Mode = M::ScreenshotFrame,
     .Press = board::PressFrame,
     .Move = board::MoveScreenshotFrame,
     .Release = board::ReleaseScreenshotFrame,
     .StepMove = board::StepSelectionFrame,
     .ReleaseOffersCommit = false,
     .ResetGesture = board::ResetFrameDrag,
     .FeedbackOverRowMark = board::DrawHeldFrameBand},
};

TEST(ToolTable, EveryModeNamesWhatItsPressMoveReleaseQuickRedrawAndStepsRun) {
  for (const board::ToolRow &row : board::ToolTable()) {
    // The braces turn the mode into an int, so a failure prints it as a number; a one-byte integer
    // would come out as a character.
    SCOPED_TRACE(int{row.WorkMode});
    const auto *listed = std::ranges::find(kModeGestures, int{row.WorkMode}, &ModeGestures::Mode);
    // For an unlisted mode the search ends at the end of the array, which must not be read, so an
    // entry is built that holds the mode and otherwise the defaults. The money box takes this way
    // and is expected to have PressSpritePick, MoveSprite and ReleasePlacedSprite.
    const ModeGestures expected =
        listed != std::end(kModeGestures) ? *listed : ModeGestures{.Mode = row.WorkMode};
    EXPECT_EQ(row.Press, expected.Press);
    EXPECT_EQ(row.Move, expected.Move);
    EXPECT_EQ(row.Release, expected.Release);
    EXPECT_EQ(row.LiveFeedback, expected.LiveFeedback);
    EXPECT_EQ(row.StepMove, expected.StepMove);
    EXPECT_EQ(row.MarksScriptRow, expected.MarksScriptRow);
    EXPECT_EQ(row.ReleaseOffersCommit, expected.ReleaseOffersCommit);
    EXPECT_EQ(row.ResetGesture, expected.ResetGesture);
    EXPECT_EQ(row.FeedbackOverRowMark, expected.FeedbackOverRowMark);
    EXPECT_EQ(row.KeepCurrentSprite, expected.KeepCurrentSprite);
    // Only the release may be empty, and only where listed; the press, the move, the quick
    // redraw, the step buttons and "Abbrechen" always have their procedure.
    EXPECT_NE(row.Press, nullptr);
    // These checks do not depend on the expectations listed above. A nullptr entered in both the
    // tool's row and the list would pass the comparison for equality and be caught here.
    EXPECT_NE(row.Move, nullptr);
    EXPECT_NE(row.LiveFeedback, nullptr);
    EXPECT_NE(row.StepMove, nullptr);
    EXPECT_NE(row.Cancel, nullptr);
  }
}

// The modes whose tool draws a preview or answers a changed setting of the tool row; every
// other mode has no previews and redraws the board once when the colour changes.
struct ModeSettings {
  // A null procedure in this struct means that the mode has nothing to run for that event. Unlike
  // the gestures, none of these columns has to be filled, so the test compares them without asking
  // for a procedure.
  int Mode;
  board::ToolProcedure FigurePreview = nullptr;
  board::ToolProcedure MarkerPreview = nullptr;
  // The one column here whose default is a procedure. A mode that must not react to a colour
  // change has to say so with an explicit nullptr, as the colour fill does; leaving the field out
  // would expect the single redraw.
  board::ToolProcedure ColourChanged = board::RedrawPreviewOnce;
  board::LineTypeProcedure LineTypeChanged = nullptr;
  // Separate from the line type: the curve and the series answer a changed line type and yet have
  // nothing for a chosen guide line. The set square, the compass and the marker line have both.
  board::ToolProcedure GuideLineChosen = nullptr;
};

// Preview and colour change are independent of each other. The dimension and the timber have a
// marker preview and keep the default redraw, while the moved series has no preview and still
// answers the colour with a redraw of its own.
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
     .FigurePreview = board::DrawSingleLinesPreview,
     .LineTypeChanged = board::SeriesTakesLineType},
    {.Mode = M::CurveSeries, .FigurePreview = board::DrawCurveSeriesPreview},
};

// Works like the gesture test: each row is held against its listed entry, or against the defaults
// when there is none, so a procedure entered in the row of an unlisted mode fails as well.
TEST(ToolTable, EveryModeNamesItsPreviewsAndWhatAChangedSettingRedraws) {
  for (const board::ToolRow &row : board::ToolTable()) {
    SCOPED_TRACE(int{row.WorkMode});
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
  // One run of the commit: the mode, the state set up before it and what it must have brought
  // about. The name goes into the trace, which is the way to tell a failing case from the others,
  // as several share a mode.
  const char *Name;
  int Mode;
  // Runs after the loop has cleared the shared state, so it sets just what makes its case differ.
  // It has to be a plain function without arguments.
  void (*Arrange)();
  // The order counts. The calls come first as they were reached, then the undo entry, then "box
  // written", because the test appends the last two itself; their place in the list does not tell
  // when they happened.
  QStringList Reached;      // seams and program procedures, in order; "recorded as added" for undo records
  // Left empty, it demands that no message is shown at all.
  QStringList Message = {}; // the title and text of the message shown, if any
};

const QStringList kNoTaskMessage{"Ergebnis", "Es ist keine Aufgabe vorhanden!"};
const QStringList kNoPictureMessage{"Bild speichern", "Kein Bild vorhanden, daher Abbruch"};

// Stands in the cases that need no set-up, so the loop can call Arrange without testing for null.
void Nothing() {}
// A line typed into the text box's editor, its frame on the board.
void TypedTextBox() {
  runtime::CreateEditorControl(C::BoardTextEditor, 0, 0, 100, 50);
  runtime::SetControlText(C::BoardTextEditor, QStringLiteral("Dreieck"));
  Globals.ActiveSpriteName = shell::BoardItemNames::TextBox.toString();
}
// A line length in the set square's field: a line of no length is never stored.
void SetSquareLength() {
  runtime::CreateSpinControl(C::LineLengthSpin, 0, 0, 60, 19, 0, 300, runtime::SpinNumeric);
  runtime::SetControlText(C::LineLengthSpin, QStringLiteral("50"));
}
// The same field with "0" in it. The case expects no undo record, yet the menu items and the
// button must change as after a stored line.
void NoSetSquareLength() {
  runtime::CreateSpinControl(C::LineLengthSpin, 0, 0, 60, 19, 0, 300, runtime::SpinNumeric);
  runtime::SetControlText(C::LineLengthSpin, QStringLiteral("0"));
}
// The field number alone is enough for a task box to count as filled: the texts stay empty from
// the reset, and the box is still written. With field 0 and no text the same mode shows the
// message that there is no task.
void MainField() {
  Globals.CalcBoxField = 1;
}
// The other way to a filled task box: the field stays 0 from the reset and the text alone must
// lead to a written box.
void LayerText() {
  Globals.LargeCharText = QStringLiteral("3+4=");
}
void SolutionField() {
  Globals.CalcBoxField = 3;
}
void ResultFieldNewBox() {
  Globals.CalcBoxField = 2;
  Globals.TermText = QStringLiteral("5+6=11"); // a solved term: only such a box is taken over
  Globals.BoxMoveFlag = 1;                     // left over from an eraser start: no box was taken up
}
// The field stays 0 here, so this case shows that a term by itself makes the result box worth
// writing, without an equals sign in it.
void ResultTerm() {
  Globals.TermText = QStringLiteral("12");
}
void StaleMoveFlag() {
  Globals.BoxMoveFlag = 1;
}
void Repositioning() {
  Globals.RepositionPending = 1;
}

// The cases run in one test on the same lists, so objects stored by one case are still on the
// board in the next. What the loop does not reset carries over too, such as the sprite name set
// for the text box. A case that depends on such a value has to set it in its own Arrange.
const CommitCase kCommitCases[] = {
    {"guide line", M::NoTool, Nothing, {"recorded as added"}},
    {"set square", M::SetSquare, SetSquareLength, {"recorded as added"}},
    {"set square, length 0", M::SetSquare, NoSetSquareLength, {}},
    {"compass", M::Compass, Nothing, {"recorded as added"}},
    {"marker line", M::MarkerLine, Nothing, {"recorded as added"}},
    {"dimension", M::Dimension, Nothing, {"recorded as added"}},
    {"timber", M::Timber, Nothing, {"recorded as added"}},
    {"text box", M::TextBoxEntry, TypedTextBox, {"recorded as added"}},
    {"curve", M::Curve, Nothing, {"recorded as added"}},
    {"group move", M::EditListGroupMove, Nothing, {"EnterIdleMode"}},
    {"fill", M::ColourFill, Nothing, {"EnterIdleMode"}},
    {"line series", M::LineSeries, Nothing, {"EnterIdleMode"}},
    {"single lines", M::SingleLines, Nothing, {"EnterIdleMode"}},
    {"curve series", M::CurveSeries, Nothing, {"EnterIdleMode"}},
    {"picture box, empty", M::PictureBox, Nothing, {}, kNoPictureMessage},
    {"new money piece without its sprite", M::MoneyBox, Nothing, {"EnterIdleMode"}},
    {"repositioned selection", M::SelectionFrame, Repositioning, {"EnterIdleMode"}},
    {"pasted selection", M::SelectionFrame, Nothing, {"EnterIdleMode"}},
    {"task box, main field",
     M::TaskBoxEntry,
     MainField,
     {"EnterIdleMode", "recorded as added", "box written"}},
    {"task box, a layer text",
     M::TaskBoxEntry,
     LayerText,
     {"EnterIdleMode", "recorded as added", "box written"}},
    {"task box, empty", M::TaskBoxEntry, Nothing, {}, kNoTaskMessage},
    {"solution field",
     M::SolutionPathDrawing,
     SolutionField,
     {"EnterIdleMode", "recorded as added", "box written"}},
    {"solution, empty", M::SolutionPathDrawing, Nothing, {}, kNoTaskMessage},
    {"new result box after an eraser start",
     M::ResultBoxEntry,
     ResultFieldNewBox,
     {"EnterIdleMode", "recorded as added", "box written"}},
    {"result box with a term",
     M::ResultBoxEntry,
     ResultTerm,
     {"EnterIdleMode", "recorded as added", "box written"}},
    {"result box, empty", M::ResultBoxEntry, Nothing, {}, kNoTaskMessage},
    {"new action box after an eraser start",
     M::WrittenArithmetic,
     StaleMoveFlag,
     {"EnterIdleMode", "recorded as added", "box written"}},
    {"eraser", M::ObjectSearch, Nothing, {}},
    {"idle", M::Idle, Nothing, {}},
    {"reopened series", M::SeriesMove, Nothing, {}},
    {"screenshot frame", M::ScreenshotFrame, Nothing, {}},
};

// Adds nothing to the fixture and gives the tests their suite name. That name equals the function
// under test, so inside the tests the call needs its board:: in front; without it the name would
// mean this class.
class CommitToolAction : public ToolFrameTest {};

TEST_F(CommitToolAction, CallsTheCommitOfTheWorkingModeWithTheUndoItemsAndTheButtonDisabled) {
  for (const CommitCase &c : kCommitCases) {
    SCOPED_TRACE(c.Name);
    // The reset has to come before Arrange, or it would wipe out the case's set-up. Without it the
    // field 1 of the main field case would still stand when the empty task box is tried, and its
    // message would not be expected to appear.
    Globals.CalcBoxField = 0;
    Globals.TermText.clear();
    Globals.LargeCharText.clear();
    Globals.BoxMoveFlag = 0;
    Globals.RepositionPending = 0;
    Globals.WorkMode = static_cast<std::uint8_t>(c.Mode);
    Globals.SeriesStartFlag = 1;
    c.Arrange();
    // The three controls start in the opposite of the state expected at the end, so the checks
    // below can pass only if the commit switched them.
    runtime::SetMenuItemDisabled(kMenu, shell::ItemNumbers::UndoAction, true);
    runtime::SetMenuItemDisabled(kMenu, shell::ItemNumbers::RedoAction, false);
    runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
    runtime::ClearDialogLog();
    // The answer has to be waiting before the commit runs, since the message comes up inside it.
    // It is queued for the cases with a message alone, so the others leave no unused answer
    // behind.
    if (!c.Message.isEmpty()) {
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }
    // Throws away what was reached up to here, so that the list read after the commit holds the
    // commit's own calls.
    TakeReached();
    // Counts boxes, not records. A box can consist of several records in one group, and the one
    // whose id equals the group id stands for the whole; counting the others as well would make
    // one box look like several.
    const auto boxHeads = [] {
      return std::ranges::count_if(shell::ObjectList, [](const shell::DrawingObject &r) {
        namespace BoxKinds = shell::ObjectKindCodes;
        return r.Id == r.GroupId && (r.Kind == BoxKinds::TaskBox || r.Kind == BoxKinds::ResultBox ||
                                     r.Kind == BoxKinds::SolutionBox || r.Kind == BoxKinds::ActionBox);
      });
    };
    // Earlier cases have left boxes on the board, so a written box shows as a rise in the count
    // and not as a count of one.
    const auto headsBefore = boxHeads();

    board::CommitToolAction();

    QStringList reached = TakeReached();
    // Whether the commit also lets go of an edited object is left out of the comparison, so the
    // cases need not list it.
    reached.removeAll(QStringLiteral("ReleaseEditedObject"));
    // The test for an empty list is needed because all_of is true when there is nothing to look
    // at; a commit that stored nothing would otherwise count as recorded. A list in which one
    // record has another marker adds no entry.
    if (!shell::UndoList.items().empty() &&
        std::ranges::all_of(shell::UndoList, [](const shell::DrawingObject &r) {
          return r.Suppressed == shell::UndoMarkers::ObjectAdded;
        })) {
      reached.append(QStringLiteral("recorded as added"));
    }
    if (boxHeads() > headsBefore) {
      reached.append(QStringLiteral("box written"));
    }
    // Must happen before the next case. The record of the "set square" case would otherwise still
    // be there for "set square, length 0", which would then seem to have stored a line.
    runtime::EmptyList(shell::UndoList);
    EXPECT_EQ(reached, c.Reached);
    const auto &log = runtime::DialogLog();
    if (!c.Message.isEmpty()) {
      // Asserted because the next line reads the first message; a wrong number ends the test, and
      // the remaining cases are not run.
      ASSERT_EQ(log.size(), 1);
      EXPECT_EQ(QStringList({log[0].Title, log[0].Text}), c.Message);
    } else {
      EXPECT_TRUE(log.isEmpty());
    }
    // Checked for all cases alike, also for those without a commit and those that end in a
    // message. The switching belongs to the call itself and does not depend on whether something
    // was stored.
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
  // One line selected and shifted: the repositioning moves it, the next commit pastes a copy.
  shell::DrawingObject &line = Add(shell::ObjectKindCodes::ThinLine, 10, 10, 20, 20);
  // A copy by value, so the shift changes the selection's record and leaves the line on the board
  // at 10. It keeps the id of the original.
  shell::DrawingObject copy = line;
  copy.X1 += 5;
  // The new element goes in after the current one, so the list is first moved to its last element
  // to have the copy appended.
  runtime::StepToLastElement(shell::SelectionList);
  *runtime::AddElementAfterCurrent(shell::SelectionList) = copy;
  Globals.WorkMode = M::SelectionFrame;
  Globals.RepositionPending = 1;
  board::CommitToolAction();
  EXPECT_EQ(runtime::CountListElements(shell::ObjectList), 1);
  // The selected copy starts at 10 + 5 = 15, and that is where the line must now stand. Together
  // with the count of one this tells a move from a paste, which would leave the line at 10 and add
  // a second one.
  EXPECT_EQ(shell::ObjectList.items().front().X1, 15) << "moved in place";
  EXPECT_EQ(Globals.RepositionPending, 0);
  // Set again so that the second commit runs in the same mode whatever the first one left. The
  // pending flag is deliberately not set: its being cleared by the first commit is what turns this
  // one into a paste.
  Globals.WorkMode = M::SelectionFrame;
  board::CommitToolAction();
  EXPECT_EQ(runtime::CountListElements(shell::ObjectList), 2) << "the next commit pastes a copy again";
}

TEST_F(CommitToolAction, ScriptDocumentsCommitTheScriptElementAndKeepTheButton) {
  Globals.DocumentType = shell::DocumentTypeCodes::Script;
  Globals.WorkMode = M::SetSquare;
  // Disabled beforehand so that the check after the commit shows that the commit enabled it again.
  runtime::SetControlDisabled(C::SelectionButton, true);
  runtime::SetMenuItemDisabled(kMenu, shell::ItemNumbers::UndoAction, true);
  board::CommitToolAction();
  EXPECT_EQ(TakeReached(), QStringList({"CommitScriptElement"}));
  EXPECT_FALSE(runtime::IsControlDisabled(C::SelectionButton));
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
  // On a script document the set square's commit leaves the undo item as it was. The item being
  // still disabled is also the starting point for the idle half below, where the same call has to
  // enable it.
  EXPECT_TRUE(runtime::IsMenuItemDisabled(kMenu, shell::ItemNumbers::UndoAction));

  // Idle on a script document: only the undo items, and the button stays enabled.
  Globals.WorkMode = M::Idle;
  board::CommitToolAction();
  EXPECT_TRUE(TakeReached().isEmpty());
  EXPECT_FALSE(runtime::IsMenuItemDisabled(kMenu, shell::ItemNumbers::UndoAction));
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
}

// A box taken up from the board goes back to the tool's anchor; a new box is committed.
TEST_F(CommitToolAction, OnlyABoxTakenFromTheBoardIsCommittedAsAMove) {
  shell::DrawingObject &box = Add(shell::ObjectKindCodes::ResultBox, 10, 10);
  box.Suppressed = 1;
  shell::DrawingObject &text = Add(shell::ObjectKindCodes::ResultBox, 12, 12);
  // Makes the text a member of the box's group, so the test can tell what happens to the box's own
  // record from what happens to the rest of the group.
  text.GroupId = box.Id;
  text.Suppressed = 1;
  Globals.WorkMode = M::ResultBoxEntry;
  Globals.CalcBoxField = 2;
  Globals.BoxMoveFlag = 1;
  // The flag alone does not make a move. The id of the box taken up is what sets this half apart
  // from the one below, where the same flag is set and no box is named.
  Globals.EditedObjectId = box.Id;
  Globals.ToolAnchorX = 40;
  Globals.ToolAnchorY = 50;
  board::CommitToolAction();
  EXPECT_EQ(TakeReached(), QStringList({"EnterIdleMode"}));
  EXPECT_EQ(Globals.EditedObjectId, 0);
  // Both records were suppressed while the box was taken up, and both must come back; restoring
  // the box's own record alone would leave its text suppressed.
  EXPECT_EQ(box.Suppressed, 0);
  EXPECT_EQ(text.Suppressed, 0);
  // The anchor replaces the old corner: from 10, 10 the box goes to 40, 50, not to the sum of the
  // two.
  EXPECT_EQ(box.X1, 40);
  EXPECT_EQ(box.Y1, 50);
  EXPECT_EQ(text.X1, 12) << "the group's other records keep their places";

  // The same flag with no box taken up: the new action box is committed, not lost.
  Globals.WorkMode = M::WrittenArithmetic;
  // The edited id is 0 by now, as checked above, so the flag has no box to refer to. The commit
  // must then take the path of a new box and append its record at the end of the object list.
  Globals.BoxMoveFlag = 1;
  board::CommitToolAction();
  EXPECT_EQ(TakeReached(), QStringList({"EnterIdleMode"}));
  EXPECT_EQ(shell::ObjectList.items().back().Kind, shell::ObjectKindCodes::ActionBox);
}

TEST_F(CommitToolAction, CancelDropsTheBoxSpriteAndReturnsToIdleInEveryMode) {
  runtime::RewindList(shell::BoardSprites); // no sprite in use: nothing to release
  // One mode with a commit and two without, to show that cancelling does not depend on there being
  // something to commit.
  for (const int mode : {int{M::SetSquare}, int{M::FullPageText}, int{M::Idle}}) {
    Globals.WorkMode = static_cast<std::uint8_t>(mode);
    Globals.SeriesStartFlag = 1;
    board::CancelToolAction();
    EXPECT_EQ(TakeReached(), QStringList({"EnterIdleMode"})) << mode;
    EXPECT_EQ(Globals.SeriesStartFlag, 0) << mode;
  }
}

// "Abbrechen" ends the gesture of the tool in use through its row before the board returns to
// idle mode: the frame or the segment held is let go, the curve series starts a new segment;
// the other tools' gesture records stay as they are.
TEST_F(CommitToolAction, CancelEndsTheGestureOfTheToolInUseOnly) {
  struct Case {
    int Mode;
    // True means that the cancel must clear that record, false that it must leave it alone. The
    // frame modes are expected to clear the segment as well, and the curve series clears the
    // segment besides its own phase, while the line tools leave the frame untouched.
    bool Frame, Segment, Curve; // what the cancel lets go
  };
  const Case cases[] = {
      {M::Idle, true, true, false},
      {M::SelectionFrame, true, true, false},
      {M::ScreenshotFrame, true, true, false},
      {M::LineSeries, false, true, false},
      {M::SingleLines, false, true, false},
      {M::CurveSeries, false, true, true},
      {M::SetSquare, false, false, false},
  };
  runtime::RewindList(shell::BoardSprites); // no sprite in use: nothing to release
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Mode);
    // All three records are set anew for each case, since the case before has cleared some of
    // them. Otherwise a record that should have survived would already be 0.
    board::HeldFrame.FrameDragActive = 1;
    board::LineDragActive = 1;
    board::CurveSeriesStep.CurveSeriesPhase = 1;
    Globals.WorkMode = static_cast<std::uint8_t>(c.Mode);
    board::CancelToolAction();
    EXPECT_EQ(TakeReached(), QStringList({"EnterIdleMode"}));
    // For the line series this asks for a frame still at 1, a segment at 0 and a curve phase still
    // at 1, so a cancel that reset everything would fail as surely as one that reset nothing.
    EXPECT_EQ(board::HeldFrame.FrameDragActive, c.Frame ? 0 : 1);
    EXPECT_EQ(board::LineDragActive, c.Segment ? 0 : 1);
    EXPECT_EQ(board::CurveSeriesStep.CurveSeriesPhase, c.Curve ? 0 : 1);
  }
  // The last case, the set square, leaves all three records set, so they are put back by hand to
  // keep a held gesture from reaching later tests.
  board::HeldFrame = {};
  board::LineDragActive = 0;
  board::CurveSeriesStep = {};
}

} // namespace
