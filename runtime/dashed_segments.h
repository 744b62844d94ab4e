#pragma once
// Internal to the vector drawing: the dashes of one straight line, stroked anti-aliased with
// flat ends straight into the pixels of an opaque 24-bit picture. Qt strokes dashed pens
// wider than one pixel through its general dash stroker and path rasterizer, which costs
// far more than the few pixels a dash covers; this walks the pattern itself and gives
// each pixel the coverage of its box filter by the dash's rectangle.
#include <QImage>
#include <QLineF>
#include <QRgb>
#include <vector>

namespace runtime::detail {

// The dashes of `line` stroked `width` pixels wide in the opaque `colour` onto `image`:
// `lengths` (pixels) alternate dash and gap, an even number of them, and the pattern
// begins `offset` pixels into itself at the start of the line. False (nothing drawn)
// where this does not apply: a picture other than 24-bit, a width of one pixel or less
// (Qt's own stroker is fast there), a pattern without length or one repeated too often,
// a line of no length.
bool StrokeDashedSegment(QImage &image, const QLineF &line, double width, const std::vector<double> &lengths,
                         double offset, QRgb colour);

} // namespace runtime::detail
