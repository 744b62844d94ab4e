/*
 * Turns stored line values into what the printers draw with: colour, pixel position, thickness,
 * stroke and the placement of dimension numbers. Most of it is plain arithmetic on the arguments,
 * but PrintedPixel goes through ToPrintedPosition, so the print metrics must be set before it is
 * called. Results that are whole pixels are rounded once, as the last step.
 */
#include "sheets/line_print_rules.h"

#include "board/render/series_strokes.h"
#include "runtime/core/text.h"
#include "sheets/print_metrics.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <array>

namespace sheets {

namespace {

namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;

constexpr float kMillimetresPerPrintCell = 5;
constexpr float kMirrorFactor = 2;

// The width of a series segment's stroke: so many board pixels mapped to the page, or the
// broad width in printer pixels, not scaled.
constexpr double kBroadWidthInPrinterPixels = -1;

struct SeriesWidthRow {
  std::int32_t LineKind;
  double BoardPixels;
  int HideItem;
};
// Segments of WideSolidLine hide with the thick lines, while plain lines of that kind hide with
// the object lines (line_printing.cpp), so the two tables can't share their rows.
constexpr std::array<SeriesWidthRow, 7> kSeriesWidths{{
    {K::MarkerGuideLine, 1, Items::HideGuideLines},
    {K::ThinLine, 1, Items::HideObjectLines},
    {K::WideSolidLine, 2, Items::HideThickLines},
    {K::WideDashedLine, 2, Items::HideObjectLines},
    {K::WideDashDotLine, 2, Items::HideObjectLines},
    {K::WideDashDoubleDotLine, 2, Items::HideObjectLines},
    {K::ThickLineOblique, kBroadWidthInPrinterPixels, Items::HideThickLines},
}};

} // namespace

runtime::Colour PrintedLineColour(shell::Colour32 stored, int colourFlag) {
  return colourFlag == 0 ? kPrintedBlack : static_cast<runtime::Colour>(stored);
}

runtime::Colour PrintedDimensionColour(int colourFlag) {
  return colourFlag == 0 ? kPrintedBlack : kPrintedDimensionBlue;
}

int PrintedPixel(float stored) {
  return runtime::RoundToInteger(ToPrintedPosition(stored));
}

int PrintedThickness(float millimetres, float printCell, double divisor) {
  const double scale = divisor == 0 ? 1.0 : divisor;
  // A 240 mm wall at divisor 50 with 60-pixel cells gives 240 * 60 / 5 / 50 = 57.6, so 58 pixels.
  return runtime::RoundToInteger(static_cast<double>(millimetres) * printCell / kMillimetresPerPrintCell /
                                 scale);
}

int PrintedMirrorLine(float printedCentreY) {
  // Doubled before rounding: 150.3 gives 300.6 and so 301, where rounding the centre first would
  // give 300.
  return runtime::RoundToInteger(kMirrorFactor * printedCentreY);
}

std::optional<PrintedSeriesStroke> PrintedSeriesStrokeOf(std::int32_t lineKind, double boardPixel,
                                                         int broadWidth) {
  const std::optional<std::vector<double>> pattern = board::SeriesDashPattern(lineKind);
  const auto *row = std::find_if(kSeriesWidths.begin(), kSeriesWidths.end(),
                                 [lineKind](const SeriesWidthRow &r) { return r.LineKind == lineKind; });
  // An empty pattern means a solid line and passes; a missing pattern or a missing table row gives
  // no stroke.
  if (!pattern || row == kSeriesWidths.end()) {
    return std::nullopt;
  }
  PrintedSeriesStroke stroke;
  stroke.Width = row->BoardPixels == kBroadWidthInPrinterPixels ? broadWidth : row->BoardPixels * boardPixel;
  stroke.Pattern = *pattern;
  for (double &length : stroke.Pattern) {
    length *= boardPixel;
  }
  stroke.HideItem = row->HideItem;
  return stroke;
}

bool PrintsDimensionNumberRotated(bool readingMethod1, float uprightX, float uprightY) {
  return readingMethod1 || (uprightX == 0 && uprightY == 0);
}

} // namespace sheets
