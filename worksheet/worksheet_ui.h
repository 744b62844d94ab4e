#pragma once
// Numbers of the controls that opening and closing a worksheet show, hide and fill, and
// that shell/numbers.h does not name.
namespace worksheet::WorksheetControls {

inline constexpr int HowToButton = 31;   // "HOWTO": step photos of the worksheet
inline constexpr int EraserButton = 442; // tool button of the object search
inline constexpr int RedoButton = 122;
inline constexpr int UndoButton = 123;
inline constexpr int MarkerBar = 178;      // row markers of a script document
inline constexpr int UnitOptions = 145;    // sheet set-up: unit
inline constexpr int FirstBodyField = 519; // sheet set-up: body and placement, 519 to 524
inline constexpr int LastBodyField = 524;
inline constexpr int HorizontalRulerField = 479;
inline constexpr int StepReplayControls[] = {52, 53, 85, 86};

} // namespace worksheet::WorksheetControls
