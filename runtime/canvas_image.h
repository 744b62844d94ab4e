#pragma once
// Backing pictures of the drawing canvases (the board canvas 124 and any other canvas
// control).
//
// The drawing layer owns one 24-bit picture (QImage::Format_RGB32) per canvas control;
// raster and vector drawing go into it through GetCanvasDrawTarget and
// GetCanvasVectorTarget (draw_target.h). The canvas widget only shows this picture: it
// asks for it with GetCanvasImage and repaints when the changed handler reports that a
// drawing on the canvas has ended (EndDrawing, EndVectorDrawing).
#include <QImage>
#include <functional>

namespace runtime {

// The backing picture of canvas `control`; null until SetCanvasImageSize made it.
QImage *GetCanvasImage(int control);

// Makes or resizes the backing picture. New pixels are white; on a resize the old
// contents stay at the top-left. A size of 0 x 0 (or less) drops the picture.
void SetCanvasImageSize(int control, int width, int height);

// Drops the backing picture of a canvas that is being destroyed.
void DisposeCanvasImage(int control);

// Called with the control number whenever a drawing on a canvas ends. One handler; a
// new one replaces the old, an empty function removes it.
void SetCanvasChangedHandler(std::function<void(int control)> handler);

// How often drawings on canvas `control` have ended so far (for pollers and tests).
quint64 GetCanvasChangeCount(int control);

// Reports a change of the canvas picture made outside the drawing operations.
void NotifyCanvasChanged(int control);

} // namespace runtime
