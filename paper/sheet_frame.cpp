/*
 * Finishes a board picture: strokes the frame along the sheet's margins, outlines the rubber band
 * if one is handed in, and ends the drawing. Whether a frame appears depends on the global paper
 * style, document type and view switch, while its place comes from the caller's sheet measures.
 * The caller must have begun drawing and must begin again to add anything afterwards.
 */
#include "paper/sheet_frame.h"

#include "paper/paper_colours.h"
#include "paper/sheet_geometry.h"
#include "paper/view_switches.h"
#include "primitives/raster_lines.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace sheets {

namespace {

using shell::Globals;
namespace D = shell::DocumentTypeCodes;
namespace P = shell::PaperStyleCodes;

constexpr int kFrameWidth = 2;

bool HasFrame() {
  return Globals.PaperStyle != P::Squared && !shell::IsLinedPaperStyle(Globals.PaperStyle) &&
         Globals.DocumentType != D::Script && !IsViewItemChecked(shell::ItemNumbers::HideTitleBlockAndFrame);
}

void DrawFrame(const board::SheetExtent &sheet) {
  const float h = sheet.Border / 2;
  const bool portrait =
      Globals.DocumentType == D::A4Portrait || Globals.DocumentType == D::A4PortraitThreeView;
  const int left = Px(h + sheet.MarginLeft);
  const int right = Px(h + sheet.Width - sheet.MarginRight);
  const int top = Px(sheet.MarginTop + h);
  // Portrait sheets put the bottom line at the sheet height alone, so MarginBottom moves it only
  // on the other types.
  const int bottom = Px(portrait ? sheet.Height : sheet.Height + h - sheet.MarginBottom);
  board::DrawThickLine(left, top, right, top, kFrameWidth, kOpaqueBlack);
  board::DrawThickLine(left, top, left, bottom, kFrameWidth, kOpaqueBlack);
  board::DrawThickLine(right, top, right, bottom, kFrameWidth, kOpaqueBlack);
  board::DrawThickLine(left, bottom, right, bottom, kFrameWidth, kOpaqueBlack);
}

// The rectangle between the press point and the mouse.
void DrawRubberBand(const RubberBand &band) {
  runtime::SetDrawingMode(runtime::DrawingModeOutlined);
  // Sizes turn negative when the mouse is left of or above the press point: from x 50 to 30 gives
  // a width of -20.
  runtime::DrawBox(Px(band.FromX), Px(band.FromY), Px(band.ToX - band.FromX), Px(band.ToY - band.FromY),
                   kRubberBand);
}

} // namespace

void DrawSheetFrame(const board::SheetExtent &sheet, const std::optional<RubberBand> &band) {
  // A clip still in force could cut off parts of the frame or the band.
  runtime::UnclipDrawing();
  if (HasFrame()) {
    DrawFrame(sheet);
  }
  if (band) {
    DrawRubberBand(*band);
  }
  runtime::EndDrawing();
}

} // namespace sheets
