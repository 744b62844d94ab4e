/*
 * Computes where a page ruler stands for a given reading and which end points its guide line gets,
 * from plain values and without touching the board. Sheets fall into three groups: three-view
 * sheets count away from the view-divider axis on either side, plain sheets count from the margin,
 * and other sheets have no ruler place. For a step, HorizontalWay or VerticalWay first picks the
 * stretch the ruler is on, and SteppedRulerPlace then accepts the new place only inside that
 * stretch. Lengths in millimetres become pixels through the cell size, so the results follow the
 * zoom.
 */
#include "board/tools/guides/guide_lines_geometry.h"

#include "shell/codes.h"

#include <cmath>
#include <cstdlib>

namespace board {

namespace {

namespace Types = shell::DocumentTypeCodes;
namespace Paper = shell::PaperStyleCodes;

// Dividing the cell size by this gives the pixels per millimetre: a cell of 20 pixels makes 4
// pixels per millimetre.
constexpr float kGuideLineCellMillimetres = 5.0F;
constexpr float kGuideLineTitleStripMm = 34.0F; // the title block strip along the sheet's edge
constexpr float kGuideLineZeroCells = 2.0F;     // the zero line stands two cells in from its margin or axis
constexpr float kStepMm = 0.1F;
constexpr float kTenths = 10.0F;
constexpr float kLineEndMark = 1.0F; // the unused end coordinate of a full-page guide line

// The three-view rulers stand within a pixel or two of their axis's zero line and still
// count as before it.
constexpr float kHorizontalAxisSlack = 1.0F;
// Wider than the horizontal slack; VerticalWay also adds it to the origin of the stretch before
// the axis.
constexpr float kVerticalAxisSlack = 2.0F;

// Zoom levels are matched exactly, so a level between two rows finds no entry.
struct ZoomCorrection {
  float ZoomLevel;
  float Millimetres;
};
constexpr ZoomCorrection kCorrections[] = {{5.0F, 0.3F}, {10.0F, 0.2F}, {20.0F, 0.1F}};

bool IsGuideLinePlainSheet(int type) {
  return type == Types::A4Landscape || type == Types::A4Portrait || type == Types::A3LandscapeBlank;
}

// A ruler's way from the place of reading 0.0: Place(v) = Origin + Direction * v mm, taken
// while it lies short of the far bound.
struct RulerWay {
  // Direction is 1 or -1. With Origin 100, Direction -1 and 4 pixels per millimetre, a reading of
  // 2.5 gives place 90.
  float Origin = 0;
  float Direction = 1;
  float Far = 0;
  bool FarIncluded = false;

  float Place(float readingMm, float mm) const { return Origin + Direction * readingMm * mm; }
  // The near end, reading 0.0, belongs to the stretch. The comparisons turn round with the
  // direction, because a way with Direction -1 has its far bound at the smaller coordinate.
  bool Takes(float place, float mm) const {
    const float near = Place(0, mm);
    if (Direction > 0) {
      return place >= near && (FarIncluded ? place <= Far : place < Far);
    }
    return place <= near && (FarIncluded ? place >= Far : place > Far);
  }
};

// The ways end where the ruler leaves the drawing area (PageRulerBoundsOf).
std::optional<RulerWay> HorizontalWay(const PageRulerSheet &s, float current, float o) {
  const float twoCells = kGuideLineZeroCells * s.Cell;
  const float mm = s.Cell / kGuideLineCellMillimetres;
  const float b = s.Border;
  const PageRulerBounds area = PageRulerBoundsOf(s);
  const float top = area.Top;
  const float bottom = area.Bottom;
  if (shell::IsThreeViewSheet(s.DocumentType)) {
    // With the axis at 400 and a cell of 20, the zero line above it is at 360. A ruler at 361
    // still counts upwards from there; one at 362 is taken for the lower side, which counts down
    // from 440.
    const float above = s.AxisY - twoCells;
    if (current > b && current <= above + kHorizontalAxisSlack) {
      return RulerWay{above + o * mm, -1, top, false};
    }
    return RulerWay{s.AxisY + twoCells - o * mm, 1, bottom, false};
  }
  if (!IsGuideLinePlainSheet(s.DocumentType)) {
    return std::nullopt;
  }
  // On A4 portrait the stretch ends 34 mm before the drawing area does, which keeps the ruler out
  // of the title block strip.
  const float end = s.DocumentType == Types::A4Portrait ? bottom - kGuideLineTitleStripMm * mm : bottom;
  return RulerWay{s.MarginTop + twoCells - o * mm, 1, end, false};
}

std::optional<RulerWay> VerticalWay(const PageRulerSheet &s, float current, float o) {
  const float twoCells = kGuideLineZeroCells * s.Cell;
  const float mm = s.Cell / kGuideLineCellMillimetres;
  const float b = s.Border;
  const float right = PageRulerBoundsOf(s).Right;
  if (shell::IsThreeViewSheet(s.DocumentType)) {
    const float before = s.AxisX - twoCells;
    if (current > b && current <= before + kVerticalAxisSlack) {
      // The far bound lies 34 mm inside the left margin, so the ruler stops short of the strip.
      // The correction is subtracted here but added in the matching horizontal stretch, so the two
      // formulas cannot be swapped.
      return RulerWay{before - o * mm + kVerticalAxisSlack, -1,
                      b + s.MarginLeft + kGuideLineTitleStripMm * mm, false};
    }
    return RulerWay{s.AxisX + twoCells - o * mm, 1, right, false};
  }
  if (!IsGuideLinePlainSheet(s.DocumentType)) {
    return std::nullopt;
  }
  return RulerWay{s.MarginLeft + twoCells + o * mm, 1, right, false};
}

} // namespace

// For unlisted levels the result depends on the zoom used before: going from 20 to a level without
// a row keeps 0.1.
float RulerZoomCorrectionAt(float zoomLevel, float previous) {
  for (const ZoomCorrection &row : kCorrections) {
    if (zoomLevel == row.ZoomLevel) {
      return row.Millimetres;
    }
  }
  return previous;
}

// On three-view sheets the start is two cells before the axis, on plain sheets two cells past the
// margin. An axis at 400 with a cell of 20 gives 360.
std::optional<float> SwitchedRulerPlace(PageRuler ruler, const PageRulerSheet &s) {
  const float twoCells = kGuideLineZeroCells * s.Cell;
  const float mm = s.Cell / kGuideLineCellMillimetres;
  if (ruler == PageRuler::Horizontal) {
    if (shell::IsThreeViewSheet(s.DocumentType)) {
      return s.AxisY - twoCells;
    }
    if (IsGuideLinePlainSheet(s.DocumentType)) {
      return s.MarginTop + twoCells;
    }
    return std::nullopt;
  }
  if (shell::IsThreeViewSheet(s.DocumentType)) {
    return s.AxisX - twoCells;
  }
  // Tested before the plain sheets, because the blank A3 sheet counts as one of them and would
  // otherwise lose its extra 34 mm.
  if (s.DocumentType == Types::A3LandscapeBlank) {
    return s.MarginLeft + twoCells + kGuideLineTitleStripMm * mm;
  }
  if (IsGuideLinePlainSheet(s.DocumentType)) {
    return s.MarginLeft + twoCells;
  }
  return std::nullopt;
}

float SwitchedRulerReading(PageRuler ruler, const PageRulerSheet &sheet) {
  const auto place = SwitchedRulerPlace(ruler, sheet);
  if (!place) {
    return 0;
  }
  // A place outside the ruler's stretches reads as 0.
  const auto span = PageRulerSpanAt(ruler, sheet, *place);
  return span ? static_cast<float>(std::abs(PageRulerReading(*span, *place, sheet.Cell))) : 0.0F;
}

const char *SwitchedSpinText(PageRuler ruler, int documentType) {
  return ruler == PageRuler::Horizontal && IsGuideLinePlainSheet(documentType) ? "0" : "0.0";
}

float SteppedRulerReading(float reading, bool stepDown) {
  const float next = reading + (stepDown ? kStepMm : -kStepMm);
  // Rounding to whole tenths keeps float errors from building up over many steps. From 0, the up
  // arrow gives -0.1, which becomes 0.
  const float tenths = std::round(next * kTenths) / kTenths;
  return tenths < 0 ? 0.0F : tenths;
}

// The current place only selects the side of the axis. The new place is worked out from the whole
// reading, not added to the old place, so repeated steps do not drift.
std::optional<float> SteppedRulerPlace(PageRuler ruler, const PageRulerSheet &sheet, float current,
                                       float readingMm, float correctionMm) {
  const auto way = ruler == PageRuler::Horizontal ? HorizontalWay(sheet, current, correctionMm)
                                                  : VerticalWay(sheet, current, correctionMm);
  if (!way) {
    return std::nullopt;
  }
  const float mm = sheet.Cell / kGuideLineCellMillimetres;
  const float place = way->Place(readingMm, mm);
  if (!way->Takes(place, mm)) {
    return std::nullopt;
  }
  return place;
}

GuideLineEnds HorizontalGuideLine(const PageRulerSheet &s, float rulerY, float zoomFactor) {
  // The height is set for any sheet, but on sheets that are neither plain nor three-view both X
  // values stay 0.
  GuideLineEnds ends{0, rulerY / zoomFactor, 0, kLineEndMark};
  if (IsGuideLinePlainSheet(s.DocumentType) || shell::IsThreeViewSheet(s.DocumentType)) {
    const float mm = s.Cell / kGuideLineCellMillimetres;
    const float strip = s.DocumentType == Types::A4LandscapeThreeView ? kGuideLineTitleStripMm * mm : 0.0F;
    // With a border of 10, a left margin of 20, no strip and a zoom factor of 2, the line starts
    // at 15 stored units.
    ends.X1 = (s.Border + s.MarginLeft + strip) / zoomFactor;
    ends.X2 = (s.Border + s.SheetWidth - s.MarginRight) / zoomFactor;
  }
  return ends;
}

GuideLineEnds VerticalGuideLine(const PageRulerSheet &s, float rulerX, float zoomFactor, int paperStyle,
                                int rulingClass) {
  const float mm = s.Cell / kGuideLineCellMillimetres;
  // The sheet type, ruling class and paper style must all fit before the line is shortened. With a
  // cell of 20 and a zoom factor of 2, the 34 mm are 136 pixels, or 68 stored units.
  const bool titleBlock =
      (s.DocumentType == Types::A4Portrait || s.DocumentType == Types::A4PortraitThreeView) &&
      rulingClass == shell::RulingClassCodes::NormalPaper && paperStyle != Paper::Squared;
  const float strip = titleBlock ? kGuideLineTitleStripMm * mm : 0.0F;
  return {rulerX / zoomFactor, (s.Border + s.MarginTop) / zoomFactor, kLineEndMark,
          (s.Border + s.SheetHeight - s.MarginBottom - strip) / zoomFactor};
}

} // namespace board
