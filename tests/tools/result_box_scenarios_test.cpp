// The result box as a pupil meets it: a click on the sheet beside the marker before typing, a
// refused term and its one message, and the solution window fitted to its path.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

std::vector<DumpedObject> ResultBoxRecords(const std::vector<DumpedObject> &objects) {
  std::vector<DumpedObject> found;
  std::copy_if(objects.begin(), objects.end(), std::back_inserter(found),
               [](const DumpedObject &o) { return o.Integer(QStringLiteral("Kind")) == K::ResultBox; });
  return found;
}

// The message boxes of a `dump dialogs` file (the file dialog that opened the worksheet left
// out).
QStringList DumpedMessages(const QByteArray &dump) {
  QStringList messages;
  for (const QString &line : QString::fromUtf8(dump).split(u'\n', Qt::SkipEmptyParts)) {
    if (!line.startsWith(QStringLiteral("open "))) {
      messages << line;
    }
  }
  return messages;
}

// The place of a sprite in a `dump sprites` file.
QPointF DumpedSpritePlace(const QByteArray &dump, const QString &name) {
  const QString line = scenariotest::LineStartingWith(dump, QStringLiteral("Name=") + name + u' ');
  const auto field = [&](const char *key) {
    return line.section(QString::fromLatin1(key) + u'=', 1).section(u' ', 0, 0).toDouble();
  };
  return {field(" X"), field(" Y")};
}

// The marker is where the box is typed, whatever the pupil clicked before typing: a press,
// drag and release on the sheet away from the marker leaves it (and the stored box) there.
TEST_F(ProgramScenario, AResultBoxIsStoredAtItsMarkerAfterAClickBesideIt) {
  const RunResult run = RunOnQuer(QStringLiteral("menu 102\n"
                                                 "button 421\n"
                                                 "dump sprites before.txt\n"
                                                 "canvas down 400 300\n"
                                                 "canvas move 420 310\n"
                                                 "canvas up 430 320\n"
                                                 "type 5+6=\n"
                                                 "dump sprites typed.txt\n"
                                                 "button 68\n"
                                                 "dump objects stored.txt\n"
                                                 "quit\n"
                                                 "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QPointF marker =
      DumpedSpritePlace(ReadProgramFile(QStringLiteral("before.txt")), QStringLiteral("Rechenbox"));
  EXPECT_EQ(DumpedSpritePlace(ReadProgramFile(QStringLiteral("typed.txt")), QStringLiteral("Rechenbox")),
            marker);
  const auto records = ResultBoxRecords(ReadObjectDump(QStringLiteral("stored.txt")));
  ASSERT_EQ(records.size(), 2U);
  for (const DumpedObject &record : records) {
    // The board stands at "- 50 %": stored and canvas pixels are the same.
    EXPECT_NEAR(record.Number(QStringLiteral("X1")), marker.x(), 0.01) << record.Text().toStdString();
    EXPECT_NEAR(record.Number(QStringLiteral("Y1")), marker.y(), 0.01) << record.Text().toStdString();
  }
  EXPECT_EQ(records[1].Text(), QStringLiteral("5+6=11"));
}

// A refused term says why once; "Übernehmen" stores nothing and says it again.
TEST_F(ProgramScenario, ARefusedResultBoxTermGetsOneMessageAndIsNotStored) {
  const struct {
    const char *Name;
    const char *Typed;
    const char *Message;
  } cases[] = {
      {"division by zero", "12:0=", "Falsche Eingabe"},
      {"no term before the equals sign", "=", "Es ist keine Aufgabe vorhanden!"},
  };
  for (const auto &refused : cases) {
    SCOPED_TRACE(refused.Name);
    const RunResult run = RunOnQuer(QStringLiteral("menu 102\n"
                                                   "button 421\n"
                                                   "type %1\n"
                                                   "answer ok\n"
                                                   "dump dialogs typed.txt\n"
                                                   "button 68\n"
                                                   "answer ok\n"
                                                   "dump dialogs taken.txt\n"
                                                   "dump objects stored.txt\n"
                                                   "quit\n"
                                                   "answer no\n")
                                        .arg(QString::fromUtf8(refused.Typed)));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QStringList typed = DumpedMessages(ReadProgramFile(QStringLiteral("typed.txt")));
    ASSERT_EQ(typed.size(), 1) << typed.join(u'\n').toStdString();
    EXPECT_TRUE(typed[0].contains(QString::fromUtf8(refused.Message))) << typed[0].toStdString();
    const QStringList taken = DumpedMessages(ReadProgramFile(QStringLiteral("taken.txt")));
    ASSERT_EQ(taken.size(), 2) << "\"Übernehmen\" says it again: " << taken.join(u'\n').toStdString();
    EXPECT_EQ(taken[1], taken[0]);
    EXPECT_TRUE(ResultBoxRecords(ReadObjectDump(QStringLiteral("stored.txt"))).empty());
  }
}

// The solution window is as large as the path's picture, on white: a longer term gives a
// wider window.
TEST_F(ProgramScenario, TheSolutionWindowTakesTheSizeOfItsPath) {
  QSize sizes[2];
  const char *terms[] = {"5+6=", "(12+34)x2+105:5="};
  for (int i = 0; i < 2; ++i) {
    const QString window = SnapshotPath(QStringLiteral("solution-%1").arg(i));
    const RunResult run = RunOnQuer(QStringLiteral("menu 102\n"
                                                   "button 421\n"
                                                   "type %1\n"
                                                   "button 434\n"
                                                   "dump controls controls.txt\n"
                                                   "snap window 11 %2\n"
                                                   "quit\n"
                                                   "answer no\n")
                                        .arg(QString::fromUtf8(terms[i]), window));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QRect bounds = scenariotest::DumpedBounds(ReadProgramFile(QStringLiteral("controls.txt")), 406);
    ASSERT_FALSE(bounds.isEmpty()) << terms[i];
    const QImage shown(window);
    sizes[i] = shown.size();
    EXPECT_EQ(shown.size(), bounds.size()) << terms[i];
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1) & 0xFFFFFFu, 0xFFFFFFu) << "white paper";
  }
  EXPECT_GT(sizes[1].width(), sizes[0].width());
  EXPECT_GT(sizes[1].height(), sizes[0].height());
}

// The tape measures lie on the board in every box tool: a click on one before "=" leaves the
// box where its marker stands. Each box is typed, then committed with "Übernehmen".
TEST_F(ProgramScenario, ATaskOrResultBoxIsStoredAtItsMarkerAfterAClickOnATapeMeasure) {
  const struct {
    const char *Tool;
    int Button;
    std::uint8_t Kind;
    const char *Typed;
  } tools[] = {
      {"result box", 421, K::ResultBox, "3+4="},
      {"task box", 443, K::TaskBox, "3+4"},
  };
  // On the top tape and on the left one.
  const QPoint tapes[] = {{400, 10}, {10, 300}};
  for (const auto &tool : tools) {
    SCOPED_TRACE(tool.Tool);
    QString script = QStringLiteral("menu 102\n");
    for (std::size_t i = 0; i < std::size(tapes); ++i) {
      script += QStringLiteral("button %1\ndump sprites marker-%2.txt\ncanvas down %3 %4\ncanvas up %3 %4\n"
                               "type %5\nbutton 68\n")
                    .arg(tool.Button)
                    .arg(i)
                    .arg(tapes[i].x())
                    .arg(tapes[i].y())
                    .arg(QString::fromUtf8(tool.Typed));
    }
    const RunResult run = RunOnQuer(script + QStringLiteral("dump objects stored.txt\nquit\nanswer no\n"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    std::vector<DumpedObject> heads;
    for (const DumpedObject &o : ReadObjectDump(QStringLiteral("stored.txt"))) {
      if (o.Integer(QStringLiteral("Kind")) == tool.Kind &&
          o.Field(QStringLiteral("Id")) == o.Field(QStringLiteral("GroupId"))) {
        heads.push_back(o);
      }
    }
    ASSERT_EQ(heads.size(), std::size(tapes));
    for (std::size_t i = 0; i < std::size(tapes); ++i) {
      SCOPED_TRACE(i);
      const QPointF marker = DumpedSpritePlace(ReadProgramFile(QStringLiteral("marker-%1.txt").arg(i)),
                                               QStringLiteral("Rechenbox"));
      // The board stands at "- 50 %": stored and canvas pixels are the same.
      EXPECT_NEAR(heads[i].Number(QStringLiteral("X1")), marker.x(), 0.01);
      EXPECT_NEAR(heads[i].Number(QStringLiteral("Y1")), marker.y(), 0.01);
    }
  }
}

// The Actionbox's "=" starts the written calculation in a box at the marker's place, whether
// a tape measure was clicked before or not.
TEST_F(ProgramScenario, TheActionboxStandsAtItsMarkerAfterAClickOnATapeMeasure) {
  const QString clicks[] = {QString(), QStringLiteral("canvas down 400 10\ncanvas up 400 10\n"),
                            QStringLiteral("canvas down 10 300\ncanvas up 10 300\n")};
  QPointF places[std::size(clicks)];
  for (std::size_t i = 0; i < std::size(clicks); ++i) {
    SCOPED_TRACE(i);
    const RunResult run = RunOnQuer(QStringLiteral("menu 102\nbutton 414\n") + clicks[i] +
                                    QStringLiteral("type 3+4=\ndump sprites started.txt\nquit\nanswer no\n"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QByteArray sprites = ReadProgramFile(QStringLiteral("started.txt"));
    ASSERT_FALSE(scenariotest::LineStartingWith(sprites, QStringLiteral("Name=Actionbox ")).isEmpty());
    places[i] = DumpedSpritePlace(sprites, QStringLiteral("Actionbox"));
  }
  EXPECT_EQ(places[1], places[0]);
  EXPECT_EQ(places[2], places[0]);
}

// A result box taken up from the board is grabbed anywhere on its cells, at every zoom: a
// press on its middle and a drag move it, and "Übernehmen" stores it at its new place.
TEST_F(ProgramScenario, APickedUpResultBoxIsGrabbedOnItsMiddleAtEveryZoom) {
  const struct {
    int Menu;
    int Factor;
  } zooms[] = {{36, 1}, {37, 2}, {38, 4}};
  constexpr double kStoredX = 165;
  constexpr double kStoredY = 87;
  constexpr int kDrag = 100;
  for (const auto &zoom : zooms) {
    SCOPED_TRACE(zoom.Factor);
    // The search takes the box up with a press inside its first cell, the view scrolled to the
    // sheet's top-left corner where the box stands (the zoom keeps the middle of the view).
    const QString takeUp =
        QStringLiteral("menu 102\nbutton 421\ntype 5+6=\nbutton 68\nmenu %1\nscroll 464 0 0\n"
                       "button 442\nselect 144 4\ncanvas down %2 %3\ncanvas up %2 %3\n")
            .arg(zoom.Menu)
            .arg(std::lround((kStoredX + 5) * zoom.Factor))
            .arg(std::lround((kStoredY + 5) * zoom.Factor));
    RunResult run = RunOnQuer(takeUp + QStringLiteral("dump sprites taken.txt\nquit\nanswer no\n"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QString item = scenariotest::LineStartingWith(ReadProgramFile(QStringLiteral("taken.txt")),
                                                        QStringLiteral("Name=Rechenbox "));
    const auto field = [&](const char *key) {
      return item.section(QString::fromLatin1(key) + u'=', 1).section(u' ', 0, 0).toDouble();
    };
    ASSERT_GT(field(" Width"), 0) << item.toStdString();
    const QPoint middle(static_cast<int>(field(" X") + field(" Width") / 2),
                        static_cast<int>(field(" Y") + field(" Height") / 2));
    run = RunOnQuer(takeUp + QStringLiteral("canvas down %1 %2\ncanvas move %3 %4\n"
                                            "snap window 0 %5\ncanvas up %3 %4\nbutton 68\n"
                                            "dump objects stored.txt\nquit\nanswer no\n")
                                 .arg(middle.x())
                                 .arg(middle.y())
                                 .arg(middle.x() + kDrag)
                                 .arg(middle.y() + kDrag)
                                 .arg(SnapshotPath(QStringLiteral("grabbed-%1").arg(zoom.Factor))));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const auto records = ResultBoxRecords(ReadObjectDump(QStringLiteral("stored.txt")));
    ASSERT_FALSE(records.empty());
    // The release snaps the box onto the grid: it moved by the drag, to within a cell.
    const double cell = field(" Height") / zoom.Factor;
    EXPECT_NEAR(records[0].Number(QStringLiteral("X1")) - kStoredX, static_cast<double>(kDrag) / zoom.Factor,
                cell);
    EXPECT_NEAR(records[0].Number(QStringLiteral("Y1")) - kStoredY, static_cast<double>(kDrag) / zoom.Factor,
                cell);
  }
}

} // namespace
