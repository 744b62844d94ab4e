// The full render of a page drawn into a picture of its own, the way a print or a picture
// export draws it, while no board canvas exists: it must come out as the board's own render
// of the same page, pixel for pixel within the golden pictures' tolerance. A drawer, stroke
// or painter that still went to the board canvas leaves its part missing from the picture.
#include "board/primitives/draw_style.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "shell/board_scale.h"
#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"
#include "tests/board/every_kind_page.h"
#include "tests/board/golden_pictures.h"

#include <ostream>
#include <string>
#include <tuple>

namespace {

using boardtest::BoardTest;
namespace Doc = shell::DocumentTypeCodes;
namespace Paper = shell::PaperStyleCodes;

enum class Content { EveryKind, Dimensions };

struct PageCase {
  std::string Name;
  int DocumentType;
  int PaperStyle;
  Content Objects;
  bool UpperLayerShown = false; // the layer view of layer 1, the lower layers under the veil
};

void PrintTo(const PageCase &page, std::ostream *out) {
  *out << page.Name;
}

const PageCase kPages[] = {
    {"EveryKindOnPlainPaper", Doc::A4Landscape, Paper::Plain, Content::EveryKind},
    {"EveryKindOnSquaredPaper", Doc::A4Landscape, Paper::Squared, Content::EveryKind},
    {"EveryKindOnAThreeViewSheet", Doc::A4LandscapeThreeView, Paper::Isometric, Content::EveryKind},
    {"DimensionsOnLinedPaper", Doc::A4Portrait, Paper::LinedClass3, Content::Dimensions},
    {"EveryKindInTheLayerView", Doc::A4Landscape, Paper::Millimetre, Content::EveryKind, true},
};
constexpr int kZoomLevels[] = {5, 10};

using OffScreenParam = std::tuple<PageCase, int>;

class OffScreenRender : public BoardTest, public ::testing::WithParamInterface<OffScreenParam> {};

TEST_P(OffScreenRender, APageDrawnIntoAPictureWithoutABoardCanvasEqualsTheBoardsRender) {
  const auto &[page, zoom] = GetParam();
  auto &g = shell::Globals;
  UseSheet({page.DocumentType, page.PaperStyle, zoom});
  g.ViewDividerX = shell::CanvasToStored(g.SheetWidth / 3);
  g.ViewDividerY = shell::CanvasToStored(g.SheetHeight / 3);
  if (page.Objects == Content::EveryKind) {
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
                         ::testing::Combine(::testing::ValuesIn(kPages), ::testing::ValuesIn(kZoomLevels)),
                         [](const ::testing::TestParamInfo<OffScreenParam> &info) {
                           return std::get<0>(info.param).Name + "AtZoom" +
                                  std::to_string(std::get<1>(info.param));
                         });

} // namespace
