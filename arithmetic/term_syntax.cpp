/*
 * Decides whether a typed term can be solved and, if so, has it solved. CheckTermSyntax refuses
 * overlong terms and foreign characters first, so the rules behind it meet known characters only.
 * The reported rules share one function in which a later finding replaces an earlier one; the
 * silent rules run one after another until one objects. A term that passes them all gets its "·"
 * between numbers and brackets and goes to InsertImpliedProducts, and a failed solution is turned
 * back into a rejection.
 */
#include "arithmetic/term_syntax.h"

#include "arithmetic/term_records.h"
#include "arithmetic/term_state.h"
#include "arithmetic/term_texts.h"

#include <array>
#include <utility>

namespace arithmetic {

namespace {

const std::array<std::pair<int, const char *>, 13> kCheckMessages = {{
    {TermBracketCountsDiffer, "ungleiche Anzahl an Klammern"},
    {TermBadFirstCharacter, "unsinniges erstes Zeichen"},
    {TermBadLastCharacter, "unsinniges letztes Zeichen"},
    {TermBadAfterOpening, "unsinniges Zeichen nach ("},
    {TermBadBeforeClosing, "unsinniges Zeichen vor )"},
    {TermNoOperator, "kein Operator vorhanden"},
    {TermOperatorsInARow, "mehrere Operatoren hintereinander"},
    {TermEmptyBrackets, "leere Klammern"},
    {TermClosedBeforeOpened, "Klammer geschlossen, bevor sie geöffnet wurde"},
    {TermForeignCharacter, "unerlaubtes Zeichen"},
    {TermTooLong, "zu langer Term (höchstens 127 Zeichen)"},
    {TermZeroDivisor, "Durch 0 kann man nicht teilen!"},
    {TermNumbersTooBig, "Die Zahlen werden zu groß! Mit so vielen Stellen kann nicht gerechnet werden."},
}};
static_assert(kMaxTermLength == 127, "the message of TermTooLong names the limit");

const QString kNumberNextToBracketNote =
    QStringLiteral("Wenn eine Zahl direkt vor oder nach einer Klammer steht, bedeutet dies, dass "
                   "multipliziert wird. Das Malzeichen kann also weggelassen werden.");

// The null character that TermReader gives past the end belongs to no set, so a rule may look at
// the right neighbour of the last character without a bounds check.
bool IsOneOf(QChar c, QStringView set) {
  return !c.isNull() && set.contains(c);
}
bool IsOperator(QChar c) {
  return IsOneOf(c, u"·+-:");
}
bool IsTermDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}
bool IsTermCharacter(QChar c) {
  return IsTermDigit(c) || IsOneOf(c, u",()·+-:");
}

// The term read by 1-based position: before position 1 stands the first character
// itself, after the last position stands nothing.
class TermReader {
public:
  explicit TermReader(const QString &term) : term_(term) {}
  int size() const { return static_cast<int>(term_.size()); }
  QChar at(int pos) const {
    if (term_.isEmpty() || pos > size()) {
      return {};
    }
    return term_[pos < 1 ? 0 : pos - 1];
  }

private:
  const QString &term_;
};

struct BracketTally {
  int Opening = 0;
  int Operators = 0;
};

// The reported rules: the last one that applies decides.
int CheckReportedRules(const TermReader &t, BracketTally &tally) {
  int code = TermAccepted;
  int closing = 0;
  int depth = 0;
  bool closedBeforeOpened = false;
  bool emptyBrackets = false;
  for (int i = 1; i <= t.size(); ++i) {
    const QChar c = t.at(i);
    if (c == u'(') {
      ++tally.Opening;
      ++depth;
      // The "-" is left out of this set because it can be a sign here, as in "(-3+5)".
      if (IsOneOf(t.at(i + 1), u"·+,:")) {
        code = TermBadAfterOpening;
      }
      emptyBrackets = emptyBrackets || t.at(i + 1) == u')';
    }
    if (c == u')') {
      ++closing;
      // After the first unmatched ")" the decrement is skipped and depth goes stale, which does
      // not matter because the flag stays set.
      closedBeforeOpened = closedBeforeOpened || --depth < 0;
      if (IsOneOf(t.at(i - 1), u"·+,-:")) {
        code = TermBadBeforeClosing;
      }
    }
    if (IsOperator(c)) {
      ++tally.Operators;
      if (IsOperator(t.at(i + 1))) {
        code = TermOperatorsInARow;
      }
    }
  }
  if (closedBeforeOpened) {
    code = TermClosedBeforeOpened;
  }
  if (emptyBrackets) {
    code = TermEmptyBrackets;
  }
  if (tally.Opening != closing) {
    code = TermBracketCountsDiffer;
  }
  if (IsOneOf(t.at(1), u"·+,:")) {
    code = TermBadFirstCharacter;
  }
  if (IsOneOf(t.at(t.size()), u"·+,-:")) {
    code = TermBadLastCharacter;
  }
  // Only typed operators count, since the implied "·" are inserted later: "3(4)" is refused here.
  if (tally.Operators == 0) {
    code = TermNoOperator;
  }
  return code;
}

// The silent rules, one pass each; the first rule that applies decides.
int CheckOpeningBrackets(const TermReader &t) {
  for (int i = 1; i <= t.size(); ++i) {
    if (t.at(i) == u'(' && t.at(i - 1) == u',') {
      return TermBadPairAtSecond;
    }
  }
  return TermAccepted;
}

int CheckClosingBrackets(const TermReader &t) {
  for (int i = 1; i <= t.size(); ++i) {
    if (t.at(i) == u')' && t.at(i + 1) == u',') {
      return TermBadPairAtFirst;
    }
  }
  return TermAccepted;
}

// Operators in a row or on the wrong side of a bracket already have a reported code, so what this
// pass still finds is a comma beside an operator, as in "3,·5" or "3·,5".
int CheckOperatorNeighbours(const TermReader &t) {
  for (int i = 1; i <= t.size(); ++i) {
    if (!IsOneOf(t.at(i), u"·+:")) {
      continue;
    }
    if (IsOneOf(t.at(i + 1), u")·+,-:")) {
      return TermBadPairAtFirst;
    }
    if (IsOneOf(t.at(i - 1), u"(·+,-")) {
      return TermBadPairAtSecond;
    }
  }
  return TermAccepted;
}

// An operand 0, or one that starts with 0 and is not 0,…, at the start or after an
// operator. A lone 0 after ":" is a zero divisor and is named as such.
int CheckZeros(const TermReader &t) {
  for (int i = 1; i <= t.size(); ++i) {
    const QChar c = t.at(i);
    if (i == 1 && c == u'0' && t.at(2) != u',') {
      return TermMalformedNumber;
    }
    if (IsOperator(c) && t.at(i + 1) == u'0' && t.at(i + 2) != u',') {
      // In "5:0" no digit follows the 0, so the zero divisor is named; "5:05" gets the silent pair
      // code. A divisor that only works out to 0, as in "5:(3-3)", passes and is left to the
      // solver.
      return c == u':' && !IsTermDigit(t.at(i + 2)) ? TermZeroDivisor : TermBadPairAtFirst;
    }
  }
  return TermAccepted;
}

int CheckCommas(const TermReader &t) {
  const int n = t.size();
  for (int i = 1; i <= n; ++i) {
    if (t.at(i) != u',') {
      continue;
    }
    if (i == 1) {
      return TermMalformedNumber;
    }
    if (IsOneOf(t.at(i + 1), u"()·+,-:")) {
      return TermBadPairAtFirst;
    }
    if (IsOneOf(t.at(i - 1), u"(·+,-")) {
      return TermBadPairAtSecond;
    }
    for (int j = i + 1; j <= n; ++j) {
      const QChar next = t.at(j + 1);
      if (IsTermDigit(t.at(j)) && next == u',') {
        return TermMalformedNumber; // a number with two commas
      }
      if (IsOneOf(next, u")·+-:")) {
        break; // the number has ended
      }
      // A decimal number directly before "(" is refused: "1,5(2+3)" ends here, while "15(2+3)"
      // passes and later gets its "·".
      if (IsOneOf(next, u"(,") && j + 1 != n) {
        return TermMalformedNumber;
      }
    }
  }
  return TermAccepted;
}

int CheckMinusSigns(const TermReader &t) {
  for (int i = 1; i <= t.size(); ++i) {
    if (t.at(i) != u'-') {
      continue;
    }
    if (IsOneOf(t.at(i + 1), u")·+,-:")) {
      return TermBadPairAtFirst;
    }
    // At position 1 the reader gives the first character again as its own left neighbour, so a
    // term that starts with "-", such as "-3+2", is refused here. A "-" after "(" passes.
    if (IsOneOf(t.at(i - 1), u"·+,-")) {
      return TermBadPairAtSecond;
    }
  }
  return TermAccepted;
}

using SilentRule = int (*)(const TermReader &);
// The order settles which code a term with several errors gets, not whether it is refused.
// TermZeroDivisor is the one code of these passes with a message, and it yields to the three
// passes before it: "3,·5:0" stays silent.
constexpr std::array<SilentRule, 6> kSilentRules = {
    CheckOpeningBrackets, CheckClosingBrackets, CheckOperatorNeighbours,
    CheckZeros,           CheckCommas,          CheckMinusSigns};

// Puts "·" between a digit and a directly following "(" and between a ")" and a
// directly following digit, recording the term before each insertion.
void InsertNumberBracketProducts() {
  auto &s = TermGlobals();
  // The size is read anew each round because the term grows. "2(3+4)5" is recorded, becomes
  // "2·(3+4)5", is recorded again and becomes "2·(3+4)·5". The note has to be in HighlightPart
  // before each record is appended.
  for (int i = 0; i + 1 < s.WorkTerm.size(); ++i) {
    const QChar c = s.WorkTerm[i];
    const QChar next = s.WorkTerm[i + 1];
    if ((IsTermDigit(c) && next == u'(') || (c == u')' && IsTermDigit(next))) {
      s.HighlightPart = kNumberNextToBracketNote;
      AppendImpliedProductStep(s.WorkTerm, 1);
      s.WorkTerm.insert(i + 1, u'·');
    }
  }
}

// Puts the typed term back into WorkTerm, which the insertions and the solver may have rewritten,
// and returns a fresh result with an empty Evaluation. Records are not touched here; the caller
// trims them.
TermCheckResult RejectTerm(const QString &term, int code) {
  auto &s = TermGlobals();
  s.TermCheckCode = code;
  s.InputErrorFlag = 1;
  s.WorkTerm = term;
  TermCheckResult result;
  result.Rejected = 1;
  result.Code = code;
  result.Message = TermCheckMessage(code);
  return result;
}

int FailureCode(SolverFailure failure) {
  switch (failure) {
  case SolverFailure::ZeroDivisor:
    return TermZeroDivisor;
  case SolverFailure::TooBig:
    return TermNumbersTooBig;
  case SolverFailure::Malformed:
    return TermMalformedNumber;
  case SolverFailure::None:
    break;
  }
  return TermAccepted;
}

} // namespace

QString TermCheckMessage(int code) {
  for (const auto &[known, text] : kCheckMessages) {
    if (known == code) {
      return QString::fromUtf8(text);
    }
  }
  return {};
}

TermCheckResult CheckTermSyntax(const QString &term) {
  auto &s = TermGlobals();
  s.WorkTerm = term;
  s.TermCheckCode = TermAccepted;
  s.InputErrorFlag = 0;
  // The limit applies to the typed characters; the implied "·" inserted later are not counted.
  if (term.size() > kMaxTermLength) {
    return RejectTerm(term, TermTooLong);
  }
  for (const QChar c : term) {
    if (!IsTermCharacter(c)) {
      return RejectTerm(term, TermForeignCharacter);
    }
  }
  const TermReader reader(term);
  BracketTally tally;
  int code = CheckReportedRules(reader, tally);
  for (const SilentRule rule : kSilentRules) {
    if (code != TermAccepted) {
      break;
    }
    code = rule(reader);
  }
  if (code != TermAccepted) {
    return RejectTerm(term, code);
  }

  // Must be counted before the first insertion, which already appends a record; otherwise a failed
  // solution would leave entered-term records behind.
  const int recordsBefore = runtime::CountListElements(s.TermSteps);
  InsertNumberBracketProducts();
  TermCheckResult result;
  // Opening and closing counts are equal by now, so the number of "(" is the number of brackets.
  // The flag 1 asks for records and for the solution.
  result.Evaluation = InsertImpliedProducts(s.WorkTerm, 1, tally.Opening);
  if (result.Evaluation.Failure != SolverFailure::None) {
    TrimTermSteps(recordsBefore);
    return RejectTerm(term, FailureCode(result.Evaluation.Failure));
  }
  return result;
}

} // namespace arithmetic
