#pragma once
// The drag steps of the board canvas: each moves the dragged sprite (the last element of
// BoardSprites) towards the mouse of the move event's record, within the bounds of the sheet.
#include "board/board_globals.h"
#include "board/drags/drag_geometry.h"
#include "board/tool_frame/board_input.h"
#include "shell/board_items.h"

namespace board {

// The box sprites' drag step, shared by their tools' drags ("Rechenbox", "Actionbox",
// "Moneybox", "Textbox", "Bildbox"): the box goes to the mouse when its tool's bounds (nullptr:
// none) hold the place. The moved box, or nullptr when it stayed.
using BoxDragBounds = DragBounds (*)(const SheetFrame &sheet);
shell::BoardSprite *DragBoxSpriteWithin(const BoardInput &input, BoxDragBounds bounds);
// The text box or picture box grabbed at its bottom-right cell.
void ResizeBoxSprite(const BoardInput &input);

// For the drags that live in their tools' rooms: the sprite being dragged (the last of
// BoardSprites; nullptr for none) and its candidate top-left corner, the grab point under
// the mouse of the move event.
shell::BoardSprite *SpriteUnderDrag();
FloatPoint DragCandidateCorner(const BoardInput &input);
// A segment marker's drag step along the line's orientation, its place shown in the field.
void DragSegmentMarker(const BoardInput &input, int positionField);

} // namespace board
