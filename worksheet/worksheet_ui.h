#pragma once
// Numbers of the controls that opening and closing a worksheet show, hide and fill, and
// that shell/numbers.h does not name.
namespace worksheet::WorksheetControls {

inline constexpr int HowToButton = 31;   // "HOWTO": step photos of the worksheet
inline constexpr int EraserButton = 442; // tool button of the object search
inline constexpr int MarkerBar = 178;    // row markers of a script document
inline constexpr int HorizontalRulerField = 479;
inline constexpr int StepReplayControls[] = {52, 53, 85, 86};
// Fields of the main window's status bar.
inline constexpr int StatusImageField = 0;
inline constexpr int StatusTextField = 1;

} // namespace worksheet::WorksheetControls
