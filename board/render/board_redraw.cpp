// RedrawBoard and the full render of a page: the page background, then every visible
// object of the page in fixed passes by kind (or the layer view), then the sheet frame.
#include "board/render/board_redraw.h"

#include "board/board_settings.h"
#include "board/drags/frame_drag.h"
#include "board/render/box_object_drawing.h"
#include "board/render/object_drawing.h"
#include "board/render/object_drawing_kinds.h"
#include "board/render/page_background.h"
#include "board/render/page_layout.h"
#include "board/render/quick_redraw.h"
#include "board/render/script_object_drawing.h"
#include "board/tool_frame/tool_table.h"
#include "paper/sheet_frame.h"
#include "runtime/canvas_backing.h"
#include "runtime/draw_target.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <bitset>
#include <functional>
#include <initializer_list>
#include <vector>

namespace board {

namespace {

using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr int kAllLayers = -1;
constexpr int kLargestMoneyCode = 15;

using KindSet = std::bitset<shell::kKindValueCount>;

KindSet Kinds(std::initializer_list<std::uint8_t> kinds) {
  KindSet set;
  for (const std::uint8_t kind : kinds) {
    set.set(kind);
  }
  return set;
}

// Passes 2 to 8 of the full render, in order (pass 1, the money, is drawn before them).
// Thin lines (7) are drawn in pass 4 and again in pass 8, over fills, pictures and guide
// lines.
const std::vector<KindSet> &KindPasses() {
  static const std::vector<KindSet> passes{
      Kinds({K::LineSeriesSegment}),
      Kinds({K::CurveSeriesSegment}),
      Kinds({K::WideSolidLine, K::SetSquareGuideLine, K::WideArc, K::ThinLine, K::WideLine, K::ThinArc,
             K::WideCurve, K::ThickLineHorizontal, K::ThickLineVertical, K::ThickLineOblique, K::ThinCurve,
             K::TimberWallHorizontal, K::TimberWallVertical, K::TimberWallOblique, K::TimberEavesMainSide,
             K::TimberEavesOrGableSideFace}),
      Kinds({K::ColourFill}),
      Kinds({K::Picture}),
      Kinds({K::VerticalGuideLine, K::HorizontalGuideLine}),
      Kinds({K::OnePixelThinLine,
             K::GuideArc,
             K::ThinLine,
             K::DimensionExtensionLine,
             K::HorizontalDimensionLine,
             K::VerticalDimensionLine,
             K::ObliqueDimensionLine,
             K::DimensionNumber,
             K::WideDashedLine,
             K::WideDashDotLine,
             K::WideDashDoubleDotLine,
             K::DashedArc,
             K::DegreeLabelArc,
             K::DegreeLabelArcAlt,
             K::TextBox,
             K::GuideCurve,
             K::MarkerGuideLine,
             K::TaskBox,
             K::FullPageText,
             K::ResultBox,
             K::SolutionBox,
             K::ActionBox,
             K::TaskBoxLayer1,
             K::SheetSetupTitle,
             K::SheetSetupScale,
             K::SheetSetupUnit,
             K::SheetSetupDate,
             K::TaskBoxLayer2,
             K::TaskBoxLayer3,
             K::TaskBoxLayer4,
             K::TaskBoxLayer5}),
  };
  return passes;
}

bool IsVisible(const DrawingObject &object) {
  return object.Suppressed == 0 && object.ViewHidden == 0;
}

// The records of the current page in list order, taken from the edit path's page index at
// the start of a render; every pass walks these instead of the whole worksheet.
using PageRecords = std::vector<shell::ObjectRecordList::iterator>;

PageRecords CurrentPageRecords() {
  return shell::PageRecords(Globals.CurrentPage);
}

// What one render draws on and with: the page's records, the caller's measures and the
// target the caller opened.
struct Render {
  PageRecords Page;
  DrawStyle Style;
  runtime::DrawTarget Target;
  // A script page's number follows the first element the render draws, in either view.
  mutable bool ScriptPageNumbered = false;
};

// Draws every record of the page the test accepts, in list order, each on the render's
// target even if the record before ended the drawing there. The list's current element
// stays where it was: no drawer reads it.
void DrawObjectsWhere(const Render &render, const std::function<bool(const DrawingObject &)> &accept) {
  const bool script = Globals.DocumentType == shell::DocumentTypeCodes::Script;
  for (const auto it : render.Page) {
    if (accept(*it)) {
      if (!runtime::IsDrawing() || runtime::CurrentDrawTarget() != render.Target) {
        runtime::BeginDrawing(render.Target);
      }
      DrawObject(*it, render.Style);
      if (script && !render.ScriptPageNumbered && IsScriptElementKind(it->Kind) && it->Suppressed == 0) {
        render.ScriptPageNumbered = true;
        DrawScriptPageNumber(render.Style);
      }
    }
  }
}

// Pass 1: the money pieces by their code, largest first, so coins lie over notes; a
// turned piece (code + 100) goes with its front.
void DrawMoneyPass(const Render &render) {
  for (int code = kLargestMoneyCode; code >= 1; --code) {
    DrawObjectsWhere(render, [code](const DrawingObject &object) {
      return object.Kind == K::MoneyPiece && IsVisible(object) &&
             (object.Value == code || object.Value == code + shell::kMoneyBackSideOffset);
    });
  }
}

void DrawScriptPage(const Render &render) {
  DrawObjectsWhere(render, [](const DrawingObject &object) {
    return object.Suppressed == 0 && shell::IsKindShownInScript(object.Kind);
  });
  runtime::EndDrawing();
}

void DrawSheetPasses(const Render &render, const SheetExtent &sheet) {
  DrawMoneyPass(render);
  for (const KindSet &pass : KindPasses()) {
    DrawObjectsWhere(
        render, [&pass](const DrawingObject &object) { return IsVisible(object) && pass.test(object.Kind); });
  }
  sheets::DrawSheetFrame(sheet, TakePendingRubberBand());
  runtime::EndDrawing();
}

constexpr int kLowestLayer = 0;

SheetExtent DrawLayerView(const Render &render) {
  if (LayerViewLeftUndrawn()) {
    runtime::EndDrawing();
    return render.Style.Sheet;
  }
  const SheetExtent sheet = DrawPageBackground(render.Style);
  const int current = Globals.CurrentLayer;
  // The veil dims the layers below the current one; the lowest layer has none, and a veil
  // would only wash out the sheet, its ruling and its frame.
  const bool veiled = current > kLowestLayer && !IsMainMenuItemChecked(shell::ItemNumbers::OpaqueLayerView);
  if (veiled) {
    DrawObjectsWhere(render, [current](const DrawingObject &object) {
      return IsVisible(object) && object.Layer < current;
    });
    sheets::DrawSheetFrame(sheet, TakePendingRubberBand());
    DrawWhiteVeil(render.Target);
  } else {
    // Only the current layer over the background; the frame comes after it.
    DrawObjectsWhere(render, [current](const DrawingObject &object) {
      return IsVisible(object) && object.Layer == current;
    });
    sheets::DrawSheetFrame(sheet, TakePendingRubberBand());
    runtime::EndDrawing();
    return sheet;
  }
  DrawObjectsWhere(render, [current](const DrawingObject &object) {
    return IsVisible(object) && object.Layer == current;
  });
  runtime::EndDrawing();
  return sheet;
}

// The records of the current page the step replay draws: in list order up to and including
// the one with `lastId` (all when none has it), suppressed and view-hidden ones too.
std::vector<const DrawingObject *> RecordsUpToId(std::int32_t lastId) {
  std::vector<const DrawingObject *> records;
  for (const DrawingObject &object : shell::ObjectList) {
    if (object.Page == Globals.CurrentPage) {
      records.push_back(&object);
    }
    if (object.Id == lastId) {
      break;
    }
  }
  return records;
}

} // namespace

SheetExtent RenderCurrentPage(const DrawStyle &style) {
  ForgetDrawnBox();
  const Render render{CurrentPageRecords(), style, runtime::CurrentDrawTarget()};
  ResetSeriesPath();
  if (Globals.LayerView != kAllLayers) {
    return DrawLayerView(render);
  }
  const SheetExtent sheet = DrawPageBackground(style);
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    DrawScriptPage(render);
    return sheet;
  }
  DrawSheetPasses(render, sheet);
  return sheet;
}

void RedrawBoard(int canvas, shell::BoardSpriteList &sprites) {
  runtime::EndDrawing();
  if (!runtime::BeginDrawing(runtime::GetCanvasDrawTarget(canvas))) {
    return;
  }
  // A clip left by the last render must not cut the sheet or the page cache.
  runtime::UnclipDrawing();
  if (Globals.QuickRedraw == 1) {
    DrawQuickRedraw(sprites);
    return;
  }
  const DrawStyle style = BoardDrawStyle();
  LayOutCurrentPage(style);
  KeepBoardSheetMargins(RenderCurrentPage(style));
  // The render drew the whole canvas: no part of it is behind any more.
  runtime::SetCanvasStaleRegion(canvas, QRegion());
}

void RedrawObjectsUpToId(int canvas, std::int32_t lastId) {
  runtime::EndDrawing();
  const runtime::DrawTarget target = runtime::GetCanvasDrawTarget(canvas);
  if (!runtime::BeginDrawing(target)) {
    return;
  }
  runtime::UnclipDrawing();
  const DrawStyle style = BoardDrawStyle();
  LayOutPageRecords(RecordsUpToId(lastId), style);
  ForgetDrawnBox();
  ResetSeriesPath();
  DrawPageBackground(style);
  for (const DrawingObject &object : shell::ObjectList) {
    if (object.Page == Globals.CurrentPage) {
      if (!runtime::IsDrawing() || runtime::CurrentDrawTarget() != target) {
        runtime::BeginDrawing(target);
      }
      DrawObject(object, style);
    }
    if (object.Id == lastId) {
      break;
    }
  }
  if (!runtime::IsDrawing() || runtime::CurrentDrawTarget() != target) {
    runtime::BeginDrawing(target);
  }
  sheets::DrawSheetFrame(style.Sheet);
  runtime::EndDrawing();
  // The replay drew the whole canvas; no part left behind may be caught up from the page cache.
  runtime::SetCanvasStaleRegion(canvas, QRegion());
}

} // namespace board
