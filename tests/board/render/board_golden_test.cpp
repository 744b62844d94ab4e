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
#include "tests/board/every_kind_page.h"
#include "tests/board/golden_pictures.h"
#include "tests/board/sheet_resources.h"

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using boardtest::AddDimensions;
using boardtest::AddEveryKind;
using boardtest::BoardTest;
using shell::DrawingObject;
namespace C = shell::ControlNumbers;
namespace Doc = shell::DocumentTypeCodes;
namespace Items = shell::ItemNumbers;
namespace K = shell::ObjectKindCodes;
namespace Paper = shell::PaperStyleCodes;

const QString kGoldenFolder = QStringLiteral(BRETTOLO_SOURCE_DIR "/tests/data/board_golden");
constexpr int kZoomLevels[] = {5, 10};

// The dimension end styles (Globals.DimensionEndStyle).
constexpr int kArrowEnds = 0;
constexpr int kSlashEnds = 1;
constexpr int kDotEnds = 2;
// The timber walls' scale entry: 1 : 100.
constexpr int kScaleOneToHundred = 6;

// What stands on the page.
enum class Content { Nothing, EveryKind, Dimensions };

struct GoldenCase {
  std::string Name; // the golden picture is Name + "_zoom" + level + ".png"
  int DocumentType;
  int PaperStyle;
  Content Objects = Content::Nothing;
  bool TitleBlock = false; // a work assignment open, its title-block fields filled
  int DimensionEndStyle = kSlashEnds;
  bool ReadingAlongTheLine = false; // reading method 1 for the dimension numbers
};

// --- The cases

struct NamedStyle {
  int PaperStyle;
  const char *Name;
};
constexpr NamedStyle kPaperStyles[] = {
    {Paper::Plain, "plain"},
    {Paper::Squared, "squared"},
    {Paper::Millimetre, "millimetre"},
    {Paper::Dimetric7By42, "dimetric_7_42"},
    {Paper::Dimetric42By7, "dimetric_42_7"},
    {Paper::Isometric, "isometric"},
    {Paper::Planometric, "planometric"},
    {Paper::Cabinet0By45, "cabinet_0_45"},
    {Paper::Cabinet45By0, "cabinet_45_0"},
    {Paper::LinedClass1, "lined_class1"},
    {Paper::LinedClass2, "lined_class2"},
    {Paper::LinedClass3, "lined_class3"},
    {Paper::LinedClass4, "lined_class4"},
    {Paper::BlankDrawingSheet, "blank_drawing_sheet"},
    {Paper::Squared5mm, "squared_5mm"},
};

std::vector<GoldenCase> GoldenCases() {
  std::vector<GoldenCase> cases;
  // Every paper style on the A4 sheet the program mostly draws it on: lined paper upright,
  // the rest across.
  for (const NamedStyle &style : kPaperStyles) {
    const int type = shell::IsLinedPaperStyle(style.PaperStyle) ? Doc::A4Portrait : Doc::A4Landscape;
    cases.push_back({std::string("paper_") + style.Name, type, style.PaperStyle});
  }
  // Every document type, with its title block where it has one, and drawing paper upright
  // (its strip for the title block left free).
  const GoldenCase sheets[] = {
      {"sheet_a4_landscape_title_block", Doc::A4Landscape, Paper::BlankDrawingSheet, Content::Nothing, true},
      {"sheet_a4_portrait_title_block", Doc::A4Portrait, Paper::BlankDrawingSheet, Content::Nothing, true},
      {"sheet_a4_portrait_millimetre", Doc::A4Portrait, Paper::Millimetre},
      {"sheet_a3_landscape_title_block", Doc::A3LandscapeBlank, Paper::BlankDrawingSheet, Content::Nothing,
       true},
      {"sheet_a4_landscape_three_view", Doc::A4LandscapeThreeView, Paper::Plain, Content::Nothing, true},
      {"sheet_a3_landscape_three_view", Doc::A3LandscapeThreeView, Paper::Plain, Content::Nothing, true},
      {"sheet_a4_portrait_three_view", Doc::A4PortraitThreeView, Paper::Plain, Content::Nothing, true},
      {"sheet_script", Doc::Script, Paper::Plain},
  };
  cases.insert(cases.end(), std::begin(sheets), std::end(sheets));
  cases.push_back({"page_every_kind", Doc::A4Landscape, Paper::Plain, Content::EveryKind});
  const GoldenCase dimensions[] = {
      {"dimensions_arrow_ends", Doc::A4Landscape, Paper::Plain, Content::Dimensions, false, kArrowEnds},
      {"dimensions_slash_ends", Doc::A4Landscape, Paper::Plain, Content::Dimensions, false, kSlashEnds},
      {"dimensions_dot_ends", Doc::A4Landscape, Paper::Plain, Content::Dimensions, false, kDotEnds},
      {"dimensions_arrow_ends_along_the_line", Doc::A4Landscape, Paper::Plain, Content::Dimensions, false,
       kArrowEnds, true},
  };
  cases.insert(cases.end(), std::begin(dimensions), std::end(dimensions));
  return cases;
}

// The case's name in gtest's messages.
void PrintTo(const GoldenCase &golden, std::ostream *out) {
  *out << golden.Name;
}

using GoldenParam = std::tuple<GoldenCase, int>;

QString GoldenFileName(const GoldenParam &param) {
  return QStringLiteral("%1_zoom%2.png")
      .arg(QString::fromStdString(std::get<0>(param).Name))
      .arg(std::get<1>(param));
}

// --- The fixture

// The font files of the program folder and the names the program gives them.
constexpr std::pair<const char *, const char *> kProgramFonts[] = {
    {"Brettolo.ttf", "Brettolo"}, {"Feldschrift VA normal.ttf", "Feldschrift VA"}};

class BoardGolden : public BoardTest, public ::testing::WithParamInterface<GoldenParam> {
public:
  // The program registers its own font files at start-up; the board's other font names
  // stand for free fonts (runtime::InstallFontSubstitutions). The other board tests draw
  // without them, so they go again after this suite.
  static void SetUpTestSuite() {
    for (const auto &[file, alias] : kProgramFonts) {
      ASSERT_TRUE(runtime::RegisterFontFile(boardtest::ProgramFile(file), QString::fromUtf8(alias))) << file;
    }
  }
  static void TearDownTestSuite() {
    for (const auto &font : kProgramFonts) {
      runtime::UnregisterFontFile(boardtest::ProgramFile(font.first));
    }
  }

  void SetUp() override {
    BoardTest::SetUp();
    boardtest::MakeSheetStartUpResources();
    boardtest::MakeTitleBlockFields();
  }

  // Renders the case's page at its zoom level.
  QImage RenderCase() {
    const auto &[golden, zoom] = GetParam();
    auto &g = shell::Globals;
    g.AssignmentOpen = golden.TitleBlock ? 1 : 0;
    g.DimensionEndStyle = static_cast<std::uint8_t>(golden.DimensionEndStyle);
    Check(golden.ReadingAlongTheLine ? Items::ReadingMethod1 : Items::ReadingMethod2);
    runtime::SetControlState(C::ScaleCombo, kScaleOneToHundred);
    UseSheet({golden.DocumentType, golden.PaperStyle, zoom});
    // The three-view axes a third of the sheet in from the left and the top.
    g.ViewDividerX = shell::CanvasToStored(g.SheetWidth / 3);
    g.ViewDividerY = shell::CanvasToStored(g.SheetHeight / 3);
    if (golden.Objects == Content::EveryKind) {
      AddEveryKind();
    } else if (golden.Objects == Content::Dimensions) {
      AddDimensions();
    }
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
