#pragma once
// The picture box.

#include <cstdint>

namespace board {

// Reopens the picture object with that id in the picture box, at its place and size.
void EditPictureBox(std::int32_t id);

// Writes the placed picture to the page.
void CommitPictureBox();

} // namespace board
