/*
 * Draws the dividing axes of a three-view sheet through the crossing stored in ViewDividerX and
 * ViewDividerY. The sheet's edges are worked out first in units of the target, then the document
 * type picks the clip and the ends of the axes. The 45-degree line has no end of its own at the
 * sheet's edge and relies on the clip, which is lifted last.
 */
#include "board/render/view_divider_axes.h"

#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/codes.h"
#include "shell/global_state.h"

namespace board {

namespace {

using runtime::RoundToInteger;
using shell::Globals;
namespace Doc = shell::DocumentTypeCodes;

// Colours are ordered alpha, blue, green, red: here blue and green are full and red is 00.
constexpr runtime::Colour kSideLineColour = 0xFFFFFF00u; // cyan
constexpr runtime::Colour kAxisColour = 0xFF0000FFu;     // red
constexpr double kStripMillimetres = 34;
// Two more than the strip, so a shortened axis ends 2 mm inside the clip edge.
constexpr double kAxisEndMillimetres = 36;
constexpr double kSideLineCells = 2;

void Line(double x1, double y1, double x2, double y2, runtime::Colour colour) {
  runtime::DrawLineBetween(RoundToInteger(x1), RoundToInteger(y1), RoundToInteger(x2), RoundToInteger(y2),
                           colour);
}

} // namespace

void DrawViewDividerAxes(const DrawStyle &style) {
  const SheetExtent &sheet = style.Sheet;
  const double mm = style.Mm();
  const double cells = kSideLineCells * style.Cell;
  // The sheet lies half a border in from the origin, so all four edges are shifted by it.
  const double half = sheet.Border / 2;
  const double left = half + sheet.MarginLeft;
  const double top = half + sheet.MarginTop;
  const double right = sheet.Width + half - sheet.MarginRight;
  const double bottom = sheet.Height + half - sheet.MarginBottom;
  const double width = sheet.Width - sheet.MarginLeft - sheet.MarginRight;
  const double height = sheet.Height - sheet.MarginTop - sheet.MarginBottom;
  const double x0 = style.Scaled(Globals.ViewDividerX);
  const double y0 = style.Scaled(Globals.ViewDividerY);
  const int type = Globals.DocumentType;

  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  const auto clip = [](double x, double y, double w, double h) {
    runtime::ClipDrawing(RoundToInteger(x), RoundToInteger(y), RoundToInteger(w), RoundToInteger(h));
  };
  if (type == Doc::A4LandscapeThreeView) {
    clip(left + kStripMillimetres * mm, top, width - kStripMillimetres * mm, height);
  } else if (type == Doc::A4PortraitThreeView) {
    clip(left, top, width, height - kStripMillimetres * mm);
  } else if (type == Doc::A3LandscapeThreeView) {
    // A document type outside these three draws without a clip.
    clip(left, top, width, height);
  }

  // Vertical axis.
  if (type == Doc::A4PortraitThreeView) {
    const double lower = bottom - kAxisEndMillimetres * mm;
    Line(x0 - cells, top, x0 - cells, lower, kSideLineColour);
    Line(x0 - 1, top, x0 - 1, lower, kAxisColour);
    Line(x0 + cells - 2, top, x0 + cells - 2, lower, kSideLineColour);
  } else {
    // The small offsets are whole units of the target and do not grow with the zoom. With Cell 10
    // and x0 300 the lines stand at 282, 299 and 319; the portrait branch gives 280, 299 and 318.
    Line(x0 - cells + 2, top, x0 - cells + 2, bottom, kSideLineColour);
    Line(x0 - 1, top, x0 - 1, bottom, kAxisColour);
    Line(x0 + cells - 1, top, x0 + cells - 1, bottom, kSideLineColour);
  }

  // Horizontal axis.
  double from = 0;
  if (type == Doc::A4LandscapeThreeView) {
    from = left + kAxisEndMillimetres * mm;
  } else if (type == Doc::A3LandscapeThreeView || type == Doc::A4PortraitThreeView) {
    from = left;
  }
  Line(from, y0 - cells + 2, right, y0 - cells + 2, kSideLineColour);
  Line(from, y0 - 1, right, y0 - 1, kAxisColour);
  Line(from, y0 + cells - 1, right, y0 + cells - 1, kSideLineColour);

  // The 45-degree line.
  const double extent = style.Scaled(Globals.MitreLineExtent);
  // Adding one extent to both coordinates is what keeps the line at 45 degrees.
  Line(x0, y0, x0 + extent, y0 + extent, kAxisColour);

  runtime::UnclipDrawing();
}

} // namespace board
