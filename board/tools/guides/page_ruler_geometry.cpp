/*
 * Finds the stretch of a sheet in which a page ruler's place lies and converts between that place
 * and a millimetre reading. A caller takes the sheet from CurrentPageRulerSheet, asks
 * PageRulerSpanAt for the span, and passes that span with the same sheet's cell size to
 * PageRulerReading or PageRulerPlace. Nothing is kept between calls, so the sheet must be taken
 * anew after a change of zoom or page.
 */
#include "board/tools/guides/page_ruler_geometry.h"

#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"

#include <cmath>

namespace board {

namespace {

namespace Types = shell::DocumentTypeCodes;

constexpr float kPageRulerCellMillimetres = 5.0F;
constexpr float kPageRulerTitleStripMm = 34.0F; // the title block strip along the sheet's edge
constexpr float kPageRulerZeroCells = 2.0F;     // the zero line stands two cells in from its margin or axis
constexpr float kFrameClearanceMm = 1.0F;

bool IsPageRulerPlainSheet(int type) {
  return type == Types::A4Landscape || type == Types::A4Portrait || type == Types::A3LandscapeBlank;
}

// The stretch before the axis counts towards the sheet's edge, the one after it away from it.
std::optional<PageRulerSpan> ThreeViewSpan(float low, bool lowIncluded, float axis, float end, float twoCells,
                                           float place) {
  // Both stretches stop two cells short of the axis, so the strip between them belongs to neither.
  // With axis 400 and twoCells 40, a place up to 360 counts back from 360, one from 440 on counts
  // from 440, and 400 gives no span.
  const PageRulerSpan before{axis - twoCells, low, lowIncluded, axis - twoCells, true};
  if (before.Holds(place)) {
    return before;
  }
  const PageRulerSpan after{axis + twoCells, axis + twoCells, true, end, false};
  if (after.Holds(place)) {
    return after;
  }
  return std::nullopt;
}

} // namespace

PageRulerSheet CurrentPageRulerSheet() {
  const shell::GlobalState &g = shell::Globals;
  // The values must keep the field order of PageRulerSheet; only the two dividers are held in
  // stored units and need converting.
  return {g.DocumentType,
          g.SheetBorder / 2,
          g.CellPixels,
          g.MarginLeft,
          g.MarginRight,
          g.MarginTop,
          g.MarginBottom,
          g.SheetWidth,
          g.SheetHeight,
          shell::StoredToCanvas(g.ViewDividerX),
          shell::StoredToCanvas(g.ViewDividerY)};
}

PageRulerBounds PageRulerBoundsOf(const PageRulerSheet &s) {
  const float clearance = kFrameClearanceMm * s.Cell / kPageRulerCellMillimetres;
  const float b = s.Border;
  return {b + s.MarginLeft + clearance, b + s.MarginTop + clearance,
          b + s.SheetWidth - s.MarginRight - clearance, b + s.SheetHeight - s.MarginBottom - clearance};
}

std::optional<PageRulerSpan> PageRulerSpanAt(PageRuler ruler, const PageRulerSheet &s, float place) {
  const float twoCells = kPageRulerZeroCells * s.Cell;
  const float mm = s.Cell / kPageRulerCellMillimetres;
  const float b = s.Border;
  std::optional<PageRulerSpan> span;
  const PageRulerBounds area = PageRulerBoundsOf(s);
  const float right = area.Right;
  const float bottom = area.Bottom;
  if (ruler == PageRuler::Vertical) {
    if (shell::IsThreeViewSheet(s.DocumentType)) {
      return ThreeViewSpan(b + s.MarginLeft + kPageRulerTitleStripMm * mm, false, s.AxisX, right, twoCells,
                           place);
    }
    if (!IsPageRulerPlainSheet(s.DocumentType)) {
      return std::nullopt;
    }
    span = PageRulerSpan{s.MarginLeft + twoCells, s.MarginLeft + twoCells, true, right, false};
  } else {
    if (shell::IsThreeViewSheet(s.DocumentType)) {
      return ThreeViewSpan(area.Top, false, s.AxisY, bottom, twoCells, place);
    }
    if (!IsPageRulerPlainSheet(s.DocumentType)) {
      return std::nullopt;
    }
    // On A4 portrait the title strip takes 34 mm off the lower end: with a cell of 20 pixels, 4
    // per millimetre, the stretch ends 136 pixels earlier.
    const float end = s.DocumentType == Types::A4Portrait ? bottom - kPageRulerTitleStripMm * mm : bottom;
    span = PageRulerSpan{s.MarginTop + twoCells, s.MarginTop + twoCells, true, end, false};
  }
  if (!span->Holds(place)) {
    return std::nullopt;
  }
  return span;
}

int PageRulerReading(const PageRulerSpan &span, float place, float cell) {
  // The cell must not be zero, as it ends up as the divisor. With a cell of 20, a place 50 pixels
  // past zero is 12.5 mm and reads 13; 50 pixels before it reads -13.
  const float mm = cell / kPageRulerCellMillimetres;
  return static_cast<int>(std::lround((place - span.Zero) / mm));
}

// Undoes PageRulerReading except for its rounding: reading 13 at a cell of 20 gives 52 pixels past
// zero.
float PageRulerPlace(const PageRulerSpan &span, float readingMm, float cell) {
  return span.Zero + readingMm * cell / kPageRulerCellMillimetres;
}

QString PageRulerFieldText(const QString &distanceText) {
  QString text = distanceText;
  text.remove(QLatin1Char('-'));
  return text;
}

} // namespace board
