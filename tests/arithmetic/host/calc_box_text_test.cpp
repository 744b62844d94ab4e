// The calculation box's text drawn on a picture as the board's caller opens it: each
// character through the text-drawing recorder with its place and colour, the frame and the
// cursor read from the picture; the solution window's picture; the five layers.
#include "arithmetic/host/calc_box_layout.h"
#include "arithmetic/host/calc_box_text.h"
#include "arithmetic/host/calc_box_texts.h"
#include "arithmetic/host/task_layer_text.h"
#include "arithmetic/term_state.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/text_drawing.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic::host;
using shell::Globals;
namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
namespace F = shell::FontNumbers;

constexpr int kTextPicture = 901;
constexpr float kTextCell = 20;
constexpr float kTextAnchorX = 100;
constexpr float kTextAnchorY = 40;
constexpr QRgb kRedRgb = 0xFFFF0000u;
constexpr QRgb kMagentaRgb = 0xFFFF00FFu;

struct DrawnGlyph {
  QString Text;
  int X;
  int Y;
  std::uint32_t Colour;
};

class CalcBoxText : public ::testing::Test {
protected:
  void SetUp() override {
    shell::ResetGlobalState();
    runtime::MakeFont(F::TaskLayerSmall, QStringLiteral("Courier New"), 7);
    runtime::MakeFont(F::TaskLayerMedium, QStringLiteral("Courier New"), 11);
    runtime::MakeFont(F::TaskLayerLarge, QStringLiteral("Courier New"), 18);
    auto &g = Globals;
    g.CellPixels = kTextCell;
    g.ToolAnchorX = kTextAnchorX;
    g.ToolAnchorY = kTextAnchorY;
    g.QuickRedraw = 1;
    g.CursorLayer = 4;
    g.DocumentType = shell::DocumentTypeCodes::A4Landscape;
    runtime::SetDrawnTextRecorder([this](const runtime::DrawnText &text) {
      drawn_.push_back({text.Text, text.X, text.Y, text.TextColour & 0xFFFFFFu});
    });
    OpenPicture();
  }
  void TearDown() override {
    runtime::SetDrawnTextRecorder({});
    runtime::EndDrawing();
    runtime::DisposeImage(kTextPicture);
    runtime::CloseAppWindow(shell::WindowNumbers::SolutionBox);
    shell::ResetGlobalState();
  }
  // A white picture with drawing begun on it, as the board's render opens its target.
  static void OpenPicture() {
    runtime::MakeImage(kTextPicture, 400, 200);
    runtime::GetImageHandle(kTextPicture)->fill(Qt::white);
    runtime::BeginDrawing(runtime::GetImageDrawTarget(kTextPicture));
  }
  static const QImage &Picture() { return *runtime::GetImageHandle(kTextPicture); }
  // The leftmost column holding that colour, or -1.
  static int LeftmostOf(const QImage &picture, QRgb colour) {
    for (int x = 0; x < picture.width(); ++x) {
      for (int y = 0; y < picture.height(); ++y) {
        if (picture.pixel(x, y) == colour) {
          return x;
        }
      }
    }
    return -1;
  }
  QString Texts() const {
    QString texts;
    for (const DrawnGlyph &d : drawn_) {
      texts += d.Text;
    }
    return texts;
  }
  std::vector<int> Xs() const {
    std::vector<int> xs;
    for (const DrawnGlyph &d : drawn_) {
      xs.push_back(d.X - static_cast<int>(kTextAnchorX));
    }
    return xs;
  }

  std::vector<DrawnGlyph> drawn_;
};

TEST_F(CalcBoxText, TheTypedTaskBoxSetsTheCommaOnTheLineAndTheResultBoxGivesItACell) {
  struct Case {
    const char *Name;
    std::uint8_t Mode;
    std::uint8_t Kind;
    std::vector<int> Xs;
    std::uint32_t Colour;
  };
  const Case cases[] = {
      // Each character centred in its cell (20 pixels from the box's edge on): the digits and
      // "+" of this face come out at 6 pixels into the cell, the task box's comma on the line
      // between the second and third cell, the result box's in a cell of its own.
      {"task box", M::TaskBoxEntry, M::TaskBoxEntry, {26, 46, 57, 66, 86, 106}, 0xFF0000},
      {"result box", M::ResultBoxEntry, K::ResultBox, {26, 46, 67, 86, 106, 126}, 0x800080},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    drawn_.clear();
    Globals.WorkMode = c.Mode;
    Globals.CalcBoxField = 1;
    Globals.TermText = QStringLiteral("12,5+3");
    DrawCalcBoxText(TypedCalcBoxTexts(), 0, 0, c.Kind);
    EXPECT_EQ(Texts(), QStringLiteral("12,5+3"));
    EXPECT_EQ(Xs(), c.Xs);
    for (const DrawnGlyph &d : drawn_) {
      EXPECT_EQ(d.Y, static_cast<int>(kTextAnchorY) + 4) << "a fifth of a cell below the marker's top";
      EXPECT_EQ(d.Colour, c.Colour);
    }
  }
}

TEST_F(CalcBoxText, AnExplanationIsBlackAtHalfCellsAndAHeaderLineIsFramed) {
  Globals.WorkMode = M::ResultBoxEntry;
  Globals.CursorLayer = 0;
  Globals.TermText = QStringLiteral("3+4") + QString::fromUtf16(kHeaderSentence);
  DrawCalcBoxText(TypedCalcBoxTexts(), 0, 0, K::ResultBox);
  EXPECT_EQ(Texts(), QStringLiteral("3+4Die Aufgabe sieht jetzt so aus:"))
      << "the frame characters stay invisible";
  ASSERT_GT(drawn_.size(), 4U);
  EXPECT_EQ(drawn_[2].Colour, 0x800080U);
  EXPECT_EQ(drawn_[3].Colour, 0U);
  EXPECT_EQ(drawn_[4].X - drawn_[3].X, static_cast<int>(kTextCell / 2));
  // The explanation starts in the cell after the normal text, a fifth of a cell into it.
  EXPECT_EQ(drawn_[3].X - static_cast<int>(kTextAnchorX), static_cast<int>(kTextCell / 5 + 4 * kTextCell));
  EXPECT_EQ(LeftmostOf(Picture(), kMagentaRgb), static_cast<int>(kTextAnchorX + kTextCell))
      << "the frame's left edge";
}

TEST_F(CalcBoxText, TheMainTextTurnsGreyWhileALayerIsTypedAndShowsNoCursor) {
  Globals.WorkMode = M::TaskBoxEntry;
  Globals.CalcBoxField = 6;
  Globals.CursorLayer = 6;
  Globals.TermText = QStringLiteral("7+8");
  Globals.TypedTextCursor = 1;
  DrawCalcBoxText(TypedCalcBoxTexts(), 0, 0, M::TaskBoxEntry);
  ASSERT_EQ(drawn_.size(), 3U);
  for (const DrawnGlyph &d : drawn_) {
    EXPECT_EQ(d.Colour, 0xC0C0C0U);
  }
  // The layer's own cursor bar stands at its start, left of the main text.
  EXPECT_LT(LeftmostOf(Picture(), kRedRgb), drawn_[0].X);
}

TEST_F(CalcBoxText, AFullRenderDrawsEveryBoxBlueOrBlackOnAScriptPage) {
  Globals.QuickRedraw = 0;
  Globals.WorkMode = M::Idle;
  Globals.TermText = QStringLiteral("3+4=7");
  for (const auto &[script, colour] : {std::pair{false, 0xFF0000U}, std::pair{true, 0U}}) {
    drawn_.clear();
    Globals.DocumentType = script ? shell::DocumentTypeCodes::Script : shell::DocumentTypeCodes::A4Landscape;
    DrawCalcBoxText(TypedCalcBoxTexts(), 1, 0, K::ResultBox);
    ASSERT_EQ(drawn_.size(), 5U);
    EXPECT_EQ(drawn_[0].Colour, colour) << script;
  }
  EXPECT_EQ(LeftmostOf(Picture(), kRedRgb), -1) << "no cursor in a full render";
}

// The bar stands at the left edge of the place of the next character: right before the 5
// whether the cursor is before or after the comma, which takes no cell.
TEST_F(CalcBoxText, TheCursorStandsBeforeTheNextCharacter) {
  struct Case {
    int Cursor;
    int Cells;
  };
  Globals.WorkMode = M::TaskBoxEntry;
  Globals.CalcBoxField = 1;
  Globals.TermText = QStringLiteral("12,5+3");
  for (const Case c : {Case{2, 3}, Case{3, 3}, Case{6, 6}, Case{0, 1}}) {
    OpenPicture();
    Globals.TypedTextCursor = c.Cursor;
    DrawCalcBoxText(TypedCalcBoxTexts(), 0, 0, M::TaskBoxEntry);
    const int inset = static_cast<int>(std::lround(kTextCell / 15));
    EXPECT_EQ(LeftmostOf(Picture(), kRedRgb), static_cast<int>(kTextAnchorX) + inset + c.Cells * 20)
        << c.Cursor;
  }
}

TEST_F(CalcBoxText, TheSolutionWindowHoldsItsLongestLineAtEveryZoom) {
  Globals.WorkMode = M::SolutionPathDrawing;
  Globals.TermText = QStringLiteral("3+4\u00B75=\r 3+20=\u00C0Punkt vor Strich\u00C1\r    =23");
  for (const float cell : {18.9F, 37.8F}) {
    SCOPED_TRACE(cell);
    drawn_.clear();
    Globals.CellPixels = cell;
    DrawCalcBoxText(TypedCalcBoxTexts(), 0, 0, K::SolutionBox);
    const QImage *picture = runtime::GetImageHandle(shell::ImageNumbers::CalcBoxPicture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(runtime::GetWindowClientWidth(shell::WindowNumbers::SolutionBox), picture->width());
    EXPECT_EQ(runtime::GetWindowClientHeight(shell::WindowNumbers::SolutionBox), picture->height());
    EXPECT_EQ(Globals.ToolAnchorX, kTextAnchorX) << "the box on the board keeps its place";
    EXPECT_EQ(runtime::CurrentDrawTarget(), runtime::GetImageDrawTarget(kTextPicture))
        << "the caller's output is open again";
    runtime::BeginDrawing(runtime::GetImageDrawTarget(shell::ImageNumbers::CalcBoxPicture));
    for (const DrawnGlyph &d : drawn_) {
      EXPECT_LE(d.X + runtime::MeasureTextWidth(d.Text), picture->width()) << d.Text.toStdString();
      EXPECT_LE(d.Y + runtime::MeasureTextHeight(d.Text), picture->height()) << d.Text.toStdString();
    }
    OpenPicture();
  }
}

// While the task box is typed, the main text draws the five layers after it.
TEST_F(CalcBoxText, TheTypedTaskBoxDrawsItsLayersAndAStoredRecordOnlyItsOwn) {
  Globals.WorkMode = M::TaskBoxEntry;
  Globals.CalcBoxField = 1;
  Globals.TermText = QStringLiteral("a");
  Globals.TwoPerCellText = QStringLiteral("b");
  Globals.LargeCharText = QStringLiteral("c");
  Globals.LargeLoweredText = QStringLiteral("d");
  Globals.ThreePerCellText = QStringLiteral("e");
  Globals.FractionBarText = QStringLiteral("_");
  DrawCalcBoxText(TypedCalcBoxTexts(), 0, 0, M::TaskBoxEntry);
  EXPECT_EQ(Texts(), QStringLiteral("abcde_"));

  drawn_.clear();
  Globals.WorkMode = M::Idle;
  Globals.QuickRedraw = 0;
  for (const auto layer :
       {DrawTaskLayerTwoPerCell, DrawTaskLayerLarge, DrawTaskLayerLargeLowered, DrawTaskLayerThreePerCell}) {
    layer(TypedCalcBoxTexts(), 1, 0, K::TaskBoxLayer5);
  }
  DrawTaskLayerFractionBars(TypedCalcBoxTexts(), 1, 0, K::TaskBoxLayer5);
  EXPECT_TRUE(drawn_.empty()) << "kind 47 reaches only the fraction bars, which draw only as variant 2";
  DrawTaskLayerFractionBars(TypedCalcBoxTexts(), 2, 0, K::TaskBoxLayer5);
  EXPECT_EQ(Texts(), QStringLiteral("_"));
}

// A stored box is drawn from the texts and corner it is handed, the main text and its layers
// alike; the box being typed keeps its texts and the tool anchor, the term engine its term.
TEST_F(CalcBoxText, ABoxIsDrawnFromTheTextsItIsHanded) {
  Globals.WorkMode = M::TaskBoxEntry;
  Globals.QuickRedraw = 0;
  Globals.TermText = QStringLiteral("9");
  Globals.LargeCharText = QStringLiteral("z");
  arithmetic::TermGlobals().WorkTerm = QStringLiteral("4+5");
  CalcBoxTexts stored;
  stored.Term = QStringLiteral("5\r");
  stored.LargeChar = QStringLiteral("c\r");
  stored.AnchorX = 2 * kTextAnchorX;
  stored.AnchorY = kTextAnchorY + kTextCell;
  DrawCalcBoxText(stored, 1, 0, K::TaskBox);
  EXPECT_EQ(Texts(), QStringLiteral("5c"));
  ASSERT_FALSE(drawn_.empty());
  EXPECT_GE(drawn_[0].X, static_cast<int>(stored.AnchorX)) << "at the handed corner";
  EXPECT_GE(drawn_[0].Y, static_cast<int>(stored.AnchorY));
  EXPECT_EQ(Globals.TermText, QStringLiteral("9"));
  EXPECT_EQ(Globals.LargeCharText, QStringLiteral("z"));
  EXPECT_EQ(Globals.ToolAnchorX, kTextAnchorX);
  EXPECT_EQ(Globals.ToolAnchorY, kTextAnchorY);
  EXPECT_EQ(arithmetic::TermGlobals().WorkTerm, QStringLiteral("4+5"));
}

} // namespace
