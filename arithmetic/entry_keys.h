#pragma once
// The key filter of the calc boxes: which typed characters may enter the text.
#include <QString>

namespace arithmetic {

// Returns 1 to reject a typed character, 0 to take it. The whole character counts.
// Task of the Actionbox (working mode 42): "+", ",", "-", the digits, ":", "=" and "x",
// and an operator key ("+", "-", "x", ":") only while the task (termText) holds no
// operator yet. Fraction-bar layer of the task box (mode 8, calc-box field 9): "_", the
// blank and CR. Result and solution boxes (43, 41) and any other box: "(", ")", "+",
// ",", "-", the digits, ":", "=" and "x".
int IsCalcEntryKeyRejected(char32_t key, int workMode, int calcBoxField, const QString &termText);

} // namespace arithmetic
