/*
 * Solves whole terms and compares the explanation records, the final sentence and the box text
 * with fixed expectations. Solve is the common way in: one call to CheckTermSyntax both checks and
 * solves, and returns the box text. The records it leaves behind are then read through the
 * termtest helpers, and further state through TermGlobals. One table covers order of operations,
 * signs, brackets and decimals, a second one quotients that have to be rounded.
 */
#include "arithmetic/term_syntax.h"
#include "arithmetic/term_texts.h"
#include "tests/arithmetic/term_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic;
using termtest::ExplainedSteps;
using termtest::LastRecordOfType;
using termtest::TermEngineTest;

// Checks and solves an accepted term; gives the box text the solver leaves.
QString Solve(const QString &term) {
  // EXPECT rather than ASSERT, since the ASSERT macros return without a value and so cannot stand
  // in a function that returns one.
  const TermCheckResult result = CheckTermSyntax(term);
  EXPECT_EQ(result.Rejected, 0) << term.toStdString();
  EXPECT_TRUE(result.Evaluation.TermText.has_value()) << term.toStdString();
  // Keeps a failed expectation from turning into access to an empty optional; the caller then
  // compares with an empty string.
  return result.Evaluation.TermText.value_or(QString());
}

TEST_F(TermEngineTest, BracketPointAndLineStepsAreExplainedInOrder) {
  const QString boxText = Solve(QString::fromUtf8("2·(3+4·5)-1"));
  // The bracket is opened first, and inside it 4·5 = 20 goes before 3+20 = 23; then come 2·23 = 46
  // and 46-1 = 45. The remaining term is announced again after each result but the last.
  const QStringList expected = {
      QString::fromUtf8("(3 + 4 · 5) | Klammerinhalt auflösen"),
      QString::fromUtf8("4 · 5 | [Punkt vor Strich] 4·5"),
      "20 | Das Ergebnis lautet 20",
      "3 + 20 | Die Aufgabe sieht jetzt so aus:",
      "3 + 20 | Addiere 3 und 20",
      "23 | Das Ergebnis lautet 23",
      QString::fromUtf8("2 · 23 - 1 | Die Aufgabe sieht jetzt so aus:"),
      QString::fromUtf8("2 · 23 | Multipliziere 2 mit 23"),
      "46 | Das Ergebnis lautet 46",
      "46 - 1 | Die Aufgabe sieht jetzt so aus:",
      "46 - 1 | Subtrahiere 1 von 46",
      "45 | Das Ergebnis lautet 45",
  };
  EXPECT_EQ(ExplainedSteps(), expected);
  // The twelve 3s are the twelve explained steps above. Each 6 7 8 9 is one operation's operand,
  // operator, operand and result, recorded between the sentence that announces the operation and
  // the one that gives its result.
  EXPECT_EQ(termtest::TypeSequence(), "4 3 3 6 7 8 9 3 3 3 6 7 8 9 3 3 3 6 7 8 9 3 3 3 6 7 8 9 3 5");
  const TermStep final = LastRecordOfType(StepTypeFinalResult);
  EXPECT_EQ(final.StepText, "45");
  EXPECT_EQ(final.StepNote, QString::fromUtf8("ÀDas Endergebnis lautet 45.Á"));
  EXPECT_EQ(boxText, QString::fromUtf8("2 · (3 + 4 · 5) - 1 = 45"));
  // The working term ends as the bare result, without the task before it.
  EXPECT_EQ(TermGlobals().WorkTerm, "45");
}

TEST_F(TermEngineTest, OperationRecordsHoldOperandsOperatorAndResult) {
  Solve(QString::fromUtf8("(2,5+1)·3-0,5"));
  QStringList operations;
  QString current;
  for (const auto &step : termtest::Records()) {
    // The range test needs the operation types to have consecutive values; the result type closes
    // a group.
    if (step.StepType >= StepTypeFirstOperand && step.StepType <= StepTypeOperationResult) {
      current += (current.isEmpty() ? "" : " ") + step.StepText;
      if (step.StepType == StepTypeOperationResult) {
        operations << current;
        current.clear();
      }
    }
  }
  // Results keep the operands' decimals, so 10,5 - 0,5 is 10,0 and not 10.
  EXPECT_EQ(operations, (QStringList{"2,5 + 1 3,5", QString::fromUtf8("3,5 · 3 10,5"), "10,5 - 0,5 10,0"}));
}

struct SolveCase {
  const char *Term;
  const char *Result;             // StepText of the final record
  const char *Sentence = nullptr; // one explained step that must appear, "display | sentence"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SolveCase. Failures then show the term instead of raw bytes.
void PrintTo(const SolveCase &c, std::ostream *out) {
  *out << '"' << c.Term << '"';
}

class TermSolverTable : public TermEngineTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(TermSolverTable, GivesFinalResultAndExplainsTheStep) {
  const SolveCase &c = GetParam();
  Solve(QString::fromUtf8(c.Term));
  const TermStep final = LastRecordOfType(StepTypeFinalResult);
  EXPECT_EQ(final.StepText, QString::fromUtf8(c.Result));
  EXPECT_EQ(termtest::Unframed(final.StepNote),
            QStringLiteral("Das Endergebnis lautet ") + QString::fromUtf8(c.Result) + u'.');
  if (c.Sentence != nullptr) {
    EXPECT_TRUE(ExplainedSteps().contains(QString::fromUtf8(c.Sentence)))
        << ExplainedSteps().join("\n").toStdString();
  }
  // A division that does not come out even gives a decimal, not a remainder.
  EXPECT_FALSE(BuildTermResultText(0).contains("Rest"));
}

// One row traced: 20-2·3-4:2+1 has 2·3 = 6 and 4:2 = 2 worked out first, leaving 20-6-2+1; then
// 20-6 = 14 yields the displayed "14 - 2 + 1", and 13 follows. The double spaces in rows such as
// "2 ·  - 3" are expected output: a minus after "·" is spaced like a subtraction.
INSTANTIATE_TEST_SUITE_P(
    Terms, TermSolverTable,
    ::testing::Values(
        // Left to right among equal ranks, point before line.
        SolveCase{"8:4·2", "4", "8 : 4 | Dividiere 8 durch 4."},
        SolveCase{"3+4-2", "5", "3 + 4 | Addiere 3 und 4"},
        SolveCase{"2·3·4", "24", "6 · 4 | Die Aufgabe sieht jetzt so aus:"},
        SolveCase{"2+3·4", "14", "3 · 4 | [Punkt vor Strich] 3·4"},
        SolveCase{"10-6:2", "7", "6 : 2 | Dividiere 6 durch 2 [es gilt Punkt vor Strich]."},
        SolveCase{"1+2+3+4+5", "15", "10 + 5 | Addiere 10 und 5"},
        SolveCase{"100:5:2", "10", "20 : 2 | Dividiere 20 durch 2."},
        SolveCase{"2·3:4", "1,5", "6 : 4 | Dividiere 6 durch 4."},
        SolveCase{"20-2·3-4:2+1", "13", "14 - 2 + 1 | Die Aufgabe sieht jetzt so aus:"},
        // Negative intermediate results.
        SolveCase{"(2-5)·4", "-12", "-3 · 4 | [Plus mal Minus ergibt Minus] -3·4"},
        SolveCase{"(-3)·4", "-12", "-3 · 4 | [Plus mal Minus ergibt Minus] -3·4"},
        SolveCase{"2·(-3)", "-6", "2 ·  - 3 | [Plus mal Minus ergibt Minus] 2·-3"},
        SolveCase{"3+(1-5)", "-1", "3 + -4 | Addiere 3 und -4"},
        SolveCase{"3-(1-5)", "7", "3 -  - 4 | Subtrahiere -4 von 3"},
        SolveCase{"2·(3-5)", "-4", "2 ·  - 2 | [Plus mal Minus ergibt Minus] 2·-2"},
        SolveCase{"8:(1-3)", "-4", "8 : -2 | Dividiere 8 durch -2."},
        SolveCase{"(1-5)·(2-7)", "20", "-4 ·  - 5 | [Minus mal Minus ergibt Plus] -4·-5"},
        SolveCase{"1+(2-5)·(1-3)", "7", "-3 ·  - 2 | [Minus mal Minus ergibt Plus] -3·-2"},
        SolveCase{"2-7·3", "-19", "2 - 21 | Subtrahiere 21 von 2"},
        SolveCase{"1-5+10", "6", "-4 + 10 | Addiere -4 und 10"},
        // Brackets: single numbers, several, nested up to three deep.
        SolveCase{"(5)+1", "6"}, SolveCase{"(5)+(6)", "11"},
        SolveCase{"(-3)·(2+1)", "-9", "(2 + 1) | Klammerinhalt auflösen"}, SolveCase{"((2+3))", "5"},
        SolveCase{"((2+3)·2)", "10", "(2 + 3) | Geschachtelte Klammern! Erst die innerste auflösen"},
        SolveCase{"(1+2+3)·(4+5)", "54", "(3 + 3) | Neuer Klammerinhalt"},
        SolveCase{"2·(3+(4-(1+1)))", "10", "2 · (3 + (4 - 2)) | Die Aufgabe sieht jetzt so aus:"},
        SolveCase{"((1+2)·(3+(4:2)))", "15", "(4 : 2) | Geschachtelte Klammern! Erst die innerste auflösen"},
        SolveCase{"(((2)))+1", "3"},
        // Decimal commas.
        SolveCase{"12·2,5", "30,0", "30,0 | Das Ergebnis lautet 30,0"}, SolveCase{"1,5·1,5", "2,25"},
        SolveCase{"0,1+0,2", "0,3"}, SolveCase{"12-3,5", "8,5", "12 - 3,5 | Subtrahiere 3,5 von 12"},
        SolveCase{"5,25-2", "3,25"}, SolveCase{"2,50+1", "3,50"},
        SolveCase{"0,5·(1,2+0,3)", "0,75", "(1,2 + 0,3) | Klammerinhalt auflösen"},
        SolveCase{"12,75:0,5", "25,5"},
        // Divisions that leave a remainder come out as decimals.
        SolveCase{"7:2", "3,5", "3,5 | Das Ergebnis lautet 3,5"}, SolveCase{"17:4", "4,25"},
        SolveCase{"10:4·3", "7,5"}, SolveCase{"1:8", "0,125"}, SolveCase{"1:64", "0,015625"}));

struct RoundedCase {
  const char *Term;
  const char *StepResult; // the rounded quotient
  const char *Result;     // final result
};

void PrintTo(const RoundedCase &c, std::ostream *out) {
  *out << '"' << c.Term << '"';
}

class RoundedQuotientTable : public TermEngineTest, public ::testing::WithParamInterface<RoundedCase> {};

TEST_P(RoundedQuotientTable, IsSaidToBeRoundedAndKeepsTheEqualsSign) {
  const RoundedCase &c = GetParam();
  const QString boxText = Solve(QString::fromUtf8(c.Term));
  EXPECT_TRUE(ExplainedSteps().contains(QString::fromUtf8(c.StepResult) +
                                        QString::fromUtf8(" | Das Ergebnis lautet ungefähr ") +
                                        QString::fromUtf8(c.StepResult)))
      << ExplainedSteps().join("\n").toStdString();
  const TermStep final = LastRecordOfType(StepTypeFinalResult);
  EXPECT_EQ(final.StepText, QString::fromUtf8(c.Result));
  // One rounded quotient marks the final sentence too, even when the later steps add no rounding,
  // as in 2:3+1 = 1,67.
  EXPECT_EQ(termtest::Unframed(final.StepNote),
            QString::fromUtf8("Das Endergebnis lautet ungefähr ") + QString::fromUtf8(c.Result) + u'.');
  // The result line and the box text keep "=": the box text is checked again when "=" is
  // typed once more, and a "≈" would be refused there as a foreign character.
  EXPECT_EQ(BuildTermResultText(0), QString::fromUtf8(c.Term) + u'=' + c.Result);
  EXPECT_TRUE(boxText.endsWith(QStringLiteral(" = ") + c.Result)) << boxText.toStdString();
  EXPECT_FALSE(boxText.contains(QString::fromUtf8("≈")));
}

// The rows show how many decimals are kept: two for whole operands (10:3 is 3,33), three when an
// operand has one decimal (2,5:3 is 0,833), and more when two would leave only zeros (1:300 is
// 0,0033).
INSTANTIATE_TEST_SUITE_P(
    Terms, RoundedQuotientTable,
    ::testing::Values(RoundedCase{"2:3", "0,67", "0,67"}, RoundedCase{"10:3", "3,33", "3,33"},
                      RoundedCase{"100:7", "14,29", "14,29"}, RoundedCase{"1:300", "0,0033", "0,0033"},
                      RoundedCase{"2,5:3", "0,833", "0,833"}, RoundedCase{"2:3+1", "0,67", "1,67"}));

TEST_F(TermEngineTest, FinalLineLeavesOutTheResultWhileAWrittenCalculationRuns) {
  // Has to be set before the term is solved. The box text then stops after "= ", while the final
  // record still holds 15.
  TermGlobals().SolverStepMode = 1;
  EXPECT_EQ(Solve("12+3"), "12 + 3 = ");
  EXPECT_EQ(LastRecordOfType(StepTypeFinalResult).StepText, "15");
}

} // namespace
