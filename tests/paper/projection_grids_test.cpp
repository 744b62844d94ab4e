// The projection grids of paper styles 3 to 8: the slanted families where their rows put
// them, clipped to the drawing area, and the caption at the area's top-left corner.
#include "paper/projection_grids.h"
#include "paper/sheet_background.h"
#include "tests/paper/paper_fixture.h"

#include <numbers>

namespace {

using namespace papertest;

constexpr int kStyles[] = {P::Dimetric7By42, P::Dimetric42By7, P::Isometric,
                           P::Planometric,   P::Cabinet0By45,  P::Cabinet45By0};

class ProjectionGridsTest : public PaperTest {
protected:
  static sheets::SheetDrawingArea Paint(int documentType, int paperStyle) {
    UseSheet(documentType, paperStyle);
    sheets::DrawSheetBackground();
    return sheets::DrawingArea;
  }
  // The caption box of the area, or an empty rectangle on types without a caption.
  static QRect CaptionBox(const sheets::SheetDrawingArea &area, int documentType) {
    const bool captioned = documentType == D::A4Landscape || documentType == D::A4Portrait ||
                           documentType == D::A3LandscapeBlank;
    const float c = shell::Globals.CellPixels;
    return captioned ? QRect(Round(area.Left), Round(area.Top), Round(20 * c), Round(2 * c)) : QRect();
  }
  static bool NearColour(int x, int y, Colour colour) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (Pixel(x + dx, y + dy) == colour) {
          return true;
        }
      }
    }
    return false;
  }
};

TEST_F(ProjectionGridsTest, FamiliesRunFromTheirBasePointsAtTheirAngles) {
  for (const int type : {D::A4Landscape, D::A4Portrait, D::A4PortraitThreeView}) {
    for (const int style : kStyles) {
      const sheets::SheetDrawingArea area = Paint(type, style);
      const QRect inside(Round(area.Left) + 3, Round(area.Top) + 3, area.Width - 6, area.Height - 6);
      const QRect caption = CaptionBox(area, type).adjusted(-2, -2, 2, 2);
      const float c = shell::Globals.CellPixels;
      const float w = static_cast<float>(area.Width);
      const float hgt = static_cast<float>(area.Height);
      const float bottom = area.Top + hgt;
      int probed = 0;
      for (const sheets::ProjectionFamily &f : sheets::ProjectionFamilies(style, type == D::A4Portrait)) {
        const int spacing = Round(f.SpacingCells * c);
        const float from = f.From.H * hgt + f.From.W * w;
        const float to = f.To.H * hgt + f.To.W * w;
        const double a = f.Angle * std::numbers::pi / 180;
        const float baseY =
            (f.BaseY == sheets::BaseLine::Bottom ? bottom : area.Top + w) + static_cast<float>(f.BaseYPixels);
        for (float o = from; o <= to; o += static_cast<float>(spacing)) {
          const float baseX =
              area.Left + f.BaseX.H * hgt + f.BaseX.W * w + f.BaseXCells * c + f.Direction * o;
          // three points of the line inside the area, 60 pixels apart along it
          int onLine = 0;
          for (double t = 0; t < 12 * (w + hgt) && onLine < 3; t += 7) {
            const int x = Round(static_cast<float>(baseX + t * std::cos(a)));
            const int y = Round(static_cast<float>(baseY - t * std::sin(a)));
            if (!inside.contains(x, y) || caption.contains(x, y)) {
              continue;
            }
            EXPECT_TRUE(NearColour(x, y, f.Colour)) << "type " << type << " style " << style << " angle "
                                                    << f.Angle << " offset " << o << " at " << x << "," << y;
            ++onLine;
            ++probed;
            t += 53;
          }
        }
      }
      EXPECT_GT(probed, 50) << "type " << type << " style " << style;
    }
  }
}

TEST_F(ProjectionGridsTest, SlantedFamiliesHaveTheirAnglesAndSpacings) {
  // Along a row, the lines of a family lie `spacing` apart; `rowsUp` rows higher the same
  // line has moved by `shift` = rowsUp x cot(angle) pixels.
  struct Case {
    int Style, Type;
    Colour LineColour;
    int Spacing, RowsUp, Shift;
  };
  const Case cases[] = {
      {P::Isometric, D::A4Landscape, kDarkGold, 30, 90, -156},      // 150°
      {P::Isometric, D::A4Landscape, kLightGold, 30, 90, 156},      // 30°
      {P::Dimetric7By42, D::A4Landscape, kDarkGold, 105, 20, -163}, // 173°
      {P::Dimetric7By42, D::A4Landscape, kLightGold, 15, 90, 100},  // 42°
      {P::Dimetric42By7, D::A4Portrait, kDarkGold, 15, 90, -100},   // 138°: 42° above the horizontal
      {P::Planometric, D::A4Portrait, kDarkGold, 30, 90, -90},      // 135°
      {P::Planometric, D::A4Portrait, kLightGold, 30, 90, 90},      // 45°
      {P::Cabinet0By45, D::A4Landscape, kLightGold, 15, 90, 90},    // 45°
      {P::Cabinet45By0, D::A4Portrait, kLightGold, 15, 90, -90},    // 135°
  };
  const auto near = [](Colour colour, int x, int y) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (Pixel(x + dx, y) == colour) {
        return true;
      }
    }
    return false;
  };
  for (const Case &c : cases) {
    const sheets::SheetDrawingArea area = Paint(c.Type, c.Style);
    // the row of the middle cell where the family shows most: off the crossings of the
    // families and off the cabinet horizontals
    const QRect middle(Round(area.Left), Round(area.Top) + area.Height / 2, area.Width, 1);
    int y0 = middle.top();
    for (int y = middle.top(); y < middle.top() + 15; ++y) {
      if (Count(middle.translated(0, y - middle.top()), c.LineColour) >
          Count(middle.translated(0, y0 - middle.top()), c.LineColour)) {
        y0 = y;
      }
    }
    int x0 = Round(area.Left) + area.Width / 3;
    while (!(Pixel(x0, y0) == c.LineColour && Pixel(x0 - 1, y0) != c.LineColour) &&
           x0 < Round(area.Left) + area.Width) {
      ++x0;
    }
    const QString name =
        QStringLiteral("style %1 type %2 colour %3").arg(c.Style).arg(c.Type).arg(c.LineColour, 0, 16);
    EXPECT_TRUE(near(c.LineColour, x0 + c.Spacing, y0)) << name.toStdString();
    EXPECT_FALSE(near(c.LineColour, x0 + c.Spacing / 2, y0)) << name.toStdString();
    EXPECT_TRUE(near(c.LineColour, x0 + c.Shift, y0 - c.RowsUp)) << name.toStdString();
  }
}

TEST_F(ProjectionGridsTest, PortraitRowsServeTheA4PortraitSheetOnly) {
  // the same style draws other lines on a portrait sheet than on a portrait three-view sheet
  const sheets::SheetDrawingArea area = Paint(D::A4Portrait, P::Cabinet45By0);
  const QImage portrait = Canvas().copy(Round(area.Left), Round(area.Top) + 100, area.Width, 300);
  Paint(D::A4PortraitThreeView, P::Cabinet45By0);
  const QImage threeView = Canvas().copy(Round(area.Left), Round(area.Top) + 100, area.Width, 300);
  EXPECT_NE(portrait, threeView);
  EXPECT_EQ(sheets::ProjectionFamilies(P::Cabinet45By0, true).size(), 1u);
  EXPECT_EQ(sheets::ProjectionFamilies(P::Isometric, false).size(), 2u);
}

TEST_F(ProjectionGridsTest, SlantedLinesCoverTheWholeAreaAndNothingOutsideIt) {
  for (const int type : {D::A4Landscape, D::A4Portrait, D::A3LandscapeBlank}) {
    for (const int style : kStyles) {
      const sheets::SheetDrawingArea area = Paint(type, style);
      const QRect areaRect(Round(area.Left), Round(area.Top), area.Width, area.Height);
      const QRect caption = CaptionBox(area, type);
      // every block of 40 pixels inside the area holds a light-gold slanted line
      for (int y = areaRect.top(); y + 40 <= areaRect.bottom(); y += 40) {
        for (int x = areaRect.left(); x + 40 <= areaRect.right(); x += 40) {
          const QRect block(x, y, 40, 40);
          if (block.intersects(caption)) {
            continue;
          }
          ASSERT_GT(Count(block, kLightGold), 0)
              << "type " << type << " style " << style << " at " << x << "," << y;
        }
      }
      // outside the area the sheet stays white: nothing of the grid passes the clip but the
      // vertical line on the area's right edge, which is drawn before the clip
      const QRect sheet(30, 30, Canvas().width() - 30, Canvas().height() - 30);
      const QRect withRightEdge = areaRect.adjusted(0, 0, 1, 0);
      int outside = 0;
      for (const Colour colour : {kPale, kLightGold, kDarkGold}) {
        outside += Count(sheet, colour) - Count(withRightEdge, colour);
      }
      EXPECT_EQ(outside, 0) << "type " << type << " style " << style;
    }
  }
}

TEST_F(ProjectionGridsTest, VerticalLinesEveryMillimetreOnDimetricSheetsElseEveryCell) {
  struct Case {
    int Style;
    int Spacing;
  };
  for (const Case &c : {Case{P::Dimetric7By42, 3}, Case{P::Dimetric42By7, 3}, Case{P::Isometric, 15},
                        Case{P::Cabinet0By45, 15}}) {
    const sheets::SheetDrawingArea area = Paint(D::A4PortraitThreeView, c.Style); // no caption
    const int left = Round(area.Left);
    // the pale vertical lines along the area's last row
    const std::vector<int> xs = ColumnsOf(kPale, Round(area.Top) + area.Height - 1, left, left + 60);
    ASSERT_GE(xs.size(), 2u) << c.Style;
    EXPECT_EQ(xs[0], left) << c.Style;
    EXPECT_EQ(xs[1] - xs[0], c.Spacing) << c.Style;
  }
  // the cabinet styles add dark-gold horizontal lines every cell from one cell below the top
  const sheets::SheetDrawingArea area = Paint(D::A4PortraitThreeView, P::Cabinet0By45);
  const int top = Round(area.Top);
  for (const int y : {top + 15, top + 30, top + 45}) {
    EXPECT_GT(Count(QRect(Round(area.Left), y, area.Width, 1), kDarkGold), area.Width / 2) << y;
  }
  EXPECT_EQ(Count(QRect(Round(area.Left), top, area.Width, 1), kDarkGold), 0);
}

TEST_F(ProjectionGridsTest, CaptionStandsInAWhiteBoxAtTheAreaCornerOnTypesOneTwoAndFour) {
  for (const int type : {D::A4Landscape, D::A4Portrait, D::A3LandscapeBlank, D::A4LandscapeThreeView,
                         D::A3LandscapeThreeView, D::A4PortraitThreeView}) {
    for (const int style : kStyles) {
      const sheets::SheetDrawingArea area = Paint(type, style);
      const int left = Round(area.Left);
      const int top = Round(area.Top);
      const QRect box(left, top, 300, 30); // 20 by 2 cells
      const QRect line1(left, top, 300, 19);
      const QRect line2(left, top + 19, 300, 11); // from 1.3 cells down
      if (CaptionBox(area, type).isEmpty()) {
        EXPECT_GT(Count(box, kPale), 0) << "no caption: the grid shows, type " << type;
        continue;
      }
      EXPECT_EQ(Count(box, kPale) + Count(box, kDarkGold), 0) << "type " << type << " style " << style;
      EXPECT_GT(Count(line1, kLightGold), 0) << "type " << type << " style " << style;
      EXPECT_GT(Count(line2, kLightGold), 0) << "type " << type << " style " << style;
      EXPECT_NE(Count(QRect(left + 300, top, 40, 30), kWhite), 40 * 30) << "the box is 20 cells wide";
    }
  }
  EXPECT_EQ(runtime::GetDrawingMode(), runtime::DrawingModeTransparent);
  EXPECT_FALSE(runtime::GetDrawingClip().has_value());
}

} // namespace
