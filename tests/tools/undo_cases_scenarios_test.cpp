// Undo and redo as a pupil meets them, one row per case: the steps a user does in the running
// program, each followed by the object list it must leave. No step may double or lose an
// object: after every step each id is there once and every page holds one set of set-up
// records. A step that clicks a disabled button or chooses a disabled menu item, or presses a
// key the window does not bind, fails the run: so "button 122" after a page change checks its
// enabling, and "key ctrl+z" after a written calculation checks that the key is bound.
#include "tests/tools/program_scenario_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <map>
#include <set>

namespace undocasesscenariotest {
namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

constexpr int kFirstSetupKind = K::SheetSetupTitle;
// The ids of the objects Start::FoundObjects lays out.
constexpr int kFoundTextBox = 100;
constexpr int kFoundTaskBox = 110;
constexpr int kFoundMoneyPiece = 120;
constexpr int kFoundPicture = 130;
constexpr int kFiftyCent = 6;
constexpr QSize kPictureSize{100, 80};
constexpr int kLastSetupKind = K::SheetSetupDate;

bool IsSetup(const DumpedObject &object) {
  const int kind = object.Integer(QStringLiteral("Kind"));
  return kind >= kFirstSetupKind && kind <= kLastSetupKind;
}

// Whether a control of a `dump controls` file can be clicked.
bool IsEnabled(const QByteArray &controls, int control) {
  const QString line = scenariotest::ControlLine(controls, control);
  return !line.isEmpty() && !line.contains(QStringLiteral(" hidden=1")) &&
         !line.contains(QStringLiteral(" disabled=1"));
}

// Whether the undo (or redo) item of the "Bearbeiten" menu can be chosen, by `dump history`.
bool IsItemEnabled(const QByteArray &history, const char *direction) {
  return scenariotest::LineStartingWith(history, QString::fromLatin1(direction) + QLatin1Char(' '))
      .endsWith(QStringLiteral(" disabled=0"));
}

// The object list in brief: the pages that hold set-up records, then every other record in
// list order as "Kind#Id", with "/pN" when it lies on page N other than 1 and "~" when it is
// hidden (a script's deleted element); last whether the undo and redo buttons can be clicked.
// Where the objects lie is compared whole, dump against dump (UndoStep::Like and Unlike).
QString Brief(const std::vector<DumpedObject> &objects, const QByteArray &controls) {
  std::set<int> pages;
  QStringList words;
  for (const DumpedObject &object : objects) {
    const int page = object.Integer(QStringLiteral("Page"));
    if (IsSetup(object)) {
      pages.insert(page);
      continue;
    }
    words << QStringLiteral("%1#%2%3%4")
                 .arg(object.Field(QStringLiteral("Kind")), object.Field(QStringLiteral("Id")),
                      page == 1 ? QString() : QStringLiteral("/p%1").arg(page),
                      object.Integer(QStringLiteral("Suppressed")) != 0 ? QStringLiteral("~") : QString());
  }
  words.prepend(QStringLiteral("pages=%1").arg(pages.size()));
  words << QStringLiteral("undo=%1").arg(IsEnabled(controls, shell::ControlNumbers::UndoButton) ? 1 : 0)
        << QStringLiteral("redo=%1").arg(IsEnabled(controls, shell::ControlNumbers::RedoButton) ? 1 : 0);
  return words.join(u' ');
}

// Each id once; each page with set-up records holds exactly one of each set-up kind.
void ExpectSound(const std::vector<DumpedObject> &objects, const std::string &dump) {
  std::set<int> ids;
  std::map<std::pair<int, int>, int> setups; // (page, kind) -> count
  for (const DumpedObject &object : objects) {
    EXPECT_TRUE(ids.insert(object.Integer(QStringLiteral("Id"))).second)
        << "id " << object.Integer(QStringLiteral("Id")) << " twice in\n"
        << dump;
    if (IsSetup(object)) {
      ++setups[{object.Integer(QStringLiteral("Page")), object.Integer(QStringLiteral("Kind"))}];
    }
  }
  std::set<int> pages;
  for (const auto &[pageAndKind, count] : setups) {
    pages.insert(pageAndKind.first);
    EXPECT_EQ(count, 1) << "set-up kind " << pageAndKind.second << " on page " << pageAndKind.first << " in\n"
                        << dump;
  }
  for (const int page : pages) {
    for (int kind = kFirstSetupKind; kind <= kLastSetupKind; ++kind) {
      EXPECT_EQ(setups.count({page, kind}), 1U) << "set-up kind " << kind << " missing on page " << page;
    }
  }
}

// What the worksheet holds before the first step.
enum class Start : std::uint8_t {
  Empty,        // one page, nothing drawn
  TwoPages,     // two pages, nothing drawn
  FoundObjects, // one page with a text box, a task box, a money piece and a picture
  Script,       // a script document, nothing written
};

constexpr int kNoStep = -1;

struct UndoStep {
  std::string Script;   // the user's steps, one script line each
  std::string Expected; // the object list after them, in brief
  // The step (0: before the first) whose whole object list the steps give back: an undo gives
  // back the list before the action it takes back, a redo the list after it.
  int Like = kNoStep;
  // The step whose object list the steps must change: a move moves what it moved.
  int Unlike = kNoStep;
};

struct UndoCase {
  const char *Name;
  Start Worksheet;
  std::vector<UndoStep> Steps;
};

// The user's actions that several cases share, as script lines.
const std::string kDrawLine = "button 437\nbutton 68\nbutton 419\n";
const std::string kRepositionRight = "menu 109\ncanvas down 20 20\ncanvas move 900 600\ncanvas up 900 "
                                     "600\nmenu 99\nset 492 10\nbutton 396\nbutton 68\n";
// "5+6=" typed into a result box at its marker and kept.
const std::string kResultBox = "menu 102\nbutton 421\ntype 5+6=\nbutton 68\n";
// The line of kDrawLine erased: the eraser, a click on it, "Objekt löschen".
const std::string kEraseLine = "button 442\ncanvas down 275 105\ncanvas up 275 105\nbutton 44\n";
// Everything on the page framed and deleted by "Bearbeiten" -> "Löschen".
const std::string kDeleteAll =
    "menu 109\ncanvas down 20 20\ncanvas move 900 600\ncanvas up 900 600\nmenu 119\n";
const std::string kUndo = "button 122\n";
// The text box "Ab c" and the Actionbox of 478+321, worked to its sum 799, after "Übernehmen".
constexpr const char *kTextBoxAndActionbox = "pages=1 27#5 27#6 38#7 38#8 38#9 38#10 38#11 "
                                             "38#12 38#13 38#14 38#15 38#16 undo=1 redo=0";
const std::string kRedo = "button 123\n";

// The last action taken back by Ctrl+Z and done again by Ctrl+Y, whatever it was: the line
// drawn before it stays, the action is reversed, redo gives back its ids.
const std::string kTaskBox = "menu 102\nbutton 443\ntype 12+3\nbutton 68\n";
const std::string kDimension = "button 436\nbutton 54\n" + [] {
  std::string steps;
  for (int i = 0; i < 30; ++i) {
    steps += "button 400\n";
  }
  return steps;
}() + "button 68\nbutton 419\n";
const std::string kLineSeries =
    "menu 108\nbutton 438\ncanvas down 100 200\ncanvas move 200 200\ncanvas up 200 "
    "200\ncanvas down 10 10\ncanvas move 200 250\ncanvas up 200 250\nbutton 68\nmenu 101\n";
const std::string kTextBox = "button 447\nkeys Ab c\nbutton 68\nbutton 419\n";
const std::string kCtrlZ = "key ctrl+z\n";
const std::string kCtrlY = "key ctrl+y\n";

const std::string kLine = "pages=1 7#5 ";
const std::string kTaskBoxMade = "34#6 34#7 ";
const std::string kResultBoxMade = "36#6 36#7 ";
const std::string kDimensionMade = "11#6 10#7 10#8 9#9 ";
const std::string kSeriesMade = "49#6 49#7 49#8 ";
const std::string kTextBoxMade = "27#6 27#7 ";
// Start::FoundObjects with the line drawn after them, less what a step deleted.
std::string FoundObjectsAndLine(const std::string &deleted = {}) {
  QStringList words{QStringLiteral("27#100"), QStringLiteral("27#101"), QStringLiteral("34#110"),
                    QStringLiteral("34#111"), QStringLiteral("70#120"), QStringLiteral("60#130")};
  for (const QString &gone : QString::fromStdString(deleted).split(u' ', Qt::SkipEmptyParts)) {
    words.removeAll(gone);
  }
  return "pages=1 " + words.join(u' ').toStdString() + " 7#131 ";
}
const std::string kScriptChapter = "pages=1 100#5 100#6 ";
const std::string kScriptText = "102#7 102#8 ";
const std::string kScriptTextRemoved = "102#7~ 102#8~ ";
const std::string kUndoOnly = "undo=1 redo=0";
const std::string kUndoAndRedo = "undo=1 redo=1";
// The eraser's search on a found object's place with the object-kind entry, and the button.
std::string FindAndPress(int entry, int x, int y, int button) {
  return "button 442\nselect 144 " + std::to_string(entry) + "\ncanvas down " + std::to_string(x) + " " +
         std::to_string(y) + "\ncanvas up " + std::to_string(x) + " " + std::to_string(y) + "\nbutton " +
         std::to_string(button) + "\n";
}

const UndoCase kUndoCases[] = {
    {"CtrlZAfterATaskBox",
     Start::Empty,
     {{kDrawLine, kLine + kUndoOnly},
      {kTaskBox, kLine + kTaskBoxMade + kUndoOnly},
      {kCtrlZ, kLine + kUndoAndRedo, 1},
      {kCtrlY, kLine + kTaskBoxMade + kUndoOnly, 2}}},
    {"CtrlZAfterAResultBox",
     Start::Empty,
     {{kDrawLine, kLine + kUndoOnly},
      {kResultBox, kLine + kResultBoxMade + kUndoOnly},
      {kCtrlZ, kLine + kUndoAndRedo, 1},
      {kCtrlY, kLine + kResultBoxMade + kUndoOnly, 2}}},
    {"CtrlZAfterASingleDimensionErased",
     Start::Empty,
     {{kDrawLine, kLine + kUndoOnly},
      {kDimension, kLine + kDimensionMade + kUndoOnly},
      {FindAndPress(2, 380, 105, 44), kLine + kUndoOnly},
      {kCtrlZ, kLine + kDimensionMade + kUndoAndRedo, 2},
      {kCtrlY, kLine + kUndoOnly, 3}}},
    {"CtrlZAfterASeriesErased",
     Start::Empty,
     {{kDrawLine, kLine + kUndoOnly},
      {kLineSeries, kLine + kSeriesMade + kUndoOnly},
      {FindAndPress(0, 120, 200, 44), kLine + kUndoOnly},
      {kCtrlZ, kLine + kSeriesMade + kUndoAndRedo, 2},
      {kCtrlY, kLine + kUndoOnly, 3}}},
    {"CtrlZAfterATextBoxDeleted",
     Start::FoundObjects,
     {{kDrawLine, FoundObjectsAndLine() + kUndoOnly},
      {FindAndPress(1, 120, 310, 45), FoundObjectsAndLine("27#100 27#101") + kUndoOnly},
      {kCtrlZ, FoundObjectsAndLine() + kUndoAndRedo, 1},
      {kCtrlY, FoundObjectsAndLine("27#100 27#101") + kUndoOnly, 2}}},
    {"CtrlZAfterATaskBoxDeleted",
     Start::FoundObjects,
     {{kDrawLine, FoundObjectsAndLine() + kUndoOnly},
      {FindAndPress(3, 310, 305, 45), FoundObjectsAndLine("34#110 34#111") + kUndoOnly},
      {kCtrlZ, FoundObjectsAndLine() + kUndoAndRedo, 1},
      {kCtrlY, FoundObjectsAndLine("34#110 34#111") + kUndoOnly, 2}}},
    {"CtrlZAfterAMoneyPieceDeleted",
     Start::FoundObjects,
     {{kDrawLine, FoundObjectsAndLine() + kUndoOnly},
      {FindAndPress(21, 510, 310, 45), FoundObjectsAndLine("70#120") + kUndoOnly},
      {kCtrlZ, FoundObjectsAndLine() + kUndoAndRedo, 1},
      {kCtrlY, FoundObjectsAndLine("70#120") + kUndoOnly, 2}}},
    {"CtrlZAfterAPictureDeleted",
     Start::FoundObjects,
     {{kDrawLine, FoundObjectsAndLine() + kUndoOnly},
      {FindAndPress(6, 700, 340, 45), FoundObjectsAndLine("60#130") + kUndoOnly},
      {kCtrlZ, FoundObjectsAndLine() + kUndoAndRedo, 1},
      {kCtrlY, FoundObjectsAndLine("60#130") + kUndoOnly, 2}}},
    {"CtrlZAfterAScriptElementRemoved",
     Start::Script,
     {{"button 574\nset 199 Einleitung\nbutton 68\n", kScriptChapter + kUndoOnly},
      {"button 577\nset 199 Hallo Welt\nbutton 68\n", kScriptChapter + kScriptText + kUndoOnly},
      {"button 88\n", kScriptChapter + kScriptTextRemoved + kUndoOnly},
      {kCtrlZ, kScriptChapter + kScriptText + kUndoAndRedo, 2},
      {kCtrlY, kScriptChapter + kScriptTextRemoved + kUndoOnly, 3}}},
    {"CtrlZAfterTheHammerOnATextBoxCancelled",
     Start::Empty,
     {{kDrawLine, kLine + kUndoOnly},
      {kTextBox, kLine + kTextBoxMade + kUndoOnly},
      {FindAndPress(1, 455, 325, 109) + "button 69\n", kLine + kTextBoxMade + kUndoOnly, 2},
      {kCtrlZ, kLine + kUndoAndRedo, 1},
      {kCtrlY, kLine + kTextBoxMade + kUndoOnly, 2}}},
    {"LineRepositionedUndoneAndRedone",
     Start::Empty,
     {{kDrawLine, "pages=1 7#5 undo=1 redo=0"},
      {kRepositionRight, "pages=1 7#5 undo=1 redo=0", kNoStep, 1},
      {kUndo, "pages=1 7#5 undo=1 redo=1", 1},
      {kRedo, "pages=1 7#5 undo=1 redo=0", 2}}},
    {"MoneyNotePlacedMovedUndoneAndRedone",
     Start::Empty,
     {{"menu 102\nbutton 65\nmenu 412\ncanvas down 110 110\ncanvas move 300 250\ncanvas up 300 250\nbutton "
       "68\n",
       "pages=1 70#5 undo=1 redo=0"},
      {"button 442\nselect 144 21\ncanvas down 310 260\ncanvas up 310 260\ncanvas down 320 270\ncanvas move "
       "380 320\ncanvas up 400 330\nbutton 68\n",
       "pages=1 70#5 undo=1 redo=0", kNoStep, 1},
      {kUndo, "pages=1 70#5 undo=1 redo=1", 1},
      {kRedo, "pages=1 70#5 undo=1 redo=0", 2}}},
    {"LineErasedUndoneAndRedone",
     Start::Empty,
     {{kDrawLine, "pages=1 7#5 undo=1 redo=0"},
      {kEraseLine, "pages=1 undo=1 redo=0"},
      {kUndo, "pages=1 7#5 undo=1 redo=1", 1},
      {kRedo, "pages=1 undo=1 redo=0", 2}}},
    {"MoveUndoneThenTheCreationUndone",
     Start::Empty,
     {{kDrawLine, "pages=1 7#5 undo=1 redo=0"},
      {kRepositionRight, "pages=1 7#5 undo=1 redo=0", kNoStep, 1},
      {kUndo, "pages=1 7#5 undo=1 redo=1", 1},
      {kUndo, "pages=1 undo=0 redo=1", 0},
      {kRedo, "pages=1 7#5 undo=1 redo=1", 1},
      {kRedo, "pages=1 7#5 undo=1 redo=0", 2}}},
    {"UndoEnabledAfterAPageChange",
     Start::TwoPages,
     {{kDrawLine, "pages=2 7#9 undo=1 redo=0"},
      {"menu 204\n", "pages=2 7#9 undo=0 redo=0", 1},
      {"menu 205\n", "pages=2 7#9 undo=1 redo=0", 1},
      {"menu 256\n", "pages=2 undo=0 redo=1", 0},
      {kRedo, "pages=2 7#9 undo=1 redo=0", 1}}},
    {"CtrlZAfterAnActionboxTask",
     Start::Empty,
     {{kDrawLine, "pages=1 7#5 undo=1 redo=0"},
      {"menu 102\nbutton 414\ncanvas down 170 92\ncanvas move 200 150\ncanvas move 300 200\ncanvas up 300 "
       "200\ntype 75-32=\nset 504 3\nkey return\nset 504 4\nkey return\nbutton 68\n",
       "pages=1 7#5 38#6 38#7 38#8 38#9 38#10 38#11 "
       "38#12 38#13 38#14 undo=1 redo=0"},
      {"key ctrl+z\n", "pages=1 7#5 undo=1 redo=1", 1},
      {"key ctrl+y\n",
       "pages=1 7#5 38#6 38#7 38#8 38#9 38#10 "
       "38#11 38#12 38#13 38#14 undo=1 redo=0",
       2},
      {"key ctrl+z\nkey ctrl+z\n", "pages=1 undo=0 redo=1", 0},
      {"key ctrl+y\n", "pages=1 7#5 undo=1 redo=1", 1}}},
    {"CtrlZAfterAnActionboxTaskLeavesTheTextBox",
     Start::Empty,
     {{kTextBox, "pages=1 27#5 27#6 undo=1 redo=0"},
      {"menu 102\nbutton 414\ncanvas down 170 92\ncanvas move 200 150\ncanvas move 300 200\ncanvas up 300 "
       "200\ntype 478+321=\nset 504 9\nkey return\nset 504 9\nkey return\nset 504 7\nkey return\nbutton 68\n",
       kTextBoxAndActionbox},
      {"key ctrl+z\n", "pages=1 27#5 27#6 undo=1 redo=1", 1},
      {"key ctrl+y\n", kTextBoxAndActionbox, 2}}},
    {"SelectionDeletedUndoneAndRedone",
     Start::Empty,
     {{kDrawLine, "pages=1 7#5 undo=1 redo=0"},
      {kDeleteAll, "pages=1 undo=1 redo=0"},
      {kUndo, "pages=1 7#5 undo=1 redo=1", 1},
      {kRedo, "pages=1 undo=1 redo=0", 2},
      {kUndo + kUndo, "pages=1 undo=0 redo=1", 0},
      {kRedo + kRedo, "pages=1 undo=1 redo=0", 2}}},
    {"RedoGreyedWhenTheObjectIsErasedAgain",
     Start::Empty,
     {{kDrawLine, "pages=1 7#5 undo=1 redo=0"},
      {kEraseLine, "pages=1 undo=1 redo=0"},
      {kUndo, "pages=1 7#5 undo=1 redo=1", 1},
      {kEraseLine, "pages=1 undo=1 redo=0"},
      {kUndo, "pages=1 7#5 undo=1 redo=1", 1},
      {kRedo, "pages=1 undo=1 redo=0", 4}}},
    {"ResultBoxMovedAtPlus100Percent",
     Start::Empty,
     {{kResultBox, "pages=1 36#5 36#6 undo=1 redo=0"},
      {"menu 37\nscroll 464 0 0\nbutton 442\nselect 144 4\ncanvas down 345 190\ncanvas up 345 190\ncanvas "
       "down 345 "
       "190\ncanvas "
       "move 445 290\ncanvas up 445 290\nbutton 68\n",
       "pages=1 36#5 36#6 undo=1 redo=0", kNoStep, 1},
      {kUndo, "pages=1 36#5 36#6 undo=1 redo=1", 1},
      {kRedo, "pages=1 36#5 36#6 undo=1 redo=0", 2}}},
    {"ResultBoxMovedAtPlus200Percent",
     Start::Empty,
     {{kResultBox, "pages=1 36#5 36#6 undo=1 redo=0"},
      {"menu 38\nscroll 464 0 0\nbutton 442\nselect 144 4\ncanvas down 670 358\ncanvas up 670 358\ncanvas "
       "down 670 "
       "358\ncanvas "
       "move 770 458\ncanvas up 770 458\nbutton 68\n",
       "pages=1 36#5 36#6 undo=1 redo=0", kNoStep, 1},
      {kUndo, "pages=1 36#5 36#6 undo=1 redo=1", 1},
      {kRedo, "pages=1 36#5 36#6 undo=1 redo=0", 2}}},
    {"PageAddedAndConfirmed",
     Start::Empty,
     {{"menu 178\nclose 8\n", "pages=2 35#9/p2 35#10/p2 undo=1 redo=0"},
      {kDrawLine, "pages=2 35#9/p2 35#10/p2 7#11/p2 undo=1 redo=0"},
      {kUndo, "pages=2 35#9/p2 35#10/p2 undo=1 redo=1", 1}}},
    {"SeriesGroupMovedUndoneAndRedone",
     Start::Empty,
     {{"menu 108\nbutton 438\ncanvas down 100 100\ncanvas move 200 100\ncanvas up 200 100\ncanvas down 10 "
       "10\ncanvas move 200 200\ncanvas up 200 200\nbutton 68\nmenu 101\n",
       "pages=1 49#5 49#6 49#7 undo=1 redo=0"},
      {"button 442\ncanvas down 150 100\ncanvas up 150 100\nbutton 109\nset 492 10\nbutton 396\n",
       "pages=1 49#5 49#6 49#7 undo=1 redo=0", kNoStep, 1},
      {kUndo, "pages=1 49#5 49#6 49#7 undo=1 redo=1", 1},
      {kRedo, "pages=1 49#5 49#6 49#7 undo=1 redo=0", 2}}},
};

// The objects of Start::FoundObjects, each below the line kDrawLine draws.
std::vector<shell::DrawingObject> FoundObjects() {
  shell::DrawingObject text;
  text.Id = text.GroupId = kFoundTextBox;
  text.Kind = K::TextBox;
  text.X1 = 100;
  text.Y1 = 300;
  text.X2 = 120;
  text.Y2 = 30;
  text.X3 = 12;
  text.Text = QStringLiteral("Courier New");
  shell::DrawingObject textLine = text;
  textLine.Id = kFoundTextBox + 1;
  textLine.X2 = textLine.Y2 = textLine.X3 = 0;
  textLine.Text = QStringLiteral("Zeile");
  shell::DrawingObject task;
  task.Id = task.GroupId = kFoundTaskBox;
  task.Kind = K::TaskBox;
  task.X1 = 300;
  task.Y1 = 300;
  task.X2 = 60;
  task.Y2 = 15;
  shell::DrawingObject taskLine = task;
  taskLine.Id = kFoundTaskBox + 1;
  taskLine.X2 = taskLine.Y2 = 0;
  taskLine.Text = QStringLiteral("12+34=");
  shell::DrawingObject piece;
  piece.Id = piece.GroupId = kFoundMoneyPiece;
  piece.Kind = K::MoneyPiece;
  piece.X1 = 500;
  piece.Y1 = 300;
  piece.X2 = piece.Y2 = 60;
  piece.Value = kFiftyCent;
  piece.Text = QStringLiteral("Gfx/Geldscheine/Muenze Cent 50.png");
  shell::DrawingObject picture;
  picture.Id = picture.GroupId = kFoundPicture;
  picture.Kind = K::Picture;
  picture.X1 = 650;
  picture.Y1 = 300;
  picture.X2 = 100;
  picture.Y2 = 80;
  picture.Text = QStringLiteral("bild.png");
  return {text, textLine, task, taskLine, piece, picture};
}

QByteArray PictureFile() {
  QImage picture(kPictureSize, QImage::Format_RGB32);
  picture.fill(qRgb(40, 120, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

scenariotest::ScenarioAssignment StartingWorksheet(Start start) {
  scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
  switch (start) {
  case Start::Empty:
    break;
  case Start::TwoPages:
    assignment.PageCount = 2;
    break;
  case Start::FoundObjects:
    assignment.Objects = FoundObjects();
    assignment.Pictures = {{QStringLiteral("bild.png"), PictureFile()}};
    break;
  case Start::Script:
    assignment = scenariotest::ScriptAssignment();
    break;
  }
  return assignment;
}

void PrintTo(const UndoCase &c, std::ostream *out) {
  *out << c.Name;
}

class UndoCaseScenario : public ProgramScenario, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoCaseScenario, EveryStepLeavesTheObjectsItShould) {
  const UndoCase &c = GetParam();
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Undo"), StartingWorksheet(c.Worksheet));
  QString script = QStringLiteral("menu 33\nanswer file work/Undo.smzp\ndump objects step-0.txt\n");
  for (std::size_t i = 0; i < c.Steps.size(); ++i) {
    const QString name = QStringLiteral("%1-%2").arg(QString::fromLatin1(c.Name)).arg(i + 1);
    script += QString::fromStdString(c.Steps[i].Script) +
              QStringLiteral("dump objects step-%1.txt\ndump controls controls-%1.txt\ndump history "
                             "history-%1.txt\n")
                  .arg(i + 1);
    if (!qEnvironmentVariableIsEmpty(scenariotest::kSnapshotVariable)) {
      script += QStringLiteral("snap window 0 %1\n").arg(SnapshotPath(name));
    }
  }
  const RunResult run = Run(script + QStringLiteral("quit\nanswer no\n"));
  EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  for (std::size_t i = 0; i <= c.Steps.size(); ++i) {
    const QString file = QStringLiteral("step-%1.txt").arg(i);
    ASSERT_TRUE(QFile::exists(ProgramFile(file))) << "the run stopped before step " << i + 1 << " ended";
    const std::string dump = ReadProgramFile(file).toStdString();
    const std::vector<DumpedObject> objects = ReadObjectDump(file);
    SCOPED_TRACE(i == 0 ? std::string("before the first step") : "after step " + std::to_string(i));
    ExpectSound(objects, dump);
    if (i > 0) {
      const QByteArray controls = ReadProgramFile(QStringLiteral("controls-%1.txt").arg(i));
      const UndoStep &step = c.Steps[i - 1];
      EXPECT_EQ(Brief(objects, controls).toStdString(), step.Expected) << dump;
      if (step.Like != kNoStep) {
        EXPECT_EQ(dump, ReadProgramFile(QStringLiteral("step-%1.txt").arg(step.Like)).toStdString())
            << "the objects after step " << step.Like << " are not given back";
      }
      if (step.Unlike != kNoStep) {
        EXPECT_NE(dump, ReadProgramFile(QStringLiteral("step-%1.txt").arg(step.Unlike)).toStdString())
            << "the objects after step " << step.Unlike << " are left as they were";
      }
      const QByteArray history = ReadProgramFile(QStringLiteral("history-%1.txt").arg(i));
      // A tool in use greys the menu items; an item is never enabled while its button is greyed.
      EXPECT_TRUE(!IsItemEnabled(history, "undo") || IsEnabled(controls, shell::ControlNumbers::UndoButton))
          << "the undo item is enabled, its button greyed";
      EXPECT_TRUE(!IsItemEnabled(history, "redo") || IsEnabled(controls, shell::ControlNumbers::RedoButton))
          << "the redo item is enabled, its button greyed";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(UndoCases, UndoCaseScenario, ::testing::ValuesIn(kUndoCases),
                         [](const ::testing::TestParamInfo<UndoCase> &info) { return info.param.Name; });

} // namespace
} // namespace undocasesscenariotest
