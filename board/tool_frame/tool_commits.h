#pragma once
// The commits of "Übernehmen" that decide between procedures: the calculation boxes with
// their "no task" message, moved boxes and money pieces, series, selections.
#include "shell/drawing_object.h"

#include <optional>

namespace board {

// Task box (typing mode): commits when a field is chosen or any text exists, else says so.
void CommitTaskBoxEntry();
// Solution view: commits when the solution field is chosen or a term exists.
void CommitSolutionBoxEntry();
// Result box: a box taken from the board goes back to its new place; else the new box is
// committed when it holds a term.
void CommitResultBoxEntry();
// Text box: commits, then offers "N E U".
void CommitTextBoxEntry();
// Money box: a piece moved on the board is written at its new place, else the new piece.
void CommitMoneyEntry();

// True while EditedObjectId names an object of the page that was taken up to be moved.
bool IsBoxTakenFromBoard();

// The change of a money piece moved on the board: the piece before and after the move, or
// nothing when no object is the picked piece. The object list is left as it is: the commit
// writes the change through the edit path.
struct ObjectChange {
  shell::DrawingObject Before;
  shell::DrawingObject After;
};
std::optional<ObjectChange> MoveMoneyPieceToSprite(float spriteX, float spriteY);

// The message when a calculation box holds no task.
inline constexpr char kNoTaskTitle[] = "Ergebnis";
inline constexpr char kNoTaskText[] = "Es ist keine Aufgabe vorhanden!";

} // namespace board
