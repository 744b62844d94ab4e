// Printed texts: the characters of calculation-box rows cell by cell, the full-page text on
// the writing lines of squared and lined paper, and text boxes as the board lays them out.
// The texts are read from the text-drawing recorder while a page prints into a PDF file.
#include "runtime/core/text.h"
#include "runtime/editor_lines.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "runtime/text_drawing.h"
#include "sheets/cell_characters.h"
#include "sheets/kind_printers.h"
#include "sheets/printed_text_setup.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/sheets/printing_fixture.h"

#include <QFontMetrics>
#include <cmath>
#include <numbers>

namespace {

using namespace printingtest;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace Paper = shell::PaperStyleCodes;

constexpr runtime::Colour kBlackText = 0xFF000000u;
constexpr shell::Colour32 kRowRed = shell::MakeColour(255, 0, 0);

// --- The characters of a row

TEST(CellCharacters, EachRowKindStepsOffsetsAndLiftsItsCharactersByItsLayout) {
  constexpr double kCell = 60; // a fifteenth is 4 pixels
  struct Case {
    const char *Name;
    std::uint8_t Kind;
    int FirstX; // of "1" in a row whose first cell starts at 1000
    int SecondX;
    int Y; // of a row on the line at 500
  };
  const Case cases[] = {
      {"main text", K::TaskBox, 1012, 1072, 488},
      {"result box like the main text", K::ResultBox, 1012, 1072, 488},
      {"solution box like the main text", K::SolutionBox, 1012, 1072, 488},
      {"two to a cell", K::TaskBoxLayer2, 1002, 1032, 488},
      {"three to a cell", K::TaskBoxLayer4, 970, 1000, 488},
      {"large", K::TaskBoxLayer1, 1000, 1060, 492},
      {"large one cell lower", K::TaskBoxLayer3, 1000, 1060, 488},
      {"fraction bars", K::TaskBoxLayer5, 996, 1032, 480},
      {"no layout", K::TextBox, 940, 940, 500},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const auto placed = sheets::PlaceCellCharacters(QStringLiteral("12"), 1000, 500, kCell, c.Kind);
    ASSERT_EQ(placed.size(), 2U);
    EXPECT_EQ(placed[0], (sheets::PlacedCharacter{c.FirstX, c.Y, QStringLiteral("1")}));
    EXPECT_EQ(placed[1], (sheets::PlacedCharacter{c.SecondX, c.Y, QStringLiteral("2")}));
  }
}

TEST(CellCharacters, ACommaStandsHalfAStepBeforeTheCharacterAfterItAndTakesNoCell) {
  constexpr double kCell = 60;
  const auto placed = sheets::PlaceCellCharacters(QStringLiteral("3,5"), 0, 0, kCell, K::TaskBox);
  ASSERT_EQ(placed.size(), 3U);
  EXPECT_EQ(placed[0].X, 12);      // the 3 a millimetre into the first cell
  EXPECT_EQ(placed[1].X, 12 + 30); // the comma half a cell on
  EXPECT_EQ(placed[2].X, 12 + 60); // the 5 in the second cell
  EXPECT_EQ(placed[1].Text, QStringLiteral(","));

  // two to a cell: the comma half a step (a quarter cell) before the next character
  const auto pairs = sheets::PlaceCellCharacters(QStringLiteral("1,2"), 0, 0, kCell, K::TaskBoxLayer2);
  EXPECT_EQ(pairs[1].X - pairs[0].X, 15);
  EXPECT_EQ(pairs[2].X - pairs[0].X, 30);
}

TEST(CellCharacters, FractionBarsStandNineFifteenthsApartAndABlankCountsAWholeCell) {
  constexpr double kCell = 60;
  const auto placed = sheets::PlaceCellCharacters(QStringLiteral("__ _"), 0, 0, kCell, K::TaskBoxLayer5);
  ASSERT_EQ(placed.size(), 4U);
  EXPECT_EQ(placed[0].X, -60 + 20 + 36);
  EXPECT_EQ(placed[1].X, -60 + 20 + 72);
  EXPECT_EQ(placed[2].X, -60 + 20 + 180); // the blank: one cell a step, three steps
  EXPECT_EQ(placed[3].X, -60 + 20 + 144);
  EXPECT_EQ(placed[0].Y, -20);
}

// --- Printed pages

// The texts drawn on the printer page while it printed, in order.
class TextPrinting : public PrintingTest {
protected:
  void SetUp() override {
    PrintingTest::SetUp();
    Texts.clear();
    runtime::SetDrawnTextRecorder([](const runtime::DrawnText &text) {
      if (text.Target.Kind == runtime::DrawTarget::Kind::Printer) {
        Texts.push_back(text);
      }
    });
  }
  void TearDown() override {
    runtime::SetDrawnTextRecorder({});
    Texts.clear();
    PrintingTest::TearDown();
  }

  // Prints the page with the text printer only (the frame's footer is hidden) and keeps
  // the metrics of the page.
  void PrintTexts(int colour) {
    runtime::SetMenuItemChecked(kMainMenu, Items::HideTitleBlockAndFrame, true);
    sheets::KindPrinterSet printers{[](int) {},
                                    [](const DrawingObject &) {},
                                    [](const DrawingObject &, int) {},
                                    [](const DrawingObject &, int) {},
                                    [](const DrawingObject &, int) {},
                                    [](const DrawingObject &, int) {},
                                    [](const DrawingObject &, int) {},
                                    [](const DrawingObject &, int) {},
                                    sheets::PrintTextObject};
    Texts.clear();
    const QImage page = PrintWith(colour, printers);
    ASSERT_FALSE(page.isNull());
    Metrics = MetricsOf(page);
  }

  // A stored board position on the printed page.
  double Printed(float stored) const {
    return sheets::ScaleLength(stored, Metrics.Cell, BoardCell()) - Metrics.OriginShift;
  }
  double Scaled(float stored) const { return sheets::ScaleLength(stored, Metrics.Cell, BoardCell()); }

  static void Add(const DrawingObject &record) { shell::AppendObjectWithoutUndo(record); }
  static DrawingObject Head(int id, std::uint8_t kind) {
    DrawingObject head;
    head.Id = head.GroupId = id;
    head.Kind = kind;
    head.Page = 1;
    return head;
  }
  static DrawingObject Line(int id, int group, std::uint8_t kind, const QString &text) {
    DrawingObject line = Head(id, kind);
    line.GroupId = group;
    line.Text = text;
    line.Colour = kRowRed;
    return line;
  }

  // The texts drawn, as "text@x,y".
  static QStringList Placed() {
    QStringList placed;
    for (const runtime::DrawnText &text : Texts) {
      placed.append(QStringLiteral("%1@%2,%3").arg(text.Text).arg(text.X).arg(text.Y));
    }
    return placed;
  }

  static inline std::vector<runtime::DrawnText> Texts;
  sheets::PrintSheetMetrics Metrics;
};

TEST_F(TextPrinting, CalculationBoxRowsPrintAtTheirHeadsLeftEdgeInTheirLayerAndColour) {
  DrawingObject head = Head(1, K::TaskBox);
  head.X1 = 150.4F; // taken as 150 board pixels
  Add(head);
  DrawingObject main = Line(2, 1, K::TaskBox, QStringLiteral("7"));
  main.Y1 = 300;
  Add(main);
  DrawingObject large = Line(3, 1, K::TaskBoxLayer1, QStringLiteral("8"));
  large.Y1 = 330;
  Add(large);
  DrawingObject result = Head(4, K::ResultBox);
  result.X1 = 600;
  Add(result);
  DrawingObject resultRow = Line(5, 4, K::ResultBox, QStringLiteral("9"));
  resultRow.Y1 = 300;
  Add(resultRow);
  // a row of the task box after the result box's head: another head came between
  Add(Line(6, 1, K::TaskBoxLayer2, QStringLiteral("0")));

  for (const int colour : {0, 1}) {
    SCOPED_TRACE(colour);
    PrintTexts(colour);
    ASSERT_EQ(Texts.size(), 3U) << Placed().join(u' ').toStdString();
    const double cell = Metrics.Cell;
    const auto rowX = [&](float boxX, double offset) {
      return Round(Round(Printed(boxX)) - cell + offset + cell);
    };
    const auto rowY = [&](float y1, double lift) { return Round(Round(Printed(y1) + cell / 3) - lift); };
    EXPECT_EQ(Texts[0].Text, QStringLiteral("7"));
    EXPECT_EQ(Texts[0].X, rowX(150, cell / 5));
    EXPECT_EQ(Texts[0].Y, rowY(300, cell / 5));
    EXPECT_EQ(Texts[1].Text, QStringLiteral("8"));
    EXPECT_EQ(Texts[1].X, rowX(150, 0));
    EXPECT_EQ(Texts[1].Y, rowY(330, 2 * cell / 15));
    EXPECT_EQ(Texts[2].Text, QStringLiteral("9"));
    EXPECT_EQ(Texts[2].X, rowX(600, cell / 5));
    EXPECT_EQ(Texts[2].Y, rowY(300, cell / 5));
    for (const runtime::DrawnText &text : Texts) {
      EXPECT_EQ(text.TextColour, colour == 0 ? kBlackText : static_cast<runtime::Colour>(kRowRed));
      EXPECT_EQ(text.Font.family(), QStringLiteral("Courier New"));
    }
    // 12 points for the main text and the result box, 20 for the large layer
    const auto pixels = [&](double points) {
      return runtime::PointsToPixels(Round(Scaled(static_cast<float>(points))));
    };
    EXPECT_EQ(Texts[0].Font.pixelSize(), pixels(12));
    EXPECT_EQ(Texts[1].Font.pixelSize(), pixels(20));
    EXPECT_EQ(Texts[2].Font.pixelSize(), pixels(12));
  }
}

// The nine set-ups of the full-page text: paper style and handwriting choice give the font,
// the line height from the blank's measured height, and the top offset.
TEST_F(TextPrinting, FullPageTextPrintsOnTheWritingLinesOfItsPaperInItsFont) {
  struct Case {
    int PaperStyle;
    bool Handwriting;
    const char *Family;
    double Points;
    bool Italic;
    double LineFactor; // 0: one print cell
    double Top;        // printer pixels, or fifteenths of a cell when TopInFifteenths
    bool TopInFifteenths;
  };
  const Case cases[] = {
      {Paper::Squared, false, "Courier New", 12, false, 0, 0, false},
      {Paper::LinedClass1, true, "Feldschrift VA", 32.9, false, 1.33, -28, false},
      {Paper::LinedClass1, false, "Arial", 20.7, true, 1.904, 24, false},
      {Paper::LinedClass2, true, "Feldschrift VA", 26, false, 1.35, -28, false},
      {Paper::LinedClass2, false, "Arial", 16.6, true, 1.88, 18, false},
      {Paper::LinedClass3, true, "Feldschrift VA", 23.2, false, 1.04, 36, true},
      {Paper::LinedClass3, false, "Arial", 15.4, true, 1.52, 43, true},
      {Paper::LinedClass4, true, "Feldschrift VA", 22, false, 0.824, 30, false},
      {Paper::LinedClass4, false, "Arial", 13.7, true, 1.2901, 12, true},
  };
  Add(Head(1, K::FullPageText));
  Add(Line(2, 1, K::FullPageText, QStringLiteral("Erste Zeile")));
  Add(Line(3, 1, K::FullPageText, QStringLiteral("Zweite Zeile")));
  Add(Line(4, 1, K::FullPageText, QStringLiteral("Dritte Zeile")));
  for (const Case &c : cases) {
    SCOPED_TRACE(
        QStringLiteral("paper %1, handwriting %2").arg(c.PaperStyle).arg(c.Handwriting).toStdString());
    Globals.PaperStyle = c.PaperStyle;
    runtime::SetMenuItemChecked(kMainMenu, Items::HandwritingFont, c.Handwriting);
    PrintTexts(1);
    ASSERT_EQ(Texts.size(), 3U);
    const QFont &font = Texts[0].Font;
    EXPECT_EQ(font.family(), QString::fromLatin1(c.Family));
    EXPECT_EQ(font.pixelSize(), runtime::PointsToPixels(Round(Scaled(static_cast<float>(c.Points)))));
    EXPECT_EQ(font.italic(), c.Italic);
    const QFontMetrics metrics(font);
    const int lineHeight = c.LineFactor == 0 ? Round(Metrics.Cell)
                                             : Round((metrics.ascent() + metrics.descent()) * c.LineFactor);
    const int top = c.PaperStyle == Paper::Squared ? Round(Metrics.MarginTop)
                    : c.TopInFifteenths            ? Round(Metrics.Cell * c.Top / 15)
                                                   : static_cast<int>(c.Top);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(Texts[k].X, Round(Metrics.MarginLeft));
      EXPECT_EQ(Texts[k].Y, Round(Metrics.MarginTop + top + k * lineHeight)) << "line " << k;
    }
    // blue in colour, black on squared paper and when printing grey
    const runtime::Colour blue = 0x00FF0000u;
    EXPECT_EQ(Texts[0].TextColour, c.PaperStyle == Paper::Squared ? kBlackText : blue);
    PrintTexts(0);
    EXPECT_EQ(Texts[0].TextColour, kBlackText);
  }
}

TEST_F(TextPrinting, ASecondFullPageTextStartsAgainAtTheFirstLineAndOtherPaperPrintsNone) {
  Globals.PaperStyle = Paper::Squared;
  Add(Head(1, K::FullPageText));
  Add(Line(2, 1, K::FullPageText, QStringLiteral("a")));
  Add(Line(3, 1, K::FullPageText, QStringLiteral("b")));
  Add(Head(4, K::FullPageText));
  Add(Line(5, 4, K::FullPageText, QStringLiteral("c")));
  PrintTexts(1);
  ASSERT_EQ(Texts.size(), 3U);
  EXPECT_EQ(Texts[2].Y, Texts[0].Y);
  EXPECT_EQ(Texts[1].Y - Texts[0].Y, Round(Metrics.Cell));
  EXPECT_EQ(Texts[0].Y, Round(Metrics.MarginTop + Round(Metrics.MarginTop))); // twice the top margin

  Globals.PaperStyle = Paper::Millimetre;
  PrintTexts(1);
  EXPECT_TRUE(Texts.empty()) << Placed().join(u' ').toStdString();
}

// The board lays a text box's line n (from 1) n pitches from the box position across the
// reading direction, 2 mm in; on paper the pitch is the head's size through ScaleToOutput.
TEST_F(TextPrinting, TextBoxLinesPrintWhereTheBoardLaysThemOutScaledToThePage) {
  Globals.TextBoxFontSize = 33; // the text-box tool's current size plays no part
  struct Case {
    int Rotation;
    int AcrossX; // the direction the lines advance in, with y downwards
    int AcrossY;
  };
  const Case cases[] = {{0, 0, 1}, {90, 1, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Rotation);
    shell::EmptyAllObjectLists();
    DrawingObject head = Head(1, K::TextBox);
    head.X1 = 300;
    head.Y1 = 200;
    head.X3 = 20;
    head.IntParam = c.Rotation;
    head.Text = QStringLiteral("Arial");
    Add(head);
    for (int line = 2; line <= 3; ++line) {
      DrawingObject text = Line(line, 1, K::TextBox, QStringLiteral("Zeile %1").arg(line - 1));
      text.X1 = head.X1;
      text.Y1 = head.Y1;
      text.IntParam = c.Rotation;
      Add(text);
    }
    PrintTexts(1);
    ASSERT_EQ(Texts.size(), 2U);
    const double points = Round(Scaled(20));
    const double inset = 2 * Metrics.Cell / 5; // the box's editor stands 2 mm inside its frame
    // The editor's lines for the printed font, its margin scaled from the screen to the page.
    const runtime::EditorLines editor = runtime::EditorLinesOf(Texts[0].Font);
    const double margin = editor.Inset * Scaled(1);
    for (int n = 1; n <= 2; ++n) {
      const runtime::DrawnText &text = Texts[static_cast<std::size_t>(n - 1)];
      const double across = margin + (n - 1) * editor.Pitch;
      // Along the text: right when upright, up when turned by 90.
      EXPECT_EQ(text.X, Round(Round(Printed(300)) + inset + c.AcrossY * margin + c.AcrossX * across))
          << "line " << n;
      EXPECT_EQ(text.Y, Round(Round(Printed(200)) + inset - c.AcrossX * margin + c.AcrossY * across))
          << "line " << n;
      EXPECT_EQ(text.Angle, c.Rotation);
      EXPECT_EQ(text.TextColour, static_cast<runtime::Colour>(kRowRed));
    }
    EXPECT_EQ(Texts[0].Font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(Texts[0].Font.pixelSize(), runtime::PointsToPixels(points));
  }

  // "Textbox-Felder ausblenden" hides them on paper as well
  runtime::AddMenuItem(Items::HideTextBoxFields, QStringLiteral("Textbox-Felder ausblenden"));
  runtime::SetMenuItemChecked(kMainMenu, Items::HideTextBoxFields, true);
  PrintTexts(1);
  EXPECT_TRUE(Texts.empty());
}

TEST_F(TextPrinting, ATextBoxTooSmallForAPointPrintsAtOnePoint) {
  DrawingObject head = Head(1, K::TextBox);
  head.X3 = 0.05F;
  Add(head);
  Add(Line(2, 1, K::TextBox, QStringLiteral("klein")));
  PrintTexts(0);
  ASSERT_EQ(Texts.size(), 1U);
  EXPECT_EQ(Texts[0].Font.pixelSize(), runtime::PointsToPixels(1));
  EXPECT_EQ(Texts[0].TextColour, kBlackText);
}

} // namespace
