#pragma once
// Internal: the picture behind each drawing canvas, which the canvas shows and the
// drawing layer draws on.
#include <QImage>
#include <functional>

namespace runtime {

// The canvas's backing picture, or nullptr when the control is no canvas.
QImage *CanvasBackingImage(int control);
// Keeps the backing picture at the canvas's size (content kept where it overlaps).
void ResizeCanvasBacking(int control, QSize size);
void ReleaseCanvasBacking(int control);
// Called whenever the backing picture changed and the canvas must show it again.
void SetCanvasRepaintHandler(int control, std::function<void()> repaint);
// Shows the changed backing picture of the canvas.
void RepaintCanvas(int control);

} // namespace runtime
