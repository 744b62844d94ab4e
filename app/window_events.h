#pragma once
// What the close box and a new size do, for the windows that handle them.
namespace shell::program {

// Close boxes.
void ClosePersonalSettings();
void CloseAssignmentData();
void CloseStepPhotoViewer();
void CloseMathKit();
void CloseScaleCalculator();
void CloseTimesTable();
void CloseOrientation();

// The windows still shown beside the main window closed as each one's own close box
// closes it: the sheet properties of the current page are taken as confirmed, the aids and
// the calculator go away. Before the program ends and before the worksheet is closed, so
// that what the windows hold goes into the saved worksheet.
void CloseShownWindowsByTheirCloseBoxes();

// New sizes.
void ResizeMainWindow();
void ResizeStepPhotoViewer();

} // namespace shell::program
