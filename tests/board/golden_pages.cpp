/*
 * Builds the list of pages that are rendered for the golden pictures and puts any one of them on
 * the fixture's board. GoldenCases only describes the pages; PrepareGoldenPage turns one
 * description into global settings, a sheet and drawing objects, and needs the board fixture set
 * up before it. The program's fonts are handled apart from the pages, registered once before a
 * suite draws and taken back after it. A case's name is also the stem of its picture file, so
 * renaming a case parts it from its stored picture.
 */
#include "tests/board/golden_pages.h"

#include "runtime/controls.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"
#include "tests/board/every_kind_page.h"
#include "tests/board/sheet_resources.h"

#include <gtest/gtest.h>
#include <iterator>
#include <utility>

namespace boardtest {

namespace {

namespace C = shell::ControlNumbers;
namespace Doc = shell::DocumentTypeCodes;
namespace Items = shell::ItemNumbers;
namespace Paper = shell::PaperStyleCodes;

// The font files of the program folder and the names the program gives them.
constexpr std::pair<const char *, const char *> kProgramFonts[] = {
    {"Brettolo.ttf", "Brettolo"}, {"Feldschrift VA normal.ttf", "Feldschrift VA"}};

// --- The cases

struct NamedStyle {
  int PaperStyle;
  const char *Name;
};
// Each name follows "paper_" in the case name, so it has to be unique in this table and usable in
// a file name.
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

} // namespace

// Gives 28 cases: 15 paper styles, 8 sheets, the page of every kind and 4 dimension pages.
std::vector<GoldenCase> GoldenCases() {
  std::vector<GoldenCase> cases;
  // Every paper style on the A4 sheet the program mostly draws it on: lined paper upright,
  // the rest across.
  for (const NamedStyle &style : kPaperStyles) {
    const int type = shell::IsLinedPaperStyle(style.PaperStyle) ? Doc::A4Portrait : Doc::A4Landscape;
    // The members left out keep their defaults: no objects, no title block, slash ends and reading
    // method 2.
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
  // This page holds dimensions too, and takes the default slash ends for them.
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

// gtest finds this function through the namespace of GoldenCase, so it must stay in boardtest and
// outside the unnamed namespace. Without it a failing case would be printed as raw bytes.
void PrintTo(const GoldenCase &golden, std::ostream *out) {
  *out << golden.Name;
}

void PrepareGoldenPage(const GoldenCase &golden, int zoom) {
  auto &g = shell::Globals;
  // Written for every case, not just those with a title block, so that the value of the page
  // before does not carry over.
  g.AssignmentOpen = golden.TitleBlock ? 1 : 0;
  g.DimensionEndStyle = static_cast<std::uint8_t>(golden.DimensionEndStyle);
  // The method decides which of a number's two positions is drawn. The "43,5" of AddDimensions
  // stands at (286, 505) turned by 90 degrees with method 1, and at (304, 490) with method 2.
  runtime::SetMenuItemChecked(
      kMenu, golden.ReadingAlongTheLine ? Items::ReadingMethod1 : Items::ReadingMethod2, true);
  runtime::SetControlState(C::ScaleCombo, kScaleOneToHundred);
  UseSheet({golden.DocumentType, golden.PaperStyle, zoom});
  // The three-view axes a third of the sheet in from the left and the top.
  g.ViewDividerX = shell::CanvasToStored(g.SheetWidth / 3);
  // Both dividers are worked out from the sheet's size in the globals and converted to stored
  // units, so they come after UseSheet has put the case's sheet in place.
  g.ViewDividerY = shell::CanvasToStored(g.SheetHeight / 3);
  if (golden.Objects == Content::EveryKind) {
    AddEveryKind();
  } else if (golden.Objects == Content::Dimensions) {
    AddDimensions();
  }
}

void RegisterProgramFonts() {
  for (const auto &[file, alias] : kProgramFonts) {
    // A failed assertion leaves only this function: the remaining fonts stay unregistered and the
    // caller runs on.
    ASSERT_TRUE(runtime::RegisterFontFile(ProgramFile(file), QString::fromUtf8(alias))) << file;
  }
}

void UnregisterProgramFonts() {
  // Goes through the whole table, whether or not RegisterProgramFonts got to its end.
  for (const auto &font : kProgramFonts) {
    runtime::UnregisterFontFile(ProgramFile(font.first));
  }
}

} // namespace boardtest
