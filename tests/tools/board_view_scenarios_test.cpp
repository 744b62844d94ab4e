// The board's view as a pupil works on a sheet scrolled down: choosing a tool, the eraser's
// deletions, undo and redo and "Übernehmen" leave the view where it is; a sheet opened shows
// from its top-left corner; the zoom keeps the middle of what was shown; a new box starts in
// view, clear of the other boxes; an instrument opens in view at every zoom.
#include "shell/board_items.h"
#include "shell/numbers.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QDir>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

using scenariotest::ControlLine;
using scenariotest::DumpedBounds;
using scenariotest::DumpedObject;
using scenariotest::LineStartingWith;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;
namespace K = shell::ObjectKindCodes;
namespace Names = shell::BoardItemNames;

constexpr int kBoardArea = C::BoardArea;
constexpr int kCanvas = C::BoardCanvas;
// The pupil has scrolled the sheet down by this much.
constexpr int kScrolledDown = 150;
// A point of the sheet in view at that scroll position, clear of the lines below.
constexpr int kClickX = 300;
constexpr int kClickY = 400;

// The broad lines the eraser takes away, below the point clicked.
shell::DrawingObject BroadLine(float y) {
  shell::DrawingObject line;
  line.Kind = K::WideSolidLine;
  line.X1 = 200;
  line.Y1 = y;
  line.X2 = 400;
  line.Y2 = y;
  return line;
}

// An A4 portrait sheet, taller than the view, with two broad lines half-way down.
scenariotest::ScenarioAssignment Portrait() {
  scenariotest::ScenarioAssignment sheet;
  sheet.Title = QStringLiteral("Hoch");
  sheet.DocumentType = shell::DocumentTypeCodes::A4Portrait;
  sheet.Objects = {BroadLine(500), BroadLine(550)};
  return sheet;
}

// "Neue Seite: Kästchenpapier" of the sheet menu.
constexpr int kNewSquaredPage = 178;

const QString kOpenPortrait = QStringLiteral("menu 33\nanswer file work/Hoch.smzp\n");

// The pupil scrolls the sheet down and clicks on it, as before every action measured.
QString ScrolledAndClicked() {
  return QStringLiteral("scroll %1 0 %2\ncanvas down %3 %4\ncanvas up %3 %4\n")
      .arg(kBoardArea)
      .arg(kScrolledDown)
      .arg(kClickX)
      .arg(kClickY);
}

std::optional<QPoint> BoardScroll(const QByteArray &controls) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral(" scroll=(\\d+),(\\d+)\\b")).match(ControlLine(controls, kBoardArea));
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

// The part of the board canvas shown, in canvas pixels: the canvas lies at its bounds on the
// area's inside, whose point at the scroll position stands at the view's top-left corner.
QRectF CanvasPartShown(const QByteArray &controls) {
  const QRegularExpressionMatch shown =
      QRegularExpression(QStringLiteral(" shown=(\\d+),(\\d+),(\\d+),(\\d+)"))
          .match(ControlLine(controls, kCanvas));
  const std::optional<QPoint> scroll = BoardScroll(controls);
  if (!shown.hasMatch() || !scroll) {
    return {};
  }
  const QRect canvas = DumpedBounds(controls, kCanvas);
  return {static_cast<double>(std::max(0, scroll->x() - canvas.x())),
          static_cast<double>(std::max(0, scroll->y() - canvas.y())), shown.captured(3).toDouble(),
          shown.captured(4).toDouble()};
}

// One action measured: the lines that lead up to it, then the action itself between two
// dumps of the controls.
struct MeasuredAction {
  QString Name;
  QString SetUp;
  QString Action;
};

QString MeasuringScript(const std::vector<MeasuredAction> &actions) {
  QString script;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    script += actions[i].SetUp + QStringLiteral("dump controls before%1.txt\n").arg(i) + actions[i].Action +
              QStringLiteral("dump controls after%1.txt\n").arg(i);
  }
  return script;
}

class BoardViewScenario : public ProgramScenario {
protected:
  void SetUp() override {
    ProgramScenario::SetUp();
    RecordStorageFolder();
    WritePersonalData();
    WriteAssignment(QStringLiteral("Hoch"), Portrait());
  }

  QByteArray Before(std::size_t i) const { return ReadProgramFile(QStringLiteral("before%1.txt").arg(i)); }
  QByteArray After(std::size_t i) const { return ReadProgramFile(QStringLiteral("after%1.txt").arg(i)); }

  // Each action left the view where the pupil had it.
  void ExpectViewKept(const std::vector<MeasuredAction> &actions) const {
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const std::optional<QPoint> before = BoardScroll(Before(i));
      const std::optional<QPoint> after = BoardScroll(After(i));
      ASSERT_TRUE(before && after) << actions[i].Name.toStdString();
      EXPECT_GT(before->y(), 0) << actions[i].Name.toStdString() << ": the sheet was scrolled down";
      EXPECT_EQ(*after, *before) << actions[i].Name.toStdString() << ": from " << before->x() << ","
                                 << before->y() << " to " << after->x() << "," << after->y();
    }
  }
};

// The tool bars by their menu item, and the tool buttons of each.
struct ToolBar {
  int Item;
  std::vector<int> Buttons;
};
const ToolBar kToolBars[] = {
    {Items::PaintBarShown, {C::LineSeriesButton, C::SingleLineButton, C::CurveSeriesButton, C::EraserButton}},
    {Items::TechDrawingBarShown,
     {C::GuideLinesButton, C::MarkerLineButton, C::SetSquareButton, C::CompassButton, C::FourPointCurveButton,
      C::ThreePointCurveButton, C::DimensionButton, C::FillButton, C::TextBoxButton, C::PictureBoxButton}},
    {Items::TextCalcBarShown, {C::TaskBoxButton, C::ResultBoxButton, C::ActionBoxButton, C::MoneyButton}},
};

// Every tool button chosen after a click on the sheet, and the cursor chosen after a click
// with that tool: the view stays.
TEST_F(BoardViewScenario, ChoosingAToolAfterAClickOnTheSheetLeavesTheViewWhereItIs) {
  std::vector<MeasuredAction> actions;
  for (const ToolBar &bar : kToolBars) {
    for (const int button : bar.Buttons) {
      const QString cursor = QStringLiteral("button %1\n").arg(C::SelectionButton);
      actions.push_back({QStringLiteral("button %1").arg(button),
                         QStringLiteral("menu %1\n").arg(bar.Item) + cursor + ScrolledAndClicked(),
                         QStringLiteral("button %1\n").arg(button)});
      // The eraser's click on the empty sheet finds nothing and says so.
      const QString click = QStringLiteral("canvas down %1 %2\ncanvas up %1 %2\n%3")
                                .arg(kClickX + 10)
                                .arg(kClickY + 10)
                                .arg(button == C::EraserButton ? QStringLiteral("answer ok\n") : QString());
      actions.push_back({QStringLiteral("the cursor after button %1").arg(button), click, cursor});
    }
  }
  const RunResult run = Run(kOpenPortrait + MeasuringScript(actions) + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  ExpectViewKept(actions);
}

// "Objekt löschen" of a line found, undo and redo of it, and "alle Volllinien": the view stays.
TEST_F(BoardViewScenario, TheErasersDeletionsUndoAndRedoLeaveTheViewWhereItIs) {
  const QString eraserOnLine =
      QStringLiteral("button %1\ncanvas down 300 500\ncanvas up 300 500\n").arg(C::EraserButton);
  const std::vector<MeasuredAction> actions{
      {QStringLiteral("Objekt löschen"), ScrolledAndClicked() + eraserOnLine,
       QStringLiteral("button %1\n").arg(C::DeleteObjectButton)},
      {QStringLiteral("Ctrl+Z"), QStringLiteral("button %1\n").arg(C::SelectionButton) + ScrolledAndClicked(),
       QStringLiteral("key ctrl+z\n")},
      {QStringLiteral("Ctrl+Y"), ScrolledAndClicked(), QStringLiteral("key ctrl+y\n")},
      {QStringLiteral("alle Volllinien"),
       ScrolledAndClicked() +
           QStringLiteral("button %1\nselect %2 9\n").arg(C::EraserButton).arg(C::ObjectKindCombo),
       QStringLiteral("button %1\nanswer yes\n").arg(C::DeleteKindButton)},
  };
  const RunResult run = Run(kOpenPortrait + MeasuringScript(actions) + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  ExpectViewKept(actions);
}

// The three calculation boxes, each typed and its task worked as far as "Übernehmen".
struct BoxKind {
  const char *Name;
  const char *Shot; // the name of its snapshots
  int Button;
  QString Typed;
};
const BoxKind kBoxKinds[] = {
    {"task box", "task-box", C::TaskBoxButton, QStringLiteral("type 3+4\n")},
    {"result box", "result-box", C::ResultBoxButton, QStringLiteral("type 5+6=\n")},
    {"Actionbox", "actionbox", C::ActionBoxButton,
     QStringLiteral("type 57+68=\nset 504 15\nkey return\nset 503 5\nset 501 1\nkey return\nset 504 12\n"
                    "key return\n")},
};

QString TypedBox(const BoxKind &box) {
  return QStringLiteral("button %1\n").arg(box.Button) + box.Typed;
}

TEST_F(BoardViewScenario, UebernehmenOfEveryBoxLeavesTheViewWhereItIs) {
  std::vector<MeasuredAction> actions;
  for (const BoxKind &box : kBoxKinds) {
    actions.push_back(
        {QString::fromUtf8(box.Name),
         QStringLiteral("menu %1\n").arg(Items::TextCalcBarShown) + ScrolledAndClicked() + TypedBox(box),
         QStringLiteral("button %1\n").arg(C::ObjectControlApplyButton)});
  }
  const RunResult run = Run(kOpenPortrait + MeasuringScript(actions) + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  ExpectViewKept(actions);
}

// A sheet opened after a scrolled one shows from its top-left corner: the worksheet opened
// again after "Schließen", a template and an example from the gallery, and a new page.
TEST_F(BoardViewScenario, ASheetOpenedAfterAScrolledOneShowsItsTopLeftCorner) {
  ASSERT_TRUE(QDir().mkpath(Storage() + QStringLiteral("/Brettolo/Arbeitsblaetter")));
  constexpr int kTemplatesTab = 0;
  constexpr int kExamplesTab = 2;
  constexpr int kDoubleClick = 2;
  const QString closed = QStringLiteral("menu %1\nanswer no\n").arg(Items::CloseAssignment);
  const auto fromGallery = [](int tab) {
    return QStringLiteral("select %1 %2\ncontrol %3 %4\n")
        .arg(C::StartTabs)
        .arg(tab)
        .arg(C::FirstDynamicControl)
        .arg(kDoubleClick);
  };
  const std::vector<MeasuredAction> actions{
      {QStringLiteral("the worksheet opened again"), ScrolledAndClicked() + closed, kOpenPortrait},
      {QStringLiteral("a template"), ScrolledAndClicked() + closed, fromGallery(kTemplatesTab)},
      {QStringLiteral("an example"), ScrolledAndClicked() + closed, fromGallery(kExamplesTab)},
      {QStringLiteral("a new page"), closed + kOpenPortrait + ScrolledAndClicked(),
       QStringLiteral("menu %1\nsnap window 0 %2\n")
           .arg(kNewSquaredPage)
           .arg(SnapshotPath(QStringLiteral("new-page")))},
  };
  const RunResult run = Run(kOpenPortrait + MeasuringScript(actions) + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const std::optional<QPoint> after = BoardScroll(After(i));
    ASSERT_TRUE(after) << actions[i].Name.toStdString();
    EXPECT_EQ(*after, QPoint(0, 0)) << actions[i].Name.toStdString() << ": at " << after->x() << ","
                                    << after->y();
  }
}

// The middle of what is shown, in unzoomed board pixels.
QPointF MiddleShown(const QByteArray &controls, double zoom) {
  return CanvasPartShown(controls).center() / zoom;
}

// After each box kind, "+ 100 %" keeps the middle of what was shown (the box's marker lies
// parked off the sheet); back at "normal" the view shows the sheet's left edge, keeps the row,
// and the tape measures lie at the edges of the view.
TEST_F(BoardViewScenario, ZoomingAfterEveryBoxKeepsTheMiddleOfTheView) {
  constexpr double kNormal = 1;
  constexpr double kDoubled = 2;
  // Rounding to whole pixels at the larger scale.
  constexpr double kRounding = 1;
  std::vector<MeasuredAction> actions;
  for (const BoxKind &box : kBoxKinds) {
    const QString name = QString::fromUtf8(box.Name);
    actions.push_back(
        {QStringLiteral("+ 100 % after the ") + name,
         ScrolledAndClicked() + TypedBox(box) +
             QStringLiteral("button %1\n").arg(C::ObjectControlApplyButton),
         QStringLiteral("menu %1\nsnap window 0 %2\n")
             .arg(Items::Zoom10)
             .arg(SnapshotPath(QStringLiteral("zoomed-after-") + QString::fromUtf8(box.Shot)))});
    actions.push_back(
        {QStringLiteral("normal after the ") + name, QString(),
         QStringLiteral("menu %1\ndump sprites tapes%2.txt\n").arg(Items::Zoom5).arg(actions.size())});
  }
  const RunResult run =
      Run(kOpenPortrait +
          QStringLiteral("menu %1\nmenu %2\n").arg(Items::KeepTapesInView).arg(Items::TextCalcBarShown) +
          MeasuringScript(actions) + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  for (std::size_t i = 0; i < actions.size(); i += 2) {
    SCOPED_TRACE(actions[i].Name.toStdString());
    const QPointF shownBefore = MiddleShown(Before(i), kNormal);
    const QPointF zoomedIn = MiddleShown(After(i), kDoubled);
    EXPECT_NEAR(zoomedIn.x(), shownBefore.x(), kRounding);
    EXPECT_NEAR(zoomedIn.y(), shownBefore.y(), kRounding);
    const QByteArray back = After(i + 1);
    const std::optional<QPoint> scroll = BoardScroll(back);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->x(), 0) << "the sheet's left edge";
    EXPECT_NEAR(MiddleShown(back, kNormal).y(), zoomedIn.y(), kRounding) << "the row";
    const QByteArray sprites = ReadProgramFile(QStringLiteral("tapes%1.txt").arg(i + 1));
    const std::optional<QRectF> top = scenariotest::SpriteRect(sprites, Names::TopTapeMeasure);
    const std::optional<QRectF> left = scenariotest::SpriteRect(sprites, Names::LeftTapeMeasure);
    ASSERT_TRUE(top && left) << sprites.toStdString();
    EXPECT_EQ(top->y(), scroll->y());
    EXPECT_EQ(left->x(), scroll->x());
  }
}

// The heads of the boxes of `objects`, in unzoomed board pixels, by id.
std::map<int, QRectF> BoxHeads(const std::vector<DumpedObject> &objects) {
  std::map<int, QRectF> heads;
  for (const DumpedObject &object : objects) {
    const int kind = object.Integer(QStringLiteral("Kind"));
    const int id = object.Integer(QStringLiteral("Id"));
    if (id == object.Integer(QStringLiteral("GroupId")) &&
        (kind == K::TaskBox || kind == K::ResultBox || kind == K::ActionBox)) {
      heads[id] = QRectF(object.Number(QStringLiteral("X1")), object.Number(QStringLiteral("Y1")),
                         object.Number(QStringLiteral("X2")), object.Number(QStringLiteral("Y2")));
    }
  }
  return heads;
}

// Boxes typed one after the other: each new box lies in the part of the board shown when it
// was taken over and overlaps no other box.
TEST_F(BoardViewScenario, ANewBoxStartsInViewAndOverNoOtherBox) {
  struct BoxStart {
    const char *Name;
    QString Before;
    const BoxKind &Box;
  };
  const BoxStart starts[] = {
      {"the first box", ScrolledAndClicked(), kBoxKinds[0]},
      {"the marker on the box before", QString(), kBoxKinds[1]},
      {"the marker on a box, the view scrolled away",
       QStringLiteral("scroll %1 0 %2\n").arg(kBoardArea).arg(2 * kScrolledDown), kBoxKinds[0]},
      {"an Actionbox after them", QString(), kBoxKinds[2]},
  };
  QString script = kOpenPortrait + QStringLiteral("menu %1\n").arg(Items::TextCalcBarShown);
  for (std::size_t i = 0; i < std::size(starts); ++i) {
    script +=
        starts[i].Before + TypedBox(starts[i].Box) +
        QStringLiteral("button %1\ndump objects boxes%2.txt\ndump controls shown%2.txt\nsnap window 0 %3\n")
            .arg(C::ObjectControlApplyButton)
            .arg(i)
            .arg(SnapshotPath(QStringLiteral("boxes-%1").arg(i)));
  }
  const RunResult run = Run(script + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  std::map<int, QRectF> seen;
  for (std::size_t i = 0; i < std::size(starts); ++i) {
    SCOPED_TRACE(starts[i].Name);
    const std::map<int, QRectF> heads = BoxHeads(ReadObjectDump(QStringLiteral("boxes%1.txt").arg(i)));
    ASSERT_EQ(heads.size(), seen.size() + 1) << "one box more";
    for (const auto &[id, box] : heads) {
      if (seen.contains(id)) {
        continue;
      }
      EXPECT_TRUE(CanvasPartShown(ReadProgramFile(QStringLiteral("shown%1.txt").arg(i))).contains(box));
      for (const auto &[other, otherBox] : seen) {
        EXPECT_FALSE(box.intersects(otherBox)) << "box " << id << " over box " << other;
      }
    }
    seen = heads;
  }
}

// An instrument opened at "+ 200 %" on a view scrolled into the sheet lies in view, as far as
// its size allows.
TEST_F(BoardViewScenario, AnInstrumentOpensInViewAtTheHighestZoom) {
  struct Instrument {
    int Button;
    QStringView Sprite;
  };
  const Instrument instruments[] = {{C::SetSquareButton, Names::SetSquare},
                                    {C::CompassButton, Names::Compass}};
  QString script = kOpenPortrait + QStringLiteral("menu %1\nmenu %2\nscroll %3 %4 %4\n")
                                       .arg(Items::TechDrawingBarShown)
                                       .arg(Items::Zoom20)
                                       .arg(kBoardArea)
                                       .arg(4 * kScrolledDown);
  for (std::size_t i = 0; i < std::size(instruments); ++i) {
    script += QStringLiteral("button %1\ndump sprites sprites%2.txt\ndump controls shown%2.txt\nbutton %3\n")
                  .arg(instruments[i].Button)
                  .arg(i)
                  .arg(C::SelectionButton);
  }
  const RunResult run = Run(script + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  for (std::size_t i = 0; i < std::size(instruments); ++i) {
    const QByteArray sprites = ReadProgramFile(QStringLiteral("sprites%1.txt").arg(i));
    const std::optional<QRectF> instrument = scenariotest::SpriteRect(sprites, instruments[i].Sprite);
    ASSERT_TRUE(instrument) << sprites.toStdString();
    // As much of it in view as its size allows: the set square is larger than the view.
    const QRectF shown = CanvasPartShown(ReadProgramFile(QStringLiteral("shown%1.txt").arg(i)));
    const QSizeF inView = instrument->intersected(shown).size();
    EXPECT_DOUBLE_EQ(inView.width(), std::min(instrument->width(), shown.width()))
        << instruments[i].Sprite.toString().toStdString();
    EXPECT_DOUBLE_EQ(inView.height(), std::min(instrument->height(), shown.height()))
        << instruments[i].Sprite.toString().toStdString();
  }
}

} // namespace
