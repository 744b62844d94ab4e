#pragma once
// The arithmetic of the object search and the deletion by kind: which point hits which
// object, which kinds an entry of the object-kind combo deletes, and the region of the
// selection picture. Pure functions on plain values.
#include "board/tool_frame/found_objects.h"
#include "shell/drawing_object.h"

#include <QRect>
#include <QSize>
#include <cstdint>
#include <span>
#include <vector>

namespace board {

// The View items the hit test follows (true = the item is checked).
struct HitViewChecks {
  bool GuideLinesHidden = false;  // "Hilfslinien ausblenden"
  bool DimensionsHidden = false;  // "Bemaßungslinien ausblenden"
  bool ObjectLinesHidden = false; // "Objektlinien ausblenden"
  bool ThickLinesHidden = false;  // "dicke Linien ausblenden"
};

// What the hit test needs of the board: the page shown, the zoom, the size of a cell in
// canvas pixels (five millimetres, zoom included) and the drawing-scale factor of the timber
// lengths (1 when "Bemaßung wie Zeichenbrett anzeigen" is checked).
struct HitScale {
  std::int32_t CurrentPage = 1;
  float ZoomFactor = 1;
  float CellPixels = 0;
  double TimberScale = 1;
  HitViewChecks View;
};

// A box in canvas pixels, bounds included.
struct HitBox {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
};

// The box of an object in canvas pixels of the current zoom.
HitBox ObjectHitBox(const shell::DrawingObject &object, const HitScale &scale);

// True when (x, y) lies on the object: thin lines, dimensions, guide and series lines within
// one pixel of their box, thick lines and timber walls inside their box; kinds of no line
// group (arcs, boxes, texts, pictures, fills) never hit here. An object of another page never
// hits.
bool IsObjectHit(const shell::DrawingObject &object, double x, double y, const HitScale &scale);

// A full-page guide line is hit within two pixels of its position.
bool IsGuideLineHit(const shell::DrawingObject &object, double x, double y, float zoomFactor);

// An arc is hit inside the square of its radius around its centre (a radius of 0 counts as 3
// millimetres); cellPixels already holds the zoom.
bool IsArcHit(const shell::DrawingObject &object, double x, double y, float zoomFactor, float cellPixels);

// A curve is hit inside the box of its four control points.
bool IsCurveHit(const shell::DrawingObject &object, double x, double y, float zoomFactor);

// Boxes stored as corner (X1, Y1) and extent (X2, Y2): the unit box compares the click
// divided by the zoom, the pixel box the click itself; bounds rounded and included.
bool IsInUnitBox(const shell::DrawingObject &object, double x, double y, float zoomFactor);
bool IsInPixelBox(const shell::DrawingObject &object, double x, double y, float zoomFactor);

// What choosing an entry of the object-kind combo starts.
enum class KindEntryUse : std::uint8_t {
  Search,      // a single object is searched on the board
  DeleteLines, // a line group: the deletion mode that shows it in magenta
  DeleteGroup, // another group: deletion without a line mode
  DeleteFills, // the colour fills
};

KindEntryUse UseOfKindEntry(int entry);

// The kinds that "Löschen ausführen" removes for an entry; empty for the search entries.
std::span<const std::uint8_t> KindsDeletedByEntry(int entry);

// The part of the board picture (pictureSize) that the selection frame cuts out: the corners
// put in order, a negative left or top edge moved to the sheet border, the result kept inside
// the picture. Empty when nothing of the picture is selected.
QRect SelectionPictureRect(float left, float top, float right, float bottom, float sheetBorder,
                           QSize pictureSize);

// The rows of the magenta hatch over a selection: its top, then every ninth row down to its
// bottom.
std::vector<int> SelectionHatchRows(float top, float bottom);

} // namespace board
