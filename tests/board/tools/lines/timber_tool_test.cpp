// The timber tool: its start with the construction window and the element types in the
// line-type list, a second start, the elements committed between the marker tips with the
// frame of the window, and the line types back when the tool ends.
#include "board/board_globals.h"
#include "board/line_type_combo.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_sprites.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/lines/timber.h"
#include "board/tools/lines/timber_window.h"
#include "runtime/windows.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"

#include <QStringList>
#include <array>
#include <utility>
#include <vector>

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace TimberWindows = shell::WindowNumbers;
namespace Names = shell::BoardItemNames;
namespace K = shell::ObjectKindCodes;
using boardtest::ToolFrameTest;
using shell::Globals;

// The three direction toggles; the fixture has to create them before a tool is started that sets
// their state.
constexpr std::array kDirectionButtons{C::LineHorizontalButton, C::LineVerticalButton, C::LineObliqueButton};
constexpr int kHorizontalOrientation = 0;

// Adds to the tool-frame fixture the controls the line tools work with, and offers short ways to
// look at the line-type list, the construction window and the stored records.
class TimberTool : public ToolFrameTest {
public:
  void SetUp() override {
    ToolFrameTest::SetUp();
    // The create calls below name no window, so the one that receives the controls has to be
    // chosen first.
    runtime::UseWindowForControls(boardtest::kWindow);
    runtime::CreateContainerControl(C::DimensionPanel, 0, 0, 580, 40);
    runtime::CreateImageButtonControl(C::MarkerSwitchButton, 0, 0, 20, 20, 0, runtime::ImageButtonToggle);
    for (const int button : kDirectionButtons) {
      runtime::CreateImageButtonControl(button, 0, 0, 20, 20, 0, runtime::ImageButtonToggle);
    }
    // The base fixture may have made the spin already; a second control under the same number is
    // avoided.
    if (!runtime::IsControlValid(C::StepSpin)) {
      runtime::CreateSpinControl(C::StepSpin, 0, 0, 40, 20, 1, 999);
    }
  }

  void TearDown() override {
    // The construction window is separate from the board's own, and the tool may leave it hidden
    // but existing. It is closed here so that its inputs cannot reach the next test, and before
    // the base fixture takes down the rest.
    runtime::CloseAppWindow(TimberWindows::Timber);
    ToolFrameTest::TearDown();
  }

  static QStringList LineTypeEntries() {
    QStringList entries;
    for (int i = 0; i < runtime::CountControlItems(C::LineStyleCombo); ++i) {
      entries << runtime::GetControlItemText(C::LineStyleCombo, i);
    }
    return entries;
  }

  // Built from the shell's own table, so a change to the line types needs no change here.
  static QStringList SevenLineTypes() {
    QStringList entries;
    for (const shell::LineType &type : shell::kLineTypes) {
      entries << QString::fromUtf8(type.Entry);
    }
    return entries;
  }

  // A hidden window is still valid, and the second start of the tool leaves just that state, so
  // both questions are needed.
  static bool WindowShown() {
    return runtime::IsWindowValid(TimberWindows::Timber) && !runtime::IsWindowHidden(TimberWindows::Timber);
  }

  static std::vector<shell::DrawingObject> Records() {
    std::vector<shell::DrawingObject> records;
    for (const shell::DrawingObject &record : shell::ObjectList) {
      records.push_back(record);
    }
    return records;
  }

  // Relies on the commit appending its record to the end of the list, and returns a copy of it. If
  // nothing were added, this would be an older record, or there would be none to take; the wall
  // test therefore counts the records too.
  static shell::DrawingObject Commit() {
    board::AddTimberFrameElement();
    return Records().back();
  }
};

// After the start the line-type list no longer holds line types: its three entries are the element
// types, and its state picks the element to commit. The colour button is hidden, as each element
// type brings its own colour.
TEST_F(TimberTool, StartsWithTheWindowTheElementTypesAndTheMarkersAtHome) {
  board::ActivateTimberFrameTool();

  EXPECT_EQ(Globals.WorkMode, M::Timber);
  EXPECT_TRUE(WindowShown());
  EXPECT_EQ(LineTypeEntries(), QStringList({"Holzwand", "Traufe Hauptseite", "Traufe/Giebel Nebenseite"}));
  EXPECT_EQ(runtime::GetControlState(C::LineStyleCombo), 0);
  EXPECT_FALSE(runtime::IsControlDisabled(C::LineStyleCombo));
  EXPECT_TRUE(runtime::IsControlHidden(C::ColourButton));
  EXPECT_FALSE(runtime::IsControlHidden(C::DimensionPanel));
  EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
  EXPECT_TRUE(runtime::IsMenuItemDisabled(boardtest::kMenu, shell::ItemNumbers::Zoom5));
  EXPECT_EQ(board::KeepSpriteOnStow, 1);
  ExpectMarkersAtHome();
  EXPECT_EQ(runtime::GetControlState(C::LineObliqueButton), 1) << "the direction as LineOrientation says";
}

// The moved marker and the third list entry serve as traces. A full start would put the marker
// back at its home and the list back to 0, so both values surviving shows that the second start
// touches the window alone.
TEST_F(TimberTool, StartedAgainItOnlyHidesTheWindow) {
  board::ActivateTimberFrameTool();
  Marker(Names::SegmentEndMarker).X = 250;
  runtime::SetControlState(C::LineStyleCombo, 2);

  board::ActivateTimberFrameTool();

  EXPECT_EQ(Globals.WorkMode, M::Timber);
  EXPECT_FALSE(WindowShown());
  EXPECT_FLOAT_EQ(Marker(Names::SegmentEndMarker).X, 250);
  EXPECT_EQ(runtime::GetControlState(C::LineStyleCombo), 2);
}

TEST_F(TimberTool, CommitsAWallWithTheFrameOfTheWindowAndLeavesTheMarkersForTheNext) {
  board::ActivateTimberFrameTool();
  // The tool starts in the oblique direction, as the start test shows. Without this call the wall
  // would be stored as the oblique kind, with its thickness in X3 and not in Y2.
  board::ApplyLineOrientation(kHorizontalOrientation);
  runtime::SetControlState(C::TimberWidthCombo, 5); // "200"
  // Each input set here differs from the window's start value (80 for 60, ticked for unticked, 240
  // for 250), so the numbers in the record must have been read from the window at the commit. Sill
  // height 60 and floor height 15 are left at their start values.
  runtime::SetControlState(C::TimberFrameHeightCombo, 1);
  runtime::SetControlState(C::TimberSecondTopPlateCheck, 1);
  runtime::SetControlText(C::TimberWallHeightField, QStringLiteral("240"));
  const std::size_t before = Records().size();

  const shell::DrawingObject wall = Commit();

  // Checked before the fields, because Commit hands back the last record whether or not a new one
  // was added.
  ASSERT_EQ(Records().size(), before + 1);
  EXPECT_EQ(wall.Kind, K::TimberWallHorizontal);
  // A single element forms a group of its own, named by its own Id.
  EXPECT_EQ(wall.GroupId, wall.Id);
  EXPECT_EQ(wall.Page, 1);
  // The tips (365, 105) and (185, 105): the wall starts at the left one, B.
  EXPECT_FLOAT_EQ(wall.X1, 185);
  EXPECT_FLOAT_EQ(wall.Y1, 105);
  // The length, 365 - 185, and not the x of the second end.
  EXPECT_FLOAT_EQ(wall.X2, 180);
  EXPECT_FLOAT_EQ(wall.Y2, 200) << "the thickness as the list says";
  EXPECT_FLOAT_EQ(wall.Y3, 80);
  EXPECT_FLOAT_EQ(wall.X4, 60);
  EXPECT_FLOAT_EQ(wall.Y4, 1);
  EXPECT_FLOAT_EQ(wall.Value, 240);
  EXPECT_FLOAT_EQ(wall.Radius, 15);
  // The homes are still 5 to the left of the tips, 360 for 365 and 180 for 185. Although the wall
  // is stored from the left tip, the markers are not swapped, so the next element can be committed
  // from the same place.
  EXPECT_FLOAT_EQ(Marker(Names::SegmentStartMarker).X, 360);
  EXPECT_FLOAT_EQ(Marker(Names::SegmentEndMarker).X, 180);

  // Same markers, other element: an eaves line keeps the order of the markers, so it runs from 365
  // to 185, where the wall began at the left.
  runtime::SetControlState(C::LineStyleCombo, 1);
  const shell::DrawingObject eaves = Commit();
  EXPECT_EQ(eaves.Kind, K::TimberEavesMainSide);
  EXPECT_EQ(eaves.Id, wall.Id + 1);
  EXPECT_FLOAT_EQ(eaves.X1, 365);
  EXPECT_FLOAT_EQ(eaves.X2, 185);
  // For the wall the same five fields add up to 80 + 60 + 1 + 240 + 15 = 396. None of them can be
  // negative there, so a sum of 0 shows that no frame value was carried over.
  EXPECT_FLOAT_EQ(eaves.Y3 + eaves.X4 + eaves.Y4 + eaves.Value + eaves.Radius, 0);
}

// The colour is the element type's, whether or not a preview was drawn since the type was
// chosen, and whatever draw colour another tool left.
TEST_F(TimberTool, EachElementIsStoredInItsTypesColour) {
  board::ActivateTimberFrameTool();
  const std::pair<int, std::int32_t> cases[] = {{0, 0x00003366}, {1, 0x00000099}, {2, 0x00009900}};
  for (const auto &[type, colour] : cases) {
    SCOPED_TRACE(type);
    // A colour that belongs to none of the element types, so a record stored in the current draw
    // colour would be noticed. It also serves to show afterwards that the commit put nothing in
    // its place.
    Globals.DrawColour = 0x00123456;
    runtime::SetControlState(C::LineStyleCombo, type);
    EXPECT_EQ(Commit().Colour, colour);
    EXPECT_EQ(Globals.DrawColour, 0x00123456) << "the commit leaves the draw colour";
  }
}

// Commits once with the start values, then changes the ground area and the controls of the other
// three tabs and commits again. The markers do not move in between, so a difference between the
// records could only come from those controls.
TEST_F(TimberTool, TheOtherTabsAndTheGroundAreaChangeNothingThatIsStored) {
  board::ActivateTimberFrameTool();
  const shell::DrawingObject first = Commit();
  for (const int field : {C::TimberAreaWidthField, C::TimberAreaLengthField, C::TimberDoorWidthField,
                          C::TimberDoorHeightField, C::TimberWindowWidthField, C::TimberWindowHeightField,
                          C::TimberBeamHeightField, C::TimberBeamWidthField, C::TimberBeamSpacingField}) {
    runtime::SetControlText(field, QStringLiteral("999"));
  }
  runtime::SetControlState(C::TimberHipRoofOption, 1);
  runtime::SetControlState(C::TimberTabsInner, 2);
  // The frame page is now hidden as well, and its values must still be read.
  board::ShowTimberTabPage(board::TimberTabs::Roof);

  const shell::DrawingObject second = Commit();

  // Goes through the geometry and frame fields by pointer to member. The Id is left out on
  // purpose, since each commit takes a new one.
  for (const auto field : {&shell::DrawingObject::X1, &shell::DrawingObject::Y1, &shell::DrawingObject::X2,
                           &shell::DrawingObject::Y2, &shell::DrawingObject::X3, &shell::DrawingObject::Y3,
                           &shell::DrawingObject::X4, &shell::DrawingObject::Y4, &shell::DrawingObject::Value,
                           &shell::DrawingObject::Radius}) {
    EXPECT_FLOAT_EQ(second.*field, first.*field);
  }
  EXPECT_EQ(second.Kind, first.Kind);
}

TEST_F(TimberTool, TheNextToolFindsTheSevenLineTypesWithItsOwnEntryAndTheWindowGone) {
  board::ActivateTimberFrameTool();
  // Leaves the last element type selected, so the thin line found below must have been chosen by
  // the next tool and is not a leftover position.
  runtime::SetControlState(C::LineStyleCombo, 2);

  // Nothing ends the timber tool first: starting another tool has to do that, refill the list and
  // then select its own entry, in this order, because refilling after the choice would lose it.
  board::ActivateMarkerLineTool();

  EXPECT_EQ(Globals.WorkMode, M::MarkerLine);
  EXPECT_EQ(LineTypeEntries(), SevenLineTypes());
  EXPECT_EQ(runtime::GetControlState(C::LineStyleCombo), 1)
      << "the marker line's row starts on the thin line";
  EXPECT_FALSE(WindowShown());
}

// The list is filled with a single element name by hand and the mode is set directly, so no tool
// has to be started. The reset must look at the mode that is ending: only for the timber mode do
// the seven line types come back, and for the others the list is left without them.
TEST_F(TimberTool, OnlyTheEndOfTheTimberToolRefillsTheLineTypes) {
  struct Case {
    std::uint8_t Mode;
    bool Refilled;
  };
  for (const Case c : {Case{M::Timber, true}, Case{M::MarkerLine, false}, Case{M::Idle, false}}) {
    SCOPED_TRACE(c.Mode);
    runtime::ClearControlItems(C::LineStyleCombo);
    runtime::AddControlItem(C::LineStyleCombo, -1, QStringLiteral("Holzwand"));
    Globals.WorkMode = c.Mode;
    board::ResetToolState();
    // One comparison serves both outcomes: equal lists are demanded after the timber mode and
    // unequal ones after the other two.
    EXPECT_EQ(LineTypeEntries() == SevenLineTypes(), c.Refilled);
  }
}

} // namespace
