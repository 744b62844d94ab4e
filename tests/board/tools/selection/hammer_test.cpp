// "Objekt bearbeiten" on a test board: a found line, arc or timber element taken back into
// its tool with its own settings and the old record hidden; "Übernehmen" replacing it; a
// reopening that starts no tool releasing the object at once; another tool started while
// an object is open releasing it; a found series opened for moving in its own style; the
// button's reaction by page kind and object-kind entry.
#include "board/instruments/instrument_globals.h"
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/search_marks.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/instruments/compass.h"
#include "board/tools/lines/marker_line_geometry.h"
#include "board/tools/selection/eraser.h"
#include "board/tools/selection/eraser_geometry.h"
#include "board/tools/selection/group_move_load.h"
#include "board/tools/selection/hammer.h"
#include "board/tools/selection/reopen.h"
#include "board/tools/series/series_group_move.h"
#include "board/tools/step_moves.h"
#include "runtime/core/list.h"
#include "shell/board_scale.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "tests/board/tools/instrument_tool_fixture.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
using boardtest::InstrumentToolTest;
using shell::DrawingObject;
using shell::Globals;

constexpr shell::Colour32 kRed = boardtest::kRed; // 0xAABBGGRR
// The same red in Qt's order, alpha, red, green, blue, for comparison with pixels. The board's
// colours have red in the lowest byte, which is why kBlue below is written with the same digits.
constexpr QRgb kRedRgb = 0xFFFF0000u;
constexpr shell::Colour32 kGreen = boardtest::kGreen;
constexpr shell::Colour32 kBlue = static_cast<shell::Colour32>(0xFFFF0000u);
// Ends are turned into marker places and back in float arithmetic, so they are compared with a
// small tolerance and not exactly.
constexpr float kNear = 1e-3F;
// Gives entries 0 to 24, which covers 22, the highest number that the button test selects.
constexpr int kKindEntries = 25;

constexpr std::array kMarkerArrows{C::FromMarkerLeft, C::FromMarkerUp, C::FromMarkerDown, C::FromMarkerRight,
                                   C::ToMarkerLeft,   C::ToMarkerUp,   C::ToMarkerDown,   C::ToMarkerRight};
// The position in this array is the value of Globals.LineOrientation: 0 horizontal, 1 vertical, 2
// oblique. The tests index it with the expected orientation, so the order must stay.
constexpr std::array kDirectionButtons{C::LineHorizontalButton, C::LineVerticalButton, C::LineObliqueButton};

class Hammer : public InstrumentToolTest {
protected:
  // The controls and the release procedure must be there before a tool can start. The drawing
  // colour is set to blue so that a red taken from a record shows as a change, and the last call
  // discards the calls logged so far.
  void SetUp() override {
    InstrumentToolTest::SetUp();
    BuildControls();
    InstallRelease();
    Globals.WorkMode = M::ObjectSearch;
    Globals.DrawColour = kBlue;
    board::ClearSearchMarks();
    TakeReached();
  }

  static void BuildControls() {
    runtime::UseWindowForControls(boardtest::kWindow);
    runtime::CreateContainerControl(C::DimensionPanel, 0, 0, 580, 40);
    runtime::CreateCheckBoxControl(C::HideMarkersCheck, 0, 0, 50, 20, QStringLiteral("Marker ausblenden"));
    runtime::CreateImageButtonControl(C::MarkerSwitchButton, 0, 0, 20, 20, 0, runtime::ImageButtonToggle);
    for (const int arrow : kMarkerArrows) {
      runtime::CreateImageButtonControl(arrow, 0, 0, 20, 20, 0);
    }
    for (const int button : kDirectionButtons) {
      runtime::CreateImageButtonControl(button, 0, 0, 20, 20, 0, runtime::ImageButtonToggle);
    }
    runtime::CreateComboBoxControl(C::ObjectKindCombo, 0, 0, 300, 20);
    for (int entry = 0; entry < kKindEntries; ++entry) {
      runtime::AddControlItem(C::ObjectKindCombo, -1, QString::number(entry));
    }
    for (const int button : {C::DeleteObjectButton, C::DeleteTextButton, C::EditFoundObjectButton,
                             C::NextHitButton, C::DeleteKindButton}) {
      runtime::CreateButtonControl(button, 0, 0, 50, 20, QString());
    }
    for (const int panel : {C::ObjectKindPanel, C::ObjectFillPanel, C::TechDrawingToolBar, C::TextCalcToolBar,
                            C::ScriptToolBar, C::PaintToolBar}) {
      runtime::CreateContainerControl(panel, 0, 0, 100, 30);
    }
    runtime::CreateButtonControl(C::CloseObjectButton, 0, 0, 50, 20, QString());
    runtime::CreateLabelControl(C::ToolBarTitle, 0, 0, 200, 20, QString());
    runtime::CreateLabelControl(C::InstructionLabel, 0, 0, 200, 100, QString());
    runtime::CreateHelpViewControl(C::HelpView, 0, 0, 100, 100, QString());
    runtime::CreateEditorControl(C::BoardTextEditor, 0, 0, 200, 100);
    // The editor starts disabled because the button test checks which case enables it.
    runtime::SetControlDisabled(C::BoardTextEditor, true);
  }

  // The release as the worksheet does it: the object's records shown, the id cleared.
  static void InstallRelease() {
    shell::ProgramProcedures fakes;
    fakes.EnterIdleMode = [] { Calls().append("EnterIdleMode"); };
    fakes.HideStepMoveControls = [] { Calls().append("HideStepMoveControls"); };
    fakes.ReleaseEditedObject = [] {
      Calls().append("ReleaseEditedObject");
      // The records are shown before the id is cleared, since the loop finds them by that id. With
      // the two steps exchanged it would look for group 0 and leave the object hidden.
      for (DrawingObject &record : shell::ObjectList) {
        if (shell::IsInGroup(record, Globals.EditedObjectId)) {
          record.Suppressed = 0;
        }
      }
      Globals.EditedObjectId = 0;
    };
    shell::InstallProgramProcedures(fakes);
  }

  // The search has found the object with the entry; the hammer is pressed.
  static void PressHammerOn(std::int32_t id, int entry = board::ObjectKindEntries::SingleLine) {
    // Sets what the hammer needs from a search, the chosen entry and the selected id, without
    // running one. No search marks arise this way; the test about earlier finds runs the real
    // search instead.
    runtime::SetControlState(C::ObjectKindCombo, entry);
    Globals.SelectedObjectId = id;
    board::EditFoundObject();
  }

  // The reference can be written through, so a test moves a marker by changing its X or Y.
  static shell::BoardSprite &Marker(QStringView name) { return Sprite(name); }
  // Works from the marker's present place and not from its home place, and so follows a marker
  // that was moved or placed on a line's end.
  static board::FloatPoint TipOf(QStringView name) {
    const shell::BoardSprite &marker = Marker(name);
    return board::MarkerTip(marker.X, marker.Y, Globals.CellPixels);
  }
  static bool Shown(int control) { return !runtime::IsControlHidden(control); }
  // Returns the first pressed button, or 0 when none is pressed, which matches no expected button.
  static int PressedDirectionButton() {
    for (const int button : kDirectionButtons) {
      if (runtime::GetControlState(button) == 1) {
        return button;
      }
    }
    return 0;
  }
  static const DrawingObject *Find(std::int32_t id) {
    const auto found = std::ranges::find(shell::ObjectList, id, &DrawingObject::Id);
    return found != shell::ObjectList.end() ? &*found : nullptr;
  }
  // Returns copies, which stay valid when the list changes. Hidden records are included on
  // purpose: an old line that was only hidden and not removed after a commit would make the count
  // two.
  static std::vector<DrawingObject> OfKind(std::uint8_t kind) {
    std::vector<DrawingObject> found;
    std::ranges::copy_if(shell::ObjectList, std::back_inserter(found),
                         [kind](const DrawingObject &o) { return o.Kind == kind; });
    return found;
  }
};

// X2 and Y2 are the end point for most kinds, but for the horizontal adjustable line they are its
// length and width: 100, 50, 200, 2.5 runs from X 100 to 300 and is 2.5 mm wide. The expected home
// places are the ends less 5 in X and 30 in Y, so the end (300, 50) gives (295, 20).
struct LineCase {
  const char *Name;
  std::uint8_t Kind;
  float X1, Y1, X2, Y2, X3;
  int DirectionButton;
  int LineTypeState;
  // The width is split over two spins, whole millimetres and tenths: 2.5 shows as "2" and "5", 12
  // as "12" and "0".
  const char *Whole; // the width spins; nullptr: hidden
  const char *Tenths;
  board::FloatPoint FromHome, ToHome;
};

// Every kind a tool reopens, through the hammer: the tool that made it, the entry of the
// line-type list that shows its kind and the line direction its panel shows.
TEST_F(Hammer, EveryReopenableKindOpensInItsToolWithItsLineTypeAndDirection) {
  namespace E = board::ObjectKindEntries;
  struct Case {
    std::uint8_t Kind;
    int Entry;
    std::uint8_t Mode;
    int LineTypeState;
    int Orientation; // the oblique line from (100, 50) to (180, 120) unless the kind fixes it; -1: none
  };
  // Several kinds may share a state of the line-type list: the two guide lines and the wide line
  // all show 0, the three thick kinds 6. For the kinds named horizontal or vertical the direction
  // comes from the kind, because all rows are added with the same coordinates. The arcs have their
  // own counting and no direction.
  const Case cases[] = {
      {K::MarkerGuideLine, E::SingleLine, M::MarkerLine, 0, 2},
      {K::SetSquareGuideLine, E::SingleLine, M::MarkerLine, 0, 2},
      {K::WideLine, E::SingleLine, M::MarkerLine, 0, 2},
      {K::ThinLine, E::SingleLine, M::MarkerLine, 1, 2},
      {K::WideSolidLine, E::SingleLine, M::MarkerLine, 2, 2},
      {K::WideDashedLine, E::SingleLine, M::MarkerLine, 3, 2},
      {K::WideDashDotLine, E::SingleLine, M::MarkerLine, 4, 2},
      {K::WideDashDoubleDotLine, E::SingleLine, M::MarkerLine, 5, 2},
      {K::ThickLineHorizontal, E::SingleLine, M::MarkerLine, 6, 0},
      {K::ThickLineVertical, E::SingleLine, M::MarkerLine, 6, 1},
      {K::ThickLineOblique, E::SingleLine, M::MarkerLine, 6, 2},
      {K::TimberWallHorizontal, E::TimberWall, M::Timber, 0, 0},
      {K::TimberWallVertical, E::TimberWall, M::Timber, 0, 1},
      {K::TimberWallOblique, E::TimberWall, M::Timber, 0, 2},
      {K::TimberEavesMainSide, E::Eaves, M::Timber, 1, 0},
      {K::TimberEavesOrGableSideFace, E::Eaves, M::Timber, 2, 0},
      {K::GuideArc, E::SingleLine, M::Compass, 0, -1},
      {K::ThinArc, E::SingleLine, M::Compass, 1, -1},
      {K::WideArc, E::SingleLine, M::Compass, 2, -1},
      {K::DashedArc, E::SingleLine, M::Compass, 3, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int{c.Kind});
    shell::ObjectList.items().clear();
    Globals.WorkMode = M::ObjectSearch;
    // Starts at vertical, so the horizontal and oblique rows show that the reopening sets the
    // direction itself.
    Globals.LineOrientation = 1;
    DrawingObject &record = Add(c.Kind, 100, 50, 180, 120, kRed);
    record.X3 = 3;
    // The radius matters to the arc kinds only; giving it to each record lets one loop serve lines
    // and arcs.
    record.Radius = 20;
    const std::int32_t id = record.Id;

    PressHammerOn(id, c.Entry);

    EXPECT_EQ(Globals.WorkMode, c.Mode);
    EXPECT_EQ(Globals.EditedObjectId, id);
    EXPECT_EQ(Find(id)->Suppressed, 1);
    EXPECT_EQ(runtime::GetControlState(C::LineStyleCombo), c.LineTypeState);
    // The arcs carry -1, which must not reach the array index below.
    if (c.Orientation >= 0) {
      EXPECT_EQ(Globals.LineOrientation, c.Orientation);
      EXPECT_EQ(PressedDirectionButton(), kDirectionButtons.at(static_cast<std::size_t>(c.Orientation)));
    }
    // Cancelling goes through the installed release, which shows the record again and clears the
    // edited id, so the next kind starts with no object open.
    board::CancelToolAction();
    EXPECT_EQ(Find(id)->Suppressed, 0) << "Abbrechen shows the old record again";
    board::ResetToolState(); // the idle mode that follows (the timber tool gives its line types back)
  }
}

TEST_F(Hammer, AFoundLineOpensInTheMarkerLineToolWithItsOwnSettings) {
  const LineCase cases[] = {
      {"vertical broad line",
       K::WideSolidLine,
       100,
       50,
       100,
       200,
       0,
       C::LineVerticalButton,
       2,
       nullptr,
       nullptr,
       {95, 20},
       {95, 170}},
      {"oblique dashed line",
       K::WideDashedLine,
       100,
       50,
       180,
       120,
       0,
       C::LineObliqueButton,
       3,
       nullptr,
       nullptr,
       {95, 20},
       {175, 90}},
      {"horizontal adjustable line of 2.5 mm",
       K::ThickLineHorizontal,
       100,
       50,
       200,
       2.5F,
       0,
       C::LineHorizontalButton,
       6,
       "2",
       "5",
       {95, 20},
       {295, 20}},
      {"horizontal adjustable line of 12 mm",
       K::ThickLineHorizontal,
       100,
       50,
       200,
       12,
       0,
       C::LineHorizontalButton,
       6,
       "12",
       "0",
       {95, 20},
       {295, 20}},
  };
  for (const LineCase &c : cases) {
    SCOPED_TRACE(c.Name);
    shell::ObjectList.items().clear();
    Globals.WorkMode = M::ObjectSearch;
    Globals.ActiveSpriteName.clear(); // as the eraser's start leaves it
    // The case before left the line's red here. Back at blue, the red expected after the hammer
    // can come only from the record.
    Globals.DrawColour = kBlue;
    DrawingObject &line = Add(c.Kind, c.X1, c.Y1, c.X2, c.Y2, kRed);
    line.X3 = c.X3;
    const std::int32_t id = line.Id;

    PressHammerOn(id);

    EXPECT_EQ(Globals.WorkMode, M::MarkerLine);
    EXPECT_EQ(Globals.EditedObjectId, id);
    ASSERT_NE(Find(id), nullptr);
    EXPECT_EQ(Find(id)->Suppressed, 1) << "the old line is hidden while it is open";
    EXPECT_EQ(PressedDirectionButton(), c.DirectionButton);
    EXPECT_EQ(runtime::GetControlState(C::LineStyleCombo), c.LineTypeState);
    EXPECT_EQ(Globals.DrawColour, kRed);
    EXPECT_EQ(SwatchPixel(shell::ImageNumbers::ColourSwatch, 3, 3), kRedRgb);
    // The home places and the tip are checked separately: the first say where the marker returns
    // to, the second that the marker as it now stands points at the line's end.
    EXPECT_NEAR(Marker(Names::SegmentStartMarker).HomeX, c.FromHome.X, kNear);
    EXPECT_NEAR(Marker(Names::SegmentStartMarker).HomeY, c.FromHome.Y, kNear);
    EXPECT_NEAR(Marker(Names::SegmentEndMarker).HomeX, c.ToHome.X, kNear);
    EXPECT_NEAR(Marker(Names::SegmentEndMarker).HomeY, c.ToHome.Y, kNear);
    EXPECT_NEAR(TipOf(Names::SegmentStartMarker).X, c.X1, kNear) << "the tip sits on the start";
    EXPECT_EQ(Shown(C::LineWidthWhole), c.Whole != nullptr);
    if (c.Whole != nullptr) {
      EXPECT_EQ(runtime::GetControlText(C::LineWidthWhole), QString::fromLatin1(c.Whole));
      EXPECT_EQ(runtime::GetControlText(C::LineWidthTenths), QString::fromLatin1(c.Tenths));
    }
    EXPECT_EQ(runtime::GetControlText(C::ToolBarTitle), QStringLiteral("Werkzeugleiste: TZ"));
    EXPECT_TRUE(Shown(C::TechDrawingToolBar));
    EXPECT_FALSE(Shown(C::TextCalcToolBar));
    EXPECT_FALSE(Shown(C::EditFoundObjectButton));
    // A plain tool start releases the open object, as the compass test further down shows. This
    // start must not, or the old line would show again beside its reopened copy and would no
    // longer be replaced by the commit.
    EXPECT_FALSE(TakeReached().contains(QStringLiteral("ReleaseEditedObject")));
    EXPECT_EQ(Globals.ReopeningObjectInTool, 0);
  }
}

// The commit stores a new record and removes the old one, so the id must differ and the count stay
// at one. Moving the end marker down by 20 takes the end from 200 to 220, while the start and the
// colour come through unchanged.
TEST_F(Hammer, UebernehmenAfterAMarkerMovedLeavesOneLineWithTheNewEnd) {
  const std::int32_t old = Add(K::WideSolidLine, 100, 50, 100, 200, kRed).Id;
  const std::int32_t other = Add(K::ThinLine, 10, 10, 60, 10).Id;
  PressHammerOn(old);
  Marker(Names::SegmentEndMarker).Y += 20;

  board::CommitToolAction();

  const auto lines = OfKind(K::WideSolidLine);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].Id, old);
  EXPECT_EQ(lines[0].Suppressed, 0);
  EXPECT_EQ(lines[0].Colour, kRed);
  EXPECT_NEAR(lines[0].X1, 100, kNear);
  EXPECT_NEAR(lines[0].Y1, 50, kNear);
  EXPECT_NEAR(lines[0].X2, 100, kNear);
  EXPECT_NEAR(lines[0].Y2, 220, kNear);
  EXPECT_NE(Find(other), nullptr) << "only the reopened line is replaced";
}

TEST_F(Hammer, At120DpiTheMarkersSitOnTheEndsAndAnUnchangedCommitKeepsTheLine) {
  // The scale is applied before the sheet is set up, so that the sheet is built with it. 120 dpi
  // is 1.25 times the usual 96, so a conversion left out on the way to the markers or back would
  // put the ends in the wrong place.
  shell::ApplyDisplayScale(120);
  UseSheet({});
  const std::int32_t old = Add(K::WideSolidLine, 100, 300, 400, 300, kRed).Id;

  PressHammerOn(old);

  EXPECT_NEAR(TipOf(Names::SegmentStartMarker).X, 100, kNear);
  EXPECT_NEAR(TipOf(Names::SegmentStartMarker).Y, 300, kNear);
  EXPECT_NEAR(TipOf(Names::SegmentEndMarker).X, 400, kNear);
  EXPECT_NEAR(TipOf(Names::SegmentEndMarker).Y, 300, kNear);
  // Nothing was moved, so the committed line must equal the old one; a deviation here would grow
  // with each reopening.
  board::CommitToolAction();
  const auto lines = OfKind(K::WideSolidLine);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NEAR(lines[0].X1, 100, kNear);
  EXPECT_NEAR(lines[0].Y1, 300, kNear);
  EXPECT_NEAR(lines[0].X2, 400, kNear);
  EXPECT_NEAR(lines[0].Y2, 300, kNear);
}

TEST_F(Hammer, AFoundArcOpensInTheCompassWithItsRadiusAnglesAndZeroDirection) {
  // For an arc the coordinates are the centre (200, 150) and then the start and end angles, 10 and
  // 100. The radius and the zero direction have fields of their own.
  DrawingObject &arc = Add(K::ThinArc, 200, 150, 10, 100, kRed);
  arc.Radius = 20.4F;
  arc.AngleOffset = 30;
  const std::int32_t old = arc.Id;

  PressHammerOn(old);

  EXPECT_EQ(Globals.WorkMode, M::Compass);
  EXPECT_EQ(Globals.EditedObjectId, old);
  EXPECT_EQ(Find(old)->Suppressed, 1);
  EXPECT_EQ(runtime::GetControlText(C::ArcOffsetSpin), QStringLiteral("30"));
  EXPECT_EQ(runtime::GetControlText(C::CompassRadiusSpin), QStringLiteral("20"));
  EXPECT_EQ(runtime::GetControlText(C::ArcStartSpin), QStringLiteral("10"));
  EXPECT_EQ(runtime::GetControlText(C::ArcEndSpin), QStringLiteral("100"));
  EXPECT_EQ(Globals.ArcAngleOffset, 30);
  // The spin shows whole millimetres, 20, while the tool keeps 20.4. Reading the radius back from
  // the spin would shrink the arc.
  EXPECT_FLOAT_EQ(Globals.CompassRadiusMm, 20.4F);
  EXPECT_EQ(runtime::GetControlState(C::LineStyleCombo), 1) << "a thin arc";
  EXPECT_EQ(Globals.DrawColour, kRed);
  const shell::BoardSprite &compass = Sprite(Names::Compass);
  // The sprite's place is its corner, so half its size is added to get the middle. One pixel of
  // tolerance allows for rounding.
  EXPECT_NEAR(compass.X + compass.Width / 2, 200, 1);
  EXPECT_NEAR(compass.Y + compass.Height / 2, 150, 1);

  board::CommitToolAction();
  const auto arcs = OfKind(K::ThinArc);
  ASSERT_EQ(arcs.size(), 1U) << "the new arc replaces the old one";
  EXPECT_NE(arcs[0].Id, old);
  EXPECT_NEAR(arcs[0].X1, 200, kNear);
  EXPECT_NEAR(arcs[0].Y1, 150, kNear);
  EXPECT_EQ(arcs[0].AngleOffset, 30);
  EXPECT_EQ(arcs[0].Colour, kRed);
}

TEST_F(Hammer, AFoundTimberWallGoesToTheTimberToolWithItsMarkersAndNoColourChoice) {
  // The wall is stored like the horizontal adjustable line, with length 300 and width 12. It ends
  // at 40 + 300 = 340, and the end marker's home is 5 less, 335.
  DrawingObject &wall = Add(K::TimberWallHorizontal, 40, 60, 300, 12, kRed);
  const std::int32_t id = wall.Id;

  PressHammerOn(id, board::ObjectKindEntries::TimberWall);

  // Holds either when the start was recorded as a seam or when the timber tool really runs.
  EXPECT_TRUE(runtime::SeamsHit().contains(QStringLiteral("ActivateTimberFrameTool")) ||
              Globals.WorkMode == M::Timber);
  EXPECT_NEAR(Marker(Names::SegmentStartMarker).HomeX, 35, kNear);
  EXPECT_NEAR(Marker(Names::SegmentStartMarker).HomeY, 30, kNear);
  EXPECT_NEAR(Marker(Names::SegmentEndMarker).HomeX, 335, kNear);
  EXPECT_NEAR(Marker(Names::SegmentEndMarker).HomeY, 30, kNear);
  EXPECT_EQ(runtime::GetControlState(C::LineStyleCombo), 0) << "Holzwand";
  EXPECT_EQ(PressedDirectionButton(), C::LineHorizontalButton);
  // The colour button stays visible but cannot be pressed, which is different from being hidden.
  EXPECT_TRUE(Shown(C::ColourButton));
  EXPECT_TRUE(runtime::IsControlDisabled(C::ColourButton));
  // The reopen brings back no colour of the element's own (the timber tool's preview then
  // paints in its own colours).
  EXPECT_NE(Globals.DrawColour, kRed) << "a timber element does not bring back its colour";
}

TEST_F(Hammer, ADimensionIsRemovedWithItsPartsAsOneUndoStepAndNoToolOpens) {
  const std::int32_t dimension = Add(K::HorizontalDimensionLine, 50, 100, 250, 100).Id;
  // The number and the extension line belong to the dimension only through its id in GroupId. The
  // separate line has no such link and must outlast the removal.
  Add(K::DimensionNumber, 140, 90).GroupId = dimension;
  Add(K::DimensionExtensionLine, 50, 90, 50, 110).GroupId = dimension;
  const std::int32_t line = Add(K::WideSolidLine, 10, 10, 60, 10).Id;
  TakeReached();

  PressHammerOn(dimension, board::ObjectKindEntries::SingleDimension);

  ASSERT_EQ(shell::ObjectList.items().size(), 1U);
  EXPECT_EQ(shell::ObjectList.items().front().Id, line);
  EXPECT_EQ(Globals.WorkMode, M::ObjectSearch) << "the eraser stays";
  EXPECT_EQ(Globals.EditedObjectId, 0);
  EXPECT_EQ(Globals.SelectedObjectId, 0);
  EXPECT_FALSE(Shown(C::EditFoundObjectButton));
  // Undo brings the whole dimension back, with its ids, and leaves the line.
  shell::UndoLastObjectGroup();
  // Each part is written down by its group and the separate line by its own id. The expected list
  // therefore checks the number of parts, their link to the dimension and their place ahead of the
  // line in one comparison.
  std::vector<std::int32_t> back;
  for (const DrawingObject &o : shell::ObjectList) {
    back.push_back(o.GroupId == dimension ? o.GroupId : o.Id);
  }
  EXPECT_EQ(back, (std::vector<std::int32_t>{dimension, dimension, dimension, line}));
  for (const DrawingObject &o : shell::ObjectList) {
    EXPECT_EQ(o.Suppressed, 0) << o.Id;
  }
}

// No tool can take the object: it must not stay hidden, or the next commit or save loses it.
TEST_F(Hammer, AReopeningThatStartsNoToolLeavesTheObjectVisibleAndReleased) {
  struct Case {
    const char *Name;
    std::uint8_t Kind;
    int Page;
    bool WithoutEndMarker;
  };
  for (const Case c : {Case{"record on another page", K::WideSolidLine, 2, false},
                       Case{"kind no tool reopens", K::WideCurve, 1, false},
                       Case{"a segment marker missing", K::WideSolidLine, 1, true}}) {
    SCOPED_TRACE(c.Name);
    shell::ObjectList.items().clear();
    Globals.WorkMode = M::ObjectSearch;
    DrawingObject &record = Add(c.Kind, 100, 50, 100, 200);
    record.Page = c.Page;
    const std::int32_t id = record.Id;
    // Selecting the sprite makes it the list's current element, which is what the next call
    // deletes; without the selection another item could go.
    if (c.WithoutEndMarker) {
      shell::SelectBoardSprite(shell::BoardSprites, Names::SegmentEndMarker);
      runtime::DeleteCurrentElement(shell::BoardSprites);
    }

    // Called directly and not through the hammer, so the result does not depend on a combo entry
    // or a selected id.
    board::ReopenObjectInTool(id);

    EXPECT_EQ(Find(id)->Suppressed, 0);
    EXPECT_EQ(Globals.EditedObjectId, 0);
    EXPECT_EQ(Globals.WorkMode, M::ObjectSearch);
  }
}

// A tool made for this test reopens the broad curve, which no registered tool takes: listing
// the kind in its descriptor is all it needs. Its procedure starts it or could not.
std::vector<std::int32_t> &TestToolReopened() {
  // The descriptor holds a plain function, which cannot capture anything, so the ids it is called
  // with are collected outside the test. The test empties the list before each case.
  static std::vector<std::int32_t> ids;
  return ids;
}
bool TestToolStarts = true;
bool ReopenInTestTool(const DrawingObject &record) {
  TestToolReopened().push_back(record.Id);
  // As StartToolKeepingReopenedObject leaves the board when the start fails.
  Globals.WorkMode = TestToolStarts ? M::MarkerLine : M::NoTool;
  return TestToolStarts;
}
constexpr std::uint8_t kTestToolKinds[] = {K::WideCurve};
// The descriptor refers to the array of kinds, so both have static storage and outlast the tool
// list that points to them.
constinit const board::ToolDescriptor kTestTool{.Name = "test",
                                                .Reopens = {kTestToolKinds, ReopenInTestTool}};

TEST_F(Hammer, AKindIsReopenedByTheToolWhoseDescriptorListsIt) {
  // A copy of the registered list is extended, so the program's own table is not touched and other
  // tests do not meet the test tool.
  std::vector<const board::ToolDescriptor *> tools(board::RegisteredTools().begin(),
                                                   board::RegisteredTools().end());
  tools.push_back(&kTestTool);
  struct Case {
    const char *Name;
    bool WithTestTool;
    bool Starts;
    bool Reopened; // in its tool, hidden; otherwise shown and released
  };
  for (const Case c :
       {Case{"registered tools only", false, true, false}, Case{"the test tool starts", true, true, true},
        Case{"the test tool could not start", true, false, false}}) {
    SCOPED_TRACE(c.Name);
    shell::ObjectList.items().clear();
    Globals.WorkMode = M::ObjectSearch;
    TestToolReopened().clear();
    TestToolStarts = c.Starts;
    const std::int32_t curve = Add(K::WideCurve, 100, 50, 180, 120).Id;

    if (c.WithTestTool) {
      board::ReopenObjectInTool(curve, tools);
    } else {
      board::ReopenObjectInTool(curve);
    }

    // Comparing the whole list shows that the procedure was called exactly once with the curve,
    // and not at all when the tool is not offered.
    EXPECT_EQ(TestToolReopened(),
              c.WithTestTool ? std::vector<std::int32_t>{curve} : std::vector<std::int32_t>{});
    EXPECT_EQ(Find(curve)->Suppressed, c.Reopened ? 1 : 0);
    EXPECT_EQ(Globals.EditedObjectId, c.Reopened ? curve : 0);
    // The failing procedure leaves the mode at NoTool, so finding ObjectSearch afterwards shows
    // that the reopening puts the earlier mode back as well as releasing the object.
    EXPECT_EQ(Globals.WorkMode, c.Reopened ? M::MarkerLine : M::ObjectSearch);
  }
  // The flag outlives the test, so it is set back to its starting value.
  TestToolStarts = true;
}

// Starting a tool while an object is open releases it; the other tool's commit keeps it.
TEST_F(Hammer, AnotherToolStartedWhileAnObjectIsOpenReleasesItAndItsCommitKeepsIt) {
  const std::int32_t line = Add(K::WideSolidLine, 100, 50, 100, 200, kRed).Id;
  PressHammerOn(line);
  ASSERT_EQ(Globals.EditedObjectId, line);

  // The tool is started directly and not by a reopening. The id has to be cleared at this start,
  // because a commit replaces the object that is open and would otherwise remove the line in
  // favour of an arc.
  board::ActivateCompassTool();
  EXPECT_EQ(Globals.EditedObjectId, 0);
  EXPECT_EQ(Find(line)->Suppressed, 0);
  board::CommitToolAction();

  EXPECT_EQ(OfKind(K::WideSolidLine).size(), 1U);
  EXPECT_NE(Find(line), nullptr);
}

// The hammer clears the marks of earlier finds; the found object stays hidden in its tool.
TEST_F(Hammer, TheMarksOfEarlierFindsAreClearedBeforeTheObjectIsOpened) {
  // The horizontal line at Y 40 and the vertical one at X 50 cross at (50, 40), where the cursor
  // is put. The search finds the first there and the next pick goes on to the second.
  const std::int32_t first = Add(K::WideSolidLine, 10, 40, 90, 40).Id;
  const std::int32_t second = Add(K::WideSolidLine, 50, 10, 50, 90).Id;
  runtime::SetControlState(C::ObjectKindCombo, board::ObjectKindEntries::SingleLine);
  board::CurrentBoardInput.CanvasX = 50;
  board::CurrentBoardInput.CanvasY = 40;
  board::SearchObjectAtCursor();
  board::PickNextObjectAtCursor();
  ASSERT_EQ(Globals.SelectedObjectId, second);
  ASSERT_EQ(Find(first)->Suppressed, 1) << "the first find is marked while the search goes on";

  // The search has already set the entry and the selected id, so the button's procedure is called
  // without PressHammerOn.
  board::EditFoundObject();

  EXPECT_EQ(Find(first)->Suppressed, 0);
  EXPECT_EQ(Find(second)->Suppressed, 1);
  EXPECT_EQ(Globals.EditedObjectId, second);
}

// One row is a page kind and an entry, with the editor that must be reached and the working mode
// that must follow.
struct ButtonCase {
  const char *Name;
  int DocumentType;
  int Entry;
  const char *Seam; // the editor reached; nullptr: none
  std::uint8_t ModeAfter;
};

TEST_F(Hammer, TheButtonActsByPageKindAndObjectKindEntry) {
  namespace D = shell::DocumentTypeCodes;
  std::vector<ButtonCase> cases{
      {"script: text element", D::Script, 1, nullptr, M::Idle},
      // The calculation-box entries hand the head to EditSelectedCalcBox, which leaves a head
      // that is no calculation box as it is (its own tests reopen boxes).
      {"script: task box", D::Script, 3, nullptr, M::Idle},
      {"script: picture", D::Script, 6, nullptr, M::Idle},
      {"script: line entry", D::Script, 0, nullptr, M::Idle},
      // The text box's own reopening starts its tool, which this board reaches only as the
      // program's procedure (not installed here).
      {"sheet: text box", D::A4Landscape, 1, "StartTextboxTool", M::NoTool},
      {"sheet: task box", D::A4Landscape, 3, nullptr, M::ObjectSearch},
      {"sheet: result box", D::A4Landscape, 4, nullptr, M::ObjectSearch},
      {"sheet: action box", D::A4Landscape, 5, nullptr, M::ObjectSearch},
      {"sheet: picture", D::A4Landscape, 6, nullptr, M::ObjectSearch},
  };
  // The remaining entries share one expectation on a worksheet: no editor is reached and the
  // search mode stays.
  for (int entry = 7; entry <= 22; ++entry) {
    cases.push_back({"sheet: entry without an editor", D::A4Landscape, entry, nullptr, M::ObjectSearch});
  }
  for (const ButtonCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Name << ", entry " << c.Entry);
    shell::ObjectList.items().clear();
    const std::int32_t box = Add(K::TextBox, 50, 50, 100, 30).Id;
    Globals.DocumentType = c.DocumentType;
    Globals.WorkMode = M::ObjectSearch;
    // The script page's text entry enables the editor, so it is disabled again before each case;
    // the call log is emptied for the same reason.
    runtime::SetControlDisabled(C::BoardTextEditor, true);
    TakeReached();

    PressHammerOn(box, c.Entry);

    const QStringList reached = TakeReached();
    for (const char *editor : {"StartTextboxTool"}) {
      const bool expected = c.Seam != nullptr && QLatin1String(c.Seam) == QLatin1String(editor);
      // Checked in both directions: the editor must be reached in its own case and must not be
      // reached in the others.
      EXPECT_EQ(reached.contains(QString::fromLatin1(editor)), expected) << editor;
    }
    EXPECT_EQ(Globals.WorkMode, c.ModeAfter);
    EXPECT_EQ(shell::ObjectList.items().size(), 1U) << "nothing is removed";
    EXPECT_EQ(Find(box)->Suppressed, 0);
    const bool script = c.DocumentType == D::Script;
    // On a script page the step-move controls are hidden and the object window appears, whatever
    // the entry; on a worksheet neither happens. The window is hidden again at the end so that the
    // next case starts alike.
    EXPECT_EQ(reached.contains(QStringLiteral("HideStepMoveControls")), script);
    EXPECT_EQ(runtime::IsWindowHidden(shell::WindowNumbers::ObjectControl), !script);
    EXPECT_EQ(runtime::IsControlDisabled(C::BoardTextEditor), !(script && c.Entry == 1));
    runtime::SetWindowHidden(shell::WindowNumbers::ObjectControl, true);
  }
}

struct SeriesCase {
  const char *Name;
  std::uint8_t Kind;
  std::int32_t LineKind;
  shell::Colour32 Colour;
  int LineTypeState;
};

// A series with its head, two segments and its end record, as the series tools store it.
std::int32_t AddSeries(std::uint8_t kind, std::int32_t lineKind, shell::Colour32 colour) {
  std::int32_t head = 0;
  // The three records form a closed triangle, each starting where the one before ended: (100,
  // 100), (200, 100), (200, 180) and back.
  const float points[][4] = {{100, 100, 200, 100}, {200, 100, 200, 180}, {200, 180, 100, 100}};
  for (const auto &p : points) {
    DrawingObject &record = boardtest::BoardTest::Add(kind, p[0], p[1], p[2], p[3], colour);
    // The first record becomes the head: its own id is kept and given as GroupId to it and to the
    // others that follow.
    head = head == 0 ? record.Id : head;
    record.GroupId = head;
    // All records of a series share one kind, so the style of its lines is carried in IntParam.
    // The reopening test expects it back in NewLineKind.
    record.IntParam = lineKind;
    record.X3 = p[0];
    record.Y3 = p[1];
    record.X4 = p[2];
    record.Y4 = p[3];
  }
  DrawingObject &end = boardtest::BoardTest::Add(kind, 0, 0, 0, 0, colour);
  end.GroupId = head;
  end.Text = QStringLiteral("Ende");
  end.IntParam = lineKind;
  return head;
}

TEST_F(Hammer, AFoundSeriesOpensForMovingInItsOwnStyleAndTheArrowsMoveIt) {
  const SeriesCase cases[] = {
      {"line series, dashed and green", K::LineSeriesSegment, K::WideDashedLine, kGreen, 3},
      {"curve series, thin and red", K::CurveSeriesSegment, K::ThinLine, kRed, 1},
  };
  for (const SeriesCase &c : cases) {
    SCOPED_TRACE(c.Name);
    shell::ObjectList.items().clear();
    Globals.DrawColour = kBlue;
    // The line kind, the list state and the colour start with values that neither case expects, so
    // a match afterwards must come from the series.
    Globals.NewLineKind = K::WideSolidLine;
    runtime::SetControlState(C::LineStyleCombo, 2);
    const std::int32_t head = AddSeries(c.Kind, c.LineKind, c.Colour);
    // A copy of the whole list from before the opening, for the comparison record by record and
    // for the move.
    const std::vector<DrawingObject> before(shell::ObjectList.begin(), shell::ObjectList.end());
    board::LoadSeriesForEditing(head, c.Kind); // the search's find: working mode 29
    ASSERT_EQ(Globals.WorkMode, M::EditListGroupMove);

    // The default entry, a single line, is left in the combo, so opening the series for moving
    // does not depend on a series entry being chosen there.
    PressHammerOn(head);

    EXPECT_EQ(Globals.WorkMode, M::SeriesMove);
    EXPECT_EQ(Globals.MovedObjectId, head);
    EXPECT_EQ(Globals.NewLineKind, c.LineKind);
    EXPECT_EQ(Globals.DrawColour, c.Colour);
    EXPECT_EQ(runtime::GetControlState(C::LineStyleCombo), c.LineTypeState);
    EXPECT_TRUE(runtime::IsControlDisabled(boardtest::kCanvas)) << "the series moves by the arrows only";
    EXPECT_FALSE(runtime::IsWindowHidden(shell::WindowNumbers::ObjectControl));
    EXPECT_FALSE(Shown(C::ObjectKindPanel));
    std::size_t i = 0;
    for (const DrawingObject &record : shell::ObjectList) {
      // Both lists are walked in step. The checked access throws if the opening has added a
      // record, instead of reading past the copy.
      const DrawingObject &was = before.at(i++);
      EXPECT_EQ(record.Suppressed, 0);
      EXPECT_EQ(record.X1, was.X1) << "opening does not move it";
      EXPECT_EQ(record.Colour, was.Colour) << "opening does not restyle it";
      EXPECT_EQ(record.IntParam, was.IntParam);
      EXPECT_EQ(record.Value, was.Value);
    }

    // One step of 10 to the right takes the first record from X 100 to 110 and leaves Y alone. The
    // mode stays as it is, so further arrows can follow.
    runtime::SetControlState(C::StepSpin, 10);
    board::StepMoveRight();
    const DrawingObject &first = shell::ObjectList.items().front();
    EXPECT_NEAR(first.X1, before.front().X1 + 10, kNear);
    EXPECT_NEAR(first.Y1, before.front().Y1, kNear);
    EXPECT_EQ(Globals.WorkMode, M::SeriesMove);
  }
}

} // namespace
