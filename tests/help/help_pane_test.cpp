// The help pane: which page it shows, and when it is visible.
#include "help/help_pages.h"
#include "help/help_pane.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/windows.h"
#include "tests/help/help_page_fixture.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QSet>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

using helptest::ProgramFolder;

using helptest::SidePanel;
constexpr int kMainWindow = SidePanel::kMainWindow;
constexpr int kPane = SidePanel::kPane;
constexpr int kAboutPanel = SidePanel::kAboutPanel;
constexpr int kInfoEditor = SidePanel::kInfoEditor;
constexpr int kTree = SidePanel::kTree;
constexpr int kInstruction = SidePanel::kInstruction;

class HelpPaneTest : public ::testing::Test {
protected:
  SidePanel side_;

  QTextBrowser *browser() const { return qobject_cast<QTextBrowser *>(runtime::GetControlHandle(kPane)); }
  QString shownFile() const { return browser()->source().toLocalFile(); }

  testsupport::ScriptedDialogs dialogs_;
  ProgramFolder folder_{QString::fromUtf8("Übungen & Co #1")};
};

TEST_F(HelpPaneTest, WritingShowsTheGeneralPageAndRevealsThePane) {
  ASSERT_NE(browser(), nullptr);
  help::WriteHelpPages();
  EXPECT_EQ(shownFile(), folder_.page("allgemein.html"));
  EXPECT_EQ(browser()->documentTitle(), QStringLiteral("Allgemein"));
  EXPECT_FALSE(runtime::IsControlHidden(kPane));
  for (const int control : {kAboutPanel, kInfoEditor, kTree, kInstruction}) {
    EXPECT_TRUE(runtime::IsControlHidden(control)) << control;
  }
}

// When the general page cannot be written the pane keeps the start mode's page, and is
// made visible all the same.
TEST_F(HelpPaneTest, UnwrittenGeneralPageLeavesThePanesPage) {
  help::WriteHelpPages();
  help::ShowHelpPageOf(help::HelpPlace::StartMode);
  ASSERT_TRUE(QFile::remove(folder_.page("allgemein.html")));
  ASSERT_TRUE(QDir().mkpath(folder_.page("allgemein.html") + QStringLiteral("/inside")));
  runtime::SetControlHidden(kPane, true);
  runtime::QueueButtonAnswer(runtime::ResultOk);
  help::WriteHelpPages();
  EXPECT_EQ(shownFile(), folder_.page("arbeitsauftrag1.html"));
  EXPECT_FALSE(runtime::IsControlHidden(kPane));
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_TRUE(runtime::DialogLog().front().Text.endsWith(QStringLiteral("allgemein.html")));
}

// Every place of the table points the pane at its page, which the pane then shows.
TEST_F(HelpPaneTest, EveryPlaceShowsItsPage) {
  help::WriteHelpPages();
  const QStringList written = help::HelpPageFileNames();
  for (const help::HelpPagePlace &row : help::HelpPagePlaces()) {
    const QString page = QString::fromLatin1(row.Page);
    SCOPED_TRACE(row.Page);
    ASSERT_TRUE(written.contains(page));
    help::ShowHelpPageOf(row.Place);
    EXPECT_EQ(runtime::GetControlText(kPane), QStringLiteral("file://") + folder_.page(page));
    EXPECT_EQ(shownFile(), folder_.page(page));
    EXPECT_FALSE(browser()->documentTitle().isEmpty());
  }
}

// The places show every page but those reached through links only.
TEST_F(HelpPaneTest, PagesWithoutAPlaceAreTheLinkedOnes) {
  QSet<QString> shown;
  for (const help::HelpPagePlace &row : help::HelpPagePlaces()) {
    shown.insert(QString::fromLatin1(row.Page));
  }
  const QSet<QString> linkedOnly{"menuleiste.html",   "programm.html",      "3Sa.html",
                                 "stepbystep.html",   "drucken.html",       "zoom.html",
                                 "ansicht.html",      "hilfsmittel.html",   "orientierung.html",
                                 "anlegelineal.html", "einstellungen.html", "info.html"};
  QSet<QString> all;
  for (const QString &page : help::HelpPageFileNames()) {
    all.insert(page);
  }
  EXPECT_EQ(shown + linkedOnly, all);
  EXPECT_FALSE(shown.intersects(linkedOnly));
}

// Showing a page keeps the tree and the tool instructions as they are, but the About panel
// gives the place back to the help (a sheet opened or a tool started after "Über..." shows
// its page, not the About tabs); "Hilfe" shows the pane again.
TEST_F(HelpPaneTest, ShowingAPageKeepsTheSidePanelButTheAboutPanel) {
  help::WriteHelpPages();
  runtime::SetControlHidden(kPane, true);
  runtime::SetControlHidden(kTree, false);
  help::ShowHelpPageOf(help::HelpPlace::CompassTool);
  // The hidden pane holds the page; it lays it out when it shows.
  EXPECT_EQ(runtime::GetControlText(kPane), QStringLiteral("file://") + folder_.page("zirkel.html"));
  EXPECT_TRUE(runtime::IsControlHidden(kPane));
  EXPECT_FALSE(runtime::IsControlHidden(kTree));
  runtime::SetControlHidden(kTree, true);

  runtime::SetControlHidden(kAboutPanel, false);
  runtime::SetControlHidden(kInfoEditor, false);
  help::ShowHelpPageOf(help::HelpPlace::SetSquareTool);
  EXPECT_FALSE(runtime::IsControlHidden(kPane));
  EXPECT_TRUE(runtime::IsControlHidden(kAboutPanel));
  EXPECT_TRUE(runtime::IsControlHidden(kInfoEditor));

  runtime::SetControlHidden(kPane, true);
  runtime::SetControlHidden(kAboutPanel, false);
  runtime::SetControlHidden(kInfoEditor, false);
  help::ShowHelpContents();
  EXPECT_EQ(shownFile(), folder_.page("inhalt.html"));
  EXPECT_FALSE(runtime::IsControlHidden(kPane));
  EXPECT_TRUE(runtime::IsControlHidden(kAboutPanel));
  EXPECT_TRUE(runtime::IsControlHidden(kInfoEditor));
}

} // namespace
