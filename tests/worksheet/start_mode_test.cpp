// Start mode: the document's globals back to their start values, the start screen in the
// main window and the short start menu.
#include "runtime/events.h"
#include "runtime/images.h"
#include "shell/global_state.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/support/qt_printers.h"
#include "worksheet/start_mode.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <span>

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;
using shell::GlobalState;

// Joins the main window fixture with a program folder of its own, because start mode changes the
// main window's controls and menus as well as the globals.
class StartModeTest : public testsupport::MainWindowTest, public testsupport::ProgramFolder {
protected:
  // The base set-up runs first and the globals are reset after it, so a test begins from the start
  // values whatever the window's set-up wrote into them.
  void SetUp() override {
    MainWindowTest::SetUp();
    shell::ResetGlobalState();
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QByteArray png;
    // The buffer keeps a pointer to `png` and fills it as the image is saved. Declared after
    // `png`, it is also destroyed before it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    writeProgramFile(QStringLiteral("Gfx/Web.ico"), png);
    // The menu test expects "[pic]" on three entries; these two images and the icon file are the
    // pictures the fixture provides.
    for (const int picture : {shell::ImageNumbers::Worksheet, shell::ImageNumbers::AssignmentOpen}) {
      runtime::MakeImage(picture, 16, 16);
    }
  }
  void TearDown() override {
    // Events left by a test are dropped before the window goes, so they cannot turn up in the next
    // test's queue.
    runtime::ClearEventQueue();
    MainWindowTest::TearDown();
  }
};

// Each global of the open document: a value a worksheet may have left, and whether start
// mode finds it back at its start value.
struct GlobalCase {
  // The member's name as the macro spells it; a failing check prints it, as the tables are walked
  // in a loop.
  const char *Name;
  // A plain function pointer is enough, since the macro's lambdas capture nothing.
  void (*Dirty)(GlobalState &);
  bool (*AtStart)(const GlobalState &);
};

// The start value comes from a default-constructed GlobalState, so it is not repeated in the
// tables. A row proves something only if its value differs from that default:
// ObliqueNumberPosition, dirtied with 0, relies on another start value. A value with a comma
// outside parentheses would split into a further macro argument.
#define GLOBAL_CASE(member, value)                                                                           \
  GlobalCase {                                                                                               \
#member, [](GlobalState &                                                                                \
                g) { g.member = value; },                                                                    \
                                       [](const GlobalState &g) { return g.member == GlobalState{}.member; } \
  }

// A global in neither table is not checked, so a new one has to be entered in the table that fits
// it.
const GlobalCase kResetGlobals[] = {
    GLOBAL_CASE(SavedZoomLevel, 20),
    GLOBAL_CASE(ZoomLevel, 10),
    GLOBAL_CASE(RulingClass, 3),
    GLOBAL_CASE(DocumentType, 4),
    GLOBAL_CASE(PaperStyle, 11),
    GLOBAL_CASE(StorageFolder, QStringLiteral("/ablage/")),
    GLOBAL_CASE(WorksheetFolder, QStringLiteral("/ablage/Haus/")),
    GLOBAL_CASE(BackupFolder, QStringLiteral("/ablage/Haus/Backup-Haus/")),
    GLOBAL_CASE(SheetDocumentLoaded, 1),
    GLOBAL_CASE(TextBoxFontSize, 32),
    GLOBAL_CASE(TextPreviewColour, 0xFF),
    GLOBAL_CASE(TextBoxFontStyle, 0x200),
    GLOBAL_CASE(BroadLineWidth, 5),
    GLOBAL_CASE(TypedText, QStringLiteral("Haus")),
    GLOBAL_CASE(HorizontalNumberPosition, 3),
    GLOBAL_CASE(VerticalNumberPosition, 4),
    GLOBAL_CASE(ObliqueNumberPosition, 0),
    GLOBAL_CASE(FullPageTextFontName, QStringLiteral("Arial")),
    GLOBAL_CASE(FullPageTextFontSize, 16),
    GLOBAL_CASE(TermText, QStringLiteral("3+4=")),
    GLOBAL_CASE(CurrentPage, 2),
    GLOBAL_CASE(PageCount, 3),
};

// Globals that outlive the document and start mode leaves alone.
const GlobalCase kKeptGlobals[] = {
    GLOBAL_CASE(DrawColour, 0xFF),
    GLOBAL_CASE(WorkMode, shell::WorkModeCodes::Idle),
    GLOBAL_CASE(AssignmentOpen, 1),
    GLOBAL_CASE(LastAssignmentFolder, QStringLiteral("/ablage/")),
};

#undef GLOBAL_CASE

TEST_F(StartModeTest, TheDocumentsGlobalsGoBackToTheirStartValuesAndNoOthers) {
  // The spans give the two arrays, of 22 and 4 rows, one common type for the list. All rows are
  // dirtied before the single call, so both checks below look at the same run.
  for (const auto &cases :
       {std::span<const GlobalCase>(kResetGlobals), std::span<const GlobalCase>(kKeptGlobals)}) {
    for (const GlobalCase &global : cases) {
      global.Dirty(Globals);
    }
  }
  worksheet::EnterStartMode(0);
  for (const GlobalCase &global : kResetGlobals) {
    EXPECT_TRUE(global.AtStart(Globals)) << global.Name << " is not reset";
  }
  // Passing means only that the value still differs from its start value; it is not compared with
  // the one that was set.
  for (const GlobalCase &global : kKeptGlobals) {
    EXPECT_FALSE(global.AtStart(Globals)) << global.Name << " was reset";
  }
}

TEST_F(StartModeTest, TheStartScreenTakesTheBoardsPlaceWithTheOwnAssignmentsTab) {
  // The areas and the tab are first put in the opposite state, so the expectations below cannot be
  // met by what the fixture left.
  runtime::SetControlHidden(C::StartArea, true);
  runtime::SetControlHidden(C::GalleryArea, true);
  runtime::SetControlState(C::StartTabs, 2);
  // Cleared after the preparation and before the call, so that an event polled below can only come
  // from entering start mode.
  runtime::ClearEventQueue();
  worksheet::EnterStartMode(0);
  EXPECT_EQ(runtime::GetControlAttribute(C::Splitter, runtime::SplitterFirstControl), C::StartArea);
  EXPECT_EQ(runtime::GetControlState(C::StartTabs), 1);
  for (const int control : {C::StartTabs, C::StartArea, C::GalleryArea}) {
    EXPECT_FALSE(runtime::IsControlHidden(control)) << control;
  }
  EXPECT_TRUE(runtime::IsControlHidden(C::BoardArea));
  EXPECT_EQ(runtime::PollEvent(), runtime::EventNone) << "choosing the tab does not rebuild the gallery";
  // Only the end of the path is compared, since the part before it depends on where the program
  // folder lies.
  EXPECT_TRUE(runtime::GetControlText(C::HelpView)
                  .endsWith(QStringLiteral("Gfx/HTML/Homepage/arbeitsauftrag1.html")));
}

TEST_F(StartModeTest, TheStartMenuIsTheSameEachTimeStartModeIsEntered) {
  const QStringList startMenu = {"Programm",
                                 "  Persönliche Einstellungen",
                                 "  ---",
                                 "  Beenden",
                                 "Arbeitsauftrag",
                                 "  Neuer Arbeitsauftrag [pic]",
                                 "  Arbeitsauftrag öffnen [pic]",
                                 "  ---",
                                 "  Backup-Verzeichnis: Arbeitsblatt wiederherstellen ",
                                 "Hilfsmittel",
                                 "  Taschenrechner",
                                 "Info",
                                 "  Über...",
                                 "  Webside von www.brettolo.de [pic]"};
  // The second pass starts from the menu built by the first, so entries added to the old menu
  // instead of replacing it would show up as a longer outline.
  for (int entered = 0; entered < 2; ++entered) {
    worksheet::EnterStartMode(0);
    EXPECT_EQ(MainMenuOutline(), startMenu);
    EXPECT_EQ(runtime::GetMenuItemText(kMainMenu, 49), QStringLiteral("Webside von www.brettolo.de"));
    for (const int item : {206, 20, 200, 33, 48, 47, 43, 49}) {
      EXPECT_TRUE(runtime::MenuHasItem(kMainMenu, item)) << item;
    }
  }
  const auto *window = static_cast<QMainWindow *>(runtime::GetWindowHandle(kMain));
  int shownBars = 0;
  // isHidden() reports a bar's own hidden flag, whereas isVisible() would also be false for a
  // shown bar inside a window that is not on screen.
  for (const QMenuBar *bar : window->menuWidget()->findChildren<QMenuBar *>()) {
    shownBars += bar->isHidden() ? 0 : 1;
  }
  EXPECT_EQ(shownBars, 1) << "the placeholder bar is hidden again";
}

} // namespace
