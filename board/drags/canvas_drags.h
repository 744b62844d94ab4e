#pragma once
// The drag steps of the board canvas: each moves the dragged sprite (the last element of
// BoardSprites) towards the mouse of the move event, within the bounds of the sheet.
namespace board {

// "HilfslinealW", "HilfslinealS", "HilfslinealD".
void DragGuideRuler();
// "LinealS" sideways and "LinealW" up and down, with the millimetre readings.
void DragPageRuler();
// "Geo".
void DragSetSquare();
// "Zirkel", with the rays around its new centre.
void DragCompass();
// "StreckeVon", "StreckeBis", along the orientation of the line being drawn.
void DragMarker();
// "AKL", "BKL", "CKL", "DKL".
void DragCurveHandle();
// "Rechenbox", "Actionbox", "Moneybox", "Textbox", "Bildbox".
void DragBoxSprite();
// The text box or picture box grabbed at its bottom-right cell.
void ResizeBoxSprite();

} // namespace board
