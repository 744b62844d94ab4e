// One typed character applied to a text typed into a calculation box: where it goes,
// which characters the boxes refuse, and what backspace removes.
#include "arithmetic/typed_entry.h"

#include <gtest/gtest.h>

namespace {

using arithmetic::TypedEdit;

// The first five constants are passed as Mode, the next two as Field and the last two as Key.
// Values overlap between the groups (8 is both kTaskBox and kBackspace), so only the argument
// position tells them apart.
constexpr int kTaskBox = 8;
constexpr int kActionBoxTask = 42;
constexpr int kResultBox = 43;
constexpr int kSolutionBox = 41;
constexpr int kIdle = 10;
constexpr int kOnePerCell = 1;
constexpr int kFractionBars = 9;
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

struct EditCase {
  const char *Name;
  int Mode;
  int Field;
  const char16_t *Text;
  // Counts the characters to the left of the cursor: 1 in "ac" lies between a and c, so typing b
  // gives "abc" and moves the cursor to 2.
  int Cursor;
  char16_t Key;
  const char16_t *ExpectedText;
  int ExpectedCursor;
};

TEST(TypedEntry, EachCharacterEditsTheTextAtItsCursorAsTheBoxAllows) {
  // A refused key is written as a row whose expected text and cursor equal the starting ones. The
  // same key is put to several boxes: x stays x in mode 8 but becomes the dot in 42 and 43, and (
  // is refused in 42 yet taken in 43. Backspace at cursor 0 deletes forwards, "abc" to "bc", and
  // the cursor stays at 0.
  const EditCase cases[] = {
      {"insertion in the middle", kTaskBox, kOnePerCell, u"ac", 1, u'b', u"abc", 2},
      {"insertion at the start", kTaskBox, 6, u"bc", 0, u'a', u"abc", 1},
      {"Enter is an ordinary character", kTaskBox, 5, u"ab", 2, kEnter, u"ab\r", 3},
      {"= is an ordinary character of a layer", kTaskBox, 7, u"1+1", 3, u'=', u"1+1=", 4},
      {"backspace at the end", kTaskBox, kOnePerCell, u"abc", 3, kBackspace, u"ab", 2},
      {"backspace in the middle", kTaskBox, 8, u"abc", 2, kBackspace, u"ac", 1},
      {"backspace at 0 removes the first character", kTaskBox, kOnePerCell, u"abc", 0, kBackspace, u"bc", 0},
      {"backspace on an empty text", kResultBox, kOnePerCell, u"", 0, kBackspace, u"", 0},
      {"x stays x in the task box", kTaskBox, kOnePerCell, u"3", 1, u'x', u"3x", 2},
      {"x becomes the dot in the Actionbox", kActionBoxTask, 0, u"3", 1, u'x', u"3·", 2},
      {"x becomes the dot in the result box", kResultBox, 0, u"(2+1)", 5, u'x', u"(2+1)·", 6},
      {"* refused in the Actionbox", kActionBoxTask, 0, u"3", 1, u'*', u"3", 1},
      {"X refused in the Actionbox", kActionBoxTask, 0, u"3", 1, u'X', u"3", 1},
      {"( refused in the Actionbox", kActionBoxTask, 0, u"3", 1, u'(', u"3", 1},
      {") refused in the Actionbox", kActionBoxTask, 0, u"3", 1, u')', u"3", 1},
      {"a second operator refused in the Actionbox", kActionBoxTask, 0, u"3·4", 3, u'x', u"3·4", 3},
      {"brackets taken in the result box", kResultBox, 0, u"", 0, u'(', u"(", 1},
      {"letters refused in the result box", kResultBox, 0, u"2", 1, u'a', u"2", 1},
      {"Enter refused in the result box", kResultBox, 0, u"2", 1, kEnter, u"2", 1},
      {"the fraction bar takes _", kTaskBox, kFractionBars, u"__", 1, u'_', u"___", 2},
      {"the fraction bar takes a blank", kTaskBox, kFractionBars, u"_", 1, u' ', u"_ ", 2},
      {"the fraction bar takes Enter", kTaskBox, kFractionBars, u"_", 1, kEnter, u"_\r", 2},
      {"the fraction bar refuses a digit", kTaskBox, kFractionBars, u"_", 1, u'3', u"_", 1},
      {"backspace in the fraction bar", kTaskBox, kFractionBars, u"_ _", 3, kBackspace, u"_ ", 2},
      {"field 2 ignores characters", kTaskBox, 2, u"ab", 1, u'c', u"ab", 1},
      {"field 3 ignores backspace", kTaskBox, 3, u"ab", 1, kBackspace, u"ab", 1},
      {"field 4 ignores characters", kTaskBox, 4, u"ab", 1, u'c', u"ab", 1},
      {"no typing while the solution path is drawn", kSolutionBox, 0, u"1+1", 3, u'2', u"1+1", 3},
      {"no typing in idle mode", kIdle, kOnePerCell, u"ab", 2, u'c', u"ab", 2},
  };
  for (const EditCase &c : cases) {
    // All rows share the two expectations below, so the name in the trace is what identifies the
    // failing row.
    SCOPED_TRACE(c.Name);
    const TypedEdit before{QString::fromUtf16(c.Text), c.Cursor};
    const TypedEdit after = arithmetic::ApplyTypedCharacter(c.Mode, c.Field, before, c.Key);
    // Text and cursor are both compared, since a key can leave the text right and the cursor
    // wrong. EXPECT lets the remaining rows run after a failure.
    EXPECT_EQ(after.Text, QString::fromUtf16(c.ExpectedText));
    EXPECT_EQ(after.Cursor, c.ExpectedCursor);
  }
}

} // namespace
