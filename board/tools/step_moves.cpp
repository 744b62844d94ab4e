/*
 * Turns one press of an arrow into a move of the item in use. StepMove reads the step from the
 * spin and hands it to the current mode's own step procedure or, without one, to StepSpriteInUse,
 * which picks a rule by the active sprite's name. The bounds and distances come from the step
 * geometry; the code here applies them to the sprite, updates the globals that follow it and
 * redraws. The remaining functions move step values between the spin and the chosen-step button.
 */
#include "board/tools/step_moves.h"

#include "board/board_globals.h"
#include "board/instruments/instrument_globals.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/sprite_in_use.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_table.h"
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
// The order matters: a handle's index here is also its index in CurveHandlePoints.
constexpr std::array kCurveHandles{Names::CurveHandleA, Names::CurveHandleB, Names::CurveHandleC,
                                   Names::CurveHandleD};

int CurrentStep() {
  // Brings odd spin values into range: 0 becomes 1 and 1500 becomes 999.
  return ClampStep(static_cast<int>(runtime::GetControlState(C::StepSpin)));
}

// Returns a pointer to the list's own element, so a shift through it moves the sprite on the
// board. The first match wins, and null means that no sprite has the name.
shell::BoardSprite *FindSprite(QStringView name) {
  for (shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == name) {
      return &sprite;
    }
  }
  return nullptr;
}

// Changes one axis only: a step to the left over 6 pixels takes X from 100 to 94 and leaves Y
// alone.
void Shift(shell::BoardSprite &sprite, StepDirection d, float distance) {
  (IsHorizontal(d) ? sprite.X : sprite.Y) += StepSign(d) * distance;
}

void QuickRedrawOnce() {
  // RedrawBoard takes no argument for the quick mode, so the flag is raised just for this call and
  // ends at 0 whatever it was before.
  shell::Globals.QuickRedraw = 1;
  RedrawBoard(kCanvas, shell::BoardSprites);
  shell::Globals.QuickRedraw = 0;
}

void EnableLineButton() {
  runtime::SetControlDisabled(C::SetSquareInsertLineButton, false);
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
  // Counted against the points of the current curve: with three points and only two handles
  // inside, the press moves nothing.
  if (inside != CurvePointCount) {
    return;
  }
  for (std::size_t i = 0; i < handles.size(); ++i) {
    if (handles[i] != nullptr) {
      Shift(*handles[i], d, static_cast<float>(step + 1));
      // The stored curve points must follow the handles, and before the redraw below.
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
  // On other sheet types a box press ends here, before any redraw.
  if (isBox && !SheetCarriesBoxSteps(g.DocumentType)) {
    return;
  }
  const StepBox box{sprite.X, sprite.Y, sprite.Width, sprite.Height};
  // Tested on the place before the move; the same answer then governs the shift, the home place
  // and the redraw.
  const bool moves = ItemMayStep(item, d, CurrentStepSheet(), box, step);
  if (moves) {
    Shift(sprite, d, StepDistance(item, d, step));
  }
  const ToolSprite *rule = FindToolSprite(sprite.Name);
  // A sprite the View menu shows in every mode (a guide ruler) keeps its new place as home.
  if (moves && rule != nullptr && rule->ShownByMenuItem != 0) {
    sprite.HomeX = shell::CanvasToStored(sprite.X);
    sprite.HomeY = shell::CanvasToStored(sprite.Y);
  }
  // An instrument redraws its own preview after the step.
  if (rule != nullptr && rule->Stepped != nullptr) {
    if (moves) {
      rule->Stepped();
      EnableLineButton();
    }
    // Sprites with a Stepped procedure end here even when the bound stopped them, so the redraws
    // below are not run for them.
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
    // Unlike the other cases, the boxes are redrawn even when the bound stopped the step.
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

void RedrawBoardAfterStep() {
  QuickRedrawOnce();
}

void EnableInsertLineAfterStep() {
  EnableLineButton();
}

void StepSpriteInUse(StepDirection d, int step) {
  const QString &name = shell::Globals.ActiveSpriteName;
  shell::BoardSprite *sprite = FindSprite(name);
  if (sprite == nullptr) {
    return;
  }
  // A sprite with its own procedure comes first and gets the raw step; no bound is tested for it
  // here.
  if (const ToolSprite *own = FindToolSprite(name); own != nullptr && own->StepsItself != nullptr) {
    own->StepsItself(*sprite, d, step);
    return;
  }
  for (const QStringView handle : kCurveHandles) {
    if (name == handle) {
      StepCurveHandles(d, step);
      return;
    }
  }
  // A sprite without a Step rule stays where it is.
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
  KeepToolsCurrentSprite();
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
  // Compares the caption as text. With "12" in the spin the button becomes "12", and
  // SetStepToChosen can bring that value back later.
  if (step != QLatin1String("1")) {
    runtime::SetControlText(C::StepThirtyButton, step);
  }
}

} // namespace board
