#pragma once
// Draw targets and the current output.
//
// A target is a numbered picture, the backing picture of a canvas control
// (canvas_backing.h) or the printer page. Raster drawing (raster_drawing.h, text_drawing.h,
// picture_drawing.h) goes to the current raster output, begun by BeginDrawing; vector
// drawing (vector_drawing.h) to the current vector output, begun by BeginVectorDrawing.
// There is one current output per thread: beginning any drawing ends the one still open.
//
// Within one target the drawing mode, the font and the clip survive an EndDrawing and a
// new BeginDrawing; a target seen for the first time (or a picture made anew) starts with
// mode 0, the default font and no clip.
//
// Printer page: the printing code owns the page, a white QImage (Format_RGB32) of the
// printable area in device pixels. It hands the page over with SetPrinterPageImage before
// drawing and takes it back with SetPrinterPageImage(nullptr) when the job ends; in
// between GetPrinterDrawTarget and GetPrinterVectorTarget draw on it exactly as on a
// picture (flood fill included). The page is treated as 24-bit like a canvas.
#include "runtime/row_span.h"

#include <QImage>
#include <QRect>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace runtime {

struct DrawTarget {
  enum class Kind { None, Image, Canvas, Printer };
  Kind Kind = Kind::None;
  int Number = 0; // picture or control number

  bool isValid() const { return Kind != Kind::None; }
  friend bool operator==(const DrawTarget &, const DrawTarget &) = default;
};

DrawTarget GetImageDrawTarget(int image);
DrawTarget GetCanvasDrawTarget(int control);
DrawTarget GetPrinterDrawTarget();
DrawTarget GetImageVectorTarget(int image);
DrawTarget GetCanvasVectorTarget(int control);
DrawTarget GetPrinterVectorTarget();

// Hands the printer page to the drawing layer (null takes it away and ends an output
// still open on it). The page must stay alive while it is set.
void SetPrinterPageImage(QImage *page);
QImage *GetPrinterPageImage();

// Begins raster drawing on a target; false (and no output) when the target holds no
// picture. Ends any output that is still open first.
bool BeginDrawing(const DrawTarget &target);
// Ends the current raster output, if any.
void EndDrawing();
// True while a raster output is open on this thread.
bool IsDrawing();
// The target of the output open on this thread (raster or vector), Kind::None if none.
DrawTarget CurrentDrawTarget();

// Drawing modes, combinable with "|".
enum DrawingMode : int {
  DrawingModeDefault = 0,         // colour channels only; target alpha kept
  DrawingModeTransparent = 1,     // as 0; text without background
  DrawingModeOutlined = 4,        // boxes, circles and ellipses as one-pixel outlines
  DrawingModeAlphaChannel = 8,    // alpha channel only (written and read)
  DrawingModeAlphaBlend = 0x10,   // blend by the source alpha; target alpha kept
  DrawingModeAllChannels = 0x100, // write all four channels (24-bit targets: as 0)
};
void SetDrawingMode(int mode);
int GetDrawingMode();

// Restricts every raster operation to the rectangle (negative sizes extend left/up).
void ClipDrawing(int x, int y, int width, int height);
void UnclipDrawing();
// The clip in force on the current raster output, if any.
std::optional<QRect> GetDrawingClip();

// Where the current output has written (raster or vector), as rectangles that may overlap
// and cover more: since it opened, or since TakeCanvasDamage took the record of an output
// on a canvas over. Empty without an output. The record is the output's own: it changes as
// the output is drawn on.
const std::vector<QRect> &GetOutputDamage();
// While set, the current output's record also keeps, for the drawings that know them (the
// strokes of lines and arcs), the row spans written within their rectangles, until the
// output ends. Off for every output that opens.
void KeepOutputDamageSpans(bool keep);
// The row spans written within GetOutputDamage()[index], when its drawing reported them;
// none when the whole rectangle counts as written.
std::optional<std::span<const RowSpan>> GetOutputDamageSpans(std::size_t index);

// Size of the current output (0 when none).
int GetOutputWidth();
int GetOutputHeight();

} // namespace runtime
