#pragma once
// The pages of the board's golden pictures: a blank sheet of every paper style and of every
// document type, a page with one object of each kind the board draws, and a page of
// dimensions with each end style and reading method. The golden picture test renders each
// and compares it with its picture; the render-reads-only test renders each and compares the
// program's state before and after.
#include <ostream>
#include <string>
#include <vector>

namespace boardtest {

// The dimension end styles (Globals.DimensionEndStyle).
inline constexpr int kArrowEnds = 0;
inline constexpr int kSlashEnds = 1;
inline constexpr int kDotEnds = 2;
// The timber walls' scale entry: 1 : 100.
inline constexpr int kScaleOneToHundred = 6;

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

// Every case, in a fixed order.
std::vector<GoldenCase> GoldenCases();

// The case's name in gtest's messages.
void PrintTo(const GoldenCase &golden, std::ostream *out);

// Puts the case's page on the board fixture's board at the zoom level: the sheet, the
// settings the case names and its objects (the board fixture's set-up done before).
void PrepareGoldenPage(const GoldenCase &golden, int zoom);

// The program registers its own font files at start-up; the board's other font names stand
// for free fonts (runtime::InstallFontSubstitutions). The other board tests draw without
// them: a suite that draws the golden pages registers them first and takes them back after.
void RegisterProgramFonts();
void UnregisterProgramFonts();

} // namespace boardtest
