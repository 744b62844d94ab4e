#pragma once
// The measures an object drawer or a painter draws with, handed in by its caller beside the
// target the caller opened: the board's renderer hands the board's (the zoomed cell, the
// zoom factor, the view offset, the broad width of the tool settings); a print or a picture
// export hands its own. A stored coordinate (board pixels at zoom level 5) becomes a pixel
// of the target as stored × Zoom − Offset. The sheet painters take the sheet's extent from
// it too.
#include <QFont>

namespace board {

// The sheet on the target, in pixels of the target: its extent, the grey border around it
// (half of it to the left and above the sheet) and the margins of the drawing area.
struct SheetExtent {
  float Width = 0;
  float Height = 0;
  float Border = 0;
  float MarginLeft = 0;
  float MarginRight = 0;
  float MarginTop = 0;
  float MarginBottom = 0;
};

// The board's fonts the painters write with, as made for the target's zoom: the labels (the
// title block's captions, the numbers the objects carry) and the bold Comic Sans (the title
// block's values, the projection grids' captions).
struct DrawFonts {
  QFont Labels;
  QFont Values;
};

struct DrawStyle {
  float Cell = 0;     // one 5-mm grid cell in pixels of the target
  float Zoom = 1;     // target pixels per stored pixel
  int BroadWidth = 0; // the broad line's width in pixels
  float OffsetX = 0;  // the target's left edge, in zoomed pixels
  float OffsetY = 0;  // the target's top edge, in zoomed pixels
  SheetExtent Sheet;  // the sheet as the painters draw it
  DrawFonts Fonts;
  // One pixel of the board as the screen shows it, in pixels of the target: what is laid out
  // in screen pixels (an editor's frame and margin) takes this.
  float ScreenPixel = 1;

  // One millimetre in pixels of the target.
  double Mm() const { return Cell / kMillimetresPerCell; }
  // A stored length in pixels of the target.
  float Scaled(float stored) const { return stored * Zoom; }
  // A stored point on the target.
  double X(float stored) const { return static_cast<double>(Scaled(stored)) - OffsetX; }
  double Y(float stored) const { return static_cast<double>(Scaled(stored)) - OffsetY; }
  int XRounded(float stored) const;
  int YRounded(float stored) const;

  static constexpr double kMillimetresPerCell = 5.0;
};

// The board's measures from the program's globals: the current zoom, its cell and view
// offset, the broad width set for the tools, the sheet and the board's fonts at the current
// zoom.
DrawStyle BoardDrawStyle();

} // namespace board
