/*
 * Checks the text of a worked solution, line by line, against the steps of a term evaluated just
 * before. CheckTermSyntax leaves its steps in the shared engine state and BuildSolutionPathText
 * reads them from there, so the check has to run first; the fixture resets that state around each
 * test. Lines are separated by carriage returns, and an explanation stands between À and Á after
 * the equals sign.
 */
#include "arithmetic/solution_path.h"
#include "arithmetic/term_syntax.h"
#include "tests/arithmetic/term_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic;
using termtest::TermEngineTest;

// The column of the "=" in every line.
QList<int> SignColumns(const QString &text) {
  QList<int> columns;
  for (const QString &line : text.split(u'\r')) {
    // A line without "=" yields -1, so it fails a column comparison instead of being skipped.
    columns << line.indexOf(u'=');
  }
  return columns;
}

TEST_F(TermEngineTest, SolutionPathAlignsEveryStepOnTheTasksEqualsSign) {
  ASSERT_EQ(CheckTermSyntax(QString::fromUtf8("3+4·5")).Rejected, 0);
  const QString expected = QString::fromUtf8("3+4·5=\r"
                                             "  4·5=À[Punkt vor Strich] 4·5Á\r"
                                             "   20=ÀDas Ergebnis lautet 20Á\r"
                                             " 3+20=ÀDie Aufgabe sieht jetzt so aus:Á\r"
                                             " 3+20=ÀAddiere 3 und 20Á\r"
                                             "   23=ÀDas Ergebnis lautet 23Á\r"
                                             "     =23");
  EXPECT_EQ(BuildSolutionPathText(0), expected);
  // The task has five characters, so its sign is at column 5; "20" therefore gets three leading
  // spaces.
  for (const int column : SignColumns(expected)) {
    EXPECT_EQ(column, 5);
  }
}

TEST_F(TermEngineTest, SolutionPathStartsWithTheTermAsTyped) {
  ASSERT_EQ(CheckTermSyntax("2(3+4)5").Rejected, 0);
  const QString text = BuildSolutionPathText(0);
  EXPECT_TRUE(text.startsWith("2(3+4)5=\r")) << text.toStdString();
  for (const int column : SignColumns(text)) {
    EXPECT_EQ(column, 7) << text.toStdString();
  }
  EXPECT_TRUE(text.endsWith("       =70")) << text.toStdString();
}

// "0,125" is wider than the three-character task, so its sign moves to column 5, while the closing
// line returns to column 3.
TEST_F(TermEngineTest, StepLongerThanTheTaskIsNotIndented) {
  ASSERT_EQ(CheckTermSyntax("1:8").Rejected, 0);
  EXPECT_EQ(BuildSolutionPathText(0), QString::fromUtf8("1:8=\r"
                                                        "1:8=ÀDividiere 1 durch 8.Á\r"
                                                        "0,125=ÀDas Ergebnis lautet 0,125Á\r"
                                                        "   =0,125"));
}

TEST_F(TermEngineTest, SolutionPathShowsOnlyTheLastEvaluation) {
  EXPECT_EQ(BuildSolutionPathText(0), "");
  ASSERT_EQ(CheckTermSyntax("2(1+1)").Rejected, 0);
  // The second check replaces the first one's steps; nothing of "2(1+1)" may remain in the path.
  ASSERT_EQ(CheckTermSyntax("7-2").Rejected, 0);
  EXPECT_EQ(BuildSolutionPathText(0), QString::fromUtf8("7-2=\r"
                                                        "7-2=ÀSubtrahiere 2 von 7Á\r"
                                                        "  5=ÀDas Ergebnis lautet 5Á\r"
                                                        "   =5"));
}

// Only the sentence says "ungefähr"; the step and the closing line show 0,67 with a plain equals
// sign.
TEST_F(TermEngineTest, SolutionPathSaysARoundedResultInItsExplanation) {
  ASSERT_EQ(CheckTermSyntax("2:3").Rejected, 0);
  EXPECT_EQ(BuildSolutionPathText(0), QString::fromUtf8("2:3=\r"
                                                        "2:3=ÀDividiere 2 durch 3.Á\r"
                                                        "0,67=ÀDas Ergebnis lautet ungefähr 0,67Á\r"
                                                        "   =0,67"));
}

TEST_F(TermEngineTest, SolutionPathOfALongTaskStaysAligned) {
  const QString term = "1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18+19+20+21+22+23";
  ASSERT_EQ(CheckTermSyntax(term).Rejected, 0);
  const QStringList lines = BuildSolutionPathText(0).split(u'\r');
  for (const QString &line : lines) {
    // A single line holds no carriage return, so the list has exactly one entry and first() is
    // valid. The expected column is 59: 37 digits and 22 plus signs.
    EXPECT_EQ(SignColumns(line).first(), term.size()) << line.toStdString();
  }
  EXPECT_EQ(lines.last(), QString(term.size(), u' ') + "=276");
}

} // namespace
