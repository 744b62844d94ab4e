/*
 * Works out the part of the sheet left for drawing from the sheet size, margins, border and cell
 * size in the given state. It starts from the area within the margins; A4 sheets then give up room
 * for the title block, at the left in landscape and at the bottom in portrait, unless the paper
 * style keeps none.
 */
#include "sheets/paper/drawing_area.h"

#include "sheets/paper/sheet_geometry.h"

namespace sheets {

namespace {

namespace D = shell::DocumentTypeCodes;
namespace P = shell::PaperStyleCodes;

// Squared paper, and lined paper on portrait sheets, keep no room for a title block.
bool KeepsNoTitleRoom(int paperStyle, bool portrait) {
  return paperStyle == P::Squared || (portrait && shell::IsLinedPaperStyle(paperStyle));
}

} // namespace

SheetDrawingArea ComputeDrawingArea(const shell::GlobalState &state) {
  const float h = state.SheetBorder / 2;
  const float c = state.CellPixels;
  const float innerWidth = state.SheetWidth - state.MarginLeft - state.MarginRight;
  const float innerHeight = state.SheetHeight - state.MarginTop - state.MarginBottom;
  SheetDrawingArea area{h + state.MarginLeft, h + state.MarginTop, Px(innerWidth), Px(innerHeight)};
  switch (state.DocumentType) {
  case D::A4Landscape:
  case D::A4LandscapeThreeView:
    if (!KeepsNoTitleRoom(state.PaperStyle, false)) {
      const float room = Millimetres(kLandscapeTitleRoomMm, c);
      area.Left += room;
      // Computed afresh from the sheet width, so that Px is applied once to the whole difference.
      area.Width = Px(state.SheetWidth - state.MarginLeft - room - state.MarginRight);
    }
    return area;
  case D::A3LandscapeBlank:
  case D::A3LandscapeThreeView:
    return area;
  case D::A4Portrait:
  case D::A4PortraitThreeView:
    if (!KeepsNoTitleRoom(state.PaperStyle, true)) {
      area.Height = Px(innerHeight - Millimetres(kPortraitTitleRoomMm, c));
    }
    return area;
  default:
    return {};
  }
}

} // namespace sheets
