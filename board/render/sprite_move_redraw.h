#pragma once
// A drag step of one sprite redrawn where it changed.
//
// The quick redraw restores what its last frame drew from the page cache and draws the
// feedback again over the part of the canvas the board area shows. When a frame differs from
// the last one only by the place of the sprite it draws first (the same page cache, view,
// canvas left as that frame left it, the same picture by its drawn runs), only the pixels
// whose result can change are drawn: per row, where the picture at the old place differs
// from the picture at the new place (pixels entering or leaving it included), and wherever
// the last frame drew something after the sprite (a preview line, a guide line, a crosshair):
// within the row spans a stroke reported it wrote (the compass's ring, not the square around
// it), all of the rectangle a drawing reported otherwise.
// Those are restored from the page cache and the sprite is blended there; what the frame
// draws after the sprite is drawn as ever. A picture of many short runs (a ruler's ticks and
// figures) is blended whole: finding and redrawing its many changed stretches costs more
// than the blend; so is a move that changes many pixels for the few the picture draws (thin
// legs moved farther than they are wide). Any other frame takes the whole way.
#include "runtime/picture_drawing.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

namespace board {

// The quick redraw's frame begins: `view` is the part of the canvas it draws.
void BeginSpriteMoveFrame(const QRect &view);

// The page cache's restore of `behind` (the stale part and what the canvas was written on
// since the last frame) within the view: true when it is left to the frame's first sprite,
// which finds that only its move changed the frame. The canvas shows the page cache except
// in `behind`; `stale` is the part of the canvas left behind.
bool LeaveRestoreToMovedSprite(const QImage &cache, const QImage &canvas, const QRegion &stale,
                               const QRegion &behind);

// Draws a sprite's picture blended by its drawn runs with its top-left at `at`, as
// runtime::DrawImageAt does; as the frame's first drawing after a move, only where it
// changed.
void DrawSpriteRunsInFrame(int image, const QImage &picture, const runtime::DrawnRuns &runs, QPoint at);
// Called before a sprite's picture is drawn another way.
void BeforeSpriteDrawnWhole();

// The frame's feedback has been drawn: true when it must be drawn once more (something was
// drawn before the restore left to the sprite was done; the restore is done now).
bool FinishSpriteMoveFrame();

// How many pixels of its view the last quick redraw drew again for its sprite's move; -1 when
// it drew the whole view.
qint64 PixelsRedrawnByMove();

} // namespace board
