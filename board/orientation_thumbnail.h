#pragma once
// The orientation window: the whole board drawn small, of one size at every zoom level.
#include <QSize>

namespace board {

// The thumbnail's size for a canvas of the sheet's width and height plus half the border
// (board pixels of the zoom level): half the canvas at level 5, a quarter at 10, an eighth
// at 20.
QSize OrientationThumbnailSize(float sheetWidth, float sheetHeight, float sheetBorder, float zoomLevel);

// Opens the orientation window in the middle of the screen, above every other window, and
// redraws the board. An open orientation window is raised instead of a second one.
void OpenOrientationWindow();
// Draws the board canvas into the thumbnail while the orientation window is open.
void UpdateOrientationThumbnail();
// Item "Orientierunsfenster anzeigen": only while the board is idle.
void ShowOrientationWindowItem();

} // namespace board
