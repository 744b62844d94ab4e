#pragma once
// The term check as the calc boxes call it: it runs the engine's check by the rules of the
// box's working mode, which the box hands in, shows the check's message and stores the box
// text the solver leaves.
#include "arithmetic/term_syntax.h"

#include <QString>

namespace arithmetic::host {

// Hands the box's working mode to the engine, checks and solves the term, shows the message
// of a named error in a box titled "Falsche Eingabe", and on acceptance stores the box
// text (the spaced term with its result) into TermText. Returns the engine's result, whose
// Rejected is the check's answer (1 rejected, 0 accepted); its WrittenCalcOperandBRaw is
// the caller's to keep for the written arithmetic.
TermCheckResult CheckTermSyntax(const QString &term, int workMode);

// Whether the text of a result box holds a solved term: the term, "=" and its result, as
// the box shows it after an accepted "=". A text that ends with "=" (its check refused the
// term) or holds no "=" at all is not solved.
bool IsSolvedResultText(const QString &text);

// Whether the result box's text may be taken over: a solved term, or a term typed without
// "=" (taken over as typed). A text ending with "=" was refused by its check: says why
// again, as "=" said it: "Es ist keine Aufgabe vorhanden!" when no term stands before the
// "=", else the check's message (or "Unerlaubte Eingabe!" when the check names none), and
// gives false; an empty box is not taken over either, with the first of these messages. The
// box's text is left as it is. The check runs by the rules of the box's working mode.
bool ConfirmResultTextSolved(int workMode);

} // namespace arithmetic::host
