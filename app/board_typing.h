#pragma once
// Typing on the board: the typed characters of the task box, the Actionbox task and the
// result-box term, the "=" that checks a task, the cursor keys, Delete and Return of the
// main window, and its Alt keys. Each handler acts on the current event.
#include <QString>
#include <cstdint>
#include <optional>

namespace shell::program {

// A text typed on the board and its cursor.
struct TypingSlot {
  QString *Text;
  std::int32_t *Cursor;
};

// The text the cursor keys act on in the working mode and calc-box field: the term in the
// result box (43), the field's layer in the task box (8, fields 1 and 5 to 9).
std::optional<TypingSlot> CursorKeySlot(int workMode, int calcBoxField);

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
