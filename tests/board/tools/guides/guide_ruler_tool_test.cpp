// The guide rulers "HilfslinealW", "HilfslinealS" and "HilfslinealD": shown and parked by
// their View items, taken up by their tool buttons, and back on the same spot of the sheet
// at every zoom level.
#include "board/tools/guides/guide_ruler_tool.h"
#include "board/zoom.h"
#include "runtime/menus.h"
#include "shell/board_scale.h"
#include "shell/option_panel_builders.h"
#include "tests/board/tools/instrument_tool_fixture.h"

namespace {

using boardtest::InstrumentToolTest;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;
namespace Names = shell::BoardItemNames;

// One row per guide ruler, so that the tests run the same steps on all three: its tool button, its
// sprite, its View item and the function behind that item.
struct RulerCase {
  int Button;
  QStringView Name;
  int Item;
  void (*Toggle)();
  // True where the ruler is parked under the sheet, false where it is parked to the right of it.
  bool ParkedBelow;
};

const RulerCase kRulers[] = {
    {C::GuideRulerHorizontalButton, Names::HorizontalGuideRuler, Items::ShowHorizontalGuideRuler,
     board::ToggleHorizontalGuideRuler, true},
    {C::GuideRulerVerticalButton, Names::VerticalGuideRuler, Items::ShowVerticalGuideRuler,
     board::ToggleVerticalGuideRuler, false},
    {C::GuideRulerObliqueButton, Names::RotatableGuideRuler, Items::ShowRotatableGuideRuler,
     board::ToggleRotatableGuideRuler, false},
};

class GuideRulerTool : public InstrumentToolTest {
protected:
  void SetUp() override {
    InstrumentToolTest::SetUp();
    // The toggles tick and untick these items, so they have to exist first. The number serves as
    // the text, which no test here reads.
    for (const RulerCase &r : kRulers) {
      runtime::AddMenuItem(r.Item, QString::number(r.Item));
    }
    runtime::UseWindowForControls(boardtest::kWindow);
    shell::panels::BuildGuideRulerTurnPanel();
  }
  static bool Checked(int item) { return runtime::GetMenuItemChecked(boardtest::kMenu, item); }
  static bool Shown(int control) { return !runtime::IsControlHidden(control); }
};

TEST_F(GuideRulerTool, EachButtonTakesUpItsRulerAndOnlyTheTurnableShowsTheTurnPanel) {
  for (const RulerCase &r : kRulers) {
    // Panel and work mode are put back before each ruler, so that what one button showed or set
    // cannot pass for the work of the next.
    runtime::SetControlHidden(C::GuideRulerTurnPanel, true);
    Globals.WorkMode = shell::WorkModeCodes::Idle;
    board::ActivateGuideRulerTool(r.Button);
    EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::GuideRulers) << r.Button;
    EXPECT_EQ(Globals.ActiveSpriteName, r.Name) << r.Button;
    EXPECT_EQ(runtime::GetControlState(r.Button), 1) << r.Button;
    // The panel was hidden just above, so for the two straight rulers this also proves that their
    // buttons leave it hidden.
    EXPECT_EQ(Shown(C::GuideRulerTurnPanel), r.Name == Names::RotatableGuideRuler) << r.Button;
    EXPECT_TRUE(Shown(C::StepMoveLeft) && Shown(C::StepMoveUp) && Shown(C::StepMovePad)) << r.Button;
    EXPECT_FALSE(Shown(C::ObjectControlApplyButton)) << r.Button;
    EXPECT_EQ(runtime::GetControlAttribute(C::BoardCanvas, runtime::CanvasCursor), runtime::CursorMove);
  }
}

// The home place is a ruler's memory while it is parked. Showing puts the ruler there, hiding
// first saves where it stood and then moves it off the sheet, so a move on the board outlasts
// being hidden.
TEST_F(GuideRulerTool, TheViewItemsShowAndParkTheirRulers) {
  for (const RulerCase &r : kRulers) {
    shell::BoardSprite &ruler = Sprite(r.Name);
    ruler.HomeX = 40;
    ruler.HomeY = 50;
    r.Toggle();
    EXPECT_TRUE(Checked(r.Item)) << r.Item;
    EXPECT_TRUE(Shown(r.Button)) << r.Item;
    EXPECT_FLOAT_EQ(ruler.X, 40) << r.Item;
    EXPECT_FLOAT_EQ(ruler.Y, 50) << r.Item;
    // X alone is changed: the last showing must bring back 70 from this move and 50 from the first
    // home.
    ruler.X = 70; // moved on the board
    r.Toggle();
    EXPECT_FALSE(Checked(r.Item)) << r.Item;
    EXPECT_FALSE(Shown(r.Button)) << r.Item;
    EXPECT_FLOAT_EQ(ruler.HomeX, 70) << r.Item;
    // Parked off the sheet: below it, or right of it (where the full refresh may send a
    // sprite at the top edge further down).
    if (r.ParkedBelow) {
      EXPECT_FLOAT_EQ(ruler.X, 0) << r.Item;
      EXPECT_FLOAT_EQ(ruler.Y, Globals.SheetHeight + Globals.SheetBorder) << r.Item;
    } else {
      // Y is left unchecked here, as the refresh may change it for a ruler parked on the right.
      EXPECT_FLOAT_EQ(ruler.X, Globals.SheetWidth + Globals.SheetBorder) << r.Item;
    }
    r.Toggle();
    EXPECT_FLOAT_EQ(ruler.X, 70) << "back where it was " << r.Item;
    EXPECT_FLOAT_EQ(ruler.Y, 50) << r.Item;
  }
}

TEST_F(GuideRulerTool, WithBothStraightRulersShownTheVerticalButtonBringsItsRulerHome) {
  board::ToggleHorizontalGuideRuler();
  board::ToggleVerticalGuideRuler();
  shell::BoardSprite &vertical = Sprite(Names::VerticalGuideRuler);
  shell::BoardSprite &horizontal = Sprite(Names::HorizontalGuideRuler);
  // Taken after the toggles, when the ruler has just been shown and so stands at its home.
  const float homeX = vertical.X;
  const float homeY = vertical.Y;
  vertical.X += 100;
  vertical.Y += 20;
  // The horizontal ruler is moved off its home as well. It has to stay there, which shows that the
  // vertical button brings back its own ruler and no other.
  horizontal.X += 100;
  board::ActivateGuideRulerTool(C::GuideRulerVerticalButton);
  EXPECT_FLOAT_EQ(vertical.X, homeX);
  EXPECT_FLOAT_EQ(vertical.Y, homeY);
  EXPECT_FLOAT_EQ(horizontal.X, horizontal.HomeX + 100) << "each ruler answers only to its own item";
}

// The spot belongs to the sheet and its pixels grow with the zoom level: (200, 240) at level 5
// becomes (400, 480) at level 10 and (800, 960) at level 20.
TEST_F(GuideRulerTool, TheTurnableRulerComesBackToItsSpotAfterAZoomChange) {
  board::ToggleRotatableGuideRuler();
  shell::BoardSprite *ruler = &Sprite(Names::RotatableGuideRuler);
  ruler->X = 200;
  ruler->Y = 240;
  // Hidden before the zoom change, so the saved home has to be scaled along with the sheet
  // although the ruler is not in sight.
  board::ToggleRotatableGuideRuler();
  board::ApplyZoomLevel(10);
  // The sprite is looked up again after each zoom change, and the pointer from before is not used
  // any further.
  ruler = &Sprite(Names::RotatableGuideRuler);
  EXPECT_FALSE(Checked(Items::ShowRotatableGuideRuler));
  board::ToggleRotatableGuideRuler();
  EXPECT_FLOAT_EQ(ruler->X, 400);
  EXPECT_FLOAT_EQ(ruler->Y, 480);
  // Shown through the zoom change, and taken up at the new level, it stays on that spot.
  board::ApplyZoomLevel(5);
  ruler = &Sprite(Names::RotatableGuideRuler);
  EXPECT_FLOAT_EQ(ruler->X, 200);
  EXPECT_FLOAT_EQ(ruler->Y, 240);
  board::ApplyZoomLevel(20);
  ruler = &Sprite(Names::RotatableGuideRuler);
  // Pushed away from its spot, so that the check below shows the button fetching it home: 200 x 20
  // / 5 = 800. Y was not touched and must read 240 x 4 = 960.
  ruler->X = 5;
  board::ActivateGuideRulerTool(C::GuideRulerObliqueButton);
  EXPECT_FLOAT_EQ(ruler->X, 800);
  EXPECT_FLOAT_EQ(ruler->Y, 960);
}

} // namespace
