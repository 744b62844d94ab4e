#pragma once
// What the main window makes before it opens: its pictures, fonts and scratch images.
#include <span>

namespace shell::program {

struct FontRow {
  int Number;
  const char *Family;
  int Points;
  int Flags; // runtime::FontFlag
};

// The fonts of the board and of several controls, in the order they are made.
std::span<const FontRow> MainWindowFonts();

// Leaves the main window's picture files to be loaded from the program folder when the
// program first names each picture; a missing or unreadable file leaves its number without
// a picture.
void LoadMainWindowPictures();
void MakeMainWindowFonts();
// The colour swatches, the page cache for the sheet size held now and the three-view
// set-up's scratch images.
void MakeScratchImages();

} // namespace shell::program
