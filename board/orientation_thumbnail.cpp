/*
 * Keeps a small picture of the board canvas in a window of its own. Opening it makes the image and
 * the control that shows it, then redraws the board. Each update makes the same image number anew
 * at canvas size, copies the canvas in, scales it down and hands it to the control; without the
 * window an update does nothing.
 */
#include "board/orientation_thumbnail.h"

#include "board/render/board_redraw.h"
#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
using shell::Globals;

constexpr char kTitle[] = "Orientierungsfenster";
constexpr int kFirstMonitor = 0;
constexpr float kZoom10 = 10;
constexpr float kZoom20 = 20;
constexpr float kDivisorAt5 = 2;
constexpr float kDivisorAt10 = 4;
constexpr float kDivisorAt20 = 8;

// Any level other than 10 and 20 gets the divisor of level 5.
float DivisorOf(float zoomLevel) {
  if (zoomLevel == kZoom20) {
    return kDivisorAt20;
  }
  return zoomLevel == kZoom10 ? kDivisorAt10 : kDivisorAt5;
}

// The same sum as in OrientationThumbnailSize before its division, so canvas and thumbnail keep
// one proportion apart from rounding.
QSize CanvasSize() {
  return {static_cast<int>(std::lround(Globals.SheetWidth + Globals.SheetBorder / 2)),
          static_cast<int>(std::lround(Globals.SheetHeight + Globals.SheetBorder / 2))};
}

QSize CurrentThumbnailSize() {
  return OrientationThumbnailSize(Globals.SheetWidth, Globals.SheetHeight, Globals.SheetBorder,
                                  Globals.ZoomLevel);
}

} // namespace

// A sheet 1000 wide with a border of 40 at level 10 gives (1000 + 20) / 4 = 255.
QSize OrientationThumbnailSize(float sheetWidth, float sheetHeight, float sheetBorder, float zoomLevel) {
  const float divisor = DivisorOf(zoomLevel);
  return {static_cast<int>(std::lround((sheetWidth + sheetBorder / 2) / divisor)),
          static_cast<int>(std::lround((sheetHeight + sheetBorder / 2) / divisor))};
}

void OpenOrientationWindow() {
  if (runtime::IsWindowValid(W::Orientation)) {
    runtime::SetWindowHidden(W::Orientation, false);
    runtime::ActivateAppWindow(W::Orientation);
    return;
  }
  const QSize size = CurrentThumbnailSize();
  if (runtime::OpenAppWindow(W::Orientation, runtime::GetMonitorWidth(kFirstMonitor) / 2,
                             runtime::GetMonitorHeight(kFirstMonitor) / 2, size.width(), size.height(),
                             QString::fromUtf8(kTitle),
                             runtime::WindowTitleBar | runtime::WindowCloseBox) == 0) {
    return;
  }
  // The image is made before the control, which is given its number.
  runtime::MakeImage(shell::ImageNumbers::OrientationPicture, size.width(), size.height());
  runtime::CreateImageControl(C::OrientationThumbnail, 0, 0, size.width(), size.height(),
                              shell::ImageNumbers::OrientationPicture);
  runtime::SetWindowTopmost(W::Orientation, true);
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

void UpdateOrientationThumbnail() {
  if (!runtime::IsWindowValid(W::Orientation)) {
    return;
  }
  const int picture = shell::ImageNumbers::OrientationPicture;
  const QSize canvas = CanvasSize();
  const QSize size = CurrentThumbnailSize();
  runtime::MakeImage(picture, canvas.width(), canvas.height());
  // When there is no canvas picture or drawing cannot begin, the image stays as MakeImage left it
  // and is still scaled and shown.
  if (const QImage *board = runtime::CanvasPictureUpToDate(C::BoardCanvas);
      board != nullptr && runtime::BeginDrawing(runtime::GetImageDrawTarget(picture))) {
    runtime::DrawImageAt(board, 0, 0);
    runtime::EndDrawing();
  }
  runtime::ScaleImage(picture, size.width(), size.height(), true);
  if (runtime::IsControlValid(C::OrientationThumbnail)) {
    runtime::SetControlState(C::OrientationThumbnail, picture);
  }
}

void ShowOrientationWindowItem() {
  // In any other mode the item does nothing, not even raise a window that is already open.
  if (!shell::IsIdleMode(Globals.WorkMode)) {
    return;
  }
  OpenOrientationWindow();
  UpdateOrientationThumbnail();
}

} // namespace board
