// The three- and four-point curve tool on a test board: its start with the handles at their
// homes, the handle options and coordinate spins, the stored curve and the handle that
// follows the mouse.
#include "board/board_globals.h"
#include "board/line_type_combo.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/curves/curve.h"
#include "runtime/canvas_backing.h"
#include "runtime/images.h"
#include "shell/board_items.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"

#include <QDir>
#include <vector>

namespace {

using boardtest::ToolFrameTest;
namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;
namespace Kinds = shell::ObjectKindCodes;
namespace States = board::LineTypeStates;
using shell::Globals;

constexpr int kThree = 3;
constexpr int kFour = 4;
constexpr int kNoHandle = 999; // no control of the test board

// The home is kept in level 5 units; a start at zoom level 10 doubles it, so D's (80, 30) becomes
// (160, 60) on the canvas.
struct HandleHome {
  QStringView Name;
  float HomeX, HomeY; // at zoom level 5
};
// The order A, B, C, D is shared with kOptions, kSpins and the slots of CurveHandlePoints, so one
// index means the same handle in all four. No two handles have the same X, which lets a mixed-up
// slot show.
constexpr HandleHome kHomes[] = {
    {Names::CurveHandleA, 20, 30},
    {Names::CurveHandleB, 40, 10},
    {Names::CurveHandleC, 60, 50},
    {Names::CurveHandleD, 80, 30},
};

constexpr std::array kOptions{C::CurveHandleAOption, C::CurveHandleBOption, C::CurveHandleCOption,
                              C::CurveHandleDOption};
// Handle i owns the entries 2 * i (X) and 2 * i + 1 (Y). PlaceAll counts on this pairing, so a
// spin added or moved here must keep it.
constexpr std::array kSpins{C::CurveHandleAX, C::CurveHandleAY, C::CurveHandleBX, C::CurveHandleBY,
                            C::CurveHandleCX, C::CurveHandleCY, C::CurveHandleDX, C::CurveHandleDY};

// Test board with the controls and handle sprites that the curve tests drive. The tool keeps its
// state in globals, so each test begins with Start and reads the outcome from sprites,
// CurveHandlePoints, controls and the object list.
class CurveTool : public ToolFrameTest {
public:
  void SetUp() override {
    ToolFrameTest::SetUp();
    runtime::CreateContainerControl(C::CurveHandlePanel, 0, 0, 580, 40);
    for (const int option : kOptions) {
      runtime::CreateOptionControl(option, 0, 0, 20, 20, QString());
    }
    for (const int spin : kSpins) {
      // The range up to 5000 leaves room for every coordinate the tests type or expect, the
      // largest being 321.
      runtime::CreateSpinControl(spin, 0, 0, 60, 19, 0, 5000);
    }
    runtime::CreateLabelControl(C::CurveHandleBXCaption, 0, 0, 60, 15, QStringLiteral("x"));
    runtime::CreateLabelControl(C::CurveHandleBYCaption, 0, 0, 60, 15, QStringLiteral("y"));
    runtime::CreateButtonControl(C::InsertCurveButton, 0, 0, 120, 30, QString());
    runtime::CreateSpinControl(C::StepSpin, 0, 0, 60, 19, 0, 999);
    for (const HandleHome &home : kHomes) {
      // Sprites are added at (0, 0) and get their homes separately, so a handle found at its home
      // place after a start was put there by the tool and not by this setup.
      shell::BoardSprite &sprite =
          AddSprite(home.Name, 0, 0, runtime::MakeImage(runtime::kAnyNumber, 10, 10));
      sprite.Width = 10;
      sprite.Height = 10;
      sprite.HomeX = home.HomeX;
      sprite.HomeY = home.HomeY;
    }
    Globals.DrawColour = boardtest::kRed;
  }
  // The point count and KeepSpriteOnStow are globals that outlive the fixture. A three-point test
  // would otherwise hand its count on to the next test in the same process.
  void TearDown() override {
    board::CurvePointCount = kFour;
    board::KeepSpriteOnStow = 0;
    ToolFrameTest::TearDown();
  }

  // StartCurveTool takes no argument and finds the number of points in the global, so the count
  // has to be set before the call.
  static void Start(int points) {
    board::CurvePointCount = points;
    board::StartCurveTool();
  }
  // Returns a reference, so tests can also move the sprite through it. An unknown name fails the
  // test but still yields the first sprite, because a reference must bind to something; the list
  // must therefore not be empty.
  static shell::BoardSprite &Sprite(QStringView name) {
    for (shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name == name) {
        return sprite;
      }
    }
    ADD_FAILURE() << name.toString().toStdString();
    return *shell::BoardSprites.begin();
  }
  // A typed number in a coordinate spin, as its change event hands it on.
  static void Type(int spin, int value) {
    // The text goes in first: the move is told only the spin's number and has to take the value
    // from the control.
    runtime::SetControlText(spin, QString::number(value));
    board::MoveCurveHandleBySpin(spin);
  }
  // Writes the canvas to a picture only when BRETTOLO_SNAPSHOT_DIR names a folder, so an ordinary
  // run leaves no files. The result of the save is not checked and cannot fail a test.
  static void Snap(const QString &name) {
    const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
    if (!folder.isEmpty()) {
      Canvas().save(QDir(folder).filePath(name));
    }
  }
  // Every handle to the canvas place of kHomes (zoom level 5), through its option and spins.
  static void PlaceAll() {
    const int options[] = {C::CurveHandleAOption, C::CurveHandleBOption, C::CurveHandleCOption,
                           C::CurveHandleDOption};
    // Each handle is selected before its spins are typed, since a spin moves the handle in use.
    // For i = 2 that is option C, then spins 4 and 5 with 60 and 50. The loop ends with D in use,
    // which later tests build on.
    for (std::size_t i = 0; i < std::size(kHomes); ++i) {
      board::SelectCurveHandle(options[i]);
      Type(kSpins[2 * i], static_cast<int>(kHomes[i].HomeX));
      Type(kSpins[2 * i + 1], static_cast<int>(kHomes[i].HomeY));
    }
  }
  // Copies the object list in its own order, so back() is the last entry. Callers take back() by
  // value, since the vector is gone once the statement ends.
  static std::vector<shell::DrawingObject> Records() {
    std::vector<shell::DrawingObject> records;
    for (const shell::DrawingObject &object : shell::ObjectList) {
      records.push_back(object);
    }
    return records;
  }
  // The result follows the order of kSpins, so it can be compared directly with a list written X
  // before Y.
  static std::vector<int> EnabledSpins() {
    std::vector<int> enabled;
    for (const int spin : kSpins) {
      if (!runtime::IsControlDisabled(spin)) {
        enabled.push_back(spin);
      }
    }
    return enabled;
  }
  // Returns every option that is set instead of the first one, so a second option left on by
  // mistake breaks the comparison.
  static std::vector<int> SelectedOptions() {
    std::vector<int> selected;
    for (const int option : kOptions) {
      if (runtime::GetControlState(option) != 0) {
        selected.push_back(option);
      }
    }
    return selected;
  }
};

TEST_F(CurveTool, StartsWithHandleAInUseAndTheHandlesAtTheirHomesOfTheZoom) {
  UseSheet({.ZoomLevel = 10});
  // Three points go first on purpose: both passes share one board, and a four-point start before
  // them could leave B at the very place the last check rules out.
  for (const int points : {kThree, kFour}) {
    SCOPED_TRACE(points);
    Start(points);
    EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::Curve);
    EXPECT_EQ(Globals.ActiveSpriteName, Names::CurveHandleA);
    EXPECT_EQ(SelectedOptions(), std::vector<int>{C::CurveHandleAOption});
    EXPECT_EQ(EnabledSpins(), (std::vector<int>{C::CurveHandleAX, C::CurveHandleAY}));
    EXPECT_EQ(board::KeepSpriteOnStow, 1);
    EXPECT_EQ(runtime::GetControlState(points == kFour ? C::FourPointCurveButton : C::ThreePointCurveButton),
              1);
    EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
    // After a start the apply button is ready at once, while the insert button waits until a
    // handle has been moved.
    EXPECT_TRUE(runtime::IsControlDisabled(C::InsertCurveButton));
    EXPECT_EQ(runtime::GetControlText(C::InsertCurveButton), QStringLiteral("Kurve einfügen"));
    // Handle D at home (80, 30) lies at (160, 60) on the canvas at zoom level 10.
    EXPECT_FLOAT_EQ(Sprite(Names::CurveHandleD).X, 160);
    EXPECT_FLOAT_EQ(board::CurveHandlePoints[3].Y, 60);
    EXPECT_EQ(runtime::GetControlText(C::CurveHandleDX), QStringLiteral("160"));
    EXPECT_EQ(runtime::GetControlText(C::CurveHandleDY), QStringLiteral("60"));
    // Handle B is placed and offered with four points only.
    for (const int control : {C::CurveHandleBOption, C::CurveHandleBX, C::CurveHandleBY,
                              C::CurveHandleBXCaption, C::CurveHandleBYCaption}) {
      EXPECT_EQ(runtime::IsControlHidden(control), points == kThree) << control;
    }
    // B's home X of 40 is 80 at zoom level 10. Only the four-point start may put it there.
    EXPECT_EQ(Sprite(Names::CurveHandleB).X == 80, points == kFour);
  }
}

// Each case first selects Before to get a known state, then Chosen. Exactly one option and its X
// and Y spins may be on afterwards, and the choice alone must not move a point.
TEST_F(CurveTool, AHandleOptionEnablesOnlyItsOwnSpinPair) {
  struct Case {
    const char *Name;
    int Before;
    int Chosen;
    QStringView Active;
    std::vector<int> Selected;
    std::vector<int> Enabled;
  };
  const Case cases[] = {
      {"B after A",
       C::CurveHandleAOption,
       C::CurveHandleBOption,
       Names::CurveHandleB,
       {C::CurveHandleBOption},
       {C::CurveHandleBX, C::CurveHandleBY}},
      {"D after C",
       C::CurveHandleCOption,
       C::CurveHandleDOption,
       Names::CurveHandleD,
       {C::CurveHandleDOption},
       {C::CurveHandleDX, C::CurveHandleDY}},
      {"C again",
       C::CurveHandleCOption,
       C::CurveHandleCOption,
       Names::CurveHandleC,
       {C::CurveHandleCOption},
       {C::CurveHandleCX, C::CurveHandleCY}},
      // The handle in use stays as it was and every spin is off.
      {"a number of no handle", C::CurveHandleDOption, kNoHandle, Names::CurveHandleD, {}, {}},
  };
  Start(kFour);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    board::SelectCurveHandle(c.Before);
    // A copy, not a reference, so the points before the choice can be held against those after it.
    const std::array points = board::CurveHandlePoints;
    runtime::ClearSeamsHit();
    board::SelectCurveHandle(c.Chosen);
    EXPECT_EQ(Globals.ActiveSpriteName, c.Active);
    EXPECT_EQ(SelectedOptions(), c.Selected);
    EXPECT_EQ(EnabledSpins(), c.Enabled);
    // Expected in every case, including the number that belongs to no handle.
    EXPECT_EQ(Globals.QuickRedraw, 1);
    for (std::size_t slot = 0; slot < points.size(); ++slot) {
      EXPECT_FLOAT_EQ(board::CurveHandlePoints[slot].X, points[slot].X) << slot;
      EXPECT_FLOAT_EQ(board::CurveHandlePoints[slot].Y, points[slot].Y) << slot;
    }
  }
}

TEST_F(CurveTool, ACoordinateSpinMovesOnlyTheHandleInUseAndItsPoint) {
  Start(kFour);
  PlaceAll();
  // PlaceAll leaves D in use, so C has to be selected before its spins can move it.
  board::SelectCurveHandle(C::CurveHandleCOption);
  // The start leaves this button enabled. Turning it off here makes the later check show that
  // typing a coordinate enables it again.
  runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
  Type(C::CurveHandleCX, 321);
  Type(C::CurveHandleCY, 123);
  EXPECT_FLOAT_EQ(Sprite(Names::CurveHandleC).X, 321);
  EXPECT_FLOAT_EQ(Sprite(Names::CurveHandleC).Y, 123);
  EXPECT_FLOAT_EQ(board::CurveHandlePoints[2].X, 321);
  EXPECT_FLOAT_EQ(board::CurveHandlePoints[2].Y, 123);
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
  // C is left out; the other three must still stand where PlaceAll put them, both as sprites and,
  // checked by X, as points.
  const HandleHome others[] = {kHomes[0], kHomes[1], kHomes[3]};
  for (const HandleHome &home : others) {
    EXPECT_FLOAT_EQ(Sprite(home.Name).X, home.HomeX) << home.Name.toString().toStdString();
    EXPECT_FLOAT_EQ(Sprite(home.Name).Y, home.HomeY) << home.Name.toString().toStdString();
  }
  EXPECT_FLOAT_EQ(board::CurveHandlePoints[0].X, 20);
  EXPECT_FLOAT_EQ(board::CurveHandlePoints[1].X, 40);
  EXPECT_FLOAT_EQ(board::CurveHandlePoints[3].X, 80);

  // No sprite carries the name in use: nothing is stored.
  Globals.ActiveSpriteName = QStringLiteral("KeinGriff");
  // The 7 must reach neither the sprite nor slot 2; both keep the 321 typed earlier.
  Type(C::CurveHandleCX, 7);
  EXPECT_FLOAT_EQ(Sprite(Names::CurveHandleC).X, 321);
  EXPECT_FLOAT_EQ(board::CurveHandlePoints[2].X, 321);
}

// "Kurve einfügen" waits for a move of a handle, adds the curve, and waits for the next move.
TEST_F(CurveTool, KurveEinfuegenIsOfferedAfterEveryMoveOfAHandle) {
  Start(kFour);
  EXPECT_TRUE(runtime::IsControlDisabled(C::InsertCurveButton));
  // Two different places for A, which is in use after the start, so the two stored curves can be
  // told apart.
  for (const int x : {100, 140}) {
    Type(C::CurveHandleAX, x);
    EXPECT_FALSE(runtime::IsControlDisabled(C::InsertCurveButton)) << x;
    board::InsertCurveFromButton();
    EXPECT_TRUE(runtime::IsControlDisabled(C::InsertCurveButton)) << x;
  }
  const std::vector<shell::DrawingObject> records = Records();
  ASSERT_EQ(records.size(), 2u);
  // X3 holds the curve's start, which is handle A. At zoom level 5 the canvas pixel is stored
  // undivided, so 100 stays 100.
  EXPECT_FLOAT_EQ(records[0].X3, 100);
  EXPECT_FLOAT_EQ(records[1].X3, 140);
}

TEST_F(CurveTool, UebernehmenStoresTheCurveByTheLineTypeAndTheToolGoesOn) {
  struct Case {
    int State;
    std::uint8_t Kind;
  };
  const Case cases[] = {{States::GuideLine, Kinds::GuideCurve},
                        {States::ThinLine, Kinds::ThinCurve},
                        {States::WideSolid, Kinds::WideCurve}};
  Start(kFour);
  Globals.DrawColour = boardtest::kRed; // the tool button brought back the curve's own colour
  PlaceAll();
  // Set after the start and before the commits; the records below must carry this layer 2.
  Globals.CurrentLayer = 2;
  for (const Case &c : cases) {
    // The line type alone decides the kind of the record: the points, colour and layer stay the
    // same through all three commits.
    runtime::SetControlState(C::LineStyleCombo, c.State);
    board::CommitToolAction();
    const shell::DrawingObject curve = Records().back();
    EXPECT_EQ(curve.Kind, c.Kind) << c.State;
  }
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::Curve);
  ASSERT_FALSE(shell::UndoList.items().empty());
  EXPECT_EQ(shell::UndoList.items().back().Id, Records().back().Id) << "recorded for undo";

  // Without a move, each commit stores the same points under the next id.
  const std::vector<shell::DrawingObject> records = Records();
  ASSERT_EQ(records.size(), 3u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const shell::DrawingObject &curve = records[i];
    // Ids count from 1 on the board's empty list, and every curve is a group of its own with its
    // id as the group id.
    EXPECT_EQ(curve.Id, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(curve.GroupId, curve.Id);
    EXPECT_EQ(curve.Colour, boardtest::kRed);
    EXPECT_EQ(curve.Page, 1);
    EXPECT_EQ(curve.Layer, 2);
    EXPECT_EQ(curve.PageDocType, shell::DocumentTypeCodes::A4Landscape);
    EXPECT_EQ(curve.PagePaperStyle, shell::PaperStyleCodes::BlankDrawingSheet);
    // B, C, A, D.
    const float want[] = {40, 10, 60, 50, 20, 30, 80, 30};
    // The record keeps the two controls first, then start and end, so the handles come out as B,
    // C, A, D and not in slot order.
    const float got[] = {curve.X1, curve.Y1, curve.X2, curve.Y2, curve.X3, curve.Y3, curve.X4, curve.Y4};
    for (std::size_t f = 0; f < std::size(want); ++f) {
      EXPECT_FLOAT_EQ(got[f], want[f]) << "record " << i << " field " << f;
    }
  }
}

// A's X typed as 300 canvas pixels is stored as 150. C was not moved: its home X of 60 stands at
// 120 on the canvas and comes back as 60, and the first control must equal it because B has no
// place of its own.
TEST_F(CurveTool, AThreePointCurveIsStoredWithBOnCAndAtZoomTenHalved) {
  UseSheet({.ZoomLevel = 10});
  Start(kThree);
  Type(C::CurveHandleAX, 300);
  board::CommitToolAction();
  const shell::DrawingObject curve = Records().back();
  EXPECT_FLOAT_EQ(curve.X3, 150);
  EXPECT_FLOAT_EQ(curve.X1, curve.X2);
  EXPECT_FLOAT_EQ(curve.Y1, curve.Y2);
  EXPECT_FLOAT_EQ(curve.X2, 60);
}

// B's own home is (40, 10), so finding it at (250, 140) after the second start shows that it took
// over the place C was left at.
TEST_F(CurveTool, TheFourPointToolAfterTheThreePointToolPutsBWhereCWasLeft) {
  Start(kThree);
  board::SelectCurveHandle(C::CurveHandleCOption);
  Type(C::CurveHandleCX, 250);
  Type(C::CurveHandleCY, 140);
  board::SelectCurveHandle(C::CurveHandleDOption); // records the homes
  // Needs the selection of D just before it: that step records where C was left, and this start
  // reads it.
  Start(kFour);
  EXPECT_FLOAT_EQ(Sprite(Names::CurveHandleB).X, 250);
  EXPECT_FLOAT_EQ(Sprite(Names::CurveHandleB).Y, 140);
  EXPECT_FLOAT_EQ(board::CurveHandlePoints[1].X, 250);
  EXPECT_EQ(runtime::GetControlText(C::CurveHandleBX), QStringLiteral("250"));
}

TEST_F(CurveTool, TheReleaseFollowsTheDraggedHandleOnlyWhileMoveLineIsChecked) {
  Start(kFour);
  PlaceAll();
  const board::ToolRow *row = board::FindToolRow(shell::WorkModeCodes::Curve);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->Release, nullptr);
  // Unchecked comes first, while slot 3 still holds the 80 from PlaceAll. The sprite then stands
  // at 99 and the point must stay; when checked, the 111 must arrive in the point.
  for (const bool checked : {false, true}) {
    runtime::SetControlState(C::MoveLineCheck, checked ? 1 : 0);
    // Writes the sprite's place directly, as a drag would leave it, so that the point can change
    // only through the release.
    Sprite(Names::CurveHandleD).X = checked ? 111 : 99; // D is in use
    // Counted after the check box and sprite are set, so the difference covers the release alone.
    const quint64 paintsBefore = runtime::GetCanvasChangeCount(C::BoardCanvas);
    row->Release(board::BoardInput{});
    EXPECT_FLOAT_EQ(board::CurveHandlePoints[3].X, checked ? 111 : 80) << checked;
    EXPECT_EQ(runtime::GetCanvasChangeCount(C::BoardCanvas) - paintsBefore, 1U)
        << "one release, one redraw of the board; moved line " << checked;
  }
}

TEST_F(CurveTool, ThePreviewAndTheStoredCurveRunThroughTheHandles) {
  Start(kFour);
  // The preview checks below look for pure red, so the colour is set after the start and before
  // any handle moves.
  Globals.DrawColour = boardtest::kRed;
  PlaceAll();
  runtime::SetControlState(C::LineStyleCombo, States::ThinLine);
  board::SelectCurveHandle(C::CurveHandleDOption);
  // D leaves its home (80, 30) for (90, 80), so the end of the curve is looked for at a place that
  // only the spins gave it.
  Type(C::CurveHandleDX, 90);
  Type(C::CurveHandleDY, 80);
  // The curve starts at A's corner (20, 30) and ends at D's (90, 80); the corner opposite
  // the bend is not on it.
  EXPECT_EQ(Pixel(20, 30), qRgb(255, 0, 0));
  EXPECT_EQ(Pixel(90, 80), qRgb(255, 0, 0));
  EXPECT_NE(Pixel(5, 95), qRgb(255, 0, 0));
  Snap(QStringLiteral("curve_preview.png"));

  board::CommitToolAction();
  Render();
  EXPECT_TRUE(Inked(20, 30));
  EXPECT_TRUE(Inked(90, 80));
  // Compared with the pixel at the curve's start instead of a fixed red, so the check does not
  // depend on the exact shade the stored line is drawn in.
  EXPECT_NE(Pixel(5, 95), Pixel(20, 30));
  Snap(QStringLiteral("curve_stored.png"));
}

} // namespace
