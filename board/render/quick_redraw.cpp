// The quick mode of RedrawBoard: the page-cache picture and, by working mode, the live
// feedback of the tool in use. It never walks ObjectList.
#include "board/render/quick_redraw.h"

#include "arithmetic/host/calc_box_text.h"
#include "board/board_globals.h"
#include "board/board_settings.h"
#include "board/instruments/sprite_drawing.h"
#include "board/render/board_redraw.h"
#include "board/render/full_page_text.h"
#include "board/render/live_feedback_seams.h"
#include "board/render/script_object_drawing.h"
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
constexpr runtime::Colour kBoxEdgeLines = 0xFFFF0000u;     // opaque blue
constexpr runtime::Colour kScriptRowHighlight = 0xB300FF00u;
constexpr double kBoxInsetMillimetres = 2;
constexpr double kPictureInsetMillimetres = 4;
constexpr double kMarkerTipCells = 2;
constexpr double kMarkerTipCellPart = 1.0 / 3.0;
constexpr double kScriptRowCells = 2;
constexpr QRgb kOpaqueAlpha = 0xFF000000u;

};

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

BoardSprite *CurrentSprite(BoardSpriteList &sprites) {
  return runtime::CurrentElement(sprites);
}

void SetCursorTo(BoardSpriteList &sprites, BoardSpriteList::Storage::iterator it) {
  sprites.cursor() = it;
}

void DrawCalcBoxFeedback(BoardSpriteList &sprites) {
  if (const BoardSprite *box = CurrentSprite(sprites); box != nullptr && box->Name == Names::CalcBox) {
    DrawSprite(*box);
  }
  arithmetic::host::DrawCalcBoxText(0, 0, Globals.WorkMode);
}

// A script graphic stays on the page: a box wider or higher than the sheet less its
// borders is cut back to that size and the picture's inset.
void KeepScriptGraphicOnPage(BoardSprite &box, double millimetre) {
  if (Globals.ScriptElementKind != shell::ScriptElementKindCodes::Graphic) {
    return;
  }
  const double inset = kPictureInsetMillimetres * millimetre;
  const double widest = Globals.SheetWidth - 2.0 * Globals.SheetBorder;
  const double highest = Globals.SheetHeight - 2.0 * Globals.SheetBorder;
  if (box.Width > widest) {
    box.Width = static_cast<float>(widest + inset);
  }
  if (box.Height > highest) {
    box.Height = static_cast<float>(highest + inset);
  }
}

void DrawPictureBoxFeedback(BoardSpriteList &sprites) {
  BoardSprite *box = CurrentSprite(sprites);
  if (box == nullptr) {
    return;
  }
  const double m = MillimetrePixels();
  KeepScriptGraphicOnPage(*box, m);
  const int x = RoundToInteger(box->X + kBoxInsetMillimetres * m);
  const int y = RoundToInteger(box->Y + kBoxInsetMillimetres * m);
  // Before a picture is loaded the frame is drawn alone.
  const bool loaded = runtime::IsImageValid(shell::ImageNumbers::BoxPicture);
  if (loaded && BoxResizeMode == 1) {
    runtime::DuplicateImage(shell::ImageNumbers::BoxPicture, shell::ImageNumbers::BoxPictureScaled);
    const double width = box->Width - kPictureInsetMillimetres * m;
    double height = box->Height - kPictureInsetMillimetres * m;
    const int pictureWidth = runtime::GetImageWidth(shell::ImageNumbers::BoxPicture);
    const int pictureHeight = runtime::GetImageHeight(shell::ImageNumbers::BoxPicture);
    if (runtime::IsControlValid(C::KeepAspectCheck) && runtime::GetControlState(C::KeepAspectCheck) != 0 &&
        pictureWidth > 0 && pictureHeight > 0) {
      height =
          box->Width / (static_cast<double>(pictureWidth) / pictureHeight) - kPictureInsetMillimetres * m;
    }
    runtime::DrawImageAt(runtime::GetImageHandle(shell::ImageNumbers::BoxPictureScaled), x, y,
                         RoundToInteger(width), RoundToInteger(height));
  } else if (loaded) {
    runtime::DrawImageAt(runtime::GetImageHandle(shell::ImageNumbers::BoxPictureScaled), x, y);
  }
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::SetControlBounds(C::BoardTextEditor, RoundToInteger(box->X),
                              RoundToInteger(box->Y + box->Height), RoundToInteger(box->Width),
                              runtime::GetControlHeight(C::BoardTextEditor));
  }
}

}
}

// Every other working mode: the guide rulers the View menu shows and the sprite in use.
void DrawShownSprites(BoardSpriteList &sprites) {
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  for (const BoardSprite &sprite : sprites) {
    if (const ToolSprite *rule = FindToolSprite(sprite.Name);
        rule != nullptr && rule->ShownByMenuItem != 0 && IsMainMenuItemChecked(rule->ShownByMenuItem)) {
      DrawSprite(sprite);
    }
  }
  auto &items = sprites.items();
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (it->Name != Globals.ActiveSpriteName) {
      continue;
    }
    DrawSprite(*it);
    SetCursorTo(sprites, it);
    if (it->Name == Names::TextBox || it->Name == Names::PictureBox) {
      const double inset = kBoxInsetMillimetres * MillimetrePixels();
      const int top = RoundToInteger(it->Y + inset);
      const int bottom = RoundToInteger(it->Y + it->Height - inset);
      const int left = RoundToInteger(it->X + inset);
      const int right = RoundToInteger(it->X + it->Width - inset);
      runtime::DrawLineBetween(0, top, CanvasRight(), top, kBoxEdgeLines);
      runtime::DrawLineBetween(0, bottom, CanvasRight(), bottom, kBoxEdgeLines);
      runtime::DrawLineBetween(left, 0, left, CanvasBottom(), kBoxEdgeLines);
      runtime::DrawLineBetween(right, 0, right, CanvasBottom(), kBoxEdgeLines);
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
// Set while a caller that draws over the quick redraw afterwards has it draw the whole canvas.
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
      behind = runtime::GetCanvasStaleRegion(C::BoardCanvas);
      for (const QRect &rect : written) {
        behind += rect;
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

void DrawCalcBoxEntryFeedback(BoardSpriteList &sprites) {
  DrawCalcBoxFeedback(sprites);
}

// The picture, then the frame over it, whose handle stays in sight on a picture.
void DrawPictureBoxEntryFeedback(BoardSpriteList &sprites) {
  DrawPictureBoxFeedback(sprites);
  DrawShownSprites(sprites);
}
}

void DrawSpritesFeedback(BoardSpriteList &sprites) {
  DrawShownSprites(sprites);
}

void DrawMarkerCrosshair(const FloatPoint &point, bool startMarker) {
  Crosshair(point.X, point.Y, startMarker ? kStartMarkerLines : kEndMarkerLines);
}

void RedrawWholeCanvasQuickly() {
  WholeCanvasAsked = true;
  Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  WholeCanvasAsked = false;
}

// Only the part of the canvas the board area shows is drawn (on a large sheet at a high
// zoom level it is a small part of the canvas); the rest is left stale and catches up when
// it comes into sight or the picture is read whole.
void DrawQuickRedraw(BoardSpriteList &sprites) {
  const ToolRow *row = FindToolRow(Globals.WorkMode);
  const QRect whole(0, 0, runtime::GetOutputWidth(), runtime::GetOutputHeight());
  const QRect view = WholeCanvasAsked ? whole : (ShownCanvasPart(whole) | (CatchUpArea & whole));
  const bool partly = view != whole;
  DrawPageCache(view);
  if (partly) {
    runtime::ClipDrawing(view.x(), view.y(), view.width(), view.height());
  }
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);

  (row != nullptr && row->LiveFeedback != nullptr ? row->LiveFeedback : DrawSpritesFeedback)(sprites);
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script && (row == nullptr || row->MarksScriptRow)) {
    DrawScriptRowHighlight();
  }
  if (row != nullptr && row->FeedbackOverRowMark != nullptr) {
    row->FeedbackOverRowMark();
  }
  if (partly) {
    runtime::UnclipDrawing();
    runtime::SetCanvasRefreshHandler(C::BoardCanvas, CatchUpBoardCanvas);
  }
  runtime::SetCanvasStaleRegion(C::BoardCanvas, partly ? QRegion(whole).subtracted(view) : QRegion());
  runtime::EndDrawing();
}

} // namespace board
