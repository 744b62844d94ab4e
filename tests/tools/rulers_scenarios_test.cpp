// The page rulers and the guide rulers as a pupil uses them: "LinealW" stepped down the
// sheet to 20 mm and a full-page guide line added there, and the turnable guide ruler shown,
// parked, shown again and zoomed.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <QRegularExpression>
#include <optional>

namespace {

using scenariotest::DumpedObject;
using scenariotest::LineStartingWith;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// The tests share one pattern: a script drives the program, its dump commands write text files
// into the program folder, and after the exit the test reads those files back and compares
// positions.
class RulerScenario : public ProgramScenario {
public:
  // "Quer" opened, the steps run and the program left without saving.
  RunResult RunOnQuerAndQuit(const QString &steps) const {
    // The closing lines are appended directly, so the steps must end with a line break, or "quit"
    // would run into the last step. "answer no" stands after "quit" because it replies to the
    // question that leaving raises.
    return RunOnQuer(steps + QStringLiteral("quit\nanswer no\n"));
  }

  // Returns the first sprite whose Name equals the given one, or nullopt when the dump has none,
  // so callers check the result before using it. The file is read anew on each call. The sprite is
  // returned by value and outlives the list it was found in.
  std::optional<DumpedObject> Sprite(const QString &file, const QString &name) const {
    for (const DumpedObject &sprite : ReadObjectDump(file)) {
      if (sprite.Field(QStringLiteral("Name")) == name) {
        return sprite;
      }
    }
    return std::nullopt;
  }
};

// The field counts in tenths of a millimetre: 200 steps of 0.1 give the expected "20.0".
TEST_F(RulerScenario, TwoHundredStepsDownPutTheGuideLineTwentyMillimetresDown) {
  const QString snapshot = SnapshotPath(QStringLiteral("guide-line-20mm"));
  // The sprites are dumped before button 68 adds the line, so the ruler's place is on record as it
  // was when the line was made. The objects and the controls are dumped after it.
  const RunResult run = RunOnQuerAndQuit(QStringLiteral("button 429\n"
                                                        "spin 479 down 200\n"
                                                        "dump sprites ruler.txt\n"
                                                        "button 68\n"
                                                        "dump objects guide.txt\n"
                                                        "dump controls panel.txt\n"
                                                        "snap window 0 %1\n")
                                             .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The space after 479 belongs to the prefix: without it a control such as 4790 would match too.
  const QString spin = LineStartingWith(ReadProgramFile(QStringLiteral("panel.txt")), QStringLiteral("479 "));
  // The quotes on both sides pin the whole text, so "120.0" or "20.05" would fail.
  EXPECT_TRUE(spin.contains(QStringLiteral("text=\"20.0\""))) << spin.toStdString();
  const auto objects = ReadObjectDump(QStringLiteral("guide.txt"));
  // The page's set-up records come first; the guide line is the one record of kind 20.
  std::vector<DumpedObject> lines;
  for (const DumpedObject &object : objects) {
    if (object.Number(QStringLiteral("Kind")) == 20) {
      lines.push_back(object);
    }
  }
  // One record is required exactly. The test has to stop here otherwise, because front() of an
  // empty vector is undefined.
  ASSERT_EQ(lines.size(), 1u) << ReadProgramFile(QStringLiteral("guide.txt")).toStdString();
  const DumpedObject &line = lines.front();
  EXPECT_EQ(line.Number(QStringLiteral("Kind")), 20);
  // The same height is expected of the ruler further down, which ties the line to the ruler
  // without comparing the two directly.
  EXPECT_NEAR(line.Number(QStringLiteral("Y1")), 149.1, 0.01);
  EXPECT_DOUBLE_EQ(line.Number(QStringLiteral("Y2")), 1.0);
  // From the left margin (b 30 + 2 cells) to the right margin (b 30 + 59.4 cells - 2 cells).
  EXPECT_NEAR(line.Number(QStringLiteral("X1")), 60, 0.01);
  // With 15 pixels to a cell the left end is 30 + 2 * 15 = 60 and the right end 30 + 59.4 * 15 - 2
  // * 15 = 891.
  EXPECT_NEAR(line.Number(QStringLiteral("X2")), 891, 0.01);
  const auto ruler = Sprite(QStringLiteral("ruler.txt"), QStringLiteral("LinealW"));
  ASSERT_TRUE(ruler.has_value());
  EXPECT_NEAR(ruler->Number(QStringLiteral("Y")), 149.1, 0.01);
  // QImage is null when the file is missing or cannot be decoded, so this proves that the snapshot
  // was written.
  EXPECT_FALSE(QImage(snapshot).isNull());
}

// "LinealW" stepped far past the sheet's end stops at the end of the drawing area: its field
// reads the place where it stopped, and the guide line added there lies inside the sheet's
// frame, where the pupil sees it and the eraser takes it away.
TEST_F(RulerScenario, ARulerSteppedPastTheEndReadsWhereItStoppedAndItsLineCanBeErased) {
  // The dumps after 100 and 200 steps give the scale, the 2500 further steps ask for 250 mm more
  // than the way holds. The canvas is snapped last, with the line already stored and the view
  // scrolled down.
  const RunResult run = RunOnQuerAndQuit(QStringLiteral("button 429\n"
                                                        "spin 479 down 100\n"
                                                        "dump sprites ten.txt\n"
                                                        "spin 479 down 100\n"
                                                        "dump sprites twenty.txt\n"
                                                        "spin 479 down 2500\n"
                                                        "dump sprites end.txt\n"
                                                        "dump controls end-panel.txt\n"
                                                        "button 68\n"
                                                        "dump objects stored.txt\n"
                                                        "button 442\n"
                                                        "scroll 464 0 10000\n"
                                                        "snap canvas stored.png\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // Looks the ruler up in the named dump; -1 stands for a dump without it, so that an empty
  // optional is not dereferenced.
  const auto rulerY = [this](const char *file) {
    const auto ruler = Sprite(QString::fromLatin1(file), QStringLiteral("LinealW"));
    return ruler ? ruler->Number(QStringLiteral("Y")) : -1.0;
  };
  // One millimetre in canvas pixels, from ten free millimetres of the way.
  const double millimetre = (rulerY("twenty.txt") - rulerY("ten.txt")) / 10;
  // The scale is a divisor below. Zero would mean that the ruler did not move between the two
  // dumps.
  ASSERT_GT(millimetre, 0);
  const QString spin =
      LineStartingWith(ReadProgramFile(QStringLiteral("end-panel.txt")), QStringLiteral("479 "));
  // Captures the number between the quotes. The pattern takes digits and points, so an empty or
  // negative field does not match.
  const QRegularExpressionMatch text = QRegularExpression(QStringLiteral("text=\"([0-9.]+)\"")).match(spin);
  ASSERT_TRUE(text.hasMatch()) << spin.toStdString();
  // The expected reading is 20 mm plus the way travelled since, turned into millimetres. If a
  // millimetre were 5 pixels and the ruler had stopped 300 pixels further down, the field would
  // have to read 20 + 300 / 5 = 80. The tolerance of 0.05 is half a step.
  EXPECT_NEAR(text.captured(1).toDouble(), 20 + (rulerY("end.txt") - rulerY("twenty.txt")) / millimetre, 0.05)
      << "the field reads the ruler's place";

  std::vector<DumpedObject> lines;
  for (const DumpedObject &object : ReadObjectDump(QStringLiteral("stored.txt"))) {
    if (object.Integer(QStringLiteral("Kind")) == 20) {
      lines.push_back(object);
    }
  }
  ASSERT_EQ(lines.size(), 1u);
  const double lineY = lines.front().Number(QStringLiteral("Y1"));
  // The line must take the place where the ruler stopped, not the one that the steps asked for.
  EXPECT_NEAR(lineY, rulerY("end.txt"), 0.01) << "the line lies at the ruler's mark";
  // The sheet's frame: the dark row nearest below the line in the middle of the line.
  const QImage stored(ProgramFile(QStringLiteral("stored.png")));
  ASSERT_FALSE(stored.isNull());
  // The column halfway along the line: ends at 60 and 891 give 475.5, rounded to 476. The eraser
  // presses in the same column later.
  const int middle =
      qRound((lines.front().Number(QStringLiteral("X1")) + lines.front().Number(QStringLiteral("X2"))) / 2);
  // The image height is no valid row and so stands for "no dark row found".
  int frame = stored.height();
  // Walks up from the bottom, passes the light rows, follows the first dark run to its top and
  // stops at the next light row. Dark rows 880 to 882 leave frame at 880, the edge that faces the
  // line.
  for (int y = stored.height() - 1; y >= 0; --y) {
    if (qGray(stored.pixel(middle, y)) < 64) {
      frame = y;
    } else if (frame < stored.height()) {
      break;
    }
  }
  ASSERT_LT(frame, stored.height()) << "no frame below the line";
  const int row = qRound(lineY);
  EXPECT_LT(row, frame) << "the line lies inside the frame";
  // Equal colours in the line's row and three rows above it would mean that no line was drawn
  // there.
  EXPECT_NE(stored.pixel(middle, row), stored.pixel(middle, row - 3)) << "the line shows on the sheet";

  // The eraser finds the line where it shows and deletes it.
  const RunResult erased = RunOnQuerAndQuit(QStringLiteral("button 429\n"
                                                           "spin 479 down 2500\n"
                                                           "button 68\n"
                                                           "button 442\n"
                                                           "scroll 464 0 10000\n"
                                                           "canvas down %1 %2\n"
                                                           "canvas up %1 %2\n"
                                                           "button 44\n"
                                                           "dump objects erased.txt\n")
                                                .arg(middle)
                                                .arg(row));
  // This run starts the program afresh, yet presses at the point measured in the first one. That
  // works because the ruler stops at the same end whether it is sent 2500 or 2700 steps.
  ASSERT_EQ(erased.ExitCode, 0) << erased.Errors.toStdString();
  for (const DumpedObject &object : ReadObjectDump(QStringLiteral("erased.txt"))) {
    EXPECT_NE(object.Integer(QStringLiteral("Kind")), 20) << "the guide line is left";
  }
}

// Menu item 67 switches between shown and parked, so its three uses show, park and show the ruler
// again. Item 37 then zooms to double size.
TEST_F(RulerScenario, TheTurnableGuideRulerKeepsItsSpotWhenParkedAndZoomed) {
  const QString shownSnapshot = SnapshotPath(QStringLiteral("turnable-ruler-shown"));
  const QString snapshot = SnapshotPath(QStringLiteral("turnable-ruler-zoomed"));
  // Both paths go into one arg() call, which fills the two places at once, so a percent sign in
  // the first path cannot be taken for a place.
  const RunResult run = RunOnQuerAndQuit(QStringLiteral("menu 67\n"
                                                        "dump sprites shown.txt\n"
                                                        "snap window 0 %1\n"
                                                        "menu 67\n"
                                                        "dump sprites parked.txt\n"
                                                        "menu 67\n"
                                                        "dump sprites again.txt\n"
                                                        "menu 37\n"
                                                        "dump sprites zoomed.txt\n"
                                                        "snap window 0 %2\n")
                                             .arg(shownSnapshot, snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString name = QStringLiteral("HilfslinealD");
  const auto shown = Sprite(QStringLiteral("shown.txt"), name);
  const auto parked = Sprite(QStringLiteral("parked.txt"), name);
  const auto again = Sprite(QStringLiteral("again.txt"), name);
  const auto zoomed = Sprite(QStringLiteral("zoomed.txt"), name);
  // The four lookups are dereferenced below, so they must have succeeded. The parked ruler has to
  // be found as well: parking moves the sprite but keeps it in the dump.
  ASSERT_TRUE(shown && parked && again && zoomed);
  const double x = shown->Number(QStringLiteral("X"));
  const double y = shown->Number(QStringLiteral("Y"));
  EXPECT_GT(x, 0);
  EXPECT_LT(y, 630) << "on the sheet";
  // 891 is also where the guide line of the first test ends on the right.
  EXPECT_GT(parked->Number(QStringLiteral("X")), 891) << "parked right of the sheet";
  // Compared as doubles, without a wider tolerance: showing the ruler again must bring back the
  // same spot, not one near it.
  EXPECT_DOUBLE_EQ(again->Number(QStringLiteral("X")), x);
  EXPECT_DOUBLE_EQ(again->Number(QStringLiteral("Y")), y);
  // Doubling the zoom doubles both coordinates, so the ruler stays on the same spot of the
  // drawing.
  EXPECT_NEAR(zoomed->Number(QStringLiteral("X")), 2 * x, 0.01);
  EXPECT_NEAR(zoomed->Number(QStringLiteral("Y")), 2 * y, 0.01);
  EXPECT_FALSE(QImage(shownSnapshot).isNull());
  EXPECT_FALSE(QImage(snapshot).isNull());
}

} // namespace
