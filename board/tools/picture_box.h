#pragma once
// The picture box.

namespace board {

// Starts the picture box.
void StartPictureBoxTool();
// Writes the placed picture to the page.
void CommitPictureBox();

} // namespace board
