// Where the characters of a calculation box stand: the main text's layouts, explanations,
// header frame and cursor, the solution window's size, and the five further layers.
#include "arithmetic/host/calc_box_layout.h"
#include "shell/codes.h"
#include "shell/object_kinds.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic::host;
namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;

// With a cell of 20 the half cell is 10 and the inset of a fifth is 4, so the expected places can
// be worked out in whole pixels.
constexpr double kCell = 20;
constexpr double kLeft = 100;

std::vector<int> Xs(const BoxLine &line) {
  std::vector<int> xs;
  for (const BoxGlyph &glyph : line.Glyphs) {
    xs.push_back(glyph.X);
  }
  return xs;
}

TEST(CalcBoxLayout, TheWorkingModeOrTheCallerChoosesTheLayout) {
  struct Case {
    int Forced;
    int Mode;
    CalcBoxLayout Layout;
  };
  // A forced 0 leaves the choice to the mode. 1 gives one cell each even when idle; 2 gives the
  // comma on the line when idle but yields to result box entry, which keeps one cell each.
  const Case cases[] = {
      {0, M::ResultBoxEntry, CalcBoxLayout::CellEach},
      {0, M::SolutionPathDrawing, CalcBoxLayout::CellEach},
      {2, M::ResultBoxEntry, CalcBoxLayout::CellEach},
      {1, M::Idle, CalcBoxLayout::CellEach},
      {0, M::TaskBoxEntry, CalcBoxLayout::CommaOnLine},
      {2, M::Idle, CalcBoxLayout::CommaOnLine},
      {0, M::Idle, CalcBoxLayout::CommaUncounted},
      {0, M::ActionBoxTaskEntry, CalcBoxLayout::CommaUncounted},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(ChooseCalcBoxLayout(c.Forced, c.Mode), c.Layout) << c.Forced << " " << c.Mode;
  }
}

// "12,5+3": the first character in the cell after the marker's, a fifth into its cell.
TEST(CalcBoxLayout, ADecimalCommaSitsOnTheLineBetweenTwoCellsOnlyInTheCommaLayout) {
  const BoxLine comma = LayOutBoxLine(QStringLiteral("12,5+3"), CalcBoxLayout::CommaOnLine, kLeft, kCell);
  // 1 and 2 in cells 1 and 2, the comma half a cell back from cell 3, then 5, + and 3.
  EXPECT_EQ(Xs(comma), (std::vector<int>{124, 144, 154, 164, 184, 204}));
  const BoxLine each = LayOutBoxLine(QStringLiteral("12,5+3"), CalcBoxLayout::CellEach, kLeft, kCell);
  // Here the comma fills cell 3, so what follows stands one cell further right than above: the 5
  // moves from 164 to 184.
  EXPECT_EQ(Xs(each), (std::vector<int>{124, 144, 164, 184, 204, 224}));
  // The count covers the characters outside explanations, the comma among them.
  EXPECT_EQ(each.NormalCount, 6);
}

TEST(CalcBoxLayout, AnExplanationFollowsAtHalfCellsInBlackWithoutItsFrameCharacters) {
  const QString line = QStringLiteral("3+4") + QString::fromUtf16(kHeaderSentence);
  const BoxLine laid = LayOutBoxLine(line, CalcBoxLayout::CellEach, 0, kCell);
  // The sentence brings a start and an end character of its own. Neither becomes a glyph, hence
  // two fewer glyphs than characters.
  ASSERT_EQ(laid.Glyphs.size(), static_cast<std::size_t>(line.size() - 2));
  EXPECT_EQ(Xs(laid)[2], 64);
  EXPECT_FALSE(laid.Glyphs[2].Explanation);
  // "D" is the fifth character: two half cells after the "4".
  EXPECT_EQ(laid.Glyphs[3], (BoxGlyph{u'D', 84, true}));
  EXPECT_EQ(laid.Glyphs[4], (BoxGlyph{u'i', 94, true}));
  for (const BoxGlyph &glyph : laid.Glyphs) {
    EXPECT_NE(glyph.Character, kExplanationStart);
    EXPECT_NE(glyph.Character, kExplanationEnd);
  }
  // A line that starts with an explanation starts it after the marker's cell.
  const BoxLine alone = LayOutBoxLine(QStringLiteral("\u00C0ab\u00C1"), CalcBoxLayout::CellEach, 0, kCell);
  // The a stands at 20 + 4, past the marker's cell, and the b half a cell of 10 px further.
  EXPECT_EQ(Xs(alone), (std::vector<int>{24, 34}));
}

TEST(CalcBoxLayout, TheHeaderFrameHoldsTheCellsOfTheTermAfterItsIndent) {
  const QString header = QStringLiteral("  3+4") + QString::fromUtf16(kHeaderSentence);
  // The sentence makes a line a header wherever it stands, here at index 3. Without it a line
  // counts as header just at index 0 of the solution window, which the last argument stands for.
  EXPECT_TRUE(IsHeaderLine(header, 3, false));
  EXPECT_FALSE(IsHeaderLine(QStringLiteral("3+4"), 0, false));
  EXPECT_TRUE(IsHeaderLine(QStringLiteral("3+4"), 0, true)) << "the solution window's first line";
  EXPECT_FALSE(IsHeaderLine(QStringLiteral("3+4"), 1, true));

  const BoxLine counted = LayOutBoxLine(header, CalcBoxLayout::CellEach, kLeft, kCell);
  // Marker and indent take three cells, so the frame begins at 100 + 3 × 20 = 160. It is 3 × 20 =
  // 60 wide for the term "3+4" and starts 2 px below the line's top.
  EXPECT_EQ(HeaderFrame(counted, kLeft, 50, kCell, 15), QRect(160, 52, 60, 15));
  EXPECT_LT(HeaderFrame(counted, kLeft, 50, kCell, 15).left(), Xs(counted)[2]);
  EXPECT_GT(HeaderFrame(counted, kLeft, 50, kCell, 15).right(), Xs(counted)[4]);
  const BoxLine uncounted = LayOutBoxLine(header, CalcBoxLayout::CommaUncounted, kLeft, kCell);
  // In this layout the indent is not left out: the frame begins right after the marker's cell at
  // 120 and spans five cells. Its right end is the same as above.
  EXPECT_EQ(HeaderFrame(uncounted, kLeft, 50, kCell, 15), QRect(120, 52, 100, 15));
}

TEST(CalcBoxLayout, TheCursorCountsOnlyTheCommasBeforeIt) {
  struct Case {
    const char *Name;
    QStringList Lines;
    int Cursor;
    CalcBoxLayout Layout;
    std::optional<BoxCursorPlace> Place;
  };
  // The place is line and cell, where the cell is 1 plus the characters before the cursor minus
  // the commas among them. A line break counts as one character: position 7 in "1,5" and "2,5" is
  // 3 characters into the second line, and 1 + 3 − 1 = 3.
  const Case cases[] = {
      {"before any character", {"12,5+3"}, 0, CalcBoxLayout::CommaOnLine, BoxCursorPlace{0, 1}},
      {"before the comma", {"12,5+3"}, 2, CalcBoxLayout::CommaOnLine, BoxCursorPlace{0, 3}},
      {"after the comma", {"12,5+3"}, 3, CalcBoxLayout::CommaOnLine, BoxCursorPlace{0, 3}},
      {"at the end", {"12,5+3"}, 6, CalcBoxLayout::CommaOnLine, BoxCursorPlace{0, 6}},
      {"one cell each", {"12,5+3"}, 3, CalcBoxLayout::CellEach, BoxCursorPlace{0, 4}},
      {"second line", {"1,5", "2,5"}, 7, CalcBoxLayout::CommaOnLine, BoxCursorPlace{1, 3}},
      {"empty line after the last break", {"ab", ""}, 3, CalcBoxLayout::CommaOnLine, BoxCursorPlace{1, 1}},
      {"beyond the text", {"ab"}, 5, CalcBoxLayout::CommaOnLine, std::nullopt},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(FindBoxCursor(c.Lines, c.Cursor, c.Layout), c.Place) << c.Name;
  }
  // The inset is a part of the cell: a fifteenth in the task box's main text and a fifth in the
  // result and action boxes. An empty answer means that the main text shows no cursor.
  EXPECT_DOUBLE_EQ(*BoxCursorInset(M::TaskBoxEntry, 1), 1.0 / 15.0);
  EXPECT_FALSE(BoxCursorInset(M::TaskBoxEntry, 5)) << "a layer is typed";
  EXPECT_DOUBLE_EQ(*BoxCursorInset(M::ResultBoxEntry, 2), 0.2);
  EXPECT_DOUBLE_EQ(*BoxCursorInset(M::ActionBoxTaskEntry, 3), 0.2);
  EXPECT_FALSE(BoxCursorInset(M::SolutionPathDrawing, 2));
}

TEST(CalcBoxLayout, MainTextColours) {
  struct Case {
    const char *Name;
    BoxColourInput Input;
    std::uint32_t Colour;
  };
  // The input holds the kind or mode, whether the box is picked, whether this is the screen and
  // not a full render, the field being typed, and whether it is a script page. A full render
  // outweighs picking, so a picked result box turns blue there and not magenta.
  const Case cases[] = {
      {"typed task box", {M::TaskBoxEntry, false, true, 4, false}, BoxTextColours::Blue},
      {"typed result box", {M::ResultBoxEntry, false, true, 4, false}, BoxTextColours::Purple},
      {"result box object", {K::ResultBox, false, true, 0, false}, BoxTextColours::Purple},
      {"solution window", {K::SolutionBox, false, true, 4, false}, BoxTextColours::Blue},
      {"picked", {K::TaskBox, true, true, 0, false}, BoxTextColours::Magenta},
      {"a layer typed", {M::TaskBoxEntry, false, true, 6, false}, BoxTextColours::Grey},
      {"full render of a result box", {K::ResultBox, true, false, 0, false}, BoxTextColours::Blue},
      {"full render on a script page", {K::ResultBox, false, false, 0, true}, BoxTextColours::Black},
      {"another kind", {K::TextBox, false, true, 4, false}, BoxTextColours::Black},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(CalcBoxTextColour(c.Input), c.Colour) << c.Name;
  }
}

// Each character one cell from the inset on, the explanations half cells: the picture holds
// the longest line with a margin on both sides at every zoom.
TEST(CalcBoxLayout, TheSolutionPictureHoldsItsLongestLine) {
  const QStringList lines = {QStringLiteral("3+4\u00B75="),
                             QStringLiteral("3+20=\u00C0Punkt vor Strich\u00C1"), QStringLiteral("   =23")};
  // Neither cell is a whole number of pixels, so the rounding of places and picture size is put to
  // the test as well.
  for (const double cell : {18.9, 37.8}) {
    const QSize size = SolutionPictureSize(lines, cell, 10);
    for (const QString &line : lines) {
      for (const BoxGlyph &glyph : LayOutBoxLine(line, CalcBoxLayout::CellEach, 10, cell).Glyphs) {
        // Half a cell is allowed for the glyph itself, and the margin of 10 px must still be free
        // to its right.
        EXPECT_LE(glyph.X + cell / 2, size.width() - 10) << cell;
      }
    }
    // The picture is one cell higher than it has lines: three lines need four cells.
    EXPECT_EQ(size.height(), static_cast<int>(std::lround(4 * cell)));
  }
  // The fourth character starts at 10 + 4 × 20 + 4 = 94. With one more cell of 20 and the margin
  // of 10 the width is 124.
  EXPECT_EQ(SolutionPictureSize({QStringLiteral("3+4=")}, kCell, 10), QSize(124, 40));
}

// --- The layers, at a cell of 30 pixels (a fifteenth is 2) and a space 15 high ---

constexpr LayerFrame kFrame{0, 0, 30, 15};

TEST(TaskLayers, ACommaTakesNoStepOfTheTwoPerCellLayerAndTheCursorCountsIt) {
  // The first place is 16 + 15 = 31. The comma at p = 1.5 gives 16 + 22.5 = 38.5, rounded to 39,
  // and the 5 at p = 2 gives 46, where it would also stand directly after the 3.
  const TaskLayerRule &rule = RuleOf(TaskLayer::TwoPerCell);
  // p = 1, 1.5 and 2, half a cell each past 8/15 of a cell, 3/15 of a cell down.
  EXPECT_EQ(LayOutTaskLayer(rule, QStringLiteral("3,5"), kFrame),
            (std::vector<LayerGlyph>{{u'3', 31, 6}, {u',', 39, 6}, {u'5', 46, 6}}));
  // After the 5 (k = 3, m = 1): three half cells past round(C / 2).
  EXPECT_EQ(TaskLayerCursorBar(rule, QStringLiteral("3,5"), 3, kFrame), QRect(60, 2, 2, 15));
  // After a final line break: the start of the empty last line, one pitch down.
  EXPECT_EQ(TaskLayerCursorBar(rule, QStringLiteral("ab\r"), 3, kFrame), QRect(30, 16, 2, 15));
  EXPECT_EQ(TaskLayerCursorBar(rule, QString(), 0, kFrame), QRect(30, 2, 2, 15)) << "an empty text";
  // The text has two characters, so position 4 lies beyond its end and there is no bar.
  EXPECT_FALSE(TaskLayerCursorBar(rule, QStringLiteral("ab"), 4, kFrame));
}

TEST(TaskLayers, EachLayerLaysItsCharactersOnItsOwnPitch) {
  struct Case {
    TaskLayer Layer;
    const char *Text;
    std::vector<LayerGlyph> Glyphs;
  };
  // In the large layer a comma takes a full step of 15 px. The fraction bars step by 18 px, and
  // the explanation between the 1 and the 4 is skipped but keeps its places: the 4 is the sixth
  // character and stands at 28 + 5 × 18 = 118.
  const Case cases[] = {
      {TaskLayer::Large, "a\rb", {{u'a', 32, 12}, {u'b', 32, 12 + 14 + 6}}},
      {TaskLayer::LargeLowered, "a\rb", {{u'a', 32, 42}, {u'b', 32, 42 + 14 + 6}}},
      {TaskLayer::Large, "1,5", {{u'1', 32, 12}, {u',', 47, 12}, {u'5', 62, 12}}},
      {TaskLayer::ThreePerCell, "abc\rd", {{u'a', 30, 0}, {u'b', 40, 0}, {u'c', 50, 0}, {u'd', 30, 10}}},
      // Only the 1 and the 4, the 4 at the place of the sixth character.
      {TaskLayer::FractionBars, "1\u00C023\u00C14", {{u'1', 28, 3}, {u'4', 118, 3}}},
      {TaskLayer::FractionBars, "_,_\r_", {{u'_', 28, 3}, {u',', 46, 3}, {u'_', 64, 3}, {u'_', 28, 33}}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(LayOutTaskLayer(RuleOf(c.Layer), QString::fromUtf8(c.Text), kFrame), c.Glyphs)
        << static_cast<int>(c.Layer) << " " << c.Text;
  }
}

// At zoom 20 every measure grows with the cell but the large layers' 6-pixel line shift,
// the fraction bars' 3-pixel drop and the cursor bar's width and drop.
TEST(TaskLayers, TheFixedPixelShiftsStayAtEveryZoom) {
  for (const double cell : {20.0, 80.0}) {
    const LayerFrame frame{0, 0, cell, static_cast<int>(cell * 0.75)};
    // The pitch is taken from the rule itself, so the checks below isolate the fixed pixels that
    // are added to it.
    const int pitch = TaskLayerPitch(RuleOf(TaskLayer::Large), frame);
    const auto second = LayOutTaskLayer(RuleOf(TaskLayer::Large), QStringLiteral("a\rb"), frame);
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(second[1].Y - second[0].Y, pitch + 6) << cell;
    const auto lowered = LayOutTaskLayer(RuleOf(TaskLayer::LargeLowered), QStringLiteral("a"), frame);
    EXPECT_EQ(lowered[0].Y - second[0].Y, static_cast<int>(std::lround(cell))) << cell;
    const auto bars = LayOutTaskLayer(RuleOf(TaskLayer::FractionBars), QStringLiteral("_"), frame);
    EXPECT_EQ(bars[0].Y, 3) << cell;
    const auto bar = TaskLayerCursorBar(RuleOf(TaskLayer::Large), QStringLiteral("a\rb"), 3, frame);
    // Position 3 is after the b, on the second line: one pitch, the line shift of 6 and the bar's
    // own drop of 4.
    EXPECT_EQ(bar->top(), pitch + 6 + 4) << cell;
    EXPECT_EQ(bar->width(), 2);
    EXPECT_EQ(bar->height(), static_cast<int>(std::lround(2 * cell)));
  }
}

TEST(TaskLayers, OnlyTheFractionBarsTakeTheirOwnKind) {
  const TaskLayer layers[] = {TaskLayer::TwoPerCell, TaskLayer::Large, TaskLayer::LargeLowered,
                              TaskLayer::ThreePerCell, TaskLayer::FractionBars};
  for (const TaskLayer layer : layers) {
    SCOPED_TRACE(static_cast<int>(layer));
    for (const int kind :
         {int{M::TaskBoxEntry}, int{K::TaskBox}, int{K::TaskBoxLayer1}, int{K::TaskBoxLayer4}}) {
      EXPECT_TRUE(TaskLayerAcceptsKind(layer, kind)) << kind;
    }
    // Layer 5's own kind is accepted by the fraction bars and refused by the other four layers.
    EXPECT_EQ(TaskLayerAcceptsKind(layer, K::TaskBoxLayer5), layer == TaskLayer::FractionBars);
    EXPECT_FALSE(TaskLayerAcceptsKind(layer, K::ResultBox));
  }
  // When idle, the last argument decides for the fraction bars: 1 holds them back and 2 lets them
  // draw. While the task box is typed they draw even with 0, and the three-per-cell layer is not
  // held back by 1.
  EXPECT_FALSE(TaskLayerDrawsCharacters(TaskLayer::FractionBars, M::Idle, 1));
  EXPECT_TRUE(TaskLayerDrawsCharacters(TaskLayer::FractionBars, M::Idle, 2));
  EXPECT_TRUE(TaskLayerDrawsCharacters(TaskLayer::FractionBars, M::TaskBoxEntry, 0));
  EXPECT_TRUE(TaskLayerDrawsCharacters(TaskLayer::ThreePerCell, M::Idle, 1));
}

TEST(TaskLayers, TheLayerTypedKeepsItsColourAndCursorTheOthersTurnGrey) {
  struct Case {
    const char *Name;
    TaskLayer Layer;
    LayerColourInput Input;
    std::uint32_t Colour;
  };
  // Field 5 is the large layer's: it turns blue while the two-per-cell layer greys. With field 4,
  // the main text, the large layer greys too. In a full render neither picking nor the typed field
  // matters.
  const Case cases[] = {
      {"main text typed", TaskLayer::Large, {false, true, 4, false}, BoxTextColours::Grey},
      {"large typed, large", TaskLayer::Large, {false, true, 5, false}, BoxTextColours::Blue},
      {"large typed, two per cell", TaskLayer::TwoPerCell, {false, true, 5, false}, BoxTextColours::Grey},
      {"picked box", TaskLayer::ThreePerCell, {true, true, 0, false}, BoxTextColours::Magenta},
      {"picked box, full render", TaskLayer::ThreePerCell, {true, false, 0, false}, BoxTextColours::Blue},
      {"script page, full render", TaskLayer::FractionBars, {false, false, 9, true}, BoxTextColours::Black},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(TaskLayerColour(RuleOf(c.Layer), c.Input), c.Colour) << c.Name;
  }
  const TaskLayerRule &two = RuleOf(TaskLayer::TwoPerCell);
  EXPECT_TRUE(TaskLayerShowsCursor(two, 6, M::Idle, 0)) << "the two-per-cell layer asks only its layer";
  EXPECT_FALSE(TaskLayerShowsCursor(two, 4, M::TaskBoxEntry, 6));
  // The large layer needs both 5 as the second argument and the task box mode; idle or a 4 in its
  // place takes the cursor away.
  const TaskLayerRule &large = RuleOf(TaskLayer::Large);
  EXPECT_TRUE(TaskLayerShowsCursor(large, 5, M::TaskBoxEntry, 5));
  EXPECT_FALSE(TaskLayerShowsCursor(large, 5, M::Idle, 5));
  EXPECT_FALSE(TaskLayerShowsCursor(large, 4, M::TaskBoxEntry, 5));
  const TaskLayerRule &three = RuleOf(TaskLayer::ThreePerCell);
  EXPECT_TRUE(TaskLayerShowsCursor(three, 4, M::TaskBoxEntry, 8)) << "the field alone decides";
  // The 8 has to come as the last argument, the field; as the second argument it has no effect for
  // this layer.
  EXPECT_FALSE(TaskLayerShowsCursor(three, 8, M::TaskBoxEntry, 1));
}

} // namespace
