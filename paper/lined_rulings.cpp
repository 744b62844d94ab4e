#include "paper/lined_rulings.h"

#include "paper/paper_colours.h"
#include "paper/sheet_geometry.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/codes.h"

#include <climits>
#include <vector>

namespace sheets {

namespace {

constexpr int kNoLimit = INT_MAX;
constexpr float kFifteenths = 15.0f;
// Bands and lines of classes 1 and 2 reach two cells beyond the area's right edge; class 4
// stops two cells short of it.
constexpr float kOverhangCells = 2.0f;

// A run of rows: y = round(Base + k x Step) for k from FirstK on, while
// Lead + k x Step <= the area height, at most Limit rows.
struct RowRun {
  float Base = 0;
  int Step = 0;
  int FirstK = 0;
  int Lead = 0;
  int Limit = kNoLimit;
};

std::vector<int> Rows(const RowRun &run, int height) {
  std::vector<int> rows;
  if (run.Step <= 0) {
    return rows; // no spacing to step by
  }
  for (int k = run.FirstK; run.Lead + k * run.Step <= height && static_cast<int>(rows.size()) < run.Limit;
       ++k) {
    rows.push_back(Px(run.Base + static_cast<float>(k * run.Step)));
  }
  return rows;
}

// Classes 1 and 2: coloured sheet with white writing bands and thin lines.
struct BandedClass {
  Colour Background;
  RowRun Bands;
  int BandHeight;
  int BandWidth;
  RowRun Lines;
  int LineWidth;
};

BandedClass BandedClassLayout(int rulingClass, const SheetDrawingArea &area, const board::SheetExtent &sheet,
                              float c) {
  const int bandWidth = Px(sheet.Width - sheet.MarginLeft - sheet.MarginRight + kOverhangCells * c);
  const int lineWidth = Px(kOverhangCells * c + area.Width);
  if (rulingClass == shell::RulingClassCodes::Class1) {
    // bands of 15 mm every 20 mm; lines every 5 mm, one pixel above the mark
    return {kSalmon,   {area.Top, Px(4 * c), 0, 0, kNoLimit},  Px(3 * c),
            bandWidth, {area.Top - 1, Px(c), 1, -1, kNoLimit}, bandWidth};
  }
  // bands of 12 mm every 16 mm (17 of them); lines every 4 mm (17 groups of 4)
  constexpr int kBands = 17;
  constexpr int kLines = 68;
  return {
      kTeal,     {area.Top, Px(3 * c + 3 * c / kFifteenths), 0, 0, kBands}, Px(2 * c + 6 * c / kFifteenths),
      bandWidth, {area.Top, Px(c - 3 * c / kFifteenths), 0, 0, kLines},     lineWidth};
}

void DrawBandedClass(int rulingClass, const SheetDrawingArea &area, const LinedPaperSwitches &switches,
                     const board::DrawStyle &style) {
  const board::SheetExtent &sheet = style.Sheet;
  const float h = sheet.Border / 2;
  const BandedClass layout = BandedClassLayout(rulingClass, area, sheet, style.Cell);
  const int left = Px(area.Left);
  const std::vector<int> bands = Rows(layout.Bands, area.Height);
  if (!switches.HideBackgroundGraphic) {
    runtime::DrawBox(Px(h), Px(h), Px(sheet.Width), Px(sheet.Height), layout.Background);
    for (const int y : bands) {
      runtime::DrawBox(left, y, layout.BandWidth, layout.BandHeight, kSheetWhite);
    }
  } else if (!switches.HideBackgroundLines) {
    runtime::SetDrawingMode(runtime::DrawingModeOutlined);
    for (const int y : bands) {
      runtime::DrawBox(left, y, layout.BandWidth, layout.BandHeight, kPaleYellow);
    }
  }
  if (!switches.HideBackgroundLines) {
    for (const int y : Rows(layout.Lines, area.Height)) {
      runtime::DrawLineByExtent(left, y, layout.LineWidth, 1, kPaleYellow);
    }
  }
}

// Class 3: outlined boxes 4 mm high every 12 mm, from one cell below the top.
void DrawBoxedClass(const SheetDrawingArea &area, float c) {
  constexpr int kBoxes = 21;
  const RowRun boxes{area.Top + c, Px(2 * c + 6 * c / kFifteenths), 1, 0, kBoxes};
  const int width = Px(kOverhangCells * c + area.Width);
  const int height = Px(12 * c / kFifteenths);
  runtime::SetDrawingMode(runtime::DrawingModeOutlined);
  for (const int y : Rows(boxes, area.Height)) {
    runtime::DrawBox(Px(area.Left), y, width, height, kPaleYellow);
  }
}

// Class 4: lines every 9 mm from two cells below the top, two cells short of the right.
void DrawWideLinedClass(const SheetDrawingArea &area, float c) {
  constexpr int kLines = 30;
  const int lead = Px(2 * c);
  const RowRun lines{area.Top + static_cast<float>(lead), Px(2 * c - 3 * c / kFifteenths), 0, lead, kLines};
  const int width = Px(area.Width - kOverhangCells * c);
  for (const int y : Rows(lines, area.Height)) {
    runtime::DrawLineByExtent(Px(area.Left), y, width, 1, kPaleYellow);
  }
}

} // namespace

void DrawLinedPaper(int rulingClass, const SheetDrawingArea &area, const LinedPaperSwitches &switches,
                    const board::DrawStyle &style) {
  namespace R = shell::RulingClassCodes;
  switch (rulingClass) {
  case R::Class1:
  case R::Class2:
    DrawBandedClass(rulingClass, area, switches, style);
    break;
  case R::Class3:
    DrawBoxedClass(area, style.Cell);
    break;
  case R::Class4:
    DrawWideLinedClass(area, style.Cell);
    break;
  default:
    break;
  }
}

} // namespace sheets
