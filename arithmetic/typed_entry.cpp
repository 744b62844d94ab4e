/*
 * Applies a single key to a text and its cursor and returns the result as a new value, keeping no
 * state of its own. TakesTypedCharacters gates the edit; after that Backspace is dealt with first,
 * so the key filter does not see it, and any other key is filtered and then inserted.
 */
#include "arithmetic/typed_entry.h"

#include "arithmetic/entry_keys.h"
#include "arithmetic/work_modes.h"

namespace arithmetic {

namespace {

// Calc-box fields of the task box that hold a text: the one-per-cell layer and the five
// further layers (2 to 4 have no text of their own).
constexpr int kOnePerCellField = 1;
constexpr int kFirstFurtherLayerField = 5;
constexpr int kLastFurtherLayerField = kCalcBoxFieldFractionBars;

bool IsFiltered(int workMode, int calcBoxField) {
  return workMode == kWorkModeActionBoxTask || workMode == kWorkModeResultBox ||
         calcBoxField == kCalcBoxFieldFractionBars;
}

} // namespace

bool TakesTypedCharacters(int workMode, int calcBoxField) {
  if (workMode == kWorkModeTaskBox) {
    return calcBoxField == kOnePerCellField ||
           (calcBoxField >= kFirstFurtherLayerField && calcBoxField <= kLastFurtherLayerField);
  }
  return workMode == kWorkModeActionBoxTask || workMode == kWorkModeResultBox;
}

TypedEdit ApplyTypedCharacter(int workMode, int calcBoxField, const TypedEdit &before, char16_t key) {
  if (!TakesTypedCharacters(workMode, calcBoxField)) {
    return before;
  }
  TypedEdit after = before;
  if (key == kBackspaceKey) {
    if (after.Cursor > 0) {
      after.Cursor -= 1;
    }
    // The cursor has already stepped back, so exactly one character drops out here: "123" with the
    // cursor at 2 becomes "13" with the cursor at 1.
    after.Text = before.Text.left(after.Cursor) + before.Text.mid(after.Cursor + 1);
    return after;
  }
  if (IsFiltered(workMode, calcBoxField) &&
      IsCalcEntryKeyRejected(key, workMode, calcBoxField, before.Text) != 0) {
    return before;
  }
  // The filter above has judged the key as typed, as "x" and not as the dot.
  const bool dotted = key == kTypedTimes && workMode != kWorkModeTaskBox;
  after.Text = before.Text.left(before.Cursor) + QChar(dotted ? kMultiplicationDot : key) +
               before.Text.mid(before.Cursor);
  after.Cursor = before.Cursor + 1;
  return after;
}

} // namespace arithmetic
