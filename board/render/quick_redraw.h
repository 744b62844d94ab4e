#pragma once
// The quick mode of the board redraw: the page cache with the live feedback of the working
// mode (moved sprites, guide lines through markers and handles, previews, highlights).
#include "primitives/raster_lines.h"
#include "shell/board_items.h"

namespace board {

// Runs the quick mode on the board canvas, on which the caller has begun raster drawing;
// ends the drawing.
void DrawQuickRedraw(const shell::BoardSpriteList &sprites);
// The quick mode over the whole board canvas, not only the part the board area shows: for
// the previews drawn over it afterwards, which a part brought up to date later would lack.
void RedrawWholeCanvasQuickly();
// While one lives, every quick redraw draws the whole board canvas, as RedrawWholeCanvasQuickly
// does: the full refresh and the zoom renew every pixel of the canvas without hiding it (a
// hidden canvas would hand the keyboard focus on, and the board area would scroll to it).
class WholeCanvasRedraws {
public:
  WholeCanvasRedraws();
  ~WholeCanvasRedraws();
  WholeCanvasRedraws(const WholeCanvasRedraws &) = delete;
  WholeCanvasRedraws &operator=(const WholeCanvasRedraws &) = delete;

private:
  bool Before;
};

// What the quick redraw draws over the page cache, by tool; the tool table names them.
// Every other mode: the guide rulers the View menu shows and the sprite in use, which the
// tools' procedures keep as the list's current element (KeepToolsCurrentSprite).
void DrawSpritesFeedback(const shell::BoardSpriteList &sprites);
// The crosshair across the canvas through a segment marker's point, in the start or the
// end marker's colour.
void DrawMarkerCrosshair(const FloatPoint &point, bool startMarker);

// The point a segment marker marks: (X + cell / 3, Y + 2 cells) of its sprite.
FloatPoint MarkerReferencePointOf(const shell::BoardSprite &sprite);

} // namespace board
