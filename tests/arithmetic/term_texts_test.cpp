/*
 * Tests the functions that turn terms, operands and results into the texts a user reads. Several
 * of them take no arguments: they read operands, values and modes from TermGlobals and leave their
 * output there or in the records. The tests therefore fill in those fields first, make the call
 * and then compare both places. The later tests go through CheckTermSyntax to see the same texts
 * after a complete evaluation and after a reset.
 */
#include "arithmetic/term_records.h"
#include "arithmetic/term_texts.h"
#include "tests/arithmetic/term_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic;
using termtest::TermEngineTest;

TEST_F(TermEngineTest, TermSpacingFramesOperatorsAndKeepsSignsBare) {
  // In 3·-2 the "·" puts one space after itself and the minus one before itself, hence the two
  // spaces in "3 ·  - 2"; in 3+-2 the minus is a sign and stays with its digit.
  const std::pair<const char *, const char *> cases[] = {
      {"(2+3)·(4-1)", "(2 + 3) · (4 - 1)"},
      {"3+-2", "3 + -2"},
      {"8:-2", "8 : -2"},
      {"2=-1", "2 = -1"},
      {"(-2)", "(-2)"},
      {"( -2)", "(-2)"},
      {"3+( -1)", "3 + (-1)"},
      {"-3·4", "-3 · 4"},
      // Only "+", ":" and "=" make a following "-" a sign; after "·" or "-" it subtracts.
      {"3·-2", "3 ·  - 2"},
      {"3--4", "3 -  - 4"},
      {"-4·-5", "-4 ·  - 5"},
      // A digit ends the operator's reach, a bracket does not.
      {"3+(2-1)", "3 + (2 - 1)"},
      {"(2+1)-3", "(2 + 1) - 3"},
      {"2,5+1", "2,5 + 1"}, // in a term box the comma stays, whatever the decimals
      {"12,75:0,5=25,5", "12,75 : 0,5 = 25,5"},
      {"1 + 2", "1 + 2"},
      {"", ""},
  };
  for (const auto &[text, spaced] : cases) {
    EXPECT_EQ(FormatTermSpacing(QString::fromUtf8(text)), QString::fromUtf8(spaced)) << text;
    EXPECT_EQ(TermGlobals().SpacedTerm, QString::fromUtf8(spaced));
    EXPECT_EQ(TermGlobals().LastSpacedTerm, QString::fromUtf8(spaced));
  }
  // Each call starts afresh: a leading "-" is a sign after any earlier call.
  FormatTermSpacing("3-");
  EXPECT_EQ(FormatTermSpacing("-5+1"), "-5 + 1");
  FormatTermSpacing("(2");
  EXPECT_EQ(FormatTermSpacing("-5-1"), "-5 - 1");
  FormatTermSpacing("3+");
  EXPECT_EQ(FormatTermSpacing("5-1"), "5 - 1");
}

TEST_F(TermEngineTest, TermSpacingDropsCommasOfWholeNumberStepsOutsideTheTermBoxes) {
  constexpr int kNoTool = 0;
  constexpr int kWrittenCalculation = 45;
  struct Case {
    int WorkMode;
    int ResultDecimals;
    const char *Spaced; // of 2,5+1
  };
  // The comma is dropped as a character, without rounding, so 2,5 turns into 25. In these rows
  // that takes both ResultDecimals 0 and a mode other than the solution box, the action box task
  // and the result box.
  const Case cases[] = {
      {kWrittenCalculation, 0, "25 + 1"},
      {kWorkModeTaskBox, 0, "25 + 1"},
      {kNoTool, 0, "25 + 1"},
      {kWrittenCalculation, 1, "2,5 + 1"},
      {kWorkModeSolutionBox, 0, "2,5 + 1"},
      {kWorkModeActionBoxTask, 0, "2,5 + 1"},
      {kWorkModeResultBox, 0, "2,5 + 1"},
  };
  for (const Case &c : cases) {
    TermGlobals().WorkMode = c.WorkMode;
    TermGlobals().ResultDecimals = c.ResultDecimals;
    EXPECT_EQ(FormatTermSpacing("2,5+1"), c.Spaced) << "mode " << c.WorkMode;
    EXPECT_EQ(TermGlobals().LastSpacedTerm, c.Spaced);
  }
}

TEST_F(TermEngineTest, AdditionAndSubtractionKeepTheLargerDecimals) {
  struct Case {
    const char *Left;
    const char *Right;
    bool Subtract;
    const char *Result;
  };
  // Trailing zeros count as decimals: 5,25 - 2 is 525 - 200 hundredths, giving 3,25, and 1,50 + 1
  // stays 2,50.
  const Case cases[] = {
      {"5,25", "2", true, "3,25"}, {"12", "3,5", true, "8,5"},   {"0,1", "0,2", false, "0,3"},
      {"2", "5", true, "-3"},      {"1,50", "1", false, "2,50"}, {"-4", "-0,25", true, "-3,75"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Left + std::string(c.Subtract ? " - " : " + ") + c.Right);
    // Needed for each row, so that the type sequence below covers this one operation alone.
    termtest::StartInResultBox();
    auto &s = TermGlobals();
    s.SolverLeftOperand = c.Left;
    s.SolverRightOperand = c.Right;
    // Text and number are separate fields, and both are filled in before the step is built.
    s.LeftValue = *ParseExactDecimal(s.SolverLeftOperand);
    s.RightValue = *ParseExactDecimal(s.SolverRightOperand);
    c.Subtract ? BuildSubtractionStep() : BuildAdditionStep();
    EXPECT_EQ(s.SolverResult, c.Result);
    EXPECT_EQ(s.WrittenCalcOperator, c.Subtract ? "-" : "+");
    EXPECT_EQ(termtest::TypeSequence(), "6 7 8 9");
    EXPECT_EQ(termtest::Records().back().StepText, c.Result);
  }
}

TEST_F(TermEngineTest, OperandRecordsUseTheDecimalCommaAndSpacing) {
  auto &s = TermGlobals();
  s.SolverLeftOperand = "2.5";
  s.SolverRightOperand = "-1";
  s.SolverResult = "1.5";
  s.WrittenCalcOperator = "+";
  AddOperationSteps();
  const auto records = termtest::Records();
  ASSERT_EQ(records.size(), 4);
  EXPECT_EQ(records[0].StepText, "2,5");
  EXPECT_EQ(records[1].StepText, "+");
  EXPECT_EQ(records[2].StepText, "-1");
  EXPECT_EQ(records[3].StepText, "1,5");
  // The result was the last text to be spaced.
  EXPECT_EQ(s.SpacedTerm, "1,5");
}

TEST_F(TermEngineTest, StepDecimalDropsTrailingZeros) {
  // Each pair starts with the digits and the number of decimals: {3330, 3} is 3,330 and loses one
  // zero, {-500, 2} is -5,00 and loses the comma as well.
  const std::pair<ExactDecimal, const char *> cases[] = {
      {{20, 1}, "2"}, {{25, 1}, "2,5"}, {{3330, 3}, "3,33"}, {{-500, 2}, "-5"}, {{7, 0}, "7"}};
  for (const auto &[value, text] : cases) {
    TermGlobals().SolverValue = value;
    FormatStepDecimal();
    EXPECT_EQ(TermGlobals().SolverResult, text);
  }
}

TEST_F(TermEngineTest, ResultTextShowsTheLastEvaluationAndLeavesTaskStepNoAlone) {
  EXPECT_EQ(BuildTermResultText(0), "");
  // An arbitrary mark that must still be there after two evaluations and their result texts.
  TermGlobals().TaskStepNo = 7;
  ASSERT_EQ(CheckTermSyntax("3+4·5").Rejected, 0);
  EXPECT_EQ(BuildTermResultText(0), QString::fromUtf8("3+4·5=23"));
  ASSERT_EQ(CheckTermSyntax("2(3+4)").Rejected, 0);
  // Only the later of the two evaluations is shown, with the "·" that was put in.
  EXPECT_EQ(BuildTermResultText(0), QString::fromUtf8("2·(3+4)=14"));
  EXPECT_EQ(TermGlobals().TaskStepNo, 7);
}

TEST_F(TermEngineTest, ImpliedProductsHandTheTermAsReceivedToTheWrittenArithmetic) {
  // With flag 0 nothing is recorded or solved, but the term still comes back as it was.
  const TermEvaluation unsolved = InsertImpliedProducts("(1+2)(3+4)", 0, 2);
  EXPECT_EQ(unsolved.WrittenCalcOperandBRaw, "(1+2)(3+4)");
  EXPECT_FALSE(unsolved.TermText.has_value());
  EXPECT_EQ(unsolved.Failure, SolverFailure::None);
  EXPECT_TRUE(termtest::Records().isEmpty());
  // With flag 1 it is solved; the raw term is still the one passed in.
  const TermEvaluation solved = InsertImpliedProducts("(1+2)(3+4)", 1, 2);
  EXPECT_EQ(solved.WrittenCalcOperandBRaw, "(1+2)(3+4)");
  EXPECT_EQ(solved.TermText, QString::fromUtf8("(1 + 2) · (3 + 4) = 21"));
  // Through the check: the term after the check's own insertions next to numbers.
  const TermCheckResult checked = CheckTermSyntax("2(3+4)(1+1)");
  // The "·" after the 2 comes from the check; the one between ")" and "(" is added only later and
  // so is absent from the raw term.
  EXPECT_EQ(checked.Evaluation.WrittenCalcOperandBRaw, QString::fromUtf8("2·(3+4)(1+1)"));
  // A term that fails on a zero divisor hands over no raw term.
  EXPECT_TRUE(CheckTermSyntax("5:(2-2)").Evaluation.WrittenCalcOperandBRaw.isEmpty());
}

TEST_F(TermEngineTest, ResetEmptiesTheRecordsAndTheState) {
  ASSERT_EQ(CheckTermSyntax("1+2").Rejected, 0);
  ResetTermState();
  EXPECT_TRUE(termtest::Records().isEmpty());
  EXPECT_TRUE(TermGlobals().WorkTerm.isEmpty());
  // Appending after a reset starts a fresh list.
  ASSERT_EQ(CheckTermSyntax("1+3").Rejected, 0);
  // Were the old records kept, "1 + 2" would still be at the front.
  EXPECT_EQ(termtest::Records().front().StepText, "1 + 3");
}

} // namespace
