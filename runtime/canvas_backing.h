#pragma once
// The backing picture of every drawing canvas (the board canvas 124 and any other canvas
// control).
//
// The drawing layer owns one 24-bit picture (QImage::Format_RGB32) per canvas control;
// raster and vector drawing go into it through GetCanvasDrawTarget and
// GetCanvasVectorTarget (draw_target.h). The canvas widget only shows this picture: it
// keeps the picture at its own size and repaints when a drawing on the canvas has ended.
// Without a widget (tests, the scenario runner) ResizeCanvasBacking makes the picture.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <functional>
#include <vector>

namespace runtime {

// The canvas's backing picture, or nullptr while the control has none.
QImage *CanvasBackingImage(int control);

// Makes or resizes the backing picture. New pixels are white; on a resize the old
// contents stay at the top-left. An empty size drops the picture; a size larger than any
// picture may be is ignored. An output open on the canvas ends first.
void ResizeCanvasBacking(int control, QSize size);

// Drops the backing picture of a canvas that is being destroyed (and ends an output
// open on it).
void ReleaseCanvasBacking(int control);

// Called whenever a drawing on the canvas has ended and the canvas must show its picture
// again. One handler per canvas; an empty function removes it.
void SetCanvasRepaintHandler(int control, std::function<void()> repaint);

// Reports a change of the backing picture: counts it and calls the repaint handler. The
// drawing layer calls it when a drawing on the canvas ends.
void RepaintCanvas(int control);

// The parts of the canvas's picture written since the last call: rectangles (they may
// overlap) covering every pixel drawn through the drawing layer meanwhile, including by
// an output still open on the canvas, or the whole picture when the picture was made anew
// or written some other way. Empty when nothing was drawn.
std::vector<QRect> TakeCanvasDamage(int control);

// How often the canvas's picture has been reported changed (for pollers and tests).
quint64 GetCanvasChangeCount(int control);

// A canvas whose drawer paints only the part that can be seen leaves the rest behind: the
// region its picture is not up to date in, and the procedure that brings a given part of
// it up to date (by drawing there). The widget calls it before it shows a part behind;
// whoever reads the picture whole asks for the whole picture first
// (CanvasPictureUpToDate). A new backing picture starts with nothing behind.
void SetCanvasStaleRegion(int control, const QRegion &stale);
QRegion GetCanvasStaleRegion(int control);
void SetCanvasRefreshHandler(int control, std::function<void(const QRect &)> refresh);
// Brings the part of `area` that is behind up to date through the refresh handler. Nothing
// happens while an output is open on this thread (the drawing under way is not disturbed)
// or while the handler runs.
void RefreshStaleCanvas(int control, const QRect &area);
// The backing picture brought up to date everywhere, for a reader of the whole picture.
QImage *CanvasPictureUpToDate(int control);

} // namespace runtime
