// The script menu: its items and pictures, the zoom it forces, its help page, check marks
// that start clear, and the narrow line spacing that toggles back to the first layout.
#include "app/event_loop.h"
#include "app/program_procedures_install.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/seams.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "tests/app/main_window_fixture.h"
#include "worksheet/script_menu.h"

#include <gtest/gtest.h>

namespace {

namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;
using shell::Globals;

// Checks the script menu by building it over a ready main window and reading back its titles,
// items, check marks and side effects. The fixture resets the global state, installs the program's
// procedures and makes the document a script before any test builds the menu; the reset has to
// come first, or it would undo the document type. Most checks read the menu directly, while the
// line spacing test sends menu events through the program's dispatcher and compares the y
// positions of the records. Tear-down takes the procedures and check marks away again before the
// main window goes.
class ScriptMenuTest : public mainwindowtest::BuiltMainWindowTest {
protected:
  void SetUp() override {
    BuiltMainWindowTest::SetUp();
    shell::ResetGlobalState();
    shell::program::InstallProgramProcedures();
    Globals.DocumentType = shell::DocumentTypeCodes::Script;
    runtime::ClearSeamsHit();
  }
  void TearDown() override {
    shell::ResetProgramProcedures();
    runtime::ClearMenuItemChecks(kMainMenu);
    BuiltMainWindowTest::TearDown();
  }
};

TEST_F(ScriptMenuTest, TheMenuHasItsItemsWithTheirPictures) {
  worksheet::BuildScriptMenu();
  EXPECT_EQ(MainMenuTitles(), QStringList({"Arbeitsauftrag", "Scriptseiten", "Drucken", "Zoom", "Info"}));
  EXPECT_EQ(MenuOf(QStringLiteral("Arbeitsauftrag")),
            QStringList({"Speichern", "Speichern unter ...", "Speichern als Brettolo-Verteiler", "---",
                         "Auftragsdaten bearbeiten", "Auftragsmanager", "---", "Schließen [pic]"}));
  // In these lists two spaces of indent stand for one submenu level, " >" marks an item that opens
  // a submenu, "---" is a separator and "[pic]" follows an item that has a picture.
  EXPECT_EQ(MenuOf(QStringLiteral("Scriptseiten")), QStringList({"NEU >",
                                                                 "  Kapitel [pic]",
                                                                 "  Abschnitt (Überschrift) [pic]",
                                                                 "  Text [pic]",
                                                                 "  Merksatz [pic]",
                                                                 "  Zitat [pic]",
                                                                 "  Fußnote [pic]",
                                                                 "  Grafik [pic]",
                                                                 "  Aufgabe/Formel [pic]",
                                                                 "Seite (Erste Seite) [pic]",
                                                                 "Seite vor ... [pic]",
                                                                 "Seite zurück ... [pic]",
                                                                 "Seite (Letzte Seite) [pic]",
                                                                 "---",
                                                                 "Zeilenabstand verringern",
                                                                 "---",
                                                                 "Inhaltsverzeichnis >",
                                                                 "  Inhaltsverzeichnis anzeigen",
                                                                 "  Einstellungen >",
                                                                 "    Danksagung hinzufügen",
                                                                 "    Vorwort hinzufügen",
                                                                 "    Schlusswort hinzufügen",
                                                                 "    Anlagen hinzufügen",
                                                                 "Deckblatt anzeigen"}));
  EXPECT_EQ(MenuOf(QStringLiteral("Drucken")), QStringList({"Alle Seiten", "Nur aktuelle Seite"}));
  EXPECT_EQ(MenuOf(QStringLiteral("Zoom")), QStringList({"normal", "+ 100 %"}));
  EXPECT_EQ(MenuOf(QStringLiteral("Info")), QStringList({"Hilfe", "Über..."}));
  // The lists above fix order and wording; this table ties item numbers to texts, since events
  // carry the number alone. FirstScriptText and LastScriptText are the two ends of the run from
  // "Kapitel" to "Fußnote".
  const std::pair<int, const char *> items[] = {
      {Items::Save, "Speichern"},
      {Items::SaveDistributionCopy, "Speichern als Brettolo-Verteiler"},
      {Items::AssignmentManager, "Auftragsmanager"},
      {Items::FirstScriptText, "Kapitel"},
      {Items::LastScriptText, "Fußnote"},
      {Items::ScriptPicture, "Grafik"},
      {Items::ScriptTask, "Aufgabe/Formel"},
      {Items::NarrowLineSpacing, "Zeilenabstand verringern"},
      {Items::TableOfContents, "Inhaltsverzeichnis anzeigen"},
      {Items::AddClosingWord, "Schlusswort hinzufügen"},
      {Items::CoverPage, "Deckblatt anzeigen"},
      {Items::PrintAllPages, "Alle Seiten"},
      {Items::PrintCurrentPage, "Nur aktuelle Seite"},
      {Items::Zoom10, "+ 100 %"}};
  for (const auto &[item, text] : items) {
    EXPECT_EQ(runtime::GetMenuItemText(kMainMenu, item), QString::fromUtf8(text)) << item;
  }
  EXPECT_FALSE(runtime::IsControlHidden(C::ScriptToolBar)) << "the script tool bar stays shown";
  EXPECT_FALSE(runtime::IsControlHidden(C::ToolRow));
}

TEST_F(ScriptMenuTest, TheScriptIsShownAtZoomNormalWithItsHelpPageAndTheBoardInTheSplitter) {
  constexpr float kLargeZoom = 10;
  // Starts away from the normal level 5, so that the forced change can be seen and the saved
  // level, 10, can be told from the new one.
  Globals.ZoomLevel = kLargeZoom;
  // Puts the gallery into the splitter first; otherwise the board might be there already and the
  // last check would prove nothing.
  runtime::SetControlAttribute(C::Splitter, runtime::SplitterFirstControl, C::GalleryArea);
  worksheet::BuildScriptMenu();
  EXPECT_EQ(Globals.ZoomLevel, 5.0F);
  EXPECT_EQ(Globals.SavedZoomLevel, kLargeZoom);
  EXPECT_EQ(Globals.ZoomFactor, 1);
  // Only the end of the path is compared, because the folder in front of it depends on where the
  // test runs.
  EXPECT_TRUE(runtime::GetControlText(C::HelpView).endsWith(QStringLiteral("Gfx/HTML/Homepage/script.html")))
      << runtime::GetControlText(C::HelpView).toStdString();
  EXPECT_EQ(runtime::GetControlAttribute(C::Splitter, runtime::SplitterFirstControl), C::BoardArea);
}

TEST_F(ScriptMenuTest, EveryCheckMarkIsClearWhenTheMenuIsBuiltAgain) {
  const int checks[] = {Items::AddAcknowledgements, Items::AddForeword, Items::AddClosingWord,
                        Items::AddAppendices, Items::NarrowLineSpacing};
  // The items must exist before they can be checked, so the menu is built once here and again
  // after the marks are set.
  worksheet::BuildScriptMenu();
  for (const int item : checks) {
    runtime::SetMenuItemChecked(kMainMenu, item, true);
  }
  worksheet::BuildScriptMenu();
  for (const int item : checks) {
    EXPECT_FALSE(runtime::GetMenuItemChecked(kMainMenu, item)) << item;
  }
}

// A chapter and a three-line text, laid out by the menu's item.
void PutScript() {
  namespace K = shell::ObjectKindCodes;
  const std::pair<std::uint8_t, int> elements[] = {{K::ScriptChapter, 1}, {K::ScriptText, 3}};
  std::int32_t id = 1;
  for (const auto &[kind, lines] : elements) {
    const std::int32_t head = id;
    for (int line = 0; line <= lines; ++line) {
      runtime::StepToLastElement(shell::ObjectList);
      shell::DrawingObject &record = *runtime::AddElementAfterCurrent(shell::ObjectList);
      // The head's id was saved before the loop, so all records of an element share it as their
      // group while id moves on.
      record.Id = id++;
      record.GroupId = head;
      record.Kind = kind;
      record.Page = 1;
      record.Text = line == 0 ? QStringLiteral("1") : QStringLiteral("Zeile %1").arg(line);
    }
  }
  // The counter stands one past the last id used: it ends at 7, and the last record is 6.
  Globals.LastObjectId = id - 1;
}

// Gives the y of each record in list order, heads included, so two layouts can be compared as
// whole vectors.
std::vector<float> LineTops() {
  std::vector<float> tops;
  for (const shell::DrawingObject &record : shell::ObjectList) {
    tops.push_back(record.Y1);
  }
  return tops;
}

TEST_F(ScriptMenuTest, NarrowLineSpacingTwiceGivesTheFirstLayoutBack) {
  PutScript();
  worksheet::BuildScriptMenu();
  const auto choose = [] {
    // Older events are dropped, so that the dispatcher gets the menu event posted here.
    runtime::ClearEventQueue();
    runtime::PostEvent({.Code = runtime::EventMenu,
                        .Window = shell::WindowNumbers::Main,
                        .MenuItem = Items::NarrowLineSpacing});
    shell::program::DispatchEvent(runtime::WaitForEvent());
  };
  // PutScript sets no positions, so the pages are laid out once before the first reading; without
  // this the comparison would start from records that were never placed.
  shell::LayoutScriptPages();
  const std::vector<float> first = LineTops();
  choose();
  EXPECT_TRUE(runtime::GetMenuItemChecked(kMainMenu, Items::NarrowLineSpacing));
  // One moved record is enough to make the vectors differ; the check does not say which line moved
  // or how far.
  EXPECT_NE(LineTops(), first) << "the narrow spacing moves the text's lines up";
  choose();
  EXPECT_FALSE(runtime::GetMenuItemChecked(kMainMenu, Items::NarrowLineSpacing));
  // The floats are compared exactly, so the second toggle has to arrive at the very same values; a
  // layout that shifted lines back and forth with rounding errors would fail here.
  EXPECT_EQ(LineTops(), first);
}

} // namespace
