/*
 * Lays out the millimetre scales and draws them in two stages. The layout functions turn sheet
 * quantities into scale parts without drawing: a part holds a tick walk and a number walk over
 * whole pixels, with callbacks that map a position to its place on the picture. DrawScale runs
 * both walks with pixel counters and draws through Tick and Label. A walk's first position,
 * counter start and callback belong together: changing one alone shifts the ticks against their
 * zero mark.
 */
#include "board/instruments/instrument_scales.h"

#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"

namespace board {

namespace {

using runtime::RoundToInteger;
namespace Doc = shell::DocumentTypeCodes;

constexpr runtime::Colour kTickColour = 0xFF000000u;
constexpr float kMillimetresPerCell = 5;
constexpr float kShortTickPart = 6; // tick lengths: B/6, B/5, B/4
constexpr float kMiddleTickPart = 5;
constexpr float kLongTickPart = 4;
constexpr int kCentimetresPerLabel = 5;
constexpr int kLabelCells = 10; // a number every 10 cells (5 cm)
constexpr double kVerticalTextAngle = 90;
constexpr float kShortRulerMillimetres = 34; // the A4 landscape rulers are this much shorter
constexpr float kTapeSideCells = 2;          // the three-view tapes start 2 cells off the axis
constexpr float kFifteenths = 15;

bool IsShortRulerSheet(int type) {
  return type == Doc::A4Landscape || type == Doc::A4LandscapeThreeView;
}

// Pixels for 1, 5, 10 and 50 mm, each rounded by itself: a cell of 20.3 gives 4, 20, 41 and 203.
// DrawScale tests its counters against them for equality, so they must be whole.
struct Units {
  int U1, U5, U10, U50;
  float HalfBorder;
};
Units UnitsOf(const ScaleQuantities &q) {
  return {RoundToInteger(q.Cell / kMillimetresPerCell), RoundToInteger(q.Cell), RoundToInteger(2 * q.Cell),
          RoundToInteger(kLabelCells * q.Cell), q.Border / 2};
}

// Ticks end at half the border width and grow from there towards 0, so all lengths share one base
// line. With a border of 48, a tick of 12 starts at 12 and reaches 24.
void Tick(ScaleAxis axis, const ScaleQuantities &q, int at, float length) {
  const float half = q.Border / 2;
  if (axis == ScaleAxis::Horizontal) {
    runtime::DrawLineByExtent(at, RoundToInteger(half - length), 1, RoundToInteger(length), kTickColour);
  } else {
    runtime::DrawLineByExtent(RoundToInteger(half - length), at, RoundToInteger(length), 1, kTickColour);
  }
}

void Label(ScaleAxis axis, int at, const QString &text) {
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  if (axis == ScaleAxis::Horizontal) {
    runtime::DrawTextAt(at, 0, text, kTickColour);
  } else {
    runtime::DrawRotatedTextAt(0, at, text, kVerticalTextAngle, kTickColour);
  }
  // DrawScale sets this mode only once, before its loop, so the ticks of the next part rely on it
  // being set again here.
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
}

// Last belongs to the walk in both directions, and a walk that starts beyond it is empty. Step
// must not be 0, or the position would never move.
bool Within(int p, const TickWalk &w) {
  return w.Step > 0 ? p <= w.Last : p >= w.Last;
}
bool Within(int p, const LabelWalk &w) {
  return w.Step > 0 ? p <= w.Last : p >= w.Last;
}

// 34 mm are 6.8 cells, 136 pixels at a cell of 20.
float ShortenedBy(const ScaleQuantities &q) {
  return IsShortRulerSheet(q.DocumentType) ? kShortRulerMillimetres * q.Cell / kMillimetresPerCell : 0.0f;
}

// The numbers' offset: o = [C + k C / 15] for a signed k.
int Fifteenths(const ScaleQuantities &q, float cells, float fifteenths) {
  // With a cell of 30, 1 cell and -19 fifteenths give 30 - 38 = -8.
  return RoundToInteger(cells * q.Cell + fifteenths * q.Cell / kFifteenths);
}

} // namespace

ScaleQuantities CurrentScaleQuantities() {
  const auto &g = shell::Globals;
  // Converting 1 yields the zoom factor, which only the two dividers still need. The list below
  // fills the struct by position, so it must keep the declaration's order: two swapped floats
  // would still compile.
  const float zoom = shell::StoredToCanvas(1.0f);
  return {g.CellPixels,
          g.SheetBorder,
          g.SheetWidth,
          g.SheetHeight,
          g.MarginLeft,
          g.MarginRight,
          g.MarginTop,
          g.MarginBottom,
          RoundToInteger(g.ViewDividerX * zoom),
          RoundToInteger(g.ViewDividerY * zoom),
          g.DocumentType};
}

std::vector<ScalePart> HorizontalGuideRulerScale(const ScaleQuantities &q) {
  const float inner = q.SheetWidth - q.MarginLeft - q.MarginRight;
  int end = 0;
  switch (q.DocumentType) {
  case Doc::A4Landscape:
  case Doc::A4LandscapeThreeView:
    end = RoundToInteger(inner - q.Cell - ShortenedBy(q));
    break;
  case Doc::A3LandscapeBlank:
  case Doc::A3LandscapeThreeView:
    end = RoundToInteger(inner - q.Cell);
    break;
  case Doc::A4Portrait:
  case Doc::A4PortraitThreeView:
    end = RoundToInteger(inner - q.Border);
    break;
  default:
    return {};
  }
  const Units u = UnitsOf(q);
  ScalePart part;
  // One pixel before the walk, because the counters start at 1: with a cell of 20 the zero is at
  // 19, the first millimetre tick at 23 and the first centimetre at 59.
  part.ZeroMark = u.U5 - 1;
  part.Ticks = {u.U5, end, 1, 1, false, [](int p) { return p; }};
  // [C - 19C/15] and [C - 23C/15]
  part.Labels = {
      u.U5, end, 1, Fifteenths(q, 1, -19), Fifteenths(q, 1, -23), [](int p, int o) { return p + o; }};
  return {part};
}

std::vector<ScalePart> VerticalGuideRulerScale(const ScaleQuantities &q) {
  const int length = RoundToInteger(q.SheetHeight - q.MarginBottom - q.MarginTop);
  const float cell = q.Cell;
  ScalePart part;
  part.ZeroMark = RoundToInteger(cell - 1);
  // Position 4 falls on 23 with a cell of 20, one millimetre past the zero mark at 19.
  part.Ticks = {1, length, 1,
                1, false,  [cell](int p) { return RoundToInteger(cell + static_cast<float>(p) - 1); }};
  part.Labels = {1, length, 1, Fifteenths(q, 1, 3), Fifteenths(q, 1, 6), [](int p, int o) { return p + o; }};
  return {part};
}

std::vector<ScalePart> TopTapeScale(const ScaleQuantities &q) {
  const float side = kTapeSideCells * q.Cell;
  const int z = q.DividerX;
  if (shell::IsThreeViewSheet(q.DocumentType)) {
    const float inner = q.Border / 2 + q.MarginLeft + q.MarginRight;
    ScalePart left;
    left.ZeroMark = RoundToInteger(static_cast<float>(z) - side + 1);
    // Walks leftwards from the divider. With the divider at 300 and a cell of 20 the zero mark is
    // at 261; the first millimetre tick comes at position 297 and is drawn at 257.
    left.Ticks = {z,     RoundToInteger(inner),
                  -1,    1,
                  false, [side](int p) { return RoundToInteger(static_cast<float>(p) - side); }};
    // Here the position is the distance from the divider and the offset is subtracted, hence the
    // positive fifteenths. The numbers start left of their marks on both parts: the zeros at 300 -
    // 45 = 255 and 300 + 35 = 335, for marks at 261 and 339.
    left.Labels = {0,
                   RoundToInteger(static_cast<float>(z) - inner),
                   1,
                   Fifteenths(q, 2, 4),
                   Fifteenths(q, 2, 8),
                   [z](int p, int o) { return z - p - o; }};
    ScalePart right;
    right.ZeroMark = RoundToInteger(side + static_cast<float>(z) - 1);
    const int rightEnd = RoundToInteger(q.SheetWidth - static_cast<float>(z));
    right.Ticks = {RoundToInteger(side), rightEnd, 1, 1, false, [z](int p) { return z + p; }};
    right.Labels = {
        0, rightEnd, 1, Fifteenths(q, 2, -4), Fifteenths(q, 2, -8), [z](int p, int o) { return z + p + o; }};
    return {left, right};
  }
  int start = 0;
  switch (q.DocumentType) {
  case Doc::A4Landscape:
    start = RoundToInteger(q.Border);
    break;
  case Doc::A4Portrait:
  case Doc::A3LandscapeBlank:
    start = RoundToInteger(q.Border / 2 + q.MarginLeft);
    break;
  default:
    return {};
  }
  const int end = RoundToInteger(q.SheetWidth);
  ScalePart part;
  // The long tick on the first position serves as the zero mark, so the counters start at 0 and
  // the next millimetre tick follows a full unit later.
  part.Ticks = {start, end, 1, 0, true, [](int p) { return p; }};
  // [C - (C + 4C/15)] and [C - (C + 8C/15)]
  part.Labels = {
      start, end, 1, Fifteenths(q, 0, -4), Fifteenths(q, 0, -8), [](int p, int o) { return p + o; }};
  return {part};
}

std::vector<ScalePart> LeftTapeScale(const ScaleQuantities &q) {
  const float side = kTapeSideCells * q.Cell;
  const int w = q.DividerY;
  if (shell::IsThreeViewSheet(q.DocumentType)) {
    ScalePart upper;
    upper.ZeroMark = RoundToInteger(static_cast<float>(w) - side + 1);
    upper.Ticks = {w,     RoundToInteger(q.Border + q.MarginTop),
                   -1,    1,
                   false, [side](int p) { return RoundToInteger(static_cast<float>(p) - side); }};
    // The signs are opposite to the top tape's, so that numbers start below their marks on both
    // parts: with the divider at 300 and a cell of 20, at 265 for the mark at 261 and at 345 for
    // the one at 339.
    upper.Labels = {0,
                    RoundToInteger(static_cast<float>(w) - (q.Border / 2 + q.MarginLeft + q.MarginRight)),
                    1,
                    Fifteenths(q, 2, -4),
                    Fifteenths(q, 2, -8),
                    [w](int p, int o) { return w - p - o; }};
    ScalePart lower;
    lower.ZeroMark = RoundToInteger(side + static_cast<float>(w) - 1);
    const int lowerEnd = RoundToInteger(q.SheetHeight - static_cast<float>(w));
    lower.Ticks = {1,     lowerEnd,
                   1,     1,
                   false, [side, w](int p) { return RoundToInteger(side + static_cast<float>(w + p) - 1); }};
    lower.Labels = {
        0, lowerEnd, 1, Fifteenths(q, 2, 4), Fifteenths(q, 2, 8), [w](int p, int o) { return w + p + o; }};
    return {upper, lower};
  }
  const bool portrait = q.DocumentType == Doc::A4Portrait;
  if (q.DocumentType != Doc::A4Landscape && q.DocumentType != Doc::A3LandscapeBlank && !portrait) {
    return {};
  }
  const int length = RoundToInteger(q.SheetHeight - q.MarginBottom - q.MarginTop);
  const float top = q.Border / 2 + q.MarginTop;
  const float marginTop = q.MarginTop;
  ScalePart part;
  // Portrait has a long tick at position 1 and counts from 0; the landscape sheets have none there
  // and count from 1. With a cell of 20 the first millimetre tick is at position 5 in portrait and
  // 4 in landscape.
  part.Ticks = {1,        length,
                1,        portrait ? 0 : 1,
                portrait, [top](int p) { return RoundToInteger(top + static_cast<float>(p) - 1); }};
  part.Labels = {0, length, 1, Fifteenths(q, 2, 4), Fifteenths(q, 2, 8), [marginTop](int p, int o) {
                   return RoundToInteger(marginTop + static_cast<float>(p + o));
                 }};
  return {part};
}

void DrawScale(ScaleAxis axis, const ScaleQuantities &q, const std::vector<ScalePart> &parts) {
  const Units u = UnitsOf(q);
  const float shortTick = q.Border / kShortTickPart;
  const float middleTick = q.Border / kMiddleTickPart;
  const float longTick = q.Border / kLongTickPart;
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  for (const ScalePart &part : parts) {
    if (part.ZeroMark) {
      Tick(axis, q, *part.ZeroMark, longTick);
    }
    const TickWalk &t = part.Ticks;
    int c1 = t.CounterStart;
    int c5 = t.CounterStart;
    int c10 = t.CounterStart;
    for (int p = t.First; Within(p, t); p += t.Step) {
      const int at = t.At(p);
      if (t.LongTickAtFirst && p == t.First) {
        Tick(axis, q, at, longTick);
      }
      // Where units coincide, each tick is drawn; they share the base line, so the longest shows.
      // A reset to 0 is followed by the increment below, which keeps the spacing at exactly one
      // unit.
      if (c1 == u.U1) {
        Tick(axis, q, at, shortTick);
        c1 = 0;
      }
      if (c5 == u.U5) {
        Tick(axis, q, at, middleTick);
        c5 = 0;
      }
      if (c10 == u.U10) {
        Tick(axis, q, at, longTick);
        c10 = 0;
      }
      ++c1;
      ++c5;
      ++c10;
    }
    const LabelWalk &l = part.Labels;
    int counter = 1;
    int number = 0;
    bool longer = false;
    for (int p = l.First; Within(p, l); p += l.Step) {
      // The first position always gets the 0. With a cell of 20 the 5 and the 10 follow at 200 and
      // 400 pixels from it.
      if (p == l.First || counter == u.U50) {
        const QString text = QString::number(number);
        // Turns true at 10 and stays so, as the numbers only grow.
        longer = longer || text.size() > 1;
        Label(axis, l.At(p, longer ? l.LongerOffset : l.OneDigitOffset), text);
        number += kCentimetresPerLabel;
        counter = 0;
      }
      ++counter;
    }
  }
}

} // namespace board
