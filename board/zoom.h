#pragma once
// The board's zoom: normal (level 5), "+ 100 %" (10) and "+ 200 %" (20).
#include <QString>
#include <cstdint>
#include <vector>

namespace board {

// Puts a zoom level into force: ZoomFactor, CellPixels, the board fonts, the sheet extent
// and margins, the canvas size, the board area's scroll range and the board items, then a
// full refresh at the scroll position the new size leaves. A level other than 5, 10 or 20
// keeps scale and fonts and still runs the rest.
void ApplyZoomLevel(int zoomLevel);
// Shares the main window's splitter for a zoom level: at normal (5) the help pane has its
// share beside the board or the start screen; above it the board reaches the window's edge
// and the help pane is pushed out of view. Other levels leave the splitter as it is.
void ShareSplitterForZoomLevel(int zoomLevel);

// A font in the board-font table: family, point size and style flags.
struct BoardFontSpec {
  int Number;
  const char *Family;
  double Points;
  int Flags;
};
// The board fonts ApplyZoomLevel makes for a level (the full-page text font last),
// with the recorded family and size of the full-page text font; for a level other than
// 5, 10 or 20 nothing.
struct BoardFontSet {
  std::vector<BoardFontSpec> Fonts;
  QString FullPageFamily; // empty: the recorded font stays
  std::int32_t FullPageRecordedSize = 0;
};
BoardFontSet BoardFontsForLevel(int zoomLevel, int rulingClass, int paperStyle, bool handwriting);

// Sheet extent and margins of a document type, in cells; false for a type whose geometry
// stays as it is.
struct SheetCells {
  float Width, Height, Top, Left, Right;
};
bool SheetCellsFor(int documentType, int paperStyle, SheetCells &cells);

// The zoom items of the main menu: an item already checked changes nothing (false); else
// it is checked, the other two cleared, the level saved and the new one applied, and the
// board scrolled and rendered there (true). The view keeps in place the sprite touched last
// where it lies on the sheet and in view, else the middle of what it showed; back at
// "normal", where the sheet's width fits, it shows the sheet's left edge. The caller lays out
// the main window.
bool ChooseZoomItem(int item);

} // namespace board
