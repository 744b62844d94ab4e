/*
 * Draws a found object in magenta on the board canvas, with its stored lengths brought to the
 * current zoom. A Highlighter opens the drawing when it is made and closes it when it goes, and
 * its methods do nothing if the opening failed. HighlightLine picks the method and the width by
 * the kind of line and asks the View filters for most kinds.
 */
#include "board/tools/selection/eraser_highlight.h"

#include "board/tools/selection/eraser_controls.h"
#include "primitives/line_type_strokes.h"
#include "primitives/raster_lines.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <cmath>

namespace board::eraser {

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;
using shell::DrawingObject;
using shell::Globals;

constexpr Colour kHighlightMagenta = 0xFFFF00FFu;
constexpr float kEraserMillimetresPerCell = 5;

} // namespace

float BoardZoom() {
  // A zoom factor below 1 counts as 1, so a factor of 0 does not shrink every length to nothing.
  return static_cast<float>(std::max(Globals.ZoomFactor, 1));
}

int ScaledToBoard(float stored) {
  return static_cast<int>(std::lround(stored * BoardZoom()));
}

float BoardMillimetre() {
  // The cell size already includes the zoom, so a thickness in millimetres is multiplied by this
  // alone and not by the zoom again.
  return Globals.CellPixels / kEraserMillimetresPerCell;
}

Highlighter::Highlighter()
    : drawing_(runtime::IsControlValid(C::BoardCanvas) &&
               runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {}

Highlighter::~Highlighter() {
  if (drawing_) {
    runtime::EndDrawing();
  }
}

void Highlighter::Line(const DrawingObject &o, int width) const {
  if (drawing_) {
    DrawThickLine(ScaledToBoard(o.X1), ScaledToBoard(o.Y1), ScaledToBoard(o.X2), ScaledToBoard(o.Y2), width,
                  kHighlightMagenta);
  }
}

void Highlighter::Styled(const DrawingObject &o, int width) const {
  if (!drawing_) {
    return;
  }
  const LineTypePen pen{.BroadWidth = width, .Cell = Globals.CellPixels, .Colour = kHighlightMagenta};
  DrawLineOfType(LineTypeOfKind(o.Kind), ScaledToBoard(o.X1), ScaledToBoard(o.Y1), ScaledToBoard(o.X2),
                 ScaledToBoard(o.Y2), pen, kWalkedLineCalls);
}

void Highlighter::Box(int x, int y, int width, int height) const {
  if (drawing_) {
    // A side is at least one pixel, so a thickness of 0.1 at 4 pixels to the millimetre, which
    // rounds to 0, still shows.
    runtime::DrawBox(x, y, std::max(width, 1), std::max(height, 1), kHighlightMagenta);
  }
}

void Highlighter::Arc(const DrawingObject &o, int width, bool dashed) const {
  if (!drawing_) {
    return;
  }
  const float z = BoardZoom();
  // X2 and Y2 hold the two angles of an arc, not a point, so they get the stored offset and no
  // zoom.
  const auto start = static_cast<int>(std::lround(o.X2 + o.AngleOffset));
  const auto end = static_cast<int>(std::lround(o.Y2 + o.AngleOffset));
  // Twice the scaled height of the centre: Y1 100 at zoom 2 gives 400.
  const auto mirror = static_cast<int>(std::lround(2 * o.Y1 * z));
  constexpr float kStep = 1.0F;
  constexpr float kScale = 1.0F;
  if (dashed) {
    DrawDashedArc(o.X1 * z, o.Y1 * z, o.X3 * z, o.Y3 * z, o.X4 * z, o.X4 * z, static_cast<float>(width),
                  kStep, kScale, mirror, kHighlightMagenta, start, end, Globals.CellPixels);
  } else {
    DrawArc(o.X1 * z, o.Y1 * z, o.X3 * z, o.Y3 * z, o.X4 * z, o.X4 * z, static_cast<float>(width), kStep,
            kScale, mirror, kHighlightMagenta, start, end);
  }
}

void Highlighter::Curve(const DrawingObject &o, int width) const {
  if (drawing_) {
    const float z = BoardZoom();
    // The stored points go in as 3, 1, 2, 4; another order would draw a different curve.
    DrawCubicBezier({o.X3 * z, o.Y3 * z}, {o.X1 * z, o.Y1 * z}, {o.X2 * z, o.Y2 * z}, {o.X4 * z, o.Y4 * z},
                    width, kHighlightMagenta);
  }
}

void HighlightLine(const Highlighter &h, const DrawingObject &o) {
  const float mm = BoardMillimetre();
  const bool guidesShown = !Checked(Items::HideGuideLines);
  const bool linesShown = !Checked(Items::HideObjectLines);
  const bool thickShown = !Checked(Items::HideThickLines);
  switch (o.Kind) {
  case K::SetSquareGuideLine:
    if (guidesShown) {
      h.Line(o, kThinHighlightWidth);
    }
    break;
  case K::WideSolidLine:
  case K::WideLine:
    if (linesShown) {
      h.Line(o, Globals.BroadLineWidth);
    }
    break;
  case K::ThinLine:
  case K::MarkerGuideLine:
    if (linesShown) {
      h.Line(o, kThinHighlightWidth);
    }
    break;
  case K::WideDashedLine:
  case K::WideDashDotLine:
  case K::WideDashDoubleDotLine:
    h.Styled(o, Globals.BroadLineWidth);
    break;
  // For level and upright thick lines one extent is a length that follows the zoom and the other a
  // thickness in millimetres.
  case K::ThickLineHorizontal:
    if (thickShown) {
      h.Box(ScaledToBoard(o.X1), ScaledToBoard(o.Y1), ScaledToBoard(o.X2),
            static_cast<int>(std::lround(mm * o.Y2)));
    }
    break;
  case K::ThickLineVertical:
    if (thickShown) {
      h.Box(ScaledToBoard(o.X1), ScaledToBoard(o.Y1), static_cast<int>(std::lround(mm * o.X2)),
            ScaledToBoard(o.Y2));
    }
    break;
  // Any kind not named above lands here, so callers must pass line kinds only. X2 and Y2 are the
  // end point of this line, which is why its thickness stands in X3.
  default: // oblique thick line
    if (thickShown) {
      h.Line(o, static_cast<int>(std::lround(mm * o.X3)));
    }
    break;
  }
}

} // namespace board::eraser
