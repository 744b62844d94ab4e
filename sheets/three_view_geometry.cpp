#include "sheets/three_view_geometry.h"

#include "runtime/core/text.h"
#include "shell/codes.h"

#include <algorithm>
#include <cstddef>

namespace sheets {

namespace {

namespace Doc = shell::DocumentTypeCodes;

// What a three-view sheet offers the views: the limits of the two sums in centimetres, and the
// room the axes are centred in (offsets and room in centimetres).
struct ThreeViewSheet {
  int DocumentType;
  int StackedLimitCm;    // length + height
  int SideBySideLimitCm; // length + width
  float LeftOffset;      // added to the width
  float TopOffset;       // added to the height
  float HorizontalRoom;
  float VerticalRoom;
};

// The A3 sheet takes 25 cm of length and height, though its hint names 24 cm.
constexpr std::array kThreeViewSheets{
    ThreeViewSheet{Doc::A4LandscapeThreeView, 15, 21, 6.6F, 4.0F, 22.1F, 17.0F},
    ThreeViewSheet{Doc::A4PortraitThreeView, 21, 15, 4.0F, 3.0F, 16.0F, 25.7F},
    ThreeViewSheet{Doc::A3LandscapeThreeView, 25, 34, 4.0F, 3.0F, 37.0F, 25.7F},
};

const ThreeViewSheet *SheetOf(int documentType) {
  const auto found = std::ranges::find(kThreeViewSheets, documentType, &ThreeViewSheet::DocumentType);
  return found != kThreeViewSheets.end() ? &*found : nullptr;
}

// A scale as the ratio drawn : true, by the index of the scale combo.
struct DrawingScale {
  int Drawn;
  int True;
};
constexpr std::array kDrawingScales{DrawingScale{1, 1},   DrawingScale{1, 2},    DrawingScale{1, 5},
                                    DrawingScale{1, 10},  DrawingScale{1, 20},   DrawingScale{1, 50},
                                    DrawingScale{1, 100}, DrawingScale{1, 1000}, DrawingScale{2, 1},
                                    DrawingScale{5, 1},   DrawingScale{10, 1}};

constexpr double kMillimetresPerCentimetre = 10;
constexpr double kMillimetresPerMetre = 1000;
constexpr double kMillimetresPerTenthMetre = 100;
constexpr qsizetype kOneDigit = 1;
constexpr qsizetype kTwoDigits = 2;
constexpr float kMitreMarginCm = 1;
constexpr float kHalf = 2;
constexpr float kCellsPerCentimetre = 2;

// Every size is a whole number of millimetres. It is kept in a double: a long digit string,
// held at the 64-bit limit by the reader, stays far too large instead of wrapping around.
double Millimetres(ThreeViewUnit unit, const QString &whole, const QString &decimals) {
  const auto wholeNumber = static_cast<double>(runtime::ParseInteger(whole));
  const auto decimalNumber = static_cast<double>(runtime::ParseInteger(decimals));
  switch (unit) {
  case ThreeViewUnit::Metre:
    if (decimals.size() == kOneDigit) {
      return wholeNumber * kMillimetresPerMetre + decimalNumber * kMillimetresPerTenthMetre;
    }
    if (decimals.size() == kTwoDigits) {
      return wholeNumber * kMillimetresPerMetre + decimalNumber * kMillimetresPerCentimetre;
    }
    return wholeNumber * kMillimetresPerMetre;
  case ThreeViewUnit::Centimetre:
    return wholeNumber * kMillimetresPerCentimetre + (decimals.size() == kOneDigit ? decimalNumber : 0);
  case ThreeViewUnit::Millimetre:
    break;
  }
  return wholeNumber;
}

// Length, width and height in millimetres.
std::array<double, 3> MillimetreSizes(const ThreeViewFields &fields) {
  std::array<double, 3> sizes{};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    sizes[i] = Millimetres(fields.Unit, fields.Whole[i], fields.Decimals[i]);
  }
  return sizes;
}

} // namespace

BodySizes ReadBodySizes(const ThreeViewFields &fields) {
  const auto [length, width, height] = MillimetreSizes(fields);
  return {length / kMillimetresPerCentimetre, width / kMillimetresPerCentimetre,
          height / kMillimetresPerCentimetre};
}

QString MetreDecimalsAsTwoDigits(const QString &decimals) {
  return decimals.size() == kOneDigit ? decimals + u'0' : decimals;
}

ThreeViewFit CheckThreeViewFit(const ThreeViewFields &fields, int scaleIndex, int documentType) {
  if (scaleIndex < 0 || scaleIndex >= static_cast<int>(kDrawingScales.size())) {
    return {ThreeViewCheck::NoScale, {}};
  }
  const DrawingScale scale = kDrawingScales[static_cast<std::size_t>(scaleIndex)];
  const auto [length, width, height] = MillimetreSizes(fields);
  if (length <= 0 || width <= 0 || height <= 0) {
    return {ThreeViewCheck::SizeMissing, {}};
  }
  const ThreeViewSheet *sheet = SheetOf(documentType);
  if (sheet == nullptr) {
    return {ThreeViewCheck::TooLarge, {}};
  }
  // Whole millimetres times the scale's whole numbers: a sum exactly at its limit is not lost
  // to a rounded factor such as 1/10.
  const auto fits = [&scale](double sumMm, int limitCm) {
    return sumMm * scale.Drawn <= limitCm * kMillimetresPerCentimetre * scale.True;
  };
  if (!fits(length + height, sheet->StackedLimitCm) || !fits(length + width, sheet->SideBySideLimitCm)) {
    return {ThreeViewCheck::TooLarge, {}};
  }
  const auto drawn = [&scale](double millimetres) {
    return millimetres * scale.Drawn / scale.True / kMillimetresPerCentimetre;
  };
  return {ThreeViewCheck::Fits, {drawn(length), drawn(width), drawn(height)}};
}

ViewDividerMetrics ComputeViewDividerMetrics(int documentType, float length, float width, float height,
                                             float cellPixels) {
  const ThreeViewSheet *sheet = SheetOf(documentType);
  if (sheet == nullptr) {
    return {};
  }
  const float perCentimetre = kCellsPerCentimetre * cellPixels;
  const float left = width + sheet->LeftOffset;
  const float top = height + sheet->TopOffset;
  const float acrossSpare = (sheet->HorizontalRoom - length - width) / kHalf;
  const float downSpare = (sheet->VerticalRoom - length - height) / kHalf;
  return {(left + acrossSpare) * perCentimetre, (top + downSpare) * perCentimetre,
          (length + downSpare + kMitreMarginCm) * perCentimetre};
}

} // namespace sheets
