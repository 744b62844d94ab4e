/*
 * Sends a stored object to the drawer for its kind. The overload without arguments picks the
 * current list element, opens the board canvas if necessary and calls the other one, which records
 * the Id and looks the drawer up in a table. That table is built once and indexed directly by
 * kind. ObjectColour is shared by the drawers and swaps in the highlight colour.
 */
#include "board/render/object_drawing.h"

#include "board/render/box_object_drawing.h"
#include "board/render/object_drawing_kinds.h"
#include "board/render/script_object_drawing.h"
#include "board/tool_frame/tool_table.h"
#include "runtime/draw_target.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <array>
#include <initializer_list>

namespace board {

namespace {

using Drawer = void (*)(const shell::DrawingObject &, const DrawStyle &);
namespace K = shell::ObjectKindCodes;

struct DispatchRow {
  // The list only refers to its values, which live as long as the local rows, so the kinds are
  // copied into the array below.
  std::initializer_list<std::uint8_t> Kinds;
  Drawer Draw;
};

// Which drawer each kind goes to; kinds in no row draw nothing.
const std::array<Drawer, shell::kKindValueCount> &DispatchTable() {
  static const std::array<Drawer, shell::kKindValueCount> table = [] {
    const DispatchRow rows[] = {
        {{K::VerticalGuideLine, K::HorizontalGuideLine, K::WideSolidLine, K::WideLine, K::OnePixelThinLine,
          K::SetSquareGuideLine, K::ThinLine, K::TimberEavesMainSide, K::TimberEavesOrGableSideFace,
          K::MarkerGuideLine, K::WideDashedLine, K::WideDashDotLine, K::WideDashDoubleDotLine,
          K::ThickLineHorizontal, K::ThickLineVertical, K::ThickLineOblique, K::TimberWallHorizontal,
          K::TimberWallVertical, K::TimberWallOblique},
         DrawLineKind},
        {{K::GuideArc, K::ThinArc, K::WideArc, K::DashedArc, K::DegreeLabelArc, K::DegreeLabelArcAlt},
         DrawArcKind},
        {{K::GuideCurve, K::WideCurve, K::ThinCurve}, DrawCurveKind},
        {{K::LineSeriesSegment, K::CurveSeriesSegment}, DrawSeriesKind},
        {{K::ColourFill}, DrawFillKind},
        {{K::DimensionNumber, K::DimensionExtensionLine, K::HorizontalDimensionLine, K::VerticalDimensionLine,
          K::ObliqueDimensionLine},
         DrawDimensionKind},
        {{K::TextBox, K::TaskBox, K::FullPageText, K::ResultBox, K::SolutionBox, K::ActionBox,
          K::TaskBoxLayer1, K::TaskBoxLayer2, K::TaskBoxLayer3, K::TaskBoxLayer4, K::TaskBoxLayer5},
         DrawBoxOrTextObject},
        {{K::Picture}, DrawPictureObject},
        {{K::MoneyPiece}, DrawMoneyPieceObject},
        {{K::ScriptChapter, K::ScriptSection, K::ScriptText, K::ScriptKeySentence, K::ScriptQuotation,
          K::ScriptFootnote, K::ScriptElement106, K::ScriptPictureCaption},
         DrawScriptElementObject},
    };
    // The braces set each entry to null, which DrawObject takes as "draws nothing".
    std::array<Drawer, shell::kKindValueCount> kinds{};
    for (const DispatchRow &row : rows) {
      for (const std::uint8_t kind : row.Kinds) {
        // Should a kind stand in two rows, the later row would win.
        kinds[kind] = row.Draw;
      }
    }
    return kinds;
  }();
  return table;
}

} // namespace

shell::Colour32 ObjectColour(const shell::DrawingObject &object, HighlightGroup group) {
  // None is excluded first, so an ungrouped object keeps its colour even while no group is in use.
  return group != HighlightGroup::None && HighlightedGroupInUse() == group ? kHighlightColour : object.Colour;
}

void DrawObject(const shell::DrawingObject &object, const DrawStyle &style) {
  // Recorded before the lookup, so an object that draws nothing still counts as passed.
  LastDrawnObjectId = object.Id;
  if (DrawnObjectTrace != nullptr) {
    DrawnObjectTrace->push_back(object.Id);
  }
  if (const Drawer draw = DispatchTable()[object.Kind]) {
    draw(object, style);
  }
}

void DrawObject() {
  const shell::DrawingObject *object = runtime::CurrentElement(shell::ObjectList);
  // The page is checked before any output is opened, so an object of another page leaves the
  // drawing state alone.
  if (object == nullptr || object->Page != shell::Globals.CurrentPage) {
    return;
  }
  const runtime::DrawTarget canvas = runtime::GetCanvasDrawTarget(shell::ControlNumbers::BoardCanvas);
  // Reopening only when needed keeps the output that is already open.
  if (!runtime::IsDrawing() || runtime::CurrentDrawTarget() != canvas) {
    runtime::BeginDrawing(canvas);
  }
  DrawObject(*object, BoardDrawStyle());
}

} // namespace board
