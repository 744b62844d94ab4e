// The text box's records and the frame it is reopened in: one head and one record per line
// with consecutive ids, the head's frame and rotation on every line, the font size stored
// at zoom level 5 and the colour opaque; reopened, the sizes at the zoom and the frame half
// a cell taller.
#include "board/tools/boxes/text_box_geometry.h"
#include "shell/object_kinds.h"

#include <gtest/gtest.h>

namespace {

namespace K = shell::ObjectKindCodes;

shell::DrawingObject BlankTextBoxRecord() {
  shell::DrawingObject blank;
  blank.Id = 41;
  blank.Page = 2;
  blank.Layer = 1;
  blank.PageDocType = 1;
  blank.PagePaperStyle = 3;
  blank.PageRulingClass = 1;
  return blank;
}

TEST(TextBoxGeometry, ThreeLinesGiveAHeadAndThreeLinesOfOneGroup) {
  board::TextBoxEntry entry;
  entry.X = 200;
  entry.Y = 120;
  entry.Width = 240;
  entry.Height = 160;
  entry.ZoomFactor = 4;
  entry.FontName = QStringLiteral("Verdana");
  entry.FontSize = 32;
  entry.FontStyle = 0x100 | 4;
  entry.Rotation = 90;
  entry.Colour = 0x0000FF; // red, as the colour dialog answers it
  entry.Lines = {QStringLiteral("Dreieck"), QString(), QStringLiteral("Uᆷ = a + b + c")};

  const std::vector<shell::DrawingObject> records = board::MakeTextBoxRecords(entry, BlankTextBoxRecord());
  ASSERT_EQ(records.size(), 4u);
  for (std::size_t n = 0; n < records.size(); ++n) {
    SCOPED_TRACE(n);
    const shell::DrawingObject &r = records[n];
    EXPECT_EQ(r.Id, 41 + static_cast<int>(n));
    EXPECT_EQ(r.GroupId, 41);
    EXPECT_EQ(r.Kind, K::TextBox);
    EXPECT_FLOAT_EQ(r.X1, 50);
    EXPECT_FLOAT_EQ(r.Y1, 30);
    EXPECT_FLOAT_EQ(r.X2, 60);
    EXPECT_FLOAT_EQ(r.Y2, 40);
    EXPECT_EQ(r.IntParam, 90);
    EXPECT_EQ(static_cast<std::uint32_t>(r.Colour), 0xFF0000FFu) << "stored opaque";
    EXPECT_EQ(r.Page, 2);
    EXPECT_EQ(r.Layer, 1);
    EXPECT_EQ(r.PagePaperStyle, 3);
    EXPECT_EQ(r.Suppressed, 0);
  }
  EXPECT_FLOAT_EQ(records[0].X3, 8) << "32 points at zoom level 20 are 8 at level 5";
  EXPECT_EQ(records[0].Text, "Verdana");
  EXPECT_FLOAT_EQ(records[0].Value, 0x104);
  const QStringList lines{records[1].Text, records[2].Text, records[3].Text};
  EXPECT_EQ(lines, entry.Lines);
  for (std::size_t n = 1; n < records.size(); ++n) {
    EXPECT_FLOAT_EQ(records[n].X3, 0);
    EXPECT_FLOAT_EQ(records[n].Value, 0);
  }
}

TEST(TextBoxGeometry, AReopenedBoxTakesTheZoomAndIsHalfACellTaller) {
  struct Case {
    const char *Name;
    int Zoom;
    float Cell;
    board::ReopenedTextBox Expected;
  };
  shell::DrawingObject head;
  head.X1 = 50;
  head.Y1 = 30;
  head.X2 = 60.4F;
  head.Y2 = 39.6F;
  head.X3 = 8;
  head.Value = 0x200;
  const Case cases[] = {
      {"zoom level 5", 1, 15, {50, 30, 60, 47.5F, 8, 0x200}},
      {"zoom level 10: 8 points stored are 16", 2, 30, {100, 60, 120, 95, 16, 0x200}},
      {"zoom level 20", 4, 60, {200, 120, 240, 190, 32, 0x200}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const board::ReopenedTextBox box = board::ReopenedTextBoxFrame(head, c.Zoom, c.Cell);
    EXPECT_FLOAT_EQ(box.X, c.Expected.X);
    EXPECT_FLOAT_EQ(box.Y, c.Expected.Y);
    EXPECT_FLOAT_EQ(box.Width, c.Expected.Width);
    EXPECT_FLOAT_EQ(box.Height, c.Expected.Height);
    EXPECT_EQ(box.FontSize, c.Expected.FontSize);
    EXPECT_EQ(box.FontStyle, c.Expected.FontStyle);
  }
}

} // namespace
