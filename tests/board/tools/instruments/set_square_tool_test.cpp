// The set square fed through its panel: the lines it adds with their marks and kinds, the
// panel's angle spins and "+180°", the preview's style and clip, and its rebuilt picture.
#include "board/instruments/instrument_rebuilds.h"
#include "board/tools/instruments/set_square.h"
#include "runtime/images.h"
#include "tests/board/tools/instrument_tool_fixture.h"

#include <cmath>
#include <numbers>

namespace {

using boardtest::InstrumentToolTest;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;

// Each test drives the tool the way its panel does: it writes values into the controls, calls the
// board function that belongs to the control, and then reads the object list, the sprite or the
// canvas pixels. The work mode, the active sprite name and the draw colour are shared state in
// Globals and are in place before a test body runs.
class SetSquareTool : public InstrumentToolTest {
protected:
  // The base goes first so that its own setup cannot overwrite the three values set here.
  void SetUp() override {
    InstrumentToolTest::SetUp();
    Globals.WorkMode = shell::WorkModeCodes::SetSquare;
    Globals.ActiveSpriteName = Names::SetSquare.toString();
    Globals.DrawColour = boardtest::kInstrumentBlue;
  }
  // Puts the set square's centre on (x, y) of the canvas.
  static void CentreAt(float x, float y) {
    shell::BoardSprite &geo = Sprite(Names::SetSquare);
    // The sprite's X and Y are its corner. The centre lies a quarter of SheetWidth right of and
    // below it, with the width used on both axes because the picture is square.
    geo.X = x - Globals.SheetWidth / 4;
    geo.Y = y - Globals.SheetWidth / 4;
  }
  // The canvas is painted white first; otherwise ink of an earlier preview would be counted with
  // the new one when a test previews twice.
  static void Preview() {
    runtime::CanvasBackingImage(boardtest::kCanvas)->fill(Qt::white);
    board::PreviewSetSquareLine();
  }
};

// The fields down to AsDimension are what goes into the panel, those from Kind on are what the
// stored line has to hold. Angles are in degrees, counted counterclockwise.
struct SetSquareLineCase {
  const char *Name;
  int Rotation;
  bool ZeroLeft;
  int Angle; // typed into the spin of the zero side
  bool PlusHalfTurn;
  int LineType;
  bool AsDimension;
  std::uint8_t Kind;
  int Direction;
  float MarkStart, MarkEnd;
  const char *Label;
};

// From the right the direction is turn + angle, 45 + 90 = 135; from the left it is turn + 180 -
// angle, 90 + 180 - 45 = 225. The half turn leaves the direction alone, adds 180 to the label (20
// becomes 200) and moves the mark's end on the zero side: 200 becomes 20, and 380 is brought back
// to 200. Line types 0 to 5 each occur once, so every row expects another kind.
const SetSquareLineCase kLines[] = {
    {"right side 30", 0, false, 30, false, 0, false, 4, 30, 0, 30, "30"},
    {"left side 30", 0, true, 30, false, 1, false, 7, 150, 150, 180, "30"},
    {"turned 200, +180, right 20", 200, false, 20, true, 2, false, 1, 220, 20, 220, "200"},
    {"turned 200, +180, left 20", 200, true, 20, true, 3, false, 21, 360, 360, 200, "200"},
    {"turned 45, right 90", 45, false, 90, false, 4, false, 22, 135, 45, 135, "90"},
    {"turned 90, left 45, as dimension", 90, true, 45, false, 5, true, 23, 225, 225, 270, "45"},
};

// The rows run one after another on the same board, so each one also has to undo the panel state
// its predecessor left.
TEST_F(SetSquareTool, LinesCarryTheirDirectionMarkLabelAndKind) {
  for (const SetSquareLineCase &c : kLines) {
    SCOPED_TRACE(c.Name);
    // TurnSetSquare is not called in this loop; the turn reaches the line through the text of the
    // spin.
    runtime::SetControlText(C::SetSquareTurnSpin, QString::number(c.Rotation));
    runtime::SetControlState(C::SetSquareZeroLeftOption, c.ZeroLeft ? 1 : 0);
    runtime::SetControlState(C::SetSquareZeroRightOption, c.ZeroLeft ? 0 : 1);
    // Choosing a side resets the spins to 0 and 180, so it has to come before the angle is typed.
    // The other way round the typed angle would be lost.
    c.ZeroLeft ? board::ChooseSetSquareZeroLeft() : board::ChooseSetSquareZeroRight();
    if (c.ZeroLeft) {
      Type(C::SetSquareAngleLeft, QString::number(c.Angle));
      // The handler brings the other spin to 180 minus the typed angle, so the two agree before
      // the line is added.
      board::ChangeSetSquareLeftAngle();
    } else {
      Type(C::SetSquareAngleRight, QString::number(c.Angle));
      board::ChangeSetSquareRightAngle();
    }
    runtime::SetControlState(C::Add180Check, c.PlusHalfTurn ? 1 : 0);
    runtime::SetControlState(C::AngleAsDimensionCheck, c.AsDimension ? 1 : 0);
    runtime::SetControlState(C::LineStyleCombo, c.LineType);
    CentreAt(400, 300);
    const std::size_t before = shell::ObjectList.items().size();
    board::AddSetSquareLine();
    // An assertion that stops the test, because LastObject would otherwise hand back the previous
    // row's line and the checks below would compare the wrong record.
    ASSERT_EQ(shell::ObjectList.items().size(), before + 1);
    const shell::DrawingObject &line = LastObject();
    EXPECT_EQ(line.Kind, c.Kind);
    EXPECT_EQ(line.Id, Globals.LastObjectId);
    EXPECT_FLOAT_EQ(line.X1, 400);
    EXPECT_FLOAT_EQ(line.Y1, 300);
    // 100 mm at zoom 5: 300 pixels along the direction.
    const double dx = line.X2 - line.X1;
    // Canvas y grows downwards. Taking Y1 - Y2 makes upwards positive, which fits the
    // counterclockwise angles of the table.
    const double dy = line.Y1 - line.Y2;
    EXPECT_NEAR(std::hypot(dx, dy), 300, 1e-3);
    // The remainder makes angles a full turn apart equal: for direction 225 atan2 gives -135, the
    // difference is -360 and the remainder 0. Direction 360 against a measured 0 works the same
    // way.
    EXPECT_NEAR(std::remainder(std::atan2(dy, dx) * 180 / std::numbers::pi - c.Direction, 360.0), 0, 1e-3);
    // The angle mark is stored in the label coordinates, its start in LabelX and its end in
    // LabelY, as angles and not as points.
    EXPECT_EQ(line.LabelX, c.MarkStart);
    EXPECT_EQ(line.LabelY, c.MarkEnd);
    EXPECT_EQ(line.Text, QString::fromLatin1(c.Label));
    EXPECT_EQ(line.Value, c.AsDimension ? 1.0F : 0.0F);
    EXPECT_EQ(line.Colour, boardtest::kInstrumentBlue);
    EXPECT_EQ(line.Page, 1);
    // Adding a line does not leave the tool, so the next row can add another without starting it
    // again.
    EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::SetSquare);
  }
  ASSERT_FALSE(shell::UndoList.items().empty());
  EXPECT_EQ(shell::UndoList.items().back().Id, shell::ObjectList.items().back().Id) << "recorded for undo";
}

// The sum is checked from both sides: 30 on the left gives 150 on the right, 40 on the right gives
// 140 on the left. Choosing a side then sets that side to 0 and the other to 180, whatever was
// typed before.
TEST_F(SetSquareTool, AngleSpinsKeepASumOf180AndTheOptionsStartFromTheirSide) {
  Type(C::SetSquareAngleLeft, QStringLiteral("30"));
  board::ChangeSetSquareLeftAngle();
  EXPECT_EQ(Text(C::SetSquareAngleRight), QStringLiteral("150"));
  Type(C::SetSquareAngleRight, QStringLiteral("40"));
  board::ChangeSetSquareRightAngle();
  EXPECT_EQ(Text(C::SetSquareAngleLeft), QStringLiteral("140"));
  // Disabled by hand, so that finding it enabled below proves that choosing the side did it.
  runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
  board::ChooseSetSquareZeroLeft();
  EXPECT_EQ(Text(C::SetSquareAngleRight), QStringLiteral("180"));
  EXPECT_EQ(Text(C::SetSquareAngleLeft), QStringLiteral("0"));
  EXPECT_TRUE(Enabled(C::ObjectControlApplyButton));
  board::ChooseSetSquareZeroRight();
  EXPECT_EQ(Text(C::SetSquareAngleRight), QStringLiteral("0"));
  EXPECT_EQ(Text(C::SetSquareAngleLeft), QStringLiteral("180"));
}

// The tick may only stand while its box makes sense, from a turn of 180 on. A typed turn takes the
// tick away even if the box stays visible, while a step with the arrows keeps it.
TEST_F(SetSquareTool, PlusHalfTurnShowsFrom180AndEveryTypedTurnClearsIt) {
  struct Step {
    const char *Turn;
    int Event;
    // TickedBefore is forced onto the box ahead of the event; Shown and Ticked are what is
    // expected after it.
    bool TickedBefore;
    bool Shown, Ticked;
  };
  // The rows 180 and 179 pin the limit: at 180 the box is still shown, one degree below it is
  // hidden.
  const Step steps[] = {
      {"200", runtime::ControlChanged, false, true, false},
      {"190", runtime::ControlChanged, true, true, false},
      {"180", runtime::ControlChanged, true, true, false},
      {"181", runtime::ControlSteppedUp, true, true, true}, // an arrow step keeps it
      {"179", runtime::ControlChanged, true, false, false},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.Turn);
    runtime::SetControlState(C::Add180Check, s.TickedBefore ? 1 : 0);
    runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
    runtime::SetControlText(C::SetSquareTurnSpin, QString::fromLatin1(s.Turn));
    // TurnSetSquare takes no arguments and tells a typed turn from an arrow step by the event, so
    // the event has to be made before the call.
    MakeEvent(C::SetSquareTurnSpin, s.Event);
    board::TurnSetSquare();
    // Visibility is compared for typed turns only; the Shown value of the stepped row is not
    // checked.
    if (s.Event == runtime::ControlChanged) {
      EXPECT_EQ(!runtime::IsControlHidden(C::Add180Check), s.Shown);
    }
    EXPECT_EQ(runtime::GetControlState(C::Add180Check) != 0, s.Ticked);
    EXPECT_TRUE(Enabled(C::ObjectControlApplyButton));
  }
}

// Inked pixels of the preview colour in the row from x0 to x1.
int BlueRun(int y, int x0, int x1) {
  // Both ends belong to the range, so x + 2 to x + 290 covers 289 pixels.
  int n = 0;
  for (int x = x0; x <= x1; ++x) {
    // The match is exact. A pixel in which the colour is blended with the paper does not count.
    n += boardtest::BoardTest::Pixel(x, y) == boardtest::kInstrumentBlueRgb ? 1 : 0;
  }
  return n;
}

// A dash pattern can't be read from one row of a broad line, so the test looks at seven rows
// around the line: first how many of them hold ink, then how many columns do.
TEST_F(SetSquareTool, DashedPreviewIsTwoPixelsWideAndBroken) {
  runtime::SetControlState(C::LineStyleCombo, 3);
  const int y = 400;
  const int x = static_cast<int>(Globals.SheetBorder / 2 + 34 * 3 + 20); // right of the clip line
  CentreAt(static_cast<float>(x), static_cast<float>(y));
  Preview();
  Snapshot("set_square_dashed_preview");
  // The preview enables the insert button; InsertSetSquareLine disables it again after use.
  EXPECT_TRUE(Enabled(C::SetSquareInsertLineButton));
  int rows = 0;
  // Three rows to each side, so it does not matter on which side of y the second row of the broad
  // line falls.
  for (int row = y - 3; row <= y + 3; ++row) {
    rows += BlueRun(row, x + 2, x + 290) > 0 ? 1 : 0;
  }
  EXPECT_GE(rows, 2) << "a broad line";
  int columns = 0;
  // A column counts as inked if one of the seven rows is. Only a real gap between dashes leaves a
  // column out.
  for (int column = x + 2; column <= x + 290; ++column) {
    bool inked = false;
    for (int row = y - 3; row <= y + 3; ++row) {
      inked = inked || Pixel(column, row) == boardtest::kInstrumentBlueRgb;
    }
    columns += inked ? 1 : 0;
  }
  EXPECT_GT(columns, 100);
  EXPECT_LT(columns, 289) << "the dashes leave gaps";
  // The search starts five pixels beyond the nominal end at x + 300, which leaves room for the way
  // the end is drawn.
  EXPECT_EQ(BlueRun(y, x + 305, x + 400), 0) << "300 pixels long";
  // The thin line for comparison: one row, unbroken.
  runtime::SetControlState(C::LineStyleCombo, 1);
  Preview();
  // Of the 289 pixels more than 270 must be inked, far more than a dashed line could reach.
  EXPECT_GT(BlueRun(y, x + 2, x + 290), 270);
  EXPECT_EQ(BlueRun(y + 1, x + 2, x + 290) + BlueRun(y - 1, x + 2, x + 290), 0);
}

TEST_F(SetSquareTool, PreviewStaysOutOfTheTitleStrip) {
  // Landscape: cut 34 mm right of the left margin.
  runtime::SetControlState(C::LineStyleCombo, 1);
  // At 3 pixels a millimetre the 34 mm are 102 pixels.
  const int clipX = static_cast<int>(std::lround(Globals.SheetBorder / 2 + Globals.MarginLeft + 34 * 3));
  // The centre lies 100 pixels left of the cut and the line is 300 long, so about 200 pixels
  // remain visible. Both sides of the cut can be tested on one line.
  CentreAt(static_cast<float>(clipX - 100), 400);
  Preview();
  EXPECT_EQ(BlueRun(400, clipX - 99, clipX - 1), 0);
  // From clipX to clipX + 150 with both ends are 151 pixels; the cut column itself is already
  // drawn.
  EXPECT_EQ(BlueRun(400, clipX, clipX + 150), 151);

  // Portrait: cut 6 cells above the bottom margin; the line points straight down.
  UseSheet({.DocumentType = shell::DocumentTypeCodes::A4Portrait});
  // Mode, sprite, colour, style and turn are set again after the change of sheet, so this half
  // does not rely on what the change leaves behind.
  Globals.WorkMode = shell::WorkModeCodes::SetSquare;
  Globals.ActiveSpriteName = Names::SetSquare.toString();
  Globals.DrawColour = boardtest::kInstrumentBlue;
  runtime::SetControlState(C::LineStyleCombo, 1);
  // At turn 0 the line above ran to the right; 270 degrees counterclockwise from there is straight
  // down.
  runtime::SetControlText(C::SetSquareTurnSpin, QStringLiteral("270"));
  const auto g = Globals;
  // MarginTop is added and taken off again, so the cut depends on the sheet height, the bottom
  // margin and the cells alone.
  const int bottom = static_cast<int>(std::lround(g.SheetBorder / 2 + g.MarginTop + g.SheetHeight -
                                                  g.MarginTop - g.MarginBottom - 6 * g.CellPixels));
  const int x = 400;
  CentreAt(static_cast<float>(x), static_cast<float>(bottom - 100));
  Preview();
  int above = 0;
  int below = 0;
  // The centre's own row, bottom - 100, is left out, which gives 99 rows above the cut.
  for (int y = bottom - 99; y < bottom; ++y) {
    above += Pixel(x, y) == boardtest::kInstrumentBlueRgb ? 1 : 0;
  }
  for (int y = bottom; y < bottom + 150; ++y) {
    below += Pixel(x, y) == boardtest::kInstrumentBlueRgb ? 1 : 0;
  }
  EXPECT_EQ(above, 99);
  EXPECT_EQ(below, 0);
}

// A rebuild that can't get memory must leave the sprite with a usable picture, and one that
// succeeds must change the picture without moving the sprite.
TEST_F(SetSquareTool, TurnedPictureReplacesTheOldOnlyOnceItIsMade) {
  shell::BoardSprite &geo = Sprite(Names::SetSquare);
  geo.X = 40;
  geo.Y = 60;
  geo.HomeX = 12;
  const int oldImage = geo.Image;
  runtime::SetControlText(C::SetSquareTurnSpin, QStringLiteral("180"));
  // Makes one image allocation fail, so the rebuild below can't finish its new picture.
  runtime::FailNextImageAllocations(1);
  board::RebuildSetSquareSprite();
  // Set back to 0 so that no failure is left over for the second rebuild, which has to succeed
  // with the same turn.
  runtime::FailNextImageAllocations(0);
  EXPECT_EQ(Sprite(Names::SetSquare).Image, oldImage);
  EXPECT_TRUE(runtime::GetImageHandle(oldImage) != nullptr) << "the old picture is kept";

  board::RebuildSetSquareSprite();
  // The sprite is looked up again instead of read through geo, so the checks do not depend on the
  // entry staying in place during the rebuild.
  const shell::BoardSprite &turned = Sprite(Names::SetSquare);
  EXPECT_EQ(turned.X, 40);
  EXPECT_EQ(turned.Y, 60);
  EXPECT_EQ(turned.HomeX, 12);
  EXPECT_NEAR(Globals.ToolAnchorX, 40 + Globals.SheetWidth / 4, 0.5);
  const QImage &picture = *runtime::GetImageHandle(turned.Image);
  // The picture is square, so c is the centre on both axes.
  const int c = picture.width() / 2;
  const int cell = static_cast<int>(Globals.CellPixels);
  // Turned by 180 the apex points down: the inside lies below the long edge.
  EXPECT_EQ(qAlpha(picture.pixel(c + cell, c + 2 * cell)), 0x15);
  // The same distance on the other side of the long edge must be fully transparent; together the
  // two pixels show that the picture was turned at all.
  EXPECT_EQ(qAlpha(picture.pixel(c + cell, c - 2 * cell)), 0);
}

TEST_F(SetSquareTool, InsertButtonAddsTheLineAndDisablesItself) {
  // Enabled first, since a button that was disabled from the start would pass the last check
  // without proof.
  runtime::SetControlDisabled(C::SetSquareInsertLineButton, false);
  CentreAt(300, 300);
  board::InsertSetSquareLine();
  EXPECT_EQ(shell::ObjectList.items().size(), 1u);
  EXPECT_FALSE(Enabled(C::SetSquareInsertLineButton));
}

TEST_F(SetSquareTool, StartingAgainKeepsWhatIsSet) {
  // SetUp has already put the tool in its mode. Going back to Idle makes the first call a real
  // start and the second one a start while it is running.
  Globals.WorkMode = shell::WorkModeCodes::Idle;
  board::ActivateSetSquareTool();
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::SetSquare);
  EXPECT_EQ(Globals.ActiveSpriteName, Names::SetSquare.toString());
  EXPECT_FALSE(runtime::IsControlHidden(C::SetSquarePanel));
  EXPECT_TRUE(Enabled(C::ObjectControlApplyButton));
  // Values unlike those a fresh start would give; if the second call set up the panel or the
  // sprite again, they would be gone.
  runtime::SetControlText(C::SetSquareAngleRight, QStringLiteral("77"));
  Sprite(Names::SetSquare).X = 123;
  board::ActivateSetSquareTool();
  EXPECT_EQ(Text(C::SetSquareAngleRight), QStringLiteral("77"));
  EXPECT_EQ(Sprite(Names::SetSquare).X, 123);
}

} // namespace
