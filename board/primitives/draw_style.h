#pragma once
// The measures an object drawer or a painter draws with, handed in by its caller beside the
// target the caller opened: the board's renderer hands the board's (the zoomed cell, the
// zoom factor, the view offset, the broad width of the tool settings); a print or a picture
// export hands its own. A stored coordinate (board pixels at zoom level 5) becomes a pixel
// of the target as stored × Zoom − Offset.
namespace board {

struct DrawStyle {
  float Cell = 0;     // one 5-mm grid cell in pixels of the target
  float Zoom = 1;     // target pixels per stored pixel
  int BroadWidth = 0; // the broad line's width in pixels
  float OffsetX = 0;  // the target's left edge, in zoomed pixels
  float OffsetY = 0;  // the target's top edge, in zoomed pixels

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
// offset, and the broad width set for the tools.
DrawStyle BoardDrawStyle();

} // namespace board
