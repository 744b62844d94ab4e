#pragma once
// The typing rules of the calculation box in use: which text and cursor a typed character
// and the cursor keys act on, how a character goes in, and the term check by the box's own
// rules. The main window's key handlers ask these instead of the working mode.
#include "arithmetic/term_syntax.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace board {

// A text typed on the board and its cursor.
struct TypingSlot {
  QString *Text;
  std::int32_t *Cursor;
};

// Puts a typed character into the text the box in use takes it into: the chosen field's
// layer in the task box (fields 1 and 5 to 9), the term in the Actionbox and the result
// box. False when no text takes it (another field of the task box, any other tool).
bool TypeIntoCalcBoxInUse(char16_t key);

// The text the cursor keys act on in the box in use: the term in the result box, the chosen
// field's layer in the task box; none in every other tool. Delete acts in the task box only.
std::optional<TypingSlot> CursorKeySlotInUse(bool deleteKey);

// The term check as the box in use runs it: its rules, its message, its box text kept.
arithmetic::TermCheckResult CheckTermOfCalcBoxInUse(const QString &term);

} // namespace board
