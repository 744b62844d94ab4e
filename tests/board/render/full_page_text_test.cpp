// The full-page text on the board: its layout by zoom level, ruling class and font case,
// the lines a text is cut into, and what the typing feedback draws from TypedText.
#include "board/render/full_page_text.h"
#include "board/tools/texts/full_page_text_tool.h"
#include "runtime/draw_target.h"
#include "runtime/text_drawing.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "tests/board/board_fixture.h"

#include <vector>

namespace {

namespace Paper = shell::PaperStyleCodes;
namespace Doc = shell::DocumentTypeCodes;

constexpr runtime::Colour kLayoutBlack = 0x00000000u;
constexpr runtime::Colour kLayoutBlue = 0x00FF0000u;
constexpr int kLayoutSpaceHeight = 20; // the height of a space in the test's font

// A page with border 40, margins 20 (left) and 10 (top): the first line stands at y 30 plus
// the row's top offset and shift, the left edge at x 40.
board::FullPageTextPage LayoutPage(int zoom, int rulingClass, int paperStyle, bool handwriting) {
  const float cell = 15.0F * static_cast<float>(zoom) / 5;
  return {zoom, rulingClass, paperStyle, Doc::A4Landscape, handwriting, cell, 40, 20, 10, kLayoutSpaceHeight};
}

TEST(FullPageTextLayout, EachRulingClassCaseAndZoomLevelPlacesTheLines) {
  enum RowCase { A, B, C };
  struct Case {
    int Zoom, RulingClass;
    RowCase Which;
    int LineHeight, FirstLineY, X;
    runtime::Colour Colour;
  };
  const Case cases[] = {
      {5, 1, A, 33, 32, 40, kLayoutBlack},
      {5, 1, B, 25, 22, 43, kLayoutBlue},
      {5, 1, C, 39, 34, 40, kLayoutBlue},
      {5, 2, A, 33, 32, 40, kLayoutBlack},
      {5, 2, B, 24, 23, 40, kLayoutBlue},
      {5, 2, C, 34, 33, 40, kLayoutBlue},
      {5, 3, A, 33, 32, 40, kLayoutBlack},
      {5, 3, B, 21, 66, 40, kLayoutBlue},
      {5, 3, C, 30, 73, 40, kLayoutBlue},
      {5, 4, A, 33, 32, 40, kLayoutBlack},
      {5, 4, B, 19, 38, 40, kLayoutBlue},
      {5, 4, C, 27, 44, 40, kLayoutBlue},
      {5, 5, C, 33, 30, 40, kLayoutBlack},
      {10, 1, A, 33, 34, 40, kLayoutBlack},
      {10, 1, B, 24, 14, 46, kLayoutBlue},
      {10, 1, C, 38, 37, 40, kLayoutBlue},
      {10, 2, A, 33, 30, 40, kLayoutBlack},
      {10, 2, B, 24, 18, 40, kLayoutBlue},
      {10, 2, C, 37, 38, 40, kLayoutBlue},
      {10, 3, A, 33, 34, 40, kLayoutBlack},
      {10, 3, B, 21, 101, 40, kLayoutBlue},
      {10, 3, C, 31, 118, 40, kLayoutBlue},
      {10, 4, A, 33, 34, 40, kLayoutBlack},
      {10, 4, B, 18, 44, 40, kLayoutBlue},
      {10, 4, C, 27, 56, 40, kLayoutBlue},
      {10, 5, B, 33, 30, 40, kLayoutBlack},
      {20, 5, A, 33, 30, 40, kLayoutBlack},
      // Zoom 20 on the lined classes continues the line through zoom 5 and 10:
      // class 1, case B: factor 3 x 1.22 - 2 x 1.25 = 1.16, dy 3 x -16 - 2 x -8 = -32, 1 mm right.
      {20, 1, B, 23, -2, 52, kLayoutBlue},
      // class 3, case C: factor 1.62, top offset 3 x 88 - 2 x 43 = 178.
      {20, 3, C, 32, 208, 40, kLayoutBlue},
  };
  for (const Case &c : cases) {
    const int paper = c.Which == A ? Paper::Squared : Paper::LinedClass1;
    const board::FullPageTextPlacement placed =
        board::PlaceFullPageText(LayoutPage(c.Zoom, c.RulingClass, paper, c.Which == B));
    SCOPED_TRACE(testing::Message() << "zoom " << c.Zoom << ", class " << c.RulingClass << ", case "
                                    << static_cast<char>('A' + c.Which));
    EXPECT_EQ(placed, (board::FullPageTextPlacement{c.LineHeight, c.X, c.FirstLineY, c.Colour}));
  }
}

TEST(FullPageTextLayout, ProjectionSheetsIndentTheTextBy36MillimetresAtZoom5Only) {
  struct Case {
    int Zoom, DocumentType, PaperStyle, X;
  };
  const Case cases[] = {
      {5, Doc::A4Landscape, Paper::Isometric, 40 + 108},
      {5, Doc::A4Landscape, Paper::BlankDrawingSheet, 40 + 108},
      {5, Doc::A4Landscape, Paper::Squared5mm, 40},
      {5, Doc::A4Portrait, Paper::Isometric, 40},
      {10, Doc::A4Landscape, Paper::Isometric, 40},
  };
  for (const Case &c : cases) {
    board::FullPageTextPage page =
        LayoutPage(c.Zoom, shell::RulingClassCodes::NormalPaper, c.PaperStyle, false);
    page.DocumentType = c.DocumentType;
    EXPECT_EQ(board::PlaceFullPageText(page).X, c.X)
        << c.Zoom << " " << c.DocumentType << " " << c.PaperStyle;
  }
}

TEST(FullPageTextLayout, ATextIsCutAtCarriageReturnsAndLineFeedsCountAsLines) {
  struct Case {
    const char *Text;
    QStringList Lines;
  };
  const Case cases[] = {
      {"", {""}},
      {"eins\rzwei\rdrei", {"eins", "zwei", "drei"}},
      {"eins\r\nzwei\r\ndrei", {"eins", "\nzwei", "\ndrei", "", ""}},
      {"gespeichert\r", {"gespeichert", ""}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(board::FullPageTextLines(QString::fromUtf8(c.Text)), c.Lines) << c.Text;
  }
}

class FullPageTextDrawing : public boardtest::BoardTest {};

// The typing feedback draws; the tool's own procedure keeps the pitch the commit reads.
TEST_F(FullPageTextDrawing, TheTypedTextIsDrawnLineByLineAtThePitchTheToolKeeps) {
  std::vector<runtime::DrawnText> texts;
  runtime::SetDrawnTextRecorder([&](const runtime::DrawnText &text) { texts.push_back(text); });
  auto &g = shell::Globals;
  g.TypedText = QStringLiteral("eins\r\r\ndrei");
  g.TextLineHeight = 0;
  runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas));
  board::DrawFullPageTextFeedback(shell::BoardSprites);
  runtime::EndDrawing();
  runtime::SetDrawnTextRecorder({});
  EXPECT_EQ(g.TextLineHeight, 0) << "drawing keeps nothing";
  board::KeepFullPageTextLineHeight();
  // Lines "eins", "", "\ndrei", "": the empty ones leave their place free.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_GT(g.TextLineHeight, 0);
  EXPECT_EQ(texts[0].Text, QStringLiteral("eins"));
  EXPECT_EQ(texts[1].Text, QStringLiteral("\ndrei"));
  EXPECT_EQ(texts[1].Y - texts[0].Y, 2 * g.TextLineHeight);
  EXPECT_EQ(texts[1].X, texts[0].X);
}

} // namespace
