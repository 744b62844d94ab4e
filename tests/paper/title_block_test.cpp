// The title block on the board: the ruled cells of A4 landscape, A4 portrait and A3 sheets
// with their grey labels and black values, where it is left out, the A3 unit and margins,
// and the viewing-direction arrows of three-view sheets.
#include "paper/sheet_background.h"
#include "paper/title_block.h"
#include "runtime/images.h"
#include "tests/paper/paper_fixture.h"

namespace {

using namespace papertest;

// Paints sheets on the board canvas and reads single pixels or cell areas back to see where the
// title block puts its lines, texts and arrows. SetUp supplies the control values and the open
// assignment the block depends on, and Render paints background and block in the order they need.
// The layout tests hand tables of points and cells to ExpectLayout, while the others compare whole
// pictures or probe the corners of the arrow squares. Coordinates are canvas pixels, mostly at
// zoom level 5, where a cell is 15 pixels and a millimetre 3.
class TitleBlockTest : public PaperTest {
protected:
  // Gives each cell of the block a value to show. A failed ASSERT in here keeps the test body from
  // running, so no layout is judged with controls missing.
  void SetUp() override {
    PaperTest::SetUp();
    // the few controls of the sheet-properties, assignment and three-view windows it reads
    const std::pair<int, const char *> fields[] = {
        {C::SheetTitle, "Haus am See"}, {C::AssignmentName, "Anna Berg"}, {C::FirstCaption, "Schule:"},
        {C::FirstValue, "Nordschule"},  {C::SecondCaption, "Klasse:"},    {C::SecondValue, "4b"},
        {C::SheetDate, "01.02.2026"},
    };
    // Running position of the stacked controls: seven fields from 30 in steps of 20 leave y at
    // 170, so the scale combo stands at 170, the unit combo at 190 and the options at 210.
    int y = 30;
    for (const auto &[control, text] : fields) {
      ASSERT_EQ(runtime::CreateTextFieldControl(control, 0, y, 100, 18, QString::fromUtf8(text)), 1);
      y += 20;
    }
    ASSERT_EQ(runtime::CreateComboBoxControl(C::ScaleCombo, 0, y, 100, 20), 1);
    runtime::AddControlItem(C::ScaleCombo, -1, QStringLiteral("M 1:1"));
    runtime::SetControlState(C::ScaleCombo, 0);
    ASSERT_EQ(runtime::CreateComboBoxControl(C::UnitCombo, 0, y + 20, 100, 20), 1);
    for (const char *unit : {"m", "cm", "mm", "k.A."}) {
      runtime::AddControlItem(C::UnitCombo, -1, QString::fromUtf8(unit));
    }
    // Entries count from 0, so 2 is "mm", the same unit as the option marked below; the two
    // sources of the unit agree until a test sets them apart.
    runtime::SetControlState(C::UnitCombo, 2);
    for (const int option : {C::UnitMetre, C::UnitCentimetre, C::UnitMillimetre}) {
      ASSERT_EQ(runtime::CreateOptionControl(option, 0, y + 40, 50, 18, QStringLiteral("u")), 1);
    }
    runtime::SetControlState(C::UnitMillimetre, 1);
    shell::Globals.AssignmentOpen = 1;
  }

  // The background has to come first, as it paints the sheet the block stands on. It can leave the
  // drawing mode transparent, as the projection grids do, hence the reset before the block. The
  // frame is not drawn, so black pixels found later cannot come from it.
  static void Render(int documentType, int paperStyle, float zoomLevel = 5) {
    UseSheet(documentType, paperStyle, zoomLevel);
    sheets::DrawSheetBackground();
    runtime::SetDrawingMode(runtime::DrawingModeDefault);
    sheets::DrawTitleBlock(board::BoardDrawStyle());
  }

  // The rectangle has to stay clear of the black cell lines, or a line would be counted as the
  // cell's value.
  struct Cell {
    const char *Name;
    QRect Rect; // inside the cell's lines
  };
  struct Layout {
    int Type, Style;
    std::vector<QPoint> LinePoints;  // points on the cell lines
    std::vector<QPoint> BlankPoints; // points where a line must not reach
    std::vector<Cell> Cells;
  };
  // Grey pixels stand for a cell's label and black ones for its value; the count tells that a text
  // is there, not which one. Blank points only rule out black, since a grid line of the paper may
  // pass through them.
  void ExpectLayout(const Layout &layout) {
    Render(layout.Type, layout.Style);
    for (const QPoint p : layout.LinePoints) {
      EXPECT_EQ(Pixel(p.x(), p.y()), kBlack)
          << "type " << layout.Type << " line at " << p.x() << "," << p.y();
    }
    for (const QPoint p : layout.BlankPoints) {
      EXPECT_NE(Pixel(p.x(), p.y()), kBlack)
          << "type " << layout.Type << " no line at " << p.x() << "," << p.y();
    }
    for (const Cell &cell : layout.Cells) {
      EXPECT_GT(Count(cell.Rect, kLabel), 0) << "type " << layout.Type << " label of " << cell.Name;
      EXPECT_GT(Count(cell.Rect, kBlack), 0) << "type " << layout.Type << " value of " << cell.Name;
    }
  }
};

// In pixels the columns lie at 60 + 33 = 93, 60 + 66 = 126 and 60 + 102 = 162, the last being
// where the drawing area starts. The rows lie at 90 + 330 = 420 and 90 + 420 = 510. The title cell
// runs on down to 510, so the row at 420 must not reach x 150.
TEST_F(TitleBlockTest, A4LandscapeStripAtTheLeftWithTurnedTexts) {
  // B = 60; lines at B + 11, 22 and 34 mm from y 90 to 630; rows at 22 and 28 cells below
  ExpectLayout({D::A4Landscape,
                P::Millimetre,
                {{93, 100}, {93, 620}, {126, 300}, {162, 300}, {70, 510}, {150, 510}, {70, 420}, {120, 420}},
                {{150, 420}, {93, 86}, {50, 510}},
                {{"title", {128, 92, 32, 400}},
                 {"caption 1", {95, 92, 29, 320}},
                 {"name", {62, 92, 29, 320}},
                 {"unit", {95, 422, 29, 85}},
                 {"scale", {62, 422, 29, 85}},
                 {"caption 2", {95, 512, 29, 115}},
                 {"date", {62, 512, 29, 115}}}});
}

// The band takes the 30 mm below the drawing area: 891 - 90 = 801, then one row every 10 mm. The
// title row is undivided, so both columns must be missing at y 815.
TEST_F(TitleBlockTest, A4PortraitBandAtTheBottomInThreeRows) {
  // rows at y 801, 831 and 861 from x 90 to 630; columns at x 450 and 510 below 831
  ExpectLayout(
      {D::A4Portrait,
       P::Isometric,
       {{100, 801}, {620, 801}, {300, 831}, {300, 861}, {450, 840}, {450, 885}, {510, 840}, {510, 885}},
       {{450, 815}, {510, 815}, {640, 831}},
       {{"title", {93, 803, 350, 27}},
        {"caption 1", {93, 833, 350, 27}},
        {"name", {93, 863, 350, 27}},
        {"caption 2", {453, 833, 55, 27}},
        {"unit", {453, 863, 55, 27}},
        {"date", {513, 833, 115, 27}},
        {"scale", {513, 863, 115, 27}}}});
}

// The block is 180 by 36 mm, measured back from the frame corner at (1260, 891): 1260 - 540 = 720
// and 891 - 108 = 783.
TEST_F(TitleBlockTest, A3BlockInTheBottomRightCorner) {
  // X0 = 720, Y0 = 783: rows at 783, 816 and 852; columns at 720, 990 (from 816) and 1110 (from 819)
  ExpectLayout(
      {D::A3LandscapeBlank,
       P::BlankDrawingSheet,
       {{730, 783}, {1250, 783}, {730, 816}, {730, 852}, {720, 800}, {990, 830}, {1110, 830}, {1110, 885}},
       {{990, 800}, {1110, 812}, {700, 783}},
       {{"title", {723, 785, 500, 29}},
        {"caption 1", {723, 818, 264, 32}},
        {"name", {723, 854, 264, 35}},
        {"unit", {993, 818, 114, 32}},
        {"scale", {993, 854, 114, 35}},
        {"caption 2", {1113, 818, 140, 32}},
        {"date", {1113, 854, 140, 35}}}});
  // the block hands back the A3 margins for the frame and the rest of the page, and leaves
  // the board's own as they were
  shell::Globals.MarginLeft = 0;
  shell::Globals.MarginTop = 0;
  // With the board's margins zeroed, the expected 4 and 2 cells (60 and 30 pixels) can only come
  // from the block's own A3 rule.
  const board::SheetExtent sheet = sheets::DrawTitleBlock(board::BoardDrawStyle());
  const float c = shell::Globals.CellPixels;
  EXPECT_EQ(sheet.MarginLeft, 4 * c);
  EXPECT_EQ(sheet.MarginTop, 2 * c);
  EXPECT_EQ(shell::Globals.MarginLeft, 0);
  EXPECT_EQ(shell::Globals.MarginTop, 0);
  EXPECT_EQ(board::KeepDrawingClip, 1);
}

// The first case differs from the A4 landscape layout test only in the closed assignment; the rest
// keep it open and vary sheet type and style.
TEST_F(TitleBlockTest, NothingIsDrawnWhereTheSheetHasNoTitleBlock) {
  struct Case {
    int Type, Style;
    bool AssignmentOpen;
  };
  const Case cases[] = {
      {D::A4Landscape, P::Millimetre, false},
      {D::A4Portrait, P::Squared, true},
      {D::A4PortraitThreeView, P::LinedClass2, true},
      {D::A4Landscape, 15, true},
      {D::Script, P::Plain, true},
      {D::NoSheet, P::Millimetre, true},
  };
  for (const Case &c : cases) {
    shell::Globals.AssignmentOpen = c.AssignmentOpen ? 1 : 0;
    UseSheet(c.Type, c.Style);
    sheets::DrawSheetBackground();
    // A copy of the pixels, taken after the background, so that the block is the only thing that
    // could make a difference.
    const QImage before = Canvas().copy();
    sheets::DrawTitleBlock(board::BoardDrawStyle());
    EXPECT_EQ(Canvas(), before) << c.Type << "/" << c.Style;
  }
}

TEST_F(TitleBlockTest, A3UnitComesFromTheThreeViewOptionsWhateverTheUnitCombo) {
  const QRect unitCell(993, 818, 114, 32);
  const auto unitPicture = [&](int option, int comboEntry) {
    // All three options are set each time, so exactly one is marked whatever SetUp or an earlier
    // call left.
    for (const int control : {C::UnitMetre, C::UnitCentimetre, C::UnitMillimetre}) {
      runtime::SetControlState(control, control == option ? 1 : 0);
    }
    runtime::SetControlState(C::UnitCombo, comboEntry);
    Render(D::A3LandscapeBlank, P::BlankDrawingSheet);
    return Canvas().copy(unitCell);
  };
  const QImage centimetre = unitPicture(C::UnitCentimetre, 2);
  EXPECT_EQ(unitPicture(C::UnitCentimetre, 0), centimetre) << "the unit combo has no say";
  // These two guard against a cell that looks the same for every unit, which would let the
  // comparison above pass.
  EXPECT_NE(unitPicture(C::UnitMillimetre, 1), centimetre);
  EXPECT_NE(unitPicture(C::UnitMetre, 1), centimetre);
}

TEST_F(TitleBlockTest, ViewingDirectionArrowsFollowTheAxesOfThreeViewSheets) {
  // solid pictures in place of the arrow icons
  const std::pair<int, Colour> arrows[] = {{shell::ImageNumbers::ArrowDown, 0x0000FF},
                                           {shell::ImageNumbers::ArrowLeft, 0x00FF00},
                                           {shell::ImageNumbers::ArrowRight, 0xFF0000}};
  for (const auto &[image, colour] : arrows) {
    ASSERT_GT(runtime::MakeImage(image, 16, 16, runtime::kImageDepth24), 0);
    runtime::GetImageHandle(image)->fill(runtime::ColourToQRgb(0xFF000000u | colour));
  }
  // Seen from the left, the side arrow stands at the left and points right; from the right it is
  // the other way round, so SideColour also tells which picture was used. At zoom 5 the down arrow
  // starts 38 pixels left of the axis, two cells plus half its width: 400 - 30 - 8 = 362.
  struct Case {
    int Type;
    float Zoom;
    bool FromRight;
    QPoint Down, Side;
    Colour SideColour;
  };
  // axes at (400, 300) on the zoom-5 board
  const Case cases[] = {
      {D::A4LandscapeThreeView, 5, false, {362, 63}, {172, 262}, 0xFF0000},
      {D::A4LandscapeThreeView, 5, true, {362, 63}, {876, 262}, 0x00FF00},
      {D::A4LandscapeThreeView, 10, false, {732, 126}, {334, 532}, 0xFF0000},
      {D::A3LandscapeThreeView, 5, false, {362, 63}, {45, 262}, 0xFF0000},
      {D::A3LandscapeThreeView, 5, true, {362, 63}, {1230, 262}, 0x00FF00},
      {D::A3LandscapeThreeView, 10, true, {732, 126}, {2490, 652}, 0x00FF00},
  };
  for (const Case &c : cases) {
    Check(Item::ViewFromRight, c.FromRight);
    shell::Globals.ViewDividerX = 400;
    shell::Globals.ViewDividerY = 300;
    Render(c.Type, P::BlankDrawingSheet, c.Zoom);
    const QString name = QStringLiteral("type %1 zoom %2 right %3").arg(c.Type).arg(c.Zoom).arg(c.FromRight);
    for (const auto &[at, colour] : {std::pair{c.Down, Colour{0x0000FF}}, std::pair{c.Side, c.SideColour}}) {
      // The first and last pixel of the square are coloured and their outer diagonal neighbours
      // are not, so the picture keeps its 16 pixels at zoom 10 too.
      EXPECT_EQ(Pixel(at.x(), at.y()), colour) << name.toStdString();
      EXPECT_EQ(Pixel(at.x() + 15, at.y() + 15), colour) << name.toStdString();
      EXPECT_NE(Pixel(at.x() - 1, at.y() - 1), colour) << name.toStdString();
      EXPECT_NE(Pixel(at.x() + 16, at.y() + 16), colour) << name.toStdString();
    }
  }
}

// The arrow pictures are drawn on a transparent ground, as the shipped icons are: around the
// arrow the sheet shows through, and the arrow itself stands in its colour.
TEST_F(TitleBlockTest, ViewingDirectionArrowsShowTheSheetAroundThem) {
  constexpr int kSide = 16;
  constexpr int kArrowFrom = 6; // the arrow: the middle 4 x 4 pixels of the square
  constexpr int kArrowTo = 10;
  constexpr Colour kArrowColour = 0x2060A0;
  const int pictures[] = {shell::ImageNumbers::ArrowDown, shell::ImageNumbers::ArrowLeft,
                          shell::ImageNumbers::ArrowRight};
  for (const int image : pictures) {
    // Depth 32 gives the picture an alpha channel, which the solid 24-bit ones do without.
    ASSERT_GT(runtime::MakeImage(image, kSide, kSide, runtime::kImageDepth32), 0);
    QImage &picture = *runtime::GetImageHandle(image);
    // Qt::transparent is black with zero alpha, so a drawing that ignored alpha would show up as
    // black ground.
    picture.fill(Qt::transparent);
    for (int y = kArrowFrom; y < kArrowTo; ++y) {
      for (int x = kArrowFrom; x < kArrowTo; ++x) {
        picture.setPixel(x, y, runtime::ColourToQRgb(0xFF000000u | kArrowColour));
      }
    }
  }
  // axes at (400, 300) on the zoom-5 board: the down arrow and the side arrow's squares
  struct Case {
    int Type;
    bool FromRight;
    QPoint Down, Side;
  };
  // One view from each side, so that both side arrows are drawn as well as the down arrow.
  const Case cases[] = {
      {D::A4LandscapeThreeView, false, {362, 63}, {172, 262}},
      {D::A3LandscapeThreeView, true, {362, 63}, {1230, 262}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Type);
    Check(Item::ViewFromRight, c.FromRight);
    shell::Globals.ViewDividerX = 400;
    shell::Globals.ViewDividerY = 300;
    Render(c.Type, P::BlankDrawingSheet);
    for (const QPoint at : {c.Down, c.Side}) {
      SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
      int black = 0;
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
          const bool inArrow = x >= kArrowFrom && x < kArrowTo && y >= kArrowFrom && y < kArrowTo;
          if (inArrow) {
            EXPECT_EQ(Pixel(at.x() + x, at.y() + y), kArrowColour);
          } else {
            // Counted rather than checked pixel by pixel, so a black ground gives one failure per
            // arrow instead of up to 240.
            black += Pixel(at.x() + x, at.y() + y) == kBlack ? 1 : 0;
          }
        }
      }
      EXPECT_EQ(black, 0) << "the ground around the arrow is drawn black";
    }
  }
}

} // namespace
