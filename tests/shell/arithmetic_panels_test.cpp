// The character-area buttons, the answer bar of the written arithmetic and the calculation
// button column.
#include "tests/shell/option_panels_fixture.h"

namespace {

using namespace shelltest;

TEST_F(OptionPanelsTest, ArithmeticPanelsHoldTheirControlsInPlace) {
  build();
  // The table below holds plain pixel numbers that are right only for this cell size and, two
  // lines on, this field height. A different value stops the test here instead of failing row
  // after row.
  ASSERT_FLOAT_EQ(shell::Globals.CellPixels, 15.0F);
  const int h = shell::Globals.AnswerFieldHeight;
  ASSERT_EQ(h, 23);
  const int a = cn::CharAreaPanel;
  const int bar = cn::AnswerBar;
  // Rows read: control, parent, kind, left, top, width, height, visibility and, where given, text.
  // Positions are relative to the parent. Visibility is the control's own flag, so a field can be
  // expected as shown inside a hidden row. With h = 23 the carry field is 3 * 23 = 69 wide and its
  // row 130 + 69 + 10 = 209. In the split row the second sentence starts at 155 + 46 + 10 = 211,
  // and the row ends at 361 + 46 + 10 = 417. In the borrow row the first label after a field
  // starts at 155 + 30 + 5 = 190.
  const ExpectedControl table[] = {
      {a, cn::OptionBar, K::Container, 155, 0, 580, 40, kHidden},
      {cn::CharAreaOneButton, a, K::ImageButton, 90, 0, 30, 30, kHidden},
      {cn::CharAreaTwoButton, a, K::ImageButton, 120, 0, 30, 30, kHidden},
      {cn::CharAreaThreeButton, a, K::ImageButton, 150, 0, 30, 30, kHidden},
      {cn::CharAreaLargeButton, a, K::ImageButton, 180, 0, 30, 30, kHidden},
      {cn::CharAreaLoweredButton, a, K::ImageButton, 210, 0, 30, 30, kHidden},
      {cn::CharAreaFractionButton, a, K::ImageButton, 240, 0, 30, 30, kHidden},

      {bar, cn::OptionBar, K::Container, 0, 0, 800, 40, kHidden},
      {cn::TaskLineLabel, bar, K::Label, 0, 0, 425, 20, kShown, ""},
      // Four and three grid cells of 15 pixels
      {cn::AnswerCaption, bar, K::Label, 5, 15, 60, 22, kShown, "24 + 3 ="},
      {cn::AnswerField, bar, K::TextField, 70, 13, 45, h, kShown, ""},
      // The carry row ends 209 wide, its field three heights wide beside the sentence.
      {cn::CarryRow, bar, K::Container, 190, 13, 209, h + 10, kHidden},
      {cn::CarryCaption, cn::CarryRow, K::Label, 5, 2, 120, h, kShown, "plus angemerkt ist "},
      {cn::CarryToAddField, cn::CarryRow, K::TextField, 130, 0, 69, h, kShown, ""},
      // The split row places its second sentence and field from the field height and
      // ends 10 pixels right of its last field.
      {cn::SplitRow, bar, K::Container, 370, 13, 417, h + 10, kHidden},
      {cn::WrittenDigitCaption, cn::SplitRow, K::Label, 5, 2, 150, h, kShown, " Geschrieben wird die "},
      {cn::WrittenDigitField, cn::SplitRow, K::TextField, 155, 0, 46, h, kShown, ""},
      {cn::NotedCarryCaption, cn::SplitRow, K::Label, 211, 2, 150, h, kShown, ", angemerkt wird die "},
      {cn::NotedCarryField, cn::SplitRow, K::TextField, 361, 0, 46, h, kShown, ""},
      // The borrow row: each control after the first field starts 5 pixels after the
      // one before it; the row reaches to the end of its third field.
      {cn::BorrowRow, bar, K::Container, 5, 13, 718 + 2 * h, h + 10, kHidden},
      {cn::ExchangeFromLabel, cn::BorrowRow, K::Label, 5, 5, 150, h, kShown, ". Aus ... wird "},
      {cn::BorrowNewField, cn::BorrowRow, K::TextField, 155, 0, 30, h, kShown, ""},
      {cn::ExchangeToLabel, cn::BorrowRow, K::Label, 190, 2, 60, h, kShown, "-4"},
      {cn::LendFromLabel, cn::BorrowRow, K::Label, 255, 5, 150, h, kShown, " aus ... wird "},
      {cn::BorrowLendField, cn::BorrowRow, K::TextField, 410, 0, 18, h, kShown, ""},
      {cn::LendToLabel, cn::BorrowRow, K::Label, 433, 2, 60, h, kShown, "-4"},
      {cn::BorrowThirdCaption, cn::BorrowRow, K::Label, 498, 5, 150, h, kHidden, " aus ... wird "},
      {cn::BorrowThirdToLabel, cn::BorrowRow, K::Label, 653, 2, 60, h, kHidden, "4-"},
      {cn::BorrowThirdField, cn::BorrowRow, K::TextField, 718, 0, 2 * h, h, kHidden, ""},
      {cn::DivisionRow, bar, K::Container, 0, 13, 800, h + 10, kHidden},
      {cn::PartialDividendField, cn::DivisionRow, K::TextField, 5, 0, 40, h, kShown, ""},
      {cn::DivisionSpareLabel, cn::DivisionRow, K::Label, 5, 2, 40, h, kHidden, ""},
      {cn::DivisionCaption, cn::DivisionRow, K::Label, 45, 2, 120, h, kShown, " : ? = "},
      {cn::QuotientDigitField, cn::DivisionRow, K::TextField, 165, 0, 20, h, kShown, ""},

      {cn::CalcButtonColumn, -1, K::Container, 0, kSplitterTop + 30, 30, 120, kHidden},
      {cn::WrittenCalcHelpButton, cn::CalcButtonColumn, K::ImageButton, 0, 0, 30, 30, kHidden},
      {cn::SolutionPathButton, cn::CalcButtonColumn, K::ImageButton, 0, 30, 30, 30, kHidden},
      {cn::TimesTableButton, cn::CalcButtonColumn, K::ImageButton, 0, 60, 30, 30, kHidden},
      {cn::BuildingBlocksButton, cn::CalcButtonColumn, K::ImageButton, 0, 90, 30, 30, kHidden},
  };
  expectControls(table);
  // The column has -1 as its parent, so the table cannot tell which window it belongs to; that is
  // checked separately.
  EXPECT_EQ(runtime::GetControlWindow(cn::CalcButtonColumn), shell::WindowNumbers::Main);

  // Each row gives a button and its two pictures. The picture numbers do not follow the button
  // order: the third button takes CharArea5, the large one CharArea3 and the lowered one
  // CharArea4. The buttons of the calculation column use the same picture twice.
  const ExpectedPictures pictures[] = {
      {cn::CharAreaOneButton, img::CharArea1Off, img::CharArea1},
      {cn::CharAreaTwoButton, img::CharArea2Off, img::CharArea2},
      {cn::CharAreaThreeButton, img::CharArea5Off, img::CharArea5},
      {cn::CharAreaLargeButton, img::CharArea3Off, img::CharArea3},
      {cn::CharAreaLoweredButton, img::CharArea4Off, img::CharArea4},
      {cn::CharAreaFractionButton, img::CharArea6Off, img::CharArea6},
      {cn::WrittenCalcHelpButton, img::Info, img::Info},
      {cn::SolutionPathButton, img::SolutionBoxOff, img::SolutionBoxOff},
      {cn::TimesTableButton, img::TimesTable, img::TimesTable},
      {cn::BuildingBlocksButton, img::BuildingBlocks, img::BuildingBlocks},
  };
  expectPictures(pictures);
}

// The caption is four grid cells wide and the answer field three, whatever the cell.
TEST_F(OptionPanelsTest, AnswerCaptionAndFieldScaleWithTheGridCell) {
  // The expected pixels for one cell size. The field starts 5 pixels after the caption, which
  // itself starts at 5, so FieldLeft is CaptionWidth + 10.
  struct Case {
    float CellPixels;
    int CaptionWidth;
    int FieldLeft;
    int FieldWidth;
  };
  // The second size is fractional to exercise rounding: 4 * 22.5 = 90 for the caption, and 3 *
  // 22.5 = 67.5, which must become 68 and not 67.
  for (const Case &e : {Case{15.0F, 60, 70, 45}, Case{22.5F, 90, 100, 68}}) {
    SCOPED_TRACE(testing::Message() << "cell " << e.CellPixels);
    // The cell size has to be set before build(), because the widths are worked out while the
    // controls are created.
    shell::Globals.CellPixels = e.CellPixels;
    build();
    EXPECT_EQ(runtime::GetControlWidth(cn::AnswerCaption), e.CaptionWidth);
    EXPECT_EQ(runtime::GetControlLeft(cn::AnswerField), e.FieldLeft);
    EXPECT_EQ(runtime::GetControlWidth(cn::AnswerField), e.FieldWidth);
    // Closes the window so that the next round can build the same control numbers afresh.
    runtime::CloseAppWindow(shell::WindowNumbers::Main);
  }
}

TEST_F(OptionPanelsTest, AnswerFieldsLimitWhatCanBeTyped) {
  build();
  struct Limit {
    int Number;
    int Characters; // 0: no limit
  };
  // The two fields for a single digit of the written sum take one character, while the carry to
  // add and the first two borrow fields take two. The remaining fields are listed to make sure
  // that no limit reaches them by mistake.
  const Limit limits[] = {
      {cn::WrittenDigitField, 1}, {cn::NotedCarryField, 1},      {cn::CarryToAddField, 2},
      {cn::BorrowNewField, 2},    {cn::BorrowLendField, 2},      {cn::AnswerField, 0},
      {cn::BorrowThirdField, 0},  {cn::PartialDividendField, 0}, {cn::QuotientDigitField, 0},
  };
  // A field without a limit reads back as 32767, the default maximum length of a QLineEdit, and
  // not as 0. The table's 0 is turned into this value before the comparison.
  constexpr int kTextFieldNoLimit = 32767;
  for (const Limit &e : limits) {
    EXPECT_EQ(runtime::GetControlAttribute(e.Number, runtime::TextFieldMaxLength),
              e.Characters == 0 ? kTextFieldNoLimit : e.Characters)
        << "field " << e.Number;
  }
}

// Fields and sentence labels of the answer bar use the bold bar font unless they keep
// the control font; answer texts are blue, the first borrow green.
TEST_F(OptionPanelsTest, AnswerBarTextsUseItsFontAndColours) {
  build();
  // Colours keep blue in the highest of the three bytes and red in the lowest, so 0xFF0000 is blue
  // here, not red as in HTML notation.
  constexpr int kBlue = 0xFF0000;
  constexpr int kGreen = 0x009900;
  struct Look {
    int Number;
    bool BarFont;
    int TextColour; // -1: not set
  };
  // Entries with the bar font also have a colour, and entries without it have none. The exchange
  // label shares the green of the field before it, while the lend field and its label are blue.
  const Look looks[] = {
      {cn::AnswerCaption, true, kBlue},     {cn::AnswerField, true, kBlue},
      {cn::CarryToAddField, true, kBlue},   {cn::WrittenDigitField, true, kBlue},
      {cn::NotedCarryField, true, kBlue},   {cn::BorrowNewField, true, kGreen},
      {cn::ExchangeToLabel, true, kGreen},  {cn::BorrowLendField, true, kBlue},
      {cn::LendToLabel, true, kBlue},       {cn::BorrowThirdToLabel, true, kBlue},
      {cn::BorrowThirdField, true, kBlue},  {cn::PartialDividendField, true, kBlue},
      {cn::DivisionCaption, true, kBlue},   {cn::QuotientDigitField, true, kBlue},
      {cn::TaskLineLabel, false, -1},       {cn::CarryCaption, false, -1},
      {cn::WrittenDigitCaption, false, -1}, {cn::ExchangeFromLabel, false, -1},
      {cn::LendFromLabel, false, -1},       {cn::BorrowThirdCaption, false, -1},
  };
  // The family is taken from the font loaded under this number rather than written out as a name,
  // so the comparison uses what the program really gets.
  const QFont barFont = runtime::ControlFontOf(*runtime::GetFontHandle(shell::FontNumbers::ComicSans10Bold));
  for (const Look &e : looks) {
    SCOPED_TRACE(testing::Message() << "control " << e.Number);
    const QFont shown = runtime::GetControlHandle(e.Number)->font();
    EXPECT_EQ(shown.bold(), e.BarFont);
    // This works in both directions: a label without the bar font must have a different family,
    // not merely be allowed one. The test therefore needs the default control font to differ in
    // family from the bar font.
    EXPECT_EQ(shown.family() == barFont.family(), e.BarFont) << shown.family().toStdString();
    // The sentence labels set no colour of their own, so there is nothing to compare for them.
    if (e.TextColour != -1) {
      EXPECT_EQ(runtime::GetControlColour(e.Number, runtime::ColourText), e.TextColour);
    }
  }
}

TEST_F(OptionPanelsTest, CharAreaButtonsAndTheColumnCarryTheirToolTips) {
  build();
  // Each row gives the control, the tip's text and its title. The fraction button is the exception
  // among the character-area buttons: its title says what it is for and its text names the keys to
  // press. The last row gives only the control, with no text or title to expect.
  const ExpectedTip tips[] = {
      {cn::CharAreaOneButton, "Ein Zeichen pro Kästchen", "Zeichenbereich"},
      {cn::CharAreaTwoButton, "Zwei Zeichen pro Kästchen", "Zeichenbereich"},
      {cn::CharAreaThreeButton, "Drei Zeichen pro Kästchen", "Zeichenbereich"},
      {cn::CharAreaLargeButton, "Großes Zeichen", "Zeichenbereich"},
      {cn::CharAreaLoweredButton, "Großes Zeichen, ein Kästchen nach unten versetzt", "Zeichenbereich"},
      {cn::CharAreaFractionButton, "Tastenkombination\n[SHIFT] und [-]\nverwenden.",
       "waagrechte Linie für Brüche etc."},
      {cn::SolutionPathButton, "Den Lösungsweg anzeigen", "Lösungsbox"},
      {cn::TimesTableButton, "Zeigt die zum Rechenschritt passende 1x1 Tabelle an", "1x1 Tabelle"},
      {cn::BuildingBlocksButton, "Zeigt die zum Rechenschritt passenden Bausteine an", "Bausteine"},
      {cn::WrittenCalcHelpButton},
  };
  expectToolTips(tips);
}

} // namespace
