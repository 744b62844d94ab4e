#pragma once
// The solution box window ("Lösungsbox") with the solution path of a term.
namespace arithmetic::host {

// Draws the solution path of the last evaluation into the solution box window, which stays
// hidden until the "Lösungsbox" button shows it, and offers that button. The box's text and
// cursor (TermText, TypedTextCursor) are as they were.
void ShowSolutionPath();

// Opens the solution box window anew, hidden, with its empty picture; it replaces whatever
// window had its number (the math kit shares it).
void OpenSolutionWindow();

// The solution window and its picture control take the size of the picture drawn for it;
// once drawn, the control shows the picture.
void FitSolutionWindow(int width, int height);
void ShowSolutionPicture(int image);

} // namespace arithmetic::host
