#pragma once
// Pictures drawn onto the current raster output (draw_target.h). Sources are picture
// handles (images.h GetImageHandle); a null handle draws nothing.
#include <QImage>

namespace runtime {

// Draws the picture at (x, y), stretched to width x height when given (smoothly). Mode 0
// copies the colour channels opaquely and keeps the target's alpha; mode 0x10 blends a
// 32-bit source by its per-pixel alpha; mode 0x100 copies all four channels; mode 8
// copies the source's alpha only.
void DrawImageAt(const QImage *picture, int x, int y);
void DrawImageAt(const QImage *picture, int x, int y, int width, int height);
// Draws the picture blended with a constant opacity (0 to 255), times the per-pixel
// alpha of a 32-bit source. The target's alpha is kept.
void DrawImageBlended(const QImage *picture, int x, int y, int opacity);

} // namespace runtime
