/*
 * Maps money codes to what the money box shows: the picture file, the change for a piece, its size
 * on the board and the places for the pieces laid out. The functions keep no state; both tables
 * are indexed by code - 1, so codes are range-checked before a lookup. A back side is its front
 * code plus kMoneyBackSideOffset, and MoneyChange knows front codes only, so a turned piece's
 * value has to pass through MoneyFrontCode first.
 */
#include "board/tools/boxes/money_box_geometry.h"

#include "shell/drawing_object.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace board {

namespace {

// The file names of the front sides, by code; the back adds " hinten".
constexpr std::array<const char *, kLastMoneyCode> kMoneyFrontStems{
    "Muenze Cent 1",  "Muenze Cent 2", "Muenze Cent 5", "Muenze Cent 10", "Muenze Cent 20",
    "Muenze Cent 50", "Muenze Euro 1", "Muenze Euro 2", "Euro5",          "Euro10",
    "Euro20",         "Euro50",        "Euro100",       "Euro200",        "Euro500"};

// "Wechseln": what each code is changed into, the next lower denominations.
constexpr std::array<std::array<int, 3>, kLastMoneyCode> kMoneyChanges{{
    {},
    {1, 1},
    {2, 2, 1},
    {3, 3},
    {4, 4},
    {5, 5, 4},
    {6, 6},
    {7, 7},
    {8, 8, 7},
    {9, 9},
    {10, 10},
    {11, 11, 10},
    {12, 12},
    {13, 13},
    {14, 14, 13},
}};

// Zoom 4 (zoom level 20) shows a picture at its own size.
constexpr float kMoneyFullSizeZoom = 4;
// The change's pieces stand two cells apart; the first is moved back by this many pixels.
constexpr float kMoneyChangeStepCells = 2;
constexpr float kFirstMoneyChangeShift = 30;

const QString kMoneyBackSuffix = QStringLiteral(" hinten");
const QString kMoneyPictureExtension = QStringLiteral(".png");

} // namespace

// With the offset at 100, code 109 is a back, reduces to 9 and gives "Euro5 hinten.png"; 100
// itself does not count as a back and fails the range check.
std::optional<QString> MoneyPictureFile(int code) {
  const bool back = code > shell::kMoneyBackSideOffset;
  const int front = back ? code - shell::kMoneyBackSideOffset : code;
  if (front < kFirstMoneyCode || front > kLastMoneyCode) {
    return std::nullopt;
  }
  return QString::fromLatin1(kMoneyPictureFolder) + QString::fromLatin1(kMoneyFrontStems[front - 1]) +
         (back ? kMoneyBackSuffix : QString()) + kMoneyPictureExtension;
}

int MoneyFrontCode(float value) {
  const auto code = static_cast<int>(std::lround(value));
  return code > shell::kMoneyBackSideOffset ? code - shell::kMoneyBackSideOffset : code;
}

// Turning twice gives the start value again: 9 becomes 109, then 9. The value is not
// range-checked.
float TurnedMoneyValue(float value) {
  const auto offset = static_cast<float>(shell::kMoneyBackSideOffset);
  return value < offset ? value + offset : value - offset;
}

std::span<const int> MoneyChange(int code) {
  if (code < kFirstMoneyCode || code > kLastMoneyCode) {
    return {};
  }
  const std::array<int, 3> &change = kMoneyChanges[code - 1];
  // Unused places at the end of a row are 0, so counting the codes gives the span's length; this
  // needs the zeros to stay last.
  const auto count = static_cast<std::size_t>(std::ranges::count_if(change, [](int c) { return c != 0; }));
  return std::span<const int>(change.data(), count);
}

QSize MoneyShownSize(QSize picture, float zoom) {
  const auto side = [zoom](int pixels) {
    return static_cast<int>(std::floor(static_cast<double>(pixels) * zoom / kMoneyFullSizeZoom));
  };
  return {side(picture.width()), side(picture.height())};
}

std::vector<FloatPoint> MoneyChangePlaces(FloatPoint origin, float cellPixels, int count) {
  std::vector<FloatPoint> places;
  const float step = kMoneyChangeStepCells * cellPixels;
  // Starts one step early because the loop steps before it stores: origin 100 with 20-pixel cells
  // starts at 70 and gives 110, then 150.
  FloatPoint place{origin.X - kFirstMoneyChangeShift, origin.Y - kFirstMoneyChangeShift};
  for (int i = 0; i < count; ++i) {
    place.X += step;
    place.Y += step;
    places.push_back(place);
  }
  return places;
}

std::optional<QString> MoneyPictureOfStoredText(const QString &text) {
  const qsizetype cut = std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\'));
  const QString name = text.mid(cut + 1);
  if (name.isEmpty() || name == u"." || name == u"..") {
    return std::nullopt;
  }
  return QString::fromLatin1(kMoneyPictureFolder) + name;
}

} // namespace board
