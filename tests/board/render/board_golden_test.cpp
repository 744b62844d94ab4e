// Golden pictures of the board: a blank sheet of every paper style and of every document
// type, a page with one object of each kind the board draws, and a page of dimensions with
// each end style and reading method, each rendered at zoom 5 and 10 and compared with the
// PNG of the same name in tests/data/board_golden/ (see the README there).
//
// A render matches when every pixel's colour channels lie within a small tolerance of its
// golden picture's; the same render moved by one pixel must not match. The texts on the
// pictures (dimension numbers, degree labels, the title block) are drawn with the program
// folder's fonts and the free fonts that stand in for the program's font names.
//
// After an intended change of the drawing, write the pictures anew and look at each one
// before committing it:
//
//   BRETTOLO_UPDATE_GOLDEN=1 build/tests/test_board --gtest_filter='*BoardGolden*'
//
// With BRETTOLO_SNAPSHOT_DIR set, a render that does not match is saved there.
#include "runtime/fonts.h"
#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"
#include "tests/board/golden_pages.h"
#include "tests/board/golden_pictures.h"
#include "tests/board/sheet_resources.h"

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using boardtest::BoardTest;
using boardtest::GoldenCase;
using boardtest::GoldenCases;

const QString kGoldenFolder = QStringLiteral(BRETTOLO_SOURCE_DIR "/tests/data/board_golden");
constexpr int kZoomLevels[] = {5, 10};

using GoldenParam = std::tuple<GoldenCase, int>;

QString GoldenFileName(const GoldenParam &param) {
  return QStringLiteral("%1_zoom%2.png")
      .arg(QString::fromStdString(std::get<0>(param).Name))
      .arg(std::get<1>(param));
}

// --- The fixture

class BoardGolden : public BoardTest, public ::testing::WithParamInterface<GoldenParam> {
public:
  // The program registers its own font files at start-up; the board's other font names
  // stand for free fonts (runtime::InstallFontSubstitutions). The other board tests draw
  // without them, so they go again after this suite.
  static void SetUpTestSuite() { boardtest::RegisterProgramFonts(); }
  static void TearDownTestSuite() { boardtest::UnregisterProgramFonts(); }

  void SetUp() override {
    BoardTest::SetUp();
    boardtest::MakeSheetStartUpResources();
    boardtest::MakeTitleBlockFields();
  }

  // Renders the case's page at its zoom level.
  QImage RenderCase() {
    const auto &[golden, zoom] = GetParam();
    boardtest::PrepareGoldenPage(golden, zoom);
    Render();
    return Canvas().copy();
  }
};

TEST_P(BoardGolden, RendersAsItsGoldenPictureWhichTheRenderMovedByOnePixelDoesNot) {
  goldentest::ExpectGoldenPicture(RenderCase(), kGoldenFolder, GoldenFileName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Pages, BoardGolden,
                         ::testing::Combine(::testing::ValuesIn(GoldenCases()),
                                            ::testing::ValuesIn(kZoomLevels)),
                         [](const ::testing::TestParamInfo<GoldenParam> &info) {
                           return std::get<0>(info.param).Name + "_zoom" +
                                  std::to_string(std::get<1>(info.param));
                         });

} // namespace
