/*
 * Turns one mouse move into a new place or size for the dragged sprite, which has to be the last
 * element of BoardSprites before a step runs. A moving step takes the corner that keeps the grab
 * point under the mouse, tests it against the sheet's bounds where there are any, and leaves the
 * sprite where it was if the test fails; nothing is clamped to the edge. Resizing works from the
 * mouse position itself and redraws, which the moving steps do not.
 */
#include "board/drags/canvas_drags.h"

#include "board/board_globals.h"
#include "board/drags/drag_geometry.h"
#include "board/instruments/instrument_globals.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tools/boxes/box_frame.h"
#include "primitives/primitive_globals.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <array>
#include <cmath>
#include <optional>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;

shell::BoardSprite *DraggedSprite() {
  auto &items = shell::BoardSprites.items();
  return items.empty() ? nullptr : &items.back();
}

// The candidate top-left corner: the grab point stays under the mouse.
float CandidateX(const BoardInput &input) {
  // With the mouse at 120 and a grab offset of 15 the corner goes to 105.
  return static_cast<float>(input.CanvasX) - static_cast<float>(SpriteGrabOffsetX);
}
float CandidateY(const BoardInput &input) {
  return static_cast<float>(input.CanvasY) - static_cast<float>(SpriteGrabOffsetY);
}

void SetTextIfBuilt(int control, const QString &text) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlText(control, text);
  }
}

QString NearestInteger(float v) {
  return QString::number(std::lround(v));
}

} // namespace

void DragSegmentMarker(const BoardInput &input, int positionField) {
  shell::BoardSprite *sprite = DraggedSprite();
  if (sprite == nullptr) {
    return;
  }
  const float x = CandidateX(input);
  const float y = CandidateY(input);
  // Both coordinates must lie within the bounds, even the one that the orientation then ignores.
  if (!MarkerBounds(CurrentSheetFrame()).Holds(x, y)) {
    return;
  }
  const int orientation = shell::Globals.LineOrientation;
  // Orientation 0 moves the marker along x only, 1 along y only, and any other value along both.
  if (orientation != 1) {
    sprite->X = x;
  }
  if (orientation != 0) {
    sprite->Y = y;
  }
  // The text is built from the sprite, not from the candidate, so a locked axis shows the
  // coordinate it kept.
  const QString text =
      QStringLiteral("x=%1   y=%2").arg(NearestInteger(sprite->X), NearestInteger(sprite->Y));
  SetTextIfBuilt(positionField, text);
}

shell::BoardSprite *DragBoxSpriteWithin(const BoardInput &input, BoxDragBounds bounds) {
  shell::BoardSprite *sprite = DraggedSprite();
  if (sprite == nullptr) {
    return nullptr;
  }
  const float x = CandidateX(input);
  const float y = CandidateY(input);
  // The nullptr result tells the caller that nothing moved, whether for want of a sprite or
  // because the place was refused.
  if (bounds != nullptr && !bounds(CurrentSheetFrame()).Holds(x, y)) {
    return nullptr;
  }
  sprite->X = x;
  sprite->Y = y;
  return sprite;
}

void ResizeBoxSprite(const BoardInput &input) {
  shell::BoardSprite *sprite = DraggedSprite();
  if (sprite == nullptr) {
    return;
  }
  const BoxSize size =
      ResizedBox(sprite->X, sprite->Y, {sprite->Width, sprite->Height}, static_cast<float>(input.CanvasX),
                 static_cast<float>(input.CanvasY), shell::Globals.CellPixels);
  // The size is stored before the frame image is rebuilt: that call takes no arguments, so it can
  // learn the new size only from shared state.
  sprite->Width = size.Width;
  sprite->Height = size.Height;
  RebuildBoxFrameImage();
  shell::Globals.QuickRedraw = 1;
  // A tool with its own Resized step takes over here, and the general redraw and the editor's
  // placing below are skipped.
  if (const ToolSprite *rule = FindToolSprite(sprite->Name); rule != nullptr && rule->Resized != nullptr) {
    rule->Resized();
    return;
  }
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    // The editor sits directly under the box and takes its width: a box at y 100 with height 60
    // puts the editor's top at 160.
    runtime::SetControlBounds(C::BoardTextEditor, static_cast<int>(std::lround(sprite->X)),
                              static_cast<int>(std::lround(sprite->Y + sprite->Height)),
                              static_cast<int>(std::lround(sprite->Width)), runtime::kKeepCoordinate);
  }
}

shell::BoardSprite *SpriteUnderDrag() {
  return DraggedSprite();
}

FloatPoint DragCandidateCorner(const BoardInput &input) {
  return {CandidateX(input), CandidateY(input)};
}

} // namespace board
