#pragma once
// The board redraw: the full render of the current page and the quick mode over the page
// cache, and the refreshes that renew the page cache.
#include "primitives/draw_style.h"
#include "shell/board_items.h"

#include <cstdint>

namespace board {

// Renders the canvas: with QuickRedraw 0 the whole page in its passes by kind (or the
// layer view); with 1 the page cache and the live feedback of the working mode.
void RedrawBoard(int canvas, shell::BoardSpriteList &sprites);

// The step replay's picture on the canvas: the page background, every object of the current
// page in list order up to and including the one with `lastId` (all when none has it),
// suppressed and view-hidden ones too, and the sheet frame; no board items.
void RedrawObjectsUpToId(int canvas, std::int32_t lastId);

// The full render of the current page on the raster output the caller opened, with the
// caller's measures: the page background, the page's visible objects in their passes by
// kind (or the layer view) and the sheet frame, all on the sheet of the measures. The
// drawing is ended at the end. Returns the sheet the page was drawn on (an A3 title block
// sets its margins). The board's renderer calls it on the board canvas; a picture or a
// printed page may be the target too.
SheetExtent RenderCurrentPage(const DrawStyle &style);

// Renders every object of the current page again, renews the page cache from it and
// composes the board items over it. While a GatheredBoardRefresh lives, it is only noted.
void RefreshBoardFull();

// Gathers the full refreshes asked for while it lives into one, made when the outermost
// one ends, with the state of that moment. For steps that refresh the board one after the
// other without anything being shown between them (building a worksheet's menu sets the
// zoom, the layer view and the tool bar in turn): only the last picture is ever seen, and
// the page need not be drawn for each of them.
class GatheredBoardRefresh {
public:
  GatheredBoardRefresh();
  ~GatheredBoardRefresh();
  GatheredBoardRefresh(const GatheredBoardRefresh &) = delete;
  GatheredBoardRefresh &operator=(const GatheredBoardRefresh &) = delete;
};

// The refresh after a View switch changed.
void RefreshBoardAfterViewChange();

// Builds the page cache for the layered view: the other layers, the frame, the white veil
// and the current layer on top (without veil while the opaque layer view is checked).
void RedrawBoardWithLayers(int canvas, shell::BoardSpriteList &sprites);

} // namespace board
