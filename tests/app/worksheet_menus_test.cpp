// The two worksheet menus: their items for one- and several-page worksheets and for
// gallery templates, their check marks and greyed items, and what every rebuild does to
// the window around the menu bar.
#include "app/program_procedures_install.h"
#include "board/render/object_drawing.h"
#include "runtime/core/list.h"
#include "runtime/core/seams.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/support/qt_printers.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <ostream>

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

// Makes a plain blue picture of 16 by 16 pixels in memory. The buffer writes straight into the
// byte array, which therefore holds the whole PNG once save returns.
QByteArray SmallPng() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Adds to the built main window what the shell's menu builders need: fresh global state and the
// installed program procedures, without which a builder call changes no menu.
class WorksheetMenusTest : public mainwindowtest::BuiltMainWindowTest {
protected:
  void SetUp() override {
    BuiltMainWindowTest::SetUp();
    shell::ResetGlobalState();
    shell::program::InstallProgramProcedures();
    // Building the window and installing the procedures may already have hit seams; clearing them
    // lets a test compare the whole list of hits with what it expects.
    runtime::ClearSeamsHit();
    // The item pictures the main window loads.
    for (const int picture : {234, 237, 238, 239, 240, 241, 242, 243, 247, 292, 293,
                              294, 295, 299, 300, 315, 325, 326, 342, 343, 353, 354}) {
      // Blank images under fixed numbers, so no picture files are needed for these items. The two
      // pictures that do come from files are written by writeItemPictures.
      runtime::MakeImage(picture, 16, 16);
    }
  }
  // Takes back the installed procedures and the check marks, which tests set by item number,
  // before the base fixture takes down the window.
  void TearDown() override {
    shell::ResetProgramProcedures();
    runtime::ClearMenuItemChecks(kMainMenu);
    BuiltMainWindowTest::TearDown();
  }
  // The bytes are PNG although the names end in .ico. A test must call this before the build that
  // is meant to load the pictures.
  void writeItemPictures() const {
    writeProgramFile(QStringLiteral("Gfx/massstab.ico"), SmallPng());
    writeProgramFile(QStringLiteral("Gfx/Web.ico"), SmallPng());
  }
  // Finds the placeholder bar by its first entry, whose text is a single blank. The result is
  // false both when the bar is shown and when there is none, so expecting true also proves that it
  // exists. isHidden reads the bar's own hidden flag, so the answer does not depend on the main
  // window being on screen.
  static bool PlaceholderHidden() {
    const auto *window = static_cast<QMainWindow *>(runtime::GetWindowHandle(kMain));
    for (const QMenuBar *bar : window->menuWidget()->findChildren<QMenuBar *>()) {
      // The emptiness test has to come first, because first() may not be called on an empty list.
      if (!bar->actions().isEmpty() && bar->actions().first()->text() == QStringLiteral(" ")) {
        return bar->isHidden();
      }
    }
    return false;
  }
};

// The page-navigation block and the single-step item come and go with the document.
struct WorksheetCase {
  const char *Name;
  int PageCount;
  // 0 in the cases for ordinary worksheets, 2 for the templates; narrowed to the global's byte
  // type when the test sets it.
  int TemplateFlag;
  QStringList SheetMenuTail; // "Arbeitsblatt" after the "NEU" sub-menu
};

// googletest finds this by argument-dependent lookup and prints the case's name in failure
// messages.
void PrintTo(const WorksheetCase &value, std::ostream *out) {
  *out << value.Name;
}

// The expected rows use the outline notation of the menu helpers: two blanks of indent per level,
// ">" after a sub-menu, "[pic]" for a picture, "[x]" for a check mark and "---" for a separator.
const QStringList kPageBlock = {
    "---",
    "Seite (Erste Seite) [pic]",
    "Seite vor ... [pic]",
    "Seite zurück ... [pic]",
    "Seite (Letzte Seite) [pic]",
    "---",
    "Seiten umsortieren >",
    "  Eine Seite nach hinten ... [pic]",
    "  Eine Seite nach vorne ... [pic]",
};
// Begins with a separator, so it can follow either the "NEU" sub-menu or the page block without a
// change.
const QStringList kPageTools = {
    "---", "Aktuelle Seite LÖSCHEN [pic]",   "---", "Aktuelle Seite KOPIEREN",
    "---", "Seiteninformationen bearbeiten",
};
// The blank at the end belongs to the expected text; the rows are compared exactly.
const QStringList kSingleSteps = {"---", "Einzelschritte/Zurücksetzen auf ... "};

class WorksheetVariants : public WorksheetMenusTest, public ::testing::WithParamInterface<WorksheetCase> {};

// Builds the menu for one combination of page count and template flag, then compares everything in
// "Arbeitsblatt" that follows the "NEU" sub-menu.
TEST_P(WorksheetVariants, TheSheetMenuShowsPagesAndStepsOnlyWhereTheyApply) {
  Globals.PageCount = GetParam().PageCount;
  Globals.TemplateFlag = static_cast<std::uint8_t>(GetParam().TemplateFlag);
  shell::BuildFullWorksheetMenu();
  const QStringList sheet = MenuOf(QStringLiteral("Arbeitsblatt"));
  // Without a "NEU >" row indexOf gives -1 and this becomes 0, so the whole menu is compared and
  // the test fails instead of reading out of range.
  qsizetype afterNew = sheet.indexOf(QStringLiteral("NEU >")) + 1;
  // Rows inside the sub-menu are indented, so the first row without a leading blank is the next
  // top-level entry. With "NEU >" at 0 the search starts at 1 and passes "  Zeichenblatt >" and
  // all that is nested in it.
  while (afterNew < sheet.size() && sheet[afterNew].startsWith(u' ')) {
    ++afterNew;
  }
  EXPECT_EQ(sheet.mid(afterNew), GetParam().SheetMenuTail);
  // Items 207 and 77 are also looked up by number, independently of the outline. A template of two
  // pages has 207 but not 77; an empty template has neither.
  EXPECT_EQ(runtime::MenuHasItem(kMainMenu, 207), GetParam().PageCount > 1);
  EXPECT_EQ(runtime::MenuHasItem(kMainMenu, 77), GetParam().TemplateFlag == 0);
}

// The case names become part of the test names, so they must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Documents, WorksheetVariants,
                         ::testing::Values(WorksheetCase{"OnePage", 1, 0, kPageTools + kSingleSteps},
                                           WorksheetCase{"TwoPages", 2, 0,
                                                         kPageBlock + kPageTools + kSingleSteps},
                                           WorksheetCase{"TemplateOfTwoPages", 2, 2, kPageBlock + kPageTools},
                                           WorksheetCase{"EmptyTemplate", 0, 2, kPageTools}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(WorksheetMenusTest, TheFullMenuHasItsTitlesSubMenusAndPictures) {
  writeItemPictures();
  Globals.PageCount = 1;
  shell::BuildFullWorksheetMenu();
  EXPECT_EQ(MainMenuTitles(), QStringList({"Arbeitsauftrag", "Arbeitsblatt", "Transparentfolie", "Bearbeiten",
                                           "Werkzeugleisten", "Drucken", "Zoom", "Ansicht", "Hilfsmittel",
                                           "Einstellungen", "Info"}));
  // The menu shows the technical-drawing bar and checks its item.
  EXPECT_EQ(MenuOf(QStringLiteral("Werkzeugleisten")),
            QStringList({"Technisches Zeichnen [x]", "Schreiben und Rechnen", "Malen"}));
  EXPECT_EQ(MenuOf(QStringLiteral("Arbeitsauftrag")),
            QStringList({"Speichern", "Speichern unter ...", "---", "LÖSCHEN", "---",
                         "Auftragsinfo bearbeiten", "---", "Schließen [pic]"}));
  const QStringList sheet = MenuOf(QStringLiteral("Arbeitsblatt"));
  // Only the first six rows are compared in order; the rest of this long sub-menu is sampled by
  // the two contains checks.
  EXPECT_EQ(sheet.mid(0, 6), QStringList({"NEU >", "  Zeichenblatt >", "    DIN A4 >", "      Hochformat >",
                                          "        3-Seitenansicht  [pic]", "        ---"}));
  EXPECT_TRUE(sheet.contains(QStringLiteral("      Querformat >")));
  EXPECT_TRUE(sheet.contains(QStringLiteral("        3-Seitenansicht im Querformat [pic]")));
  EXPECT_EQ(MenuOf(QStringLiteral("Drucken")),
            QStringList({"Aktuelle Seite >", "  Maßstabsgetreuer Ausdruck", "  ---",
                         "  Als Bild drucken wie in der Bildschirmansicht"}));
  EXPECT_EQ(MenuOf(QStringLiteral("Zoom")), QStringList({"normal [x]", "+ 100 %", "+ 200 %"}));
  EXPECT_EQ(MenuOf(QStringLiteral("Hilfsmittel")),
            QStringList({"Orientierunsfenster anzeigen", "---", "Taschenrechner", "---",
                         "Umrechner für Massstab [pic]", "---", "waagrechtes Hilfslineal anzeigen",
                         "senkrechtes Hilfslineal anzeigen", "drehbares Anlegelineal anzeigen"}));
  // In each group of alternatives exactly one entry is checked, while the white background is a
  // switch of its own.
  EXPECT_EQ(MenuOf(QStringLiteral("Einstellungen")),
            QStringList({"3 Seitenansicht >",
                         "  Blickrichtungspfeil setzen (nur Info) >",
                         "    Blickrichtung von rechts",
                         "    Blickrichtung von links [x]",
                         "Bemaßung >",
                         "  Maßlinienbegrenzung >",
                         "    Pfeil",
                         "    Schrägstrich [x]",
                         "    Punkt",
                         "  Bemaßungsart >",
                         "    Methode 1: Leserichtung: horizontal, vertikal und diagonal",
                         "    Methode 2: Leserichtung: NUR horizontal [x]",
                         "  Bemaßungszahl mit weißem Hintergrund [x]",
                         "---",
                         "Aktivmodus Technisches Zeichnen >",
                         "  Bemaßung anzeigen >",
                         "    Bemaßung wie Zeichenbrett anzeigen",
                         "    Bemaßung im Maßstab umgerechnet anzeigen",
                         "    Keine Bemaßung anzeigen [x]",
                         "  Seitenlineale immer im Sichtbereich"}));
  EXPECT_EQ(MenuOf(QStringLiteral("Info")), QStringList({"Hilfe", "Über...", "Webside von Brettolo [pic]"}));
  // The item's own text has no "[pic]"; that mark appears only in the outline.
  EXPECT_EQ(runtime::GetMenuItemText(kMainMenu, 49), QStringLiteral("Webside von Brettolo"));
}

// Goes through three stages: no file and no loaded picture gives a bare item, the restored file
// gives it its picture, and further rebuilds use the picture already loaded.
TEST_F(WorksheetMenusTest, ItemPicturesAreLoadedOnceAndAMissingFileLeavesTheItemBare) {
  // The start screen's menu kept the pictures it loaded (numbered from the first free number
  // on, after those earlier tests left); without the file and those, the item finds none.
  ASSERT_TRUE(QFile::remove(program() + QStringLiteral("/Gfx/Web.ico")));
  // The pictures are cleared by number range, not tracked one by one. One numbered beyond this
  // range would survive and could still be found by the item that should stay bare.
  constexpr int kFreeNumbersInUse = 10000;
  for (int number = runtime::kFirstFreeNumber; number < runtime::kFirstFreeNumber + kFreeNumbersInUse;
       ++number) {
    runtime::DisposeImage(number);
  }
  shell::BuildFullWorksheetMenu();
  EXPECT_EQ(MenuOf(QStringLiteral("Info")).last(), QStringLiteral("Webside von Brettolo"));
  writeItemPictures();
  shell::BuildFullWorksheetMenu();
  EXPECT_EQ(MenuOf(QStringLiteral("Info")).last(), QStringLiteral("Webside von Brettolo [pic]"));
  // Counting the first 100 free numbers is enough, because the loop above has emptied the range
  // from its start.
  const auto loadedPictures = [] {
    int count = 0;
    for (int number = runtime::kFirstFreeNumber; number < runtime::kFirstFreeNumber + 100; ++number) {
      count += runtime::IsImageValid(number) ? 1 : 0;
    }
    return count;
  };
  // Taken after the first build that found the files, so the two rebuilds that follow must add
  // nothing to it.
  const int afterFirstLoad = loadedPictures();
  shell::BuildFullWorksheetMenu();
  shell::BuildFullWorksheetMenu();
  EXPECT_EQ(loadedPictures(), afterFirstLoad) << "a rebuild loads no further pictures";
  // Index 4 because separators count as rows: "Orientierunsfenster anzeigen", "---",
  // "Taschenrechner" and "---" come first.
  EXPECT_EQ(MenuOf(QStringLiteral("Hilfsmittel"))[4], QStringLiteral("Umrechner für Massstab [pic]"));
}

// Every mark and flag is first set to the opposite of what is expected, so a build that forgot one
// of them would fail.
TEST_F(WorksheetMenusTest, TheFullMenuSetsItsMarksAndGreysUndoWhateverWasMarkedBefore) {
  for (const int item : {65, 101, 37, 38}) {
    runtime::SetMenuItemChecked(kMainMenu, item, true);
  }
  for (const int item : {22, 70, 255, 36}) {
    runtime::SetMenuItemChecked(kMainMenu, item, false);
  }
  // Each of the six entries is the reverse of the one expected at the end, {0, 1, 1, 0, 1, 1}.
  shell::EditMenuDisableFlags = {1, 0, 0, 1, 0, 0};
  shell::BuildFullWorksheetMenu();
  // 101 is checked again by the switch to the technical-drawing bar.
  for (const int item : {22, 70, 255, 36, 95, 92, 190, 101}) {
    EXPECT_TRUE(runtime::GetMenuItemChecked(kMainMenu, item)) << item;
  }
  for (const int item : {65, 37, 38}) {
    EXPECT_FALSE(runtime::GetMenuItemChecked(kMainMenu, item)) << item;
  }
  // Undo and redo, and the edit items that need a selection, are greyed.
  for (const int item : {256, 257, 117, 115, 99, 119}) {
    EXPECT_TRUE(runtime::IsMenuItemDisabled(kMainMenu, item)) << item;
  }
  // The counterpart to the greyed items: a build that greyed the whole menu would fail here.
  for (const int item : {113, 114, 30, 100}) {
    EXPECT_FALSE(runtime::IsMenuItemDisabled(kMainMenu, item)) << item;
  }
  EXPECT_EQ(shell::EditMenuDisableFlags, (std::array<std::int32_t, 6>{0, 1, 1, 0, 1, 1}));
}

// The zoom, the layer view and the tool bar of the rebuild each ask for a full refresh;
// a page of thousands of objects made the opening draw it three times.
TEST_F(WorksheetMenusTest, TheFullMenuDrawsThePageOnce) {
  // The page shown and the line's page must agree, otherwise the line would not belong to the page
  // being drawn.
  Globals.PageCount = 1;
  Globals.CurrentPage = 1;
  Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  // New elements go in after the current one, so stepping to the last makes this an append.
  runtime::StepToLastElement(shell::ObjectList);
  shell::DrawingObject &line = *runtime::AddElementAfterCurrent(shell::ObjectList);
  line.Id = 7;
  line.Page = 1;
  line.Kind = shell::ObjectKindCodes::WideSolidLine;
  line.X1 = 100;
  line.Y1 = 100;
  line.X2 = 300;
  line.Y2 = 200;
  std::vector<std::int32_t> drawn;
  // From here on the renderer notes the number of each object it draws in this local vector.
  board::DrawnObjectTrace = &drawn;
  shell::BuildFullWorksheetMenu();
  // The trace must be switched off before the vector goes out of scope, or later drawing would
  // write through a dangling pointer.
  board::DrawnObjectTrace = nullptr;
  // The number of entries counts the drawings: one refresh gives {7}, three would give {7, 7, 7}.
  EXPECT_EQ(drawn, std::vector<std::int32_t>{7});
  EXPECT_FALSE(runtime::IsControlHidden(C::BoardCanvas));
  EXPECT_EQ(Globals.QuickRedraw, 1) << "the board items are composed over the page cache";
}

// Runs the full and the minimal builder through the same checks, each from a start screen that is
// set up anew.
TEST_F(WorksheetMenusTest, EveryRebuildLeavesTheStartScreenForTheBoardAtNormalZoom) {
  struct Builder {
    const char *Name;
    void (*Build)();
    const char *HelpPage;
    QStringList Seams;
  };
  const Builder builders[] = {
      {"full", &shell::BuildFullWorksheetMenu, "werkzeug.html", {}},
      {"minimal", &shell::BuildMinimalMenu, "cursor.html", {}},
  };
  for (const Builder &builder : builders) {
    SCOPED_TRACE(builder.Name);
    runtime::ClearSeamsHit();
    // Brings back the start screen's layout before each builder; otherwise the second would pass
    // on what the first had already hidden and switched.
    runtime::SetControlAttribute(C::Splitter, runtime::SplitterFirstControl, C::StartArea);
    for (const int control : {C::StartTabs, C::StartArea, C::GalleryArea}) {
      runtime::SetControlHidden(control, false);
    }
    // 10 differs from the normal level 5, so finding 10 in SavedZoomLevel and 5 in ZoomLevel shows
    // that the old level was saved before it was reset.
    Globals.ZoomLevel = 10;
    Globals.WorkMode = shell::WorkModeCodes::TaskBoxEntry;
    builder.Build();
    EXPECT_EQ(Globals.SavedZoomLevel, 10);
    EXPECT_EQ(Globals.ZoomLevel, 5);
    EXPECT_TRUE(runtime::GetMenuItemChecked(kMainMenu, 36));
    EXPECT_EQ(runtime::GetControlAttribute(C::Splitter, runtime::SplitterFirstControl), C::BoardArea);
    for (const int control : {C::StartTabs, C::StartArea, C::GalleryArea}) {
      EXPECT_TRUE(runtime::IsControlHidden(control)) << control;
    }
    EXPECT_FALSE(runtime::IsControlHidden(C::ToolRow));
    EXPECT_TRUE(PlaceholderHidden());
    // An assertion that ends the test, because the next line dereferences the bar.
    ASSERT_NE(MainBar(), nullptr);
    EXPECT_FALSE(MainBar()->isHidden());
    // Only the end of the address is compared, since the part before it depends on the program
    // folder of the run.
    EXPECT_TRUE(runtime::GetControlText(C::HelpView)
                    .endsWith(QStringLiteral("Gfx/HTML/Homepage/") + builder.HelpPage));
    // The procedures of later work that the builder calls (the zoom's own seams aside).
    for (const QString &seam : builder.Seams) {
      EXPECT_TRUE(runtime::SeamsHit().contains(seam)) << seam.toStdString();
    }
  }
  // Stands after the loop and so speaks for the last builder in the table, the minimal one; what
  // the full menu does to the mode is not checked.
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::TaskBoxEntry)
      << "the minimal menu keeps the working mode";
}

TEST_F(WorksheetMenusTest, TheMinimalMenuHasThreeTitlesAndNoDocumentItems) {
  // Marked beforehand, so that the unchecked state expected below must come from the build.
  runtime::SetMenuItemChecked(kMainMenu, 37, true);
  shell::BuildMinimalMenu();
  // The outline covers the whole menu bar, so any extra title or item makes the comparison fail.
  EXPECT_EQ(MainMenuOutline(), QStringList({"Arbeitsauftrag", "  Beenden", "Zoom", "  normal [x]",
                                            "  + 100 %", "Info", "  Hilfe", "  Über..."}));
  EXPECT_FALSE(runtime::GetMenuItemChecked(kMainMenu, 37));
  // 49 is the "Webside von Brettolo" item of the full menu, which the minimal "Info" menu leaves
  // out.
  EXPECT_FALSE(runtime::MenuHasItem(kMainMenu, 49));
}

// Shows both sides of the link between shell and program: without installed procedures the call
// only records a seam of its own name, and after installing, the same call builds the menu.
TEST_F(WorksheetMenusTest, SubsystemsReachTheBuildersOnlyOnceInstalled) {
  const QStringList startMenu = MainMenuTitles();
  // Undoes the installation made in SetUp; the reset in TearDown then covers the one made further
  // down.
  shell::ResetProgramProcedures();
  shell::BuildMinimalMenu();
  EXPECT_EQ(MainMenuTitles(), startMenu) << "the start screen's menu stays";
  // Compares the complete list, which works because SetUp cleared the hits left by building the
  // window.
  EXPECT_EQ(runtime::SeamsHit(), QStringList({"BuildMinimalMenu"}));
  shell::program::InstallProgramProcedures();
  shell::BuildMinimalMenu();
  EXPECT_EQ(MainMenuTitles(), QStringList({"Arbeitsauftrag", "Zoom", "Info"}));
}

} // namespace
