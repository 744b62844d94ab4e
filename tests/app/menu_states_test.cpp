// The sets of menu items greyed and enabled together, on the full and on the minimal
// worksheet menu, and the text popup of the right button pressed on the main window.
#include "app/event_loop.h"
#include "app/worksheet_menus.h"
#include "runtime/core/seams.h"
#include "runtime/events.h"
#include "shell/document_menus.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace {

using shell::Globals;

// The popup's menu number, shared by the teardown and the tests below, which dispose of the menu
// or create it themselves under this number.
constexpr int kPopup = shell::MenuNumbers::SymbolPopup;

// Each test builds or picks its own menu state, calls the shell's enabling procedures and then
// asks the runtime which items ended up greyed. No expected value is read from the shell's code,
// so the sets written in the tests are the specification.
class MenuStatesTest : public mainwindowtest::BuiltMainWindowTest {
protected:
  void SetUp() override {
    BuiltMainWindowTest::SetUp();
    shell::ResetGlobalState();
    // Set after the reset, so that the reset cannot overwrite it.
    Globals.PageCount = 2;
  }
  void TearDown() override {
    // The last test has already disposed of the popup when this runs, so the call also meets a
    // number whose menu is gone.
    runtime::DisposeMenu(kPopup);
    runtime::ClearMenuItemChecks(kMainMenu);
    BuiltMainWindowTest::TearDown();
  }
  // The items of menu 412 that are greyed, of those the menu shows.
  static std::set<int> Greyed() {
    std::set<int> greyed;
    // Looks at the numbers 0 to 299; an item numbered 300 or more would go unseen. MenuHasItem is
    // asked first because a number the menu lacks must not reach IsMenuItemDisabled.
    for (int item = 0; item < 300; ++item) {
      if (runtime::MenuHasItem(kMainMenu, item) && runtime::IsMenuItemDisabled(kMainMenu, item)) {
        greyed.insert(item);
      }
    }
    return greyed;
  }
};

TEST_F(MenuStatesTest, AToolActionGreysTheFullMenuAndIdleModeEnablesItAgain) {
  shell::program::BuildFullWorksheetMenu();
  shell::DisableCommonMenuItems();
  // Of 36, 37, 38, 40, 68, 0, 60, 61, 33, 48, 20, 77, 100 the full menu shows these; undo
  // and redo and four edit items were greyed by the menu itself.
  EXPECT_EQ(Greyed(), (std::set<int>{0, 36, 37, 38, 60, 61, 68, 77, 100, 256, 257, 117, 115, 99, 119}));

  // This works on the state DisableCommonMenuItems left. What is compared now is the reverse of
  // Greyed(): the items that are shown and still usable.
  shell::RestrictMenusForTool();
  std::set<int> usable;
  for (int item = 0; item < 300; ++item) {
    if (runtime::MenuHasItem(kMainMenu, item) && !runtime::IsMenuItemDisabled(kMainMenu, item)) {
      usable.insert(item);
    }
  }
  EXPECT_EQ(usable, (std::set<int>{30,  213, 5,  8, 85,  11,  45,  214, 215, 217, 218, 44,
                                   260, 13,  12, 6, 110, 118, 241, 47,  46,  62,  63,  67}));

  shell::EnableAllMenuItems();
  shell::EnableCommonMenuItems();
  EXPECT_EQ(Greyed(), std::set<int>{}) << "undo, redo and the edit items too, whatever the flags say";
  // Enabling leaves the flags alone. Flags 1, 2, 4 and 5 stand for items 117, 115, 99 and 119,
  // four of those greyed at the start of this test, so a later ApplyEditMenuStates would grey them
  // again.
  EXPECT_EQ(shell::EditMenuDisableFlags, (std::array<std::int32_t, 6>{0, 1, 1, 0, 1, 1}));
}

TEST_F(MenuStatesTest, OpeningAWorksheetEnablesItsDocumentItems) {
  shell::program::BuildFullWorksheetMenu();
  // Greys the items of both lists first. Without this step the first loop would pass even if
  // EnableDocumentMenuItems did nothing, and the second loop shows what it must leave greyed.
  shell::RestrictMenusForTool();
  shell::EnableDocumentMenuItems();
  for (const int item : {31, 77, 68, 36, 37, 73, 81, 93, 82, 83, 84, 86, 35, 21, 22, 23, 91, 92, 64, 65}) {
    EXPECT_FALSE(runtime::IsMenuItemDisabled(kMainMenu, item)) << item;
  }
  for (const int item : {38, 100, 113, 74, 0, 60}) {
    EXPECT_TRUE(runtime::IsMenuItemDisabled(kMainMenu, item)) << item;
  }
}

TEST_F(MenuStatesTest, EverySetTouchesOnlyTheFiveItemsOfTheMinimalMenu) {
  // An item the menu does not show would fail the test as an unknown number.
  shell::program::BuildMinimalMenu();
  struct Step {
    void (*Run)();
    std::set<int> Greyed;
  };
  // The steps run in this order on one menu, and each expected set includes what earlier steps
  // left. After RestrictMenusForTool all five items are greyed; EnableDocumentMenuItems then frees
  // 36 and 37, which leaves 20, 43 and 59.
  const Step steps[] = {
      {&shell::DisableCommonMenuItems, {20, 36, 37}},
      {&shell::EnableCommonMenuItems, {}},
      {&shell::RestrictMenusForTool, {20, 36, 37, 43, 59}},
      {&shell::EnableDocumentMenuItems, {20, 43, 59}},
      {&shell::EnableAllMenuItems, {}},
      {&shell::ApplyEditMenuStates, {}},
  };
  for (const Step &step : steps) {
    step.Run();
    EXPECT_EQ(Greyed(), step.Greyed);
  }
}

TEST_F(MenuStatesTest, EachEditFlagGreysItsOwnItem) {
  shell::program::BuildFullWorksheetMenu();
  const int items[] = {113, 117, 115, 114, 99, 119}; // flag 0 to 5
  for (int flag = 0; flag < 6; ++flag) {
    // One flag is set per round, so applying must also release the item of the round before: with
    // flag 1 set, 117 is greyed and 113 is usable again.
    shell::EditMenuDisableFlags = {};
    shell::EditMenuDisableFlags[flag] = 1;
    shell::ApplyEditMenuStates();
    for (int other = 0; other < 6; ++other) {
      EXPECT_EQ(runtime::IsMenuItemDisabled(kMainMenu, items[other]), other == flag) << flag << " " << other;
    }
  }
}

TEST_F(MenuStatesTest, TheTimberToolHidesTheTimberWindow) {
  constexpr int kTimberWindow = shell::WindowNumbers::Timber;
  ASSERT_NE(runtime::OpenAppWindow(kTimberWindow, 0, 0, 200, 200, QStringLiteral("Holz")), 0);
  // The counter-check: another tool's mode restricts the menus too but leaves the window visible,
  // so the hiding below comes from the Timber mode.
  Globals.WorkMode = shell::WorkModeCodes::TaskBoxEntry;
  shell::RestrictMenusForTool();
  EXPECT_FALSE(runtime::IsWindowHidden(kTimberWindow));
  Globals.WorkMode = shell::WorkModeCodes::Timber;
  shell::RestrictMenusForTool();
  EXPECT_TRUE(runtime::IsWindowHidden(kTimberWindow));
  runtime::CloseAppWindow(kTimberWindow);
}

// The right button pressed on a control of the main window, as Qt delivers it, and the
// event the press queues handed to the event loop.
void PressRightButtonOnTheMainWindow() {
  // Leftover events would spoil the count of one below and could be dispatched in place of the
  // press.
  runtime::ClearEventQueue();
  QWidget *control = runtime::GetControlHandle(shell::ControlNumbers::ToolRow);
  // A failed ASSERT leaves just this helper; the calling test carries on with its own checks.
  ASSERT_NE(control, nullptr);
  const QPointF inside(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, inside, control->mapToGlobal(inside), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  // sendEvent delivers at once, so the runtime has queued its event by the time the next line
  // counts.
  QApplication::sendEvent(control, &press);
  ASSERT_EQ(runtime::CountQueuedEvents(), 1) << "one right-button event queued";
  shell::program::DispatchEvent(runtime::WaitForEvent());
}

// An open QMenu is a top-level window of its own, so it is searched for among those and not below
// the main window. Built but closed menus are skipped as invisible; with none open the result is
// null.
QMenu *ShownPopup() {
  for (QWidget *widget : QApplication::topLevelWidgets()) {
    if (auto *menu = qobject_cast<QMenu *>(widget); menu != nullptr && menu->isVisible()) {
      return menu;
    }
  }
  return nullptr;
}

struct ContextCase {
  const char *Name;
  std::uint8_t WorkMode;
  bool Shown;
  bool EditItemsGreyed;
};

// googletest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const ContextCase &value, std::ostream *out) {
  *out << value.Name;
}

class ContextMenu : public MenuStatesTest, public ::testing::WithParamInterface<ContextCase> {};

TEST_P(ContextMenu, TheRightButtonOpensTheTextPopupOnlyWhileTextIsTyped) {
  // AddMenuItem names no menu: the items go to the one just created, so creation has to succeed
  // first.
  ASSERT_EQ(runtime::CreateContextMenu(kPopup), 1);
  for (const int item : {270, 271, 272, 273, 274}) {
    runtime::AddMenuItem(item, QStringLiteral("Eintrag"));
  }
  runtime::AddMenuTitle(QStringLiteral("Sonderzeichen"));
  runtime::AddMenuItem(300, QStringLiteral("°"));
  runtime::SetMenuItemDisabled(kPopup, 272, true); // left as it is where no popup opens
  Globals.WorkMode = GetParam().WorkMode;
  PressRightButtonOnTheMainWindow();
  QMenu *shown = ShownPopup();
  EXPECT_EQ(shown != nullptr, GetParam().Shown);
  if (shown != nullptr) {
    // A popup left open would be found by ShownPopup in a later case.
    shown->close();
  }
  for (const int item : {270, 271, 273, 274}) {
    EXPECT_EQ(runtime::IsMenuItemDisabled(kPopup, item), GetParam().EditItemsGreyed) << item;
  }
  // Item 272 was greyed beforehand. "TextBox" expects false, as opening the popup enabled it;
  // "TaskBox" expects true, as opening greys the edit items; "Idle" expects true, as nothing
  // touched it.
  EXPECT_EQ(runtime::IsMenuItemDisabled(kPopup, 272), GetParam().EditItemsGreyed || !GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    WorkModes, ContextMenu,
    ::testing::Values(ContextCase{"TextBox", shell::WorkModeCodes::TextBoxEntry, true, false},
                      ContextCase{"PictureBox", shell::WorkModeCodes::PictureBox, true, false},
                      ContextCase{"TaskBox", shell::WorkModeCodes::TaskBoxEntry, true, true},
                      ContextCase{"Idle", shell::WorkModeCodes::Idle, false, false},
                      ContextCase{"SetSquare", shell::WorkModeCodes::SetSquare, false, false}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(MenuStatesTest, TheRightButtonWithoutTheTextPopupDoesNothing) {
  runtime::DisposeMenu(kPopup); // the main window built it
  // A mode in which the popup opens when it exists, so its absence is what keeps the screen empty
  // here.
  Globals.WorkMode = shell::WorkModeCodes::TextBoxEntry;
  PressRightButtonOnTheMainWindow(); // an unknown number would fail the test
  EXPECT_EQ(ShownPopup(), nullptr);
}

} // namespace
