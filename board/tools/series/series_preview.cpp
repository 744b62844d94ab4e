#include "board/tools/series/series_preview.h"

#include "board/line_type_combo.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/series/series_geometry.h"
#include "board/tools/series/series_settings.h"
#include "primitives/line_type_strokes.h"
#include "primitives/raster_lines.h"
#include "primitives/vector_strokes.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "runtime/vector_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <cmath>
#include <utility>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace S = LineTypeStates;
using shell::DrawingObject;
using shell::Globals;

constexpr int kOpaque = 255;
constexpr int kChannelMask = 0xFF;
constexpr int kGreenShift = 8;
constexpr int kBlueShift = 16;
constexpr int kBroadPreviewWidth = 2;
constexpr qint64 kSeedColourArea = -1;

runtime::Colour OpaqueColour(std::int32_t colour) {
  return static_cast<runtime::Colour>(colour) | 0xFF000000u;
}

// One line-series or single-line segment in the raster primitive of its line type.
void DrawSegmentInState(const DrawingObject &e, int state, int adjustableWidth) {
  const int x1 = static_cast<int>(std::lround(e.X1));
  const int y1 = static_cast<int>(std::lround(e.Y1));
  const int x2 = static_cast<int>(std::lround(e.X2));
  const int y2 = static_cast<int>(std::lround(e.Y2));
  const LineTypePen pen{.BroadWidth = Globals.BroadLineWidth,
                        .AdjustableWidth = adjustableWidth,
                        .Cell = Globals.CellPixels,
                        .Colour = static_cast<runtime::Colour>(e.Colour)};
  if (!DrawLineOfType(state, x1, y1, x2, y2, pen, kSeriesSegmentLineCalls)) {
    runtime::DrawLineBetween(x1, y1, x2, y2, pen.Colour);
  }
}

// A single line by its own kind.
void DrawSingleLine(const DrawingObject &e) {
  const int x1 = static_cast<int>(std::lround(e.X1));
  const int y1 = static_cast<int>(std::lround(e.Y1));
  const int x2 = static_cast<int>(std::lround(e.X2));
  const int y2 = static_cast<int>(std::lround(e.Y2));
  const LineTypePen pen{.BroadWidth = kBroadPreviewWidth,
                        .AdjustableWidth = AdjustablePreviewWidth(e.Value, Globals.CellPixels),
                        .Cell = Globals.CellPixels,
                        .Colour = static_cast<runtime::Colour>(e.Colour)};
  if (!DrawLineOfType(LineTypeOfKind(e.Kind), x1, y1, x2, y2, pen, kSingleLineLineCalls)) {
    runtime::DrawLineBetween(x1, y1, x2, y2, pen.Colour);
  }
}

// Opens the board canvas for the raster previews. The canvas keeps the drawing mode its
// last drawing set (the quick redraw leaves the tool feedback's alpha blending), in which a
// segment in a colour without alpha would leave no ink: the previews draw opaque.
bool BeginSeriesDrawing() {
  if (!runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {
    return false;
  }
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  return true;
}

} // namespace

void DrawSeriesPreview() {
  if (const ToolRow *row = ToolRowInUse(); row != nullptr && row->FigurePreview != nullptr) {
    row->FigurePreview();
  }
}

// The line series takes the current line type and colour into every segment it draws.
void DrawLineSeriesPreview() {
  if (!BeginSeriesDrawing()) {
    return;
  }
  const int state = SeriesLineTypeState();
  const int adjustable = AdjustablePreviewWidth(Globals.AdjustableLineWidth, Globals.CellPixels);
  for (DrawingObject &e : shell::EditList) {
    e.Colour = Globals.DrawColour;
    e.Kind = NewLineKindOf(state);
    if (state == S::Adjustable) {
      e.Value = Globals.AdjustableLineWidth;
    }
    DrawSegmentInState(e, state, adjustable);
  }
  runtime::EndDrawing();
}

// Each single line keeps the kind it was drawn with.
void DrawSingleLinesPreview() {
  if (!BeginSeriesDrawing()) {
    return;
  }
  for (const DrawingObject &e : std::as_const(shell::EditList)) {
    DrawSingleLine(e);
  }
  runtime::EndDrawing();
}

void DrawFillPointsPreview() {
  if (!BeginSeriesDrawing()) {
    return;
  }
  for (const DrawingObject &e : shell::EditList) {
    runtime::FloodFillArea(static_cast<int>(std::lround(e.X1)), static_cast<int>(std::lround(e.Y1)),
                           kSeedColourArea, OpaqueColour(e.Colour));
  }
  runtime::EndDrawing();
}

void DrawCurveSeriesPreview() {
  runtime::EndDrawing();
  if (!runtime::BeginVectorDrawing(runtime::GetCanvasVectorTarget(C::BoardCanvas))) {
    return;
  }
  const int colour = Globals.DrawColour;
  for (DrawingObject &e : shell::EditList) {
    e.Colour = colour;
    runtime::SetVectorColour(colour & kChannelMask, (colour >> kGreenShift) & kChannelMask,
                             (colour >> kBlueShift) & kChannelMask, kOpaque);
    runtime::MovePathPen(e.X3, e.Y3);
    runtime::AppendPathCurve(e.X3, e.Y3, e.X1, e.Y1, e.X4, e.Y4);
    StrokePathInLineStyle(0, static_cast<runtime::Colour>(colour));
  }
  runtime::EndVectorDrawing();
}

} // namespace board
