#pragma once
// The picture box.

namespace board {

// Writes the placed picture to the page.
void CommitPictureBox();

} // namespace board
