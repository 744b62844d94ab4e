// The commit of a page's full-page text: a head and one record per line on the sheet, placed
// on the writing lines of the ruling; a page's own old text is replaced, another page's
// never touched.
#include "shell/codes.h"
#include "shell/data_model.h"
#include "shell/global_state.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "worksheet/full_page_text.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace K = shell::ObjectKindCodes;
using shell::DrawingObject;
using shell::Globals;

// Each test sets the page, zoom, ruling and typed text in Globals, calls CommitFullPageText and
// reads the outcome from shell::ObjectList, with the new head's id in Globals.SelectedObjectId.
// The replacement test also reads shell::UndoList, where the removed records are kept. Both lists
// are shared by the whole program, so SetUp resets the data model first.
class FullPageTextCommit : public ::testing::Test {
public:
  void SetUp() override {
    shell::ResetDataModel();
    auto &g = Globals;
    g.CurrentPage = 1;
    g.PageCount = 2;
    g.CurrentLayer = 2; // the text goes on the sheet all the same
    // Border and margins give the head's place at zoom factor 1: x is 40 / 2 + 20 = 40 and y is 40
    // / 2 + 10 = 30.
    g.SheetBorder = 40;
    g.MarginLeft = 20;
    g.MarginTop = 10;
    g.FullPageTextFontName = QStringLiteral("Feldschrift");
    g.FullPageTextFontSize = 14;
  }
  // Returns copies in list order, so the head comes at index 0 and its lines follow.
  static std::vector<DrawingObject> PageTexts(int page) {
    std::vector<DrawingObject> found;
    for (const DrawingObject &r : shell::ObjectList) {
      if (r.Kind == K::FullPageText && r.Page == page) {
        found.push_back(r);
      }
    }
    return found;
  }
};

TEST_F(FullPageTextCommit, ANewSheetGetsAHeadAndOneEmptyLineOnTheWritingLines) {
  struct Case {
    int Zoom, RulingClass;
    float LineY; // the line record's Y1
  };
  // (border / 2 + top margin + d) / zoom factor, d 44 or 15 at zoom 5, 88 or 30 above.
  const Case cases[] = {{5, 3, 74}, {10, 3, 59}, {5, 4, 45}, {10, 4, 30}, {5, 5, 30}, {10, 1, 15}};
  // Class 3 at zoom 10 gives (20 + 10 + 88) / 2 = 59. Classes 5 and 1 add no distance, which
  // leaves 30 / 1 = 30 and 30 / 2 = 15.
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.Zoom << ", class " << c.RulingClass);
    // Emptied in each round so that every case meets a new sheet and has no earlier text to
    // replace.
    shell::ObjectList.items().clear();
    Globals.ZoomLevel = static_cast<float>(c.Zoom);
    Globals.ZoomFactor = c.Zoom / 5;
    Globals.RulingClass = static_cast<std::uint8_t>(c.RulingClass);
    // Even an empty text yields one line record, hence two records with the head.
    Globals.TypedText.clear();
    worksheet::CommitFullPageText(0);
    const auto texts = PageTexts(1);
    ASSERT_EQ(texts.size(), 2u);
    const DrawingObject &head = texts[0];
    EXPECT_EQ(head.GroupId, head.Id);
    EXPECT_EQ(Globals.SelectedObjectId, head.Id);
    EXPECT_EQ(head.Layer, 0);
    EXPECT_FLOAT_EQ(head.X1, 40.0F / static_cast<float>(Globals.ZoomFactor));
    EXPECT_FLOAT_EQ(head.Y1, 30.0F / static_cast<float>(Globals.ZoomFactor));
    EXPECT_FLOAT_EQ(head.X3, 14);
    EXPECT_EQ(head.Text, QStringLiteral("Feldschrift"));
    EXPECT_EQ(static_cast<std::uint32_t>(head.Colour), 0x00FF0000u);
    const DrawingObject &line = texts[1];
    EXPECT_EQ(line.GroupId, head.Id);
    EXPECT_EQ(line.Layer, 0);
    EXPECT_EQ(line.Text, QString());
    EXPECT_FLOAT_EQ(line.X1, head.X1);
    EXPECT_FLOAT_EQ(line.Y1, c.LineY);
  }
}

TEST_F(FullPageTextCommit, ThePagesOwnTextIsReplacedAndAnotherPagesLeftAlone) {
  Globals.ZoomLevel = 5;
  Globals.ZoomFactor = 1;
  Globals.RulingClass = shell::RulingClassCodes::NormalPaper;
  Globals.TextLineHeight = 20;
  // Page 2 has a text of its own, whose head SelectedObjectId names.
  Globals.CurrentPage = 2;
  Globals.TypedText = QStringLiteral("zweite Seite");
  worksheet::CommitFullPageText(0);
  const std::int32_t otherHead = Globals.SelectedObjectId;
  Globals.CurrentPage = 1;
  Globals.TypedText = QStringLiteral("alt");
  worksheet::CommitFullPageText(0);
  const std::int32_t oldHead = Globals.SelectedObjectId;
  // Drops what the first two commits recorded, so that only the replacement is examined below.
  shell::UndoList.items().clear();

  // The selected id now names page 2's head while page 1 is current; the old text therefore has to
  // be found by its page, not by the selection.
  Globals.SelectedObjectId = otherHead;
  // Each carriage return ends a line, so the closing one leaves a third, empty line.
  Globals.TypedText = QStringLiteral("eins\rzwei\r");
  worksheet::CommitFullPageText(0);

  const auto texts = PageTexts(1);
  ASSERT_EQ(texts.size(), 4u) << "one head and three lines, not a second group";
  EXPECT_NE(texts[0].Id, oldHead);
  EXPECT_EQ((std::vector<QString>{texts[1].Text, texts[2].Text, texts[3].Text}),
            (std::vector<QString>{"eins", "zwei", ""}));
  EXPECT_FLOAT_EQ(texts[2].Y1 - texts[1].Y1, 20);
  EXPECT_EQ(PageTexts(2).size(), 2u);
  std::vector<std::int32_t> removed;
  for (const DrawingObject &r : shell::UndoList) {
    if (r.Suppressed == shell::UndoMarkers::ObjectRemoved) {
      // The old head and its line both carry the head's id as their group, so that id is expected
      // twice.
      removed.push_back(r.GroupId);
    }
  }
  EXPECT_EQ(removed, (std::vector<std::int32_t>{oldHead, oldHead})) << "the old head and line, recorded";
}

} // namespace
