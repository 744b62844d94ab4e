#pragma once
// One typed character applied to a text being typed into a calculation box: the task-box
// layers, the task of the Actionbox and the term of the result box. Pure: the caller
// chooses the text by working mode and field and stores what comes back.
#include <QString>

namespace arithmetic {

// Backspace removes the character before the cursor (at the start: the one after it).
inline constexpr char16_t kBackspaceKey = 8;
// Typed as "x" in the Actionbox and the result box, stored as the multiplication dot.
inline constexpr char16_t kTypedTimes = u'x';
inline constexpr char16_t kMultiplicationDot = u'·';

// A text and its cursor (the number of characters before the insertion point).
struct TypedEdit {
  QString Text;
  int Cursor = 0;
  friend bool operator==(const TypedEdit &, const TypedEdit &) = default;
};

// True when characters typed in this working mode and calc-box field edit a text: the
// task box (8) with field 1 or 5 to 9, the Actionbox task (42) and the result box (43).
bool TakesTypedCharacters(int workMode, int calcBoxField);

// The text and cursor after the character `key`. Backspace removes a character; any other
// key is inserted at the cursor unless the key filter of the box refuses it (the task of
// the Actionbox, the result box and the fraction-bar layer filter), and "x" goes in as "·"
// in the Actionbox and the result box. Where no text takes characters, or the key is
// refused, text and cursor come back as they were.
TypedEdit ApplyTypedCharacter(int workMode, int calcBoxField, const TypedEdit &before, char16_t key);

} // namespace arithmetic
