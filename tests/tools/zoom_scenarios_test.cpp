// The zoom as a user works it: every zoom step, in and out, taken with the board scrolled to
// its far corner. The view then stands where the new sheet size lets it, and the two tape
// measures, kept in view ("Seitenlineale immer im Sichtbereich"), lie along the top and left
// edge of what is shown; not kept in view, they lie in the band around the sheet.
#include "shell/numbers.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRegularExpression>
#include <optional>
#include <utility>
#include <vector>

namespace {

using scenariotest::ControlLine;
using scenariotest::DumpedBounds;
using scenariotest::LineStartingWith;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace Items = shell::ItemNumbers;

constexpr int kBoardArea = shell::ControlNumbers::BoardArea;
// Far beyond the end of every sheet: the area stops at its far corner.
constexpr int kFarCorner = 99999;

// Each step from the level the one before left; together they take every step between the
// three levels once.
struct ZoomStep {
  const char *Name;
  int Item;
};
constexpr ZoomStep kSteps[] = {
    {"normal to +100", Items::Zoom10}, {"+100 to +200", Items::Zoom20}, {"+200 to normal", Items::Zoom5},
    {"normal to +200", Items::Zoom20}, {"+200 to +100", Items::Zoom10}, {"+100 to normal", Items::Zoom5},
};

std::optional<QPoint> ScrollOf(const QByteArray &controls) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral(" scroll=(\\d+),(\\d+)\\b")).match(ControlLine(controls, kBoardArea));
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

std::optional<QPointF> SpritePlace(const QByteArray &sprites, const QString &name) {
  const QString line = LineStartingWith(sprites, QStringLiteral("Name=%1 ").arg(name));
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("\\bX=(-?[0-9.e+-]+) Y=(-?[0-9.e+-]+)")).match(line);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  return QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

TEST_F(ProgramScenario, AfterEveryZoomStepTheTapeMeasuresLieAtTheEdgesOfTheView) {
  QString script;
  for (std::size_t i = 0; i < std::size(kSteps); ++i) {
    script += QStringLiteral("scroll %1 %2 %2\n"
                             "dump controls before%3.txt\n"
                             "menu %4\n"
                             "dump controls after%3.txt\n"
                             "dump sprites after-sprites%3.txt\n"
                             "snap window 0 %5\n"
                             "scroll %1 %2 %2\n"
                             "dump controls farthest%3.txt\n")
                  .arg(kBoardArea)
                  .arg(kFarCorner)
                  .arg(i)
                  .arg(kSteps[i].Item)
                  .arg(SnapshotPath(QStringLiteral("zoom-step-%1").arg(i)));
  }
  const RunResult run = RunOnQuer(QStringLiteral("menu %1\n").arg(Items::KeepTapesInView) + script +
                                  QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  for (std::size_t i = 0; i < std::size(kSteps); ++i) {
    SCOPED_TRACE(kSteps[i].Name);
    const QByteArray controls = ReadProgramFile(QStringLiteral("after%1.txt").arg(i));
    const QByteArray sprites = ReadProgramFile(QStringLiteral("after-sprites%1.txt").arg(i));
    const std::optional<QPoint> before = ScrollOf(ReadProgramFile(QStringLiteral("before%1.txt").arg(i)));
    const std::optional<QPoint> scroll = ScrollOf(controls);
    const std::optional<QPoint> farthest = ScrollOf(ReadProgramFile(QStringLiteral("farthest%1.txt").arg(i)));
    ASSERT_TRUE(before && scroll && farthest) << ControlLine(controls, kBoardArea).toStdString();
    ASSERT_GT(before->y(), 0) << "the zoom starts from a scrolled view";
    // The zoom left the view where the new sheet size lets it be.
    EXPECT_LE(scroll->x(), farthest->x());
    EXPECT_LE(scroll->y(), farthest->y());
    const std::optional<QPointF> top = SpritePlace(sprites, QStringLiteral("MassbandOben"));
    const std::optional<QPointF> left = SpritePlace(sprites, QStringLiteral("MassbandLinks"));
    ASSERT_TRUE(top && left) << sprites.toStdString();
    const std::string view =
        QStringLiteral("with the view at %1, %2").arg(scroll->x()).arg(scroll->y()).toStdString();
    EXPECT_DOUBLE_EQ(top->x(), 0) << "the top tape, " << view;
    EXPECT_DOUBLE_EQ(top->y(), scroll->y()) << "the top tape, " << view;
    EXPECT_DOUBLE_EQ(left->x(), scroll->x()) << "the left tape, " << view;
    EXPECT_DOUBLE_EQ(left->y(), 0) << "the left tape, " << view;
  }
}

// A saved worksheet opened again, "+ 100 %", then "normal", and the view scrolled to its
// start: the tapes lie in the band around the sheet, none across the sheet.
TEST_F(ProgramScenario, OnAReopenedWorksheetZoomingBackLeavesNoTapeAcrossTheSheet) {
  const QString snapshot = SnapshotPath(QStringLiteral("zoom-back-reopened"));
  const RunResult run = RunOnQuer(QStringLiteral("menu %1\n"
                                                 "menu %2\n"
                                                 "scroll %3 0 0\n"
                                                 "dump sprites sprites.txt\n"
                                                 "snap window 0 %4\n"
                                                 "quit\nanswer no\n")
                                      .arg(Items::Zoom10)
                                      .arg(Items::Zoom5)
                                      .arg(kBoardArea)
                                      .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray sprites = ReadProgramFile(QStringLiteral("sprites.txt"));
  const std::optional<QRectF> top = scenariotest::SpriteRect(sprites, QStringLiteral("MassbandOben"));
  const std::optional<QRectF> left = scenariotest::SpriteRect(sprites, QStringLiteral("MassbandLinks"));
  ASSERT_TRUE(top && left) << sprites.toStdString();
  // The top tape is the sheet's width and half a border wide, the left one its height: the
  // sheet lies half a border inside the canvas.
  const double halfBorder = top->height();
  const QRectF sheet(halfBorder, halfBorder, top->width() - halfBorder, left->height() - halfBorder);
  EXPECT_FALSE(top->intersects(sheet)) << sprites.toStdString();
  EXPECT_FALSE(left->intersects(sheet)) << sprites.toStdString();
}

std::optional<QPoint> ViewOf(const QByteArray &controls) {
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(" view=(-?\\d+),(-?\\d+)\\b"))
                                            .match(ControlLine(controls, kBoardArea));
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

// Every zoom step and back, on a reopened worksheet and on a new one from the gallery: the
// board shows the part of the page its scroll bars stand at, so that the first click on a
// scroll arrow moves the view and a dragged bar moves it the way the bar goes.
TEST_F(ProgramScenario, AtEveryZoomStepTheViewStandsWhereItsScrollBarsStand) {
  constexpr int kFirstPreview = shell::ControlNumbers::FirstDynamicControl;
  constexpr int kLeftDoubleClick = 2;
  constexpr int kTemplatesTab = 0;
  struct Sheet {
    const char *Name;
    QString Opening;
  };
  const Sheet sheets[] = {
      {"a reopened worksheet", QStringLiteral("menu 33\nanswer file work/Quer.smzp\n")},
      {"a new worksheet", QStringLiteral("select %1 %2\ncontrol %3 %4\n")
                              .arg(shell::ControlNumbers::StartTabs)
                              .arg(kTemplatesTab)
                              .arg(kFirstPreview)
                              .arg(kLeftDoubleClick)},
  };
  RecordStorageFolder();
  ASSERT_TRUE(QDir().mkpath(Storage() + QStringLiteral("/Brettolo/Arbeitsblaetter")));
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  for (const Sheet &sheet : sheets) {
    SCOPED_TRACE(sheet.Name);
    QString script = sheet.Opening + QStringLiteral("dump controls opened.txt\n");
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
      script += QStringLiteral("menu %1\ndump controls step%2.txt\n").arg(kSteps[i].Item).arg(i);
    }
    const RunResult run = Run(script + QStringLiteral("quit\nanswer no\n"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    std::vector<std::pair<QString, QString>> dumps{{QStringLiteral("opened.txt"), QStringLiteral("opened")}};
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
      dumps.emplace_back(QStringLiteral("step%1.txt").arg(i), QString::fromUtf8(kSteps[i].Name));
    }
    for (const auto &[file, name] : dumps) {
      const QByteArray controls = ReadProgramFile(file);
      const std::optional<QPoint> scroll = ScrollOf(controls);
      const std::optional<QPoint> view = ViewOf(controls);
      ASSERT_TRUE(scroll && view) << ControlLine(controls, kBoardArea).toStdString();
      EXPECT_EQ(*view, *scroll) << name.toStdString() << ": "
                                << ControlLine(controls, kBoardArea).toStdString();
    }
  }
}

// Above "normal" the board reaches to the window's right edge, its scroll bar in view: the help
// pane is pushed out of view, so that no strip of it, with a scroll bar of its own, stands
// beside the board's; back at "normal" it comes back at its share.
TEST_F(ProgramScenario, AboveNormalZoomTheHelpPaneIsPushedOutOfView) {
  constexpr int kSidePanel = shell::ControlNumbers::SidePanel;
  constexpr int kSplitter = shell::ControlNumbers::Splitter;
  constexpr int kSecondPaneMinimum = 40;
  QString script = QStringLiteral("dump controls opened.txt\ndump windows windows.txt\n");
  for (std::size_t i = 0; i < std::size(kSteps); ++i) {
    script += QStringLiteral("menu %1\ndump controls step%2.txt\n").arg(kSteps[i].Item).arg(i);
  }
  // A laptop's screen, on which the maximised window is as wide as the monitor.
  const RunResult run = RunOnQuer(script + QStringLiteral("quit\nanswer no\n"), QStringLiteral("1366x768"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString window =
      LineStartingWith(ReadProgramFile(QStringLiteral("windows.txt")), QStringLiteral("window=0 "));
  const int windowWidth = window.section(QStringLiteral("bounds="), 1).section(u',', 2, 2).toInt();
  ASSERT_GT(windowWidth, 0) << window.toStdString();
  const QByteArray opened = ReadProgramFile(QStringLiteral("opened.txt"));
  const QRect openedPane = DumpedBounds(opened, kSidePanel);
  ASSERT_GT(openedPane.width(), kSecondPaneMinimum) << "at \"normal\" the help pane has its share";
  for (std::size_t i = 0; i < std::size(kSteps); ++i) {
    SCOPED_TRACE(kSteps[i].Name);
    const QByteArray controls = ReadProgramFile(QStringLiteral("step%1.txt").arg(i));
    // In the window's client area: what the window shows of the splitter, the pane and the board.
    const QRect splitter = DumpedBounds(controls, kSplitter);
    const QRect shown = splitter & QRect(0, 0, windowWidth, splitter.bottom() + 1);
    const QRect pane = DumpedBounds(controls, kSidePanel).translated(splitter.topLeft());
    const QRect board = DumpedBounds(controls, kBoardArea).translated(splitter.topLeft());
    if (kSteps[i].Item == Items::Zoom5) {
      EXPECT_EQ(DumpedBounds(controls, kSidePanel), openedPane)
          << ControlLine(controls, kSidePanel).toStdString();
    } else {
      EXPECT_FALSE(pane.intersects(shown)) << ControlLine(controls, kSidePanel).toStdString();
      EXPECT_GT(board.right(), openedPane.translated(splitter.topLeft()).left())
          << "the board reaches over where the help pane stood";
      EXPECT_LT(board.right(), windowWidth) << "the board's scroll bar is in view";
    }
  }
}

// Closing the worksheet returns to the start screen at "normal": its help pane stands where it
// stood beside the board at "normal", whatever zoom the worksheet was closed at.
TEST_F(ProgramScenario, AWorksheetClosedAboveNormalZoomLeavesTheStartScreenItsHelpPane) {
  constexpr int kSidePanel = shell::ControlNumbers::SidePanel;
  for (const int zoom : {Items::Zoom10, Items::Zoom20}) {
    SCOPED_TRACE(zoom);
    const RunResult run = RunOnQuer(QStringLiteral("dump controls opened.txt\n"
                                                   "menu %1\n"
                                                   "menu %2\n"
                                                   "answer no\n"
                                                   "dump controls closed.txt\n"
                                                   "quit\n")
                                        .arg(zoom)
                                        .arg(Items::CloseAssignment),
                                    QStringLiteral("1366x768"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QByteArray closed = ReadProgramFile(QStringLiteral("closed.txt"));
    const QByteArray opened = ReadProgramFile(QStringLiteral("opened.txt"));
    // The pane, and the help page in it, as beside the board at "normal".
    for (const int control : {kSidePanel, shell::ControlNumbers::HelpView}) {
      EXPECT_EQ(DumpedBounds(closed, control), DumpedBounds(opened, control))
          << ControlLine(closed, control).toStdString();
    }
  }
}

} // namespace
