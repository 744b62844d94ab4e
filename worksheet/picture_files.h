#pragma once
// Loading pictures into the picture box and the picture-choice window.

namespace worksheet {

// Asks for a picture file and loads it: slot 0 into the picture box, 1 and 2 into the
// picture-choice window's first and second picture.
void LoadPictureFile(int slot);

} // namespace worksheet
