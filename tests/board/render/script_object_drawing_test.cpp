// Script pages as the full render draws them: the rows each element registers, where lines
// and captions are written, the page number, and the marker the quick redraw highlights.
#include "board/board_globals.h"
#include "board/render/board_redraw.h"
#include "board/render/script_object_drawing.h"
#include "runtime/core/text.h"
#include "runtime/text_drawing.h"
#include "shell/global_tables.h"
#include "tests/board/board_fixture.h"

#include <QDir>
#include <vector>

namespace {

using boardtest::BoardTest;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace Doc = shell::DocumentTypeCodes;

class ScriptPage : public BoardTest {
public:
  void SetUp() override {
    BoardTest::SetUp();
    UseSheet({Doc::Script, shell::PaperStyleCodes::Plain, 5});
    runtime::SetDrawnTextRecorder([this](const runtime::DrawnText &text) { texts_.push_back(text); });
  }
  void TearDown() override {
    runtime::SetDrawnTextRecorder({});
    BoardTest::TearDown();
  }
  // An element: its head and its lines at the given heights (stored).
  static std::int32_t AddElement(std::uint8_t kind, std::vector<float> lineTops) {
    DrawingObject &head = Add(kind, 0, 0);
    head.GroupId = head.Id;
    const std::int32_t id = head.Id;
    for (const float top : lineTops) {
      DrawingObject &line = Add(kind, 0, top);
      line.GroupId = id;
      line.Text = QStringLiteral("Zeile");
    }
    return id;
  }
  int PageNumbersDrawn() const {
    return static_cast<int>(std::ranges::count_if(texts_, [](const runtime::DrawnText &text) {
      return text.Text == QString::number(Globals.CurrentPage);
    }));
  }
  std::vector<runtime::DrawnText> texts_;
};

TEST_F(ScriptPage, EachElementRegistersARowFromItsFirstLineAndTheMarkerEndsOnTheLast) {
  const float cell = Globals.CellPixels;
  for (const bool narrow : {false, true}) {
    SCOPED_TRACE(narrow ? "narrow line spacing" : "normal line spacing");
    Check(shell::ItemNumbers::NarrowLineSpacing, narrow);
    shell::ObjectList = shell::ObjectRecordList();
    const std::int32_t chapter = AddElement(K::ScriptChapter, {40});
    const std::int32_t text = AddElement(K::ScriptText, {90, 120});
    Render();
    ASSERT_EQ(board::ScriptRowCount, 2);
    EXPECT_EQ(shell::ScriptRowIds[1], chapter);
    EXPECT_EQ(shell::ScriptRowTops[1], 0.0F) << "a chapter's row starts at 0";
    EXPECT_FLOAT_EQ(shell::ScriptRowBottoms[1], 3 * cell);
    EXPECT_EQ(shell::ScriptRowIds[2], text);
    EXPECT_FLOAT_EQ(shell::ScriptRowTops[2], 90);
    EXPECT_FLOAT_EQ(shell::ScriptRowBottoms[2], 90 + (narrow ? 1.5F : 2.0F) * cell) << "the first line only";
    EXPECT_EQ(Globals.ScriptMarkerRow, 2);
    EXPECT_EQ(Globals.SelectedObjectId, text);
  }
}

double FontSize(const QFont &font) {
  return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

TEST_F(ScriptPage, LinesAreWrittenInTheirKindsFontAtTheWritingAreasLeftEdge) {
  std::vector<double> chapterSizes;
  for (const int level : {5, 10}) {
    SCOPED_TRACE(level);
    UseSheet({Doc::Script, shell::PaperStyleCodes::Plain, level});
    shell::ObjectList = shell::ObjectRecordList();
    AddElement(K::ScriptChapter, {0});
    AddElement(K::ScriptQuotation, {60});
    texts_.clear();
    Render();
    const double border = Globals.SheetBorder;
    const int zoom = Globals.ZoomFactor;
    const auto chapter = std::ranges::find_if(texts_, [](const auto &t) { return t.Font.bold(); });
    const auto quotation = std::ranges::find_if(texts_, [](const auto &t) { return t.Font.italic(); });
    ASSERT_NE(chapter, texts_.end());
    ASSERT_NE(quotation, texts_.end());
    EXPECT_EQ(chapter->Text, QStringLiteral("Zeile"));
    EXPECT_EQ(chapter->X, runtime::RoundToInteger(1.5 * border));
    EXPECT_NEAR(FontSize(chapter->Font) / FontSize(quotation->Font), 20.0 / 12.0, 0.1);
    EXPECT_EQ(quotation->Y, runtime::RoundToInteger(1.5 * border + 60 * zoom));
    chapterSizes.push_back(FontSize(chapter->Font));
  }
  EXPECT_NEAR(chapterSizes[1], 2 * chapterSizes[0], 1) << "twice the size at twice the zoom";
}

TEST_F(ScriptPage, ACaptionLeftOfTheWritingAreaIsDrawnAtItsEdgeAndTheRecordStaysAsStored) {
  const std::int32_t picture = AddElement(K::Picture, {});
  DrawingObject &caption = Add(K::ScriptPictureCaption, 0, 100);
  caption.GroupId = picture;
  caption.Text = QStringLiteral("Bildtext");
  Render();
  const float edge = (Globals.MarginLeft + Globals.SheetBorder / 2) / static_cast<float>(Globals.ZoomFactor);
  EXPECT_FLOAT_EQ(caption.X1, 0) << "drawing changes no record";
  const auto drawn = std::ranges::find(texts_, QStringLiteral("Bildtext"), &runtime::DrawnText::Text);
  ASSERT_NE(drawn, texts_.end());
  EXPECT_EQ(drawn->X, runtime::RoundToInteger(edge * Globals.ZoomFactor + 4 * Globals.CellPixels / 15));
}

// A line longer than the writing area ends at the sheet's right margin: right of it the
// page looks as without the line, left of it the line is written.
TEST_F(ScriptPage, ALineTooLongForThePageEndsAtTheRightMargin) {
  AddElement(K::ScriptChapter, {0});
  const std::int32_t text = AddElement(K::ScriptText, {60});
  Render();
  const QImage without = Canvas().copy();
  for (DrawingObject &record : shell::ObjectList) {
    if (record.GroupId == text && record.Id != text) {
      record.Text = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichen").repeated(4);
    }
  }
  Render();
  const QImage with = Canvas().copy();
  const int margin =
      runtime::RoundToInteger(Globals.SheetBorder / 2 + Globals.SheetWidth - Globals.MarginRight);
  const int top = runtime::RoundToInteger(1.5 * Globals.SheetBorder + 60 * Globals.ZoomFactor);
  const int bottom = top + runtime::RoundToInteger(2 * Globals.CellPixels);
  ASSERT_LT(margin, with.width());
  int changedLeft = 0;
  int changedRight = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const bool changed = with.pixel(x, y) != without.pixel(x, y);
      (x < margin ? changedLeft : changedRight) += changed ? 1 : 0;
    }
  }
  EXPECT_GT(changedLeft, 0) << "the line is written";
  EXPECT_EQ(changedRight, 0) << "nothing of it right of the margin at x " << margin;
}

TEST_F(ScriptPage, PicturesAndTaskBoxesRegisterRowsButAPictureBesideTheTextNone) {
  const board::DrawStyle style = board::BoardDrawStyle();
  board::StartScriptRowRegistry();
  DrawingObject beside;
  beside.Id = beside.GroupId = 5;
  beside.Kind = K::Picture;
  beside.Value = 2.0F;
  board::RegisterScriptPictureRow(beside, style);
  EXPECT_EQ(board::ScriptRowCount, 0);
  DrawingObject single = beside;
  single.Value = 0;
  single.Y1 = 200;
  single.Y2 = 50;
  board::RegisterScriptPictureRow(single, style);
  DrawingObject box;
  box.Id = box.GroupId = 9;
  box.Kind = K::TaskBox;
  box.Y1 = 300;
  box.Y2 = 30;
  board::RegisterScriptTaskBoxRow(box, style);
  ASSERT_EQ(board::ScriptRowCount, 2);
  const float above = Globals.SheetBorder + Globals.MarginTop;
  EXPECT_EQ(shell::ScriptRowIds[1], 5);
  EXPECT_FLOAT_EQ(shell::ScriptRowTops[1], 200 - above);
  EXPECT_EQ(shell::ScriptRowIds[2], 9);
  EXPECT_FLOAT_EQ(shell::ScriptRowTops[2], 300 - above);
  EXPECT_FLOAT_EQ(shell::ScriptRowBottoms[2], 300 + 30 - above + Globals.CellPixels);
  EXPECT_EQ(Globals.ScriptMarkerRow, 2);
  // Off script pages nothing registers.
  Globals.DocumentType = Doc::A4Landscape;
  board::RegisterScriptTaskBoxRow(box, style);
  EXPECT_EQ(board::ScriptRowCount, 2);
}

TEST_F(ScriptPage, AHiddenElementDrawsNothingAndRegistersNoRow) {
  const board::DrawStyle style = board::BoardDrawStyle();
  board::StartScriptRowRegistry();
  DrawingObject head;
  head.Id = head.GroupId = 4;
  head.Kind = K::ScriptText;
  head.Suppressed = 1;
  DrawingObject line = head;
  line.Id = 5;
  line.Text = QStringLiteral("weg");
  board::DrawScriptElementObject(head, style);
  board::DrawScriptElementObject(line, style);
  EXPECT_EQ(board::ScriptRowCount, 0);
  EXPECT_TRUE(texts_.empty());
}

TEST_F(ScriptPage, ElevenRowsGrowTheRegistryOnceAndLoseNone) {
  std::vector<std::int32_t> ids;
  for (int i = 0; i < 11; ++i) {
    ids.push_back(AddElement(K::ScriptText, {static_cast<float>(20 * i)}));
  }
  Render();
  ASSERT_EQ(board::ScriptRowCount, 11);
  EXPECT_EQ(shell::ScriptRowGrowLimit(), 19);
  EXPECT_EQ(shell::ScriptRowIds.size(), 20U);
  for (int row = 1; row <= 11; ++row) {
    EXPECT_EQ(shell::ScriptRowIds[static_cast<std::size_t>(row)], ids[static_cast<std::size_t>(row - 1)]);
  }
}

TEST_F(ScriptPage, ThePageNumberIsDrawnOncePerFullRender) {
  Globals.CurrentPage = 1;
  AddElement(K::ScriptChapter, {0});
  AddElement(K::ScriptText, {45, 75});
  Render();
  EXPECT_EQ(PageNumbersDrawn(), 1);
  const auto number = std::ranges::find(texts_, QStringLiteral("1"), &runtime::DrawnText::Text);
  ASSERT_NE(number, texts_.end());
  EXPECT_EQ(number->Y, runtime::RoundToInteger(1.5 * Globals.SheetBorder + 780 * Globals.ZoomFactor));
  texts_.clear();
  Render(); // the same page again, as after a commit
  EXPECT_EQ(PageNumbersDrawn(), 1);
}

// The marker's step selects the marked row's element; the quick redraw then highlights the
// row and leaves the selection as the step set it.
TEST_F(ScriptPage, TheMarkerButtonsMoveTheRowAndSelectItsElement) {
  const std::int32_t first = AddElement(K::ScriptChapter, {0});
  AddElement(K::ScriptText, {45});
  Render();
  EXPECT_EQ(Globals.ScriptMarkerRow, 2);
  board::MarkScriptRow(1); // a step up of the marker bar
  EXPECT_EQ(Globals.ScriptMarkerRow, 1);
  EXPECT_EQ(Globals.SelectedObjectId, first) << "the marked row's element is the selected one";
  Globals.QuickRedraw = 1;
  board::RedrawBoard(boardtest::kCanvas, shell::BoardSprites);
  EXPECT_EQ(Globals.SelectedObjectId, first);
}

// A page with a chapter, a text, a key sentence and a footnote, as the layout places them;
// written as PNG into $BRETTOLO_SNAPSHOT_DIR when that is set, for a look by eye.
TEST_F(ScriptPage, APageShowsItsElementsAndItsNumberAtBothZoomLevels) {
  const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
  for (const int level : {5, 10}) {
    SCOPED_TRACE(level);
    UseSheet({Doc::Script, shell::PaperStyleCodes::Plain, level});
    shell::ObjectList = shell::ObjectRecordList();
    const float cell = Globals.CellPixels / static_cast<float>(Globals.ZoomFactor); // stored
    AddElement(K::ScriptChapter, {0});
    AddElement(K::ScriptText, {3 * cell, 5 * cell, 7 * cell});
    AddElement(K::ScriptKeySentence, {10 * cell, 12 * cell});
    AddElement(K::ScriptFootnote, {14 * cell, 15 * cell});
    for (DrawingObject &record : shell::ObjectList) {
      if (record.Id != record.GroupId) {
        record.Text = QStringLiteral("Zeile %1 einer Seite im Script, Schrift nach Art").arg(record.Id);
      }
    }
    texts_.clear();
    Render();
    EXPECT_EQ(board::ScriptRowCount, 4);
    EXPECT_EQ(PageNumbersDrawn(), 1);
    const int top = runtime::RoundToInteger(1.5 * Globals.SheetBorder);
    bool inked = false;
    for (int y = top; y < top + 3 * runtime::RoundToInteger(Globals.CellPixels) && !inked; ++y) {
      for (int x = top; x < top + 200 && !inked; ++x) {
        inked = Inked(x, y);
      }
    }
    EXPECT_TRUE(inked) << "the chapter's line on the canvas";
    if (!folder.isEmpty()) {
      Canvas().save(QDir(folder).filePath(QStringLiteral("script_page_zoom%1.png").arg(level)));
    }
  }
}

} // namespace
