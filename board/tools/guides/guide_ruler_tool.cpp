#include "board/tools/guide_ruler_tool.h"

#include "board/instruments/instrument_rebuilds.h"
#include "board/instruments/sprite_replacement.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_sprites.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace Items = shell::ItemNumbers;
namespace Names = shell::BoardItemNames;
using shell::Globals;

constexpr qint64 kPressed = 1;

enum class Parking { BelowSheet, RightOfSheet };

// One guide ruler: its sprite, its View item, its tool button and where it is parked.
struct GuideRulerRow {
  QStringView Name;
  int Item;
  int Button;
  Parking ParkedAt;
};

constexpr std::array kGuideRulers{
    GuideRulerRow{Names::HorizontalGuideRuler, Items::ShowHorizontalGuideRuler, C::GuideRulerHorizontalButton,
                  Parking::BelowSheet},
    GuideRulerRow{Names::VerticalGuideRuler, Items::ShowVerticalGuideRuler, C::GuideRulerVerticalButton,
                  Parking::RightOfSheet},
    GuideRulerRow{Names::RotatableGuideRuler, Items::ShowRotatableGuideRuler, C::GuideRulerObliqueButton,
                  Parking::RightOfSheet},
};

constexpr int kObjectControlShown[] = {C::StepMoveLeft,   C::StepMoveUp, C::StepMoveDown, C::StepMoveRight,
                                       C::StepWidthLabel, C::StepSpin,   C::StepMovePad};

bool Valid(int control) {
  return runtime::IsControlValid(control);
}
using toolcontrols::Show;

const GuideRulerRow *RowOfButton(int button) {
  for (const GuideRulerRow &row : kGuideRulers) {
    if (row.Button == button) {
      return &row;
    }
  }
  return nullptr;
}

shell::BoardSprite *FindRuler(QStringView name) {
  const auto found = FindFirstSprite(shell::BoardSprites, name);
  return found == shell::BoardSprites.items().end() ? nullptr : &*found;
}

bool ItemChecked(int item) {
  return runtime::GetMenuItemChecked(shell::MenuNumbers::MainMenu, item);
}

// The ruler returns to its home position at the current zoom.
void PlaceAtHome(shell::BoardSprite &ruler) {
  ruler.X = shell::StoredToCanvas(ruler.HomeX);
  ruler.Y = shell::StoredToCanvas(ruler.HomeY);
}

void ToggleGuideRuler(const GuideRulerRow &row) {
  const bool shown = !ItemChecked(row.Item);
  runtime::SetMenuItemChecked(shell::MenuNumbers::MainMenu, row.Item, shown);
  Show(row.Button, shown);
  if (shell::BoardSprite *ruler = FindRuler(row.Name)) {
    if (shown) {
      PlaceAtHome(*ruler);
    } else {
      ruler->HomeX = shell::CanvasToStored(ruler->X);
      ruler->HomeY = shell::CanvasToStored(ruler->Y);
      const bool below = row.ParkedAt == Parking::BelowSheet;
      ruler->X = below ? 0.0F : Globals.SheetWidth + Globals.SheetBorder;
      ruler->Y = below ? Globals.SheetHeight + Globals.SheetBorder : 0.0F;
    }
  }
  RefreshBoardFull();
}

void ShowObjectControls() {
  for (const int control : kObjectControlShown) {
    Show(control);
  }
  Show(C::ObjectControlApplyButton, false);
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, false);
  }
  if (runtime::IsWindowValid(W::Main)) {
    runtime::ActivateAppWindow(W::Main);
  }
}

} // namespace

void ActivateGuideRulerTool(int button) {
  const GuideRulerRow *row = RowOfButton(button);
  if (row == nullptr) {
    return;
  }
  if (!Globals.ActiveSpriteName.isEmpty()) {
    KeepSpriteOnStow = 0;
    StowToolSprites();
  }
  Globals.WorkMode = shell::WorkModeCodes::GuideRulers;
  SelectToolButton(button);
  Globals.ActiveSpriteName = row->Name.toString();
  if (row->Name == Names::RotatableGuideRuler) {
    Show(C::GuideRulerTurnPanel);
  }
  if (Valid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorMove);
  }
  RefreshBoardFull();
  if (ItemChecked(row->Item)) {
    if (shell::BoardSprite *ruler = FindRuler(row->Name)) {
      PlaceAtHome(*ruler);
    }
  }
  if (Valid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  if (Valid(button)) {
    runtime::SetControlState(button, kPressed);
  }
  ShowObjectControls();
  UpdateOrientationThumbnail();
}

void ToggleHorizontalGuideRuler() {
  ToggleGuideRuler(kGuideRulers[0]);
}

void ToggleVerticalGuideRuler() {
  ToggleGuideRuler(kGuideRulers[1]);
}

void ToggleRotatableGuideRuler() {
  ToggleGuideRuler(kGuideRulers[2]);
}

void TurnGuideRuler() {
  RebuildGuideRulerSprite();
  UpdateOrientationThumbnail();
}

} // namespace board
