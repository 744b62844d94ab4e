#pragma once
// The drawing area of the sheet: the part inside the margins that the rulings and the
// projection grids cover, less the room of the title block.
#include "shell/global_state.h"

namespace sheets {

struct SheetDrawingArea {
  float Left = 0; // board pixels of the current zoom
  float Top = 0;
  int Width = 0;
  int Height = 0;
};

// Room of the title block: at the left of landscape sheets, at the bottom of portrait
// sheets.
inline constexpr float kLandscapeTitleRoomMm = 34.0f;
inline constexpr float kPortraitTitleRoomMm = 30.0f;

// The drawing area for the document type, paper style and sheet extent of `state`;
// document types without a sheet format give an empty area at the canvas origin.
SheetDrawingArea ComputeDrawingArea(const shell::GlobalState &state);

// The area worked out by the last painting of the sheet background.
inline SheetDrawingArea DrawingArea;

} // namespace sheets
