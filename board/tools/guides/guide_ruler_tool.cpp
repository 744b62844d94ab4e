/*
 * Shows, hides, selects, drags and draws the three guide rulers. The tick of a ruler's item in the
 * main menu is the record of whether it is shown, and the table kGuideRulers ties that item to the
 * sprite, the tool button and the parking side. A sprite's X and Y are canvas pixels at the
 * current zoom, while HomeX and HomeY keep its position in stored units. Toggling and dragging
 * save to the home position, and showing or activating a ruler restores from it, so a ruler keeps
 * its place across a zoom change.
 */
#include "board/tools/guides/guide_ruler_tool.h"

#include "board/drags/canvas_drags.h"
#include "board/drags/drag_geometry.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/instruments/sprite_drawing.h"
#include "board/instruments/sprite_replacement.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_sprites.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "runtime/raster_drawing.h"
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
namespace M = shell::WorkModeCodes;
using shell::Globals;

constexpr qint64 kGuideRulerButtonPressed = 1;
constexpr runtime::Colour kGuideRulerLine = 0xFF008EFFu; // opaque orange

enum class Parking { BelowSheet, RightOfSheet };

// One guide ruler: its sprite, its View item, its tool button and where it is parked.
struct GuideRulerRow {
  QStringView Name;
  int Item;
  int Button;
  Parking ParkedAt;
};

// The order matters: the three toggle functions at the end address these rows by index 0, 1 and 2.
constexpr std::array kGuideRulers{
    GuideRulerRow{Names::HorizontalGuideRuler, Items::ShowHorizontalGuideRuler, C::GuideRulerHorizontalButton,
                  Parking::BelowSheet},
    GuideRulerRow{Names::VerticalGuideRuler, Items::ShowVerticalGuideRuler, C::GuideRulerVerticalButton,
                  Parking::RightOfSheet},
    GuideRulerRow{Names::RotatableGuideRuler, Items::ShowRotatableGuideRuler, C::GuideRulerObliqueButton,
                  Parking::RightOfSheet},
};

constexpr int kGuideRulerObjectControls[] = {C::StepMoveLeft,  C::StepMoveUp,     C::StepMoveDown,
                                             C::StepMoveRight, C::StepWidthLabel, C::StepSpin,
                                             C::StepMovePad};

using toolcontrols::Show;
using toolcontrols::Valid;

// Gives null for a button that belongs to none of the guide rulers; ActivateGuideRulerTool then
// does nothing.
const GuideRulerRow *RowOfButton(int button) {
  for (const GuideRulerRow &row : kGuideRulers) {
    if (row.Button == button) {
      return &row;
    }
  }
  return nullptr;
}

// The pointer leads into the shared sprite list, so changes through it move the ruler itself. It
// is null if the sprite is absent.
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

// Turns the tick over and then brings the button and the sprite into line with it. If the sprite
// is missing, the tick and the button still change.
void ToggleGuideRuler(const GuideRulerRow &row) {
  const bool shown = !ItemChecked(row.Item);
  runtime::SetMenuItemChecked(shell::MenuNumbers::MainMenu, row.Item, shown);
  Show(row.Button, shown);
  if (shell::BoardSprite *ruler = FindRuler(row.Name)) {
    if (shown) {
      PlaceAtHome(*ruler);
    } else {
      // The position has to be saved before the parking coordinates overwrite X and Y, otherwise
      // the ruler would come back at its parking place.
      ruler->HomeX = shell::CanvasToStored(ruler->X);
      ruler->HomeY = shell::CanvasToStored(ruler->Y);
      const bool below = row.ParkedAt == Parking::BelowSheet;
      // With a sheet of 800 by 600 and a border of 20, the horizontal ruler is parked at (0, 620)
      // and the other two at (820, 0).
      ruler->X = below ? 0.0F : Globals.SheetWidth + Globals.SheetBorder;
      ruler->Y = below ? Globals.SheetHeight + Globals.SheetBorder : 0.0F;
    }
  }
  RefreshBoardFull();
}

void ShowGuideRulerObjectControls() {
  for (const int control : kGuideRulerObjectControls) {
    Show(control);
  }
  // A guide ruler has nothing to apply, as its mode has no commit procedure, so the button is
  // hidden.
  Show(C::ObjectControlApplyButton, false);
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, false);
  }
  if (runtime::IsWindowValid(W::Main)) {
    runtime::ActivateAppWindow(W::Main);
  }
}

int GuideRulerCanvasRight() {
  return runtime::RoundToInteger(Globals.SheetWidth + Globals.SheetBorder);
}

int GuideRulerCanvasBottom() {
  return runtime::RoundToInteger(Globals.SheetBorder + Globals.SheetHeight);
}

constexpr ToolRow GuideRulersRow() {
  // The null procedure means that this mode commits no object; the rulers are only looked at and
  // moved.
  ToolRow row = SpriteToolRow(M::GuideRulers, nullptr);
  row.LiveFeedback = DrawGuideRulerFeedback;
  row.KeepCurrentSprite = nullptr; // the feedback finds the ruler in use by name
  row.KeepsGuideRulers = true;
  return row;
}
constexpr ToolRow kGuideRulersModes[] = {GuideRulersRow()};
// A tool button's starter takes no arguments, so each button number is built into a function of
// its own.
template <int Button> void StartGuideRuler() {
  ActivateGuideRulerTool(Button);
}
constexpr ToolButton GuideRulerButton(int button, ToolProcedure starter) {
  return {.Button = button, .WritesRestorePoint = false, .Starter = starter};
}
constexpr ToolButton kGuideRulersButtons[] = {
    GuideRulerButton(C::GuideRulerHorizontalButton, StartGuideRuler<C::GuideRulerHorizontalButton>),
    GuideRulerButton(C::GuideRulerVerticalButton, StartGuideRuler<C::GuideRulerVerticalButton>),
    GuideRulerButton(C::GuideRulerObliqueButton, StartGuideRuler<C::GuideRulerObliqueButton>),
};
// Listed as an option panel of the whole tool, though ActivateGuideRulerTool shows it only for the
// rotatable ruler.
constexpr int kGuideRulersPanels[] = {C::GuideRulerTurnPanel};
// All three share one drag function, which tells them apart by the Step value given here. An entry
// without a Step could not be dragged.
constexpr ToolSprite kGuideRulersSprites[] = {
    {.Name = Names::HorizontalGuideRuler,
     .Drag = DragGuideRuler,
     .Step = StepItem::HorizontalGuideRuler,
     .ShownByMenuItem = Items::ShowHorizontalGuideRuler},
    {.Name = Names::RotatableGuideRuler,
     .Drag = DragGuideRuler,
     .Step = StepItem::RotatableGuideRuler,
     .ShownByMenuItem = Items::ShowRotatableGuideRuler},
    {.Name = Names::VerticalGuideRuler,
     .Drag = DragGuideRuler,
     .Step = StepItem::VerticalGuideRuler,
     .ShownByMenuItem = Items::ShowVerticalGuideRuler},
};

} // namespace

constinit const ToolDescriptor kGuideRulersTool{.Name = "guide rulers",
                                                .Modes = kGuideRulersModes,
                                                .Buttons = kGuideRulersButtons,
                                                .OptionPanels = kGuideRulersPanels,
                                                .Sprites = kGuideRulersSprites};

// Makes the button's ruler the sprite in use and sets up cursor, panels and controls for it. It
// does not change the menu tick, so selecting a ruler does not show a hidden one.
void ActivateGuideRulerTool(int button) {
  const GuideRulerRow *row = RowOfButton(button);
  if (row == nullptr) {
    return;
  }
  // Whatever sprite the previous tool left active is stowed before the new name is set below.
  // KeepSpriteOnStow is cleared first because another tool, such as the guide lines, may have left
  // it at 1.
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
  // Only a ruler that is ticked as shown goes to its home position; a hidden one stays parked
  // beside the sheet.
  if (ItemChecked(row->Item)) {
    if (shell::BoardSprite *ruler = FindRuler(row->Name)) {
      PlaceAtHome(*ruler);
    }
  }
  // Drawn again because the ruler may have moved since the full refresh above.
  if (Valid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  if (Valid(button)) {
    runtime::SetControlState(button, kGuideRulerButtonPressed);
  }
  ShowGuideRulerObjectControls();
  UpdateOrientationThumbnail();
}

// Moves the ruler under the drag to the candidate corner if that lies within its bounds. A corner
// outside is ignored, not clamped, so the ruler stays at the last position that was accepted.
void DragGuideRuler(const BoardInput &input) {
  shell::BoardSprite *sprite = SpriteUnderDrag();
  if (sprite == nullptr) {
    return;
  }
  // The ruler's step rule names which guide ruler it is.
  const ToolSprite *rule = FindToolSprite(sprite->Name);
  if (rule == nullptr || !rule->Step.has_value()) {
    return;
  }
  // The bounds depend on which ruler it is and on its width, and there may be none, in which case
  // the ruler does not move.
  const auto bounds = GuideRulerBounds(CurrentSheetFrame(), *rule->Step, sprite->Width);
  const FloatPoint corner = DragCandidateCorner(input);
  if (bounds && bounds->Holds(corner.X, corner.Y)) {
    sprite->X = corner.X;
    sprite->Y = corner.Y;
    // The home position follows each accepted move; without this, the next activation would put
    // the ruler back where it was before the drag.
    sprite->HomeX = shell::CanvasToStored(corner.X);
    sprite->HomeY = shell::CanvasToStored(corner.Y);
  }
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
  // The sprite is rebuilt before the thumbnail is updated, so the thumbnail is refreshed after the
  // turn has taken effect.
  RebuildGuideRulerSprite();
  UpdateOrientationThumbnail();
}

// Draws the picture of the ruler in use and, for the horizontal and vertical ones, an orange line
// across the canvas. The active name decides which sprite counts, and sprites of other names are
// skipped.
void DrawGuideRulerFeedback(const shell::BoardSpriteList &sprites) {
  const auto &items = sprites.items();
  bool drawn = false;
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (it->Name != Globals.ActiveSpriteName) {
      continue;
    }
    for (const GuideRulerRow &ruler : kGuideRulers) {
      // The flag limits the picture to one even if several sprites carry the active name. The tick
      // is needed for the picture only, not for the line below.
      if (!drawn && it->Name == ruler.Name && ItemChecked(ruler.Item)) {
        DrawSpritePicture(*it);
        drawn = true;
      }
    }
    if (it->Name == Names::HorizontalGuideRuler) {
      // The line stands one cell in from the sprite's left edge: with X at 100 and a cell of 20 it
      // runs down the canvas at 120. The horizontal ruler thus gets an upright line.
      const int x = runtime::RoundToInteger(it->X + Globals.CellPixels);
      runtime::DrawLineBetween(x, 0, x, GuideRulerCanvasBottom(), kGuideRulerLine);
      return;
    }
    if (it->Name == Names::VerticalGuideRuler) {
      // The vertical ruler's line lies level, one cell below the sprite's top edge. The rotatable
      // ruler reaches neither branch and gets no line.
      const int y = runtime::RoundToInteger(it->Y + Globals.CellPixels);
      runtime::DrawLineBetween(0, y, GuideRulerCanvasRight(), y, kGuideRulerLine);
      return;
    }
  }
}

} // namespace board
