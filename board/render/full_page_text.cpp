#include "board/render/full_page_text.h"

#include "board/board_settings.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <array>

namespace board {

namespace {

namespace Paper = shell::PaperStyleCodes;
using runtime::RoundToInteger;

constexpr runtime::Colour kTextBlack = 0x00000000u;
constexpr runtime::Colour kTextBlue = 0x00FF0000u;
constexpr double kMillimetresPerCell = 5;
constexpr double kStepCellDivisor = 15; // the shift s is 2 cells / 15
constexpr double kStepCells = 2;
constexpr double kProjectionIndentMm = 36;
constexpr double kPlainFactor = 1.66;
constexpr int kFirstZoom = 5;
constexpr int kSecondZoom = 10;
constexpr int kHighestZoom = 20;
constexpr int kLinedClasses = 4;

// How a row shifts the text down: by pixels, or by s.
enum class Shift { Pixels, Step };

// One row of the layout table for ruling classes 1 to 4 at one zoom level.
struct LayoutRow {
  double Factor;
  Shift ShiftKind;
  int Dy;          // pixels, when ShiftKind is Pixels
  int TopOffset;   // pixels
  bool OneMmRight; // the left edge one millimetre right
  runtime::Colour Colour;
};

// Case A (squared paper), B (handwriting font), C (any other font), per ruling class 1 to 4.
using ClassRows = std::array<LayoutRow, 3>;
constexpr std::array<ClassRows, kLinedClasses> kZoom5Rows{{
    {{{1.66, Shift::Step, 0, 0, false, kTextBlack},
      {1.25, Shift::Pixels, -8, 0, true, kTextBlue},
      {1.94, Shift::Pixels, 4, 0, false, kTextBlue}}},
    {{{1.66, Shift::Step, 0, 0, false, kTextBlack},
      {1.2, Shift::Pixels, -7, 0, false, kTextBlue},
      {1.7, Shift::Pixels, 0, 3, false, kTextBlue}}},
    {{{1.66, Shift::Step, 0, 0, false, kTextBlack},
      {1.06, Shift::Pixels, 0, 36, false, kTextBlue},
      {1.5, Shift::Pixels, 0, 43, false, kTextBlue}}},
    {{{1.66, Shift::Step, 0, 0, false, kTextBlack},
      {0.94, Shift::Pixels, 0, 8, false, kTextBlue},
      {1.34, Shift::Pixels, 0, 14, false, kTextBlue}}},
}};
constexpr std::array<ClassRows, kLinedClasses> kZoom10Rows{{
    {{{1.66, Shift::Step, 0, 0, false, kTextBlack},
      {1.22, Shift::Pixels, -16, 0, true, kTextBlue},
      {1.88, Shift::Pixels, 7, 0, false, kTextBlue}}},
    {{{1.66, Shift::Pixels, 0, 0, false, kTextBlack},
      {1.22, Shift::Pixels, -12, 0, false, kTextBlue},
      {1.84, Shift::Pixels, 0, 8, false, kTextBlue}}},
    {{{1.66, Shift::Step, 0, 0, false, kTextBlack},
      {1.04, Shift::Pixels, 0, 71, false, kTextBlue},
      {1.54, Shift::Pixels, 0, 88, false, kTextBlue}}},
    {{{1.66, Shift::Step, 0, 0, false, kTextBlack},
      {0.92, Shift::Pixels, 0, 14, false, kTextBlue},
      {1.36, Shift::Pixels, 0, 26, false, kTextBlue}}},
}};

// A row resolved for one zoom level's cell: factor, shift, top offset and left shift in pixels.
struct ResolvedRow {
  double Factor = kPlainFactor;
  double Dy = 0;
  double TopOffset = 0;
  double LeftShift = 0;
  runtime::Colour Colour = kTextBlack;
};

ResolvedRow Resolve(const LayoutRow &row, double cellPixels) {
  const double step = RoundToInteger(kStepCells * cellPixels / kStepCellDivisor);
  return {row.Factor, row.ShiftKind == Shift::Step ? step : row.Dy, static_cast<double>(row.TopOffset),
          row.OneMmRight ? cellPixels / kMillimetresPerCell : 0.0, row.Colour};
}

// The row of a lined class: the table's at zoom levels 5 and 10; at level 20, which the
// table lacks, each value continued on the line through the two (v20 = 3 v10 - 2 v5),
// with the cell of each level.
ResolvedRow LinedRow(int zoomLevel, int rulingClass, int rowCase, double cellPixels) {
  const auto index = static_cast<std::size_t>(rulingClass - 1);
  const auto column = static_cast<std::size_t>(rowCase);
  const double cellAtFive = cellPixels * kFirstZoom / zoomLevel;
  const ResolvedRow five = Resolve(kZoom5Rows[index][column], cellAtFive);
  const ResolvedRow ten = Resolve(kZoom10Rows[index][column], cellAtFive * kSecondZoom / kFirstZoom);
  if (zoomLevel == kFirstZoom) {
    return five;
  }
  if (zoomLevel == kSecondZoom) {
    return ten;
  }
  constexpr double kTen = (kHighestZoom - kFirstZoom) / static_cast<double>(kSecondZoom - kFirstZoom);
  constexpr double kFive = kTen - 1;
  const auto extend = [&](double ResolvedRow::*value) { return kTen * (ten.*value) - kFive * (five.*value); };
  return {extend(&ResolvedRow::Factor), extend(&ResolvedRow::Dy), extend(&ResolvedRow::TopOffset),
          extend(&ResolvedRow::LeftShift), ten.Colour};
}

constexpr int kCaseSquared = 0;
constexpr int kCaseHandwriting = 1;
constexpr int kCaseOtherFont = 2;

// Sheets whose projection grid leaves the left 36 mm free at zoom level 5.
bool IsIndentedProjectionSheet(const FullPageTextPage &page) {
  return page.DocumentType == shell::DocumentTypeCodes::A4Landscape &&
         ((page.PaperStyle >= Paper::Millimetre && page.PaperStyle <= Paper::Cabinet45By0) ||
          page.PaperStyle == Paper::BlankDrawingSheet);
}

} // namespace

FullPageTextPlacement PlaceFullPageText(const FullPageTextPage &page) {
  ResolvedRow row;
  if (page.RulingClass >= shell::RulingClassCodes::Class1 && page.RulingClass <= kLinedClasses) {
    const int rowCase = page.PaperStyle == Paper::Squared ? kCaseSquared
                        : page.HandwritingFont            ? kCaseHandwriting
                                                          : kCaseOtherFont;
    row = LinedRow(page.ZoomLevel, page.RulingClass, rowCase, page.CellPixels);
  } else if (page.RulingClass == shell::RulingClassCodes::NormalPaper && page.ZoomLevel == kFirstZoom &&
             IsIndentedProjectionSheet(page)) {
    row.LeftShift = kProjectionIndentMm * page.CellPixels / kMillimetresPerCell;
  }
  const double x0 = RoundToInteger(page.SheetBorder / 2 + page.MarginLeft);
  const int lineHeight = RoundToInteger(page.SpaceHeight * row.Factor);
  return {lineHeight, RoundToInteger(x0 + row.LeftShift),
          RoundToInteger(page.SheetBorder / 2 + page.MarginTop + row.TopOffset + row.Dy), row.Colour};
}

QStringList FullPageTextLines(const QString &text) {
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

void DrawFullPageText() {
  auto &g = shell::Globals;
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::FullPageText));
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  const FullPageTextPage page{RoundToInteger(g.ZoomLevel),
                              g.RulingClass,
                              g.PaperStyle,
                              g.DocumentType,
                              IsMainMenuItemChecked(shell::ItemNumbers::HandwritingFont),
                              g.CellPixels,
                              g.SheetBorder,
                              g.MarginLeft,
                              g.MarginTop,
                              runtime::MeasureTextHeight(QStringLiteral(" "))};
  const FullPageTextPlacement placement = PlaceFullPageText(page);
  g.TextLineHeight = placement.LineHeight;
  const QStringList lines = FullPageTextLines(g.TypedText);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    runtime::DrawTextAt(placement.X, placement.FirstLineY + static_cast<int>(i) * placement.LineHeight,
                        lines[i], placement.Colour);
  }
}

} // namespace board
