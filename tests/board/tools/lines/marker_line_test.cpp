// The segment markers and the marker-line tool: the start and its restart, the line
// committed between the tips, the arrows shown and their one-pixel steps, the switch
// between the markers, the marker in use kept as the current sprite, the plain pictures,
// the line directions with their number-position lists, and the two width spins.
#include "board/board_globals.h"
#include "board/instruments/sprite_list.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/lines/marker_panel.h"
#include "board/tools/lines/number_positions.h"
#include "board/zoom.h"
#include "runtime/core/list.h"
#include "runtime/core/text.h"
#include "runtime/images.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"

#include <array>
#include <string>

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
using board::NudgeDirection;
using boardtest::ToolFrameTest;
using shell::Globals;

// Both arrays keep the order left, up, down, right, because ShownArrows turns the index into a
// letter of "LUDR". Reordering one would mislabel its arrows in the expected strings.
constexpr std::array kGreenArrows{C::FromMarkerLeft, C::FromMarkerUp, C::FromMarkerDown, C::FromMarkerRight};
constexpr std::array kMagentaArrows{C::ToMarkerLeft, C::ToMarkerUp, C::ToMarkerDown, C::ToMarkerRight};

class MarkerTool : public ToolFrameTest {
public:
  void SetUp() override {
    ToolFrameTest::SetUp();
    CreateMarkerLineControls();
    // The number-position lists depend on this menu check, so it starts off. The list test
    // switches it case by case.
    Check(shell::ItemNumbers::ReadingMethod2, false);
  }

  static bool Shown(int control) { return !runtime::IsControlHidden(control); }

  // The arrows shown, as "L U D R" letters of the green and then the magenta set.
  static std::string ShownArrows() {
    // The result has ten characters: four for the green set, a space, four for the magenta set and
    // a closing space. A hidden arrow leaves a dot in its place, so "L..R .... " means green left
    // and right. Expected strings need the closing space too.
    std::string shown;
    for (const auto &group : {kGreenArrows, kMagentaArrows}) {
      for (std::size_t i = 0; i < group.size(); ++i) {
        shown += Shown(group[i]) ? "LUDR"[i] : '.';
      }
      shown += ' ';
    }
    return shown;
  }

  static void StartTool() {
    board::ActivateMarkerLineTool();
    TakeReached();
  }
};

TEST_F(MarkerTool, StartsWithTheMarkersAtHomeAndTheArrowsOfTheMarkerInUse) {
  StartTool();
  EXPECT_EQ(Globals.WorkMode, M::MarkerLine);
  EXPECT_EQ(board::KeepSpriteOnStow, 1);
  ExpectMarkersAtHome();
  EXPECT_EQ(runtime::GetControlState(C::LineObliqueButton), 1) << "the row starts oblique";
  // The start marker is in use and the direction is oblique, so all four green arrows show and the
  // magenta set stays hidden.
  EXPECT_EQ(ShownArrows(), "LUDR .... ");
  EXPECT_EQ(runtime::GetControlState(C::LineStyleCombo), 1) << "the row starts on the thin line";
  // The width field stays hidden while the style combo stands on 1. The adjustable width belongs
  // to state 6.
  EXPECT_TRUE(runtime::IsControlHidden(C::LineWidthWhole));
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
  EXPECT_TRUE(runtime::IsMenuItemDisabled(boardtest::kMenu, shell::ItemNumbers::Zoom5));
}

TEST_F(MarkerTool, StartingAgainWhileItRunsLeavesMarkersControlsAndStepSpinAlone) {
  StartTool();
  // This step moves the end marker off its home position and also takes it into use. A second
  // start that reset anything would show in the position, in the active name or in the arrows.
  board::NudgeMarker(Names::SegmentEndMarker, NudgeDirection::Down);
  runtime::SetControlState(C::StepSpin, 7);
  // Read after the step, so the comparison below is with the moved position and not with the home
  // position.
  const float endY = Marker(Names::SegmentEndMarker).Y;
  const std::string arrows = ShownArrows();

  StartTool();

  EXPECT_FLOAT_EQ(Marker(Names::SegmentEndMarker).Y, endY);
  EXPECT_FLOAT_EQ(Marker(Names::SegmentStartMarker).X, 360);
  EXPECT_EQ(Globals.ActiveSpriteName, Names::SegmentEndMarker);
  EXPECT_EQ(ShownArrows(), arrows);
  EXPECT_EQ(runtime::GetControlState(C::StepSpin), 7);
}

TEST_F(MarkerTool, CommitsOneLineFromTipToTipWithColourPageLayerAndUndoRecord) {
  StartTool();
  Globals.DrawColour = boardtest::kRed;
  Globals.CurrentLayer = 2;
  const int before = runtime::CountListElements(shell::ObjectList);
  struct Case {
    int State, Orientation;
    std::uint8_t Kind;
    float X2, Y2, X3;
  };
  // Start tip (365, 105), end tip (185, 105); spins at 3 and 5.
  runtime::SetControlText(C::LineWidthWhole, QStringLiteral("3"));
  // The two texts together give 3 + 5/10 = 3.5. State 6 stores this width, in X3 for the oblique
  // line and in Y2 for the horizontal one, while state 1 leaves X3 at 0.
  runtime::SetControlText(C::LineWidthTenths, QStringLiteral("5"));
  for (const Case c :
       {Case{1, 2, 7, 185, 105, 0}, Case{6, 2, 32, 185, 105, 3.5F}, Case{6, 0, 30, 180, 3.5F, 0}}) {
    SCOPED_TRACE("state " + std::to_string(c.State));
    runtime::SetControlState(C::LineStyleCombo, c.State);
    // The direction is written straight into the global. Going through the vertical button's fill
    // function would put both markers on one spot and change the tips the cases rely on.
    Globals.LineOrientation = static_cast<std::uint8_t>(c.Orientation);
    // Cleared for each case, so that the check at the end of the loop speaks for this one commit.
    runtime::ClearSeamsHit();
    board::AddSegmentBetweenMarkers();
    const shell::DrawingObject &line = *runtime::StepToLastElement(shell::ObjectList);
    EXPECT_EQ(line.Kind, c.Kind);
    // The horizontal line of adjustable width starts at the left tip, whichever marker that is: X1
    // is 185 and X2 holds the distance 365 - 185 = 180. The other two cases run from the start tip
    // at 365 and store the end tip in X2 and Y2.
    EXPECT_FLOAT_EQ(line.X1, c.State == 6 && c.Orientation == 0 ? 185 : 365);
    EXPECT_FLOAT_EQ(line.Y1, 105);
    EXPECT_FLOAT_EQ(line.X2, c.X2);
    EXPECT_FLOAT_EQ(line.Y2, c.Y2);
    EXPECT_FLOAT_EQ(line.X3, c.X3);
    EXPECT_EQ(line.Colour, boardtest::kRed);
    EXPECT_EQ(line.Page, 1);
    EXPECT_EQ(line.Layer, 2);
    EXPECT_EQ(line.Id, Globals.LastObjectId);
    // This has to stop the test on failure, because the next lines call back(), which is undefined
    // on an empty list.
    ASSERT_FALSE(shell::UndoList.items().empty());
    EXPECT_EQ(shell::UndoList.items().back().Id, line.Id) << "recorded for undo";
    EXPECT_EQ(shell::UndoList.items().back().Suppressed, shell::UndoMarkers::ObjectAdded);
    EXPECT_TRUE(runtime::SeamCallsHit().isEmpty());
  }
  EXPECT_EQ(runtime::CountListElements(shell::ObjectList), before + 3);
  EXPECT_FLOAT_EQ(Marker(Names::SegmentStartMarker).X, 360) << "the markers stay for the next segment";
}

TEST_F(MarkerTool, ShowsTheArrowsOfTheMarkerInUseByDirection) {
  StartTool();
  struct Case {
    QStringView Marker;
    int Orientation;
    const char *Shown;
  };
  // The marker in use picks the colour group and the direction picks the arrows within it: 0 gives
  // left and right, 1 gives up and down, 2 gives all four.
  for (const Case c :
       {Case{Names::SegmentStartMarker, 0, "L..R .... "}, Case{Names::SegmentStartMarker, 1, ".UD. .... "},
        Case{Names::SegmentEndMarker, 2, ".... LUDR "}, Case{Names::SegmentEndMarker, 1, ".... .UD. "}}) {
    Globals.ActiveSpriteName = c.Marker.toString();
    Globals.LineOrientation = static_cast<std::uint8_t>(c.Orientation);
    board::UpdateMarkerControls();
    EXPECT_EQ(ShownArrows(), c.Shown) << c.Orientation;
  }
  // The set square is neither of the two markers. The direction changes to 0 as well, so an update
  // that still acted would replace the up and down arrows left by the last case with left and
  // right.
  Globals.ActiveSpriteName = Names::SetSquare.toString();
  Globals.LineOrientation = 0;
  board::UpdateMarkerControls();
  EXPECT_EQ(ShownArrows(), ".... .UD. ") << "with neither marker in use nothing changes";
}

TEST_F(MarkerTool, TheVerticalButtonPutsBothMarkersOnTheMarkerInUse) {
  StartTool();
  // SwitchActiveMarker reads the button, so the state has to be set before the call. The end
  // marker at x 180 is then in use, and the start marker has to come over from 360.
  runtime::SetControlState(C::MarkerSwitchButton, 1);
  board::SwitchActiveMarker();
  board::FillVerticalNumberPositions(1);
  EXPECT_EQ(Globals.LineOrientation, 1);
  for (const QStringView name : {Names::SegmentStartMarker, Names::SegmentEndMarker}) {
    EXPECT_FLOAT_EQ(Marker(name).X, 180);
    EXPECT_FLOAT_EQ(Marker(name).Y, 75);
  }
  EXPECT_EQ(runtime::GetControlState(C::LineVerticalButton), 1);
  EXPECT_EQ(runtime::GetControlState(C::LineHorizontalButton), 0);
  EXPECT_EQ(runtime::GetControlState(C::LineObliqueButton), 0);
  EXPECT_EQ(ShownArrows(), ".... .UD. ");
}

TEST_F(MarkerTool, AnArrowOfTheOtherMarkerTakesItIntoUseWithoutTheSwitchButton) {
  StartTool();
  // Disabled by hand first, so that finding the button enabled afterwards proves that the arrow
  // did it.
  runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
  board::NudgeMarker(Names::SegmentEndMarker, NudgeDirection::Left);
  EXPECT_EQ(Globals.ActiveSpriteName, Names::SegmentEndMarker);
  // The arrow changes the marker in use but leaves this button as it was. The two can therefore
  // disagree, and ActiveSpriteName is the one that tells which marker is in use.
  EXPECT_EQ(runtime::GetControlState(C::MarkerSwitchButton), 0);
  EXPECT_FLOAT_EQ(Marker(Names::SegmentEndMarker).X, 179);
  EXPECT_FLOAT_EQ(Marker(Names::SegmentStartMarker).X, 360);
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
  EXPECT_EQ(Globals.QuickRedraw, 0);

  // At its limit the arrow redraws and enables "Übernehmen" without moving anything.
  Marker(Names::SegmentEndMarker).Y = Globals.SheetHeight - Marker(Names::SegmentEndMarker).Height;
  // Y now equals the sheet height less the marker height, the first position at which a step down
  // is refused. With the geometry test's numbers that is 700 - 30 = 670, while 669 still allows a
  // step.
  const float y = Marker(Names::SegmentEndMarker).Y;
  runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
  board::NudgeMarker(Names::SegmentEndMarker, NudgeDirection::Down);
  EXPECT_FLOAT_EQ(Marker(Names::SegmentEndMarker).Y, y);
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
}

TEST_F(MarkerTool, TheSwitchButtonDecidesTheMarkerInUse) {
  StartTool();
  for (const auto &[state, name] :
       {std::pair{1, Names::SegmentEndMarker}, std::pair{0, Names::SegmentStartMarker}}) {
    runtime::SetControlState(C::MarkerSwitchButton, state);
    board::SwitchActiveMarker();
    EXPECT_EQ(Globals.ActiveSpriteName, name);
    EXPECT_EQ(runtime::GetControlState(C::MarkerSwitchButton), state);
    EXPECT_EQ(runtime::CurrentElement(shell::BoardSprites)->Name, name);
  }
}

// Whatever moves the markers, takes the other one into use, presses on the board or builds
// the markers anew keeps the marker in use as the sprite list's current element, which
// "Abbrechen" and the zoom's anchor read; the board's drawing does not set it.
TEST_F(MarkerTool, TheMarkerInUseStaysTheCurrentSprite) {
  struct Case {
    const char *Name;
    void (*Act)();
  };
  const Case cases[] = {
      {"an arrow of the other marker",
       [] { board::NudgeMarker(Names::SegmentEndMarker, NudgeDirection::Left); }},
      {"a press on the marker not in use",
       [] {
         const shell::BoardSprite &other = Marker(Names::SegmentEndMarker);
         // The press goes to the middle of the marker as it stands now. The case before has moved
         // it one pixel left, so fixed coordinates would depend on the order of the cases.
         const board::BoardInput press{.CanvasX = runtime::RoundToInteger(other.X + other.Width / 2),
                                       .CanvasY = runtime::RoundToInteger(other.Y + other.Height / 2),
                                       .Buttons = 1};
         board::FindToolRow(M::MarkerLine)->Press(press);
         // The picked sprite is expected at the back of the list. A failed assertion leaves just
         // this lambda, so the loop goes on to check the current element.
         ASSERT_EQ(shell::BoardSprites.items().back().Name, Names::SegmentEndMarker)
             << "the press picked nothing";
       }},
      {"the markers made anew", board::CreateMarkerSprites},
      {"a zoom", [] { board::ApplyZoomLevel(runtime::RoundToInteger(Globals.ZoomLevel)); }},
  };
  StartTool();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Globals.ActiveSpriteName = Names::SegmentStartMarker.toString();
    // The cursor is moved off every sprite before each act. A case passes only if the act itself
    // sets the current element again, not because an earlier case left it right.
    shell::BoardSprites.cursor() = shell::BoardSprites.end();
    c.Act();
    const shell::BoardSprite *current = runtime::CurrentElement(shell::BoardSprites);
    // The expected name is read after the act, since some acts, such as an arrow of the other
    // marker, change the marker in use.
    EXPECT_EQ(current != nullptr ? current->Name.toStdString() : "none",
              Globals.ActiveSpriteName.toStdString());
  }
}

TEST_F(MarkerTool, PlainMarkersAreInvisibleAndCannotBePickedButTheArrowsMoveThem) {
  StartTool();
  runtime::SetControlState(C::HideMarkersCheck, 1);
  board::ChangeMarkerVisibility();
  const shell::BoardSprite &start = Marker(Names::SegmentStartMarker);
  EXPECT_FLOAT_EQ(start.X, 360);
  // Hiding swaps the picture but keeps position and size. The limits of the arrows are worked out
  // from the size, so an empty picture of other dimensions would shift them.
  EXPECT_FLOAT_EQ(start.Width, 10);
  EXPECT_FLOAT_EQ(start.Height, 30);
  const QImage &picture = *runtime::GetImageHandle(start.Image);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      ASSERT_EQ(qAlpha(picture.pixel(x, y)), 0) << x << ", " << y;
    }
  }
  // The point lies 5 pixels right of and 5 below the marker's corner at (360, 75), well inside its
  // 10 x 30 box. The box alone therefore does not decide a pick.
  EXPECT_FALSE(board::PickSpriteAt(shell::BoardSprites, 365, 80)) << "a click falls through the plain marker";

  board::NudgeMarker(Names::SegmentStartMarker, NudgeDirection::Up);
  EXPECT_FLOAT_EQ(Marker(Names::SegmentStartMarker).Y, 74);
  Globals.QuickRedraw = 1;
  board::RedrawBoard(boardtest::kCanvas, shell::BoardSprites);
  // After the step up the tip lies at 74 + 2 * 15 = 104, so the green line runs along row 104. The
  // magenta tip is at 180 + 15 / 3 = 185, which gives the column tested next. Both pixels lie away
  // from the markers themselves.
  EXPECT_GT(qGreen(Pixel(50, 104)), qRed(Pixel(50, 104))) << "the green line through the hidden tip";
  EXPECT_GT(qRed(Pixel(185, 300)), qGreen(Pixel(185, 300))) << "the magenta line through the other tip";

  runtime::SetControlState(C::HideMarkersCheck, 0);
  board::ChangeMarkerVisibility();
  EXPECT_TRUE(board::PickSpriteAt(shell::BoardSprites, 365, 80)) << "the normal picture can be grabbed";
  EXPECT_FLOAT_EQ(Marker(Names::SegmentStartMarker).Y, 74);
}

struct ListCase {
  void (*Fill)(int);
  bool ReadOnlyHorizontally;
  int Remembered; // horizontal or vertical position remembered before
  QStringList Entries;
  // A value of -1 stands for an empty list, where the selection is not compared.
  int Selected;
  int Placement;
  bool Enabled;
};

// A remembered position that the list lacks needs a replacement. The short horizontal list takes
// off 2, so 3 becomes 1 and 2 becomes 0. The vertical list of three keeps 2 but turns 3 into 0.
// The oblique lists ignore the remembered value and give placement 0. Entries are compared
// exactly, trailing spaces included.
const ListCase kLists[] = {
    {board::FillHorizontalNumberPositions,
     false,
     3,
     {"Ziffern oberhalb", "Ziffern unterhalb", "Ziffern oberhalb gedreht", "Ziffern unterhalb gedreht"},
     3,
     3,
     true},
    // Only two entries: a remembered rotated position shows as its plain twin.
    {board::FillHorizontalNumberPositions, true, 3, {"Ziffern oberhalb", "Ziffern unterhalb"}, 1, 1, true},
    {board::FillHorizontalNumberPositions, true, 2, {"Ziffern oberhalb", "Ziffern unterhalb"}, 0, 0, true},
    {board::FillVerticalNumberPositions,
     false,
     3,
     {"Ziffern links ", "Ziffern rechts ", "Ziffern links gedreht°", "Ziffern rechts gedreht"},
     3,
     3,
     true},
    {board::FillVerticalNumberPositions,
     true,
     2,
     {"Ziffern links ", "Ziffern rechts ", "Ziffern mittig"},
     2,
     2,
     true},
    {board::FillVerticalNumberPositions,
     true,
     3,
     {"Ziffern links ", "Ziffern rechts ", "Ziffern mittig"},
     0,
     0,
     true},
    {board::FillObliqueNumberPositions, false, 3, {"Lage 1 ", "Lage 2 "}, 0, 0, true},
    {board::FillObliqueNumberPositions, true, 3, {}, -1, 0, false},
};

TEST_F(MarkerTool, FillsTheNumberPositionsOfEachDirectionAndReadingMethod) {
  StartTool();
  for (const ListCase &c : kLists) {
    SCOPED_TRACE(c.Entries.join(QLatin1Char('|')).toStdString() +
                 " method 2: " + std::to_string(c.ReadOnlyHorizontally));
    Check(shell::ItemNumbers::ReadingMethod2, c.ReadOnlyHorizontally);
    // Both remembered positions get the same value, so a case need not say which of them its fill
    // function reads.
    Globals.HorizontalNumberPosition = c.Remembered;
    Globals.VerticalNumberPosition = c.Remembered;
    // No case expects 9, so a fill function that left the placement untouched would be caught,
    // even where 0 is expected.
    Globals.DimensionTextPlacement = 9;
    c.Fill(0);
    QStringList entries;
    for (int i = 0; i < runtime::CountControlItems(C::NumberPositionCombo); ++i) {
      entries << runtime::GetControlItemText(C::NumberPositionCombo, i);
    }
    EXPECT_EQ(entries, c.Entries);
    if (c.Selected >= 0) {
      EXPECT_EQ(runtime::GetControlState(C::NumberPositionCombo), c.Selected);
    }
    EXPECT_EQ(Globals.DimensionTextPlacement, c.Placement);
    EXPECT_EQ(!runtime::IsControlDisabled(C::NumberPositionCombo), c.Enabled);
  }
  EXPECT_EQ(Globals.HorizontalNumberPosition, 3) << "the remembered horizontal choice is kept";
}

TEST_F(MarkerTool, AChosenNumberPositionIsRememberedForItsDirection) {
  StartTool();
  board::FillVerticalNumberPositions(0);
  runtime::SetControlState(C::NumberPositionCombo, 2);
  // Setting the combo alone stores nothing. This call copies its state into the placement and into
  // the position remembered for the current direction, which the fill before it made vertical.
  board::ChooseNumberPosition();
  EXPECT_EQ(Globals.VerticalNumberPosition, 2);
  EXPECT_EQ(Globals.DimensionTextPlacement, 2);
  // Filling the horizontal list in between overwrites the combo, so the 2 found at the end has to
  // come from the remembered vertical position.
  board::FillHorizontalNumberPositions(0);
  EXPECT_EQ(runtime::GetControlState(C::NumberPositionCombo), Globals.HorizontalNumberPosition);
  board::FillVerticalNumberPositions(0);
  EXPECT_EQ(runtime::GetControlState(C::NumberPositionCombo), 2) << "the vertical choice comes back";
}

TEST_F(MarkerTool, EitherWidthSpinSetsTheWidthFromBoth) {
  StartTool();
  runtime::SetControlText(C::LineWidthWhole, QStringLiteral("3"));
  runtime::SetControlText(C::LineWidthTenths, QStringLiteral("5"));
  board::ChangeAdjustableLineWidth(); // spin 476 changed
  EXPECT_FLOAT_EQ(Globals.AdjustableLineWidth, 3.5F);
  // 3.5 rounds to the even 4, and 2.5 further down to the even 2. Both values are needed, since
  // plain rounding up of halves would also give 4 here but 3 there.
  EXPECT_EQ(Globals.BroadLineWidth, 4);
  board::ChangeAdjustableLineWidth(); // spin 475 changed afterwards
  EXPECT_FLOAT_EQ(Globals.AdjustableLineWidth, 3.5F);
  runtime::SetControlText(C::LineWidthWhole, QStringLiteral("2"));
  // The tenths text still holds 5, so changing just the whole part gives 2 + 5/10 = 2.5.
  board::ChangeAdjustableLineWidth();
  EXPECT_FLOAT_EQ(Globals.AdjustableLineWidth, 2.5F);
  EXPECT_EQ(Globals.BroadLineWidth, 2) << "rounded half to even";
  EXPECT_EQ(Globals.QuickRedraw, 0);
}

} // namespace
