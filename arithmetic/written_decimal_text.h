#pragma once
// Decimal numbers of a written calculation worked as texts, digit by digit: counting,
// appending and dropping decimals never passes through binary floating point, so an
// operand of any length keeps its digits.
#include <string>
#include <string_view>

namespace arithmetic {

// Characters behind the first "," (0 without one).
int DecimalsOf(std::string_view text);

// Position of the "," counted from the right end: decimals + 1, or 0 without a comma.
int CommaPositionFromRight(std::string_view text);

// The result as the set-up works it: "." read as ",", blanks dropped, trailing zeros
// after the comma and then a trailing comma dropped ("4,0" gives "4", "0,40" "0,4").
std::string NormaliseResultText(std::string_view text);

// Appends zeros (and a comma when the text has none) until the text has `decimals`
// digits after its comma; a text with as many or more is returned unchanged, as is every
// text when `decimals` is 0 or less. `appended` receives the number of zeros appended.
std::string AppendDecimalZeros(std::string_view text, int decimals, int &appended);

// The text with every `ch` removed.
std::string WithoutChar(std::string_view text, char ch);

// The text with blanks put before it up to `width` characters.
std::string PadLeftWithBlanks(std::string_view text, int width);

// The integer value of the text: leading blanks skipped, an optional "-", then digits up
// to the first other character; 0 when there are none. Saturates instead of overflowing.
int IntegerValueOf(std::string_view text);

// The number of characters (UTF-8 code points) of the text.
int CharCount(std::string_view text);

} // namespace arithmetic
