#pragma once
// Board items ("sprites"): the pictures of instruments, markers, handles and boxes that
// lie on the board and are moved with the mouse, but are not part of the worksheet.
#include "runtime/core/list.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace shell {

struct BoardSprite {
  std::int32_t Image = 0; // picture number; freed before the record is deleted
  float X = 0, Y = 0;     // top-left corner, canvas pixels
  float Width = 0, Height = 0;
  std::int32_t AlphaHitTest = 0; // 1 = clicks on fully transparent pixels fall through
  QString Name;                  // the item's key, unique within a list
  float HomeX = 0, HomeY = 0;    // parked position divided by ZoomFactor
};

using BoardSpriteList = runtime::List<BoardSprite>;

// Composed over the page in list order, the last one on top (and hit first).
inline BoardSpriteList BoardSprites;
// Copy taken when the zoom changes; rebuilt items take their positions back by name.
inline BoardSpriteList BoardSpritesBeforeZoom;

// The names of every item the program places.
namespace BoardItemNames {
inline constexpr QStringView HorizontalPageRuler = u"LinealW";
inline constexpr QStringView VerticalPageRuler = u"LinealS";
inline constexpr QStringView SetSquare = u"Geo";
inline constexpr QStringView Compass = u"Zirkel"; // centre at the picture's centre, radius Width / 2
inline constexpr QStringView TopTapeMeasure = u"MassbandOben";
inline constexpr QStringView LeftTapeMeasure = u"MassbandLinks";
inline constexpr QStringView HorizontalGuideRuler = u"HilfslinealW";
inline constexpr QStringView VerticalGuideRuler = u"HilfslinealS";
inline constexpr QStringView RotatableGuideRuler = u"HilfslinealD";
inline constexpr QStringView SegmentStartMarker = u"StreckeVon";
inline constexpr QStringView SegmentEndMarker = u"StreckeBis";
inline constexpr QStringView CurveHandleA = u"AKL";
inline constexpr QStringView CurveHandleB = u"BKL";
inline constexpr QStringView CurveHandleC = u"CKL";
inline constexpr QStringView CurveHandleD = u"DKL";
inline constexpr QStringView TextBox = u"Textbox";
inline constexpr QStringView CalcBox = u"Rechenbox";
inline constexpr QStringView PictureBox = u"Bildbox";
inline constexpr QStringView ActionBox = u"Actionbox";
inline constexpr QStringView MoneyBox = u"Moneybox";
} // namespace BoardItemNames

// Makes the item of that name current and returns it; nullptr (list unpositioned) when
// the list has none.
BoardSprite *SelectBoardSprite(BoardSpriteList &list, QStringView name);

} // namespace shell
