#pragma once
// The term check as the calc boxes call it: it runs the engine's check in the current
// working mode, shows the check's message and stores the box text the solver leaves.
#include "arithmetic/term_syntax.h"

#include <QString>

namespace arithmetic::host {

// Copies the working mode into the engine, checks and solves the term, shows the message
// of a named error in a box titled "Falsche Eingabe", and on acceptance stores the box
// text (the spaced term with its result) into TermText. Returns the engine's result, whose
// Rejected is the check's answer (1 rejected, 0 accepted); its WrittenCalcOperandBRaw is
// the caller's to keep for the written arithmetic.
TermCheckResult CheckTermSyntax(const QString &term);

} // namespace arithmetic::host
