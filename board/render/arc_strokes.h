#pragma once
// The stroke of an arc record, the same on the board and on the printer page up to the
// target's measures: centre (X1, Y1), start (X3, Y3) and end (X4, Y4) mapped by the style,
// the angles X2 and Y2 plus AngleOffset in whole degrees, chords of one degree at scale 1,
// plain or dashed in dashes of the style's cell, in drawing mode 0.
#include "primitives/draw_style.h"
#include "runtime/colours.h"
#include "shell/drawing_object.h"

namespace board {

// Where the mirror line lies that makes the arc primitives count the angles counter-clockwise
// about the centre.
enum class ArcMirror {
  BoardView,    // twice the zoomed centre less the view offset once (the board's rule)
  TargetCentre, // twice the centre as mapped onto the target (the printer page's rule)
};

// What sets one arc apart from another, and one target's rule from the other's.
struct ArcStroke {
  float Width = 1;
  bool Dashed = false;
  ArcMirror Mirror = ArcMirror::BoardView;
};

void DrawArcStroke(const shell::DrawingObject &object, const DrawStyle &style, const ArcStroke &stroke,
                   runtime::Colour colour);

} // namespace board
