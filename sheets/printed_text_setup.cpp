/*
 * Chooses the font and line layout of a full-page text, then turns that choice into whole printer
 * pixels. FullPagePrintSetupFor comes first; its font has to be made and a blank measured before
 * FullPageLineSpacingFor can work out the spacing. The setup's two basis fields tell that second
 * step which of its inputs count. Neither function keeps state.
 */
#include "sheets/printed_text_setup.h"

#include "runtime/core/text.h"
#include "runtime/fonts.h"
#include "shell/codes.h"

#include <array>

namespace sheets {

namespace {

namespace Paper = shell::PaperStyleCodes;

constexpr const char *kSquaredFamily = "Courier New";
constexpr double kSquaredPoints = 12;
constexpr const char *kHandwritingFamily = "Feldschrift VA";
constexpr const char *kBlockFamily = "Arial";
constexpr double kFifteenthsPerCell = 15;

// PaperStyle is the search key and occurs once per table row; the two setups are the alternatives
// for the handwriting flag.
struct LinedRow {
  int PaperStyle;
  FullPagePrintSetup Handwriting;
  FullPagePrintSetup Block;
};

// The four rulings of lined paper: the handwriting font, then "Arial" italic.
const std::array<LinedRow, 4> kLinedRows{{
    {Paper::LinedClass1,
     {kHandwritingFamily, 32.9, 0, LineHeightBasis::MeasuredBlank, 1.33, TopOffsetBasis::PrinterPixels, -28},
     {kBlockFamily, 20.7, runtime::FontItalic, LineHeightBasis::MeasuredBlank, 1.904,
      TopOffsetBasis::PrinterPixels, 24}},
    {Paper::LinedClass2,
     {kHandwritingFamily, 26, 0, LineHeightBasis::MeasuredBlank, 1.35, TopOffsetBasis::PrinterPixels, -28},
     {kBlockFamily, 16.6, runtime::FontItalic, LineHeightBasis::MeasuredBlank, 1.88,
      TopOffsetBasis::PrinterPixels, 18}},
    {Paper::LinedClass3,
     {kHandwritingFamily, 23.2, 0, LineHeightBasis::MeasuredBlank, 1.04, TopOffsetBasis::CellFifteenths, 36},
     {kBlockFamily, 15.4, runtime::FontItalic, LineHeightBasis::MeasuredBlank, 1.52,
      TopOffsetBasis::CellFifteenths, 43}},
    {Paper::LinedClass4,
     {kHandwritingFamily, 22, 0, LineHeightBasis::MeasuredBlank, 0.824, TopOffsetBasis::PrinterPixels, 30},
     {kBlockFamily, 13.7, runtime::FontItalic, LineHeightBasis::MeasuredBlank, 1.2901,
      TopOffsetBasis::CellFifteenths, 12}},
}};

} // namespace

std::optional<FullPagePrintSetup> FullPagePrintSetupFor(int paperStyle, bool handwriting) {
  // Squared paper ignores the handwriting flag. The zero factor and top value are placeholders
  // that the Cell and MarginTop bases do not read.
  if (paperStyle == Paper::Squared) {
    return FullPagePrintSetup{
        kSquaredFamily, kSquaredPoints, 0, LineHeightBasis::Cell, 0, TopOffsetBasis::MarginTop, 0};
  }
  for (const LinedRow &row : kLinedRows) {
    if (row.PaperStyle == paperStyle) {
      return handwriting ? row.Handwriting : row.Block;
    }
  }
  return std::nullopt;
}

// For lined class 3 in handwriting, a blank of 50 pixels gives a line height of 50 × 1.04 = 52,
// and a cell of 50 gives a top of 50 × 36 / 15 = 120.
FullPageLineSpacing FullPageLineSpacingFor(const FullPagePrintSetup &setup, int blankHeight, float cell,
                                           float marginTop) {
  FullPageLineSpacing spacing;
  // With the Cell basis the blank's height is ignored, so the lines keep step with the printed
  // squares whatever the font measures.
  spacing.LineHeight = setup.Line == LineHeightBasis::Cell
                           ? runtime::RoundToInteger(cell)
                           : runtime::RoundToInteger(blankHeight * setup.LineFactor);
  switch (setup.Top) {
  case TopOffsetBasis::MarginTop:
    spacing.Top = runtime::RoundToInteger(marginTop);
    break;
  case TopOffsetBasis::CellFifteenths:
    spacing.Top = runtime::RoundToInteger(cell * setup.TopValue / kFifteenthsPerCell);
    break;
  case TopOffsetBasis::PrinterPixels:
    // Not scaled by the cell, so the offset stays the same number of pixels at every print size;
    // it may be negative, as the -28 of lined class 1.
    spacing.Top = runtime::RoundToInteger(setup.TopValue);
    break;
  }
  return spacing;
}

} // namespace sheets
