#pragma once
// Pictures drawn onto the current raster output (draw_target.h). Sources are picture
// handles (images.h GetImageHandle); a null handle draws nothing.
#include "runtime/row_span.h"

#include <QImage>
#include <QSize>
#include <span>
#include <vector>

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

// One run of equal drawn pixels in a row of a picture: `Count` pixels from column `First`.
struct DrawnRun {
  int First = 0;
  int Count = 0;
  QRgb Pixel = 0; // as Format_ARGB32, alpha above 0
};

// The drawn pixels of a picture (alpha above 0), row by row as runs of equal pixels. A
// blend of the runs writes what a blend of the picture writes without walking its
// transparent pixels: a large instrument that is mostly one translucent colour or mostly
// empty is a few runs per row. The runs belong to the picture as it was when they were
// made, known by its cache key (QImage::cacheKey changes with every write to a picture).
struct DrawnRuns {
  qint64 PictureKey = 0;
  QSize Size;
  std::vector<int> RowStarts; // row y's runs are Runs[RowStarts[y]] up to Runs[RowStarts[y + 1]]
  std::vector<DrawnRun> Runs;
};

// The runs of row `row` of the picture, placed with its left edge at column `left`, that
// reach into the columns [first, last]; none for a row outside the picture. The runs of a
// row lie left to right, so those left of `first` are passed over by a search, not a walk:
// a picture far wider than the part drawn (a guide ruler at a high zoom) costs what that
// part holds.
std::span<const DrawnRun> DrawnRunsWithin(const DrawnRuns &runs, int row, int left, int first, int last);

// The drawn runs of the picture as it is now; none for a null picture.
DrawnRuns MakeDrawnRuns(const QImage &picture);
// True when DrawImageAt blends a picture in the current output's drawing mode.
bool DrawingBlendsPictures();
// True when the runs were made from this picture as it is now.
bool AreDrawnRunsOf(const DrawnRuns &runs, const QImage &picture);
// DrawImageAt(picture, x, y, width, height), except that a blend of the picture at its own
// size blends its drawn runs, when they are the picture's as it is now; with runs of an
// older state of the picture (or of another picture) the picture itself is blended.
void DrawImageAt(const QImage *picture, const DrawnRuns &runs, int x, int y, int width, int height);

// Writes within the spans only what an opaque copy of `under` (a picture of the output's
// size) onto the current output followed by a blend of the drawn runs with the picture's
// top-left at (x, y) writes there: each pixel becomes `under`'s with full alpha, the runs
// blended over it. The spans go by row, then by column, apart; they are cut to the part of
// the output that may be written. With no runs the spans are copied only. Nothing is
// reported as written: a pixel copied from `under` shows `under` again, and where the runs
// lie is for the caller to report (NoteDrawnRunsWritten).
void RedrawSpansWithRuns(const QImage &under, const std::vector<RowSpan> &spans, const DrawnRuns &runs, int x,
                         int y);

// Reports as written, without writing, where a blend of the drawn runs with the picture's
// top-left at (x, y) writes on the current output: what a blend of them reports.
void NoteDrawnRunsWritten(const DrawnRuns &runs, int x, int y);

} // namespace runtime
