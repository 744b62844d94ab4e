#pragma once
// The drawing area of the sheet: the part inside the margins that the rulings and the
// projection grids cover, less the room of the title block.
#include "primitives/draw_style.h"

namespace sheets {

struct SheetDrawingArea {
  float Left = 0; // pixels of the target
  float Top = 0;
  int Width = 0;
  int Height = 0;
};

// Room of the title block: at the left of landscape sheets, at the bottom of portrait
// sheets.
inline constexpr float kLandscapeTitleRoomMm = 34.0f;
inline constexpr float kPortraitTitleRoomMm = 30.0f;

// The drawing area of a document type and paper style on the sheet and with the cell of the
// caller's measures; document types without a sheet format give an empty area at the
// target's origin.
SheetDrawingArea ComputeDrawingArea(const board::DrawStyle &style, int documentType, int paperStyle);

// The area worked out by the last painting of the sheet background.
inline SheetDrawingArea DrawingArea;

} // namespace sheets
