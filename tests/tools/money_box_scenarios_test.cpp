// The money box as a pupil uses it: a 50-euro note chosen from the money button's menu,
// dragged onto the sheet and accepted lies there at its real size as one money piece, and
// undo takes it away again.
#include "tests/tools/program_scenario_fixture.h"

#include <algorithm>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

std::vector<DumpedObject> MoneyPieces(const std::vector<DumpedObject> &objects) {
  std::vector<DumpedObject> pieces;
  std::ranges::copy_if(objects, std::back_inserter(pieces), [](const DumpedObject &object) {
    return object.Integer(QStringLiteral("Kind")) == K::MoneyPiece;
  });
  return pieces;
}

// Share of the pixels of `area` that are neither white paper nor the grey around the sheet.
double InkedShare(const QImage &picture, const QRect &area) {
  int inked = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      inked += pixel.saturation() > 40 ? 1 : 0;
    }
  }
  return static_cast<double>(inked) / (area.width() * area.height());
}

TEST_F(ProgramScenario, AFiftyEuroNoteDraggedOntoTheSheetLiesThereUntilUndo) {
  const QString note = SnapshotPath(QStringLiteral("note"));
  const RunResult run = RunOnQuer(QStringLiteral("menu 102\n"
                                                 "button 65\n"
                                                 "menu 412\n"
                                                 "canvas down 110 110\n"
                                                 "canvas move 300 250\n"
                                                 "canvas up 300 250\n"
                                                 "button 68\n"
                                                 "snap canvas %1\n"
                                                 "dump objects money.txt\n"
                                                 "button 122\n"
                                                 "dump objects none.txt\n"
                                                 "dump seams seams.txt\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(note));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  const std::vector<DumpedObject> pieces = MoneyPieces(ReadObjectDump(QStringLiteral("money.txt")));
  ASSERT_EQ(pieces.size(), 1U);
  EXPECT_EQ(pieces.front().Number(QStringLiteral("Value")), 12);
  EXPECT_EQ(pieces.front().Text(), QStringLiteral("Gfx/Geldscheine/Euro50.png"));
  // Dragged by (190, 140) from (100, 100) at zoom level 5: a quarter of 1680 x 924 pixels.
  EXPECT_EQ(pieces.front().Number(QStringLiteral("X1")), 290);
  EXPECT_EQ(pieces.front().Number(QStringLiteral("Y1")), 240);
  EXPECT_EQ(pieces.front().Number(QStringLiteral("X2")), 420);
  EXPECT_EQ(pieces.front().Number(QStringLiteral("Y2")), 231);
  EXPECT_TRUE(MoneyPieces(ReadObjectDump(QStringLiteral("none.txt"))).empty());

  const QImage snapped(note);
  ASSERT_FALSE(snapped.isNull());
  EXPECT_GT(InkedShare(snapped, QRect(300, 250, 400, 211)), 0.5) << "the note in colour where it lies";
  EXPECT_LT(InkedShare(snapped, QRect(300, 500, 400, 40)), 0.01) << "the paper below it";
}

} // namespace
