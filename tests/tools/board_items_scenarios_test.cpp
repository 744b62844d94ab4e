// The board's sprites after opening an assignment and zooming in: every instrument is made
// for the sheet and the zoom, in its stacking order.
#include "tests/tools/program_scenario_fixture.h"

#include <QStringList>

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;

TEST_F(ProgramScenario, ZoomingInMakesEveryInstrumentOfTheSheetAtTheNewScale) {
  RecordStorageFolder();
  WritePersonalData();
  // The name given here is the one the script opens as work/Quer.smzp, so the two must change
  // together.
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const QString snapshot = SnapshotPath(QStringLiteral("sprites-zoom10"));
  // The dump and the snapshot come after "menu 37", so both record the board as that command
  // leaves it.
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "menu 37\n"
                                           "dump sprites sprites.txt\n"
                                           "snap window %1\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto sprites = ReadObjectDump(QStringLiteral("sprites.txt"));
  // The names are kept in the order of the dump, so the comparison below checks the order as well
  // as the set: a sprite missing, added twice or moved by one place fails it.
  QStringList names;
  for (const auto &sprite : sprites) {
    names << sprite.Field(QStringLiteral("Name"));
  }
  // A mismatch ends the test here and prints the raw dump, since sizes of the wrong sprites would
  // only add noise.
  ASSERT_EQ(names, QStringList({"HilfslinealD", "HilfslinealW", "HilfslinealS", "MassbandOben", "MassbandLinks",
                                "LinealW", "LinealS", "Geo", "Rechenbox", "StreckeVon", "StreckeBis", "Zirkel",
                                "Textbox", "AKL", "BKL", "CKL", "DKL", "Actionbox"}))
      << ReadProgramFile(QStringLiteral("sprites.txt")).toStdString();
  for (const auto &sprite : sprites) {
    const QString name = sprite.Field(QStringLiteral("Name"));
    if (name == QStringLiteral("Zirkel")) {
      EXPECT_DOUBLE_EQ(sprite.Number(QStringLiteral("Width")), 400);
      EXPECT_DOUBLE_EQ(sprite.Number(QStringLiteral("Height")), 400);
    }
    // The prefix covers both StreckeVon and StreckeBis, so the failure message has to name the one
    // that is off.
    if (name.startsWith(QStringLiteral("Strecke"))) {
      EXPECT_DOUBLE_EQ(sprite.Number(QStringLiteral("Width")), 20) << name.toStdString();
      EXPECT_DOUBLE_EQ(sprite.Number(QStringLiteral("Height")), 60) << name.toStdString();
    }
  }
  // QImage is null when the file is absent or cannot be decoded, so this checks that a readable
  // picture was written, not what it shows.
  EXPECT_FALSE(QImage(snapshot).isNull());
}

} // namespace
