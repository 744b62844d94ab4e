// The measure text of the marker segment: the length in the sheet's unit and scale, the
// typed replacement, and the anchor along the segment.
#include "board/board_globals.h"
#include "board/tools/lines/measure_text.h"
#include "tests/board/board_fixture.h"

#include <string>

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
using board::FloatPoint;
using boardtest::BoardTest;
using shell::Globals;

// These are positions in the unit list, so they hold only while SetUp adds the units in the order
// m, cm, mm. The fourth entry, "k.A.", has position 3 and no case here selects it.
constexpr int kMeasureTextMetres = 0, kMeasureTextCentimetres = 1, kMeasureTextMillimetres = 2;
// Positions in the scale list, named for the scale each stands for. They are set as bare states,
// so a reordered scale list would change the expected numbers and not the test code.
constexpr int kMeasureTextOneToOne = 0, kOneToTen = 3, kMeasureTextOneToFifty = 5, kOneToHundred = 6,
              kTwoToOne = 8;

// Puts the controls and globals in place that the measure text is computed from. The tests then
// change only the inputs they are about, and read the result back from Globals.
class MeasureText : public BoardTest {
public:
  void SetUp() override {
    BoardTest::SetUp();
    runtime::CreateComboBoxControl(C::UnitCombo, 0, 0, 50, 20);
    for (const char *unit : {"m", "cm", "mm", "k.A."}) {
      // Position -1 appends, so the entries get the positions 0 to 3 in the order of the loop.
      runtime::AddControlItem(C::UnitCombo, -1, QString::fromUtf8(unit));
    }
    runtime::CreateCheckBoxControl(C::ReplaceNumberCheck, 0, 0, 50, 20, QStringLiteral("ERSETZEN Masszahl"));
    runtime::CreateTextFieldControl(C::DimensionNumberField, 0, 0, 50, 20, QStringLiteral("0"));
    Globals.WorkMode = M::MarkerLine;
    Globals.CellPixels = 15; // zoom level 5 at 100 % display scaling: 1 mm = 3 pixels
  }
};

// One row is a complete set of inputs with the exact text it must give. Expected also fixes the
// decimals of the unit: three for metres, two for centimetres, none for millimetres.
struct MeasureCase {
  const char *Name;
  FloatPoint From, To;
  int Unit;
  int Scale;
  bool AsBoard;      // "Bemaßung wie Zeichenbrett anzeigen" checked
  const char *Typed; // "ERSETZEN Masszahl" ticked with this text; nullptr: unticked
  const char *Expected;
};

// Zoom level 5: one millimetre is 3 canvas pixels.
const MeasureCase kMeasures[] = {
    {"30 px in cm at 1:50",
     {100, 100},
     {130, 100},
     kMeasureTextCentimetres,
     kMeasureTextOneToFifty,
     false,
     nullptr,
     "50.00"},
    {"30 px in m at 1:1",
     {100, 100},
     {130, 100},
     kMeasureTextMetres,
     kMeasureTextOneToOne,
     false,
     nullptr,
     "0.010"},
    {"30 px in mm at 2:1", {100, 100}, {130, 100}, kMeasureTextMillimetres, kTwoToOne, false, nullptr, "5"},
    {"12.5 mm, start above, 1:1",
     {100, 100},
     {100, 137.5F},
     kMeasureTextMillimetres,
     kMeasureTextOneToOne,
     false,
     nullptr,
     "12"},
    {"12.5 mm, start above, 1:10",
     {100, 100},
     {100, 137.5F},
     kMeasureTextMillimetres,
     kOneToTen,
     false,
     nullptr,
     "125"},
    {"12.5 mm, start below, 1:10",
     {100, 137.5F},
     {100, 100},
     kMeasureTextMillimetres,
     kOneToTen,
     false,
     nullptr,
     "125"},
    {"the board's measure ignores 1:100",
     {100, 100},
     {130, 100},
     kMeasureTextCentimetres,
     kOneToHundred,
     true,
     nullptr,
     "1.00"},
    {"a typed number is taken unchanged",
     {100, 100},
     {130, 100},
     kMeasureTextCentimetres,
     kOneToTen,
     false,
     "7,5 cm",
     "7,5 cm"},
};

// In the first row 30 px are 10 mm on the sheet; at 1:50 that stands for 500 mm, shown as "50.00"
// cm. The rows of 12.5 mm show that the fraction survives until the scale is applied: 1:10 gives
// "125", while cutting to whole millimetres first would give 120.
TEST_F(MeasureText, ConvertsTheLengthByUnitAndScaleOrTakesTheTypedNumber) {
  for (const MeasureCase &c : kMeasures) {
    SCOPED_TRACE(c.Name);
    board::MarkerFrom = c.From;
    board::MarkerTo = c.To;
    runtime::SetControlState(C::UnitCombo, c.Unit);
    runtime::SetControlState(C::ScaleCombo, c.Scale);
    // With the box checked the 10 mm stay "1.00" cm. Had 1:100 been applied, the text would be
    // "100.00".
    Check(shell::ItemNumbers::DimensionAsBoard, c.AsBoard);
    // All inputs are written in every pass, because the rows share one fixture and a tick left by
    // an earlier row would replace the next measure.
    runtime::SetControlState(C::ReplaceNumberCheck, c.Typed != nullptr ? 1 : 0);
    runtime::SetControlText(C::DimensionNumberField, QString::fromUtf8(c.Typed != nullptr ? c.Typed : "0"));

    board::ComputeMeasureTextPlacement();

    EXPECT_EQ(Globals.MeasureText.toStdString(), c.Expected);
  }
}

// Centimetres and 1:50 are chosen so that a conversion is sure to show. In compass mode "12.5"
// must come back as it went in; in timber mode it is read as millimetres, 12.5 times 50 is 625 mm,
// hence "62.50". A text that is no number counts as zero and still gets the unit's two decimals.
TEST_F(MeasureText, OutsideTheMarkerToolsTheValueComesBackUnchanged) {
  runtime::SetControlState(C::UnitCombo, kMeasureTextCentimetres);
  runtime::SetControlState(C::ScaleCombo, kMeasureTextOneToFifty);
  Globals.WorkMode = M::Compass;
  EXPECT_EQ(board::FormatDimensionValue(QStringLiteral("12.5")), QStringLiteral("12.5"));
  Globals.WorkMode = M::Timber;
  EXPECT_EQ(board::FormatDimensionValue(QStringLiteral("12.5")), QStringLiteral("62.50"));
  EXPECT_EQ(board::FormatDimensionValue(QStringLiteral("kein Wert")), QStringLiteral("0.00"));
}

// The midpoint of 100 and 130 is 115 and the text is 14 wide, so its half is 7. Placement 0 moves
// the anchor towards the start, 115 - 7 = 108, and placement 1 away from it, 115 + 7 = 122. The
// segment is horizontal, so y stays at 100.
TEST_F(MeasureText, AnchorsHalfTheTextWidthFromTheMidpointTowardsTheStartOrAway) {
  runtime::SetControlState(C::UnitCombo, kMeasureTextMillimetres);
  runtime::SetControlState(C::ScaleCombo, kMeasureTextOneToOne);
  board::MarkerFrom = {100, 100};
  board::MarkerTo = {130, 100};
  for (const auto &[placement, anchorX] : {std::pair{0, 108.0F}, std::pair{1, 122.0F}}) {
    SCOPED_TRACE("placement " + std::to_string(placement));
    Globals.DimensionTextPlacement = static_cast<std::uint8_t>(placement);
    board::ComputeMeasureTextPlacement();
    EXPECT_EQ(Globals.MeasureText, QStringLiteral("10"));
    EXPECT_FLOAT_EQ(Globals.MeasureLabelHalfWidth, 7);
    EXPECT_FLOAT_EQ(Globals.MeasureMidX, 115);
    EXPECT_FLOAT_EQ(Globals.MeasureMidY, 100);
    EXPECT_NEAR(Globals.MeasureLabelX, anchorX, 1e-4);
    EXPECT_NEAR(Globals.MeasureLabelY, 100, 1e-4);
  }
}

} // namespace
