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

// New sizes.
void ResizeMainWindow();
void ResizeStepPhotoViewer();

} // namespace shell::program
