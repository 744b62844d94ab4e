// The records of a dimension: extension strokes, the dimension line with its end marks
// (arrow, slash or dot) and the measure number.
#include "board/board_settings.h"
#include "board/render/dimension_line_stroke.h"
#include "board/render/dimension_marks.h"
#include "board/render/dimension_number.h"
#include "board/render/object_drawing_kinds.h"
#include "primitives/draw_style.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <utility>
#include <vector>

namespace board {

namespace {

using runtime::RoundToInteger;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr int kDotRadius = 3;
// Values of Globals.DimensionEndStyle as the line drawer reads it; any other value leaves the line
// without end marks.
constexpr std::uint8_t kArrowEnds = 0;
constexpr std::uint8_t kSlashEnds = 1;
constexpr std::uint8_t kDotEnds = 2;
constexpr runtime::Colour kWhite = 0xFFFFFFu;

void DrawMarkStroke(const MarkStroke &stroke, runtime::Colour colour) {
  runtime::DrawLineBetween(RoundToInteger(stroke.From.x()), RoundToInteger(stroke.From.y()),
                           RoundToInteger(stroke.To.x()), RoundToInteger(stroke.To.y()), colour);
}

void DrawMarkStrokes(const std::vector<MarkStroke> &strokes, runtime::Colour colour) {
  for (const MarkStroke &stroke : strokes) {
    DrawMarkStroke(stroke, colour);
  }
}

void StraightArrows(const DrawingObject &object, QPoint a, QPoint b, runtime::Colour colour,
                    const DrawStyle &style) {
  // Any kind but the horizontal one is laid out as vertical here, so oblique lines must not reach
  // this function; the caller gives them fans instead.
  const bool alongX = object.Kind == K::HorizontalDimensionLine;
  for (const ArrowHead &head : StraightArrowHeads(a, b, alongX, style.Cell, style.Mm())) {
    for (const MarkStroke &stroke : head.Strokes) {
      DrawMarkStroke(stroke, colour);
    }
    // The fills come after all three strokes of the head, because a fill spreads until it meets
    // the outline's colour; started earlier, it would find no closed outline to stop it.
    for (const QPoint seed : head.Seeds) {
      runtime::FloodFillArea(seed.x(), seed.y(), colour, colour);
    }
  }
}

} // namespace

// The two forms read different fields of the record: a turned number stands at point 1 and takes
// the height of its white box from Y4, an upright one stands at point 2. The turned branch returns
// early, so point 2 is not used for it.
void DrawDimensionNumber(const DrawingObject &object, const DrawStyle &style, const DimensionNumberForm &form,
                         bool turned, runtime::Colour colour) {
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::ArcDegreeLabel));
  const bool onWhite = Globals.DimensionNumberOnWhite != 0;
  runtime::SetDrawingMode(onWhite ? runtime::DrawingModeDefault : runtime::DrawingModeTransparent);
  if (turned) {
    const int x = style.XRounded(object.X1);
    const int y = style.YRounded(object.Y1);
    if (onWhite) {
      // The box goes down before the text, which it would otherwise cover. The choice of x can
      // move its left edge by a pixel: at a cell of 16 the box is 10.67 wide, so x = 100.4 gives
      // 89.73, rounded to 90, while the rounded x = 100 gives 89.33, rounded to 89.
      const QRect box = NumberBackingBox(form.BackingBoxFromRoundedX ? x : style.X(object.X1), y, style.Cell,
                                         style.Scaled(object.Y4));
      runtime::DrawBox(box.x(), box.y(), box.width(), box.height(), kWhite);
    }
    runtime::DrawRotatedTextAt(x, y, object.Text, object.IntParam, colour);
    return;
  }
  const int x = style.XRounded(object.X2);
  const int y = style.YRounded(object.Y2);
  if (onWhite) {
    runtime::DrawTextAt(x, y, object.Text, colour, kWhite);
  } else {
    runtime::DrawTextAt(x, y, object.Text, colour);
  }
}

DimensionLineForm BoardDimensionLineForm() {
  return {kDotRadius, false};
}

// Draws the line between its rounded ends first, then adds the marks by the program's end style.
// Marks of a straight line start from the same whole pixels as the line; only an oblique one can
// take the fractional ends, if the form asks for them.
void DrawDimensionLineStroke(const DrawingObject &object, const DrawStyle &style,
                             const DimensionLineForm &form, runtime::Colour colour) {
  const QPoint a(style.XRounded(object.X1), style.YRounded(object.Y1));
  const QPoint b(style.XRounded(object.X2), style.YRounded(object.Y2));
  const bool oblique = object.Kind == K::ObliqueDimensionLine;
  const auto markEnds = [&]() -> std::pair<QPointF, QPointF> {
    if (oblique && form.ObliqueMarksFromExactEnds) {
      return {{style.X(object.X1), style.Y(object.Y1)}, {style.X(object.X2), style.Y(object.Y2)}};
    }
    return {a, b};
  };
  // The mode outlasts a call, and the dots below leave the outlined one set, so it is chosen anew
  // before the line is drawn.
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  runtime::DrawLineBetween(a.x(), a.y(), b.x(), b.y(), colour);
  switch (Globals.DimensionEndStyle) {
  case kDotEnds:
    runtime::SetDrawingMode(runtime::DrawingModeOutlined);
    runtime::DrawCircle(a.x(), a.y(), form.DotRadius, colour);
    runtime::DrawCircle(b.x(), b.y(), form.DotRadius, colour);
    break;
  case kSlashEnds: {
    runtime::SetDrawingMode(runtime::DrawingModeDefault);
    const auto [from, to] = markEnds();
    DrawMarkStrokes(SlashMarks(from, to, oblique, style.Mm()), colour);
    break;
  }
  case kArrowEnds:
    if (oblique) {
      const auto [from, to] = markEnds();
      DrawMarkStrokes(ObliqueArrowFans(from, to, style.Cell), colour);
    } else {
      StraightArrows(object, a, b, colour, style);
    }
    break;
  default:
    break;
  }
}

// The hiding item is asked first, so a hidden record changes neither drawing mode nor font.
// Whatever is neither an extension stroke nor a number falls through to the line drawer, so the
// caller must pass dimension records alone.
void DrawDimensionKind(const DrawingObject &object, const DrawStyle &style) {
  if (IsHiddenByItemWithGrade(shell::ItemNumbers::HideDimensionLines)) {
    return;
  }
  const runtime::Colour colour =
      static_cast<runtime::Colour>(ObjectColour(object, HighlightGroup::Dimensions));
  switch (object.Kind) {
  case K::DimensionExtensionLine:
    runtime::DrawLineBetween(style.XRounded(object.X1), style.YRounded(object.Y1), style.XRounded(object.X2),
                             style.YRounded(object.Y2), colour);
    break;
  case K::DimensionNumber:
    DrawDimensionNumber(object, style, kBoardDimensionNumber,
                        IsMainMenuItemChecked(shell::ItemNumbers::ReadingMethod1), colour);
    break;
  default:
    DrawDimensionLineStroke(object, style, BoardDimensionLineForm(), colour);
    break;
  }
}

} // namespace board
