// Switching the tool row's bars, by the switches and by the menu "Werkzeugleisten": one bar
// shown, its title and its item's check mark, and the text and calculation bar's box tools
// against the script fonts of lined paper.
#include "app/tool_bar_switching.h"
#include "app/worksheet_menus.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "shell/codes.h"
#include "shell/document_menus.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "tests/app/event_fixture.h"
#include "tests/app/main_window_fixture.h"

#include <utility>
#include <vector>

namespace mainwindowtest {
namespace {

namespace C = shell::ControlNumbers;
namespace I = shell::ItemNumbers;
namespace P = shell::PaperStyleCodes;
using shell::Globals;
constexpr int kMainMenu = shell::MenuNumbers::MainMenu;

// Uses the finished main window with its pictures. The tests set hidden flags, check marks and the
// work mode by hand to get the state a switch starts from.
class ToolBarSwitching : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    stagePictures();
    build();
  }

  // Lists the bars on show in a fixed order. Comparing the list with a single entry checks both
  // that the wanted bar is visible and that the other three are hidden.
  static std::vector<int> ShownBars() {
    std::vector<int> shown;
    for (const int bar : {C::TechDrawingToolBar, C::TextCalcToolBar, C::ScriptToolBar, C::PaintToolBar}) {
      if (!runtime::IsControlHidden(bar)) {
        shown.push_back(bar);
      }
    }
    return shown;
  }

  // Works like ShownBars for the check marks. It covers three items, since the script bar is
  // looked at only through its hidden flag.
  static std::vector<int> CheckedBarItems() {
    std::vector<int> checked;
    for (const int item : {I::TechDrawingBarShown, I::TextCalcBarShown, I::PaintBarShown}) {
      if (runtime::GetMenuItemChecked(kMainMenu, item)) {
        checked.push_back(item);
      }
    }
    return checked;
  }
};

// Calls the switches directly, without the event loop. Each row starts from a different bar than
// the one it switches to, because a switch whose own item is already checked leaves the bars as
// they are.
TEST_F(ToolBarSwitching, EachSwitchShowsItsBarAloneWithItsTitleAndCheckMark) {
  struct Case {
    const char *Name;
    void (*Switch)();
    int Bar;
    int Item;
    const char *Title;
    bool ToolControlsShown; // colour button and line-type combo, greyed either way
    int FromBar;            // shown and checked before: the switch must take both away
    int FromItem;
  };
  const Case cases[] = {
      {"text and calculation", &shell::program::ShowTextCalcToolbar, C::TextCalcToolBar, I::TextCalcBarShown,
       "Werkzeugleiste: Text/Rechnen", false, C::PaintToolBar, I::PaintBarShown},
      {"technical drawing", &shell::program::ShowTechnicalDrawingToolbar, C::TechDrawingToolBar,
       I::TechDrawingBarShown, "Werkzeugleiste: TZ", true, C::PaintToolBar, I::PaintBarShown},
      {"paint", &shell::program::ShowPaintToolbar, C::PaintToolBar, I::PaintBarShown, "Werkzeugleiste: Malen",
       true, C::TextCalcToolBar, I::TextCalcBarShown},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    for (const int bar : {C::TechDrawingToolBar, C::TextCalcToolBar, C::ScriptToolBar, C::PaintToolBar}) {
      runtime::SetControlHidden(bar, bar != c.FromBar);
    }
    // All marks are removed before the starting one is set, so a mark left by the row before
    // cannot be taken for the work of this switch.
    runtime::ClearMenuItemChecks(kMainMenu);
    runtime::SetMenuItemChecked(kMainMenu, c.FromItem, true);
    for (const int control : {C::ColourButton, C::LineStyleCombo}) {
      runtime::SetControlHidden(control, c.ToolControlsShown); // the other way round before
    }
    // The title is hidden and the colour button enabled beforehand, the opposite of what the
    // switch must leave.
    runtime::SetControlHidden(C::ToolBarTitle, true);
    runtime::SetControlDisabled(C::ColourButton, false);
    // A tool mode other than Idle, standing for an action the pupil has begun.
    Globals.WorkMode = shell::WorkModeCodes::Timber;
    c.Switch();
    EXPECT_EQ(ShownBars(), std::vector<int>{c.Bar});
    EXPECT_EQ(CheckedBarItems(), std::vector<int>{c.Item});
    EXPECT_EQ(runtime::GetControlText(C::ToolBarTitle), QString::fromUtf8(c.Title));
    EXPECT_FALSE(runtime::IsControlHidden(C::ToolBarTitle));
    for (const int control : {C::ColourButton, C::LineStyleCombo}) {
      EXPECT_EQ(runtime::IsControlHidden(control), !c.ToolControlsShown) << control;
    }
    EXPECT_TRUE(runtime::IsControlDisabled(C::ColourButton));
    EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::Idle) << "a tool action under way was ended";
  }
}

// The menu "Werkzeugleisten" through the event loop: each item shows its bar, ends the tool
// action and leaves the help page of the tool bars in the help pane.
TEST_F(ToolBarSwitching, EachToolBarItemShowsItsBarAndTheToolBarHelp) {
  // The items of the tool bars belong to the full worksheet menu, so it has to be built before
  // they can be chosen.
  shell::program::BuildFullWorksheetMenu();
  ASSERT_TRUE(runtime::MenuHasItem(kMainMenu, I::TechDrawingBarShown));
  // The technical drawing item follows the paint item, so its check mark is off when it is chosen.
  // Its switch does nothing while the mark is set.
  const std::pair<int, int> cases[] = {{I::TextCalcBarShown, C::TextCalcToolBar},
                                       {I::PaintBarShown, C::PaintToolBar},
                                       {I::TechDrawingBarShown, C::TechDrawingToolBar}};
  for (const auto &[item, bar] : cases) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(runtime::MenuHasItem(kMainMenu, item));
    Globals.WorkMode = shell::WorkModeCodes::Timber;
    // Emptied for each item, otherwise the page opened by the item before would satisfy the check
    // below.
    runtime::SetControlText(C::HelpView, QString());
    programtest::Deliver(programtest::MenuItem(shell::WindowNumbers::Main, item));
    EXPECT_EQ(ShownBars(), std::vector<int>{bar});
    EXPECT_EQ(CheckedBarItems(), std::vector<int>{item});
    EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::Idle);
    // Only the end of the path is compared, because the folder in front of it depends on where the
    // program's files lie.
    EXPECT_TRUE(
        runtime::GetControlText(C::HelpView).endsWith(QStringLiteral("Gfx/HTML/Homepage/werkzeug.html")))
        << runtime::GetControlText(C::HelpView).toStdString();
  }
}

// The box tools and the script fonts exclude each other: on lined paper the fonts are on show and
// the boxes hidden, on the other papers it is the other way round.
TEST_F(ToolBarSwitching, TheTextCalcBarOffersTheBoxToolsOnEverySheetButLinedPaper) {
  struct Case {
    int PaperStyle;
    bool Lined;
  };
  const Case cases[] = {{P::Plain, false},      {P::Squared, false},
                        {P::Isometric, false},  {P::BlankDrawingSheet, false},
                        {P::LinedClass1, true}, {P::LinedClass4, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.PaperStyle);
    Globals.PaperStyle = c.PaperStyle;
    // The mark must be off before each call. From the second paper on it would otherwise still be
    // set, and the switch would leave the controls as the paper before had them.
    runtime::SetMenuItemChecked(kMainMenu, I::TextCalcBarShown, false);
    shell::program::ShowTextCalcToolbar();
    for (const int boxTool : {C::TaskBoxButton, C::ResultBoxButton, C::ActionBoxButton, C::MoneyButton}) {
      EXPECT_EQ(runtime::IsControlHidden(boxTool), c.Lined) << boxTool;
    }
    EXPECT_EQ(runtime::IsControlHidden(C::TextBoxButton), c.Lined);
    for (const int font : {C::HandwritingButton, C::BlockLettersButton}) {
      EXPECT_EQ(runtime::IsControlHidden(font), !c.Lined) << font;
    }
    // Hidden on all the papers of the table, so it does not follow the rule for the other box
    // tools.
    EXPECT_TRUE(runtime::IsControlHidden(C::SolutionPathButton));
  }
  // The script fonts stand where the box tools stand.
  EXPECT_EQ(runtime::GetControlLeft(C::HandwritingButton), runtime::GetControlLeft(C::TaskBoxButton));
}

// The switches go by the check mark of their own item and not by whether the bar is visible. The
// two halves show how they differ in what they still do when the mark is set.
TEST_F(ToolBarSwitching, ASwitchToTheBarAlreadyShownOnlyEndsTheToolAction) {
  // The technical-drawing switch does nothing at all while its item is checked.
  runtime::SetMenuItemChecked(kMainMenu, I::TechDrawingBarShown, true);
  // The bar is hidden although its item is checked. If the switch looked at the bar itself, it
  // would show it here and the check below would fail.
  runtime::SetControlHidden(C::TechDrawingToolBar, true);
  Globals.WorkMode = shell::WorkModeCodes::Timber;
  shell::program::ShowTechnicalDrawingToolbar();
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::Timber);
  EXPECT_TRUE(runtime::IsControlHidden(C::TechDrawingToolBar));

  // The text switch still ends the tool action, but leaves its bar's controls alone.
  runtime::SetMenuItemChecked(kMainMenu, I::TextCalcBarShown, true);
  // A marker text: a switch that set up its bar again would write "Werkzeugleiste: Text/Rechnen"
  // over it.
  runtime::SetControlText(C::ToolBarTitle, QStringLiteral("unchanged"));
  shell::program::ShowTextCalcToolbar();
  // The mode was still Timber from the first half, so it was the text switch that ended the
  // action.
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::Idle);
  EXPECT_EQ(runtime::GetControlText(C::ToolBarTitle), QStringLiteral("unchanged"));
  // Both items are checked at this point. The text switch returns without sorting out the marks,
  // so the other bar's mark stays as well.
  EXPECT_TRUE(runtime::GetMenuItemChecked(kMainMenu, I::TechDrawingBarShown));
}

// Tabs count from 0, and the doors and windows tab is number 1.
TEST_F(ToolBarSwitching, OnlyTheTimberWindowsDoorsAndWindowsTabShowsTheSidePanelEditor) {
  for (const int tab : {0, 1, 2, 3}) {
    SCOPED_TRACE(tab);
    // Hidden before each call, so tab 1 has to bring the editor up and the other three have to
    // leave it hidden.
    runtime::SetControlHidden(C::InfoEditor, true);
    shell::program::ApplyTimberWindowTab(tab);
    EXPECT_EQ(runtime::IsControlHidden(C::InfoEditor), tab != 1);
  }
}

// The icon depends mainly on the paper style. For the blank drawing sheet and the 5 mm squares the
// sheet kind decides too: a blank A4 sheet across gets the portrait icon, but the same paper as a
// three-view sheet gets the sheet icon.
TEST_F(ToolBarSwitching, TheSheetIconFollowsThePaperStyleAndTheSheetKind) {
  namespace Im = shell::ImageNumbers;
  namespace D = shell::DocumentTypeCodes;
  constexpr int kUnchanged = Im::Cursor; // the icon the field shows before
  struct Case {
    int PaperStyle;
    int DocumentType;
    int Image;
  };
  // The last two rows have no icon of their own, 5 mm squares on an ordinary sheet and the style
  // -1, so the field must keep what it showed before.
  const Case cases[] = {
      {P::Plain, D::A4Landscape, Im::ScriptText},
      {P::LinedClass1, D::A4Portrait, Im::ScriptText},
      {P::LinedClass4, D::A4Portrait, Im::ScriptText},
      {P::Squared, D::A4Landscape, Im::OneAndOne},
      {P::Millimetre, D::A4Landscape, Im::SheetIcon},
      {P::Cabinet45By0, D::A4Landscape, Im::SheetIcon},
      {P::BlankDrawingSheet, D::A4Landscape, Im::Portrait},
      {P::BlankDrawingSheet, D::A4Portrait, Im::Portrait},
      {P::BlankDrawingSheet, D::A4LandscapeThreeView, Im::SheetIcon},
      {P::BlankDrawingSheet, D::A4PortraitThreeView, Im::SheetIcon},
      {P::Squared5mm, D::A3LandscapeThreeView, Im::SheetIcon},
      {P::Squared5mm, D::A4Landscape, kUnchanged},
      {-1, D::A4Landscape, kUnchanged},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.PaperStyle << ", sheet " << c.DocumentType);
    // Set back for each row. The cursor image is not among the expected icons, so finding it
    // afterwards means that the call left the field alone.
    runtime::SetStatusFieldImage(C::StatusBar, 0, kUnchanged);
    // The style is passed as an argument but the sheet kind is read from Globals, so it must be
    // set before the call.
    Globals.DocumentType = c.DocumentType;
    shell::SetStatusSheetIcon(c.PaperStyle);
    EXPECT_EQ(runtime::GetStatusFieldImage(C::StatusBar, 0), c.Image);
  }
}

} // namespace
} // namespace mainwindowtest
