// The set square and the compass as a pupil works them: an angle line and an arc inserted
// with "Übernehmen", a line of the length typed inserted with "Linie einfügen", and the
// compass refusing a line type the set square keeps.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <cmath>
#include <vector>

namespace {

using scenariotest::ControlLine;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// Works both tools in a single run and looks for one object of each in the dump. Each tool's angle
// is set and kept with button 68 before the next step moves on.
TEST_F(ProgramScenario, AnAngleLineAndAnArcAreInsertedWithUebernehmen) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const QString setSquare = SnapshotPath(QStringLiteral("set_square"));
  const QString compass = SnapshotPath(QStringLiteral("compass"));
  // Both paths go into one arg call, which replaces the two markers in a single pass; with chained
  // calls, a percent sign and digit inside the first path could be taken for a marker.
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "button 423\n"
                                           "set 484 30\n"
                                           "snap window 0 %1\n"
                                           "button 68\n"
                                           "button 450\n"
                                           "set 487 90\n"
                                           "snap window 0 %2\n"
                                           "button 68\n"
                                           "dump objects objects.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(setSquare, compass));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // Has to stay alive to the end of the test, because line and arc point into this vector.
  const auto objects = ReadObjectDump(QStringLiteral("objects.txt"));
  // Stays null if the dump has no such object, which the assertions below report before the
  // pointer is used. With several matches the last one would win.
  const scenariotest::DumpedObject *line = nullptr;
  const scenariotest::DumpedObject *arc = nullptr;
  for (const auto &object : objects) {
    const int kind = object.Integer(QStringLiteral("Kind"));
    if (kind == shell::ObjectKindCodes::SetSquareGuideLine) {
      line = &object;
    } else if (kind == shell::ObjectKindCodes::GuideArc) {
      arc = &object;
    }
  }
  ASSERT_NE(line, nullptr) << "a kind-4 line: the set square's row starts on \"Hilfslinie\"";
  // The line is 300 stored pixels long at 30 degrees: 300 * cos 30 = 259.81 across and 300 * sin
  // 30 = 150 up. The tolerance covers the rounding of the first figure.
  EXPECT_NEAR(line->Number(QStringLiteral("X2")) - line->Number(QStringLiteral("X1")), 259.81, 0.01);
  // The subtraction is the other way round from the X one, because Y grows downwards and the line
  // rises to the right.
  EXPECT_NEAR(line->Number(QStringLiteral("Y1")) - line->Number(QStringLiteral("Y2")), 150.00, 0.01);
  // The line also stores its angle as text, just as it was set.
  EXPECT_EQ(line->Text(), QStringLiteral("30"));
  ASSERT_NE(arc, nullptr) << "a kind-5 arc";
  // For the arc these two fields are not an end point: Y2 holds the 90 set in the script.
  EXPECT_EQ(arc->Number(QStringLiteral("X2")), 0);
  EXPECT_EQ(arc->Number(QStringLiteral("Y2")), 90);
  // The script sets no radius, so 20 is the value the compass starts with; a different starting
  // value would fail here.
  EXPECT_EQ(arc->Number(QStringLiteral("Radius")), 20);
  EXPECT_EQ(arc->Number(QStringLiteral("AngleOffset")), 0);
  // The pictures are only checked for being readable, not for what they show.
  EXPECT_FALSE(QImage(setSquare).isNull());
  EXPECT_FALSE(QImage(compass).isNull());
}

// "Linie einfügen" draws the set square's line as long as the length typed, in millimetres: on
// A4 landscape every length up to 891 (the sheet's width in pixels at the start). 892 is
// refused: the field keeps 891, and with no new length nothing new can be inserted.
TEST_F(ProgramScenario, LinieEinfuegenDrawsTheLineAsLongAsTyped) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  namespace C = shell::ControlNumbers;
  // Each length differs from the one before, as a new insertion needs. Going from 400 to 300
  // covers a shorter line after a longer one, and 891 has to come last, because the refused 892
  // must leave exactly that value in the field.
  constexpr int kLengths[] = {400, 300, 891};
  QString script = QStringLiteral("menu 33\nanswer file work/Quer.smzp\nbutton %1\n").arg(C::SetSquareButton);
  for (const int length : kLengths) {
    // The length is used twice, as the value set and in the name of the dump, so 400 writes
    // objects-400.txt. The test can then look at the sheet after each insertion.
    script += QStringLiteral("set %1 %2\nbutton %3\ndump objects objects-%2.txt\n")
                  .arg(C::LineLengthSpin)
                  .arg(length)
                  .arg(C::SetSquareInsertLineButton);
  }
  const RunResult run =
      Run(script +
          QStringLiteral("set %1 892\ndump controls controls.txt\nquit\nanswer no\n").arg(C::LineLengthSpin));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // Three stored pixels make a millimetre.
  constexpr double kStoredPerMm = 3;
  std::size_t lines = 0;
  // Goes through the lengths in the order the script drew them, which the running count relies on.
  for (const int length : kLengths) {
    SCOPED_TRACE(length);
    std::vector<const scenariotest::DumpedObject *> drawn;
    const auto objects = ReadObjectDump(QStringLiteral("objects-%1.txt").arg(length));
    for (const auto &object : objects) {
      if (object.Integer(QStringLiteral("Kind")) == shell::ObjectKindCodes::SetSquareGuideLine) {
        drawn.push_back(&object);
      }
    }
    // The count is raised before it is compared, so the three dumps must hold 1, 2 and 3 lines.
    // This proves that each press added one line and left the earlier ones in place.
    ASSERT_EQ(drawn.size(), ++lines) << "one line more";
    // Takes the newest line to be the last in the dump. The assertion above ensures there is at
    // least one.
    const scenariotest::DumpedObject &line = *drawn.back();
    // Measures the distance between the ends, so the set square's angle plays no part: 400 gives
    // 1200, 300 gives 900 and 891 gives 2673 stored pixels.
    EXPECT_NEAR(std::hypot(line.Number(QStringLiteral("X2")) - line.Number(QStringLiteral("X1")),
                           line.Number(QStringLiteral("Y2")) - line.Number(QStringLiteral("Y1"))),
                length * kStoredPerMm, 0.01);
  }
  const QString field = ControlLine(ReadProgramFile(QStringLiteral("controls.txt")), C::LineLengthSpin);
  // The blanks around the searched text keep a longer number that merely begins with 891 from
  // matching.
  EXPECT_TRUE(field.contains(QStringLiteral(" text=\"891\" state=891 "))) << field.toStdString();
  const QString insert =
      ControlLine(ReadProgramFile(QStringLiteral("controls.txt")), C::SetSquareInsertLineButton);
  // The line of 891 is already drawn and the refused entry brought no new length, so the button
  // must be off.
  EXPECT_TRUE(insert.contains(QStringLiteral(" disabled=1 "))) << insert.toStdString();
}

// Both tools show their line type in control 143, so the test dumps the controls once while the
// compass is active and again after returning to the set square.
TEST_F(ProgramScenario, TheCompassRefusesABroadDashTwoDotLineAndTheSetSquareKeepsItsOwn) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  // The set square gets row 1 and a colour first, so that there is something to keep while the
  // compass is in use. The ok answers the message raised by choosing row 5, and compass.txt must
  // be written before button 423 changes the tool again.
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "button 423\n"
                                           "select 143 1\n"
                                           "button 36\n"
                                           "answer colour 0x0000FF\n"
                                           "button 450\n"
                                           "select 143 5\n"
                                           "answer ok\n"
                                           "dump controls compass.txt\n"
                                           "button 423\n"
                                           "dump controls controls.txt\n"
                                           "snap image 347 swatch.png\n"
                                           "dump dialogs dialogs.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray dialogs = ReadProgramFile(QStringLiteral("dialogs.txt"));
  // Decoded from UTF-8 first because the message contains an umlaut; the plain ASCII word below
  // can be sought in the raw bytes.
  EXPECT_TRUE(QString::fromUtf8(dialogs).contains(
      QStringLiteral("Nur Hilfslinie, dünne Linie, Volllinie und Strichlinie zur Auswahl!")))
      << dialogs.toStdString();
  EXPECT_TRUE(dialogs.contains("Zirkel")) << dialogs.toStdString();
  const QString compassCombo = ControlLine(ReadProgramFile(QStringLiteral("compass.txt")), 143);
  // The refused row 5 must not stay selected: the compass shows row 1.
  EXPECT_TRUE(compassCombo.contains(QStringLiteral(" state=1 "))) << compassCombo.toStdString();
  const QString combo = ControlLine(ReadProgramFile(QStringLiteral("controls.txt")), 143);
  // Back at the set square, the row chosen before the change of tool is still selected.
  EXPECT_TRUE(combo.contains(QStringLiteral(" state=1 "))) << combo.toStdString();
  const QImage swatch(ProgramFile(QStringLiteral("swatch.png")));
  ASSERT_FALSE(swatch.isNull());
  // The script gives the colour as 0x0000FF with red in the lowest byte, whereas qRgb takes red
  // first; both mean pure red.
  EXPECT_EQ(swatch.pixel(8, 8), qRgb(255, 0, 0)) << "button 36 shows red";
}

} // namespace
