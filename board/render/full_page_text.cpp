/*
 * Works out where running text sits on the ruled page and draws it there line by line.
 * PlaceFullPageText picks a layout row from the ruling class, paper style, font choice and zoom
 * and turns it into whole pixels, reading nothing but its argument. FullPageTextPlacementOnBoard
 * fills that argument from the board's global state and the text font. DrawFullPageText joins this
 * placement with the pieces from FullPageTextLines and needs an output that its caller has already
 * opened.
 */
#include "board/render/full_page_text.h"

#include "board/board_settings.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <QFont>
#include <QFontMetrics>
#include <array>

namespace board {

namespace {

namespace Paper = shell::PaperStyleCodes;
using runtime::RoundToInteger;

constexpr runtime::Colour kFullPageBlack = 0x00000000u;
constexpr runtime::Colour kFullPageBlue = 0x00FF0000u;
constexpr double kFullPageMmPerCell = 5;
constexpr double kFullPageStepDivisor = 15; // the shift s is 2 cells / 15
constexpr double kFullPageStepCells = 2;
constexpr double kFullPageIndentMm = 36;
constexpr double kFullPagePlainFactor = 1.66;
constexpr int kFullPageFirstZoom = 5;
constexpr int kFullPageSecondZoom = 10;
constexpr int kFullPageHighestZoom = 20;
constexpr int kFullPageLinedClasses = 4;

// How a row shifts the text down: by pixels, or by s.
enum class FullPageShift { Pixels, Step };

// One row of the layout table for ruling classes 1 to 4 at one zoom level.
struct FullPageLayoutRow {
  // Multiplied by the height of a space to give the line height: a space of 20 pixels at 1.66
  // gives 33.2, so 33.
  double Factor;
  FullPageShift ShiftKind;
  // A negative value moves the text up; with ShiftKind Step this number is not read.
  int Dy;          // pixels, when ShiftKind is Pixels
  int TopOffset;   // pixels
  bool OneMmRight; // the left edge one millimetre right
  runtime::Colour Colour;
};

// Case A (squared paper), B (handwriting font), C (any other font), per ruling class 1 to 4.
using FullPageClassRows = std::array<FullPageLayoutRow, 3>;
// The outer index is the ruling class minus one and the inner index one of the kFullPageCase
// constants, so the rows must stay in that order.
constexpr std::array<FullPageClassRows, kFullPageLinedClasses> kZoom5Rows{{
    {{{1.66, FullPageShift::Step, 0, 0, false, kFullPageBlack},
      {1.25, FullPageShift::Pixels, -8, 0, true, kFullPageBlue},
      {1.94, FullPageShift::Pixels, 4, 0, false, kFullPageBlue}}},
    {{{1.66, FullPageShift::Step, 0, 0, false, kFullPageBlack},
      {1.2, FullPageShift::Pixels, -7, 0, false, kFullPageBlue},
      {1.7, FullPageShift::Pixels, 0, 3, false, kFullPageBlue}}},
    {{{1.66, FullPageShift::Step, 0, 0, false, kFullPageBlack},
      {1.06, FullPageShift::Pixels, 0, 36, false, kFullPageBlue},
      {1.5, FullPageShift::Pixels, 0, 43, false, kFullPageBlue}}},
    {{{1.66, FullPageShift::Step, 0, 0, false, kFullPageBlack},
      {0.94, FullPageShift::Pixels, 0, 8, false, kFullPageBlue},
      {1.34, FullPageShift::Pixels, 0, 14, false, kFullPageBlue}}},
}};
constexpr std::array<FullPageClassRows, kFullPageLinedClasses> kZoom10Rows{{
    {{{1.66, FullPageShift::Step, 0, 0, false, kFullPageBlack},
      {1.22, FullPageShift::Pixels, -16, 0, true, kFullPageBlue},
      {1.88, FullPageShift::Pixels, 7, 0, false, kFullPageBlue}}},
    {{{1.66, FullPageShift::Pixels, 0, 0, false, kFullPageBlack},
      {1.22, FullPageShift::Pixels, -12, 0, false, kFullPageBlue},
      {1.84, FullPageShift::Pixels, 0, 8, false, kFullPageBlue}}},
    {{{1.66, FullPageShift::Step, 0, 0, false, kFullPageBlack},
      {1.04, FullPageShift::Pixels, 0, 71, false, kFullPageBlue},
      {1.54, FullPageShift::Pixels, 0, 88, false, kFullPageBlue}}},
    {{{1.66, FullPageShift::Step, 0, 0, false, kFullPageBlack},
      {0.92, FullPageShift::Pixels, 0, 14, false, kFullPageBlue},
      {1.36, FullPageShift::Pixels, 0, 26, false, kFullPageBlue}}},
}};

// A row resolved for one zoom level's cell: factor, shift, top offset and left shift in pixels.
struct FullPageResolvedRow {
  // Left untouched, these defaults are the layout of a page outside classes 1 to 4: black text,
  // the plain line height and no shift.
  double Factor = kFullPagePlainFactor;
  double Dy = 0;
  double TopOffset = 0;
  double LeftShift = 0;
  runtime::Colour Colour = kFullPageBlack;
};

FullPageResolvedRow ResolveFullPageRow(const FullPageLayoutRow &row, double cellPixels) {
  // Rounded here so that a Step shift is a whole number of pixels, as the table's own shifts are:
  // a cell of 30 pixels gives 2 x 30 / 15 = 4.
  const double step = RoundToInteger(kFullPageStepCells * cellPixels / kFullPageStepDivisor);
  return {row.Factor, row.ShiftKind == FullPageShift::Step ? step : row.Dy,
          static_cast<double>(row.TopOffset), row.OneMmRight ? cellPixels / kFullPageMmPerCell : 0.0,
          row.Colour};
}

// The row of a lined class: the table's at zoom levels 5 and 10; at level 20, which the
// table lacks, each value continued on the line through the two (v20 = 3 v10 - 2 v5),
// with the cell of each level.
FullPageResolvedRow FullPageLinedRow(int zoomLevel, int rulingClass, int rowCase, double cellPixels) {
  // The ruling class must be 1 to 4 to index the tables; PlaceFullPageText tests that before it
  // calls.
  const auto index = static_cast<std::size_t>(rulingClass - 1);
  const auto column = static_cast<std::size_t>(rowCase);
  // The cell is taken to grow in proportion to the zoom level, so 100 pixels at level 20 count as
  // 25 at level 5 and 50 at level 10. Shifts that depend on the cell then belong to the same level
  // as the row they come from. The level must not be zero.
  const double cellAtFive = cellPixels * kFullPageFirstZoom / zoomLevel;
  const FullPageResolvedRow five = ResolveFullPageRow(kZoom5Rows[index][column], cellAtFive);
  const FullPageResolvedRow ten =
      ResolveFullPageRow(kZoom10Rows[index][column], cellAtFive * kFullPageSecondZoom / kFullPageFirstZoom);
  if (zoomLevel == kFullPageFirstZoom) {
    return five;
  }
  if (zoomLevel == kFullPageSecondZoom) {
    return ten;
  }
  // The weights come to (20 - 5) / (10 - 5) = 3 for the level 10 value and 2 for the level 5
  // value.
  constexpr double kExtendTen = (kFullPageHighestZoom - kFullPageFirstZoom) /
                                static_cast<double>(kFullPageSecondZoom - kFullPageFirstZoom);
  constexpr double kExtendFive = kExtendTen - 1;
  // For class 1 in the handwriting font the factor becomes 3 x 1.22 - 2 x 1.25 = 1.16 and the
  // shift 3 x -16 - 2 x -8 = -32. The colour cannot be extended this way and is taken from level
  // 10.
  const auto extend = [&](double FullPageResolvedRow::*value) {
    return kExtendTen * (ten.*value) - kExtendFive * (five.*value);
  };
  return {extend(&FullPageResolvedRow::Factor), extend(&FullPageResolvedRow::Dy),
          extend(&FullPageResolvedRow::TopOffset), extend(&FullPageResolvedRow::LeftShift), ten.Colour};
}

constexpr int kFullPageCaseSquared = 0;
constexpr int kFullPageCaseHandwriting = 1;
constexpr int kFullPageCaseOtherFont = 2;

// Sheets whose projection grid leaves the left 36 mm free at zoom level 5.
bool IsIndentedProjectionSheet(const FullPageTextPage &page) {
  // The range test relies on the style codes from Millimetre to Cabinet45By0 being consecutive.
  return page.DocumentType == shell::DocumentTypeCodes::A4Landscape &&
         ((page.PaperStyle >= Paper::Millimetre && page.PaperStyle <= Paper::Cabinet45By0) ||
          page.PaperStyle == Paper::BlankDrawingSheet);
}

} // namespace

FullPageTextPlacement PlaceFullPageText(const FullPageTextPage &page) {
  FullPageResolvedRow row;
  if (page.RulingClass >= shell::RulingClassCodes::Class1 && page.RulingClass <= kFullPageLinedClasses) {
    // Squared paper is tested first, so on it the handwriting choice has no effect.
    const int rowCase = page.PaperStyle == Paper::Squared ? kFullPageCaseSquared
                        : page.HandwritingFont            ? kFullPageCaseHandwriting
                                                          : kFullPageCaseOtherFont;
    row = FullPageLinedRow(page.ZoomLevel, page.RulingClass, rowCase, page.CellPixels);
  } else if (page.RulingClass == shell::RulingClassCodes::NormalPaper &&
             page.ZoomLevel == kFullPageFirstZoom && IsIndentedProjectionSheet(page)) {
    // With 5 mm to a cell, 36 mm at a cell of 20 pixels is 144 pixels.
    row.LeftShift = kFullPageIndentMm * page.CellPixels / kFullPageMmPerCell;
  }
  // The left edge is rounded before the row's shift is added and again afterwards, while the top
  // is summed first and rounded once. An edge at 10.4 with a shift of 1.2 thus lands on 11, not on
  // 12.
  const double x0 = RoundToInteger(page.SheetBorder / 2 + page.MarginLeft);
  const int lineHeight = RoundToInteger(page.SpaceHeight * row.Factor);
  return {lineHeight, RoundToInteger(x0 + row.LeftShift),
          RoundToInteger(page.SheetBorder / 2 + page.MarginTop + row.TopOffset + row.Dy), row.Colour};
}

QStringList FullPageTextLines(const QString &text) {
  // For "a", CR, LF, "b" this is 3, but the cut at CR yields only two pieces, "a" and LF with "b";
  // the loop below adds an empty third. An empty text gives one empty line.
  const qsizetype count = text.count(u'\r') + text.count(u'\n') + 1;
  QStringList lines = text.split(u'\r');
  if (lines.size() > count) {
    lines.resize(count);
  }
  while (lines.size() < count) {
    lines.append(QString());
  }
  return lines;
}

FullPageTextPlacement FullPageTextPlacementOnBoard() {
  const auto &g = shell::Globals;
  const QFont *font = runtime::GetFontHandle(shell::FontNumbers::FullPageText);
  // As the drawing measures the font it was handed; without one, the font in force.
  const int spaceHeight = font != nullptr ? QFontMetrics(*font).ascent() + QFontMetrics(*font).descent()
                                          : runtime::MeasureTextHeight(QStringLiteral(" "));
  // The values are matched to the fields by position, so their order must follow FullPageTextPage.
  const FullPageTextPage page{RoundToInteger(g.ZoomLevel),
                              g.RulingClass,
                              g.PaperStyle,
                              g.DocumentType,
                              IsMainMenuItemChecked(shell::ItemNumbers::HandwritingFont),
                              g.CellPixels,
                              g.SheetBorder,
                              g.MarginLeft,
                              g.MarginTop,
                              spaceHeight};
  return PlaceFullPageText(page);
}

void DrawFullPageText(const QString &text) {
  // The font is set before the placement is taken, because without a font handle the placement
  // measures the font in force.
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::FullPageText));
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  const FullPageTextPlacement placement = FullPageTextPlacementOnBoard();
  const QStringList lines = FullPageTextLines(text);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Empty pieces still use up a line: with a first line at 50 and a height of 33, piece 2 is
    // drawn at 116 whatever piece 1 holds.
    runtime::DrawTextAt(placement.X, placement.FirstLineY + static_cast<int>(i) * placement.LineHeight,
                        lines[i], placement.Colour);
  }
}

} // namespace board
