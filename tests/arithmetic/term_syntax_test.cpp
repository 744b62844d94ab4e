/*
 * Feeds terms to the syntax check and verifies the code, the message, the box text and the records
 * that come out. Some tests call CheckTermSyntax directly, others go through RunCheck, which also
 * gives the messages shown. Since an accepted term is solved in the same call, its records can be
 * read straight afterwards, while a refused one must add none. Records pile up from one term to
 * the next, so the loops call StartInResultBox before a term whose records they examine; the test
 * on rejections leaves that out on purpose.
 */
#include "arithmetic/term_syntax.h"
#include "arithmetic/term_texts.h"
#include "tests/arithmetic/term_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic;
using termtest::Records;
using termtest::TermEngineTest;

struct SyntaxCase {
  const char *Term;
  int Code;
  const char *Message; // nullptr: no message box of the check's own
};

void PrintTo(const SyntaxCase &c, std::ostream *out) {
  *out << '"' << c.Term << '"';
}

class TermSyntaxTable : public TermEngineTest, public ::testing::WithParamInterface<SyntaxCase> {};

TEST_P(TermSyntaxTable, GivesCodeAndAtMostOneMessage) {
  const SyntaxCase &c = GetParam();
  const QString term = QString::fromUtf8(c.Term);
  const termtest::CheckRun run = termtest::RunCheck(term);
  EXPECT_EQ(run.Code, c.Code);
  // Result only says accepted or refused; Code carries the reason.
  EXPECT_EQ(run.Result, c.Code == TermAccepted ? 0 : 1);
  // Comparing the whole list also catches a second message, or an unwanted one under a silent
  // rule.
  EXPECT_EQ(run.Messages, c.Message != nullptr ? QStringList{QString::fromUtf8(c.Message)} : QStringList{});
  EXPECT_EQ(run.TermText.has_value(), c.Code == TermAccepted);
  if (c.Code != TermAccepted) {
    // A refused term stays in WorkTerm as typed and leaves no records, even in rows such as
    // 5:(2-2), whose zero appears only once the bracket has been worked out.
    EXPECT_EQ(TermGlobals().WorkTerm, term);
    EXPECT_TRUE(Records().isEmpty());
  }
}

// Some rows break more than one rule, and the expected code shows which wins: "(3+" has unequal
// brackets and a bad last character and gets 3, not 1. Near pairs mark the borders: (-3)·4 is
// accepted but 2·-3 is refused, and 5·(0+1) passes while 5+0 does not.
INSTANTIATE_TEST_SUITE_P(
    Terms, TermSyntaxTable,
    ::testing::Values(
        // Accepted terms.
        SyntaxCase{"3+4", 0, nullptr}, SyntaxCase{"(-3)·4", 0, nullptr}, SyntaxCase{"5+0,5", 0, nullptr},
        SyntaxCase{"0,5+1", 0, nullptr}, SyntaxCase{"5·(0+1)", 0, nullptr}, SyntaxCase{"2(3+4)", 0, nullptr},
        SyntaxCase{"(2+3)4", 0, nullptr}, SyntaxCase{"(2+3)(4-1)", 0, nullptr},
        SyntaxCase{"12,75:0,5", 0, nullptr},
        // Named errors; the last rule that applies decides.
        SyntaxCase{"(3+4", 1, "ungleiche Anzahl an Klammern"},
        SyntaxCase{"(3+", 3, "unsinniges letztes Zeichen"},
        SyntaxCase{",5+1", 2, "unsinniges erstes Zeichen"},
        SyntaxCase{"+5+1", 2, "unsinniges erstes Zeichen"},
        SyntaxCase{"3+4,", 3, "unsinniges letztes Zeichen"},
        SyntaxCase{"3+4-", 3, "unsinniges letztes Zeichen"},
        SyntaxCase{"(+3)·4", 4, "unsinniges Zeichen nach ("},
        SyntaxCase{"(3+)·4", 5, "unsinniges Zeichen vor )"},
        SyntaxCase{"(·3)+(4-)", 5, "unsinniges Zeichen vor )"}, // 4 at the start, 5 further right
        SyntaxCase{"", 6, "kein Operator vorhanden"}, SyntaxCase{"34", 6, "kein Operator vorhanden"},
        SyntaxCase{"(34)", 6, "kein Operator vorhanden"},
        SyntaxCase{"3+·4", 7, "mehrere Operatoren hintereinander"},
        SyntaxCase{"3:-4", 7, "mehrere Operatoren hintereinander"},
        SyntaxCase{"3--4", 7, "mehrere Operatoren hintereinander"},
        // Empty and misordered brackets, foreign characters, length.
        SyntaxCase{"3+()", 8, "leere Klammern"}, SyntaxCase{"()·2+1", 8, "leere Klammern"},
        SyntaxCase{"3)+(4", 9, "Klammer geschlossen, bevor sie geöffnet wurde"},
        SyntaxCase{"3=+4", 13, "unerlaubtes Zeichen"}, SyntaxCase{"3<4+1", 13, "unerlaubtes Zeichen"},
        // Zero divisors named as such.
        SyntaxCase{"5:0", 15, "Durch 0 kann man nicht teilen!"},
        SyntaxCase{"5:(2-2)", 15, "Durch 0 kann man nicht teilen!"},
        SyntaxCase{"5:(0)+1", 15, "Durch 0 kann man nicht teilen!"},
        SyntaxCase{"4+6:0,0", 15, "Durch 0 kann man nicht teilen!"},
        // Numbers the solver cannot hold.
        SyntaxCase{"99999999·99999999·99999999", 16,
                   "Die Zahlen werden zu groß! Mit so vielen Stellen kann nicht gerechnet werden."},
        SyntaxCase{"(123456789012345678901)+1", 16,
                   "Die Zahlen werden zu groß! Mit so vielen Stellen kann nicht gerechnet werden."},
        // Silent rules.
        SyntaxCase{"5+0", 11, nullptr}, SyntaxCase{"05+1", 10, nullptr}, SyntaxCase{"1,2,3+1", 10, nullptr},
        SyntaxCase{"1,5(2+1)", 10, nullptr}, SyntaxCase{"3,(2+1)", 12, nullptr},
        SyntaxCase{"(2+1),5", 11, nullptr}, SyntaxCase{"3,+1", 12, nullptr},
        SyntaxCase{"2·-3", 7, "mehrere Operatoren hintereinander"},
        SyntaxCase{"4·(2+3),", 3, "unsinniges letztes Zeichen"},
        SyntaxCase{"3·(,5+1)", 4, "unsinniges Zeichen nach ("}, SyntaxCase{"2,(3)+1", 12, nullptr},
        SyntaxCase{"-3+4", 12, nullptr}));

TEST_F(TermEngineTest, TermsUpTo127CharactersAreSolvedLongerOnesRefused) {
  // 1+1+…: 64 ones and 63 "+" make 127 characters.
  const QString longest = QStringList(64, "1").join(u'+');
  // Ties the term to the constant, so a changed limit shows up here and not as a puzzling refusal
  // below.
  ASSERT_EQ(longest.size(), kMaxTermLength);
  const termtest::CheckRun accepted = termtest::RunCheck(longest);
  EXPECT_EQ(accepted.Result, 0);
  EXPECT_EQ(termtest::LastRecordOfType(StepTypeFinalResult).StepText, "64");
  // The lengths are 129 and 202 characters: one term just past the limit, and one with a single
  // very long number that must be refused for its length and not for its size.
  for (const QString &tooLong : {longest + "+1", QString(200, u'1') + "+1"}) {
    // Without this the accepted run's records would still be listed, since a refusal leaves
    // earlier ones alone, and the test for an empty list would fail.
    termtest::StartInResultBox();
    const termtest::CheckRun refused = termtest::RunCheck(tooLong);
    EXPECT_EQ(refused.Code, TermTooLong);
    EXPECT_EQ(refused.Messages, QStringList{QString::fromUtf8("zu langer Term (höchstens 127 Zeichen)")});
    EXPECT_TRUE(Records().isEmpty());
  }
}

TEST_F(TermEngineTest, ImpliedProductsAreInsertedAndRecordedOnePerInsertion) {
  ASSERT_EQ(CheckTermSyntax("2(1+1)3(2+2)").Rejected, 0);
  const auto records = Records();
  // Stops the test before the indexing below could run past the end.
  ASSERT_GE(records.size(), 4);
  EXPECT_EQ(records[0].StepType, StepTypeEnteredTerm);
  EXPECT_EQ(records[0].StepText, "2(1+1)3(2+2)");
  // ")3" is a product as well: the term reads 2·(1+1)·3·(2+2).
  EXPECT_EQ(records[1].StepType, StepTypeEnteredTerm);
  // Each entered record shows the term just before one insertion. Three products are implied, so
  // there are three such records, and the last insertion is first seen in the task record.
  EXPECT_EQ(records[1].StepText, "2·(1+1)3(2+2)");
  EXPECT_EQ(records[2].StepType, StepTypeEnteredTerm);
  EXPECT_EQ(records[2].StepText, "2·(1+1)·3(2+2)");
  EXPECT_EQ(records[3].StepType, StepTypeTaskTerm);
  EXPECT_EQ(records[3].StepText, "2 · (1 + 1) · 3 · (2 + 2)");
  EXPECT_EQ(termtest::LastRecordOfType(StepTypeFinalResult).StepText, "48");
}

TEST_F(TermEngineTest, TermWithoutImpliedProductStartsWithItsTaskRecord) {
  ASSERT_EQ(CheckTermSyntax("3+4").Rejected, 0);
  EXPECT_EQ(Records().front().StepType, StepTypeTaskTerm);
  EXPECT_EQ(Records().front().StepText, "3 + 4");
  // Kept without the spaces that the record's text has.
  EXPECT_EQ(TermGlobals().SolverTaskTerm, "3+4");
}

TEST_F(TermEngineTest, BracketsMeetingAndNumbersAfterBracketsAreProducts) {
  struct Case {
    const char *Term;
    // One text per implied product, in the order of insertion.
    QStringList Entered;
    const char *Task;
    const char *Result;
  };
  const Case cases[] = {
      {"2(3+4)", {"2(3+4)"}, "2 · (3 + 4)", "14"},
      {"(2+3)4", {"(2+3)4"}, "(2 + 3) · 4", "20"},
      {"(2+3)(4-1)", {"(2+3)(4-1)"}, "(2 + 3) · (4 - 1)", "15"},
      {"2(1+1)(3-1)", {"2(1+1)(3-1)", "2·(1+1)(3-1)"}, "2 · (1 + 1) · (3 - 1)", "8"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Term);
    termtest::StartInResultBox();
    ASSERT_EQ(CheckTermSyntax(QString::fromUtf8(c.Term)).Rejected, 0);
    QStringList entered;
    for (const auto &step : Records()) {
      if (step.StepType == StepTypeEnteredTerm) {
        entered << step.StepText;
        EXPECT_TRUE(step.StepNote.contains("multipliziert")) << step.StepNote.toStdString();
      }
    }
    EXPECT_EQ(entered, c.Entered);
    EXPECT_EQ(termtest::LastRecordOfType(StepTypeTaskTerm).StepText, QString::fromUtf8(c.Task));
    EXPECT_EQ(termtest::LastRecordOfType(StepTypeFinalResult).StepText, c.Result);
  }
}

TEST_F(TermEngineTest, RejectionLeavesEarlierEvaluationsAndCounterAlone) {
  ASSERT_EQ(CheckTermSyntax("1+1").Rejected, 0);
  // Taken once and compared after two refusals with no fresh start between them, so a record added
  // or removed by either would show.
  const QString before = termtest::TypeSequence();
  const auto inSolver = termtest::RunCheck("8:(3-3)"); // fails inside the solver
  EXPECT_EQ(inSolver.Result, 1);
  EXPECT_EQ(inSolver.Messages, QStringList{"Durch 0 kann man nicht teilen!"});
  EXPECT_FALSE(inSolver.TermText.has_value());   // the box keeps its text
  const auto silent = termtest::RunCheck("5+0"); // fails silently in the check
  EXPECT_EQ(silent.Result, 1);
  EXPECT_TRUE(silent.Messages.isEmpty());
  EXPECT_EQ(termtest::TypeSequence(), before);
  EXPECT_EQ(TermGlobals().StepCounter, 0);
  // The next accepted term is solved as if nothing had happened; its records follow.
  const auto next = termtest::RunCheck(QString::fromUtf8("2·3"));
  ASSERT_EQ(next.Result, 0);
  EXPECT_EQ(termtest::LastRecordOfType(StepTypeFinalResult).StepText, "6");
  // No error state of the two refusals may linger after an accepted term.
  EXPECT_EQ(TermGlobals().InputErrorFlag, 0);
  EXPECT_EQ(next.TermText, QString::fromUtf8("2 · 3 = 6"));
}

TEST_F(TermEngineTest, ArbitraryTextNeverHangsAndAcceptedTermsAlwaysReachAResult) {
  // Terms made of the characters the key filter lets through, in every order.
  const QString alphabet = QString::fromUtf8("0123(),·+-:5");
  // Fixed, so each run tests the same 4000 terms and a failure can be repeated.
  quint32 seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // The upper bits are used because the low bits of such a generator repeat in short cycles. The
    // step above relies on unsigned overflow wrapping round.
    return (seed >> 16) & 0x7fff;
  };
  int accepted = 0;
  for (int round = 0; round < 4000; ++round) {
    QString term;
    const int length = 1 + static_cast<int>(next() % 14);
    for (int i = 0; i < length; ++i) {
      term += alphabet[static_cast<int>(next() % alphabet.size())];
    }
    termtest::StartInResultBox();
    const auto run = termtest::RunCheck(term);
    ASSERT_LE(run.Messages.size(), 1) << term.toStdString();
    if (run.Result == 0) {
      ++accepted;
      const auto final = termtest::LastRecordOfType(StepTypeFinalResult);
      // An accepted term must have been solved to the end, with nothing recorded after the final
      // result.
      ASSERT_EQ(Records().back().StepType, StepTypeFinalResult) << term.toStdString();
      ASSERT_FALSE(final.StepText.isEmpty()) << term.toStdString();
    } else {
      ASSERT_TRUE(Records().isEmpty()) << term.toStdString();
    }
  }
  // A check that refused everything would pass the loop, so some terms have to be accepted.
  EXPECT_GT(accepted, 0);
}

} // namespace
