#pragma once
// How a full-page text sits on paper: its font, the height of its writing lines and where the
// first line stands, by the paper style of the page and the chosen handwriting font. Pure
// functions on plain values; the text printer makes the font and measures it.
#include <optional>

namespace sheets {

// What a line height is made from: the print cell, or the measured height of a blank in the
// text's font times a factor.
enum class LineHeightBasis { Cell, MeasuredBlank };
// What the top offset is: the top margin, fifteenths of a print cell, or fixed printer pixels.
enum class TopOffsetBasis { MarginTop, CellFifteenths, PrinterPixels };

struct FullPagePrintSetup {
  const char *Family = "";
  double Points = 0; // before ScaleToOutput
  int Flags = 0;     // runtime::FontFlag
  LineHeightBasis Line = LineHeightBasis::Cell;
  double LineFactor = 0;
  TopOffsetBasis Top = TopOffsetBasis::MarginTop;
  double TopValue = 0;
};

// The set-up of squared paper (either font) and lined paper (the handwriting font or
// "Arial" italic); nothing on any other paper, where a full-page text does not print.
std::optional<FullPagePrintSetup> FullPagePrintSetupFor(int paperStyle, bool handwriting);

// The line height and the top offset in whole printer pixels, from the blank's measured
// height in the made font, the print cell and the top margin.
struct FullPageLineSpacing {
  int LineHeight = 0;
  int Top = 0;

  friend bool operator==(const FullPageLineSpacing &, const FullPageLineSpacing &) = default;
};
FullPageLineSpacing FullPageLineSpacingFor(const FullPagePrintSetup &setup, int blankHeight, float cell,
                                           float marginTop);

} // namespace sheets
