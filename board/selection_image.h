#pragma once
// The picture of the selected region of the board.
namespace board {

// Hatches the selection frame (SelectionBoxLeft ... Bottom) on the board, copies the board
// inside it into the selection picture and shows that translucently over the board.
void CaptureSelectionImage();

} // namespace board
