#pragma once
// The money pictures: the eight euro coins and seven notes the money box lays on a page,
// front and back, in our own plain play-money design. Each picture has the real size of its
// piece at 12 pixels per millimetre, so the board shows it at its real size at every zoom.
#include <QImage>
#include <QString>
#include <span>

namespace assets {

inline constexpr double kMoneyPixelsPerMm = 12.0;
// The folder below the program folder that holds the pictures.
inline constexpr const char *kMoneyPictureFolder = "Gfx/Geldscheine";

enum class MoneyMetal {
  Copper,     // 1, 2 and 5 cent
  Gold,       // 10, 20 and 50 cent
  SilverGold, // 1 euro: silver centre, gold ring
  GoldSilver, // 2 euro: gold centre, silver ring
};

struct MoneyCoin {
  const char *Stem;   // file name without ".png"; the back adds " hinten"
  const char *Number; // the value's figures
  const char *Unit;   // "ct" or "€"
  double DiameterMm;
  MoneyMetal Metal;
};

struct MoneyNote {
  const char *Stem;
  const char *Number;
  double WidthMm;
  double HeightMm;
  unsigned Colour; // 0xRRGGBB, one per value
};

std::span<const MoneyCoin> MoneyCoins();
std::span<const MoneyNote> MoneyNotes();

enum class MoneySide { Front, Back };

// The picture's file name ("Euro5.png", "Euro5 hinten.png").
QString MoneyPictureName(const char *stem, MoneySide side);

// A coin: a disc on a transparent square of its diameter, the value large on the front, a
// geometric pattern with a small value on the back.
QImage DrawMoneyCoin(const MoneyCoin &coin, MoneySide side, const QString &fontFamily);
// A note: an opaque rounded rectangle in the value's colour, the value large with "EURO" and
// the "Spielgeld" mark, another pattern on the back.
QImage DrawMoneyNote(const MoneyNote &note, MoneySide side, const QString &fontFamily);

} // namespace assets
