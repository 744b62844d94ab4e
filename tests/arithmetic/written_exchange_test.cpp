#include "arithmetic/written_column_entry.h"
#include "arithmetic/written_exchange_drawing.h"
#include "arithmetic/written_subtraction_column.h"
#include "tests/arithmetic/written_pupil.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic;
using writtentest::WrittenCalcTest;

// The board at one zoom: pixels per cell on a 96-dpi screen.
struct Zoom {
  double Level;
  double Cell;
};
constexpr Zoom kZooms[] = {{5, 15}, {10, 30}, {20, 60}};

std::vector<std::string> ParkedRows(const WrittenCalcState &s) {
  std::vector<std::string> rows;
  for (int row = kExchangeFigureRow; row <= kLenderStrikeRow; ++row) {
    const ArithCellRow &parked = s.ArithCellTable[static_cast<std::size_t>(row)];
    rows.push_back(parked[kCellColumnX] + "," + parked[kCellColumnY] + ":" + parked[kCellColumnText]);
  }
  return rows;
}

class WrittenExchangeTest : public WrittenCalcTest {
protected:
  void SetZoom(const Zoom &zoom) {
    Host.Zoom = zoom.Level;
    Host.Cell = zoom.Cell;
  }
  // The cells added since `from`, as "x,y,size:text".
  std::vector<std::string> CellsSince(std::size_t from) const {
    const std::vector<std::string> all = Cells();
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
  }
};

TEST_F(WrittenExchangeTest, ExchangeFiguresAreParkedAtLevelsOneAndTwo) {
  struct Expected {
    std::vector<std::string> Level1; // column 1 of 321 - 45
    std::vector<std::string> Level2; // column 2, on the figure the first exchange reduced
    std::vector<std::string> Replayed;
  };
  const Expected expected[] = {
      {{"64,13:11", "49,13:1", "64,20:/", "49,20:/"},
       {"49,5:11", "34,13:2", "49,13:/", "34,20:/"},
       {"49,5,7:11", "34,13,7:2", "49,13,7:/", "34,20,11:/"}},
      {{"123,25:11", "103,25:1", "128,40:/", "98,40:/"},
       {"93,10:11", "73,25:2", "103,25:/", "68,40:/"},
       {"93,10,7:11", "73,25,7:2", "103,25,7:/", "68,40,11:/"}},
      {{"249,50:11", "203,50:1", "256,80:/", "196,80:/"},
       {"189,20:11", "143,50:2", "203,50:/", "136,80:/"},
       {"189,20,7:11", "143,50,7:2", "203,50,7:/", "136,80,11:/"}},
  };
  for (std::size_t z = 0; z < std::size(kZooms); ++z) {
    SCOPED_TRACE("zoom " + std::to_string(static_cast<int>(kZooms[z].Level)));
    SetZoom(kZooms[z]);
    Learner.Start("321-45");
    EXPECT_EQ(State().ExchangeLevel, 1);
    EXPECT_EQ(ParkedRows(State()), expected[z].Level1);
    // The right exchange turns the rows into cells (row 3 in the large font at level 1).
    std::size_t before = State().ActionBoxCells.size();
    Learner.Exchange("11", "1");
    const std::vector<std::string> first = CellsSince(before);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[2].substr(first[2].find(',', first[2].find(',') + 1)), ",11:/");
    EXPECT_EQ(ParkedRows(State()), (std::vector<std::string>(4, ",:")));
    EXPECT_EQ(State().MinuendDigits, "311");
    Learner.Answer("6");
    EXPECT_EQ(State().ExchangeLevel, 2);
    EXPECT_EQ(ParkedRows(State()), expected[z].Level2);
    before = State().ActionBoxCells.size();
    Learner.Exchange("11", "2");
    EXPECT_EQ(CellsSince(before), expected[z].Replayed);
    // A plain column sets the level back.
    Learner.Answer("7");
    EXPECT_EQ(State().ExchangeLevel, 0);
  }
}

TEST_F(WrittenExchangeTest, ARunOfZerosAddsItsCellsStepByStep) {
  struct Expected {
    std::vector<std::string> First;
    std::vector<std::string> Middle;
    std::vector<std::string> Last;
  };
  const Expected expected[] = {
      {{"79,13,7:10", "64,13,7:9", "79,20,11:/", "64,20,11:/"},
       {"49,13,7:9", "49,20,11:/"},
       {"34,13,7:0", "34,20,11:/"}},
      {{"153,25,7:10", "128,25,7:9", "158,40,11:/", "128,40,11:/"},
       {"103,25,7:9", "98,40,11:/"},
       {"73,25,7:0", "68,40,11:/"}},
      {{"309,50,7:10", "256,50,7:9", "316,80,11:/", "256,80,11:/"},
       {"203,50,7:9", "196,80,11:/"},
       {"143,50,7:0", "136,80,11:/"}},
  };
  for (std::size_t z = 0; z < std::size(kZooms); ++z) {
    SCOPED_TRACE("zoom " + std::to_string(static_cast<int>(kZooms[z].Level)));
    SetZoom(kZooms[z]);
    Learner.Start("1000-1");
    EXPECT_EQ(State().WorkingMinuend, "0990");
    EXPECT_EQ(State().PartialDividend, 990);
    EXPECT_EQ(State().ZeroRunLeft, 2);
    std::size_t before = State().ActionBoxCells.size();
    Learner.Exchange("10", "9");
    EXPECT_EQ(CellsSince(before), expected[z].First);
    // After the first step the exchange row keeps only its second part, and the hint on
    // the zero counted as ten is offered.
    EXPECT_FALSE(Host.Shown(ControlBorrowNew));
    EXPECT_FALSE(Host.Shown(ControlExchangeFrom));
    EXPECT_TRUE(Host.Shown(ControlHintButton));
    EXPECT_EQ(State().WrittenCalcPrompt, kZeroRunHint);
    EXPECT_EQ(Host.Focus, ControlBorrowLend);
    before = State().ActionBoxCells.size();
    Learner.Exchange("", "9");
    EXPECT_EQ(CellsSince(before), expected[z].Middle);
    before = State().ActionBoxCells.size();
    Learner.Exchange("", "0");
    EXPECT_EQ(CellsSince(before), expected[z].Last);
    EXPECT_EQ(State().MinuendDigits, "0990");
    EXPECT_EQ(State().ExchangeSteps, 0);
    EXPECT_EQ(Host.StatusText, "Subtrahiere 1 von 10");
    EXPECT_TRUE(Host.Shown(ControlAnswer));
    EXPECT_FALSE(Host.Shown(ControlBorrowGroup));
    EXPECT_TRUE(Host.Shown(ControlBorrowNew)); // shown again for the next exchange
  }
}

TEST_F(WrittenExchangeTest, MarkZeroAsNineAccumulatesOverARun) {
  auto &s = State();
  s.MinuendDigits = "10005";
  s.WorkingMinuend = s.MinuendDigits;
  const char *expected[] = {"10095", "10995", "19995"};
  for (int column = 1; column <= 3; ++column) {
    MarkZeroAsNine(column, 0);
    EXPECT_EQ(s.WorkingMinuend, expected[column - 1]);
  }
  MarkZeroAsNine(5, 0); // outside the minuend: nothing changes
  EXPECT_EQ(s.WorkingMinuend, "19995");
  // With the comma between the column and the run every mark lies one character further left.
  s.MinuendDigits = "100,5";
  s.WorkingMinuend = s.MinuendDigits;
  MarkZeroAsNine(1, 1);
  MarkZeroAsNine(2, 1);
  EXPECT_EQ(s.WorkingMinuend, "199,5");
  EXPECT_EQ(s.MinuendDigits, "100,5");
}

TEST_F(WrittenExchangeTest, ARunThatPassesTheCommaSkipsItForThatRunOnly) {
  // 10,05 - 0,09: the run crosses the zero of column 2, the comma and the zero of column 4.
  Learner.Start("10,05-0,09");
  EXPECT_EQ(State().WorkingMinuend, "09,95");
  Learner.Exchange("15", "9");
  EXPECT_EQ(State().RunCommaSkip, 1);
  EXPECT_EQ(Host.Control(ControlLendFrom).Text, " aus 0 - 0 wird ");
  EXPECT_EQ(State().ReducedDigit, 9);
  Learner.Exchange("", "9");
  EXPECT_EQ(Host.Control(ControlLendFrom).Text, " aus 1 - 0 wird ");
  EXPECT_EQ(State().ReducedDigit, 0);
  Learner.Exchange("", "0");
  EXPECT_EQ(State().RunCommaSkip, 0);
  EXPECT_EQ(State().MinuendDigits, "09,95");
  for (const char *figure : {"6", "9", ",", "9"}) {
    Learner.Answer(figure);
  }
  EXPECT_EQ(State().ProgressMark, "{8/8}");

  // 10,5 - 0,7: the comma stands between the column and the run, so the run has passed
  // it from its start; the lending 1 is asked after the one zero.
  Learner.Start("10,5-0,7");
  EXPECT_EQ(State().LenderOffset, 2);
  EXPECT_EQ(Host.Control(ControlLendFrom).Text, " aus 0 - 0 wird ");
  Learner.Exchange("15", "9");
  EXPECT_EQ(Host.Control(ControlLendFrom).Text, " aus 1 - 0 wird ");
  EXPECT_EQ(State().ReducedDigit, 0);
  Learner.Exchange("", "0");
  EXPECT_EQ(State().MinuendDigits, "09,5");
  EXPECT_EQ(State().RunCommaSkip, 0);
  for (const char *figure : {"8", ",", "9"}) {
    Learner.Answer(figure);
  }
  EXPECT_EQ(State().WrittenCalcStage, StageIdle);
}

TEST_F(WrittenExchangeTest, TheLevelStartsAgainOnTheTypedMinuend) {
  // 100 - 99 ends on its exchange column, at level 1.
  Learner.Start("100-99");
  Learner.Exchange("10", "9");
  Learner.Exchange("", "0");
  Learner.Answer("1");
  EXPECT_EQ(State().WrittenCalcStage, StageIdle);
  EXPECT_EQ(State().ExchangeLevel, 1);
  // The next task's first exchange is a first-level one.
  Learner.Start("52-38");
  EXPECT_EQ(State().ExchangeLevel, 1);
  EXPECT_EQ(ParkedRows(State())[0], "93,25:12");

  // Before a column whose minuend figures leftwards are still the typed ones the level is
  // set back; after an exchange that reduced them it is kept.
  auto &s = State();
  for (const bool typed : {true, false}) {
    SCOPED_TRACE(typed);
    Learner.Start("5432-1");
    s.MinuendDigits = typed ? "5432" : "5332";
    s.ColumnIndex = 2;
    s.ExchangeLevel = 1;
    Host.Type(ControlAnswer, s.ExpectedAnswer);
    s.SubtrahendDigits = "0051"; // column 2 exchanges: 3 - 5
    HandleCalcReturnKey();
    EXPECT_EQ(s.ExchangeLevel, typed ? 1 : 2);
  }
}

TEST_F(WrittenExchangeTest, WrongEntriesAreMarkedAndScored) {
  Learner.Start("52-38");
  // Return in 505 with 518 empty: 518 turns light yellow, nothing is compared.
  Host.Type(ControlBorrowLend, "4");
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Control(ControlBorrowNew).BackColour, kFieldLightYellow);
  EXPECT_EQ(Host.Focus, ControlBorrowNew);
  EXPECT_EQ(Host.Control(ControlBorrowLend).TextColour, kFieldBlue);
  // Return in 518 with 505 empty: 505 turns light yellow.
  Host.Type(ControlBorrowNew, "12");
  Host.Type(ControlBorrowLend, "");
  Host.Focus = ControlBorrowNew;
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Control(ControlBorrowLend).BackColour, kFieldLightYellow);
  EXPECT_EQ(Host.Focus, ControlBorrowLend);
  // Both wrong: both red, the focus in 518, no points, the exchange asked again.
  Host.Type(ControlBorrowNew, "13");
  Host.Type(ControlBorrowLend, "5");
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Control(ControlBorrowNew).TextColour, kFieldRed);
  EXPECT_EQ(Host.Control(ControlBorrowNew).UserData, 1);
  EXPECT_EQ(Host.Control(ControlBorrowLend).TextColour, kFieldRed);
  EXPECT_EQ(Host.Control(ControlBorrowLend).UserData, 1);
  EXPECT_EQ(Host.Focus, ControlBorrowNew);
  EXPECT_EQ(State().WrongAnswerShown, 1);
  EXPECT_EQ(State().PointsPossible, 0);
  // A red 518 refuses the entry until it is edited; 505 is not compared meanwhile.
  Host.Type(ControlBorrowLend, "4");
  HandleCalcReturnKey();
  EXPECT_EQ(State().InputErrorFlag, 1);
  EXPECT_EQ(Host.Focus, ControlBorrowNew);
  EXPECT_EQ(Host.Control(ControlBorrowLend).TextColour, kFieldBlue);
  EXPECT_EQ(State().WrongAnswerShown, 1);
  // Return in 505 with 505 empty compares it and marks it wrong.
  Host.Type(ControlBorrowNew, "12");
  Host.Type(ControlBorrowLend, "");
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Control(ControlBorrowLend).TextColour, kFieldRed);
  EXPECT_EQ(Host.Control(ControlBorrowLend).UserData, 1);
  EXPECT_EQ(Host.Control(ControlBorrowNew).UserData, 0);
  EXPECT_EQ(Host.Focus, ControlBorrowLend);
  // Right: the answer row is back, unscored.
  Learner.Exchange("", "4");
  EXPECT_EQ(State().WrongAnswerShown, 0);
  EXPECT_EQ(Host.StatusText, "Subtrahiere 8 von 12");
  EXPECT_EQ(State().PointsPossible, 0);

  // A result figure wrong once: red, user data 1, not judged again until edited; right at
  // the second try earns 1 of 2.
  Host.Type(ControlAnswer, "5");
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Control(ControlAnswer).TextColour, kFieldRed);
  EXPECT_EQ(Host.Control(ControlAnswer).UserData, 1);
  HandleCalcReturnKey();
  EXPECT_EQ(State().AnswerAttempts, 1);
  Host.Type(ControlAnswer, "4");
  HandleCalcReturnKey();
  EXPECT_EQ(State().PointsEarned, 1);
  EXPECT_EQ(State().PointsPossible, 2);
  EXPECT_EQ(State().AnswerAttempts, 0);
  EXPECT_TRUE(Host.Messages.empty());
  // Wrong twice: the solution, 0 of 2, and the right figure is written.
  Host.Type(ControlAnswer, "2");
  HandleCalcReturnKey();
  Host.Type(ControlAnswer, "3");
  HandleCalcReturnKey();
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0], "Lösung|Leider nicht richtig!\n---------------------\nSpaltensumme ist 1.\n"
                              "Geschrieben wird die 1.\nAngemerkt wird die .");
  EXPECT_EQ(Cells().back(), "68,100,11:1");
  EXPECT_EQ(State().ProgressMark, "{1/4}");

  // Wrong twice in the first column: the task goes on with the next one.
  Learner.Start("75-32");
  Host.Type(ControlAnswer, "4");
  HandleCalcReturnKey();
  Host.Type(ControlAnswer, "2");
  HandleCalcReturnKey();
  EXPECT_EQ(Host.StatusText, "Subtrahiere 3 von 7");
  EXPECT_EQ(State().PointsEarned, 0);
  EXPECT_EQ(State().PointsPossible, 2);
  Learner.Answer("4");
  EXPECT_EQ(State().ProgressMark, "{2/4}");

  // A wrong try of a task given up half-way does not count in the next one.
  Learner.Start("75-32");
  Host.Type(ControlAnswer, "4");
  HandleCalcReturnKey();
  Learner.Start("75-32");
  Learner.Answer("3");
  EXPECT_EQ(State().PointsEarned, 2);

  // The solution of a two-figure entry names the figure written and the one noted.
  EXPECT_EQ(SolutionText("12"), "Leider nicht richtig!\n---------------------\nSpaltensumme ist 12.\n"
                                "Geschrieben wird die 2.\nAngemerkt wird die 1.");
}

TEST_F(WrittenExchangeTest, TypedExchangeFiguresAreDrawnOverTheirColumns) {
  Learner.Start("52-38");
  const auto drawn = [this](std::size_t from) {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < Host.Drawn.size(); ++i) {
      const auto &d = Host.Drawn[i];
      texts.push_back(std::to_string(d.X) + "," + std::to_string(d.Y) + "," + std::to_string(d.FontSize) +
                      ":" + d.Text);
    }
    return texts;
  };
  // One character in 518 draws nothing for it; two draw the figure and its strike mark.
  Host.Type(ControlBorrowNew, "1");
  DrawSubtractionEntries();
  EXPECT_TRUE(drawn(0).empty());
  Host.Type(ControlBorrowNew, "12");
  Host.Highlights.clear();
  DrawSubtractionEntries();
  EXPECT_EQ(drawn(0), (std::vector<std::string>{"92,23,7:12", "98,38,11:/"}));
  EXPECT_EQ(Host.Highlights, (std::vector<std::string>{"98 12 30 60 1", "98 42 30 60 0"}));
  // 505: the lending column is marked and its figure drawn too; the same text again only
  // redraws the board.
  Host.Type(ControlBorrowLend, "4");
  Host.Highlights.clear();
  const int rebuilds = Host.Rebuilds;
  const std::size_t from = Host.Drawn.size();
  DrawSubtractionEntriesIfChanged();
  EXPECT_EQ(drawn(from), (std::vector<std::string>{"92,23,7:12", "98,38,11:/", "74,23,7:4", "68,38,11:/"}));
  EXPECT_EQ(Host.Highlights, (std::vector<std::string>{"68 12 30 60 1", "68 42 30 60 0"}));
  EXPECT_EQ(State().LastReducedEntry, "4");
  DrawSubtractionEntriesIfChanged();
  EXPECT_EQ(Host.Rebuilds, rebuilds + 1);
  // With the operand rows typed into the box everything stands two cells lower.
  State().OperandRowsShown = 1;
  Host.Highlights.clear();
  const std::size_t lower = Host.Drawn.size();
  DrawSubtractionEntries();
  EXPECT_EQ(drawn(lower), (std::vector<std::string>{"92,83,7:12", "98,98,11:/", "74,83,7:4", "68,98,11:/"}));
  EXPECT_EQ(Host.Highlights, (std::vector<std::string>{"98 72 30 60 1", "98 102 30 60 0"}));
}

TEST_F(WrittenExchangeTest, ARunWithoutALenderStaysInsideTheMinuend) {
  auto &s = State();
  s.WrittenCalcOperator = kOperatorMinus;
  s.WrittenCalcStage = StageSubtractionRunning;
  s.DifferenceText = "4";
  for (const char *minuend : {"03", "3"}) {
    SCOPED_TRACE(minuend);
    s.ColumnIndex = 1;
    PrepareSubtractionColumn(minuend, "7");
    EXPECT_EQ(s.WorkingMinuend.size(), std::string(minuend).size());
    EXPECT_EQ(s.SimpleExchange, 0);
    EXPECT_EQ(s.MinuendDigits, minuend);
  }
  EXPECT_EQ(s.WorkingMinuend, "3");
}

} // namespace
