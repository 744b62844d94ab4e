#pragma once
// The board the render benchmarks draw on: a window with the board canvas and a blank
// A4 landscape sheet, page 1 of 1 current, in idle mode.

namespace benchsupport {

inline constexpr int kBenchWindow = 1;
inline constexpr int kBenchWindowWidth = 1200;
inline constexpr int kBenchWindowHeight = 800;

// Resets the data model, opens the window with the board canvas and puts the sheet of
// `paperStyle` in force at `zoomLevel`.
void OpenBenchBoard(int paperStyle, int zoomLevel);

} // namespace benchsupport
