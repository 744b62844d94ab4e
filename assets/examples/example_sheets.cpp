/*
 * Builds the gallery's sheets as data: page settings and, for the examples, a drawing composed of
 * lines and arcs. Each example function lays out its figure in sheet millimetres and adds it to a
 * Drawing, which converts the points to stored board coordinates as each object is added. Example
 * and Template then wrap the result with names and page codes. Because the conversion reads
 * shell::Globals, the data model must be set up before ExampleSheets is called. A view divider, by
 * contrast, stays in millimetres and is converted by whoever uses it.
 */
#include "assets/examples/example_sheets.h"

#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/data_model.h"
#include "shell/object_kinds.h"

#include <cmath>
#include <numbers>

namespace assets {

namespace {

namespace K = shell::ObjectKindCodes;
namespace Doc = shell::DocumentTypeCodes;
namespace Paper = shell::PaperStyleCodes;
namespace Ruling = shell::RulingClassCodes;

constexpr float kMillimetresPerCell = 5;
constexpr float kFullTurn = 360;
// The blue share sits in bits 16 to 23 and the red one in the lowest byte, the reverse of Qt's
// 0xAARRGGBB; a colour copied from there would swap the two.
constexpr shell::Colour32 kBlack = static_cast<shell::Colour32>(0xFF000000u);
constexpr shell::Colour32 kBlue = static_cast<shell::Colour32>(0xFFC04000u);
constexpr shell::Colour32 kRed = static_cast<shell::Colour32>(0xFF0000D0u);
constexpr shell::Colour32 kGrey = static_cast<shell::Colour32>(0xFF909090u);

// Read anew at each conversion, so objects already stored do not follow a later change of
// BaseCellPixels.
float CellPixels() {
  return shell::Globals.BaseCellPixels;
}

// The drawing of one sheet, added to piece by piece in millimetres.
class Drawing {
public:
  Drawing &Line(std::uint8_t kind, SheetPoint from, SheetPoint to, shell::Colour32 colour = kBlack) {
    shell::DrawingObject &line = Add(kind, colour);
    line.X1 = StoredX(from.X);
    line.Y1 = StoredY(from.Y);
    line.X2 = StoredX(to.X);
    line.Y2 = StoredY(to.Y);
    return *this;
  }
  // A closed outline through the corners.
  Drawing &Outline(std::uint8_t kind, std::initializer_list<SheetPoint> corners,
                   shell::Colour32 colour = kBlack) {
    const SheetPoint *previous = nullptr;
    // Joins each corner to the one before it; the closing line after the loop leads back to the
    // first. Four corners thus give three lines here and a fourth there. The list needs at least
    // one corner, since the closing line dereferences `previous`.
    for (const SheetPoint &corner : corners) {
      if (previous != nullptr) {
        Line(kind, *previous, corner, colour);
      }
      previous = &corner;
    }
    return Line(kind, *previous, *corners.begin(), colour);
  }
  Drawing &Rectangle(std::uint8_t kind, SheetPoint corner, float width, float height,
                     shell::Colour32 colour = kBlack) {
    // The corners run round the edge from the top left, as Y grows downwards on the sheet.
    return Outline(kind,
                   {corner,
                    {corner.X + width, corner.Y},
                    {corner.X + width, corner.Y + height},
                    {corner.X, corner.Y + height}},
                   colour);
  }
  // An arc around the centre from `from` degrees through `sweep` degrees.
  Drawing &Arc(std::uint8_t kind, SheetPoint centre, float radius, float from, float sweep,
               shell::Colour32 colour = kBlack) {
    shell::DrawingObject &arc = Add(kind, colour);
    arc.X1 = StoredX(centre.X);
    arc.Y1 = StoredY(centre.Y);
    // X2 and Y2 carry degrees here, not a point, and so must not go through StoredX and StoredY.
    arc.X2 = from;
    arc.Y2 = sweep;
    // The radius is kept as a point level with the centre, whatever `from` is. With centre X 50
    // and radius 6, X3 is StoredX(56), 1.2 cells right of X1, the border cancelling out in the
    // difference.
    arc.X3 = StoredX(centre.X + radius);
    arc.Y3 = StoredY(centre.Y);
    arc.X4 = arc.X3;
    arc.Y4 = arc.Y1;
    return *this;
  }
  Drawing &Circle(std::uint8_t kind, SheetPoint centre, float radius, shell::Colour32 colour = kBlack) {
    return Arc(kind, centre, radius, 0, kFullTurn, colour);
  }

  std::vector<shell::DrawingObject> Objects;

private:
  // The returned reference holds only until the next Add, which may move the vector's storage;
  // callers fill in the object before adding another.
  shell::DrawingObject &Add(std::uint8_t kind, shell::Colour32 colour) {
    shell::DrawingObject &object = Objects.emplace_back();
    object.Kind = kind;
    object.Colour = colour;
    return object;
  }
};

// `part` 0 gives `from` and 1 gives `to`; values outside that range are not clamped and continue
// the line beyond its ends.
SheetPoint Towards(SheetPoint from, SheetPoint to, float part) {
  return {from.X + (to.X - from.X) * part, from.Y + (to.Y - from.Y) * part};
}

// A cube in central perspective: the front face, its edges running to the vanishing point
// on the horizon, and the back face where they are cut off.
std::vector<shell::DrawingObject> CentralPerspective() {
  Drawing d;
  const SheetPoint vanishing{190, 60};
  d.Line(K::ThinLine, {20, 60}, {280, 60}, kBlue);
  d.Circle(K::WideArc, vanishing, 1.5f, kRed);
  const SheetPoint front[] = {{60, 95}, {120, 95}, {120, 155}, {60, 155}};
  constexpr float kDepth = 0.4f;
  for (const SheetPoint &corner : front) {
    d.Line(K::MarkerGuideLine, corner, vanishing, kGrey);
  }
  d.Outline(K::WideSolidLine, {front[0], front[1], front[2], front[3]});
  SheetPoint back[4];
  for (int i = 0; i < 4; ++i) {
    // One common part for all corners keeps the back face similar to the front: (60, 95) moves to
    // (112, 81), and the 60 mm side shrinks to 36 mm.
    back[i] = Towards(front[i], vanishing, kDepth);
    d.Line(K::WideSolidLine, front[i], back[i]);
  }
  d.Line(K::WideSolidLine, back[0], back[1]).Line(K::WideSolidLine, back[1], back[2]);
  // The lower left back corner, (112, 117), falls inside the front face, which spans 60 to 120 by
  // 95 to 155, so the two back edges meeting there are dashed as hidden.
  d.Line(K::WideDashedLine, back[2], back[3]).Line(K::WideDashedLine, back[3], back[0]);
  // A second, flat block to the right of the vanishing point.
  const SheetPoint block[] = {{220, 110}, {265, 110}, {265, 140}, {220, 140}};
  for (const SheetPoint &corner : block) {
    d.Line(K::MarkerGuideLine, corner, vanishing, kGrey);
  }
  d.Outline(K::WideSolidLine, {block[0], block[1], block[2], block[3]});
  // The block lies right of the vanishing point, so its left side is turned to the viewer. These
  // lines give that side its depth, (220, 110) running back to (208, 90).
  d.Line(K::WideSolidLine, block[0], Towards(block[0], vanishing, kDepth));
  d.Line(K::WideSolidLine, block[3], Towards(block[3], vanishing, kDepth));
  d.Line(K::WideSolidLine, Towards(block[0], vanishing, kDepth), Towards(block[3], vanishing, kDepth));
  return d.Objects;
}

// A segment divided into five equal parts: the ray from its start with five equal compass
// steps, the last step joined to the segment's end and parallels through the others.
std::vector<shell::DrawingObject> DividedSegment() {
  Drawing d;
  constexpr int kParts = 5;
  constexpr float kStep = 22;
  const SheetPoint a{40, 130};
  const SheetPoint b{240, 130};
  // std::cos and std::sin take radians, whereas Arc takes degrees.
  const float angle = 30 * std::numbers::pi_v<float> / 180;
  const SheetPoint rayEnd{a.X + std::cos(angle) * 150, a.Y - std::sin(angle) * 150};
  d.Line(K::WideSolidLine, a, b);
  d.Line(K::ThinLine, a, rayEnd, kBlue);
  SheetPoint marks[kParts + 1] = {a};
  for (int i = 1; i <= kParts; ++i) {
    // The sine is subtracted because Y grows downwards, which makes the ray rise. Five steps of 22
    // mm end at 110 mm, within the 150 mm ray; a larger kStep or kParts needs a longer ray.
    marks[i] = {a.X + std::cos(angle) * kStep * i, a.Y - std::sin(angle) * kStep * i};
    // The arc is centred on the previous mark with the step as its radius, so that the new mark
    // lies exactly one radius away.
    d.Arc(K::GuideArc, marks[i - 1], kStep, 0, 60, kGrey);
  }
  d.Line(K::ThinLine, marks[kParts], b, kRed);
  for (int i = 1; i < kParts; ++i) {
    // Mark i and this point both stand at i/5 of their lines, so the joining lines are parallel to
    // the last one. For i = 2, the mark (78.1, 108) joins (120, 130). Without the cast the integer
    // division would give 0 and put every point on `a`.
    const SheetPoint onSegment = Towards(a, b, static_cast<float>(i) / kParts);
    d.Line(K::ThinLine, marks[i], onSegment, kRed);
    d.Circle(K::WideArc, onSegment, 1.2f);
  }
  d.Circle(K::WideArc, a, 1.2f).Circle(K::WideArc, b, 1.2f);
  return d.Objects;
}

// The gable wall of a dormer: wall, roof slopes, window with its frame, timber studs.
std::vector<shell::DrawingObject> DormerWall() {
  Drawing d;
  const SheetPoint eavesLeft{70, 140};
  const SheetPoint eavesRight{230, 140};
  const SheetPoint ridge{150, 50};
  d.Outline(K::WideSolidLine, {eavesLeft, {70, 165}, {230, 165}, eavesRight, ridge});
  // The slopes run past the eaves at the same pitch: 95 mm out from the ridge the roof has fallen
  // about 107 mm, hence 157.
  d.Line(K::WideSolidLine, {55, 157}, ridge).Line(K::WideSolidLine, ridge, {245, 157});
  d.Rectangle(K::WideSolidLine, {120, 95}, 60, 55);
  // The inner frame is inset by 5 mm on all four sides; both rectangles have to change together.
  d.Rectangle(K::ThinLine, {125, 100}, 50, 45);
  d.Line(K::ThinLine, {150, 100}, {150, 145});
  // Studs up to the roof slope, which falls 90 mm over 80 mm.
  constexpr float kSlope = 90.0f / 80.0f;
  // std::abs lets one formula serve both slopes: x = 90 is 60 mm from the ridge, so its stud ends
  // at 50 + 67.5 = 117.5. The chosen positions leave the window, 120 to 180, free. kSlope is a
  // constant of its own and must follow any change to the ridge or eaves.
  for (const float x : {90.0f, 105.0f, 195.0f, 210.0f}) {
    d.Line(K::WideDashedLine, {x, 165}, {x, ridge.Y + std::abs(x - ridge.X) * kSlope}, kGrey);
  }
  d.Line(K::WideDashDotLine, {150, 40}, {150, 175}, kBlue);
  return d.Objects;
}

// Detail drawings: a post base with its bolt holes and a rafter joint, each with centre lines.
std::vector<shell::DrawingObject> DetailDrawings() {
  Drawing d;
  d.Rectangle(K::WideSolidLine, {30, 40}, 100, 60);
  for (const SheetPoint hole : {SheetPoint{50, 70}, SheetPoint{110, 70}}) {
    d.Circle(K::WideArc, hole, 6);
    // Each centre line extends 10 mm from the middle, 4 mm beyond the hole's radius of 6.
    d.Line(K::WideDashDotLine, {hole.X - 10, hole.Y}, {hole.X + 10, hole.Y}, kBlue);
    d.Line(K::WideDashDotLine, {hole.X, hole.Y - 10}, {hole.X, hole.Y + 10}, kBlue);
  }
  d.Rectangle(K::WideDashedLine, {65, 50}, 30, 40, kGrey);
  d.Outline(K::WideSolidLine, {{170, 40}, {260, 40}, {260, 60}, {200, 60}, {200, 110}, {170, 110}});
  // These lines halve the two 30 mm and 20 mm wide legs and cross at (185, 50), where the bolt is
  // placed.
  d.Line(K::ThinLine, {185, 40}, {185, 110}).Line(K::ThinLine, {170, 50}, {260, 50});
  d.Circle(K::WideArc, {185, 50}, 4); // the joint's bolt
  d.Rectangle(K::WideSolidLine, {30, 120}, 230, 25);
  // Strokes start at 50, 80 and so on up to 230; the last ends at 242, inside the beam's right
  // edge at 260.
  for (float x = 50; x < 260; x += 30) {
    d.Line(K::ThinLine, {x, 120}, {x + 12, 145}, kGrey);
  }
  return d.Objects;
}

// An L-shaped block in three views (front, top, side) with the axes between the views.
std::vector<shell::DrawingObject> ThreeViewDrawing() {
  Drawing d;
  d.Line(K::WideDashDotLine, {20, 100}, {280, 100}, kBlue);
  d.Line(K::WideDashDotLine, {150, 25}, {150, 175}, kBlue);
  // Front view (upper left): L profile.
  d.Outline(K::WideSolidLine, {{50, 40}, {70, 40}, {70, 70}, {120, 70}, {120, 90}, {50, 90}});
  // Side view (upper right).
  d.Rectangle(K::WideSolidLine, {180, 40}, 40, 50);
  d.Line(K::WideSolidLine, {180, 70}, {220, 70});
  // Top view (lower left).
  d.Rectangle(K::WideSolidLine, {50, 115}, 70, 40);
  d.Line(K::WideSolidLine, {70, 115}, {70, 155});
  // Projection lines.
  for (const float y : {40.0f, 70.0f, 90.0f}) {
    d.Line(K::MarkerGuideLine, {120, y}, {180, y}, kGrey);
  }
  for (const float x : {50.0f, 70.0f, 120.0f}) {
    d.Line(K::MarkerGuideLine, {x, 90}, {x, 115}, kGrey);
  }
  return d.Objects;
}

// A parts list: the table's frame and rows, and the parts sketched beside it.
std::vector<shell::DrawingObject> PartsList() {
  Drawing d;
  constexpr float kLeft = 25;
  constexpr float kTop = 30;
  constexpr float kRowHeight = 12;
  constexpr int kRows = 7;
  // Offsets of the column borders from kLeft, the last being the table's full width. The index 4
  // and the loop limit below depend on there being five entries.
  constexpr float kColumns[] = {0, 15, 85, 110, 150};
  d.Rectangle(K::WideSolidLine, {kLeft, kTop}, kColumns[4], kRowHeight * kRows);
  for (int row = 1; row < kRows; ++row) {
    // The line under the first row is drawn wide, setting it off as the heading.
    d.Line(row == 1 ? K::WideSolidLine : K::ThinLine, {kLeft, kTop + kRowHeight * row},
           {kLeft + kColumns[4], kTop + kRowHeight * row});
  }
  for (int column = 1; column < 4; ++column) {
    d.Line(K::ThinLine, {kLeft + kColumns[column], kTop},
           {kLeft + kColumns[column], kTop + kRowHeight * kRows});
  }
  d.Outline(K::WideSolidLine, {{200, 35}, {215, 35}, {215, 55}, {245, 55}, {245, 65}, {200, 65}});
  d.Rectangle(K::WideSolidLine, {200, 85}, 45, 10);
  d.Circle(K::WideArc, {222, 125}, 10).Circle(K::ThinArc, {222, 125}, 4);
  return d.Objects;
}

// Leaves the drawing empty, the divider at (0, 0) and WritesWorksheet at true; the two helpers
// below change what they need.
ExampleSheet Template(const char *stem, const char *title, int documentType, int paperStyle) {
  ExampleSheet sheet;
  sheet.Stem = QString::fromUtf8(stem);
  sheet.Title = QString::fromUtf8(title);
  sheet.DocumentType = documentType;
  sheet.PaperStyle = paperStyle;
  sheet.RulingClass = Ruling::NormalPaper;
  return sheet;
}

// The divider is given in sheet millimetres and depends on the page format, hence a separate point
// for portrait and landscape.
ExampleSheet ThreeViewTemplate(const char *stem, int documentType, SheetPoint divider) {
  ExampleSheet sheet = Template(stem, "Zeichenblatt", documentType, Paper::BlankDrawingSheet);
  sheet.WritesWorksheet = false;
  sheet.ViewDivider = divider;
  return sheet;
}

// Examples share one page set-up, A4 landscape on blank drawing paper, so a drawing has to fit
// that sheet.
ExampleSheet Example(const char *stem, const char *title, std::vector<shell::DrawingObject> drawing) {
  ExampleSheet sheet = Template(stem, title, Doc::A4Landscape, Paper::BlankDrawingSheet);
  sheet.Drawing = std::move(drawing);
  return sheet;
}

} // namespace

// Every 5 mm make one cell, and half the border cells precede the sheet: 60 mm lies 12 cells after
// that offset.
float StoredX(float millimetres) {
  return (shell::WorksheetBorderCells / 2 + millimetres / kMillimetresPerCell) * CellPixels();
}

// The border offset and the scale are the same on both axes.
float StoredY(float millimetres) {
  return StoredX(millimetres);
}

// The stem becomes a file name and the title goes into the sheet's set-up, so the two may differ
// and titles may repeat, as "Zeichenblatt" does.
std::vector<ExampleSheet> TemplateSheets() {
  return {
      Template("Vorlage_Rechenblatt", "Rechenblatt", Doc::A4Portrait, Paper::Squared5mm),
      ThreeViewTemplate("3SA-Hoch", Doc::A4PortraitThreeView, {105, 140}),
      ThreeViewTemplate("3SA-quer", Doc::A4LandscapeThreeView, {160, 95}),
      Template("Vorlage_Zeichenblatt", "Zeichenblatt", Doc::A4Landscape, Paper::BlankDrawingSheet),
      Template("Millimeterpapier", "Millimeterpapier", Doc::A4Landscape, Paper::Millimetre),
      Template("Dimetrie", "Dimetrie", Doc::A4Landscape, Paper::Dimetric7By42),
      Template("Isometrie", "Isometrie", Doc::A4Landscape, Paper::Isometric),
      Template("Kabinettprojektion", "Kabinettprojektion", Doc::A4Landscape, Paper::Cabinet45By0),
      Template("Planemetrie", "Planometrie", Doc::A4Landscape, Paper::Planometric),
      Template("Vorlage_Skript", "Skript", Doc::Script, Paper::Plain),
  };
}

// The drawings are built afresh at each call, with the cell size valid at that moment.
std::vector<ExampleSheet> ExampleSheets() {
  return {
      Example("Zentralperspektive", "Zentralperspektive", CentralPerspective()),
      Example("Strecke in Teile teilenDEMO", "Strecke in Teile teilen", DividedSegment()),
      Example("Gaupenwand", "Gaupenwand", DormerWall()),
      Example("Talwiesen-Detailzeichnungen", "Detailzeichnungen", DetailDrawings()),
      Example("Lenart-3SA", "Dreitafelprojektion", ThreeViewDrawing()),
      Example("Lenart-Einzelteilliste", "Einzelteilliste", PartsList()),
  };
}

} // namespace assets
