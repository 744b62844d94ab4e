/*
 * Chooses where an angle's label goes and writes it there with a degree sign. The placement looks
 * at which side of the vertex (x1, y1) the two ray points (x3, y3) and (x4, y4) lie, with y
 * growing downwards, and shifts the label by millimetres or cells. The chosen position is kept in
 * the global AngleLabelPosition, which also serves as the fallback for the next placement.
 */
#include "board/render/angle_labels.h"

#include "runtime/core/text.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/numbers.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

constexpr int kWideAngle = 20; // above this the label sits between the rays
constexpr float kLowered = 2.3f;
constexpr double kMillimetresPerCell = 5.0;
constexpr runtime::Colour kLabelColour = 0x00FF0000u; // blue; the alpha byte is 0
const QString kDegreeSign = QStringLiteral("°");

// The leading integer of the text (blanks and sign allowed); no digits give 0.
long long LeadingInteger(const QString &text) {
  return runtime::ParseInteger(text);
}

QPoint Rounded(double x, double y) {
  return {runtime::RoundToInteger(x), runtime::RoundToInteger(y)};
}

} // namespace

QPoint PlaceAngleLabel(float x1, float y1, float x3, float y3, float x4, float y4, const QString &text,
                       float millimetre, float cell, QPoint previous) {
  const float m = millimetre;
  const float c = cell;
  // The comparison is strict and on whole degrees, so a text of 20 still counts as narrow.
  const bool wide = LeadingInteger(text) > kWideAngle;
  const float mid = (y3 + y4) / 2;
  const bool bothRight = x3 >= x1 && x4 >= x1;
  const bool bothLeft = x3 <= x1 && x4 <= x1;
  const bool bothAbove = y3 <= y1 && y4 <= y1;
  const bool bothBelow = y3 >= y1 && y4 >= y1;
  const float halfSpread = std::abs(y3 - y4) / 2;
  // The order of the cases matters: points level with the vertex satisfy several of them, and the
  // first match wins. With the vertex at (100,100), ray points (150,60) and (150,40) and m = 4,
  // text 30 goes to (124,46) and text 15 to (124,84).
  if (bothRight && bothAbove) {
    return wide ? Rounded(x1 + 6 * m, mid - m) : Rounded(x1 + 6 * m, y1 - 4 * m);
  }
  if (bothLeft && bothAbove) {
    return wide ? Rounded(x4 + 3 * m, mid - m) : Rounded(x4 + m, y1 - 4 * m);
  }
  if (bothLeft && bothBelow) {
    return wide ? Rounded(std::min(x3, x4) + 3 * m, y1 + halfSpread - 3 * m)
                : Rounded(std::min(x3, x4) + 3 * m, y1 + m);
  }
  if (bothRight && bothBelow) {
    return wide ? Rounded(std::min(x3, x4) - 4 * m, y1 + halfSpread - 3 * m)
                : Rounded(std::min(x3, x4) - 4 * m, y1 + m);
  }
  const bool straddling = x3 <= x1 && x1 <= x4;
  const bool firstBelowSecondAbove = y4 <= y1 && y1 <= y3;
  if (straddling && bothBelow) {
    return Rounded(x1, y1 + 3 * m);
  }
  if (bothRight && firstBelowSecondAbove) {
    return Rounded(x1 + 6 * m, y1 - kLowered * m);
  }
  if (straddling && firstBelowSecondAbove) {
    return Rounded(x1, y1 + 3 * m);
  }
  if (bothLeft && y3 <= y1 && y1 <= y4) {
    return Rounded(x1 - 2 * c, y1 - kLowered * m);
  }
  if (x4 <= x1 && x1 <= x3 && bothAbove) {
    return Rounded(x1, y1 - 8 * m);
  }
  if (x3 >= x1 && y4 >= y1) {
    return Rounded(x1 - c, y1 - c);
  }
  // Reached, for example, when the first ray point is up to the left and the second up to the
  // right; the label then stays where it was last placed.
  return previous;
}

void DrawAngleLabel(float x1, float y1, float x3, float y3, float x4, float y4, const QString &text,
                    float cell) {
  // The old position is passed in before the result overwrites it, so an unmatched layout leaves
  // it unchanged.
  AngleLabelPosition = PlaceAngleLabel(
      x1, y1, x3, y3, x4, y4, text, static_cast<float>(cell / kMillimetresPerCell), cell, AngleLabelPosition);
  WriteAngleLabel(AngleLabelPosition, text);
}

void WriteAngleLabel(QPoint position, const QString &text) {
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::ArcDegreeLabel));
  runtime::DrawTextAt(position.x(), position.y(), text + kDegreeSign, kLabelColour);
}

} // namespace board
