// The title block and the view-divider axes on the printer page, measured from the sheet's
// corner (the page origin) in print cells.
#include "paper/view_switches.h"
#include "primitives/primitive_globals.h"
#include "primitives/raster_lines.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "sheets/kind_printers.h"
#include "sheets/print_metrics.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <QPointF>
#include <variant>
#include <vector>

namespace sheets {

namespace {

using runtime::RoundToInteger;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace D = shell::DocumentTypeCodes;
namespace P = shell::PaperStyleCodes;
namespace Items = shell::ItemNumbers;

constexpr int kBlockLineWidth = 2;
constexpr double kPrintedStripAngle = 270; // the landscape strip's texts read downwards
constexpr double kUnturned = 0;
constexpr float kPrintedTextInset = 3; // printer pixels between a line and its texts
constexpr float kMmPerCell = 5;
constexpr int kFirstPaperWithoutBlock = 15;
constexpr float kPrintedA3TopCells = 2;
constexpr float kPrintedA3LeftCells = 4;
constexpr float kAxisSideCells = 2;
constexpr float kAxisStartMm = 36; // the horizontal axes start this far right of the left margin

constexpr runtime::Colour kBlockBlack = 0xFF000000u;
constexpr runtime::Colour kBlockLabelGrey = 0xC0C0C0C0u;
// The axes: the side lines and the middle line with the mitre line, grey or in colour.
constexpr runtime::Colour kGreySide = 0xFF808080u;
constexpr runtime::Colour kGreyMiddle = 0xFF000000u;
constexpr runtime::Colour kColourSide = 0xFFFFFF00u;   // cyan
constexpr runtime::Colour kColourMiddle = 0xFF0000FFu; // red

struct BlockLine {
  QPointF From, To;
};
struct BlockCell {
  QString Label;
  QPointF LabelAt;
  QString Value;
  QPointF ValueAt;
};
using BlockStep = std::variant<BlockLine, BlockCell>;

struct BlockTexts {
  QString Title, Caption1, Value1, Caption2, Value2, Unit, Name, Date, Scale;
};

BlockTexts ReadBlockTexts(const QString &unit) {
  return {runtime::GetControlText(C::SheetTitle),     runtime::GetControlText(C::FirstCaption),
          runtime::GetControlText(C::FirstValue),     runtime::GetControlText(C::SecondCaption),
          runtime::GetControlText(C::SecondValue),    unit,
          runtime::GetControlText(C::AssignmentName), runtime::GetControlText(C::SheetDate),
          runtime::GetControlText(C::ScaleCombo)};
}

QString OptionUnit() {
  if (runtime::GetControlState(C::UnitMetre) != 0) {
    return QStringLiteral("m");
  }
  if (runtime::GetControlState(C::UnitCentimetre) != 0) {
    return QStringLiteral("cm");
  }
  if (runtime::GetControlState(C::UnitMillimetre) != 0) {
    return QStringLiteral("mm");
  }
  return {};
}

const QString kPrintedTitleLabel = QStringLiteral("Titel:");
const QString kPrintedNameLabel = QStringLiteral("Name:");
const QString kPrintedDateLabel = QStringLiteral("Datum:");
const QString kPrintedScaleLabel = QStringLiteral("Maßstab:");
const QString kPrintedUnitLabel = QStringLiteral("EH:");

// A4 landscape: the strip along the left edge, its texts turned to read downwards.
std::vector<BlockStep> PrintedLandscapeStrip(const BlockTexts &t, float c) {
  const float top = Globals.MarginTop;
  const float bottom = Globals.SheetHeight - Globals.MarginBottom;
  const float inset = kPrintedTextInset;
  const float row0 = top + inset;
  const float row22 = top + 22 * c + inset;
  const float row28 = top + 28 * c + inset;
  const auto down = [&](float x) { return BlockLine{{x, top}, {x, bottom}}; };
  const auto across = [&](float y) { return BlockLine{{2 * c, y}, {6.4F * c, y}}; };
  return {
      down(4.2F * c),
      down(6.4F * c),
      down(8.8F * c),
      across(26 * c),
      across(32 * c),
      BlockCell{kPrintedTitleLabel, {9 * c - inset, row0}, t.Title, {8.2F * c, row0}},
      BlockCell{t.Caption1, {6.4F * c, row0}, t.Value1, {5.8F * c, row0}},
      BlockCell{t.Caption2, {6.4F * c, row28}, t.Value2, {5.8F * c, row28}},
      BlockCell{kPrintedUnitLabel, {6.4F * c, row22}, t.Unit, {5.8F * c, row22}},
      BlockCell{kPrintedNameLabel, {4.4F * c, row0}, t.Name, {3.8F * c, row0}},
      BlockCell{kPrintedDateLabel, {4.4F * c, row28}, t.Date, {3.8F * c, row28}},
      BlockCell{kPrintedScaleLabel, {4.4F * c, row22}, t.Scale, {3.8F * c, row22}},
  };
}

// A4 portrait: three rows along the bottom, the lower two divided into three cells; each
// label at its row's top line and its value 2 mm below.
std::vector<BlockStep> PrintedPortraitBand(const BlockTexts &t, float c) {
  const float left = Globals.MarginLeft;
  const float right = Globals.SheetWidth - Globals.MarginRight;
  const float bottom = Globals.SheetHeight - Globals.MarginBottom;
  const float middle = Globals.SheetWidth * 2 / 3;
  const float last = middle + 4 * c;
  const float below = 2 * c / kMmPerCell;
  const float inset = kPrintedTextInset;
  const auto across = [&](float y) { return BlockLine{{left, y}, {right, y}}; };
  const auto down = [&](float x) { return BlockLine{{x, bottom - 4 * c}, {x, bottom}}; };
  const auto cell = [&](const QString &label, const QString &value, float x, float rowTop) {
    return BlockCell{label, {x + inset, rowTop}, value, {x + inset, rowTop + below}};
  };
  const float row1 = bottom - 6 * c;
  const float row2 = bottom - 4 * c;
  const float row3 = bottom - 2 * c;
  return {
      across(row1),
      across(row2),
      across(row3),
      down(middle),
      down(last),
      cell(kPrintedTitleLabel, t.Title, left, row1),
      cell(t.Caption1, t.Value1, left, row2),
      cell(t.Caption2, t.Value2, middle, row2),
      cell(kPrintedDateLabel, t.Date, last, row2),
      cell(kPrintedNameLabel, t.Name, left, row3),
      cell(kPrintedUnitLabel, t.Unit, middle, row3),
      cell(kPrintedScaleLabel, t.Scale, last, row3),
  };
}

// A3: the box in the bottom right corner, 34 cells wide, ending 2 cells before the edges.
std::vector<BlockStep> PrintedA3Box(const BlockTexts &t, float c) {
  const float m = c / kMmPerCell;
  const float x0 = Globals.SheetWidth - 36 * c;
  const float y0 = Globals.SheetHeight - 9.2F * c;
  const float right = Globals.SheetWidth - 2 * c;
  const float bottom = Globals.SheetHeight - 2 * c;
  const float x1 = x0 + c / 3;
  const float x2 = x0 + 18 * c + c / 3;
  const float x3 = x0 + 26 * c + c / 3;
  const auto across = [&](float y) { return BlockLine{{x0, y}, {right, y}}; };
  const auto down = [&](float x, float from) { return BlockLine{{x, from}, {x, bottom}}; };
  const auto cell = [&](const QString &label, const QString &value, float x, float labelMm) {
    return BlockCell{label, {x, y0 + labelMm * m}, value, {x, y0 + (labelMm + 3) * m}};
  };
  return {
      across(y0),
      across(y0 + 11 * m),
      across(y0 + 23 * m),
      down(x0, y0),
      down(x0 + 18 * c, y0 + 11 * m),
      down(x0 + 26 * c, y0 + 12 * m),
      cell(kPrintedTitleLabel, t.Title, x1, 1),
      cell(t.Caption1, t.Value1, x1, 12),
      cell(kPrintedNameLabel, t.Name, x1, 24),
      cell(kPrintedUnitLabel, t.Unit, x2, 12),
      cell(t.Caption2, t.Value2, x3, 12),
      cell(kPrintedScaleLabel, t.Scale, x2, 24),
      cell(kPrintedDateLabel, t.Date, x3, 24),
  };
}

void DrawBlockText(const QString &text, QPointF at, double angle, int font, runtime::Colour colour) {
  if (text.isEmpty()) {
    return;
  }
  runtime::SetDrawingFont(runtime::GetFontHandle(font));
  const int x = RoundToInteger(at.x());
  const int y = RoundToInteger(at.y());
  if (angle == kUnturned) {
    runtime::DrawTextAt(x, y, text, colour);
  } else {
    runtime::DrawRotatedTextAt(x, y, text, angle, colour);
  }
}

void DrawBlock(const std::vector<BlockStep> &steps, double angle) {
  board::KeepDrawingClip = 1;
  for (const BlockStep &step : steps) {
    if (const auto *line = std::get_if<BlockLine>(&step)) {
      board::DrawThickLine(RoundToInteger(line->From.x()), RoundToInteger(line->From.y()),
                           RoundToInteger(line->To.x()), RoundToInteger(line->To.y()), kBlockLineWidth,
                           kBlockBlack);
      continue;
    }
    const auto &cell = std::get<BlockCell>(step);
    DrawBlockText(cell.Label, cell.LabelAt, angle, shell::FontNumbers::CourierNew7, kBlockLabelGrey);
    DrawBlockText(cell.Value, cell.ValueAt, angle, shell::FontNumbers::ComicSans12Bold, kBlockBlack);
  }
}

void PrintBlock(int documentType, float c) {
  if (IsViewItemChecked(Items::HideTitleBlockAndFrame) || Globals.PaperStyle >= kFirstPaperWithoutBlock) {
    return;
  }
  switch (documentType) {
  case D::A4Landscape:
  case D::A4LandscapeThreeView:
    DrawBlock(PrintedLandscapeStrip(ReadBlockTexts(runtime::GetControlText(C::UnitCombo)), c),
              kPrintedStripAngle);
    break;
  case D::A4Portrait:
  case D::A4PortraitThreeView:
    if (Globals.PaperStyle != P::Squared && !shell::IsLinedPaperStyle(Globals.PaperStyle)) {
      DrawBlock(PrintedPortraitBand(ReadBlockTexts(runtime::GetControlText(C::UnitCombo)), c), kUnturned);
    }
    break;
  case D::A3LandscapeBlank:
  case D::A3LandscapeThreeView:
    Globals.MarginTop = kPrintedA3TopCells * c;
    Globals.MarginLeft = kPrintedA3LeftCells * c;
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    DrawBlock(PrintedA3Box(ReadBlockTexts(OptionUnit()), c), kUnturned);
    break;
  default:
    break;
  }
}

void AxisLine(float x1, float y1, float x2, float y2, runtime::Colour colour) {
  runtime::DrawLineBetween(RoundToInteger(x1), RoundToInteger(y1), RoundToInteger(x2), RoundToInteger(y2),
                           colour);
}

// The axes of a three-view sheet, from the board's view-divider position of the page.
void PrintAxes(int colour, float c) {
  const float x = ScaleLength(PrintedBoardValues.ViewDividerX, c, SavedCellPixels) - PrintOriginShift;
  const float y = ScaleLength(PrintedBoardValues.ViewDividerY, c, SavedCellPixels) - PrintOriginShift;
  Globals.ViewDividerX = x;
  Globals.ViewDividerY = y;
  const runtime::Colour side = colour == 1 ? kColourSide : kGreySide;
  const runtime::Colour middle = colour == 1 ? kColourMiddle : kGreyMiddle;
  const float top = Globals.MarginTop;
  const float bottom = Globals.SheetHeight - Globals.MarginBottom;
  const float left = Globals.MarginLeft + kAxisStartMm * c / kMmPerCell;
  const float right = Globals.SheetWidth - Globals.MarginRight;
  const float offset = kAxisSideCells * c;
  AxisLine(x - offset, top, x - offset, bottom, side);
  AxisLine(x, top, x, bottom, middle);
  AxisLine(x + offset, top, x + offset, bottom, side);
  AxisLine(left, y - offset, right, y - offset, side);
  AxisLine(left, y, right, y, middle);
  AxisLine(left, y + offset, right, y + offset, side);
  const int extent = RoundToInteger(bottom - y);
  runtime::DrawLineByExtent(RoundToInteger(x), RoundToInteger(y), extent, extent, middle);
}

} // namespace

void PrintTitleBlock(int colour) {
  const float c = Globals.CellPixels;
  const int type = Globals.DocumentType;
  PrintBlock(type, c);
  const bool threeView =
      type == D::A4LandscapeThreeView || type == D::A3LandscapeThreeView || type == D::A4PortraitThreeView;
  if (threeView && !IsViewItemChecked(Items::HideAxes)) {
    PrintAxes(colour, c);
  }
}

} // namespace sheets
