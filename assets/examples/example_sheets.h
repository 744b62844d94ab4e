#pragma once
// The worksheets behind the start gallery's templates and examples, as the asset generator
// writes them into the program folder's "Beispiele/": each a page set-up and the drawing on
// page 1, in millimetres from the sheet's top-left corner.
#include "shell/drawing_object.h"

#include <QString>
#include <vector>

namespace assets {

// Millimetres on the sheet.
struct SheetPoint {
  float X = 0;
  float Y = 0;
};

// One sheet: what the generator renders into the preview and writes into the ".smv".
struct ExampleSheet {
  QString Stem; // the picture's and the worksheet's name without extension
  QString Title;
  int DocumentType = 0;
  int PaperStyle = 0;
  int RulingClass = 0;
  bool WritesWorksheet = true; // the three-view templates ship their picture only
  SheetPoint ViewDivider;      // three-view sheets: where the axes cross
  std::vector<shell::DrawingObject> Drawing;
};

// The ten templates, in the gallery's order, and the six examples.
std::vector<ExampleSheet> TemplateSheets();
std::vector<ExampleSheet> ExampleSheets();

// Stored board coordinates of a point on the sheet: board pixels at zoom level 5 with the
// board's border before the sheet.
float StoredX(float millimetres);
float StoredY(float millimetres);

} // namespace assets
