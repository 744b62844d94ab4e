#pragma once
// Board scale: the display scale of the screen, the zoom levels and the conversion
// between stored coordinates and canvas pixels. One grid cell is 5 mm.
#include <cstdint>

namespace shell {

// Zoom and sheet extent at start.
inline constexpr float StartZoomLevel = 5.0f;
inline constexpr int ReferenceScreenDpi = 96; // the DPI of 100 % display scaling
inline constexpr float SheetLongSideCells = 59.4f;
inline constexpr float SheetShortSideCells = 42.0f;
inline constexpr float WorksheetBorderCells = 4.0f;  // border once a worksheet is shown
inline constexpr float StartScreenBorderPart = 0.1f; // start screen: a tenth of the sheet height

// Sheet margins in grid cells (left, right, top, bottom).
struct SheetMarginCells {
  float Left, Right, Top, Bottom;
};
inline constexpr SheetMarginCells PortraitMarginCells{4, 2, 2, 2};
inline constexpr SheetMarginCells LandscapeMarginCells{2, 2, 4, 2};

// The screen's dots per inch as the runtime reads them (runtime::GetScreenDpi), rounded.
int ReadScreenDpi();

// Display scale of a screen, in single precision as the program has always stored it:
// 96 dpi gives 14.999999 pixels per cell, 120 dpi 18.75, 144 dpi 22.499998.
struct DisplayScale {
  float DisplayScalePercent;
  float CellPixels; // at zoom level 5
};
DisplayScale ComputeDisplayScale(int screenDpi);

// Sets ScreenDpi, ZoomLevel 5, DisplayScalePercent, CellPixels and BaseCellPixels.
void ApplyDisplayScale(int screenDpi);

// Pixels per grid cell at a zoom level for a display scale.
float CellPixelsAt(float zoomLevel, float displayScalePercent);

// ZoomFactor of zoom level 5, 10 or 20 (1, 2, 4); 0 for any other level.
std::int32_t ZoomFactorForLevel(float zoomLevel);

// Sets ZoomLevel, ZoomFactor and CellPixels for level 5, 10 or 20; refuses (false,
// nothing changed) any other level.
bool SetZoomScale(float zoomLevel);

// Stored coordinates are board pixels at zoom level 5: canvas = stored x ZoomFactor.
// While ZoomFactor is still 0 (before the first zoom change, at zoom level 5) both take
// the factor of level 5, so nothing is ever divided by zero.
float StoredToCanvas(float stored);
float CanvasToStored(float canvas);

} // namespace shell
