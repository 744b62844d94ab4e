// The refreshes that renew the page-cache picture: the full refresh with its parking
// of the sprites that must not be burnt into the cache, and the layered view.
#include "board/board_settings.h"
#include "board/drags/frame_drag.h"
#include "board/render/board_redraw.h"
#include "board/render/box_object_drawing.h"
#include "board/render/object_drawing.h"
#include "board/render/object_drawing_kinds.h"
#include "board/render/page_background.h"
#include "board/render/page_layout.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/instruments/compass_rays.h"
#include "paper/paper_colours.h"
#include "paper/sheet_frame.h"
#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"

#include <cmath>
#include <vector>

namespace board {

namespace {

using runtime::RoundToInteger;
using shell::BoardSprite;
using shell::Globals;
namespace Names = shell::BoardItemNames;
namespace C = shell::ControlNumbers;

constexpr int kPageCache = shell::ImageNumbers::PageCache;
constexpr int kFarBelowSheets = 2;

// One of a pair parked together (the segment markers).
bool IsParkedWithPartner(QStringView name) {
  const ToolSprite *rule = FindToolSprite(name);
  return rule != nullptr && rule->ParkedWithPartner;
}

// The sprites a tool has parked beside the sheet together (the curve's handles).
bool IsParkedBesideSheet(QStringView name) {
  const ToolSprite *sprite = FindToolSprite(name);
  return sprite != nullptr && sprite->ParkedBesideSheet;
}

// A sprite the View menu shows in every mode (the guide rulers).
bool IsShownByMenu(QStringView name) {
  const ToolSprite *rule = FindToolSprite(name);
  return rule != nullptr && rule->ShownByMenuItem != 0;
}

// What the refresh moved out of the visible area and puts back afterwards.
enum class Parked { Nothing, Markers, Handles, SpriteInUse };

Parked ParkSpritesForCache() {
  const float rightOfSheet = Globals.SheetWidth + Globals.SheetBorder;
  const float belowSheet = Globals.SheetHeight + Globals.SheetBorder;
  for (BoardSprite &sprite : shell::BoardSprites) {
    if (const ToolSprite *rule = FindToolSprite(sprite.Name);
        rule != nullptr && rule->ParkedForCache != nullptr) {
      rule->ParkedForCache(sprite);
    }
  }
  Parked parked = Parked::Nothing;
  const ToolRow *tool = ToolRowInUse();
  const QString &active = Globals.ActiveSpriteName;
  if (!active.isEmpty()) {
    if (IsParkedWithPartner(active)) {
      parked = Parked::Markers;
    } else if (IsParkedBesideSheet(active) || (tool != nullptr && tool->ParksCurveHandles)) {
      parked = Parked::Handles;
    } else {
      parked = Parked::SpriteInUse;
    }
    for (BoardSprite &sprite : shell::BoardSprites) {
      if (parked == Parked::Markers && IsParkedWithPartner(sprite.Name)) {
        sprite.X = std::round(sprite.X) + rightOfSheet;
      } else if (parked == Parked::Handles && IsParkedBesideSheet(sprite.Name)) {
        sprite.X = std::round(sprite.X) + rightOfSheet;
        sprite.Y = std::round(sprite.Y);
      } else if (parked == Parked::SpriteInUse && sprite.Name == active) {
        SpriteReferenceX = sprite.X;
        SpriteReferenceY = sprite.Y;
        sprite.Y = belowSheet;
      } else if (parked == Parked::SpriteInUse && IsShownByMenu(sprite.Name) &&
                 (tool == nullptr || !tool->KeepsGuideRulers)) {
        sprite.X = 0;
        sprite.Y = belowSheet;
      }
    }
  }
  for (BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Y == 0) {
      sprite.Y = kFarBelowSheets * Globals.SheetHeight;
    }
  }
  return parked;
}

void PutBackParkedSprites(Parked parked) {
  const float rightOfSheet = Globals.SheetWidth + Globals.SheetBorder;
  for (BoardSprite &sprite : shell::BoardSprites) {
    if ((parked == Parked::Markers && IsParkedWithPartner(sprite.Name)) ||
        (parked == Parked::Handles && IsParkedBesideSheet(sprite.Name))) {
      sprite.X -= rightOfSheet;
    } else if (parked == Parked::SpriteInUse && sprite.Name == Globals.ActiveSpriteName) {
      sprite.X = SpriteReferenceX;
      sprite.Y = SpriteReferenceY;
    }
  }
}

QSize PageCacheSize() {
  return {RoundToInteger(Globals.SheetWidth + Globals.SheetBorder / 2),
          RoundToInteger(Globals.SheetHeight + Globals.SheetBorder / 2)};
}

// Makes the page cache anew at the canvas size; an empty sheet gets no cache.
void RemakePageCache() {
  if (runtime::IsImageValid(kPageCache)) {
    runtime::DisposeImage(kPageCache);
  }
  const QSize size = PageCacheSize();
  if (size.width() > 0 && size.height() > 0 && runtime::IsImageSizeAllowed(size.width(), size.height())) {
    runtime::MakeImage(kPageCache, size.width(), size.height(), runtime::kImageDepth32);
  }
}

void CopyCanvasIntoPageCache() {
  const QImage *canvas = runtime::CanvasBackingImage(C::BoardCanvas);
  if (canvas == nullptr || !runtime::IsImageValid(kPageCache)) {
    return;
  }
  if (runtime::BeginDrawing(runtime::GetImageDrawTarget(kPageCache))) {
    runtime::UnclipDrawing();
    runtime::SetDrawingMode(runtime::DrawingModeDefault);
    runtime::DrawImageAt(canvas, 0, 0);
    runtime::EndDrawing();
  }
}

// While a picture or a formula is being placed on a script page, the page cache holds only
// the empty sheet: the element being made is drawn over it by its own tool.
bool CachesOnlyTheEmptySheet() {
  namespace Kinds = shell::ScriptElementKindCodes;
  return Globals.DocumentType == shell::DocumentTypeCodes::Script &&
         (Globals.ScriptElementKind == Kinds::Graphic || Globals.ScriptElementKind == Kinds::Formula);
}

void PaintEmptySheetIntoPageCache() {
  if (!runtime::IsImageValid(kPageCache) || !runtime::BeginDrawing(runtime::GetImageDrawTarget(kPageCache))) {
    return;
  }
  const float h = Globals.SheetBorder / 2;
  runtime::UnclipDrawing();
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  const QSize size = PageCacheSize();
  runtime::DrawBox(0, 0, size.width(), size.height(), sheets::kCanvasGrey);
  runtime::DrawBox(RoundToInteger(h), RoundToInteger(h), RoundToInteger(Globals.SheetWidth),
                   RoundToInteger(Globals.SheetHeight), sheets::kSheetWhite);
  runtime::EndDrawing();
}

bool IsVisible(const shell::DrawingObject &object) {
  return object.Suppressed == 0 && object.ViewHidden == 0;
}

// Draws the records of the current page the test accepts on `target`, beginning drawing
// there again where the frame or a record before ended it.
template <typename Accept>
void DrawObjectsWhere(const runtime::DrawTarget &target, const DrawStyle &style, Accept accept) {
  // A copy: a drawer may change the list, which would remake the index under the walk.
  const std::vector<shell::ObjectRecordList::iterator> page = shell::PageRecords(Globals.CurrentPage);
  for (const auto it : page) {
    if (accept(*it)) {
      if (!runtime::IsDrawing() || runtime::CurrentDrawTarget() != target) {
        runtime::BeginDrawing(target);
      }
      DrawObject(*it, style);
    }
  }
}

// The records the layered view's cache draws, in the order it draws them: the other layers
// (unless the layer view is opaque), then the current layer.
std::vector<const shell::DrawingObject *> RecordsOfTheLayeredCache() {
  const int current = Globals.CurrentLayer;
  const bool opaque = IsMainMenuItemChecked(shell::ItemNumbers::OpaqueLayerView);
  std::vector<const shell::DrawingObject *> others;
  std::vector<const shell::DrawingObject *> onCurrent;
  for (const auto &it : shell::PageRecords(Globals.CurrentPage)) {
    if (IsVisible(*it)) {
      if (it->Layer == current) {
        onCurrent.push_back(&*it);
      } else if (!opaque) {
        others.push_back(&*it);
      }
    }
  }
  others.insert(others.end(), onCurrent.begin(), onCurrent.end());
  return others;
}

// The open GatheredBoardRefresh scopes and whether a refresh was asked for within them.
struct RefreshGathering {
  int Depth = 0;
  bool Asked = false;
};
RefreshGathering GatheredRefreshes;

} // namespace

GatheredBoardRefresh::GatheredBoardRefresh() {
  ++GatheredRefreshes.Depth;
}

GatheredBoardRefresh::~GatheredBoardRefresh() {
  if (--GatheredRefreshes.Depth == 0 && GatheredRefreshes.Asked) {
    GatheredRefreshes.Asked = false;
    RefreshBoardFull();
  }
}

void RefreshBoardFull() {
  if (GatheredRefreshes.Depth > 0) {
    GatheredRefreshes.Asked = true;
    return;
  }
  // The canvas stays shown (and keeps the keyboard focus) while its every pixel is renewed.
  const WholeCanvasRedraws whole;
  const Parked parked = ParkSpritesForCache();
  RemakePageCache();
  if (CachesOnlyTheEmptySheet()) {
    PaintEmptySheetIntoPageCache();
  } else {
    Globals.QuickRedraw = 0;
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
    CopyCanvasIntoPageCache();
  }
  PutBackParkedSprites(parked);
  if (const ToolSprite *inUse = FindToolSprite(Globals.ActiveSpriteName);
      inUse != nullptr && inUse->Refreshed != nullptr) {
    inUse->Refreshed();
  } else if (const ToolRow *tool = ToolRowInUse(); tool == nullptr || tool->QuickRedrawAfterRefresh) {
    Globals.QuickRedraw = 1;
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  runtime::SetControlHidden(C::BoardCanvas, false);
}

void RefreshBoardAfterViewChange() {
  RefreshBoardFull();
}

void RedrawBoardWithLayers(int canvas, shell::BoardSpriteList &sprites) {
  runtime::EndDrawing();
  const runtime::DrawTarget target = runtime::GetCanvasDrawTarget(canvas);
  if (runtime::BeginDrawing(target)) {
    const DrawStyle style = BoardDrawStyle();
    runtime::UnclipDrawing();
    LayOutPageRecords(RecordsOfTheLayeredCache(), style);
    ForgetDrawnBox();
    ResetSeriesPath();
    const SheetExtent sheet = DrawPageBackground(style);
    KeepBoardSheetMargins(sheet);
    const int current = Globals.CurrentLayer;
    const bool opaque = IsMainMenuItemChecked(shell::ItemNumbers::OpaqueLayerView);
    if (!opaque) {
      DrawObjectsWhere(target, style, [current](const shell::DrawingObject &o) {
        return IsVisible(o) && o.Layer != current;
      });
    }
    sheets::DrawSheetFrame(sheet, TakePendingRubberBand());
    if (!opaque) {
      DrawWhiteVeil(target);
    }
    DrawObjectsWhere(target, style,
                     [current](const shell::DrawingObject &o) { return IsVisible(o) && o.Layer == current; });
    runtime::EndDrawing();
  }
  if (!Globals.ActiveSpriteName.isEmpty()) {
    KeepSpriteOnStow = 0;
    StowToolSprites();
  }
  if (!runtime::IsImageValid(kPageCache)) {
    RemakePageCache();
  }
  CopyCanvasIntoPageCache();
  Globals.QuickRedraw = 1;
  RedrawBoard(canvas, sprites);
}

} // namespace board
