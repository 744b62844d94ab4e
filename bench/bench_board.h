#pragma once
// The board the render benchmarks draw on: a window with the board canvas and a blank
// A4 landscape sheet, page 1 of 1 current, in idle mode; and the dense page they draw.
#include "shell/drawing_object.h"

#include <QImage>
#include <QRgb>
#include <optional>

namespace benchsupport {

inline constexpr int kBenchWindow = 1;
inline constexpr int kBenchWindowWidth = 1200;
inline constexpr int kBenchWindowHeight = 800;

// The colour of every record of the dense page.
inline constexpr shell::Colour32 kDensePageInk = static_cast<shell::Colour32>(0xFF402010u);

// Resets the data model, opens the window with the board canvas and puts the sheet of
// `paperStyle` in force at `zoomLevel`.
void OpenBenchBoard(int paperStyle, int zoomLevel);

// Appends the dense page to ObjectList, always the same one: 1,000 mixed lines of the line
// kinds, 100 arcs, 50 curves and 20 dimensions with numbers over the drawing area of an A4
// landscape sheet, all on page 1 in kDensePageInk.
void BuildDensePage();

// kDensePageInk as Qt gives it, opaque.
QRgb DensePageInkRgb();

// How many pixels of the picture are in the dense page's ink: what a drawing of the page
// without anti-aliasing left on a canvas or a printed page.
qint64 DensePageInkPixels(const QImage &picture);

// How far two drawings of one picture lie apart, as two rasterizers draw it: the larger
// share, of either picture's ink, of pixels with no ink of the other within `near`
// pixels. Ink is `ink` where given, else every pixel that is not white.
double UnmatchedInk(const QImage &a, const QImage &b, int near, std::optional<QRgb> ink = std::nullopt);

} // namespace benchsupport
