// The quick mode of RedrawBoard: the page-cache picture and, by working mode, the live
// feedback of the tool in use. It never walks ObjectList.
#include "board/render/quick_redraw.h"

#include "board/board_globals.h"
#include "board/board_settings.h"
#include "board/instruments/sprite_drawing.h"
#include "board/render/board_redraw.h"
#include "board/render/full_page_text.h"
#include "board/render/live_feedback_seams.h"
#include "board/render/script_object_drawing.h"
#include "board/render/sprite_move_redraw.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/lines/marker_line_geometry.h"
#include "board/tools/lines/segment_markers.h"
#include "primitives/line_type_strokes.h"
#include "primitives/vector_strokes.h"
#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/line_types.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <QRegion>
#include <vector>

namespace board {

namespace {

using runtime::RoundToInteger;
using shell::BoardSprite;
using shell::BoardSpriteList;
using shell::Globals;
namespace Names = shell::BoardItemNames;
namespace C = shell::ControlNumbers;

constexpr runtime::Colour kStartMarkerLines = 0xB300FF00u; // translucent green
constexpr runtime::Colour kEndMarkerLines = 0xB3FF00FFu;   // translucent magenta
constexpr runtime::Colour kScriptRowHighlight = 0xB300FF00u;
constexpr double kMarkerTipCells = 2;
constexpr double kMarkerTipCellPart = 1.0 / 3.0;
constexpr double kScriptRowCells = 2;
constexpr QRgb kOpaqueAlpha = 0xFF000000u;

int CanvasRight() {
  return RoundToInteger(Globals.SheetWidth + Globals.SheetBorder);
}
int CanvasBottom() {
  return RoundToInteger(Globals.SheetBorder + Globals.SheetHeight);
}

void DrawSprite(const BoardSprite &sprite) {
  DrawSpritePicture(sprite);
}

// A horizontal and a vertical line across the canvas through (x, y).
void Crosshair(double x, double y, runtime::Colour colour) {
  const int px = RoundToInteger(x);
  const int py = RoundToInteger(y);
  runtime::DrawLineBetween(0, py, CanvasRight(), py, colour);
  runtime::DrawLineBetween(px, 0, px, CanvasBottom(), colour);
}

// Every other working mode: the guide rulers the View menu shows and the sprite in use.
void DrawShownSprites(const BoardSpriteList &sprites) {
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  for (const BoardSprite &sprite : sprites) {
    if (const ToolSprite *rule = FindToolSprite(sprite.Name);
        rule != nullptr && rule->ShownByMenuItem != 0 && IsMainMenuItemChecked(rule->ShownByMenuItem)) {
      DrawSprite(sprite);
    }
  }
  for (const BoardSprite &sprite : sprites) {
    if (sprite.Name != Globals.ActiveSpriteName) {
      continue;
    }
    DrawSprite(sprite);
    if (const ToolSprite *owner = FindToolSprite(sprite.Name); owner != nullptr && owner->Shown != nullptr) {
      owner->Shown(sprite);
    }
    return;
  }
}

void DrawScriptRowHighlight() {
  const int cursor = Globals.ScriptMarkerRow;
  if (cursor < 0 || cursor >= static_cast<int>(shell::ScriptRowTops.size())) {
    return;
  }
  const double cell = Globals.CellPixels;
  const int top = RoundToInteger(Globals.SheetBorder + Globals.MarginTop + shell::ScriptRowTops[cursor]);
  const int left = RoundToInteger(kScriptRowCells * cell);
  const int width = RoundToInteger(Globals.MarginLeft);
  const int height = RoundToInteger(kScriptRowCells * cell);
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  runtime::DrawBox(left, top, width, height, kScriptRowHighlight);
  runtime::DrawBox(RoundToInteger(Globals.SheetWidth - Globals.MarginRight), top, width, height,
                   kScriptRowHighlight);
  runtime::DrawLineByExtent(left, top, RoundToInteger(Globals.SheetWidth), 1, kScriptRowHighlight);
}

// The page cache the canvas was last made equal to (except where the canvas is stale), by
// its cache key (the key changes with every write to the picture); 0 while none is.
qint64 ShownPageCacheKey = 0;

// The part of the canvas a catch-up asked for (see CatchUpBoardCanvas); empty otherwise.
QRect CatchUpArea;
// Set while a caller has the quick redraw draw the whole canvas (WholeCanvasRedraws).
bool WholeCanvasAsked = false;

// Copies the rows of `rect` from the page cache onto the canvas, opaque.
void CopyCacheRows(const QImage &cache, QImage &canvas, const QRect &rect) {
  const int first = rect.left();
  const int width = rect.width();
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    const auto *from = reinterpret_cast<const QRgb *>(cache.constScanLine(y)) + first;
    auto *to = reinterpret_cast<QRgb *>(canvas.scanLine(y)) + first;
    for (int x = 0; x < width; ++x) {
      to[x] = from[x] | kOpaqueAlpha;
    }
  }
}

// The part of the canvas the board area shows at its scroll position, in canvas pixels: as
// large as the whole area (frame and scroll bars included), so never less than what a
// pupil sees. The whole canvas while the area or the canvas is missing or hidden.
QRect ShownCanvasPart(const QRect &whole) {
  if (!runtime::IsControlValid(C::BoardArea) || !runtime::IsControlValid(C::BoardCanvas) ||
      runtime::IsControlHidden(C::BoardArea) || runtime::IsControlHidden(C::BoardCanvas)) {
    return whole;
  }
  const int left = static_cast<int>(runtime::GetControlAttribute(C::BoardArea, runtime::ScrollAreaX)) -
                   runtime::GetControlLeft(C::BoardCanvas);
  const int top = static_cast<int>(runtime::GetControlAttribute(C::BoardArea, runtime::ScrollAreaY)) -
                  runtime::GetControlTop(C::BoardCanvas);
  return QRect(left, top, runtime::GetControlWidth(C::BoardArea), runtime::GetControlHeight(C::BoardArea)) &
         whole;
}

// Step 1: the page cache at (0, 0), within `view`. The cache is an opaque copy of the
// canvas at the canvas's size, so while no clip is in force its rows are copied as they
// are (what a copy of the colour channels gives), and once the canvas shows the cache, only
// where the canvas was drawn on since (the feedback of the last redraw and whatever was
// drawn over it) or where it is stale. Otherwise the cache goes through the drawing layer.
void DrawPageCache(const QRect &view) {
  const QImage *cache = runtime::GetImageHandle(shell::ImageNumbers::PageCache);
  QImage *canvas = runtime::CanvasBackingImage(C::BoardCanvas);
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  const std::vector<QRect> written = runtime::TakeCanvasDamage(C::BoardCanvas);
  if (cache != nullptr && canvas != nullptr && cache->size() == canvas->size() &&
      !runtime::GetDrawingClip() && cache->format() == QImage::Format_ARGB32 &&
      canvas->format() == QImage::Format_RGB32) {
    QRegion behind;
    if (cache->cacheKey() != ShownPageCacheKey) {
      behind = canvas->rect();
      ShownPageCacheKey = cache->cacheKey();
    } else {
      const QRegion stale = runtime::GetCanvasStaleRegion(C::BoardCanvas);
      behind = stale;
      for (const QRect &rect : written) {
        behind += rect;
      }
      if (LeaveRestoreToMovedSprite(*cache, *canvas, stale, behind)) {
        return;
      }
    }
    for (const QRect &rect : behind &(view & canvas->rect())) {
      CopyCacheRows(*cache, *canvas, rect);
    }
    return;
  }
  ShownPageCacheKey = 0;
  runtime::DrawImageAt(cache, 0, 0);
}

// Brings a stale part of the board canvas up to date: the quick redraw once more, over the
// part shown and `area`.
void CatchUpBoardCanvas(const QRect &area) {
  CatchUpArea = area;
  const int quick = Globals.QuickRedraw;
  Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  Globals.QuickRedraw = quick;
  CatchUpArea = QRect();
}

} // namespace

FloatPoint MarkerReferencePointOf(const BoardSprite &sprite) {
  return {static_cast<float>(sprite.X + Globals.CellPixels * kMarkerTipCellPart),
          static_cast<float>(sprite.Y + kMarkerTipCells * Globals.CellPixels)};
}

void DrawSpritesFeedback(const BoardSpriteList &sprites) {
  DrawShownSprites(sprites);
}

void DrawMarkerCrosshair(const FloatPoint &point, bool startMarker) {
  Crosshair(point.X, point.Y, startMarker ? kStartMarkerLines : kEndMarkerLines);
}

void RedrawWholeCanvasQuickly() {
  const WholeCanvasRedraws whole;
  Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

WholeCanvasRedraws::WholeCanvasRedraws() : Before(WholeCanvasAsked) {
  WholeCanvasAsked = true;
}

WholeCanvasRedraws::~WholeCanvasRedraws() {
  WholeCanvasAsked = Before;
}

// Only the part of the canvas the board area shows is drawn (on a large sheet at a high
// zoom level it is a small part of the canvas); the rest is left stale and catches up when
// it comes into sight or the picture is read whole.
void DrawQuickRedraw(const BoardSpriteList &sprites) {
  const ToolRow *row = FindToolRow(Globals.WorkMode);
  const QRect whole(0, 0, runtime::GetOutputWidth(), runtime::GetOutputHeight());
  const QRect view = WholeCanvasAsked ? whole : (ShownCanvasPart(whole) | (CatchUpArea & whole));
  const bool partly = view != whole;
  BeginSpriteMoveFrame(view);
  DrawPageCache(view);
  if (partly) {
    runtime::ClipDrawing(view.x(), view.y(), view.width(), view.height());
  }
  const auto drawFeedback = [&] {
    runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
    (row != nullptr && row->LiveFeedback != nullptr ? row->LiveFeedback : DrawSpritesFeedback)(sprites);
    if (Globals.DocumentType == shell::DocumentTypeCodes::Script && (row == nullptr || row->MarksScriptRow)) {
      DrawScriptRowHighlight();
    }
    if (row != nullptr && row->FeedbackOverRowMark != nullptr) {
      row->FeedbackOverRowMark();
    }
  };
  drawFeedback();
  if (FinishSpriteMoveFrame()) {
    drawFeedback();
  }
  if (partly) {
    runtime::UnclipDrawing();
    runtime::SetCanvasRefreshHandler(C::BoardCanvas, CatchUpBoardCanvas);
  }
  runtime::SetCanvasStaleRegion(C::BoardCanvas, partly ? QRegion(whole).subtracted(view) : QRegion());
  runtime::EndDrawing();
}

} // namespace board
