/*
 * Draws play-money coins and notes, front and back, from two constant tables of sizes, values and
 * colours. All pieces use the same number of pixels per millimetre, so their pictures keep the
 * true proportions to one another. DrawMoneyCoin and DrawMoneyNote open a painter on a transparent
 * picture, have the layers painted from the body up to the lettering, and close it before
 * converting the result. Nearly all measures are shares of the coin's side or the note's height.
 * The helpers leave their pen, brush and font set on the shared painter, so a new drawing step has
 * to set what it needs.
 */
#include "assets/render/money_pictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

// Real sizes of the pieces in millimetres.
constexpr std::array kCoins{
    MoneyCoin{"Muenze Cent 1", "1", "ct", 16.25, MoneyMetal::Copper},
    MoneyCoin{"Muenze Cent 2", "2", "ct", 18.75, MoneyMetal::Copper},
    MoneyCoin{"Muenze Cent 5", "5", "ct", 21.25, MoneyMetal::Copper},
    MoneyCoin{"Muenze Cent 10", "10", "ct", 19.75, MoneyMetal::Gold},
    MoneyCoin{"Muenze Cent 20", "20", "ct", 22.25, MoneyMetal::Gold},
    MoneyCoin{"Muenze Cent 50", "50", "ct", 24.25, MoneyMetal::Gold},
    MoneyCoin{"Muenze Euro 1", "1", "€", 23.25, MoneyMetal::SilverGold},
    MoneyCoin{"Muenze Euro 2", "2", "€", 25.75, MoneyMetal::GoldSilver},
};

// Width and height in millimetres, then the colour as red, green and blue bytes: 0xC23B31 is 194,
// 59, 49. The colour has no alpha byte, which does no harm because QColor ignores alpha when made
// from a QRgb.
constexpr std::array kNotes{
    MoneyNote{"Euro5", "5", 120, 62, 0x7A8A8C},     MoneyNote{"Euro10", "10", 127, 67, 0xC23B31},
    MoneyNote{"Euro20", "20", 133, 72, 0x2F6DB5},   MoneyNote{"Euro50", "50", 140, 77, 0xE07A1F},
    MoneyNote{"Euro100", "100", 147, 77, 0x2E9E5B}, MoneyNote{"Euro200", "200", 153, 77, 0xB8941F},
    MoneyNote{"Euro500", "500", 160, 82, 0x8A4BA8},
};

const QString kBackSuffix = QStringLiteral(" hinten");
const QString kPictureExtension = QStringLiteral(".png");
const QString kEuroWord = QStringLiteral("EURO");
const QString kPlayMoneyMark = QStringLiteral("Spielgeld");

// Rounds to the nearest pixel, halves upwards for these positive sizes: at 2 pixels per millimetre
// 16.25 mm would be 32.5 and become 33.
int Pixels(double mm) {
  return static_cast<int>(std::lround(mm * kMoneyPixelsPerMm));
}

// A new QImage has undefined content, so without the fill the area around a coin would show
// leftovers of memory. QPainter works faster on the premultiplied format; Finished converts it at
// the end.
QImage TransparentPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  return picture;
}

// Sizes in pixels, not points, keep the lettering in proportion to the piece whatever the
// resolution of the device. Qt accepts no pixel size below 1, hence the lower bound.
QFont PixelFont(const QString &family, double pixels, bool bold = true) {
  QFont font(family);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  return font;
}

// A `share` of 0 gives `colour` and 1 gives `other`; values between them blend the channels
// evenly. The result is opaque.
QColor Mix(QColor colour, QColor other, double share) {
  const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return QColor(channel(colour.red(), other.red()), channel(colour.green(), other.green()),
                channel(colour.blue(), other.blue()));
}

// Text centred in a box, first a light copy a little down and right, then the text: the
// stamped look of a coin's figures.
void StampedText(QPainter &painter, const QRectF &box, const QString &text, const QColor &dark,
                 const QColor &light, double offset) {
  // Uses the font the painter has at the moment, so the caller sets it first. Painted the other
  // way round, the light copy would cover parts of the dark figures.
  painter.setPen(light);
  painter.drawText(box.translated(offset, offset), Qt::AlignCenter, text);
  painter.setPen(dark);
  painter.drawText(box, Qt::AlignCenter, text);
}

// --- Coins ---

struct Metal {
  // Base fills the disc, Dark serves for outlines and figures, Light for the shine and the
  // figures' bright edge.
  QColor Base, Dark, Light;
};

constexpr double kRimShare = 0.9;    // the rim's inner edge, of the radius
constexpr double kCentreShare = 0.7; // a two-tone coin's centre, of the radius

// `centre` matters for the two-tone coins only: SilverGold is a silver centre in a gold ring,
// GoldSilver the reverse. One-metal coins give the same colours either way, so CoinBody can ask
// for the centre of any coin.
Metal MetalColours(MoneyMetal metal, bool centre) {
  const Metal copper{QColor(0xC4, 0x74, 0x3A), QColor(0x6E, 0x36, 0x12), QColor(0xF0, 0xB0, 0x80)};
  const Metal gold{QColor(0xD8, 0xB4, 0x4A), QColor(0x6E, 0x52, 0x10), QColor(0xF6, 0xE2, 0x9A)};
  const Metal silver{QColor(0xC6, 0xCB, 0xD1), QColor(0x48, 0x4F, 0x58), QColor(0xF2, 0xF4, 0xF6)};
  switch (metal) {
  case MoneyMetal::Copper:
    return copper;
  case MoneyMetal::Gold:
    return gold;
  case MoneyMetal::SilverGold:
    return centre ? silver : gold;
  case MoneyMetal::GoldSilver:
    return centre ? gold : silver;
  }
  // Reached only by a value outside the enumeration. Without a default case, compilers can warn
  // when a new metal is not handled above.
  return copper;
}

void MetalDisc(QPainter &painter, QPointF centre, double radius, const Metal &metal) {
  // The bright spot lies up and to the left, as if lit from there. The farthest edge of the disc,
  // at the lower right, is about 1.42 radii from it, just past the gradient's 1.4, so the shading
  // reaches its darkest tone right at that edge.
  QRadialGradient shine(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
  shine.setColorAt(0, metal.Light);
  shine.setColorAt(0.6, metal.Base);
  shine.setColorAt(1, Mix(metal.Base, metal.Dark, 0.35));
  painter.setBrush(shine);
  painter.setPen(QPen(metal.Dark, std::max(1.0, radius * 0.02)));
  painter.drawEllipse(centre, radius, radius);
}

// The disc with its rim; a two-tone coin's centre of the other metal. Returns the metal
// the figures stand on.
Metal CoinBody(QPainter &painter, const MoneyCoin &coin, double side) {
  const QPointF centre(side / 2, side / 2);
  // The pixel taken off leaves room for the outline, half of whose width lies outside the circle.
  const double radius = side / 2 - 1;
  const Metal outer = MetalColours(coin.Metal, false);
  MetalDisc(painter, centre, radius, outer);
  const bool twoTone = coin.Metal == MoneyMetal::SilverGold || coin.Metal == MoneyMetal::GoldSilver;
  const Metal inner = MetalColours(coin.Metal, true);
  // The smaller disc is painted over the first and leaves a ring of the outer metal, 0.3 of the
  // radius wide. One-metal coins get a thin line near the edge instead.
  if (twoTone) {
    MetalDisc(painter, centre, radius * kCentreShare, inner);
  } else {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Mix(outer.Base, outer.Dark, 0.5), std::max(1.0, radius * 0.03)));
    painter.drawEllipse(centre, radius * kRimShare, radius * kRimShare);
  }
  return inner;
}

void CoinFront(QPainter &painter, const MoneyCoin &coin, double side, const QString &family) {
  const Metal metal = CoinBody(painter, coin, side);
  // Counts bytes, which are digits here because the table's numbers are plain ASCII. "10" gets
  // smaller figures than "5" so that both digits fit between the rims.
  const bool twoDigits = std::char_traits<char>::length(coin.Number) > 1;
  painter.setFont(PixelFont(family, side * (twoDigits ? 0.36 : 0.44)));
  const QRectF numberBox(0, side * 0.14, side, side * 0.46);
  const double offset = std::max(1.0, side * 0.008);
  StampedText(painter, numberBox, QString::fromUtf8(coin.Number), metal.Dark, metal.Light, offset);
  painter.setFont(PixelFont(family, side * 0.2));
  // Begins at 0.56 of the side, a little above the end of the number's box at 0.60. The boxes
  // serve to centre the text, and neither is filled.
  const QRectF unitBox(0, side * 0.56, side, side * 0.24);
  StampedText(painter, unitBox, QString::fromUtf8(coin.Unit), metal.Dark, metal.Light, offset);
}

// The back: a ring and a rosette of six circles, the value small in the middle.
void CoinBack(QPainter &painter, const MoneyCoin &coin, double side, const QString &family) {
  const Metal metal = CoinBody(painter, coin, side);
  const QPointF centre(side / 2, side / 2);
  const double radius = side / 2;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Mix(metal.Base, metal.Dark, 0.6), std::max(1.0, side * 0.012)));
  // The circles are as large as their distance from the middle, so all six pass through the coin's
  // centre. Their outermost points are 0.6 of the radius away, where the closing ring touches
  // them, and this stays inside a two-tone coin's centre disc of 0.7.
  const double petal = radius * 0.3;
  constexpr int kPetals = 6;
  for (int i = 0; i < kPetals; ++i) {
    // The steps are 60 degrees: the first circle lies to the right of the centre, the others
    // follow around it.
    const double angle = 2 * std::numbers::pi * i / kPetals;
    painter.drawEllipse(centre + QPointF(std::cos(angle) * petal, std::sin(angle) * petal), petal, petal);
  }
  painter.drawEllipse(centre, petal * 2, petal * 2);
  // The value on a plain rounded label across the middle.
  const QString value = QString::fromUtf8(coin.Number) + u' ' + QString::fromUtf8(coin.Unit);
  const QFont font = PixelFont(family, side * 0.14);
  // Measured with the very font that draws the value, so "1 €" and "50 ct" both get a margin of
  // 0.04 of the side left and right.
  const double labelWidth = QFontMetricsF(font).horizontalAdvance(value) + side * 0.08;
  const double labelHeight = side * 0.2;
  const QRectF label(centre.x() - labelWidth / 2, centre.y() - labelHeight / 2, labelWidth, labelHeight);
  painter.setBrush(Mix(metal.Base, metal.Light, 0.5));
  // Painted after the rosette to cover the crossing lines under the value. The pen is still that
  // of the rosette, and corners of half the label's height make its ends round.
  painter.drawRoundedRect(label, labelHeight / 2, labelHeight / 2);
  painter.setFont(font);
  painter.setPen(metal.Dark);
  painter.drawText(label, Qt::AlignCenter, value);
}

// --- Notes ---

constexpr double kCornerShare = 0.06; // corner radius, of the height
// The front and back place their contents at twice this inset, which leaves a strip between the
// frame and the contents.
constexpr double kFrameShare = 0.04;  // the inner frame's inset, of the height

// Serves both as the area NoteFrame fills and as the clip DrawMoneyNote sets, so the two agree and
// the corners of the picture stay transparent.
QPainterPath NoteOutline(double width, double height) {
  QPainterPath outline;
  outline.addRoundedRect(QRectF(0, 0, width, height), height * kCornerShare, height * kCornerShare);
  return outline;
}

// The "Spielgeld" mark: white label, framed in the note's colour.
void PlayMoneyMark(QPainter &painter, QPointF centre, double height, const QColor &colour,
                   const QString &family) {
  const QFont font = PixelFont(family, height * 0.13);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const double textWidth = metrics.horizontalAdvance(kPlayMoneyMark);
  // Fits the measured text with 0.05 of the height to spare on both sides. `centre` is the middle
  // of the label, not the start of the text.
  const QRectF box(centre.x() - textWidth / 2 - height * 0.05, centre.y() - height * 0.1,
                   textWidth + height * 0.1, height * 0.2);
  painter.setBrush(Qt::white);
  // darker(140) divides the brightness by 1.4 and darker(220) by 2.2, so the text is darker than
  // its frame and stays readable in light note colours.
  painter.setPen(QPen(colour.darker(140), height * 0.012));
  painter.drawRoundedRect(box, height * 0.04, height * 0.04);
  painter.setPen(colour.darker(220));
  painter.drawText(box, Qt::AlignCenter, kPlayMoneyMark);
}

// Has to be the first layer, since it fills the whole note. Mixing 0.78 of white into the colour
// 194, 59, 49 gives the pale ground 242, 212, 210.
void NoteFrame(QPainter &painter, double width, double height, const QColor &colour) {
  painter.setBrush(Mix(colour, Qt::white, 0.78));
  painter.setPen(Qt::NoPen);
  painter.drawPath(NoteOutline(width, height));
  const double inset = height * kFrameShare;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, height * 0.014));
  painter.drawRoundedRect(QRectF(inset, inset, width - 2 * inset, height - 2 * inset), height * 0.03,
                          height * 0.03);
}

// The value with "EURO" below it, centred on `centre`, the figures no wider than `width`.
void NoteValue(QPainter &painter, QPointF centre, double width, double height, const MoneyNote &note,
               const QColor &colour, const QString &family) {
  painter.setPen(colour.darker(170));
  QFont figures = PixelFont(family, height * 0.46);
  const double figuresWidth = QFontMetricsF(figures).horizontalAdvance(QString::fromUtf8(note.Number));
  // Long values shrink in proportion: figures 240 pixels wide with 200 allowed get 200/240 of the
  // size. PixelFont rounds to whole pixels, so the width is met closely but not exactly.
  if (figuresWidth > width) {
    figures = PixelFont(family, height * 0.46 * width / figuresWidth);
  }
  painter.setFont(figures);
  // The box is two note heights wide and only centres the figures; the limit on their width is the
  // test above. Figures and word together reach from 0.36 of the height above `centre` to 0.31
  // below it.
  painter.drawText(QRectF(centre.x() - height, centre.y() - height * 0.36, 2 * height, height * 0.5),
                   Qt::AlignCenter, QString::fromUtf8(note.Number));
  QFont word = PixelFont(family, height * 0.14);
  word.setLetterSpacing(QFont::PercentageSpacing, 115);
  painter.setFont(word);
  painter.drawText(QRectF(centre.x() - height, centre.y() + height * 0.13, 2 * height, height * 0.18),
                   Qt::AlignCenter, kEuroWord);
}

// Draws the value once more in small figures near a corner; `centre` is the middle of the text,
// and `height` is the note's height, not the text's.
void SmallValue(QPainter &painter, QPointF centre, double height, const MoneyNote &note, const QColor &colour,
                const QString &family) {
  painter.setPen(colour.darker(150));
  painter.setFont(PixelFont(family, height * 0.12));
  painter.drawText(QRectF(centre.x() - height * 0.2, centre.y() - height * 0.08, height * 0.4, height * 0.16),
                   Qt::AlignCenter, QString::fromUtf8(note.Number));
}

// The front: the value on a lighter field at the left, concentric circles at the right.
void NoteFront(QPainter &painter, const MoneyNote &note, double width, double height, const QString &family) {
  const QColor colour(QRgb(note.Colour));
  NoteFrame(painter, width, height, colour);
  const double inset = height * kFrameShare * 2;
  // The inset is taken off the width as well, so the field's right edge lies at 0.46 of the note's
  // width and not beyond it.
  const QRectF field(inset, inset, width * 0.46 - inset, height - 2 * inset);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Mix(colour, Qt::white, 0.5));
  painter.drawRoundedRect(field, height * 0.04, height * 0.04);
  const QPointF circles(width * 0.74, height * 0.5);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Mix(colour, Qt::white, 0.35), height * 0.012));
  constexpr int kRings = 7;
  for (int ring = 1; ring <= kRings; ++ring) {
    // The largest ring has a radius of 7 x 0.055 = 0.385 of the height. On the 120 x 62 mm note it
    // reaches from about 65 to 113 mm, clear of the field that ends at 55 mm and of the frame on
    // the right.
    const double radius = height * 0.055 * ring;
    painter.drawEllipse(circles, radius, radius);
  }
  painter.setBrush(Mix(colour, Qt::white, 0.2));
  painter.drawEllipse(circles, height * 0.05, height * 0.05);
  NoteValue(painter, field.center(), field.width() * 0.85, height, note, colour, family);
  SmallValue(painter, QPointF(width - height * 0.22, height * 0.17), height, note, colour, family);
  // Painted last because it lies across the lower part of the rings, which its white label has to
  // cover.
  PlayMoneyMark(painter, QPointF(width * 0.74, height * 0.84), height, colour, family);
}

// The back: diagonal stripes across the note, the value on a plain field at the right.
void NoteBack(QPainter &painter, const MoneyNote &note, double width, double height, const QString &family) {
  const QColor colour(QRgb(note.Colour));
  NoteFrame(painter, width, height, colour);
  const double inset = height * kFrameShare * 2;
  const QRectF inner(inset, inset, width - 2 * inset, height - 2 * inset);
  // Setting the clip below replaces the note outline that DrawMoneyNote has set. The matching
  // restore() brings the outline back and lifts the limit to `inner` for the later layers.
  painter.save();
  painter.setClipRect(inner);
  painter.setPen(QPen(Mix(colour, Qt::white, 0.55), height * 0.018));
  const double step = height * 0.07;
  // The stripes rise to the right at 45 degrees, from the bottom edge to the top. Starting one
  // height left of the note fills the upper left corner too: the first line ends exactly at 0,0.
  // The 120 x 62 mm note gets about 42 lines.
  for (double x = -height; x < width; x += step) {
    painter.drawLine(QPointF(x, height), QPointF(x + height, 0));
  }
  painter.restore();
  // Ends 2.5 insets before the right edge and lies 1.5 insets from top and bottom, so a narrow
  // band of stripes stays visible around it. It is painted over the stripes, to keep the value on
  // a plain ground.
  const QRectF field(width * 0.5, inset * 1.5, width * 0.5 - inset * 2.5, height - 3 * inset);
  painter.setPen(QPen(colour, height * 0.012));
  painter.setBrush(Mix(colour, Qt::white, 0.85));
  painter.drawRoundedRect(field, height * 0.05, height * 0.05);
  NoteValue(painter, field.center(), field.width() * 0.85, height, note, colour, family);
  SmallValue(painter, QPointF(height * 0.22, height * 0.83), height, note, colour, family);
  PlayMoneyMark(painter, QPointF(width * 0.25, height * 0.2), height, colour, family);
}

// Turns the premultiplied colours used for painting into plain ones with separate alpha. Call it
// after the painter has ended.
QImage Finished(const QImage &picture) {
  return picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The span refers to a constant table that lives as long as the program, so callers may keep it
// and pointers to its coins.
std::span<const MoneyCoin> MoneyCoins() {
  return kCoins;
}

std::span<const MoneyNote> MoneyNotes() {
  return kNotes;
}

// The suffix brings its own space: "Euro5" becomes "Euro5.png" for the front and "Euro5
// hinten.png" for the back.
QString MoneyPictureName(const char *stem, MoneySide side) {
  return QString::fromUtf8(stem) + (side == MoneySide::Back ? kBackSuffix : QString()) + kPictureExtension;
}

QImage DrawMoneyCoin(const MoneyCoin &coin, MoneySide side, const QString &fontFamily) {
  const int diameter = Pixels(coin.DiameterMm);
  // The picture is a square around the coin; the corners stay transparent.
  QImage picture = TransparentPicture(diameter, diameter);
  QPainter painter(&picture);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  if (side == MoneySide::Front) {
    CoinFront(painter, coin, diameter, fontFamily);
  } else {
    CoinBack(painter, coin, diameter, fontFamily);
  }
  // Ends painting before the picture is read, so that the conversion does not work on an image
  // with an active painter.
  painter.end();
  return Finished(picture);
}

QImage DrawMoneyNote(const MoneyNote &note, MoneySide side, const QString &fontFamily) {
  const int width = Pixels(note.WidthMm);
  const int height = Pixels(note.HeightMm);
  QImage picture = TransparentPicture(width, height);
  QPainter painter(&picture);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // Set before the first layer, so that no part of either side can paint into the rounded-off
  // corners. Width and height are rounded to pixels first, and the outline uses those rounded
  // values.
  painter.setClipPath(NoteOutline(width, height));
  if (side == MoneySide::Front) {
    NoteFront(painter, note, width, height, fontFamily);
  } else {
    NoteBack(painter, note, width, height, fontFamily);
  }
  painter.end();
  return Finished(picture);
}

} // namespace assets
