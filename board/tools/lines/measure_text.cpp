/*
 * Turns the distance between MarkerFrom and MarkerTo into the label shown at the segment and the
 * point it hangs on. ComputeMeasureTextPlacement measures in pixels, converts to millimetres,
 * passes the text through FormatDimensionValue for scale and unit, and leaves its results in
 * Globals for the drawing code. MarkerFrom and MarkerTo must be up to date before it runs.
 */
#include "board/tools/lines/measure_text.h"

#include "board/board_globals.h"
#include "board/board_settings.h"
#include "primitives/raster_lines.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <cmath>
#include <numbers>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
using shell::Globals;

// States of the unit combo.
constexpr qint64 kMetres = 0;
constexpr qint64 kCentimetres = 1;
constexpr qint64 kMillimetres = 2;
constexpr qint64 kNoUnit = 3;

constexpr double kMillimetresPerMetre = 1000;
constexpr double kMillimetresPerCentimetre = 10;
constexpr int kMetreDecimals = 3;
constexpr int kCentimetreDecimals = 2;
constexpr int kUnchosenDecimals = 1;
constexpr double kMillimetresPerCell = 5;
constexpr float kPixelsPerCharacter = 7;
constexpr float kHalf = 2;
constexpr std::uint8_t kTowardsStart = 0;

bool IsMarkerToolMode(int mode) {
  return mode == M::MarkerLine || mode == M::Dimension || mode == M::Timber;
}

// Without the combo the state is -1, which matches no unit and ends in the default branch of
// FormatDimensionValue.
qint64 UnitState() {
  return runtime::IsControlValid(C::UnitCombo) ? runtime::GetControlState(C::UnitCombo) : -1;
}

} // namespace

QString FormatDimensionValue(const QString &millimetres) {
  if (!IsMarkerToolMode(Globals.WorkMode)) {
    return millimetres;
  }
  const double n = runtime::ParseFloat(millimetres);
  // With a scale factor of 2, 2500 mm become 5000, shown as 5 in metres, 500 in centimetres and
  // 5000 in millimetres. The default branch formats n itself, so there the scale has no effect.
  const double scaled = n * DrawingScaleFactor();
  switch (UnitState()) {
  case kMetres:
    return runtime::FormatFloat(scaled / kMillimetresPerMetre, kMetreDecimals);
  case kCentimetres:
    return runtime::FormatFloat(scaled / kMillimetresPerCentimetre, kCentimetreDecimals);
  case kMillimetres:
  case kNoUnit:
    return runtime::FormatInteger(runtime::RoundToInteger(scaled));
  default:
    return runtime::FormatFloat(n, kUnchosenDecimals);
  }
}

void ComputeMeasureTextPlacement() {
  const FloatPoint f = MarkerFrom;
  const FloatPoint e = MarkerTo;
  const double dx = static_cast<double>(e.X) - f.X;
  const double dy = static_cast<double>(e.Y) - f.Y;
  const double pixels = std::sqrt(dx * dx + dy * dy);
  // The length is kept unrounded whichever marker is higher; FormatDimensionValue rounds
  // it once, after the scale.
  QString label = runtime::FormatFloat(pixels / (Globals.CellPixels / kMillimetresPerCell));
  label.remove(QLatin1Char('-'));
  const bool typed =
      runtime::IsControlValid(C::ReplaceNumberCheck) && runtime::GetControlState(C::ReplaceNumberCheck) != 0;
  // Typed text is used as it stands, without scale or unit. If the field is missing the label is
  // empty, its half width is 0 and the anchor falls on the midpoint.
  if (typed) {
    label = runtime::IsControlValid(C::DimensionNumberField)
                ? runtime::GetControlText(C::DimensionNumberField)
                : QString();
  } else {
    label = FormatDimensionValue(label);
  }
  Globals.MeasureText = label;
  // Four characters give 4 * 7 / 2 = 14 pixels. The width is an estimate from the character count,
  // so it must be computed after the label is final.
  Globals.MeasureLabelHalfWidth = static_cast<float>(label.size()) * kPixelsPerCharacter / kHalf;
  // The angle is rounded to whole degrees before the conversion to radians, so on a slanted
  // segment the anchor can lie slightly beside the line.
  const double alpha =
      runtime::RoundToInteger(GetLineAngleDegrees(e.X, e.Y, f.X, f.Y)) * std::numbers::pi / 180.0;
  Globals.MeasureMidX = (f.X + e.X) / kHalf;
  Globals.MeasureMidY = (f.Y + e.Y) / kHalf;
  const float sign = Globals.DimensionTextPlacement == kTowardsStart ? 1.0F : -1.0F;
  Globals.MeasureLabelX =
      Globals.MeasureMidX + sign * static_cast<float>(std::cos(alpha)) * Globals.MeasureLabelHalfWidth;
  Globals.MeasureLabelY =
      Globals.MeasureMidY + sign * static_cast<float>(std::sin(alpha)) * Globals.MeasureLabelHalfWidth;
}

} // namespace board
