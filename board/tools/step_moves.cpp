#include "board/tools/step_moves.h"

#include "board/board_globals.h"
#include "board/instruments/instrument_globals.h"
#include "board/orientation_thumbnail.h"
#include "board/page_ruler_geometry.h"
#include "board/render/board_redraw.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/series/series_group_move.h"
#include "board/tools/step_moves_geometry.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <array>
#include <cmath>
#include <optional>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;

constexpr int kCanvas = C::BoardCanvas;
constexpr std::array kCurveHandles{Names::CurveHandleA, Names::CurveHandleB, Names::CurveHandleC,
                                   Names::CurveHandleD};

int CurrentStep() {
  return ClampStep(static_cast<int>(runtime::GetControlState(C::StepSpin)));
}

shell::BoardSprite *FindSprite(QStringView name) {
  for (shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == name) {
      return &sprite;
    }
  }
  return nullptr;
}

void Shift(shell::BoardSprite &sprite, StepDirection d, float distance) {
  (IsHorizontal(d) ? sprite.X : sprite.Y) += StepSign(d) * distance;
}

void QuickRedrawOnce() {
  shell::Globals.QuickRedraw = 1;
  RedrawBoard(kCanvas, shell::BoardSprites);
  shell::Globals.QuickRedraw = 0;
}

void EnableLineButton() {
  runtime::SetControlDisabled(C::SetSquareInsertLineButton, false);
}

} // namespace

void StepMovedSeries(StepDirection d, int step) {
  MarkerFrom.X = static_cast<float>(step);
  shell::Globals.QuickRedraw = 1;
  RedrawBoard(kCanvas, shell::BoardSprites);
  MoveSeriesGroupByStep(shell::Globals.MovedObjectId, static_cast<int>(d));
}

namespace {

// The page rulers move only along their own axis, inside the stretch of the sheet that
// holds them; their field shows the reading of the new place, or the last reading when
// the ruler stays.
void StepPageRuler(shell::BoardSprite &ruler, PageRuler which, StepDirection d, int step) {
  const PageRulerSheet sheet = CurrentPageRulerSheet();
  float &place = which == PageRuler::Vertical ? ruler.X : ruler.Y;
  if (const auto span = PageRulerSpanAt(which, sheet, place)) {
    place += StepSign(d) * static_cast<float>(step + 1);
    const int reading = PageRulerReading(*span, place, sheet.Cell);
    RulerDistanceText = QString::number(reading);
    (which == PageRuler::Vertical ? VerticalRulerReading : HorizontalRulerReading) =
        static_cast<float>(std::abs(reading));
  }
  const int field = which == PageRuler::Vertical ? C::VerticalRulerSpin : C::HorizontalRulerSpin;
  runtime::SetControlText(field, PageRulerFieldText(RulerDistanceText));
  QuickRedrawOnce();
}

// The two segment markers move together or not at all; each takes its new place as home.
void StepMarkers(shell::BoardSprite &active, StepDirection d, int step) {
  const StepSheet sheet = CurrentStepSheet();
  const auto coordinate = [d](const shell::BoardSprite &s) { return IsHorizontal(d) ? s.X : s.Y; };
  if (!MarkerMayStep(d, sheet, coordinate(active), step)) {
    return;
  }
  const QStringView otherName =
      active.Name == Names::SegmentStartMarker ? Names::SegmentEndMarker : Names::SegmentStartMarker;
  shell::BoardSprite *other = FindSprite(otherName);
  if (other == nullptr || !MarkerMayStep(d, sheet, coordinate(*other), step)) {
    return;
  }
  for (shell::BoardSprite *marker : {other, &active}) {
    Shift(*marker, d, static_cast<float>(step + 1));
    marker->HomeX = shell::CanvasToStored(marker->X);
    marker->HomeY = shell::CanvasToStored(marker->Y);
  }
  QuickRedrawOnce();
  EnableLineButton();
}

// The curve handles move together, and only when every handle of the curve is inside.
void StepCurveHandles(StepDirection d, int step) {
  const StepSheet sheet = CurrentStepSheet();
  std::array<shell::BoardSprite *, kCurveHandles.size()> handles{};
  int inside = 0;
  for (std::size_t i = 0; i < kCurveHandles.size(); ++i) {
    handles[i] = FindSprite(kCurveHandles[i]);
    if (handles[i] != nullptr &&
        CurveHandleMayStep(d, sheet, IsHorizontal(d) ? handles[i]->X : handles[i]->Y, step)) {
      ++inside;
    }
  }
  if (inside != CurvePointCount) {
    return;
  }
  for (std::size_t i = 0; i < handles.size(); ++i) {
    if (handles[i] != nullptr) {
      Shift(*handles[i], d, static_cast<float>(step + 1));
      CurveHandlePoints[i] = {handles[i]->X, handles[i]->Y};
    }
  }
  QuickRedrawOnce();
  EnableLineButton();
}

// An instrument, a box or a guide ruler, each moved by its own rule.
void StepRuledSprite(shell::BoardSprite &sprite, StepItem item, StepDirection d, int step) {
  shell::GlobalState &g = shell::Globals;
  const bool isBox = item == StepItem::CalcBox || item == StepItem::ActionBox;
  if (isBox && !SheetCarriesBoxSteps(g.DocumentType)) {
    return;
  }
  const StepBox box{sprite.X, sprite.Y, sprite.Width, sprite.Height};
  const bool moves = ItemMayStep(item, d, CurrentStepSheet(), box, step);
  if (moves) {
    Shift(sprite, d, StepDistance(item, d, step));
  }
  // An instrument redraws its own preview after the step.
  if (const ToolSprite *rule = FindToolSprite(sprite.Name); rule != nullptr && rule->Stepped != nullptr) {
    if (moves) {
      rule->Stepped();
      EnableLineButton();
    }
    return;
  }
  switch (item) {
  case StepItem::TextBox:
    if (moves) {
      g.QuickRedraw = 1;
      shell::DrawTextboxPreview();
    }
    break;
  case StepItem::CalcBox:
  case StepItem::ActionBox:
    if (moves) {
      (IsHorizontal(d) ? g.ToolAnchorX : g.ToolAnchorY) = IsHorizontal(d) ? sprite.X : sprite.Y;
    }
    g.QuickRedraw = 1;
    RedrawBoard(kCanvas, shell::BoardSprites);
    break;
  default:
    if (moves) {
      QuickRedrawOnce();
    }
    break;
  }
}

} // namespace

void StepSpriteInUse(StepDirection d, int step) {
  const QString &name = shell::Globals.ActiveSpriteName;
  shell::BoardSprite *sprite = FindSprite(name);
  if (sprite == nullptr) {
    return;
  }
  if (name == Names::VerticalPageRuler || name == Names::HorizontalPageRuler) {
    const PageRuler which = name == Names::VerticalPageRuler ? PageRuler::Vertical : PageRuler::Horizontal;
    if (IsHorizontal(d) == (which == PageRuler::Vertical)) {
      StepPageRuler(*sprite, which, d, step);
    }
    return;
  }
  if (name == Names::SegmentStartMarker || name == Names::SegmentEndMarker) {
    StepMarkers(*sprite, d, step);
    return;
  }
  for (const QStringView handle : kCurveHandles) {
    if (name == handle) {
      StepCurveHandles(d, step);
      return;
    }
  }
  if (const ToolSprite *rule = FindToolSprite(name); rule != nullptr && rule->Step.has_value()) {
    StepRuledSprite(*sprite, *rule->Step, d, step);
  }
}

namespace {

void StepMove(StepDirection d) {
  runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
  const int step = CurrentStep();
  const ToolRow *row = FindToolRow(shell::Globals.WorkMode);
  (row != nullptr && row->StepMove != nullptr ? row->StepMove : StepSpriteInUse)(d, step);
  UpdateOrientationThumbnail();
}

} // namespace

void StepMoveLeft() {
  StepMove(StepDirection::Left);
}

void StepMoveRight() {
  StepMove(StepDirection::Right);
}

void StepMoveUp() {
  StepMove(StepDirection::Up);
}

void StepMoveDown() {
  StepMove(StepDirection::Down);
}

void SetStepToOne() {
  runtime::SetControlText(C::StepSpin, QStringLiteral("1"));
}

void SetStepToChosen() {
  runtime::SetControlText(C::StepSpin, runtime::GetControlText(C::StepThirtyButton));
}

void TransferStep() {
  const QString step = runtime::GetControlText(C::StepSpin);
  if (step != QLatin1String("1")) {
    runtime::SetControlText(C::StepThirtyButton, step);
  }
}

} // namespace board
