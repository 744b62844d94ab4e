#pragma once
// Colours of the drawing operations: 32-bit values 0xAABBGGRR (red in the low byte,
// alpha in the high byte; alpha 0xFF is opaque). Qt's QRgb is 0xAARRGGBB, so every
// hand-over to Qt goes through ColourToQRgb / ColourFromQRgb.
#include <QColor>
#include <QRgb>
#include <cstdint>

namespace runtime {

using Colour = std::uint32_t;

constexpr int kColourChannelMax = 255;
constexpr Colour kOpaqueAlpha = 0xFF000000u;

constexpr Colour MakeRgba(int red, int green, int blue, int alpha) {
  return (static_cast<Colour>(alpha & 0xFF) << 24) | (static_cast<Colour>(blue & 0xFF) << 16) |
         (static_cast<Colour>(green & 0xFF) << 8) | static_cast<Colour>(red & 0xFF);
}

constexpr int GetRedPart(Colour colour) {
  return static_cast<int>(colour & 0xFF);
}
constexpr int GetGreenPart(Colour colour) {
  return static_cast<int>((colour >> 8) & 0xFF);
}
constexpr int GetBluePart(Colour colour) {
  return static_cast<int>((colour >> 16) & 0xFF);
}
constexpr int GetAlphaPart(Colour colour) {
  return static_cast<int>((colour >> 24) & 0xFF);
}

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
