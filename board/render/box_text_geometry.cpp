#include "board/render/box_text_geometry.h"

#include "runtime/core/text.h"

#include <algorithm>
#include <numbers>

namespace board {

namespace {

constexpr double kLineDirectionDegrees = 270.0;
constexpr double kTextBoxHalfTurnDegrees = 180.0;
constexpr double kInsetMillimetres = 2.0;

} // namespace

int TextBoxPitch(float storedSize, float zoom) {
  return runtime::RoundToInteger(static_cast<double>(storedSize) * zoom);
}

int TextBoxFontPoints(float storedSize, float zoom) {
  return std::max(kSmallestTextBoxPoints, TextBoxPitch(storedSize, zoom));
}

TextBoxLinePlace TextBoxLinePosition(int x0, int y0, int pitch, int rotation, int line, double millimetre) {
  const double theta = (kLineDirectionDegrees - rotation) * std::numbers::pi / kTextBoxHalfTurnDegrees;
  const double step = static_cast<double>(pitch) * line;
  TextBoxLinePlace place;
  place.CornerX = x0 - std::cos(theta) * step;
  place.CornerY = y0 - std::sin(theta) * step;
  const double inset = kInsetMillimetres * millimetre;
  place.TextX = runtime::RoundToInteger(place.CornerX + inset);
  place.TextY = runtime::RoundToInteger(place.CornerY + inset);
  return place;
}

} // namespace board
