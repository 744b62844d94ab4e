// The zoom: sheet and canvas sizes per document type at every level, the board fonts of
// each level, the full-page text font by ruling class, the zoom items and what a zoom
// change renews.
#include "runtime/core/text.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "shell/board_items.h"
#include "shell/main_window_layout.h"
#include "shell/program_procedures.h"
#include "tests/board/board_fixture.h"

#include <QFont>
#include <QSize>

namespace {

using boardtest::BoardTest;
namespace Doc = shell::DocumentTypeCodes;
namespace Paper = shell::PaperStyleCodes;
namespace F = shell::FontNumbers;

// Each test brings the board to a document type, paper style and zoom level, through UseSheet,
// ChooseZoomItem or ApplyZoomLevel, and then reads back what that left in Globals, the control and
// image registries and the sprite list. The value tables feed the parameterised suites, so a new
// size or font case is one more row. The level (5, 10 or 20) and Globals.ZoomFactor (1, 2 or 4)
// are two scales for the same setting, and the expectations use both. The later tests depend on
// order: state from before the change has to be noted first, because the change replaces it.
struct SheetSizeCase {
  int DocumentType;
  int PaperStyle;
  int Level;
  QSize Canvas;
};

class SheetSizes : public BoardTest, public ::testing::WithParamInterface<SheetSizeCase> {};

TEST_P(SheetSizes, FollowTheDocumentTypeAndTheLevel) {
  const SheetSizeCase &c = GetParam();
  UseSheet({c.DocumentType, c.PaperStyle, c.Level});
  EXPECT_EQ(Canvas().size(), c.Canvas);
  // The page cache has to match the canvas pixel for pixel at every level. At level 5 an A4
  // landscape sheet is 59.4 x 42 cells, so both are (59.4 + 2) x 15 = 921 by (42 + 2) x 15 = 660.
  EXPECT_EQ(QSize(runtime::GetImageWidth(shell::ImageNumbers::PageCache),
                  runtime::GetImageHeight(shell::ImageNumbers::PageCache)),
            c.Canvas);
  // Both sides are rounded because border and cell size are floating-point values; at 15 pixels
  // per cell the border comes to 60.
  EXPECT_EQ(runtime::RoundToInteger(shell::Globals.SheetBorder),
            runtime::RoundToInteger(4 * shell::Globals.CellPixels));
}

// (width + 2 cells) x (height + 2 cells) at 15, 30 and 60 pixels per cell.
INSTANTIATE_TEST_SUITE_P(
    Zoom, SheetSizes,
    ::testing::Values(SheetSizeCase{Doc::A4Landscape, Paper::Squared, 5, {921, 660}},
                      SheetSizeCase{Doc::A4Landscape, Paper::Squared, 10, {1842, 1320}},
                      SheetSizeCase{Doc::A4LandscapeThreeView, Paper::Plain, 20, {3684, 2640}},
                      SheetSizeCase{Doc::A4Portrait, Paper::Squared, 5, {660, 921}},
                      SheetSizeCase{Doc::A4PortraitThreeView, Paper::Plain, 10, {1320, 1842}},
                      SheetSizeCase{Doc::A4Portrait, Paper::LinedClass2, 20, {2640, 3684}},
                      SheetSizeCase{Doc::A3LandscapeBlank, Paper::Squared, 5, {1290, 921}},
                      SheetSizeCase{Doc::A3LandscapeThreeView, Paper::Plain, 20, {5160, 3684}}));

// Margins are counted in cells and multiplied by the cell size. At level 10, with 30 pixels per
// cell, the lined sheet gets 90 at the top and 120 on the right, where the squared one gets 60 for
// both; the left margin is 120 on either.
TEST_F(BoardTest, LinedPortraitSheetsHaveWiderMargins) {
  struct Case {
    int PaperStyle;
    float Top, Left, Right;
  };
  for (const Case c : {Case{Paper::LinedClass1, 3, 4, 4}, Case{Paper::Squared, 2, 4, 2}}) {
    UseSheet({Doc::A4Portrait, c.PaperStyle, 10});
    const float cell = shell::Globals.CellPixels;
    EXPECT_FLOAT_EQ(shell::Globals.MarginTop, c.Top * cell) << c.PaperStyle;
    EXPECT_FLOAT_EQ(shell::Globals.MarginLeft, c.Left * cell) << c.PaperStyle;
    EXPECT_FLOAT_EQ(shell::Globals.MarginRight, c.Right * cell) << c.PaperStyle;
    // The bottom margin is two cells for both paper styles, so it has no column in the table.
    EXPECT_FLOAT_EQ(shell::Globals.MarginBottom, 2 * cell) << c.PaperStyle;
  }
}

struct FontCase {
  int Level;
  int Number;
  // For example, 48 points give 64 pixels and 12 points give 16.
  int Pixels; // round(points x 96 / 72)
  bool Bold;
  bool Italic;
};

class BoardFonts : public BoardTest, public ::testing::WithParamInterface<FontCase> {};

// Sizes and weights belong to each level and can't be scaled from one another: TaskLayerMedium is
// 15, 29 and 61 pixels at levels 5, 10 and 20, not 15, 30 and 60, and it is bold only at the two
// larger levels.
TEST_P(BoardFonts, AreMadeInTheSizesOfTheLevel) {
  const FontCase &c = GetParam();
  UseSheet({Doc::A4Landscape, Paper::Squared, c.Level});
  const QFont *font = runtime::GetFontHandle(c.Number);
  ASSERT_NE(font, nullptr) << c.Number;
  EXPECT_EQ(font->pixelSize(), c.Pixels) << c.Number << " at " << c.Level;
  EXPECT_EQ(font->bold(), c.Bold) << c.Number << " at " << c.Level;
  EXPECT_EQ(font->italic(), c.Italic) << c.Number << " at " << c.Level;
}

// The ruling class of these sheets is "normal paper" (5).
INSTANTIATE_TEST_SUITE_P(
    Zoom, BoardFonts,
    ::testing::Values(
        FontCase{5, F::BoardTextBox, 11, false, false}, FontCase{20, F::BoardTextBox, 43, false, false},
        FontCase{10, F::BoardLabels, 21, false, false}, FontCase{5, F::ComicSans12Bold, 16, true, false},
        FontCase{20, F::ComicSans12Bold, 64, true, false}, FontCase{5, F::TaskLayerSmall, 9, false, false},
        FontCase{5, F::TaskLayerMedium, 15, false, false}, FontCase{10, F::TaskLayerMedium, 29, true, false},
        FontCase{20, F::TaskLayerMedium, 61, true, false}, FontCase{10, F::TaskLayerLarge, 48, false, false},
        FontCase{5, F::ArithmeticLarge, 15, false, false}, FontCase{20, F::ArithmeticSmall, 37, false, false},
        FontCase{5, F::ArcDegreeLabel, 8, false, false}, FontCase{20, F::ArcDegreeLabel, 32, false, false},
        FontCase{5, F::FullPageText, 16, false, false}, FontCase{10, F::FullPageText, 32, true, false},
        FontCase{20, F::FullPageText, 64, true, false}));

// The font set is computed from the arguments alone here, so no board fixture is needed.
// Handwriting does not decide the family by itself: class 1 on its lined paper gets the school
// script, while class 4 on squared paper stays with Courier New.
TEST(ZoomFonts, TheFullPageTextFontFollowsTheRulingClassAndHandwriting) {
  struct Case {
    int RulingClass;
    int PaperStyle;
    bool Handwriting;
    int Level;
    const char *Family;
    double Points;
    // Kept apart from Points because the two can differ: class 3 at level 5 uses a 16 point font
    // but records 15.
    int Recorded;
  };
  const Case cases[] = {
      {3, Paper::LinedClass3, false, 5, "Arial", 16, 15},
      {3, Paper::LinedClass3, false, 10, "Arial", 31, 31},
      {1, Paper::LinedClass1, true, 10, "Feldschrift VA", 68, 68},
      {4, Paper::Squared, true, 5, "Courier New", 12, 12},
      {2, Paper::LinedClass2, false, 20, "Courier New", 48, 48},
  };
  for (const Case &c : cases) {
    const board::BoardFontSet set =
        board::BoardFontsForLevel(c.Level, c.RulingClass, c.PaperStyle, c.Handwriting);
    // An unknown level yields an empty set, and back() on an empty list is undefined, so the test
    // must stop here.
    ASSERT_FALSE(set.Fonts.empty());
    // The full-page text font is expected to be the last entry of the set; a font appended after
    // it would break this lookup.
    const board::BoardFontSpec &font = set.Fonts.back();
    EXPECT_EQ(font.Number, F::FullPageText);
    EXPECT_STREQ(font.Family, c.Family) << c.RulingClass;
    EXPECT_EQ(font.Points, c.Points) << c.RulingClass;
    EXPECT_EQ(set.FullPageRecordedSize, c.Recorded) << c.RulingClass;
  }
  // Level 7 is not a zoom level, so no fonts at all come back.
  EXPECT_TRUE(board::BoardFontsForLevel(7, 3, Paper::LinedClass3, false).Fonts.empty());
  EXPECT_TRUE(board::BoardFontsForLevel(5, 0, Paper::Plain, false).FullPageFamily.isEmpty())
      << "another ruling class keeps the recorded font";
}

TEST_F(BoardTest, AZoomItemAlreadyCheckedChangesNothing) {
  namespace Items = shell::ItemNumbers;
  Check(Items::Zoom5);
  EXPECT_TRUE(board::ChooseZoomItem(Items::Zoom10));
  EXPECT_EQ(shell::Globals.ZoomFactor, 2);
  // The level being left is what gets saved: going from 5 to 10 stores 5. A repeated choice of 10
  // that went through would overwrite it with 10.
  EXPECT_EQ(shell::Globals.SavedZoomLevel, 5);
  EXPECT_FALSE(runtime::GetMenuItemChecked(boardtest::kMenu, Items::Zoom5));
  EXPECT_FALSE(board::ChooseZoomItem(Items::Zoom10));
  EXPECT_EQ(shell::Globals.SavedZoomLevel, 5) << "the second choice saved nothing";
}

TEST_F(BoardTest, AZoomChangeMakesTheVeilAnewAtTheNewSheetSize) {
  shell::Globals.LayerView = 1;
  shell::Globals.CurrentLayer = 1;
  Render();
  // The handle is copied because the zoom change sets the global to 0, and the old image could
  // then no longer be checked for disposal.
  const int veil = board::WhiteVeilImage;
  ASSERT_GT(veil, 0);
  EXPECT_EQ(runtime::GetImageWidth(veil), runtime::RoundToInteger(shell::Globals.SheetWidth));
  UseSheet({shell::Globals.DocumentType, shell::Globals.PaperStyle, 10});
  EXPECT_EQ(board::WhiteVeilImage, 0);
  EXPECT_FALSE(runtime::IsImageValid(veil));
  // The zoom change only drops the veil; the next render with the layer view on makes the new one,
  // at the new sheet width.
  shell::Globals.LayerView = 1;
  Render();
  EXPECT_EQ(runtime::GetImageWidth(board::WhiteVeilImage),
            runtime::RoundToInteger(shell::Globals.SheetWidth));
}

// A script document is laid out anew after every zoom change, at the new scale, with the
// board shown all the while (hidden, it would hand the keyboard focus on and the view would
// jump to it); other sheets are not.
TEST_F(BoardTest, AScriptDocumentIsLaidOutAgainAfterEveryZoomChange) {
  // Taken at the moment of each call, since the next zoom change overwrites the global factor.
  struct Layout {
    std::int32_t ZoomFactor;
    bool CanvasHidden;
  };
  std::vector<Layout> layouts;
  shell::ProgramProcedures procedures;
  procedures.LayoutScriptPages = [&layouts] {
    layouts.push_back({shell::Globals.ZoomFactor, runtime::IsControlHidden(boardtest::kCanvas)});
  };
  shell::InstallProgramProcedures(procedures);
  for (const int type : {Doc::A4Landscape, Doc::Script}) {
    layouts.clear();
    shell::Globals.DocumentType = type;
    for (const int level : {10, 20, 5}) {
      board::ApplyZoomLevel(level);
    }
    if (type == Doc::Script) {
      ASSERT_EQ(layouts.size(), 3u);
      EXPECT_EQ(layouts[0].ZoomFactor, 2);
      EXPECT_EQ(layouts[1].ZoomFactor, 4);
      EXPECT_EQ(layouts[2].ZoomFactor, 1);
      EXPECT_FALSE(layouts[0].CanvasHidden);
    } else {
      EXPECT_TRUE(layouts.empty());
    }
  }
  // The installed procedure refers to the local list of layouts, so it must be gone before that
  // list is.
  shell::ResetProgramProcedures();
}

// The board in its scroll area, as the main window holds it, scrolled to the far corner of
// the sheet before every zoom change. The change leaves the view where the new sheet size
// lets it be, and the render that ends it puts the tape measures at that place while they
// are kept in view; else in the band around the sheet, where no scroll leaves them across it.
TEST_F(BoardTest, AZoomChangeRendersTheTapeMeasuresWhereTheNewSheetLeavesTheView) {
  constexpr int kArea = shell::ControlNumbers::BoardArea;
  // Far beyond the sheet's extent, so the scroll area stops at its own limit; reading the position
  // back gives the farthest place it allows.
  constexpr int kFarCorner = 99999;
  // The fixture's canvas is removed first so that the same control number can be created again as
  // a child of the scroll area.
  runtime::DisposeControl(boardtest::kCanvas);
  runtime::CreateScrollAreaControl(kArea, 0, 0, 380, 280, 100, 100, 1, 0);
  runtime::BeginChildControls(kArea);
  runtime::CreateCanvasControl(boardtest::kCanvas, 0, 0, 100, 100);
  runtime::EndChildControls();
  const auto scroll = [] {
    return QPoint(static_cast<int>(runtime::GetControlAttribute(kArea, runtime::ScrollAreaX)),
                  static_cast<int>(runtime::GetControlAttribute(kArea, runtime::ScrollAreaY)));
  };
  const auto scrollTo = [](int x, int y) {
    runtime::SetControlAttribute(kArea, runtime::ScrollAreaX, x);
    runtime::SetControlAttribute(kArea, runtime::ScrollAreaY, y);
  };
  const auto placeOf = [](QStringView name) {
    for (const shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name == name) {
        return QPointF(sprite.X, sprite.Y);
      }
    }
    // Stands for a missing item. The expected places are 0 or a scroll position, so a tape measure
    // that was not drawn fails the comparison.
    return QPointF(-1, -1);
  };
  for (const bool keptInView : {true, false}) {
    Check(shell::ItemNumbers::KeepTapesInView, keptInView);
    // Starting at 20 makes both steps, 20 to 10 and 10 to 5, shrink the sheet, so a far corner
    // scrolled to before the change lies outside the new one.
    UseSheet({Doc::A4Landscape, Paper::BlankDrawingSheet, 20});
    shell::PlaceBoardCanvas(); // as the main window's layout does after every zoom change
    for (const int level : {10, 5}) {
      SCOPED_TRACE(testing::Message() << "to " << level << (keptInView ? ", kept in view" : ""));
      scrollTo(kFarCorner, kFarCorner);
      // Without room to scroll, the view would stay at 0 and the checks below would pass without
      // showing anything.
      ASSERT_GT(scroll().y(), 0);
      UseSheet({Doc::A4Landscape, Paper::BlankDrawingSheet, level});
      shell::PlaceBoardCanvas();
      // Read before the next scroll, which moves the view to measure the new limit.
      const QPoint view = scroll();
      scrollTo(kFarCorner, kFarCorner);
      const QPoint farthest = scroll();
      EXPECT_LE(view.x(), farthest.x());
      EXPECT_LE(view.y(), farthest.y());
      const QPointF top = placeOf(shell::BoardItemNames::TopTapeMeasure);
      const QPointF left = placeOf(shell::BoardItemNames::LeftTapeMeasure);
      EXPECT_EQ(top.x(), 0);
      // Each tape follows the view along one axis only: the top one moves down with the vertical
      // scroll and keeps x at 0, the left one moves across with the horizontal scroll and keeps y
      // at 0.
      EXPECT_EQ(top.y(), keptInView ? view.y() : 0);
      EXPECT_EQ(left.x(), keptInView ? view.x() : 0);
      EXPECT_EQ(left.y(), 0);
    }
  }
}

} // namespace
