#pragma once
// The task, result and action boxes on the board: their start, their commit and the
// reopening of a stored box.

#include "board/drags/canvas_drags.h"
#include "board/tool_frame/tool_descriptor.h"

#include <cstdint>

namespace board {

// The calculation boxes as the board's tools are registered (calc_box_tool.cpp): the task
// box, the solution view, the Actionbox's task entry, the result box and the layer move,
// the task and result box buttons, "Lösungsbox", the answer bar and the marker "Rechenbox".
extern const ToolDescriptor kCalcBoxesTool;
// The drag of a box whose place is the tool's anchor ("Rechenbox", "Actionbox", "Moneybox"):
// the box goes to the mouse within the bounds (nullptr: none), the anchor with it.
void KeepDraggedBoxAsAnchor(const BoardInput &input, BoxDragBounds bounds);
// The marker's drag: anywhere, the anchor with it.
void DragCalcBox(const BoardInput &input);
// Their release: the marker snaps onto the grid.
void ReleaseCalcBoxEntry(const BoardInput &input);
// The quick redraw while a box is typed: the marker and the box's text.
void DrawCalcBoxEntryFeedback(const shell::BoardSpriteList &sprites);
// Task box (typing mode): commits when a field is chosen or any text exists, else says so.
void CommitTaskBoxEntry();
// Solution view: commits when the solution field is chosen or a term exists.
void CommitSolutionBoxEntry();
// Result box: a box taken from the board goes back to its new place; else the new box is
// committed when it holds a term.
void CommitResultBoxEntry();
// The message when a calculation box holds no task.
inline constexpr char kNoTaskTitle[] = "Ergebnis";
inline constexpr char kNoTaskText[] = "Es ist keine Aufgabe vorhanden!";

// What the box tools keep between their start and their commit.
struct CalcBoxToolState {
  std::int32_t ToolImage = 0; // the marker's picture, made at the start
};
inline CalcBoxToolState CalcBoxTool;

// The head id of a stored box taken back into its tool for editing: the box stays hidden on
// the page until the commit replaces it. 0 when the box being typed is a new one.
inline std::int32_t ReopenedBoxId = 0;

// Starts the box tool of the tool button: the task box (443), the result box (421) or the
// Actionbox (414), with its marker "Rechenbox" on the grid and its fields emptied.
void ActivateCalcBoxTool(int button);

// The object search's find of a box taken up (a member found is no find: NextCandidate). A
// task box's texts go into the box fields (a box without members ends the search without a
// hit); a result box or Actionbox goes back into its entry mode as cells in the pick colour,
// with "Übernehmen" and the step arrows in the object-control window.
TakeUp TakeUpTaskBox(const shell::DrawingObject &head);
TakeUp TakeUpResultBox(const shell::DrawingObject &head);
TakeUp TakeUpActionBox(const shell::DrawingObject &head);

// Reopens the task, result or action box with that head id in its entry tool.
void EditSelectedCalcBox(std::int32_t id);

// Writes the task or result box to the page: a head with the box's place and size, one
// record per line of the main text and, for a task box, of each further layer. No undo
// record is written; a reopened box is replaced.
void CommitCalcBox();
// Writes the action box to the page.
void CommitActionBox();

} // namespace board
