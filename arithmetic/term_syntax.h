#pragma once
// The syntax check of a typed term: decides whether the term can be solved, tells the
// pupil what is wrong where the error has a name, inserts the implied "·" next to
// brackets and hands an accepted term to the solver.
#include "arithmetic/term_state.h"

#include <QString>

namespace arithmetic {

// Values of TermCheckCode. The caller shows the message of a code in a box titled
// "Falsche Eingabe"; the silent codes have none and leave the message to the caller.
enum TermCheckCodes : int {
  TermAccepted = 0,
  TermBracketCountsDiffer = 1, // "ungleiche Anzahl an Klammern"
  TermBadFirstCharacter = 2,   // "unsinniges erstes Zeichen"
  TermBadLastCharacter = 3,    // "unsinniges letztes Zeichen"
  TermBadAfterOpening = 4,     // "unsinniges Zeichen nach ("
  TermBadBeforeClosing = 5,    // "unsinniges Zeichen vor )"
  TermNoOperator = 6,          // "kein Operator vorhanden"
  TermOperatorsInARow = 7,     // "mehrere Operatoren hintereinander"
  TermEmptyBrackets = 8,       // "leere Klammern"
  TermClosedBeforeOpened = 9,  // a ")" without its "(" before it
  TermMalformedNumber = 10,    // silent
  TermBadPairAtFirst = 11,     // silent
  TermBadPairAtSecond = 12,    // silent
  TermForeignCharacter = 13,   // a character that has no meaning in a term
  TermTooLong = 14,            // more than kMaxTermLength characters
  TermZeroDivisor = 15,        // "Durch 0 kann man nicht teilen!"
  TermNumbersTooBig = 16,      // a number or result does not fit
};

// The longest term the check takes; longer ones are refused with a message. Up to this
// length the solution path keeps its lines aligned.
constexpr int kMaxTermLength = 127;

// Title of the check's message boxes.
inline const QString kTermCheckTitle = QStringLiteral("Falsche Eingabe");

// The message of a check code, empty for the silent codes.
QString TermCheckMessage(int code);

// The outcome of one check: what the caller shows and stores.
struct TermCheckResult {
  int Rejected = 0;          // 1 when the term is rejected, 0 when it is accepted
  int Code = TermAccepted;   // one of TermCheckCodes, also left in TermCheckCode
  QString Message;           // the message for the box titled kTermCheckTitle; empty: none
  TermEvaluation Evaluation; // of an accepted term: the box text and the term as it came
};

// Checks a term. Sets WorkTerm, TermCheckCode and InputErrorFlag. An accepted term has
// been solved: its type-10 records (one per implied "·"), its task record and all records
// of the evaluation stand at the end of TermSteps, and the result carries the box text.
// A rejected term (including one whose solving meets a zero divisor or a number that does
// not fit) has at most one message and leaves TermSteps as it was; WorkTerm then holds
// the term passed in and the result's Evaluation is empty. Shows nothing itself.
TermCheckResult CheckTermSyntax(const QString &term);

} // namespace arithmetic
