// The event loop hands each event by its kind and one number to the row of its table;
// numbers without a row do nothing.
#include "app/dispatch_tables.h"
#include "runtime/controls.h"
#include "runtime/external_programs.h"
#include "runtime/menus.h"
#include "sheets/sheet_properties_window.h"
#include "sheets/three_view_window.h"
#include "shell/global_tables.h"
#include "shell/personal_data.h"
#include "shell/settings_window.h"
#include "shell/web_site.h"
#include "tests/app/event_fixture.h"
#include "tests/app/main_window_fixture.h"
#include "worksheet/assignment_window.h"

#include <functional>
#include <set>
#include <span>

namespace programtest {
namespace {

namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;

constexpr int kSmall = 200;
constexpr int kPanelHeight = 25;

// Opens an empty window under the given number. The close, resize and menu events are addressed by
// window number, so a case whose row needs no contents can use this in place of the real window
// with its controls.
void OpenPlainWindow(int window) {
  runtime::OpenAppWindow(window, 0, 0, kSmall, kSmall, QStringLiteral("Fenster"));
}

// Builds the whole main window before each test and collects the targets of external launches in
// launched_, so a test can check which page or program a row would have opened.
class Dispatch : public EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    mainwindowtest::BuildWholeMainWindow(*this);
    // The recorder captures this fixture object, so TearDown has to replace it before the object
    // is destroyed. Returning true reports the launch as done.
    runtime::SetExternalLaunchRecorder([this](const runtime::ExternalLaunch &launch) {
      launched_.append(launch.Target);
      return true;
    });
  }
  void TearDown() override {
    // The empty recorder goes in first, because the one from SetUp writes into launched_, a member
    // that dies with the fixture.
    runtime::SetExternalLaunchRecorder({});
    EventTest::TearDown();
  }
  QStringList launched_;
};

// One menu event and its visible effect. Prepare may be left empty, and the loop then skips it;
// Check receives the targets recorded while the event was handled.
struct MenuCase {
  const char *Name;
  int Item;
  std::function<void()> Prepare;
  std::function<void(const QStringList &launched)> Check;
};

// The cases share one main window and run in the listed order. The "about" case shows the info
// editor, so the "help" case that follows also proves that help hides it again.
TEST_F(Dispatch, EachMenuItemOfTheMainWindowReachesItsRow) {
  // Kept because the calculator case empties the variable for the whole process; the loop puts
  // this value back after each delivery.
  const QByteArray path = qgetenv("PATH");
  const std::vector<MenuCase> cases{
      {"personal settings",
       Items::PersonalSettings,
       {},
       [](const QStringList &) {
         ASSERT_TRUE(runtime::IsWindowValid(Windows::PersonalSettings));
         EXPECT_FALSE(runtime::IsWindowHidden(Windows::PersonalSettings));
       }},
      {"about",
       Items::About,
       {},
       [](const QStringList &) {
         EXPECT_FALSE(runtime::IsControlHidden(C::InfoEditor));
         EXPECT_FALSE(runtime::IsControlHidden(C::SideTabs));
         EXPECT_TRUE(runtime::IsControlHidden(C::Tree));
         EXPECT_FALSE(runtime::GetControlText(C::InfoEditor).isEmpty());
       }},
      {"help",
       Items::Help,
       {},
       [](const QStringList &) {
         EXPECT_FALSE(runtime::IsControlHidden(C::HelpView));
         EXPECT_TRUE(runtime::IsControlHidden(C::InfoEditor));
         EXPECT_TRUE(runtime::GetControlText(C::HelpView).endsWith(QStringLiteral("/inhalt.html")))
             << runtime::GetControlText(C::HelpView).toStdString();
       }},
      {"web site",
       Items::WebSite,
       {},
       [](const QStringList &launched) { EXPECT_EQ(launched, QStringList{shell::WebSiteUrl()}); }},
      {"calculator, none installed", Items::Calculator,
       [] {
         // With an empty search path no calculator program can be found, which leads to the
         // message. Its OK answer is queued beforehand, since the dialog comes up while the event
         // is still being delivered.
         qputenv("PATH", "");
         runtime::QueueButtonAnswer(runtime::ResultOk);
       },
       [](const QStringList &launched) {
         EXPECT_TRUE(launched.isEmpty());
         const QStringList dialogs = TakeDialogs();
         // The count is asserted before the first entry is read: with no dialog the check returns
         // here instead of indexing an empty list.
         ASSERT_EQ(dialogs.size(), 1);
         EXPECT_TRUE(dialogs[0].startsWith(QStringLiteral("Taschenrechner: "))) << dialogs[0].toStdString();
       }},
  };
  for (const MenuCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // Without this the page recorded by the "web site" case would still be listed in the
    // calculator case, which expects no launch.
    launched_.clear();
    if (c.Prepare) {
      c.Prepare();
    }
    Deliver(MenuItem(Windows::Main, c.Item));
    // Restored before the check runs, so nothing after the delivery works with the emptied path.
    // For cases that left the variable alone this writes back the same value.
    qputenv("PATH", path);
    c.Check(launched_);
    EXPECT_TRUE(runtime::IsWindowValid(Windows::Main));
  }
}

// Open puts the window and the state its row works on in place; Check looks at what the close box
// left behind.
struct CloseCase {
  const char *Name;
  int Window;
  std::function<void()> Open;
  std::function<void()> Check;
};

TEST_F(Dispatch, TheCloseBoxOfEachToolWindowDoesWhatItsRowSays) {
  // These two make the checks for the two usual outcomes. Closed means the window number is no
  // longer valid; hidden means the window still exists but is out of sight, so validity is
  // asserted before the hidden flag is read.
  const auto closed = [](int window) { return [window] { EXPECT_FALSE(runtime::IsWindowValid(window)); }; };
  const auto hidden = [](int window) {
    return [window] {
      ASSERT_TRUE(runtime::IsWindowValid(window));
      EXPECT_TRUE(runtime::IsWindowHidden(window));
    };
  };
  const std::vector<CloseCase> cases{
      {"personal settings: saved, hidden, templates in the gallery", Windows::PersonalSettings,
       [] { shell::OpenPersonalSettingsWindow(); },
       [this, hidden] {
         hidden(Windows::PersonalSettings)();
         EXPECT_FALSE(readProgramFile(QString::fromUtf8(shell::kPersonalDataFile)).isEmpty());
         EXPECT_TRUE(
             shell::TableEntry(shell::ExamplePaths, 1).endsWith(QStringLiteral("/Vorlage_Rechenblatt.png")))
             << "the templates were listed for the gallery";
       }},
      {"assignment data: hidden", Windows::AssignmentData,
       [] { worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::NewAssignment); },
       hidden(Windows::AssignmentData)},
      {"sheet properties: the page's set-up stored, hidden", Windows::SheetProperties,
       [] {
         sheets::OpenThreeViewSetupWindow();
         sheets::OpenSheetPropertiesWindow(1);
       },
       [hidden] {
         hidden(Windows::SheetProperties)();
         EXPECT_EQ(shell::Globals.AssignmentOpen, 1);
       }},
      {"step photo viewer: closed, no task folder viewed", Windows::StepPhotoViewer,
       [] {
         OpenPlainWindow(Windows::StepPhotoViewer);
         // A folder is set first, so that finding the text empty afterwards proves the close box
         // cleared it and not that it was empty all along.
         shell::Globals.ViewedTaskFolder = QStringLiteral("/ablage/Aufgabe");
       },
       [closed] {
         closed(Windows::StepPhotoViewer)();
         EXPECT_TRUE(shell::Globals.ViewedTaskFolder.isEmpty());
       }},
      {"math kit: closed, solution-box button hidden", Windows::MathKit,
       [] { OpenPlainWindow(Windows::MathKit); },
       [closed] {
         closed(Windows::MathKit)();
         EXPECT_TRUE(runtime::IsControlHidden(C::SolutionPathButton));
       }},
      {"scale calculator: hidden, its Return key unbound", Windows::ScaleCalculator,
       [] {
         OpenPlainWindow(Windows::ScaleCalculator);
         // Binds Return as the opened calculator would have it. The check then triggers the same
         // item and expects false, which shows that no shortcut for it is left.
         runtime::AddWindowShortcut(Windows::ScaleCalculator, runtime::KeyReturn,
                                    Items::ScaleCalculatorReturn);
       },
       [hidden] {
         hidden(Windows::ScaleCalculator)();
         EXPECT_FALSE(runtime::TriggerMenuItem(Items::ScaleCalculatorReturn));
       }},
      {"times table: closed", Windows::TimesTable, [] { OpenPlainWindow(Windows::TimesTable); },
       closed(Windows::TimesTable)},
      {"orientation: closed", Windows::Orientation, [] { OpenPlainWindow(Windows::Orientation); },
       closed(Windows::Orientation)},
      {"three-view set-up: the close box does nothing", Windows::ThreeViewSetup,
       [] { OpenPlainWindow(Windows::ThreeViewSetup); },
       [] {
         ASSERT_TRUE(runtime::IsWindowValid(Windows::ThreeViewSetup));
         EXPECT_FALSE(runtime::IsWindowHidden(Windows::ThreeViewSetup));
       }},
  };
  for (const CloseCase &c : cases) {
    SCOPED_TRACE(c.Name);
    runtime::ClearSeamsHit();
    c.Open();
    // Each case starts with the main window disabled, whatever state the case before left it in.
    runtime::SetWindowDisabled(Windows::Main, true);
    Deliver(CloseBox(c.Window));
    c.Check();
    EXPECT_TRUE(runtime::IsWindowValid(Windows::Main));
  }
}

// Several of these numbers do have a row, but for another window: Quit and the personal settings
// belong to the main window's menu. Sent from a different window they must find nothing, so the
// lookup has to go by window as well as by number.
TEST_F(Dispatch, NumbersWithoutARowDoNothing) {
  OpenPlainWindow(Windows::ThreeViewSetup);
  // Makes three dynamic control numbers count as handed out, the first one and the two after it.
  // The thumbnail event below uses the first plus 1, so it lies inside that range and still must
  // do nothing.
  shell::Globals.NextDynamicControl = C::FirstDynamicControl + 3;
  const std::vector<std::pair<const char *, runtime::Event>> events{
      {"menu item without a row", MenuItem(Windows::Main, 999)},
      {"Beenden of another window", MenuItem(Windows::ThreeViewSetup, Items::Quit)},
      {"personal settings from the scale calculator",
       MenuItem(Windows::ScaleCalculator, Items::PersonalSettings)},
      {"control without a row", ControlEvent(Windows::Main, 9999)},
      {"gallery thumbnail", ControlEvent(Windows::Main, C::FirstDynamicControl + 1)},
      {"close box of a window without a row", CloseBox(3)},
      {"resize of a window without a row",
       {.Code = runtime::EventResized, .Window = Windows::ThreeViewSetup}},
      {"typed character in no tool",
       {.Code = runtime::EventTypedCharacter, .Window = Windows::Main, .WParam = 'a'}},
      {"an event code no table knows", {.Code = 0x999, .Window = Windows::Main}},
  };
  for (const auto &[name, event] : events) {
    SCOPED_TRACE(name);
    Deliver(event);
    EXPECT_TRUE(runtime::IsWindowValid(Windows::Main));
    EXPECT_TRUE(runtime::IsWindowValid(Windows::ThreeViewSetup));
    // This window would exist if the item sent from the scale calculator had been looked up in the
    // main window's menu.
    EXPECT_FALSE(runtime::IsWindowValid(Windows::PersonalSettings));
    EXPECT_TRUE(TakeDialogs().isEmpty());
    EXPECT_TRUE(launched_.isEmpty());
  }
}

// The rows of each table come from several files; a number listed twice would leave the
// second row dead.
TEST_F(Dispatch, NoTableHoldsANumberTwice) {
  // A new handler table has to be added to this list by hand to be checked. The same number may
  // occur in two different tables, since the set of seen numbers starts empty for each one.
  const std::vector<std::pair<const char *, std::span<const ::shell::program::NumberedHandler>>> tables{
      {"controls", ::shell::program::ControlHandlers()},
      {"main menu", shell::program::MainMenuItemHandlers()},
      {"scale calculator menu", shell::program::ScaleCalculatorItemHandlers()},
      {"close boxes", shell::program::CloseRequestHandlers()},
      {"resizes", shell::program::ResizeHandlers()},
      {"typed characters", shell::program::TypedCharacterHandlers()},
  };
  for (const auto &[name, table] : tables) {
    std::set<int> seen;
    for (const auto &row : table) {
      // insert reports false in second when the number is already in the set, so the message names
      // the table and the repeated number.
      EXPECT_TRUE(seen.insert(row.Number).second) << name << ": " << row.Number << " has two rows";
    }
  }
}

// Make creates the control in whichever window is current for new controls; ReachesBoard is the
// expected answer when that control has the focus.
struct FocusCase {
  const char *Name;
  int Window;
  std::function<void(int control)> Make;
  bool ReachesBoard;
};

// The control given is the one with the keyboard focus.
TEST_F(Dispatch, TypedCharactersReachTheBoardUnlessAnotherWindowsTextEntryHasTheFocus) {
  constexpr int kControl = 9000;
  const auto field = [](int control) {
    runtime::CreateTextFieldControl(control, 0, 0, kSmall, kPanelHeight, {});
  };
  // The same control kind gives both answers. An editable combo box takes typed text and keeps the
  // characters; a fixed one has no text entry, so they go on to the board.
  const auto combo = [](bool editable) {
    return [editable](int control) {
      runtime::CreateComboBoxControl(control, 0, 0, kSmall, kPanelHeight,
                                     editable ? runtime::ComboBoxEditable : 0);
    };
  };
  const std::vector<FocusCase> cases{
      {"text field of another window", Windows::AssignmentData, field, false},
      {"editor of another window", Windows::AssignmentData,
       [](int control) { runtime::CreateEditorControl(control, 0, 0, kSmall, kSmall); }, false},
      {"spin of another window", Windows::ObjectControl,
       [](int control) { runtime::CreateSpinControl(control, 0, 0, kSmall, kPanelHeight, 1, 999); }, false},
      {"editable combo box of another window", Windows::SheetProperties, combo(true), false},
      {"fixed combo box of another window", Windows::SheetProperties, combo(false), true},
      {"button of another window", Windows::AssignmentData,
       [](int control) {
         runtime::CreateButtonControl(control, 0, 0, kSmall, kPanelHeight, QStringLiteral("OK"));
       },
       true},
      {"text field of the main window", Windows::Main, field, true},
  };
  for (const FocusCase &c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Window != Windows::Main) {
      runtime::OpenAppWindow(c.Window, 0, 0, kSmall, kSmall, QStringLiteral("Fenster"));
    } else {
      // The main window already exists, so it is not opened again but shown and chosen as the
      // place for the new control.
      runtime::SetWindowHidden(Windows::Main, false);
      runtime::UseWindowForControls(Windows::Main);
    }
    c.Make(kControl);
    // The rule is asked directly with the control's number, so the test does not depend on the
    // platform really giving the control the focus.
    EXPECT_EQ(shell::program::TypedCharacterReachesBoard(kControl), c.ReachesBoard);
    // Frees the number, because each case creates its control under the same one, and the main
    // window stays open after its case.
    runtime::DisposeControl(kControl);
    if (c.Window != Windows::Main) {
      runtime::CloseAppWindow(c.Window);
    }
  }
  EXPECT_TRUE(shell::program::TypedCharacterReachesBoard(-1)) << "no control has the focus";
}

} // namespace
} // namespace programtest
