#pragma once
// The projection grids of paper styles 3 to 8: pale vertical lines and families of
// slanted (and for the cabinet styles horizontal) lines over the drawing area, for
// drawing a body in dimetric, isometric, planometric or cabinet projection, with a caption
// at the area's top-left corner.
#include "paper/drawing_area.h"
#include "runtime/colours.h"

#include <QString>
#include <vector>

namespace sheets {

// One family of parallel lines: for every offset o = From + k x Spacing while o <= To,
// a 1-pixel line from its base point at Angle (degrees counter-clockwise from +x, y down
// on the screen) with the given length. Lengths, ranges and base points are sums of the
// area's height H and width W and fractions of a cell.
struct AreaMeasure {
  float H = 0; // times the area height
  float W = 0; // times the area width
};

enum class BaseLine { Bottom, TopPlusWidth }; // y of the base points: B = T + H, or T + W

struct ProjectionFamily {
  int PaperStyle;
  bool Portrait; // the row for A4 portrait sheets, else for every other document type
  float Angle;
  runtime::Colour Colour;
  float SpacingCells;
  AreaMeasure From, To;
  AreaMeasure BaseX; // x of the base point = Left + BaseX + BaseXCells x cell + Direction x o
  float BaseXCells;
  int Direction; // +1 or -1
  BaseLine BaseY;
  int BaseYPixels; // added to the base line
  AreaMeasure Length;
};

// The families of a paper style for a portrait or another sheet, in drawing order.
std::vector<ProjectionFamily> ProjectionFamilies(int paperStyle, bool portrait);

// The two caption lines of a paper style on a document type; empty texts where the grid
// has no caption (document types other than 1, 2 and 4, styles other than 3 to 8).
struct ProjectionCaption {
  QString Line1;
  QString Line2;
};
ProjectionCaption ProjectionCaptionFor(int paperStyle, int documentType);

// Draws the grid of paper style 3 to 8 with its caption over the drawing area, with the
// cell and on the sheet of the caller's measures (nothing for other styles). Leaves drawing
// mode 1 (text without background), the style's Comic Sans and no clip.
void DrawProjectionGrid(int paperStyle, const SheetDrawingArea &area, const board::DrawStyle &style);

} // namespace sheets
