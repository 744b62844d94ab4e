#include "paper/sheet_background.h"

#include "paper/drawing_area.h"
#include "paper/lined_rulings.h"
#include "paper/paper_colours.h"
#include "paper/projection_grids.h"
#include "paper/sheet_geometry.h"
#include "paper/squared_rulings.h"
#include "paper/view_switches.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <QRect>
#include <QRegion>

namespace sheets {

namespace {

using shell::Globals;
namespace P = shell::PaperStyleCodes;
namespace Item = shell::ItemNumbers;

// The grade entry "2. Klasse" of the grade combo box: grids stay even when the
// background graphic is hidden.
constexpr int kLowestGrade = 0;

// With the background graphic hidden, squared, millimetre and projection grids show only
// for the lowest grade.
bool GridsHidden() {
  return IsViewItemChecked(Item::HideBackgroundGraphic) &&
         runtime::GetControlState(shell::ControlNumbers::GradeCombo) != kLowestGrade;
}

// The pixels DrawBox(x, y, width, height) fills: negative sizes extend left or up, a size
// of 0 fills nothing.
QRect BoxPixels(int x, int y, int width, int height) {
  if (width == 0 || height == 0) {
    return {};
  }
  const int left = width < 0 ? x + width : x;
  const int top = height < 0 ? y + height : y;
  return {left, top, width < 0 ? -width : width, height < 0 ? -height : height};
}

void CreateBoardCanvas() {
  namespace cn = shell::ControlNumbers;
  const float halfBorder = Globals.SheetBorder / 2;
  runtime::BeginChildControls(cn::BoardArea);
  // A new canvas is all white, the white sheet included; its picture is made when it is
  // first drawn on or shown (no worksheet is open yet).
  runtime::CreateCanvasControl(cn::BoardCanvas, 0, 0, Px(Globals.SheetWidth + halfBorder),
                               Px(Globals.SheetHeight + halfBorder), runtime::CanvasKeyboard);
  runtime::EndChildControls();
  runtime::SetControlDisabled(cn::BoardCanvas, true);
}

} // namespace

void PaintSheetBackground(const board::DrawStyle &measures) {
  const board::SheetExtent &sheet = measures.Sheet;
  const float h = sheet.Border / 2;
  // Fills, not outlines, whatever mode the previous render left on the canvas.
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  // The grey goes only where the sheet will not cover it: each pixel is written once.
  const QRect canvas = BoxPixels(0, 0, Px(sheet.Width + h), Px(sheet.Height + h));
  const QRect paper = BoxPixels(Px(h), Px(h), Px(sheet.Width), Px(sheet.Height));
  for (const QRect &band : QRegion(canvas).subtracted(QRegion(paper))) {
    runtime::DrawBox(band.x(), band.y(), band.width(), band.height(), kCanvasGrey);
  }
  runtime::DrawBox(paper.x(), paper.y(), paper.width(), paper.height(), kSheetWhite);
  Globals.RulingClass = shell::RulingClassCodes::NormalPaper;
  const int style = Globals.PaperStyle;
  DrawingArea = ComputeDrawingArea(measures, Globals.DocumentType, style);
  if (shell::IsLinedPaperStyle(style)) {
    Globals.RulingClass = static_cast<std::uint8_t>(style - P::LinedClass1 + shell::RulingClassCodes::Class1);
    DrawLinedPaper(
        Globals.RulingClass, DrawingArea,
        {IsViewItemChecked(Item::HideBackgroundGraphic), IsViewItemChecked(Item::HideBackgroundLines)},
        measures);
  }
  if (GridsHidden()) {
    return;
  }
  switch (style) {
  case P::Squared:
  case P::Squared5mm:
    DrawSquaredPaper(DrawingArea, measures.Cell);
    break;
  case P::Millimetre:
    DrawMillimetrePaper(DrawingArea, measures.Cell);
    break;
  default:
    DrawProjectionGrid(style, DrawingArea, measures); // nothing for the styles without a grid
    break;
  }
}

void DrawSheetBackground() {
  if (runtime::IsControlValid(shell::ControlNumbers::BoardCanvas)) {
    PaintSheetBackground(board::BoardDrawStyle());
    return;
  }
  // The first call, while the main window is built: the canvas is made.
  CreateBoardCanvas();
}

} // namespace sheets
