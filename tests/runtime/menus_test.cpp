/*
 * Checks menu bars, pop-up menus, window shortcuts and status bars, all addressed by plain
 * numbers, against the Qt widgets and events they produce. The calls that add titles and items
 * name no menu, so they must directly follow the call that creates the menu they belong to. A
 * chosen item becomes an event in a queue, which the tests empty with DrainEvents() and compare by
 * count and content. Check marks are kept by menu and item number apart from the widgets, so they
 * outlast a rebuild and the fixture clears them itself.
 */
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "tests/runtime/window_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/unknown_numbers.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

using testsupport::DrainEvents;
using testsupport::WindowTest;

constexpr int kMainMenu = 412;
constexpr int kPlaceholderMenu = 413;
constexpr int kPopup = 462;
constexpr int kHideKindsItem = 13;
constexpr int kStateItem = 97; // kept as state, never shown
constexpr int kSaveItem = 2;
constexpr int kQuitItem = 20;
constexpr int kPicture = 703;

class MenusTest : public WindowTest {
protected:
  // Marks outlast a rebuild under the same number, so without the explicit clearing one test's
  // marks could show up in the next test's menu. The base class cleans up last, after the menus
  // are gone.
  void TearDown() override {
    runtime::DisposeMenu(kMainMenu);
    runtime::DisposeMenu(kPlaceholderMenu);
    runtime::DisposeMenu(kPopup);
    runtime::ClearMenuItemChecks(kMainMenu);
    WindowTest::TearDown();
  }
  // One variant of the main menu; the full one has the view menu with item 13.
  static void BuildMainMenu(bool full) {
    // A failed ASSERT leaves only this helper, not the test that called it; the test runs on with
    // whatever was built.
    ASSERT_EQ(runtime::CreateMenuBar(kMainMenu, kWindow), 1);
    runtime::AddMenuTitle(QStringLiteral("Arbeitsauftrag"));
    runtime::AddMenuItem(kSaveItem, QStringLiteral("Speichern"), kPicture);
    runtime::BeginSubMenu(QStringLiteral("Export"));
    runtime::AddMenuItem(30, QStringLiteral("als PNG"));
    // Returns to the enclosing title. Without it the separator and the quit item would land in the
    // Export submenu, and the title would hold two entries instead of four.
    runtime::EndSubMenu();
    runtime::AddMenuSeparator();
    runtime::AddMenuItem(kQuitItem, QStringLiteral("Beenden"));
    if (full) {
      runtime::AddMenuTitle(QStringLiteral("Ansicht"));
      runtime::AddMenuItem(kHideKindsItem, QStringLiteral("Füllfarben ausblenden"));
    }
  }
  // The window's menu widget is a container with the bars inside it, so the bar is searched for
  // among its children. findChild gives one match, which is unambiguous only while the window has
  // a single bar. Call it again after a rebuild instead of keeping the pointer.
  static QMenuBar *Bar() {
    return static_cast<QMainWindow *>(runtime::GetWindowHandle(kWindow))
        ->menuWidget()
        ->findChild<QMenuBar *>();
  }
};

TEST_F(MenusTest, BarIsBuiltWithTitlesSubMenusSeparatorsAndPictures) {
  // Made before the menu, so that the save item finds its picture when it is added. The other
  // tests build the same menu without this picture and look only at texts, marks and events.
  runtime::MakeImage(kPicture, 16, 16);
  BuildMainMenu(true);
  EXPECT_TRUE(runtime::IsMenuValid(kMainMenu));
  QMenuBar *bar = Bar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "Arbeitsauftrag");
  const QList<QAction *> items = bar->actions()[0]->menu()->actions();
  // Four entries: the save item, the Export submenu, the separator and the quit item. A submenu
  // counts as one action whatever it contains.
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0]->text(), "Speichern");
  EXPECT_FALSE(items[0]->icon().isNull());
  EXPECT_EQ(items[1]->menu()->actions()[0]->text(), "als PNG");
  EXPECT_TRUE(items[2]->isSeparator());
  EXPECT_EQ(runtime::GetMenuItemText(kMainMenu, kQuitItem), "Beenden");
  EXPECT_GT(runtime::GetMenuBarHeight(), 0);
  // The client area lies below the menu bar.
  runtime::SetWindowBounds(kWindow, runtime::kKeepCoordinate, runtime::kKeepCoordinate, 500, 300);
  EXPECT_EQ(runtime::GetWindowClientHeight(kWindow), 300);
  EXPECT_EQ(runtime::GetWindowHandle(kWindow)->height(), 300 + bar->sizeHint().height());
  runtime::DisposeImage(kPicture);
}

TEST_F(MenusTest, ItemsArriveAsMenuEventsOfTheirWindow) {
  BuildMainMenu(true);
  // Comes before the first trigger because the event count below is exact and must cover chosen
  // items only.
  Settle();
  EXPECT_TRUE(runtime::TriggerMenuItem(kSaveItem));
  EXPECT_TRUE(runtime::TriggerMenuItem(30));
  runtime::SetMenuItemDisabled(kMainMenu, kQuitItem, true);
  EXPECT_TRUE(runtime::IsMenuItemDisabled(kMainMenu, kQuitItem));
  EXPECT_FALSE(runtime::TriggerMenuItem(kQuitItem)) << "a disabled item cannot be chosen";
  EXPECT_FALSE(runtime::TriggerMenuItem(555));
  const std::vector<runtime::Event> events = DrainEvents();
  // Four items were triggered, but the disabled one and the unknown number 555 returned false and
  // must leave nothing in the queue.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Code, runtime::EventMenu);
  EXPECT_EQ(events[0].Window, kWindow);
  EXPECT_EQ(events[0].MenuItem, kSaveItem);
  EXPECT_EQ(events[1].MenuItem, 30);
}

TEST_F(MenusTest, CheckMarksAreKeptPerItemNumberAcrossRebuilds) {
  BuildMainMenu(true);
  runtime::SetMenuItemChecked(kMainMenu, kHideKindsItem, true);
  runtime::SetMenuItemChecked(kMainMenu, kStateItem, true); // not shown: kept as state
  // Index 1 is the view menu, which only the full variant has; item 13 is its single entry.
  QAction *shown = Bar()->actions()[1]->menu()->actions()[0];
  EXPECT_TRUE(shown->isChecked());

  // Clicking does not change the mark: the program sets it.
  Settle();
  // A checkable QAction flips its mark when triggered, so the runtime has to keep the mark as set
  // while still sending the event.
  EXPECT_TRUE(runtime::TriggerMenuItem(kHideKindsItem));
  EXPECT_TRUE(runtime::GetMenuItemChecked(kMainMenu, kHideKindsItem));
  EXPECT_TRUE(shown->isChecked());
  EXPECT_EQ(DrainEvents().size(), 1u);

  // The minimal variant does not show item 13; its mark stays and reads back.
  BuildMainMenu(false);
  EXPECT_TRUE(runtime::GetMenuItemChecked(kMainMenu, kHideKindsItem));
  runtime::SetMenuItemChecked(kMainMenu, kHideKindsItem, false);
  // Set up only after the mark was changed on the hidden item. The list below then shows that the
  // two calls for the disabled state report item 13 and MenuHasItem reports nothing.
  testsupport::ExpectUnknownNumbers unknown;
  runtime::SetMenuItemDisabled(kMainMenu, kHideKindsItem, true); // not shown: no effect
  EXPECT_FALSE(runtime::IsMenuItemDisabled(kMainMenu, kHideKindsItem));
  EXPECT_FALSE(runtime::MenuHasItem(kMainMenu, kHideKindsItem)); // asked without a report
  EXPECT_TRUE(runtime::MenuHasItem(kMainMenu, kQuitItem));
  EXPECT_FALSE(runtime::MenuHasItem(kPopup, kQuitItem));
  EXPECT_EQ(unknown.take(),
            QStringList({"SetMenuItemDisabled menu item 13", "IsMenuItemDisabled menu item 13"}));
  // Set again while the item is not shown, so the mark seen after the rebuild can come only from
  // the kept state.
  runtime::SetMenuItemChecked(kMainMenu, kHideKindsItem, true);

  // Built again under the same number, the full variant shows the kept mark.
  BuildMainMenu(true);
  // Fetched anew, since the action held in shown belongs to the first build.
  EXPECT_TRUE(Bar()->actions()[1]->menu()->actions()[0]->isChecked());
  EXPECT_TRUE(runtime::GetMenuItemChecked(kMainMenu, kStateItem));
  EXPECT_FALSE(runtime::GetMenuItemChecked(kMainMenu, kSaveItem));
  EXPECT_FALSE(runtime::GetMenuItemChecked(kPopup, kHideKindsItem)) << "marks are kept per menu";

  runtime::ClearMenuItemChecks(kMainMenu);
  EXPECT_FALSE(runtime::GetMenuItemChecked(kMainMenu, kHideKindsItem));
  EXPECT_FALSE(runtime::GetMenuItemChecked(kMainMenu, kStateItem));
  // Clearing must reach the visible action too, not just the kept state.
  EXPECT_FALSE(Bar()->actions()[1]->menu()->actions()[0]->isChecked());
}

TEST_F(MenusTest, ABarHiddenInFavourOfAnotherAndDisposed) {
  BuildMainMenu(true);
  // A second bar on the same window joins the first instead of replacing it; both sit in the same
  // container.
  ASSERT_EQ(runtime::CreateMenuBar(kPlaceholderMenu, kWindow), 1);
  auto *window = static_cast<QMainWindow *>(runtime::GetWindowHandle(kWindow));
  EXPECT_EQ(window->menuWidget()->findChildren<QMenuBar *>().size(), 2);
  runtime::SetMenuBarHidden(kMainMenu, true);
  runtime::SetMenuBarHidden(kPlaceholderMenu, true);
  // The container must hide along with its last visible bar, and a single bar shown again is
  // enough to bring it back.
  EXPECT_TRUE(window->menuWidget()->isHidden()) << "no bar shows";
  runtime::SetMenuBarHidden(kMainMenu, false);
  EXPECT_FALSE(window->menuWidget()->isHidden());
  runtime::DisposeMenu(kMainMenu);
  EXPECT_FALSE(runtime::IsMenuValid(kMainMenu));
  testsupport::ExpectUnknownNumbers unknown;
  EXPECT_TRUE(runtime::GetMenuItemText(kMainMenu, kSaveItem).isEmpty());
  // The report names the menu and not the item, because the lookup already fails at the menu
  // number.
  EXPECT_EQ(unknown.take(), QStringList{"GetMenuItemText menu 412"});
  EXPECT_FALSE(runtime::TriggerMenuItem(kSaveItem));
}

TEST_F(MenusTest, PopupItemsArriveAsMenuEventsOfTheWindowItPoppedUpOn) {
  ASSERT_EQ(runtime::CreateContextMenu(kPopup), 1);
  runtime::AddMenuItem(111, QStringLiteral("einzelnes Bild"));
  runtime::AddMenuItem(112, QStringLiteral("zwei Bilder nebeneinander"));
  // Returns without waiting for a choice, so the test can go on to trigger an item. The menu was
  // created without a window, so the window in the event comes from this call.
  runtime::PopUpMenuAtMouse(kPopup, kWindow);
  Settle();
  EXPECT_TRUE(runtime::TriggerMenuItem(112));
  const std::vector<runtime::Event> events = DrainEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].MenuItem, 112);
  EXPECT_EQ(events[0].Window, kWindow);
}

TEST_F(MenusTest, ShortcutsShareTheItemNumbersAndCanBeRemoved) {
  runtime::AddWindowShortcut(kWindow, runtime::KeyLeft, 103);
  runtime::AddWindowShortcut(kWindow, runtime::KeyAlt | 'R', 500);
  runtime::AddWindowShortcut(kWindow, runtime::KeyReturn, 242);
  runtime::ActivateAppWindow(kWindow);
  Settle();
  // The key press is tried only if the window really became active, which not every desktop or
  // test platform grants. The checks below the block do not depend on it.
  if (QApplication::activeWindow() == runtime::GetWindowHandle(kWindow)) {
    QKeyEvent altR(QEvent::KeyPress, Qt::Key_R, Qt::AltModifier, QStringLiteral("r"));
    QApplication::sendEvent(runtime::GetWindowHandle(kWindow), &altR);
    // Emptying the queue here keeps the event for item 500 out of the exact count further down.
    const std::vector<runtime::Event> pressed = DrainEvents();
    ASSERT_FALSE(pressed.empty());
    EXPECT_EQ(pressed[0].Code, runtime::EventMenu);
    EXPECT_EQ(pressed[0].MenuItem, 500);
  }
  EXPECT_TRUE(runtime::TriggerMenuItem(103));
  // Shortcuts are removed by key, not by item number. Item 242 had no other source, so triggering
  // it must now fail.
  runtime::RemoveWindowShortcut(kWindow, runtime::KeyReturn);
  EXPECT_FALSE(runtime::TriggerMenuItem(242)) << "the removed shortcut no longer raises its item";
  const std::vector<runtime::Event> events = DrainEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Code, runtime::EventMenu);
  EXPECT_EQ(events[0].MenuItem, 103);
  // The fixture's TearDown disposes of menus only, so the remaining shortcuts are taken off here.
  runtime::RemoveWindowShortcut(kWindow, runtime::KeyLeft);
  runtime::RemoveWindowShortcut(kWindow, runtime::KeyAlt | 'R');
}

TEST_F(MenusTest, StatusBarFieldsShowTextsAndPictures) {
  constexpr int kStatusBar = 496;
  runtime::MakeImage(kPicture, 16, 16);
  ASSERT_EQ(runtime::CreateStatusBar(kStatusBar, kWindow), 1);
  runtime::AddStatusBarField(kStatusBar, 30);
  // Fields are numbered from 0 in the order they are added: 0 is 30 wide, 1 takes the remaining
  // width.
  runtime::AddStatusBarField(kStatusBar, runtime::kStatusFieldRest);
  runtime::SetStatusFieldImage(kStatusBar, 0, kPicture);
  runtime::SetStatusFieldText(kStatusBar, 1, QStringLiteral("Das Arbeitsblatt enthält 2 Transparentfolien."));
  EXPECT_EQ(runtime::GetStatusFieldImage(kStatusBar, 0), kPicture);
  EXPECT_EQ(runtime::GetStatusFieldText(kStatusBar, 1), "Das Arbeitsblatt enthält 2 Transparentfolien.");
  // Only fields 0 and 1 exist; asking for field 5 gives an empty text.
  EXPECT_TRUE(runtime::GetStatusFieldText(kStatusBar, 5).isEmpty());
  // Unlike a menu bar, a status bar adds nothing to the window, so the client height stays the
  // same.
  EXPECT_EQ(runtime::GetWindowClientHeight(kWindow), kHeight) << "the status bar lies inside the client area";

  ASSERT_EQ(runtime::CreateStatusBar(kStatusBar, kWindow), 1); // made anew: no fields
  EXPECT_TRUE(runtime::IsStatusBarValid(kStatusBar));
  EXPECT_TRUE(runtime::GetStatusFieldText(kStatusBar, 1).isEmpty());
  runtime::DisposeStatusBar(kStatusBar);
  EXPECT_FALSE(runtime::IsStatusBarValid(kStatusBar));
  testsupport::ExpectUnknownNumbers unknown;
  EXPECT_EQ(runtime::CreateStatusBar(kStatusBar, 77), 0) << "no such window";
  EXPECT_EQ(unknown.take(), QStringList{"CreateStatusBar window 77"});
  runtime::DisposeImage(kPicture);
}

// A picture wider than its field of fixed width shows whole, scaled down with its sides in
// proportion; one that fits, and any picture in the field taking the rest, keep their size.
TEST_F(MenusTest, StatusBarPicturesFitTheirFieldsWidth) {
  constexpr int kStatusBar = 496;
  constexpr int kNarrow = 20;
  struct Case {
    int Field;
    QSize Picture;
    QSize Shown;
  };
  // Only width decides. 40 x 20 in a field of 20 is halved to 20 x 10, and 24 x 24 shrinks to 20 x
  // 20. 16 x 16 is not enlarged, and field 1 has no fixed width to fit.
  const Case kCases[] = {
      {0, {24, 24}, {20, 20}}, {0, {40, 20}, {20, 10}}, {0, {16, 16}, {16, 16}}, {1, {48, 24}, {48, 24}}};
  ASSERT_EQ(runtime::CreateStatusBar(kStatusBar, kWindow), 1);
  runtime::AddStatusBarField(kStatusBar, kNarrow);
  runtime::AddStatusBarField(kStatusBar, runtime::kStatusFieldRest);
  const QList<QLabel *> fields =
      runtime::GetWindowHandle(kWindow)->findChild<QStatusBar *>()->findChildren<QLabel *>();
  // The labels are used by field number below, which works only if the bar holds exactly one label
  // per field.
  ASSERT_EQ(fields.size(), 2);
  for (const Case &c : kCases) {
    // Each round replaces the picture under the same number, so field 0 must pick up the new
    // content although its picture number does not change.
    runtime::MakeImage(kPicture, c.Picture.width(), c.Picture.height());
    runtime::SetStatusFieldImage(kStatusBar, c.Field, kPicture);
    EXPECT_EQ(fields[c.Field]->pixmap().size(), c.Shown) << c.Field << " " << c.Picture.width();
    // The field still answers with the picture's number, even when it shows a scaled copy.
    EXPECT_EQ(runtime::GetStatusFieldImage(kStatusBar, c.Field), kPicture);
  }
  EXPECT_GT(runtime::GetStatusBarHeight(kStatusBar), 0);
  runtime::DisposeStatusBar(kStatusBar);
  EXPECT_EQ(runtime::GetStatusBarHeight(kStatusBar), 0);
  runtime::DisposeImage(kPicture);
}

TEST_F(MenusTest, ClosingTheWindowTakesItsMenusShortcutsAndStatusBarAlong) {
  BuildMainMenu(true);
  runtime::AddWindowShortcut(kWindow, runtime::KeyDelete, 105);
  ASSERT_EQ(runtime::CreateStatusBar(496, kWindow), 1);
  // Nothing is disposed of by hand before the checks: closing the window alone must end the menu,
  // the shortcut's item and the status bar. TearDown then disposes of a menu number that is
  // already gone.
  runtime::CloseAppWindow(kWindow);
  EXPECT_FALSE(runtime::IsMenuValid(kMainMenu));
  EXPECT_FALSE(runtime::TriggerMenuItem(105));
  EXPECT_FALSE(runtime::IsStatusBarValid(496));
}

} // namespace
