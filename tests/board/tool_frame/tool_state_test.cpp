// Ending a tool (ResetToolState, the box sprite discarded, a moved money piece committed)
// and switching tools with their own line settings (SelectToolButton, ToolSettings).
#include "board/drags/frame_drag.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_commits.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/series/curve_series_gesture.h"
#include "runtime/core/list.h"
#include "runtime/windows.h"
#include "shell/global_tables.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"

#include <algorithm>
#include <utility>

namespace {

namespace C = shell::ControlNumbers;
using boardtest::kMenu;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
using boardtest::ToolFrameTest;
using shell::Globals;

constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00FF00;
constexpr int kGuideLineBlue = 0xFF0000;
constexpr int kLightGrey = 0xC0C0C0;

int LineType() {
  return static_cast<int>(runtime::GetControlState(C::LineStyleCombo));
}

class ToolSwitching : public ToolFrameTest {
protected:
  // The user picks a line type and a colour while the tool runs.
  static void Choose(int lineType, int colour) {
    runtime::SetControlState(C::LineStyleCombo, lineType);
    Globals.DrawColour = colour;
  }
};

TEST_F(ToolSwitching, EachToolBringsBackItsOwnLineTypeAndColour) {
  struct Step {
    int Button;
    int ShownType, ShownColour; // after choosing the button
    int ChosenType, ChosenColour;
  };
  const Step steps[] = {
      {C::SetSquareButton, 0, kLightGrey, 1, kRed},
      {C::CompassButton, 0, kLightGrey, 2, kGreen},
      {C::SetSquareButton, 1, kRed, 1, kRed},
      {C::CompassButton, 2, kGreen, 2, kGreen},
      // The page rulers and the fill tool keep their colour but always start on "Hilfslinie".
      {C::GuideLinesButton, 0, kLightGrey, 3, kGuideLineBlue},
      {C::FillButton, 0, kLightGrey, 4, kRed},
      {C::GuideLinesButton, 0, kGuideLineBlue, 0, kGuideLineBlue},
      {C::FillButton, 0, kRed, 0, kRed},
      // Tools without a row leave the settings as they are.
      {C::EraserButton, 0, kRed, 5, kGreen},
      {C::SetSquareButton, 1, kRed, 1, kRed},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.Button);
    board::SelectToolButton(step.Button);
    EXPECT_EQ(LineType(), step.ShownType);
    EXPECT_EQ(Globals.DrawColour, step.ShownColour);
    EXPECT_EQ(SwatchPixel(shell::ImageNumbers::ColourSwatch, 15, 15),
              qRgb(step.ShownColour & 0xFF, (step.ShownColour >> 8) & 0xFF, step.ShownColour >> 16))
        << "the swatch of the colour button shows the tool's colour";
    EXPECT_EQ(runtime::GetControlState(step.Button), 1);
    Choose(step.ChosenType, step.ChosenColour);
  }
}

TEST_F(ToolSwitching, TheFirstToolAfterStartUpSavesNothing) {
  ASSERT_EQ(Globals.CurrentToolButton, 0);
  Choose(4, kRed);
  board::SelectToolButton(C::SetSquareButton);
  EXPECT_EQ(shell::ToolSettings, shell::ToolSettingsDefaults);
  EXPECT_EQ(Globals.CurrentToolButton, C::SetSquareButton);
}

TEST_F(ToolSwitching, DimensioningRestoresOrientationThenNumberPositionsThenPlacement) {
  namespace Row = shell::ToolSettingsRow;
  namespace Col = shell::ToolSettingsColumn;
  struct Case {
    int Orientation;
    const char *FirstPosition; // the list filled for the restored direction
  };
  for (const Case c : {Case{0, "Ziffern oberhalb"}, Case{1, "Ziffern links "}, Case{2, "Lage 1 "}}) {
    shell::ToolSettings[Row::Dimension][Col::Orientation] = c.Orientation;
    shell::ToolSettings[Row::Dimension][Col::Colour] = 1; // the number placement
    Globals.DimensionTextPlacement = 0;
    Globals.DrawColour = kGreen;
    board::SelectToolButton(C::DimensionButton);
    EXPECT_EQ(Globals.LineOrientation, c.Orientation);
    EXPECT_EQ(Globals.DimensionTextPlacement, 1);
    EXPECT_EQ(Globals.DrawColour, kGreen) << "the dimension row holds no colour";
    EXPECT_EQ(runtime::GetControlItemText(C::NumberPositionCombo, 0), QString::fromUtf8(c.FirstPosition));
    EXPECT_EQ(TakeReached(), QStringList());
    // Leaving writes orientation and placement back.
    Globals.LineOrientation = 2;
    Globals.DimensionTextPlacement = 3;
    board::SelectToolButton(C::SelectionButton);
    EXPECT_EQ(shell::ToolSettings[Row::Dimension][Col::Orientation], 2);
    EXPECT_EQ(shell::ToolSettings[Row::Dimension][Col::Colour], 3);
    TakeReached();
  }
}

TEST_F(ToolSwitching, TheMoneyBoxLeavesNoButtonPressedAndItsOwnDisabled) {
  board::SelectToolButton(C::SetSquareButton);
  board::SelectToolButton(C::MoneyButton);
  for (const int button : boardtest::kFrameToolButtons) {
    EXPECT_EQ(runtime::GetControlState(button), 0) << button;
  }
  EXPECT_TRUE(runtime::IsControlDisabled(C::MoneyButton));
  EXPECT_TRUE(runtime::IsMenuItemDisabled(kMenu, shell::ItemNumbers::Zoom5));
  EXPECT_TRUE(runtime::IsMenuItemDisabled(kMenu, shell::ItemNumbers::PrintToScale));
}

class ResetToolState : public ToolFrameTest {};

TEST_F(ResetToolState, EndsThePreviousToolAndParksEverySpriteButTheGuideRulersAndTapes) {
  runtime::SetWindowHidden(shell::WindowNumbers::ObjectControl, false);
  runtime::SetControlDisabled(C::LineStyleCombo, false);
  runtime::SetControlDisabled(C::ColourButton, false);
  // The page has a step to undo and none to redo; the tool's own steps greyed both buttons.
  shell::DrawingObject line = shell::NewObjectRecord();
  line.Kind = shell::ObjectKindCodes::ThinLine;
  shell::AddNewObject(line);
  runtime::SetControlDisabled(C::UndoButton, true);
  runtime::SetControlDisabled(C::RedoButton, true);
  runtime::SetControlHidden(C::StepMovePad, false);
  runtime::SetControlHidden(C::MoveToLastClickButton, false);
  Globals.ToolStepUndo = 1;
  Globals.ScriptElementKind = 3;
  Globals.TermText = QStringLiteral("3+4");
  Globals.ViewOffsetX = 12;
  Globals.ActiveSpriteName = Names::SetSquare.toString();
  runtime::AddElementAfterCurrent(shell::EditRedoList);
  AddSprite(Names::SetSquare, 10, 10);
  AddSprite(Names::Compass, 30, 30);
  AddSprite(Names::HorizontalGuideRuler, 20, 25);
  AddSprite(Names::TopTapeMeasure, 5, 6);

  board::ResetToolState();

  EXPECT_TRUE(runtime::IsWindowHidden(shell::WindowNumbers::ObjectControl));
  EXPECT_TRUE(runtime::IsControlHidden(C::StepMovePad));
  EXPECT_TRUE(runtime::IsControlHidden(C::MoveToLastClickButton));
  EXPECT_TRUE(runtime::IsControlDisabled(C::LineStyleCombo));
  EXPECT_TRUE(runtime::IsControlDisabled(C::ColourButton));
  // The buttons show the page's history again.
  EXPECT_FALSE(runtime::IsControlDisabled(C::UndoButton));
  EXPECT_TRUE(runtime::IsControlDisabled(C::RedoButton));
  EXPECT_EQ(Globals.ToolStepUndo, 0);
  EXPECT_EQ(Globals.ScriptElementKind, -1);
  EXPECT_TRUE(Globals.TermText.isEmpty());
  EXPECT_TRUE(Globals.ActiveSpriteName.isEmpty());
  EXPECT_EQ(Globals.ViewOffsetX, 0);
  EXPECT_EQ(runtime::CountListElements(shell::EditRedoList), 0);
  const float parkedY = Globals.SheetHeight + Globals.SheetWidth;
  const auto staysOnTheBoard = [](const QString &name) {
    return name == Names::HorizontalGuideRuler || name == Names::VerticalGuideRuler ||
           name == Names::RotatableGuideRuler || name == Names::TopTapeMeasure ||
           name == Names::LeftTapeMeasure;
  };
  for (const shell::BoardSprite &sprite : shell::BoardSprites) {
    SCOPED_TRACE(sprite.Name.toStdString());
    EXPECT_EQ(sprite.Y == parkedY && sprite.X == 0, !staysOnTheBoard(sprite.Name));
  }
}

// A frame, a segment or a bent curve-series step left half done when another tool starts:
// the next press in a frame or series mode starts afresh instead of bending a stale segment.
TEST_F(ResetToolState, EndsAGestureLeftHalfDone) {
  board::HeldFrame.FrameDragActive = 1;
  board::LineDragActive = 1;
  board::CurveSeriesStep.CurveSeriesPhase = 1;
  board::ResetToolState();
  EXPECT_EQ(board::HeldFrame.FrameDragActive, 0);
  EXPECT_EQ(board::LineDragActive, 0);
  EXPECT_EQ(board::CurveSeriesStep.CurveSeriesPhase, 0);
}

// An object left in an editor by the tool switched away from is released, unless it is
// the object being reopened in the tool that starts.
TEST_F(ResetToolState, ReleasesAnObjectLeftInAnEditorExceptWhileItIsReopened) {
  Globals.EditedObjectId = 7;
  board::ResetToolState();
  QStringList reached = TakeReached();
  EXPECT_TRUE(reached.contains("ReleaseEditedObject"));

  Globals.EditedObjectId = 7;
  Globals.ReopeningObjectInTool = 1;
  board::ResetToolState();
  reached = TakeReached();
  EXPECT_FALSE(reached.contains("ReleaseEditedObject"));
  EXPECT_FALSE(reached.contains("ClearSearchMarks"));
}

class DiscardBoxSprite : public ToolFrameTest {};

TEST_F(DiscardBoxSprite, DropsOrKeepsTheSpriteByItsNameAndReleasesItsObject) {
  struct Case {
    QStringView Name;
    int DocumentType;
    bool SpriteDeleted;
    bool Released;
  };
  const int sheet = shell::DocumentTypeCodes::A4Landscape;
  const int script = shell::DocumentTypeCodes::Script;
  const Case cases[] = {
      {Names::PictureBox, sheet, true, true},   {Names::TextBox, sheet, false, true},
      {Names::ActionBox, sheet, false, true},   {Names::CalcBox, sheet, false, true},
      {Names::MoneyBox, sheet, true, false},    {Names::SetSquare, sheet, false, true},
      {Names::SetSquare, script, false, false}, {Names::TextBox, script, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name.toString().toStdString() + " " + std::to_string(c.DocumentType));
    runtime::EmptyList(shell::BoardSprites);
    AddSprite(Names::Compass, 0, 0);
    const int image = runtime::MakeImage(runtime::kAnyNumber, 4, 4);
    AddSprite(c.Name, 5, 5, image); // the current element
    Globals.DocumentType = c.DocumentType;
    TakeReached();
    board::DiscardCurrentBoxSprite();
    EXPECT_EQ(shell::SelectBoardSprite(shell::BoardSprites, c.Name) == nullptr, c.SpriteDeleted);
    EXPECT_EQ(runtime::IsImageValid(image), !c.SpriteDeleted);
    EXPECT_EQ(TakeReached().contains("ReleaseEditedObject"), c.Released);
    EXPECT_NE(shell::SelectBoardSprite(shell::BoardSprites, Names::Compass), nullptr);
  }
}

TEST_F(DiscardBoxSprite, AMoneyPieceDraggedButNotCommittedGoesBack) {
  shell::DrawingObject &piece = Add(shell::ObjectKindCodes::MoneyPiece, 70, 80);
  board::PickUpMoneyPiece(piece.Id, 20.0F * static_cast<float>(Globals.ZoomFactor),
                          30.0F * static_cast<float>(Globals.ZoomFactor));
  AddSprite(Names::MoneyBox, 300, 300, runtime::MakeImage(runtime::kAnyNumber, 4, 4));
  board::DiscardCurrentBoxSprite();
  EXPECT_EQ(piece.X1, 20);
  EXPECT_EQ(piece.Y1, 30);
  EXPECT_FALSE(board::IsMoneyPiecePicked());
  EXPECT_EQ(Globals.MovedObjectStartX, 0);
}

class MoneyPieceMove : public ToolFrameTest {
protected:
  void SetUp() override {
    ToolFrameTest::SetUp();
    Globals.WorkMode = M::MoneyBox;
    zoom_ = static_cast<float>(Globals.ZoomFactor);
    AddSprite(Names::SetSquare, 1, 1);
    AddSprite(Names::MoneyBox, 60 * zoom_, 90 * zoom_, runtime::MakeImage(runtime::kAnyNumber, 4, 4));
  }
  float zoom_ = 1;
};

// The move is one change: undo (here a fake that puts the old state back) returns the
// piece to where it was picked, instead of deleting it as a creation record would.
TEST_F(MoneyPieceMove, IsWrittenAtTheSpriteAndUndoPutsThePieceBack) {
  shell::DrawingObject &piece = Add(shell::ObjectKindCodes::MoneyPiece, 10, 20);
  board::PickUpMoneyPiece(piece.Id, 10 * zoom_, 20 * zoom_);
  const std::optional<board::ObjectChange> change = board::MoveMoneyPieceToSprite(60 * zoom_, 90 * zoom_);
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->After.X1, 60);
  EXPECT_EQ(change->After.Y1, 90);
  EXPECT_EQ(change->Before.X1, 10);
  EXPECT_EQ(piece.X1, 10) << "the commit changes the list";
  EXPECT_EQ(piece.Id, board::PickedMoneyPiece.PieceId);

  board::CommitToolAction();
  EXPECT_EQ(piece.X1, 60);
  const QStringList reached = TakeReached();
  // The eraser starts again: its start ends any written calculation.
  EXPECT_EQ(reached, QStringList({"WrittenCalcHost::CloseArithmeticInput", "EnterIdleMode"}));
  // One change for undo: the piece where it was picked as removed, where it lies as added.
  ASSERT_EQ(shell::UndoList.items().size(), 2U);
  EXPECT_EQ(shell::UndoList.items().front().X1, 10);
  EXPECT_EQ(shell::UndoList.items().front().Suppressed, shell::UndoMarkers::ObjectRemoved);
  EXPECT_EQ(shell::UndoList.items().back().X1, 60);
  EXPECT_EQ(shell::UndoList.items().back().Id, shell::UndoList.items().front().Id);
  EXPECT_FALSE(board::IsMoneyPiecePicked());
  EXPECT_EQ(shell::SelectBoardSprite(shell::BoardSprites, Names::MoneyBox), nullptr);
  EXPECT_NE(shell::SelectBoardSprite(shell::BoardSprites, Names::SetSquare), nullptr)
      << "only the money sprite leaves the board";
}

TEST_F(MoneyPieceMove, AnUnknownPieceRecordsNothingAndEndsThePendingMove) {
  shell::DrawingObject &other = Add(shell::ObjectKindCodes::MoneyPiece, 10, 20);
  board::PickUpMoneyPiece(other.Id + 100, 10 * zoom_, 20 * zoom_);
  board::CommitToolAction();
  EXPECT_TRUE(shell::UndoList.items().empty());
  EXPECT_EQ(other.X1, 10);
  EXPECT_FALSE(board::IsMoneyPiecePicked());
  EXPECT_EQ(Globals.MovedObjectStartX, 0);
  EXPECT_EQ(Globals.MovedObjectStartY, 0);
  EXPECT_EQ(shell::SelectBoardSprite(shell::BoardSprites, Names::MoneyBox), nullptr);
}

} // namespace

namespace {

class MovedBoxCommit : public ToolFrameTest {};

// A box taken up is moved as canvas pixels; the record holds board pixels at zoom level 5.
// At zoom level 10 the place is halved, and the move is one change that undo takes back.
TEST_F(MovedBoxCommit, StoresThePlaceAtZoomLevelFiveAndUndoPutsTheBoxBack) {
  constexpr int kZoomLevelTen = 2;
  Globals.ZoomFactor = kZoomLevelTen;
  shell::DrawingObject &head = Add(shell::ObjectKindCodes::ActionBox, 45, 87);
  head.GroupId = head.Id;
  head.Suppressed = 1; // taken up
  shell::DrawingObject &cell = Add(shell::ObjectKindCodes::ActionBox, 1, 2);
  cell.GroupId = head.Id;
  cell.Suppressed = 1;
  Globals.EditedObjectId = head.Id;
  Globals.ToolAnchorX = 180;
  Globals.ToolAnchorY = 348;

  board::CommitMovedBox();

  EXPECT_EQ(head.X1, 90);
  EXPECT_EQ(head.Y1, 174);
  EXPECT_EQ(head.Suppressed, 0);
  EXPECT_EQ(cell.Suppressed, 0);
  EXPECT_EQ(cell.X1, 1) << "the cells lie relative to the head";
  EXPECT_EQ(Globals.EditedObjectId, 0);
  ASSERT_EQ(shell::UndoList.items().size(), 2U) << "one change: the box before and after";

  const std::int32_t box = head.Id;
  shell::UndoLastObjectGroup(); // the head's record is made anew: `head` is gone
  const auto back = std::ranges::find(std::as_const(shell::ObjectList), box, &shell::DrawingObject::Id);
  ASSERT_NE(back, shell::ObjectList.end());
  EXPECT_EQ(back->X1, 45);
  EXPECT_EQ(back->Y1, 87);
  EXPECT_EQ(back->Suppressed, 0);
  EXPECT_EQ(std::ranges::count(std::as_const(shell::ObjectList), box, &shell::DrawingObject::Id), 1);
}

} // namespace
