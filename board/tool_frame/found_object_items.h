#pragma once
// A found object taken up as a board item: the item put where the object lies at the zoom,
// the tool's anchor there, and what is drawn over the board canvas while it is lifted. The
// search's own take-ups and the tools' take-ups (the picture, the money piece) share them.
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "shell/board_items.h"
#include "shell/drawing_object.h"
#include "shell/numbers.h"

#include <QStringView>

namespace board {

// The tint of a lifted picture or money piece: translucent magenta.
inline constexpr runtime::Colour kFoundObjectLiftTint = 0x53FF00FFu;

// The zoom a take-up places at: the zoom factor, at least 1.
float TakeUpZoom();
// The tool's anchor (ToolAnchorX, ToolAnchorY) at the object's place on the canvas.
void AnchorAtFound(const shell::DrawingObject &found);
// Takes the first board item of that name off the board with its picture.
void RemoveFirstBoardItem(QStringView name);
// Adds a board item on top of the others at the object's place on the canvas; its home is
// the object's stored place. nullptr when the item cannot be made.
shell::BoardSprite *AddBoardItemAtFound(QStringView name, int image, const shell::DrawingObject &found);
// Shows a window of the program, when it is made.
void ShowFoundObjectWindow(int window);

// Draws `draw` on the board canvas, when there is one.
template <typename Draw> void DrawOnBoardCanvas(Draw draw) {
  if (runtime::IsControlValid(shell::ControlNumbers::BoardCanvas) &&
      runtime::BeginDrawing(runtime::GetCanvasDrawTarget(shell::ControlNumbers::BoardCanvas))) {
    draw();
    runtime::EndDrawing();
  }
}

} // namespace board
