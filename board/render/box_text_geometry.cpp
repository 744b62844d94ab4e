#include "board/render/box_text_geometry.h"

#include "runtime/core/text.h"

#include <algorithm>
#include <numbers>

namespace board {

namespace {

constexpr double kHalfTurnDegrees = 180.0;
// The editor stands this far inside the frame, to the right and down.
constexpr double kEditorInsetMillimetres = 2.0;

} // namespace

int TextBoxFontPoints(float storedSize, float zoom) {
  return std::max(kSmallestTextBoxPoints, runtime::RoundToInteger(static_cast<double>(storedSize) * zoom));
}

TextBoxLinePlace TextBoxLinePosition(int x0, int y0, const TextBoxLineSpacing &spacing, int rotation,
                                     int line, double millimetre) {
  const double turn = rotation * std::numbers::pi / kHalfTurnDegrees;
  // Along the text (its reading direction) and across it (to the next line), y downwards.
  const double alongX = std::cos(turn);
  const double alongY = -std::sin(turn);
  const double acrossX = std::sin(turn);
  const double acrossY = std::cos(turn);
  const double along = spacing.Inset;
  const double across = spacing.Inset + static_cast<double>(spacing.Pitch) * (line - 1);
  const double corner = kEditorInsetMillimetres * millimetre;
  return {runtime::RoundToInteger(x0 + corner + alongX * along + acrossX * across),
          runtime::RoundToInteger(y0 + corner + alongY * along + acrossY * across)};
}

} // namespace board
