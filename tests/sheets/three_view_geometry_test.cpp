// The arithmetic of three-view sheets: the sizes the set-up fields give, whether the views fit
// the sheet at a scale, and where the view-divider axes lie.
#include "sheets/three_view_geometry.h"
#include "shell/codes.h"

#include <gtest/gtest.h>

namespace {

using sheets::ThreeViewCheck;
using sheets::ThreeViewUnit;
namespace Doc = shell::DocumentTypeCodes;

// These are positions in the scale list, not ratios: the check is given the index, and the cases
// below also pass -1 for no selected item.
constexpr int kScale1To1 = 0;
constexpr int kScale1To10 = 3;
constexpr int kScale2To1 = 8;
constexpr int kNoScale = 11;

// Builds the input of a case in the order length, width, height. The decimals default to empty
// strings, so a case that leaves them out tests whole numbers only.
sheets::ThreeViewFields Fields(ThreeViewUnit unit, std::array<const char *, 3> whole,
                               std::array<const char *, 3> decimals = {"", "", ""}) {
  sheets::ThreeViewFields fields;
  fields.Unit = unit;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    fields.Whole[i] = QString::fromLatin1(whole[i]);
    fields.Decimals[i] = QString::fromLatin1(decimals[i]);
  }
  return fields;
}

// The unit decides how the digits after the comma count. In metres "1" and "5" give 1.5 m = 150
// cm, while "1" and "05" give 1.05 m = 105 cm. In centimetres one digit is tenths, so "12" and "5"
// give 12.5, but the two digits "55" are dropped and leave 12. In millimetres the decimals are
// ignored and 125 becomes 12.5 cm.
TEST(ThreeViewGeometry, TheFieldsGiveTheSizesInCentimetresByTheirUnit) {
  struct Case {
    const char *Name;
    sheets::ThreeViewFields Fields;
    double Length, Width, Height;
  };
  const Case cases[] = {
      {"metres, one digit after the comma is tenths",
       Fields(ThreeViewUnit::Metre, {"1", "2", "0"}, {"5", "", "3"}), 150, 200, 30},
      {"metres, two digits are centimetres",
       Fields(ThreeViewUnit::Metre, {"1", "0", "2"}, {"05", "50", "99"}), 105, 50, 299},
      {"centimetres, one digit is millimetres",
       Fields(ThreeViewUnit::Centimetre, {"12", "7", "3"}, {"5", "", "0"}), 12.5, 7, 3},
      {"centimetres, a stale second digit counts nothing",
       Fields(ThreeViewUnit::Centimetre, {"12", "7", "3"}, {"55", "", ""}), 12, 7, 3},
      {"millimetres, the decimal fields do not count",
       Fields(ThreeViewUnit::Millimetre, {"125", "40", "7"}, {"9", "9", "9"}), 12.5, 4, 0.7},
      {"empty and non-numeric fields are zero", Fields(ThreeViewUnit::Centimetre, {"", "x", " 4"}), 0, 0, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const sheets::BodySizes sizes = sheets::ReadBodySizes(c.Fields);
    // The comparison allows a few units in the last place, which a value such as 0.7 needs because
    // it has no exact binary form.
    EXPECT_DOUBLE_EQ(sizes.Length, c.Length);
    EXPECT_DOUBLE_EQ(sizes.Width, c.Width);
    EXPECT_DOUBLE_EQ(sizes.Height, c.Height);
  }
}

// Padding must go on the right to keep the value: "5" means 50 cm, and "05" would turn it into 5
// cm. Two digits pass unchanged, and an empty field stays empty rather than becoming zeros.
TEST(ThreeViewGeometry, AOneDigitMetreDecimalIsWrittenWithTwo) {
  EXPECT_EQ(sheets::MetreDecimalsAsTwoDigits(QStringLiteral("5")), QStringLiteral("50"));
  EXPECT_EQ(sheets::MetreDecimalsAsTwoDigits(QStringLiteral("05")), QStringLiteral("05"));
  EXPECT_EQ(sheets::MetreDecimalsAsTwoDigits(QString()), QString());
}

// Two sums decide the fit: length plus width, and length plus height, both taken at the scale. The
// pairs of cases on either side of a limit show that it is inclusive: on A4 across 10 + 11 = 21 cm
// still fits, while 10 + 11.1 does not.
TEST(ThreeViewGeometry, TheViewsFitUpToTheLimitsOfTheSheetAtTheScale) {
  struct Case {
    const char *Name;
    sheets::ThreeViewFields Fields;
    int Scale;
    int DocumentType;
    ThreeViewCheck Check;
    // The body's sizes in centimetres at the scale, so 100 x 50 x 50 cm at 1:10 is 10 x 5 x 5. A
    // case that does not fit expects default sizes here.
    sheets::BodySizes Drawn;
  };
  const auto cm = [](const char *length, const char *width, const char *height) {
    return Fields(ThreeViewUnit::Centimetre, {length, width, height});
  };
  // Millimetres let a case pass a limit by a tenth of a centimetre: 111 is 11.1 cm.
  const auto mm = [](const char *length, const char *width, const char *height) {
    return Fields(ThreeViewUnit::Millimetre, {length, width, height});
  };
  // The order of the checks matters as well as their limits. A zero width is reported as missing
  // even beside a length of 1000 cm, which alone would be too large. The 12-digit and 20-digit
  // lengths exceed the 32-bit and 64-bit integer ranges, so a wrapped value could look small
  // enough to fit. A sheet type without views refuses even a 1 cm cube.
  const Case cases[] = {
      {"A4 across: 15 and 15 cm fit exactly",
       cm("10", "5", "5"),
       kScale1To1,
       Doc::A4LandscapeThreeView,
       ThreeViewCheck::Fits,
       {10, 5, 5}},
      {"A4 across: twice as large does not",
       cm("10", "5", "5"),
       kScale2To1,
       Doc::A4LandscapeThreeView,
       ThreeViewCheck::TooLarge,
       {}},
      {"A4 across: a tenth of 150 cm is exactly 15",
       cm("100", "50", "50"),
       kScale1To10,
       Doc::A4LandscapeThreeView,
       ThreeViewCheck::Fits,
       {10, 5, 5}},
      {"A4 across: length and width up to 21",
       mm("100", "110", "50"),
       kScale1To1,
       Doc::A4LandscapeThreeView,
       ThreeViewCheck::Fits,
       {10, 11, 5}},
      {"A4 across: length and width beyond 21",
       mm("100", "111", "50"),
       kScale1To1,
       Doc::A4LandscapeThreeView,
       ThreeViewCheck::TooLarge,
       {}},
      {"A4 upright: length and height up to 21",
       mm("100", "50", "110"),
       kScale1To1,
       Doc::A4PortraitThreeView,
       ThreeViewCheck::Fits,
       {10, 5, 11}},
      {"A4 upright: length and height beyond 21",
       mm("100", "50", "111"),
       kScale1To1,
       Doc::A4PortraitThreeView,
       ThreeViewCheck::TooLarge,
       {}},
      {"A4 upright: length and width beyond 15",
       mm("100", "51", "50"),
       kScale1To1,
       Doc::A4PortraitThreeView,
       ThreeViewCheck::TooLarge,
       {}},
      {"A3: 24.5 cm of length and height fit",
       mm("200", "100", "45"),
       kScale1To1,
       Doc::A3LandscapeThreeView,
       ThreeViewCheck::Fits,
       {20, 10, 4.5}},
      {"A3: length and height up to 25",
       mm("200", "100", "50"),
       kScale1To1,
       Doc::A3LandscapeThreeView,
       ThreeViewCheck::Fits,
       {20, 10, 5}},
      {"A3: length and height beyond 25",
       mm("200", "100", "51"),
       kScale1To1,
       Doc::A3LandscapeThreeView,
       ThreeViewCheck::TooLarge,
       {}},
      {"A3: length and width up to 34",
       mm("200", "140", "10"),
       kScale1To1,
       Doc::A3LandscapeThreeView,
       ThreeViewCheck::Fits,
       {20, 14, 1}},
      {"A3: length and width beyond 34",
       mm("200", "141", "10"),
       kScale1To1,
       Doc::A3LandscapeThreeView,
       ThreeViewCheck::TooLarge,
       {}},
      {"a 12-digit length does not wrap around",
       mm("123456789012", "5", "5"),
       kScale1To1,
       Doc::A4LandscapeThreeView,
       ThreeViewCheck::TooLarge,
       {}},
      {"metres beyond the 64-bit range stay too large",
       Fields(ThreeViewUnit::Metre, {"99999999999999999999", "1", "1"}),
       kScale1To10,
       Doc::A3LandscapeThreeView,
       ThreeViewCheck::TooLarge,
       {}},
      {"an empty height",
       cm("10", "5", ""),
       kScale1To1,
       Doc::A4LandscapeThreeView,
       ThreeViewCheck::SizeMissing,
       {}},
      {"a zero width, even far too large",
       cm("1000", "0", "5"),
       kScale1To1,
       Doc::A4LandscapeThreeView,
       ThreeViewCheck::SizeMissing,
       {}},
      {"\"Kein Maßstab\"",
       cm("10", "5", "5"),
       kNoScale,
       Doc::A4LandscapeThreeView,
       ThreeViewCheck::NoScale,
       {}},
      {"no scale item", cm("10", "5", "5"), -1, Doc::A4LandscapeThreeView, ThreeViewCheck::NoScale, {}},
      {"a sheet without views",
       cm("1", "1", "1"),
       kScale1To1,
       Doc::A4Landscape,
       ThreeViewCheck::TooLarge,
       {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const sheets::ThreeViewFit fit = sheets::CheckThreeViewFit(c.Fields, c.Scale, c.DocumentType);
    EXPECT_EQ(fit.Check, c.Check);
    // The sizes are compared for refused cases too, so a check that fails must not hand back
    // half-computed values.
    EXPECT_DOUBLE_EQ(fit.Drawn.Length, c.Drawn.Length);
    EXPECT_DOUBLE_EQ(fit.Drawn.Width, c.Drawn.Width);
    EXPECT_DOUBLE_EQ(fit.Drawn.Height, c.Drawn.Height);
  }
}

// A body of 10 x 5 x 5 cm, at 14.999999 board pixels per cell (96 dpi at zoom level 5).
TEST(ThreeViewGeometry, TheAxesCentreTheViewsInTheRoomOfTheSheet) {
  // The expected positions are in board pixels. Across, DividerX is 15.15 cm x 30 = 454.5, where
  // 30 pixels are two cells of 15, so one cell stands for half a centimetre.
  struct Case {
    int DocumentType;
    float DividerX, DividerY, MitreExtent;
  };
  // Across: (5 + 6.6 + 3.55) x 30, (5 + 4 + 1) x 30, (10 + 1 + 1) x 30.
  // Upright: (5 + 4 + 0.5) x 30, (5 + 3 + 5.35) x 30, (10 + 5.35 + 1) x 30; A3 is 11 cm wider.
  const Case cases[] = {
      {Doc::A4LandscapeThreeView, 454.5F, 300, 360},
      {Doc::A4PortraitThreeView, 285, 400.5F, 490.5F},
      {Doc::A3LandscapeThreeView, 600, 400.5F, 490.5F},
      {Doc::A4Landscape, 0, 0, 0},
  };
  constexpr float kCellPixels = 14.999999F;
  // The cell is slightly under 15 pixels, so the results fall short of the round figures: 16.35 cm
  // x 2 cells x 0.000001 is about 0.00003. The tolerance covers that and float rounding, yet still
  // catches an error of a hundredth of a pixel.
  constexpr float kTolerance = 1e-3F;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.DocumentType);
    // The three sizes are the body's length, width and height as drawn. A sheet type without views
    // must give zeros instead of axes.
    const sheets::ViewDividerMetrics metrics =
        sheets::ComputeViewDividerMetrics(c.DocumentType, 10, 5, 5, kCellPixels);
    EXPECT_NEAR(metrics.DividerX, c.DividerX, kTolerance);
    EXPECT_NEAR(metrics.DividerY, c.DividerY, kTolerance);
    EXPECT_NEAR(metrics.MitreExtent, c.MitreExtent, kTolerance);
  }
}

} // namespace
