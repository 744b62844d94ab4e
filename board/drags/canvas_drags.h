#pragma once
// The drag steps of the board canvas: each moves the dragged sprite (the last element of
// BoardSprites) towards the mouse of the move event's record, within the bounds of the sheet.
#include "board/tool_frame/board_input.h"

namespace board {

// "HilfslinealW", "HilfslinealS", "HilfslinealD".
void DragGuideRuler(const BoardInput &input);
// "LinealS" sideways and "LinealW" up and down, with the millimetre readings.
void DragPageRuler(const BoardInput &input);
// "Geo".
void DragSetSquare(const BoardInput &input);
// "Zirkel", with the rays around its new centre.
void DragCompass(const BoardInput &input);
// "StreckeVon", "StreckeBis", along the orientation of the line being drawn.
void DragMarker(const BoardInput &input);
// "Rechenbox", "Actionbox", "Moneybox", "Textbox", "Bildbox".
void DragBoxSprite(const BoardInput &input);
// The text box or picture box grabbed at its bottom-right cell.
void ResizeBoxSprite(const BoardInput &input);

} // namespace board
