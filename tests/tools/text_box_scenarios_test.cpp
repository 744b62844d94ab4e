// The board text box as a pupil uses it: the tool started from its button, a word typed, a
// perimeter symbol chosen from the text popup of a right click (it stands in front, where the
// caret was),
// "Übernehmen", and the page holds one text box of one line.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

class TextBoxScenario : public ProgramScenario {};

TEST_F(TextBoxScenario, AWordWithASymbolInFrontIsCommittedAsOneTextBox) {
  const QString open = SnapshotPath(QStringLiteral("text-box-open"));
  const QString turned = SnapshotPath(QStringLiteral("text-box-turned"));
  const QString committed = SnapshotPath(QStringLiteral("text-box-committed"));
  const RunResult run = RunOnQuer(QStringLiteral("button 447\n"
                                                 "set 199 Dreieck\n"
                                                 "right\n"
                                                 "menu 343\n"
                                                 "snap window 0 %1\n"
                                                 "set 491 90\n"
                                                 "snap canvas %2\n"
                                                 "set 491 0\n"
                                                 "button 68\n"
                                                 "dump objects text.txt\n"
                                                 "snap canvas %3\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(open, turned, committed));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const std::vector<DumpedObject> objects = ReadObjectDump(QStringLiteral("text.txt"));
  std::vector<DumpedObject> boxes;
  std::ranges::copy_if(objects, std::back_inserter(boxes),
                       [](const DumpedObject &o) { return o.Integer(QStringLiteral("Kind")) == K::TextBox; });
  ASSERT_EQ(boxes.size(), 2u) << ReadProgramFile(QStringLiteral("text.txt")).toStdString();
  EXPECT_EQ(boxes[0].Integer(QStringLiteral("Id")), boxes[0].Integer(QStringLiteral("GroupId")));
  EXPECT_EQ(boxes[0].Text(), "Courier New");
  EXPECT_EQ(boxes[1].Integer(QStringLiteral("GroupId")), boxes[0].Integer(QStringLiteral("Id")));
  EXPECT_EQ(boxes[1].Text(), "U\u11B7Dreieck");
  EXPECT_EQ(boxes[1].Integer(QStringLiteral("IntParam")), 0);
  for (const QString &snapshot : {open, turned, committed}) {
    EXPECT_FALSE(QImage(snapshot).isNull()) << snapshot.toStdString();
  }
}

// The keyboard goes to the editor as soon as the tool starts: the keys typed after the
// click on the tool, with no click into the box, are the text of the box, the space too.
TEST_F(TextBoxScenario, KeysTypedRightAfterTheToolStartsAreTheTextOfTheBox) {
  const QString typed = SnapshotPath(QStringLiteral("text-box-typed"));
  const RunResult run = RunOnQuer(QStringLiteral("button 447\n"
                                                 "keys Ab c\n"
                                                 "snap window 0 %1\n"
                                                 "button 68\n"
                                                 "dump objects text.txt\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(typed));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const std::vector<DumpedObject> objects = ReadObjectDump(QStringLiteral("text.txt"));
  std::vector<DumpedObject> lines;
  std::ranges::copy_if(objects, std::back_inserter(lines), [](const DumpedObject &o) {
    return o.Integer(QStringLiteral("Kind")) == K::TextBox &&
           o.Integer(QStringLiteral("Id")) != o.Integer(QStringLiteral("GroupId"));
  });
  ASSERT_EQ(lines.size(), 1u) << ReadProgramFile(QStringLiteral("text.txt")).toStdString();
  EXPECT_EQ(lines[0].Text(), "Ab c");
}

// A line longer than the frame is wide wraps in the editor while it is typed; the box stores
// the lines as the editor shows them, each word once and in order, so that the board draws
// them inside the frame and not as one line running out beside it.
TEST_F(TextBoxScenario, ALineThatWrapsInTheEditorIsStoredAsTheLinesShown) {
  const QString typedPicture = SnapshotPath(QStringLiteral("text-box-wrapped"));
  const QString committed = SnapshotPath(QStringLiteral("text-box-wrapped-committed"));
  const QString sentence = QStringLiteral("Ein Dreieck hat drei Ecken und drei Seiten");
  const RunResult run = RunOnQuer(QStringLiteral("button 447\n"
                                                 "keys %1\\rEnde\n"
                                                 "snap window 0 %2\n"
                                                 "button 68\n"
                                                 "dump objects text.txt\n"
                                                 "snap window 0 %3\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(sentence, typedPicture, committed));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  QStringList lines;
  for (const DumpedObject &o : ReadObjectDump(QStringLiteral("text.txt"))) {
    if (o.Integer(QStringLiteral("Kind")) == K::TextBox &&
        o.Field(QStringLiteral("Id")) != o.Field(QStringLiteral("GroupId"))) {
      lines << o.Text();
    }
  }
  ASSERT_GT(lines.size(), 2) << "the sentence wraps in the frame: " << lines.join(u'|').toStdString();
  EXPECT_EQ(lines.back(), QStringLiteral("Ende"));
  EXPECT_EQ(lines.mid(0, lines.size() - 1).join(u' '), sentence) << lines.join(u'|').toStdString();
}

// The rows of `area` of a picture that carry ink (at least two dark pixels, so that the
// editor's one-pixel caret alone makes no row), moved by `shift`; and the leftmost column
// with a dark pixel.
struct Ink {
  std::vector<int> Rows;
  int Left = -1;
};

Ink InkIn(const QImage &picture, const QRect &area, const QPoint &shift) {
  constexpr int kDark = 128;
  Ink ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    int dark = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(picture.pixel(x, y)) < kDark) {
        ++dark;
        ink.Left = ink.Left < 0 ? x + shift.x() : std::min(ink.Left, x + shift.x());
      }
    }
    if (dark >= 2) {
      ink.Rows.push_back(y + shift.y());
    }
  }
  return ink;
}

// How far the farthest row of `rows` lies from the nearest of `others`.
int FarthestRow(const std::vector<int> &rows, const std::vector<int> &others) {
  int farthest = 0;
  for (const int row : rows) {
    int nearest = std::numeric_limits<int>::max();
    for (const int other : others) {
      nearest = std::min(nearest, std::abs(row - other));
    }
    farthest = std::max(farthest, nearest);
  }
  return farthest;
}

// Where the text box's frame opens at the zoom the script chose, from a run of its own.
QRectF FrameAsItOpens(const QByteArray &sprites) {
  for (const DumpedObject &sprite : scenariotest::ParseObjectDump(sprites)) {
    if (sprite.Field(QStringLiteral("Name")) == QStringLiteral("Textbox")) {
      return {sprite.Number(QStringLiteral("X")), sprite.Number(QStringLiteral("Y")),
              sprite.Number(QStringLiteral("Width")), sprite.Number(QStringLiteral("Height"))};
    }
  }
  return {};
}

// The lines typed into the box stand on the board after "Übernehmen" where the box showed
// them while they were typed: the same rows of ink and the same left edge, for two and for
// three lines at every zoom.
TEST_F(TextBoxScenario, CommittedLinesStandWhereTheLiveBoxShowedThem) {
  namespace Items = shell::ItemNumbers;
  struct Case {
    const char *Name;
    int ZoomItem;
    const char *Keys;
    bool Pulled; // the box as it opens is too low for the lines: it is pulled larger first
  };
  const Case cases[] = {
      {"two lines at zoom 5", Items::Zoom5, "Hallo\\rTag", false},
      {"three lines at zoom 5", Items::Zoom5, "Hallo\\rTag\\rWeg", true},
      {"two lines at zoom 10", Items::Zoom10, "Hallo\\rTag", false},
      {"three lines at zoom 10", Items::Zoom10, "Hallo\\rTag\\rWeg", false},
      {"two lines at zoom 20", Items::Zoom20, "Hallo\\rTag", false},
      {"three lines at zoom 20", Items::Zoom20, "Hallo\\rTag\\rWeg", false},
  };
  constexpr int kEdgeRoom = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    QString steps = QStringLiteral("menu %1\nbutton 447\n").arg(c.ZoomItem);
    if (c.Pulled) {
      ASSERT_EQ(RunOnQuer(steps + QStringLiteral("dump sprites frame.txt\nquit\nanswer no\n")).ExitCode, 0);
      const QRectF frame = FrameAsItOpens(ReadProgramFile(QStringLiteral("frame.txt")));
      ASSERT_FALSE(frame.isEmpty());
      const QPoint handle = (frame.bottomRight() - QPointF(3, 3)).toPoint();
      const QPoint pulled = handle + QPoint(90, 60);
      steps += QStringLiteral("canvas down %1 %2\ncanvas move %3 %4\ncanvas up %3 %4\n")
                   .arg(handle.x())
                   .arg(handle.y())
                   .arg(pulled.x())
                   .arg(pulled.y());
    }
    const RunResult run = RunOnQuer(steps + QStringLiteral("keys %1\n"
                                                           "snap control 199 live.png\n"
                                                           "dump controls live.txt\n"
                                                           "button 68\n"
                                                           "snap canvas committed.png\n"
                                                           "quit\n"
                                                           "answer no\n")
                                                .arg(QString::fromLatin1(c.Keys)));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QRect editor = scenariotest::DumpedBounds(ReadProgramFile(QStringLiteral("live.txt")), 199);
    const QImage live(ProgramFile(QStringLiteral("live.png")));
    const QImage committed(ProgramFile(QStringLiteral("committed.png")));
    ASSERT_EQ(live.size(), editor.size());
    // Inside the editor's frame, in canvas pixels.
    const QRect inside = editor.adjusted(2, 2, -2, -2);
    const Ink shown = InkIn(live, inside.translated(-editor.topLeft()), editor.topLeft());
    const Ink drawn = InkIn(committed, inside, {});
    ASSERT_FALSE(shown.Rows.empty());
    ASSERT_FALSE(drawn.Rows.empty());
    // The board writes without antialiasing, the editor with it: an edge may fall one pixel
    // apart, no more.
    EXPECT_LE(FarthestRow(drawn.Rows, shown.Rows), kEdgeRoom) << "drawn rows away from the live ones";
    EXPECT_LE(FarthestRow(shown.Rows, drawn.Rows), kEdgeRoom) << "live rows away from the drawn ones";
    EXPECT_LE(std::abs(drawn.Left - shown.Left), kEdgeRoom);
  }
}

} // namespace
