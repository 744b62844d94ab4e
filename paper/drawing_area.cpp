/*
 * Works out the rectangle of the sheet that rulings may cover. It starts from the sheet less its
 * margins; document type and paper style then decide whether room for the title block is cut off
 * at the left or at the bottom.
 */
#include "paper/drawing_area.h"

#include "paper/sheet_geometry.h"
#include "shell/codes.h"

namespace sheets {

namespace {

namespace D = shell::DocumentTypeCodes;
namespace P = shell::PaperStyleCodes;

// Squared paper, and lined paper on portrait sheets, keep no room for a title block.
bool KeepsNoTitleRoom(int paperStyle, bool portrait) {
  return paperStyle == P::Squared || (portrait && shell::IsLinedPaperStyle(paperStyle));
}

} // namespace

SheetDrawingArea ComputeDrawingArea(const board::DrawStyle &style, int documentType, int paperStyle) {
  const board::SheetExtent &sheet = style.Sheet;
  const float h = sheet.Border / 2;
  const float c = style.Cell;
  const float innerWidth = sheet.Width - sheet.MarginLeft - sheet.MarginRight;
  const float innerHeight = sheet.Height - sheet.MarginTop - sheet.MarginBottom;
  SheetDrawingArea area{h + sheet.MarginLeft, h + sheet.MarginTop, Px(innerWidth), Px(innerHeight)};
  switch (documentType) {
  case D::A4Landscape:
  case D::A4LandscapeThreeView:
    if (!KeepsNoTitleRoom(paperStyle, false)) {
      const float room = Millimetres(kLandscapeTitleRoomMm, c);
      // Left moves by the same room that Width loses, so the right edge stays in place. Width is
      // rounded afresh from the unrounded measures, not taken from the value already rounded.
      area.Left += room;
      area.Width = Px(sheet.Width - sheet.MarginLeft - room - sheet.MarginRight);
    }
    return area;
  case D::A3LandscapeBlank:
  case D::A3LandscapeThreeView:
    return area;
  case D::A4Portrait:
  case D::A4PortraitThreeView:
    if (!KeepsNoTitleRoom(paperStyle, true)) {
      // Left, top and width stay as they are; only the bottom edge moves up.
      area.Height = Px(innerHeight - Millimetres(kPortraitTitleRoomMm, c));
    }
    return area;
  default:
    return {};
  }
}

} // namespace sheets
