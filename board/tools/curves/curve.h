#pragma once
// Three- and four-point curves: the handles "AKL", "BKL", "CKL", "DKL" on the board, their
// option buttons and coordinate spins, and the curve through them.
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/tool_descriptor.h"
#include "shell/board_items.h"

namespace board {

// The curve tool: its mode, its two buttons, its panel and its four handles.
extern const ToolDescriptor kCurveTool;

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
// "Kurve einfügen": adds the curve. It is offered once a handle has moved (by its spins or a
// drag) and again after each move: the curve is not added twice unchanged.
void InsertCurveFromButton();
// A handle moved: "Kurve einfügen" and "Übernehmen" can be pressed.
void OfferCurve();

// One drag step of a handle ("AKL", "BKL", "CKL", "DKL"), within the sheet.
void DragCurveHandle(const BoardInput &input);
// The live feedback: every handle with its crosshair, the curve over them.
void DrawCurveToolFeedback(const shell::BoardSpriteList &sprites);
// The release: a moved handle is taken as the curve's point.
void ReleaseCurveTool(const BoardInput &input);
// A line type other than "Hilfslinie" chosen: one the curve cannot draw is refused.
void CurveTakesLineType(int state);

} // namespace board
