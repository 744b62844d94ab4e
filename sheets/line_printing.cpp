// Straight lines on the printer page: broad, thin and patterned lines, the adjustable-
// thickness lines and the timber walls and eaves.
// The strokes are the board's (board/render/straight_line_strokes.h) in print cells: the
// line types walked, the broad dashed line too.
#include "board/render/straight_line_strokes.h"
#include "paper/view_switches.h"
#include "sheets/kind_printers.h"
#include "sheets/line_print_rules.h"
#include "sheets/print_metrics.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <array>

namespace sheets {

namespace {

using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;

constexpr int kNeverHidden = 0;

struct PrintedLineRow {
  std::uint8_t Kind;
  int HideItem; // the View item whose check mark hides the kind
};

// The one-pixel line of older files prints as the board shows it, hidden by nothing; the
// timber walls print like the adjustable lines and the eaves like thin lines.
constexpr std::array<PrintedLineRow, 16> kPrintedLines{{
    {K::WideSolidLine, Items::HideObjectLines},
    {K::WideLine, Items::HideObjectLines},
    {K::OnePixelThinLine, kNeverHidden},
    {K::SetSquareGuideLine, Items::HideGuideLines},
    {K::ThinLine, Items::HideObjectLines},
    {K::TimberEavesMainSide, Items::HideObjectLines},
    {K::TimberEavesOrGableSideFace, Items::HideObjectLines},
    {K::WideDashedLine, Items::HideObjectLines},
    {K::WideDashDotLine, Items::HideObjectLines},
    {K::WideDashDoubleDotLine, Items::HideObjectLines},
    {K::ThickLineHorizontal, Items::HideThickLines},
    {K::ThickLineVertical, Items::HideThickLines},
    {K::ThickLineOblique, Items::HideThickLines},
    {K::TimberWallHorizontal, Items::HideThickLines},
    {K::TimberWallVertical, Items::HideThickLines},
    {K::TimberWallOblique, Items::HideThickLines},
}};

const PrintedLineRow *PrintedLineRowOf(std::uint8_t kind) {
  const auto *row = std::find_if(kPrintedLines.begin(), kPrintedLines.end(),
                                 [kind](const PrintedLineRow &r) { return r.Kind == kind; });
  return row == kPrintedLines.end() ? nullptr : row;
}

} // namespace

void PrintLineObject(const DrawingObject &object, int colour) {
  const PrintedLineRow *row = PrintedLineRowOf(object.Kind);
  if (row == nullptr || (row->HideItem != kNeverHidden && IsViewItemChecked(row->HideItem))) {
    return;
  }
  board::DrawStraightLineStroke(object, PrintDrawStyle(), board::kPrintedStraightLines,
                                PrintedLineColour(object.Colour, colour));
}

} // namespace sheets
