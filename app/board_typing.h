#pragma once
// Typing on the board: the typed characters of the task box, the Actionbox task and the
// result-box term, the "=" that checks a task, the cursor keys, Delete and Return of the
// main window, and its Alt keys. Each handler acts on the current event; the texts they
// type into and the rules they type by are the calculation box's in use
// (board/tools/boxes/calc_box_typing.h).

namespace shell::program {

// Typed characters, by working mode.
void TypeIntoTaskBox();   // 8
void TypeActionBoxTask(); // 42
void TypeResultBoxTerm(); // 43

// Keys of the main window.
void MoveTypingCursorLeft();
void MoveTypingCursorRight();
void DeleteAtTypingCursor();
void MoveTypingCursorUp();
void MoveTypingCursorDown();
void EnterCalcAnswer();
void StartEraserByKey();
void SwitchMarkerByKey();
void MoveInstrumentByKey();

} // namespace shell::program
