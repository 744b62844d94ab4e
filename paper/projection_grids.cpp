/*
 * Draws the grids of the projection paper styles: vertical lines, horizontal ones for the cabinet
 * styles, then families of slanted parallels and a caption. The slanted part is driven by a table:
 * ProjectionFamilies selects the rows for a style and orientation, and DrawFamily turns each row
 * into segments measured in heights and widths of the area. The segments run far beyond the area,
 * so they depend on the clip rectangle that DrawProjectionGrid sets before them and lifts at the
 * end. Sizes come from the caller, but the document type is read from the shared Globals.
 */
#include "paper/projection_grids.h"

#include "paper/paper_colours.h"
#include "paper/sheet_geometry.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/global_state.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sheets {

namespace {

using shell::Globals;
namespace P = shell::PaperStyleCodes;
namespace D = shell::DocumentTypeCodes;

constexpr bool kPortrait = true;
// Covers every document type other than A4Portrait, as DrawProjectionGrid makes the choice.
constexpr bool kOther = false;
constexpr AreaMeasure kZero{};
// An AreaMeasure counts area heights first, then area widths: {9, 0} is nine heights, {0, 3} three
// widths.
constexpr AreaMeasure kH{1, 0};
constexpr AreaMeasure kW{0, 1};
constexpr AreaMeasure kLongH{10, 0}; // 10 H: reaches across the area whatever the slant
constexpr AreaMeasure kLongW{0, 10};
constexpr BaseLine kB = BaseLine::Bottom;
// The base line at Top + Width is the lower edge of a square as wide as the area, and lies below
// the area's bottom when the area is wider than high. A 45° line from the square's lower left
// corner then meets the area's top right corner.
constexpr BaseLine kTW = BaseLine::TopPlusWidth;
constexpr float kThird = 1.0f / 3;

// The families in drawing order. The odd fractions of a cell set where the slanted lines
// cross the vertical ones.
const std::array<ProjectionFamily, 20> kFamilies{{
    // dimetric 7°/42°
    {P::Dimetric7By42, kPortrait, 173, kDarkGold, 7, kZero, {9, 0}, kZero, 0, +1, kB, 0, kLongH},
    {P::Dimetric7By42, kPortrait, 42, kLightGold, 1, kZero, {9, 0}, kH, 0, -1, kB, 0, kLongH},
    {P::Dimetric7By42, kOther, 173, kDarkGold, 7, kZero, {0, 7}, kZero, 0, +1, kB, 0, kLongH},
    {P::Dimetric7By42, kOther, 42, kLightGold, 1, kZero, {0, 3}, kW, 0, -1, kTW, 0, kLongW},
    // dimetric 42°/7°
    {P::Dimetric42By7, kPortrait, 7, kLightGold, 7, kZero, {9, 0}, kH, 0, -1, kB, 0, kLongH},
    {P::Dimetric42By7, kPortrait, 138, kDarkGold, 1, kZero, {9, 0}, kZero, 0, +1, kB, 0, kLongH},
    {P::Dimetric42By7, kOther, 7, kLightGold, 7, kZero, {0, 7}, kH, 0, -1, kB, 0, kLongH},
    {P::Dimetric42By7, kOther, 138, kLightGold, 1, kZero, {0, 3}, kZero, 0, +1, kTW, 0, kLongW},
    // isometric 30°/30°
    {P::Isometric, kPortrait, 150, kDarkGold, 2, kZero, {3, 0}, kZero, 22.0f / 15, +1, kB, 0, kLongH},
    {P::Isometric, kPortrait, 30, kLightGold, 2, kZero, {3, 0}, kH, 17.0f / 15, -1, kB, 1, kLongH},
    {P::Isometric, kOther, 150, kDarkGold, 2, kZero, {0, 3}, kZero, 22.0f / 15, +1, kB, 0, kLongH},
    {P::Isometric, kOther, 30, kLightGold, 2, kZero, {0, 3}, kW, 0, -1, kTW, 1, kLongW},
    // planometric 45°/45°
    {P::Planometric, kPortrait, 135, kDarkGold, 2, kZero, {0, 3}, kZero, kThird, +1, kB, 0, kLongH},
    {P::Planometric, kPortrait, 45, kLightGold, 2, kZero, {3, 0}, kH, 2.0f / 5, -1, kB, 0, kLongH},
    {P::Planometric, kOther, 135, kDarkGold, 2, kZero, {0, 3}, kZero, -18.0f / 15, +1, kB, 0, kLongH},
    {P::Planometric, kOther, 45, kLightGold, 2, kZero, {0, 3}, kW, 0, -1, kTW, 0, kLongW},
    // cabinet 0°/45°
    {P::Cabinet0By45, kPortrait, 45, kLightGold, 1, kZero, {3, 0}, kH, -9.0f / 5, -1, kB, 0, kLongH},
    {P::Cabinet0By45, kOther, 45, kLightGold, 1, kZero, {0, 3}, kW, -1.0f / 5, -1, kTW, 0, kLongW},
    // cabinet 45°/0°
    {P::Cabinet45By0, kPortrait, 135, kLightGold, 1, {-1, 0}, {1, 0}, kH, -2.0f / 5, -1, kB, 0, kLongH},
    {P::Cabinet45By0, kOther, 135, kLightGold, 1, {0, -1}, {0, 3}, kW, -3.0f / 5, -1, kTW, 0, kLongW},
}};

// The second line is kept per document type because its spacing varies; within a row the three
// versions differ at most in their blanks.
struct CaptionRow {
  int PaperStyle;
  const char *Line1;
  const char *Line2OnPortrait;  // document type 2
  const char *Line2OnA3;        // document type 4
  const char *Line2OnLandscape; // document type 1
};

// Looked up by the paper style number in the first column. The texts contain characters such as °
// and ä, so they have to be decoded as UTF-8.
const std::array<CaptionRow, 6> kCaptions{{
    {3, "  Dimetrische Ansicht (7°/90°/42°) ", "  Seitenverhältnis    1 : 1 : 0.5 ",
     "  Seitenverhältnis     1 : 1 : 0.5 ", "  Seitenverhältnis     1 : 1 : 0.5 "},
    {4, "  Dimetrische Ansicht (42°/90°/7°) ", "  Seitenverhältnis   0.5 : 1 : 1  ",
     "  Seitenverhältnis   0.5 : 1 : 1  ", "  Seitenverhältnis   0.5 : 1 : 1  "},
    {5, "  Isometrische Ansicht 30°/90°/30° ", "  Seitenverhältnis     1 : 1 : 1    ",
     "  Seitenverhältnis     1 : 1 : 1    ", "  Seitenverhältnis     1 : 1 : 1    "},
    {6, "  Planetarische Projektion 45°/45°", "  Seitenverhältnis        ", "  Seitenverhältnis         ",
     "  Seitenverhältnis        "},
    {7, "  Kabinett Projektion 0°/45°", "  Seitenverhältnis        ", "  Seitenverhältnis         ",
     "  Seitenverhältnis        "},
    {8, "  Kabinett Projektion 45°/0°", "  Seitenverhältnis        ", "  Seitenverhältnis         ",
     "  Seitenverhältnis        "},
}};

// The vertical lines run every millimetre on the dimetric styles, else every cell.
float VerticalSpacingCells(int paperStyle) {
  return paperStyle == P::Dimetric7By42 || paperStyle == P::Dimetric42By7 ? 1 / kCellMillimetres : 1.0f;
}

bool IsCabinet(int paperStyle) {
  return paperStyle == P::Cabinet0By45 || paperStyle == P::Cabinet45By0;
}

// Converts to pixels: {0, 3} on an area 900 pixels wide gives 2700.
float Measure(const AreaMeasure &measure, const SheetDrawingArea &area) {
  return measure.H * static_cast<float>(area.Height) + measure.W * static_cast<float>(area.Width);
}

// Draws parallels by sliding a start point along a horizontal base line and adding the same (dx,
// dy) to each start. Nothing is trimmed here, so the caller must have set the clip.
void DrawFamily(const ProjectionFamily &family, const SheetDrawingArea &area, float c) {
  // Rounded to whole pixels once, so that all gaps are equal. With a step of 0 the loop below
  // would never get past its end.
  const int spacing = Px(family.SpacingCells * c);
  if (spacing <= 0) {
    return; // no spacing to step by
  }
  const float from = Measure(family.From, area);
  // Flat angles need a long sweep: a 7° line moves about 8.1 heights sideways while it rises by
  // one, so the starts must go on far outside the area to fill its far corner.
  const float to = Measure(family.To, area);
  // Even at 7° a length of 10 heights rises 10 * 0.122 = 1.22 heights, enough to cross the area
  // from bottom to top.
  const float length = Measure(family.Length, area);
  const double radians = family.Angle * std::numbers::pi / 180.0;
  const double dx = length * std::cos(radians);
  // Negated because y grows downwards while the angles count anticlockwise. At 150° dx is about
  // -0.87 and dy -0.5 of the length, so the line climbs to the left.
  const double dy = -length * std::sin(radians);
  const float baseY = (family.BaseY == BaseLine::Bottom ? area.Top + static_cast<float>(area.Height)
                                                        : area.Top + static_cast<float>(area.Width)) +
                      static_cast<float>(family.BaseYPixels);
  const float baseX = area.Left + Measure(family.BaseX, area) + family.BaseXCells * c;
  for (int k = 0;; ++k) {
    // Computed from k each time, so no rounding error adds up. The end itself is included: from 0
    // to 100 with spacing 20 draws six lines.
    const float o = from + static_cast<float>(k * spacing);
    if (o > to) {
      break;
    }
    // Direction +1 moves the starts to the right of the base point, -1 to the left.
    const float x = baseX + static_cast<float>(family.Direction) * o;
    runtime::DrawLineBetween(Px(x), Px(baseY), Px(x + dx), Px(baseY + dy), family.Colour);
  }
}

void DrawCaption(int paperStyle, const board::DrawStyle &style) {
  const ProjectionCaption caption = ProjectionCaptionFor(paperStyle, Globals.DocumentType);
  // An empty first line is how ProjectionCaptionFor reports that this style or document type has
  // no caption.
  if (caption.Line1.isEmpty()) {
    return;
  }
  constexpr float kBoxCells = 20;
  constexpr float kBoxHeightCells = 2;
  constexpr float kSecondLineCells = 1.3f;
  const float c = style.Cell;
  const board::SheetExtent &sheet = style.Sheet;
  const float h = sheet.Border / 2;
  const float y = h + sheet.MarginTop;
  float x = h + sheet.MarginLeft;
  // Moves the caption past the title block by the same room that ComputeDrawingArea leaves at the
  // left of this sheet.
  if (Globals.DocumentType == D::A4Landscape) {
    x += Millimetres(kLandscapeTitleRoomMm, c);
  }
  runtime::DrawBox(Px(x), Px(y), Px(kBoxCells * c), Px(kBoxHeightCells * c), kSheetWhite);
  runtime::SetDrawingFont(&style.Fonts.Values);
  runtime::DrawTextAt(Px(x), Px(y), caption.Line1, kLightGold, kSheetWhite);
  runtime::SetDrawingFont(&style.Fonts.Labels);
  runtime::DrawTextAt(Px(x), Px(y + kSecondLineCells * c), caption.Line2, kLightGold, kSheetWhite);
  // Puts the values font back, so that text drawn later does not inherit the labels font.
  runtime::SetDrawingFont(&style.Fonts.Values);
}

} // namespace

// Keeps the order of the table, which is the drawing order: where families cross, the later one is
// drawn over the earlier.
std::vector<ProjectionFamily> ProjectionFamilies(int paperStyle, bool portrait) {
  std::vector<ProjectionFamily> families;
  for (const ProjectionFamily &family : kFamilies) {
    if (family.PaperStyle == paperStyle && family.Portrait == portrait) {
      families.push_back(family);
    }
  }
  return families;
}

// Gives an empty caption for a style without a row and for document types other than the three
// below, such as the three-view sheets.
ProjectionCaption ProjectionCaptionFor(int paperStyle, int documentType) {
  for (const CaptionRow &row : kCaptions) {
    if (row.PaperStyle != paperStyle) {
      continue;
    }
    switch (documentType) {
    case D::A4Portrait:
      return {QString::fromUtf8(row.Line1), QString::fromUtf8(row.Line2OnPortrait)};
    case D::A3LandscapeBlank:
      return {QString::fromUtf8(row.Line1), QString::fromUtf8(row.Line2OnA3)};
    case D::A4Landscape:
      return {QString::fromUtf8(row.Line1), QString::fromUtf8(row.Line2OnLandscape)};
    default:
      return {};
    }
  }
  return {};
}

void DrawProjectionGrid(int paperStyle, const SheetDrawingArea &area, const board::DrawStyle &style) {
  // The range test requires the projection styles to have consecutive codes, with these two as
  // first and last.
  if (paperStyle < P::Dimetric7By42 || paperStyle > P::Cabinet45By0) {
    return;
  }
  const float c = style.Cell;
  const int left = Px(area.Left);
  const int top = Px(area.Top);
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  // Cabinet styles need the clip this early because their horizontals start one cell down and can
  // overshoot: with height 100 and cell 20, the last one falls at 120.
  if (IsCabinet(paperStyle)) {
    runtime::ClipDrawing(left, top, area.Width, area.Height);
  }
  const int vertical = Px(VerticalSpacingCells(paperStyle) * c);
  // At a very small scale the spacing rounds to 0, and the loop would never end.
  if (vertical > 0) {
    for (int k = 0; k * vertical <= area.Width; ++k) {
      runtime::DrawLineByExtent(Px(area.Left + static_cast<float>(k * vertical)), top, 1, area.Height,
                                kPaleYellow);
    }
  }
  const int cell = Px(c);
  if (IsCabinet(paperStyle) && cell > 0) {
    for (int k = 0; k * cell <= area.Height; ++k) {
      runtime::DrawLineByExtent(left, Px(area.Top + c + static_cast<float>(k * cell)), area.Width, 1,
                                kDarkGold);
    }
  }
  // The other styles have drawn only verticals so far, which their loop bound keeps within the
  // width; the slanted lines that follow do need the clip.
  if (!IsCabinet(paperStyle)) {
    runtime::ClipDrawing(left, top, area.Width, area.Height);
  }
  const bool portrait = Globals.DocumentType == D::A4Portrait;
  for (const ProjectionFamily &family : ProjectionFamilies(paperStyle, portrait)) {
    DrawFamily(family, area, c);
  }
  DrawCaption(paperStyle, style);
  // Every path that gets past the style check has set one clip by now, and none returns before
  // this call, so no clip is left behind for later drawing.
  runtime::UnclipDrawing();
}

} // namespace sheets
