#pragma once
// A colour as the runtime, the drawing code and the worksheet file hold it: 32 bits
// 0xAABBGGRR (red in the low byte, alpha in the high byte; alpha 0xFF is opaque). The
// packing lives here, in the core, so that the worksheet records can use it without Qt's
// GUI part; the hand-over to Qt is in runtime/colours.h.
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

} // namespace runtime
