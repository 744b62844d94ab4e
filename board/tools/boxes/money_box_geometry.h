#pragma once
// The money box's arithmetic: the picture of each money code, the change a piece is
// exchanged into, the size a picture shows at and where the pieces of a change are laid.
#include "primitives/raster_lines.h"

#include <QSize>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace board {

// Money codes: 1 "1 ct" to 15 "500 €" for the front side, the same + 100 for the back.
inline constexpr int kFirstMoneyCode = 1;
inline constexpr int kLastMoneyCode = 15;
// The folder below the program folder that holds the money pictures.
inline constexpr const char *kMoneyPictureFolder = "Gfx/Geldscheine/";

// The picture of a money code, relative to the program folder ("Gfx/Geldscheine/Euro5.png",
// the back "Gfx/Geldscheine/Euro5 hinten.png"); nothing for any other code.
std::optional<QString> MoneyPictureFile(int code);

// The front code (1 to 15) of a piece whose Value holds its code, either side.
int MoneyFrontCode(float value);
// The Value of the piece turned over: the back for a front, the front for a back.
float TurnedMoneyValue(float value);

// The codes "Wechseln" gives for a piece, in the order they are laid; none for 1 cent and
// for an unknown code.
std::span<const int> MoneyChange(int code);

// The size a money picture shows at, drawn at `zoom` target pixels per stored pixel: a
// quarter of its pixels at zoom 1 (zoom level 5), half at 2, full at 4, the sides cut to
// whole pixels.
QSize MoneyShownSize(QSize picture, float zoom);

// The canvas places of the pieces of a change of `count` pieces, for a piece picked up at
// `origin` on a board of `cellPixels` per grid cell: two cells right of and below one
// another, the first at the origin moved by two cells less 30 pixels.
std::vector<FloatPoint> MoneyChangePlaces(FloatPoint origin, float cellPixels, int count);

// The picture a stored piece names, looked up by its file name in the money folder
// ("Gfx\Geldscheine\Euro5.png" and "Euro5.png" both give "Gfx/Geldscheine/Euro5.png");
// nothing when the text names no file.
std::optional<QString> MoneyPictureOfStoredText(const QString &text);

} // namespace board
