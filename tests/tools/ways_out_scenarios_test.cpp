// Every way out keeps the pupil's work: the main window's close box, "Schließen", a signal
// and the desktop session's end save and pack the open worksheet and list it under "Meine
// Arbeitsaufträge", whatever other window is shown at that moment, and a second start on
// the same folders opens it with all its pages and objects. A program killed outright
// keeps the list as the last save left it.
#include "tests/tools/program_scenario_fixture.h"

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;
namespace K = shell::ObjectKindCodes;

constexpr int kFirstPreview = C::FirstDynamicControl;
// "Vorlage_Zeichenblatt", at the end of the first row: the gallery is scrolled right to show it.
constexpr int kBlankDrawingSheetTemplate = kFirstPreview + 3;
constexpr int kGalleryFarRight = 99999;
constexpr int kTemplatesTab = 0;
constexpr int kLeftDoubleClick = 2;
constexpr int kSquaredLandscapePage = 178; // "Kariert 5 mm"

// "LinealW" stepped 200 times down the sheet (20 mm) and its guide line accepted, then the
// cursor button, which gives the menus back: a route the pupil sees on the screen, the tool
// row's buttons and the object-control window.
const QString kGuideLine = QStringLiteral("button 429\nspin 479 down 200\nbutton 68\nbutton 419\n");
// Where that guide line lies, in stored coordinates.
constexpr double kGuideLineY = 149.1;

// The pages of a reopened worksheet as the object dump shows them.
struct ReopenedPage {
  int GuideLines = 0;
  QString Title;       // the last title record's text, as the page set-up restores it
  int PaperStyle = -1; // of the last title record
};

std::map<int, ReopenedPage> PagesOf(const std::vector<DumpedObject> &objects) {
  std::map<int, ReopenedPage> pages;
  for (const DumpedObject &object : objects) {
    ReopenedPage &page = pages[object.Integer(QStringLiteral("Page"))];
    const int kind = object.Integer(QStringLiteral("Kind"));
    if (kind == K::HorizontalGuideLine) {
      EXPECT_NEAR(object.Number(QStringLiteral("Y1")), kGuideLineY, 0.01);
      ++page.GuideLines;
    } else if (kind == K::SheetSetupTitle) {
      page.Title = object.Text();
      page.PaperStyle = object.Integer(QStringLiteral("PagePaperStyle"));
    }
  }
  return pages;
}

// As a new user meets it: a blank sheet from the templates, a guide line,
// a squared page added, and the main window closed while that page's sheet properties are
// still shown. The next start lists the worksheet and opens it with both pages.
TEST_F(ProgramScenario, ClosingTheMainWindowWhileANewPagesPropertiesAreShownKeepsTheWorksheet) {
  RecordStorageFolder();
  ASSERT_TRUE(QDir().mkpath(Storage() + QStringLiteral("/Brettolo/Arbeitsblaetter")));
  WritePersonalData();
  const RunResult first = Run(QStringLiteral("select %1 %2\n"
                                             "scroll %8 %9 0\n"
                                             "control %3 %4\n"
                                             "%5"
                                             "menu %6\n"
                                             "set %7 Karopapier\n"
                                             "dump windows windows.txt\n"
                                             "quit\n"
                                             "answer no\n")
                                  .arg(C::StartTabs)
                                  .arg(kTemplatesTab)
                                  .arg(kBlankDrawingSheetTemplate)
                                  .arg(kLeftDoubleClick)
                                  .arg(kGuideLine)
                                  .arg(kSquaredLandscapePage)
                                  .arg(C::SheetTitle)
                                  .arg(C::GalleryArea)
                                  .arg(kGalleryFarRight));
  ASSERT_EQ(first.ExitCode, 0) << first.Errors.toStdString();
  const auto shown = scenariotest::ParseShownWindows(ReadProgramFile(QStringLiteral("windows.txt")));
  EXPECT_TRUE(shown.Shown.contains(shell::WindowNumbers::SheetProperties))
      << "the new page's sheet properties are shown when the pupil leaves";

  // Packed beside its preview; nothing loose left.
  const QString folder = Storage() + QStringLiteral("/Brettolo/Arbeitsblaetter/");
  const QStringList packed = QDir(folder).entryList({QStringLiteral("*.smzp")}, QDir::Files);
  ASSERT_EQ(packed.size(), 1) << QDir(folder).entryList().join(u' ').toStdString();
  const QString name = packed.first().chopped(5);
  EXPECT_FALSE(QFile::exists(folder + name + QStringLiteral(".smz")))
      << "the worksheet file went into the archive";
  EXPECT_TRUE(QFile::exists(folder + name + QStringLiteral(".png"))) << "its preview";
  const QStringList previews = RememberedPreviews();
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(QFileInfo(previews.first()).fileName(), name + QStringLiteral(".png"));

  const RunResult second = Run(QStringLiteral("dump controls controls.txt\n"
                                              "control %1 %2\n"
                                              "dump objects reopened.txt\n"
                                              "quit\n"
                                              "answer no\n")
                                   .arg(kFirstPreview)
                                   .arg(kLeftDoubleClick));
  ASSERT_EQ(second.ExitCode, 0) << second.Errors.toStdString();
  EXPECT_TRUE(scenariotest::ControlLine(ReadProgramFile(QStringLiteral("controls.txt")), kFirstPreview)
                  .contains(QStringLiteral(" hidden=0 ")))
      << "listed under \"Meine Arbeitsaufträge\"";
  const auto pages = PagesOf(ReadObjectDump(QStringLiteral("reopened.txt")));
  ASSERT_EQ(pages.size(), 2U) << ReadProgramFile(QStringLiteral("reopened.txt")).toStdString();
  EXPECT_EQ(pages.at(1).GuideLines, 1) << "the line on page 1";
  EXPECT_EQ(pages.at(1).PaperStyle, shell::PaperStyleCodes::BlankDrawingSheet);
  EXPECT_EQ(pages.at(2).GuideLines, 0);
  EXPECT_EQ(pages.at(2).PaperStyle, shell::PaperStyleCodes::Squared5mm) << "page 2 on the chosen paper";
  EXPECT_EQ(pages.at(2).Title, QStringLiteral("Karopapier")) << "with the set-up its window showed";
}

// The ways out as the pupil, the system or the desktop takes them: the main window's close
// box, "Schließen" in its menu (while that menu can be reached: the window shown beside it
// leaves the main window enabled), a signal (a shutdown, a closed terminal) and the
// desktop session's end. "Beenden" is only in the minimal menu of lined pages, which opens
// none of these windows; the program's own tests take it.
enum class WayOut { CloseBox, Close, Signal, SessionEnd };

// One row of the table: an assignment opened, a guide line drawn, a window opened (and
// what the pupil typed into it), and the way out taken while that window is shown.
struct WayOutRow {
  const char *Name;
  const char *Before; // steps taken before the assignment is opened
  const char *Window; // the steps that open it
  int Shown;          // the window they open
  WayOut Way;
  int Pages;              // the pages the reopened worksheet holds
  const char *Page1Title; // the title the first page keeps
  int Page2PaperStyle;    // -1: no page 2
  const char *Page2Title;
};

namespace W = shell::WindowNumbers;

// The name the settings window's row types over the pupil's name.
const QString kTypedName = QStringLiteral("Lena");

// The windows that can be shown when the pupil leaves. The main window's menu is out of
// reach while the sheet properties, the assignment window or the three-view set-up is
// shown, and "Schließen" is greyed while a tool is in use (its object control shown, the
// math kit's solution path); the settings window, kept on top, leaves it reachable, and
// its row opens it on the start screen, where its menu item is.
const WayOutRow kRows[] = {
    {"NeueSeite", "", "menu 178\nset 510 Karopapier\n", W::SheetProperties, WayOut::SessionEnd, 2, "Seite 1",
     14, "Karopapier"},
    {"Umrechner", "", "menu 46\n", W::ScaleCalculator, WayOut::CloseBox, 1, "Seite 1", -1, ""},
    {"Seiteninfo", "", "menu 35\nset 510 Wald\n", W::SheetProperties, WayOut::CloseBox, 1, "Wald", -1, ""},
    {"Dreiseitenansicht", "", "menu 0\n", W::ThreeViewSetup, WayOut::CloseBox, 1, "Seite 1", -1, ""},
    {"Auftragsinfo", "", "menu 201\n", W::AssignmentData, WayOut::Signal, 1, "Seite 1", -1, ""},
    {"Objektsteuerung", "", "button 429\nspin 479 down 50\n", W::ObjectControl, WayOut::CloseBox, 1,
     "Seite 1", -1, ""},
    {"Geldkasse", "", "menu 102\nbutton 65\nmenu 412\n", W::ObjectControl, WayOut::Signal, 1, "Seite 1", -1,
     ""},
    {"Rechenhilfen", "", "menu 102\nbutton 414\ntype 47x6=\nbutton 26\nbutton 95\n", W::MathKit,
     WayOut::CloseBox, 1, "Seite 1", -1, ""},
    {"Einstellungen", "menu 206\nset 506 Lena\n", "", W::PersonalSettings, WayOut::Close, 1, "Seite 1", -1,
     ""},
};

QString OpenRowScript(const WayOutRow &row) {
  return QString::fromUtf8(row.Before) +
         QStringLiteral("menu %1\nanswer file work/%2.smzp\n").arg(Items::OpenAssignment).arg(row.Name) +
         kGuideLine + QString::fromUtf8(row.Window) +
         QStringLiteral("dump windows %1-windows.txt\n").arg(row.Name);
}

// The lines that take the way out; only "Schließen" leaves the program running.
QString WayOutScript(WayOut way) {
  switch (way) {
  case WayOut::CloseBox:
    return QStringLiteral("quit\nanswer no\n");
  case WayOut::Close:
    return QStringLiteral("menu %1\nanswer no\n").arg(Items::CloseAssignment);
  case WayOut::Signal:
    return QStringLiteral("signal TERM\n");
  case WayOut::SessionEnd:
    return QStringLiteral("session end\n");
  }
  return {};
}

TEST_F(ProgramScenario, EveryWayOutPacksListsAndReopensTheWorksheetWhateverWindowIsShown) {
  RecordStorageFolder();
  WritePersonalData();
  for (const WayOutRow &row : kRows) {
    scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
    assignment.Title = QString::fromUtf8(row.Name);
    WriteAssignment(assignment.Title, assignment);
  }

  // "Schließen" leaves the program running: its rows share one start. Every other way ends
  // it: one start each.
  QString closing;
  for (const WayOutRow &row : kRows) {
    if (row.Way == WayOut::Close) {
      closing += OpenRowScript(row) + WayOutScript(row.Way);
    }
  }
  const RunResult closed = Run(closing + QStringLiteral("quit\n"));
  EXPECT_EQ(closed.ExitCode, 0) << closed.Errors.toStdString();
  for (const WayOutRow &row : kRows) {
    if (row.Way == WayOut::Close) {
      continue;
    }
    SCOPED_TRACE(row.Name);
    const RunResult run = Run(OpenRowScript(row) + WayOutScript(row.Way));
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  }
  for (const WayOutRow &row : kRows) {
    SCOPED_TRACE(row.Name);
    const QByteArray windows = ReadProgramFile(QString::fromUtf8(row.Name) + QStringLiteral("-windows.txt"));
    EXPECT_TRUE(scenariotest::ParseShownWindows(windows).Shown.contains(row.Shown))
        << "its window is shown when the pupil leaves: " << windows.toStdString();
  }
  // What the settings window showed went into the personal data file.
  const QString personalData =
      runtime::DecodeWindows1252(ReadProgramFile(QStringLiteral("system/persdat.txt")));
  EXPECT_TRUE(personalData.startsWith(kTypedName + QChar(0xB6))) << personalData.toStdString();

  // Packed and listed; then a second start opens each from the gallery, scrolled first to
  // show its picture as a pupil scrolls. Closing a reopened worksheet puts it first in the
  // gallery again. The pictures are alike, so each place in the gallery keeps its bounds.
  const RunResult listed = Run(QStringLiteral("dump controls gallery.txt\nquit\n"));
  ASSERT_EQ(listed.ExitCode, 0) << listed.Errors.toStdString();
  const QByteArray gallery = ReadProgramFile(QStringLiteral("gallery.txt"));
  QStringList previews = RememberedPreviews();
  QString reopening;
  for (const WayOutRow &row : kRows) {
    SCOPED_TRACE(row.Name);
    const QString name = QString::fromUtf8(row.Name);
    EXPECT_TRUE(QFile::exists(ProgramFile(QStringLiteral("work/%1.smzp").arg(name))));
    EXPECT_FALSE(QFile::exists(ProgramFile(QStringLiteral("work/%1.smz").arg(name))))
        << "the worksheet file went into the archive";
    const auto listed = std::ranges::find_if(
        previews, [&](const QString &preview) { return QFileInfo(preview).fileName() == name + ".png"; });
    if (listed == previews.end()) {
      ADD_FAILURE() << "not listed under \"Meine Arbeitsaufträge\"";
      continue;
    }
    const auto index = static_cast<int>(listed - previews.begin());
    const QRect place = scenariotest::DumpedBounds(gallery, kFirstPreview + index);
    ASSERT_FALSE(place.isEmpty()) << "picture " << index << " in the gallery";
    reopening += QStringLiteral("scroll %5 %6 %7\n"
                                "control %1 %2\ndump objects %3-reopened.txt\nmenu %4\nanswer no\n")
                     .arg(kFirstPreview + index)
                     .arg(kLeftDoubleClick)
                     .arg(name)
                     .arg(Items::CloseAssignment)
                     .arg(C::GalleryArea)
                     .arg(place.x())
                     .arg(place.y());
    previews.move(index, 0);
  }
  const RunResult reopened = Run(reopening + QStringLiteral("quit\n"));
  ASSERT_EQ(reopened.ExitCode, 0) << reopened.Errors.toStdString();
  for (const WayOutRow &row : kRows) {
    SCOPED_TRACE(row.Name);
    const QString dump = QString::fromUtf8(row.Name) + QStringLiteral("-reopened.txt");
    const auto pages = PagesOf(ReadObjectDump(dump));
    if (static_cast<int>(pages.size()) != row.Pages || !pages.contains(1)) {
      ADD_FAILURE() << "reopened with " << pages.size() << " pages: " << ReadProgramFile(dump).toStdString();
      continue;
    }
    EXPECT_EQ(pages.at(1).GuideLines, 1) << "the line drawn before leaving, and only that";
    EXPECT_EQ(pages.at(1).Title, QString::fromUtf8(row.Page1Title));
    if (row.Page2PaperStyle >= 0) {
      EXPECT_EQ(pages.at(2).PaperStyle, row.Page2PaperStyle);
      EXPECT_EQ(pages.at(2).Title, QString::fromUtf8(row.Page2Title));
    }
  }
}

// The program is ended from outside: by a signal as a shutdown or a closed terminal sends
// it, or by the desktop session's end. Two worksheets were saved and closed before, a third
// is open with a line drawn: the close box's way out is taken without a question, and the
// next start lists all three, the third first, holding its line.
struct EndFromOutside {
  const char *Name;
  const char *Line;
};

const EndFromOutside kEndsFromOutside[] = {
    {"Term", "signal TERM"},
    {"Hup", "signal HUP"},
    {"Int", "signal INT"},
    {"Sitzungsende", "session end"},
};

QString OpenAndCloseScript(const QString &name, bool drawLine, bool close) {
  return QStringLiteral("menu %1\nanswer file work/%2.smzp\n").arg(Items::OpenAssignment).arg(name) +
         (drawLine ? kGuideLine : QString()) +
         (close ? QStringLiteral("menu %1\nanswer no\n").arg(Items::CloseAssignment) : QString());
}

// The names the personal data file lists under "Meine Arbeitsaufträge", newest first.
QStringList ListedNames(const QStringList &previews) {
  QStringList names;
  for (const QString &preview : previews) {
    names << QFileInfo(preview).completeBaseName();
  }
  return names;
}

TEST_F(ProgramScenario, EndsFromOutsideSaveTheOpenWorksheetAndListEverySavedOne) {
  RecordStorageFolder();
  WritePersonalData();
  for (const EndFromOutside &end : kEndsFromOutside) {
    SCOPED_TRACE(end.Name);
    const QString name = QString::fromUtf8(end.Name);
    const QStringList sheets{name + QStringLiteral("Eins"), name + QStringLiteral("Zwei"),
                             name + QStringLiteral("Drei")};
    for (const QString &sheet : sheets) {
      scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
      assignment.Title = sheet;
      WriteAssignment(sheet, assignment);
    }
    const QStringList listedBefore = ListedNames(RememberedPreviews());
    const RunResult ended =
        Run(OpenAndCloseScript(sheets[0], true, true) + OpenAndCloseScript(sheets[1], false, true) +
            OpenAndCloseScript(sheets[2], true, false) + QString::fromUtf8(end.Line) + QStringLiteral("\n"));
    ASSERT_EQ(ended.ExitCode, 0) << ended.Errors.toStdString();
    EXPECT_TRUE(QFile::exists(ProgramFile(QStringLiteral("work/%1.smzp").arg(sheets[2]))));
    EXPECT_FALSE(QFile::exists(ProgramFile(QStringLiteral("work/%1.smz").arg(sheets[2]))))
        << "the open worksheet went into its archive";
    const QStringList listed = ListedNames(RememberedPreviews());
    EXPECT_EQ(listed.join(u' '), (QStringList({sheets[2], sheets[1], sheets[0]}) + listedBefore).join(u' '))
        << "listed newest first, before what was listed already";

    const RunResult reopened =
        Run(QStringLiteral("control %1 %2\ndump objects reopened.txt\nquit\nanswer no\n")
                .arg(kFirstPreview)
                .arg(kLeftDoubleClick));
    ASSERT_EQ(reopened.ExitCode, 0) << reopened.Errors.toStdString();
    const auto pages = PagesOf(ReadObjectDump(QStringLiteral("reopened.txt")));
    ASSERT_TRUE(pages.contains(1)) << ReadProgramFile(QStringLiteral("reopened.txt")).toStdString();
    EXPECT_EQ(pages.at(1).GuideLines, 1) << "the third worksheet reopens with its line";
  }
}

// Killed outright, the program answers nothing: what the list held when a worksheet was
// saved is what the next start shows.
TEST_F(ProgramScenario, AKilledProgramLeavesTheListAsTheLastSaveLeftIt) {
  RecordStorageFolder();
  WritePersonalData();
  for (const QString &sheet : {QStringLiteral("Gespeichert"), QStringLiteral("Offen")}) {
    scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
    assignment.Title = sheet;
    WriteAssignment(sheet, assignment);
  }
  const RunResult killed =
      Run(OpenAndCloseScript(QStringLiteral("Gespeichert"), true, true) +
          OpenAndCloseScript(QStringLiteral("Offen"), true, false) + QStringLiteral("signal KILL\n"));
  EXPECT_NE(killed.ExitCode, 0) << "the runner sees the program killed";
  EXPECT_EQ(ListedNames(RememberedPreviews()).join(u' '), QStringLiteral("Gespeichert"));
}

} // namespace
