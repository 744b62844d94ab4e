#pragma once
// The lowest layer of the board: the canvas background, the white sheet and the paper
// ruling of the current page.

namespace sheets {

// The sheet's background on canvas 124. While the canvas does not exist (the first call,
// while the main window is built) it makes the canvas inside the board area instead: at
// (0, 0), the sheet plus half the border in each direction, taking the keyboard focus when
// clicked, the sheet white and the canvas disabled until a worksheet enables it.
void DrawSheetBackground();

} // namespace sheets
