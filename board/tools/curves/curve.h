#pragma once
// Three- and four-point curves: the handles "AKL", "BKL", "CKL", "DKL" on the board, their
// option buttons and coordinate spins, and the curve through them.

namespace board {

// Starts the curve tool with CurvePointCount handles.
void StartCurveTool();
// Adds the curve through the handles to the page; the handles stay, so the tool goes on.
void AddCurveObject();
// Makes the handle of an option button the one in use: only its spins are enabled. Any
// other number leaves the handle in use as it was and every spin disabled.
void SelectCurveHandle(int button);
// A coordinate spin of the handle in use: the handle and its point take the spin's number.
void MoveCurveHandleBySpin(int spin);
// Copies the position of the handle in use into its point.
void TrackCurveHandleMoves();
// The mouse released in the curve tool: the curve's point follows the handle when the
// move-line box is checked. The release's one redraw is the canvas release's.
void ReleaseCurveHandle();
// "Kurve einfügen": adds the curve.
void InsertCurveFromButton();

} // namespace board
