#pragma once
// The parts of a printed page that hold ink.
//
// A page goes to the printer as pictures of these parts at their places on the white paper,
// not as one picture of the whole page: a print engine compresses every pixel it is sent,
// and a page is mostly white. Every non-white pixel lies inside a part; parts may overlap
// and overlap their neighbours by a pixel, so that a viewer scaling the parts one by one
// shows no seam where ink runs from one part into the next. They are all cut from the same
// page, so where they overlap they hold the same pixels.
#include <QImage>
#include <QRect>
#include <vector>

namespace runtime {

// The parts of `page` (a picture of format RGB32) that hold every pixel which is not white,
// top to bottom; none for a white page.
std::vector<QRect> InkedPageParts(const QImage &page);

} // namespace runtime
