#include "board/tool_frame/pick_object.h"

#include "board/board_globals.h"
#include "board/drags/drag_geometry.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_table.h"
#include "primitives/vector_strokes.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/numbers.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
namespace Images = shell::ImageNumbers;

// The picture box keeps 4 mm of frame around its picture.
constexpr float kPictureInsetMm = 4.0F;

// A release here hides the object search's buttons.
constexpr std::array kReleaseHiddenButtons{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton};

void FocusEditor() {
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::FocusControl(C::BoardTextEditor);
  }
}

shell::BoardSprite *ActiveBoxSprite(QStringView name) {
  if (shell::Globals.ActiveSpriteName != name) {
    return nullptr;
  }
  auto &items = shell::BoardSprites.items();
  const auto found =
      std::ranges::find_if(items, [name](const shell::BoardSprite &s) { return s.Name == name; });
  return found != items.end() ? &*found : nullptr;
}

void ReleaseTextBox(const BoardInput &) {
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    shell::DrawTextboxPreview();
    FocusEditor();
  }
}

// The picture shown in the picture box, scaled into the box less its frame. Without a
// picture, or with a picture of no width or height, the proportional rule is skipped.
void ReleasePictureBox(const BoardInput &) {
  const shell::BoardSprite *box = ActiveBoxSprite(Names::PictureBox);
  if (box == nullptr) {
    return;
  }
  const float inset = kPictureInsetMm * shell::Globals.CellPixels / 5.0F;
  const bool loaded = runtime::IsImageValid(Images::BoxPicture);
  const int pictureWidth = loaded ? runtime::GetImageWidth(Images::BoxPicture) : 0;
  const int pictureHeight = loaded ? runtime::GetImageHeight(Images::BoxPicture) : 0;
  if (pictureWidth > 0 && pictureHeight > 0) {
    float width = box->Width - inset;
    float height = box->Height - inset;
    if (runtime::IsControlValid(C::KeepAspectCheck) && runtime::GetControlState(C::KeepAspectCheck) != 0) {
      const float proportion = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
      height = box->Width / proportion - inset;
    }
    if (width >= 1 && height >= 1) {
      runtime::DuplicateImage(Images::BoxPicture, Images::BoxPictureScaled);
      runtime::ScaleImage(Images::BoxPictureScaled, static_cast<int>(std::lround(width)),
                          static_cast<int>(std::lround(height)));
    }
  }
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::SetControlBounds(C::BoardTextEditor, static_cast<int>(std::lround(box->X)),
                              static_cast<int>(std::lround(box->Y + box->Height)),
                              static_cast<int>(std::lround(box->Width)), runtime::kKeepCoordinate);
    FocusEditor();
  }
}

void ReleaseCalcBox(const BoardInput &) {
  shell::BoardSprite *box = ActiveBoxSprite(Names::CalcBox);
  if (box == nullptr) {
    return;
  }
  const SnappedAnchor snapped = SnapToolAnchor();
  box->X = box->HomeX = snapped.X;
  box->Y = box->HomeY = snapped.Y;
}

void ReleaseNoStep(const BoardInput &) {}

void HideSearchButtons() {
  for (const int button : kReleaseHiddenButtons) {
    if (runtime::IsControlValid(button)) {
      runtime::SetControlHidden(button, true);
    }
  }
}

template <void (*Step)(const BoardInput &), ReleaseRedraw Redraw> void ReleaseTool(const BoardInput &input) {
  FinishToolRelease(input, Step, Redraw);
}

} // namespace

void FinishToolRelease(const BoardInput &input, InputProcedure step, ReleaseRedraw redraw) {
  auto &g = shell::Globals;
  LastClickPoint = MousePoint(input);
  HideSearchButtons();
  step(input);
  DragArmed = 0;
  BoxResizeMode = 0;
  // A tool whose sprite in use redraws the board itself after a release (the set square
  // turned into its new picture) says so.
  const ToolSprite *released = FindToolSprite(g.ActiveSpriteName);
  const bool redrawnByTool = released != nullptr && released->Released != nullptr && released->Released();
  if (!redrawnByTool && redraw == ReleaseRedraw::Quick) {
    g.QuickRedraw = 1;
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  g.QuickRedraw = 0;
  SetCursor(runtime::CursorArrow);
  // Only a release in the object search keeps its point for the search's button.
  g.LastReleasePointX = 0;
  g.LastReleasePointY = 0;
  UpdateOrientationThumbnail();
}

// A released box's tool anchor snapped onto the grid and kept; the box goes where its kind
// wants it from there.
SnappedAnchor SnapToolAnchor() {
  auto &g = shell::Globals;
  const SnappedAnchor snapped = SnapBoxAnchor(g.ToolAnchorX, g.ToolAnchorY, g.CellPixels);
  g.ToolAnchorX = snapped.X;
  g.ToolAnchorY = snapped.Y;
  return snapped;
}

void PickObjectAtCursor() {
  if (const ToolRow *row = FindToolRow(shell::Globals.WorkMode); row != nullptr && row->Release != nullptr) {
    row->Release(CurrentBoardInput);
  }
}

void ReleasePlacedSprite(const BoardInput &input) {
  ReleaseTool<ReleaseNoStep, ReleaseRedraw::Quick>(input);
}

void ReleaseTextBoxEntry(const BoardInput &input) {
  ReleaseTool<ReleaseTextBox, ReleaseRedraw::ByPreview>(input);
}

void ReleasePictureBoxEntry(const BoardInput &input) {
  ReleaseTool<ReleasePictureBox, ReleaseRedraw::Quick>(input);
}

void ReleaseCalcBoxEntry(const BoardInput &input) {
  ReleaseTool<ReleaseCalcBox, ReleaseRedraw::Quick>(input);
}

} // namespace board
