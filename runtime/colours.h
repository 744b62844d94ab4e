#pragma once
// Colours of the drawing operations: 32-bit values 0xAABBGGRR (red in the low byte,
// alpha in the high byte; alpha 0xFF is opaque). Qt's QRgb is 0xAARRGGBB, so every
// hand-over to Qt goes through ColourToQRgb / ColourFromQRgb.
#include "runtime/core/colour.h"

#include <QColor>
#include <QRgb>

namespace runtime {

// 0xAABBGGRR <-> 0xAARRGGBB: swaps the red and blue bytes.
constexpr QRgb ColourToQRgb(Colour colour) {
  return (colour & 0xFF00FF00u) | ((colour & 0xFFu) << 16) | ((colour >> 16) & 0xFFu);
}
constexpr Colour ColourFromQRgb(QRgb rgb) {
  return (rgb & 0xFF00FF00u) | ((rgb & 0xFFu) << 16) | ((rgb >> 16) & 0xFFu);
}

inline QColor ColourToQColor(Colour colour) {
  return QColor(GetRedPart(colour), GetGreenPart(colour), GetBluePart(colour), GetAlphaPart(colour));
}

} // namespace runtime
