// A script started as a teacher starts one: the "Skript" template of the start gallery
// opened with a double click, a chapter and a text written, the script saved, closed and
// opened again from "Meine Arbeitsaufträge", then printed.
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "tests/tools/program_scenario_fixture.h"
#include "worksheet/gallery_pictures.h"

#include <QFile>
#include <QImage>
#include <algorithm>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;

// One run takes a script through its whole life: started from a template, written, saved, closed,
// reopened and printed. The commands leave dumps, snapshots and printed sheets behind, and the
// checks after the run read them in the order of those steps. The reopened dump is what proves the
// saving, because the assignment was closed in between. The same first preview number that begins
// the templates is used again after closing, where it stands for the saved script.
constexpr int kFirstPreview = C::FirstDynamicControl;
// The previews are numbered on from the first in the order of the template pictures, so the last
// of n pictures has the number first + n - 1; with 10 pictures that is first + 9. This holds as
// long as "Skript" is the last template, and one added behind it would be opened instead. The cast
// keeps the sum an int, as size() is unsigned.
constexpr int kScriptTemplate = kFirstPreview + static_cast<int>(worksheet::kTemplatePictures.size()) - 1;
// Goes into both "control" commands, the one on the template and the one on the saved script.
constexpr int kLeftDoubleClick = 2;
constexpr int kTemplatesTab = 0;

// The lines (not the heads) of the script's elements, in list order: kind and text.
std::vector<std::pair<int, QString>> ElementLines(const std::vector<DumpedObject> &objects) {
  // Set-up records and heads are dropped, so what remains can be compared with the words that were
  // typed.
  std::vector<std::pair<int, QString>> lines;
  for (const DumpedObject &object : objects) {
    const int kind = object.Integer(QStringLiteral("Kind"));
    // A head is its own group: a record with Id 1 and GroupId 1 is left out, one with Id 2 and
    // GroupId 1 is a line and stays.
    const bool head = object.Integer(QStringLiteral("Id")) == object.Integer(QStringLiteral("GroupId"));
    // The script kinds are taken as one unbroken range; a script kind numbered outside it would be
    // missing from the result.
    if (kind >= K::ScriptChapter && kind <= K::ScriptFootnote && !head) {
      lines.emplace_back(kind, object.Text());
    }
  }
  return lines;
}

// Dark pixels of a printed sheet.
int DarkPixels(const QImage &sheet) {
  // qGray gives 0 for black to 255 for white, so blank white paper counts nothing and the grey
  // rims of letters count from the darker half on.
  constexpr int kDark = 128;
  int dark = 0;
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      dark += qGray(sheet.pixel(x, y)) < kDark ? 1 : 0;
    }
  }
  return dark;
}

TEST_F(ProgramScenario, TheSkriptTemplateStartsAScriptThatIsSavedReopenedAndPrinted) {
  RecordStorageFolder();
  // mkpath makes missing parent folders too and also succeeds when the folder is already there.
  ASSERT_TRUE(QDir().mkpath(Storage() + QStringLiteral("/Brettolo/Arbeitsblaetter")));
  WritePersonalData();
  const QString templates = SnapshotPath(QStringLiteral("skript-templates"));
  const QString written = SnapshotPath(QStringLiteral("skript-two-elements"));
  const QString reopened = SnapshotPath(QStringLiteral("skript-reopened"));
  // The arguments below fill the places by number, the lowest one left first, so their order must
  // follow %1 to %13. The place %5 stands twice, and one argument fills both. A new place in the
  // middle shifts the arguments behind it.
  const QString menu = SnapshotPath(QStringLiteral("skript-menu"));
  // The gallery scrolled down to its last row, where "Skript" stands.
  const RunResult run = Run(QStringLiteral("select %1 %2\n"
                                           "scroll 465 0 634\n"
                                           "snap window 0 %3\n"
                                           "control %4 %5\n"
                                           "dump objects new.txt\n"
                                           "button 574\n"
                                           "set 199 Vulkane\n"
                                           "button 68\n"
                                           "button 577\n"
                                           "set 199 Ein Vulkan speit Feuer.\n"
                                           "button 68\n"
                                           "snap window 0 %6\n"
                                           "menu %7\n"
                                           "menu %8\n"
                                           "answer no\n"
                                           "control %9 %5\n"
                                           "dump objects reopened.txt\n"
                                           "dump controls controls.txt\n"
                                           "snap window 0 %10\n"
                                           "snap menu %11 %12\n"
                                           "printed pages\n"
                                           "menu %13\n"
                                           "answer printer script.pdf\n"
                                           "dump dialogs dialogs.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(C::StartTabs)
                                .arg(kTemplatesTab)
                                .arg(templates)
                                .arg(kScriptTemplate)
                                .arg(kLeftDoubleClick)
                                .arg(written)
                                .arg(shell::ItemNumbers::Save)
                                .arg(shell::ItemNumbers::CloseAssignment)
                                .arg(kFirstPreview)
                                .arg(reopened)
                                .arg(shell::ItemNumbers::FirstScriptText)
                                .arg(menu)
                                .arg(shell::ItemNumbers::PrintAllPages));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  // The template's page: a script page and nothing written on it yet.
  const std::vector<DumpedObject> fresh = ReadObjectDump(QStringLiteral("new.txt"));
  // Without a record the loop below would pass unseen, so an empty dump ends the test here.
  ASSERT_FALSE(fresh.empty()) << ReadProgramFile(QStringLiteral("new.txt")).toStdString();
  // A chapter or text already on the page would fail the first check, a page of another document
  // type the second.
  for (const DumpedObject &object : fresh) {
    EXPECT_TRUE(shell::IsSheetSetupKind(object.Integer(QStringLiteral("Kind"))));
    EXPECT_EQ(object.Integer(QStringLiteral("PageDocType")), shell::DocumentTypeCodes::Script);
  }

  // Reopened from the user's gallery: the script menu (the drop-down of "Kapitel" opens), the
  // script tool bar and both elements back.
  const std::vector<std::pair<int, QString>> expected{
      {K::ScriptChapter, QStringLiteral("Vulkane")},
      {K::ScriptText, QStringLiteral("Ein Vulkan speit Feuer.")}};
  // The lists are compared whole, so a lost, doubled or swapped element fails as well as a changed
  // text.
  EXPECT_EQ(ElementLines(ReadObjectDump(QStringLiteral("reopened.txt"))), expected)
      << ReadProgramFile(QStringLiteral("reopened.txt")).toStdString();
  // An image that could not be loaded from its file is null, so this fails when the drop-down's
  // picture was not written.
  EXPECT_FALSE(QImage(menu).isNull()) << "the script menu's drop-down";
  const QByteArray controls = ReadProgramFile(QStringLiteral("controls.txt"));
  EXPECT_TRUE(scenariotest::ControlLine(controls, C::ScriptToolBar).contains(QStringLiteral(" hidden=0 ")));
  for (const QString &snapshot : {templates, written, reopened}) {
    EXPECT_FALSE(QImage(snapshot).isNull()) << snapshot.toStdString();
  }

  // Printed: the cover, the contents and the script's one page, each with something on it.
  ASSERT_TRUE(ReadProgramFile(QStringLiteral("script.pdf")).startsWith("%PDF"))
      << ReadProgramFile(QStringLiteral("dialogs.txt")).toStdString();
  // The sheets are numbered from 1: the cover is 1, the contents 2 and the script's page 3.
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const QImage sheet(ProgramFile(QStringLiteral("pages/page-%1.png").arg(n)));
    // The size and the pixels below mean something only for a loaded sheet.
    ASSERT_FALSE(sheet.isNull()) << "sheet " << n << " was not printed";
    EXPECT_LT(sheet.width(), sheet.height());
    EXPECT_GT(DarkPixels(sheet), 0);
    sheet.save(SnapshotPath(QStringLiteral("skript-printed-%1").arg(n)));
  }
  // The loop shows that three sheets exist, and this shows that no fourth one follows.
  EXPECT_FALSE(QFile::exists(ProgramFile(QStringLiteral("pages/page-4.png"))));
}

} // namespace
