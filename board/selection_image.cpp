/*
 * Turns the framed part of the board into a picture of its own and shows it on the canvas as
 * selected. CaptureSelectionImage hatches the frame, makes a new board copy, cuts the frame's
 * rectangle out of it, blends the cut over the canvas and finally sets the Edit menu flags. The
 * steps share the frame through the SelectionBox globals, which must be set before the call.
 */
#include "board/selection_image.h"

#include "board/board_copy.h"
#include "board/tools/selection/eraser_geometry.h"
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"

#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Images = shell::ImageNumbers;
namespace Flag = shell::EditMenuFlag;
using shell::Globals;

constexpr runtime::Colour kMagenta = 0xFFFF00FFu;
constexpr int kHatchHeight = 1;
constexpr int kSelectionOpacity = 120;

void HatchSelection() {
  if (!runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {
    return;
  }
  const auto left = static_cast<int>(std::lround(Globals.SelectionBoxLeft));
  // The width is rounded from the difference, not from the rounded edges: 10.4 to 20.6 gives left
  // 10 and width 10. A frame with its edges swapped gives a negative width and no hatch.
  const auto width = static_cast<int>(std::lround(Globals.SelectionBoxRight - Globals.SelectionBoxLeft));
  if (width > 0) {
    for (const int row : SelectionHatchRows(Globals.SelectionBoxTop, Globals.SelectionBoxBottom)) {
      runtime::DrawBox(left, row, width, kHatchHeight, kMagenta);
    }
  }
  runtime::EndDrawing();
}

// The board-copy picture holds the board picture; the selection is cut out of it.
QRect CopyBoardAndCutSelection() {
  if (!MakeBoardCopy()) {
    // The empty rectangle tells the caller that there is nothing to cut.
    return {};
  }
  return SelectionPictureRect(Globals.SelectionBoxLeft, Globals.SelectionBoxTop, Globals.SelectionBoxRight,
                              Globals.SelectionBoxBottom, Globals.SheetBorder, BoardCopySize());
}

} // namespace

void CaptureSelectionImage() {
  HatchSelection();
  // The old picture goes even if the new cut fails, so an earlier selection is not mistaken for
  // the current one.
  if (runtime::IsImageValid(Images::SelectionCopy)) {
    runtime::DisposeImage(Images::SelectionCopy);
  }
  const QRect region = CopyBoardAndCutSelection();
  if (!region.isEmpty() && runtime::CopyImageRegion(Images::BoardCopy, Images::SelectionCopy, region.x(),
                                                    region.y(), region.width(), region.height()) != 0) {
    if (runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {
      runtime::DrawImageBlended(runtime::GetImageHandle(Images::SelectionCopy), region.x(), region.y(),
                                kSelectionOpacity);
      runtime::EndDrawing();
    }
  }
  // Reached with or without a cut picture; the flags must all be written before
  // ApplyEditMenuStates.
  auto &flags = shell::EditMenuDisableFlags;
  flags[Flag::SelectAll] = 0;
  flags[Flag::Cut] = 1;
  flags[Flag::Copy] = 1;
  flags[Flag::Paste] = 0;
  flags[Flag::Reposition] = 1;
  flags[Flag::Delete] = 1;
  shell::ApplyEditMenuStates();
}

} // namespace board
