// The full render of a page drawn into a picture of its own, the way a print or a picture
// export draws it, while no board canvas exists: it must come out as the board's own render
// of the same page, pixel for pixel within the golden pictures' tolerance. A drawer, stroke
// or painter that still went to the board canvas leaves its part missing from the picture.
//
// A sheet drawn into a picture with other measures than the board's (the picture at zoom 10
// while the board stands at zoom 5) must come out as the board's own render at zoom 10: a
// painter that still took its cell, zoom, sheet extent or font size from the board draws it
// at the board's scale.
#include "primitives/draw_style.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "shell/board_scale.h"
#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"
#include "tests/board/every_kind_page.h"
#include "tests/board/golden_pictures.h"
#include "tests/board/sheet_resources.h"

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using boardtest::BoardTest;
namespace Doc = shell::DocumentTypeCodes;
namespace Paper = shell::PaperStyleCodes;

enum class SheetContent { EveryKind, Dimensions };

struct PageCase {
  std::string Name;
  int DocumentType;
  int PaperStyle;
  SheetContent Objects;
  bool UpperLayerShown = false; // the layer view of layer 1, the lower layers under the veil
};

void PrintTo(const PageCase &page, std::ostream *out) {
  *out << page.Name;
}

const PageCase kPages[] = {
    {"EveryKindOnPlainPaper", Doc::A4Landscape, Paper::Plain, SheetContent::EveryKind},
    {"EveryKindOnSquaredPaper", Doc::A4Landscape, Paper::Squared, SheetContent::EveryKind},
    {"EveryKindOnAThreeViewSheet", Doc::A4LandscapeThreeView, Paper::Isometric, SheetContent::EveryKind},
    {"DimensionsOnLinedPaper", Doc::A4Portrait, Paper::LinedClass3, SheetContent::Dimensions},
    {"EveryKindInTheLayerView", Doc::A4Landscape, Paper::Millimetre, SheetContent::EveryKind, true},
};
constexpr int kOffScreenZoomLevels[] = {5, 10};

using OffScreenParam = std::tuple<PageCase, int>;

class OffScreenRender : public BoardTest, public ::testing::WithParamInterface<OffScreenParam> {};

TEST_P(OffScreenRender, APageDrawnIntoAPictureWithoutABoardCanvasEqualsTheBoardsRender) {
  const auto &[page, zoom] = GetParam();
  auto &g = shell::Globals;
  UseSheet({page.DocumentType, page.PaperStyle, zoom});
  g.ViewDividerX = shell::CanvasToStored(g.SheetWidth / 3);
  g.ViewDividerY = shell::CanvasToStored(g.SheetHeight / 3);
  if (page.Objects == SheetContent::EveryKind) {
    boardtest::AddEveryKind();
  } else {
    boardtest::AddDimensions();
  }
  if (page.UpperLayerShown) {
    // Every other record on layer 1, the rest under the veil on layer 0.
    int position = 0;
    for (shell::DrawingObject &object : shell::ObjectList) {
      object.Layer = position++ % 2;
    }
    g.CurrentLayer = 1;
    g.LayerView = 1;
  }
  Render();
  const QImage board = Canvas().copy();

  runtime::DisposeControl(boardtest::kCanvas);
  ASSERT_EQ(runtime::CanvasBackingImage(boardtest::kCanvas), nullptr);
  const int picture = runtime::MakeImage(runtime::kAnyNumber, board.width(), board.height());
  ASSERT_GT(picture, 0);
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(picture)));
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  runtime::DrawBox(0, 0, board.width(), board.height(), 0xFFFFFFFFu);
  board::RenderCurrentPage(board::BoardDrawStyle());
  runtime::EndDrawing();

  EXPECT_FALSE(runtime::IsControlValid(boardtest::kCanvas)) << "the render made a board canvas";
  EXPECT_EQ(runtime::CanvasBackingImage(boardtest::kCanvas), nullptr);
  const goldentest::PictureDifference difference =
      goldentest::ComparePictures(board, *runtime::GetImageHandle(picture));
  EXPECT_TRUE(difference.matches()) << difference.DifferingPixels << " pixels differ, the first at "
                                    << difference.FirstDiffering.x() << ", " << difference.FirstDiffering.y();
  runtime::DisposeImage(picture);
}

INSTANTIATE_TEST_SUITE_P(Pages, OffScreenRender,
                         ::testing::Combine(::testing::ValuesIn(kPages),
                                            ::testing::ValuesIn(kOffScreenZoomLevels)),
                         [](const ::testing::TestParamInfo<OffScreenParam> &info) {
                           return std::get<0>(info.param).Name + "AtZoom" +
                                  std::to_string(std::get<1>(info.param));
                         });

// --- A sheet at another zoom than the board's

constexpr int kBoardZoom = 5;
constexpr int kPictureZoom = 10;

struct SheetCase {
  std::string Name;
  int DocumentType;
  int PaperStyle;
  bool TitleBlock = true; // a work assignment open: title block and viewing-direction marks
  bool DashedArc = false; // a dashed arc and dashed lines, whose dash follows the cell
};

void PrintTo(const SheetCase &sheet, std::ostream *out) {
  *out << sheet.Name;
}

std::vector<SheetCase> SheetCases() {
  std::vector<SheetCase> cases;
  // Every paper style on the A4 sheet the program mostly draws it on: lined paper upright,
  // the rest across.
  for (int style = Paper::Plain; style <= Paper::Squared5mm; ++style) {
    const int type = shell::IsLinedPaperStyle(style) ? Doc::A4Portrait : Doc::A4Landscape;
    cases.push_back({"PaperStyle" + std::to_string(style), type, style});
  }
  const SheetCase sheets[] = {
      {"A4PortraitWithItsTitleBand", Doc::A4Portrait, Paper::BlankDrawingSheet},
      {"A4PortraitProjectionGrid", Doc::A4Portrait, Paper::Isometric},
      {"A3WithItsTitleBlock", Doc::A3LandscapeBlank, Paper::Millimetre},
      {"A4LandscapeThreeView", Doc::A4LandscapeThreeView, Paper::Plain},
      {"A3LandscapeThreeView", Doc::A3LandscapeThreeView, Paper::Plain},
      {"A4PortraitThreeView", Doc::A4PortraitThreeView, Paper::Plain},
      {"Script", Doc::Script, Paper::Plain},
      {"DashedLinesOnSquaredPaper", Doc::A4Landscape, Paper::Squared, false, true},
  };
  cases.insert(cases.end(), std::begin(sheets), std::end(sheets));
  return cases;
}

class OffScreenSheetAtAnotherZoom : public BoardTest, public ::testing::WithParamInterface<SheetCase> {
public:
  void SetUp() override {
    BoardTest::SetUp();
    boardtest::MakeSheetStartUpResources();
    boardtest::MakeTitleBlockFields();
  }

  // The sheet at a zoom level, without the board's sprites: the tape measures and the
  // instruments stand on the board at its own zoom and are no part of the sheet.
  void UseSheetWithoutSprites(const SheetCase &sheet, int zoom) {
    UseSheet({sheet.DocumentType, sheet.PaperStyle, zoom});
    shell::BoardSprites = shell::BoardSpriteList();
  }
};

// The dashed kinds drawn with the raster and vector dash patterns.
void AddDashedLines() {
  namespace K = shell::ObjectKindCodes;
  shell::DrawingObject &arc = BoardTest::Add(K::DashedArc, 300, 200, 0, 270);
  arc.X3 = 380;
  arc.Y3 = 200;
  BoardTest::Add(K::WideDashedLine, 100, 320, 500, 330);
  BoardTest::Add(K::WideDashDotLine, 100, 350, 500, 360);
  BoardTest::Add(K::WideDashDoubleDotLine, 100, 380, 500, 390);
}

TEST_P(OffScreenSheetAtAnotherZoom,
       ASheetDrawnAtZoom10WhileTheBoardStandsAtZoom5EqualsTheBoardsRenderAtZoom10) {
  const SheetCase &sheet = GetParam();
  auto &g = shell::Globals;
  g.AssignmentOpen = sheet.TitleBlock ? 1 : 0;
  UseSheetWithoutSprites(sheet, kPictureZoom);
  g.ViewDividerX = shell::CanvasToStored(g.SheetWidth / 3);
  g.ViewDividerY = shell::CanvasToStored(g.SheetHeight / 3);
  g.MitreLineExtent = shell::CanvasToStored(g.SheetHeight / 4);
  if (sheet.DashedArc) {
    AddDashedLines();
  }
  Render();
  const QImage board = Canvas().copy();
  const board::DrawStyle atZoom10 = board::BoardDrawStyle();

  // The board, its fonts and its canvas go back to zoom 5; the picture keeps zoom 10.
  UseSheetWithoutSprites(sheet, kBoardZoom);
  ASSERT_NE(g.CellPixels, atZoom10.Cell);
  ASSERT_NE(g.SheetWidth, atZoom10.Sheet.Width);
  const int picture = runtime::MakeImage(runtime::kAnyNumber, board.width(), board.height());
  ASSERT_GT(picture, 0);
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetImageDrawTarget(picture)));
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  runtime::DrawBox(0, 0, board.width(), board.height(), 0xFFFFFFFFu);
  board::RenderCurrentPage(atZoom10);
  runtime::EndDrawing();

  const goldentest::PictureDifference difference =
      goldentest::ComparePictures(board, *runtime::GetImageHandle(picture));
  EXPECT_TRUE(difference.matches()) << difference.DifferingPixels << " pixels differ, the first at "
                                    << difference.FirstDiffering.x() << ", " << difference.FirstDiffering.y();
  runtime::DisposeImage(picture);
}

INSTANTIATE_TEST_SUITE_P(Sheets, OffScreenSheetAtAnotherZoom, ::testing::ValuesIn(SheetCases()),
                         [](const ::testing::TestParamInfo<SheetCase> &info) { return info.param.Name; });

} // namespace
