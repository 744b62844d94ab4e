/*
 * Works out which part of the canvas is visible, scrolls the board area and moves sprites into the
 * visible part. Canvas coordinates become scroll coordinates by adding the canvas's place inside
 * the area, and the reverse by subtracting it. Requests to show a rectangle end in ScrollBoardTo,
 * which also keeps the tape measures in view when that menu item is checked.
 */
#include "board/board_view.h"

#include "board/board_settings.h"
#include "board/render/board_redraw.h"
#include "board/render/page_background.h"
#include "runtime/controls.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

constexpr int kArea = shell::ControlNumbers::BoardArea;
constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
// A script document shows its first page below the band above it.
constexpr int kScriptStartY = 75;

int Scrolled(runtime::ControlAttribute attribute) {
  return static_cast<int>(runtime::GetControlAttribute(kArea, attribute));
}

} // namespace

// Finds the scroll position for one axis. With scroll 0, view 400, start 500, length 100 and
// margin 20, the padded span is 480 to 620, so the result is 620 - 400 = 220.
int ScrollShowingSpan(int scroll, int view, double start, double length, double margin) {
  // The margin shrinks when space is short: length 380 in a view of 400 leaves a padding of 10
  // instead of 20, and a span longer than the view gets none.
  const double wanted = std::min(length + 2 * margin, static_cast<double>(view));
  const double padding = std::max(0.0, (wanted - length) / 2);
  const double low = start - padding;
  const double high = start + length + padding;
  if (low >= scroll && high <= scroll + view) {
    return scroll;
  }
  // A span that does not fit, or that begins before the view, is aligned at its start; otherwise
  // its end is brought to the view's end.
  if (high - low > view || low < scroll) {
    return std::max(0, static_cast<int>(std::floor(low)));
  }
  return std::max(0, static_cast<int>(std::ceil(high - view)));
}

void ScrollBoardToShow(double left, double top, double width, double height) {
  const QRectF shown = ShownCanvasPart();
  // Tested without the margin, so a rectangle that is just fully visible causes no scrolling.
  if (shown.isEmpty() || shown.contains(QRectF(left, top, width, height))) {
    return;
  }
  // Scroll positions are points of the area's inside, on which the canvas lies at its place.
  const double margin = shell::Globals.CellPixels;
  const int canvasX = runtime::GetControlLeft(kCanvas);
  const int canvasY = runtime::GetControlTop(kCanvas);
  const int scrollX = Scrolled(runtime::ScrollAreaX);
  const int scrollY = Scrolled(runtime::ScrollAreaY);
  const int x =
      ScrollShowingSpan(scrollX, Scrolled(runtime::ScrollAreaViewWidth), left + canvasX, width, margin);
  const int y =
      ScrollShowingSpan(scrollY, Scrolled(runtime::ScrollAreaViewHeight), top + canvasY, height, margin);
  if (x != scrollX || y != scrollY) {
    ScrollBoardTo(x, y);
  }
}

QRectF ShownCanvasPart() {
  if (!runtime::IsControlValid(kArea) || !runtime::IsControlValid(kCanvas)) {
    return {};
  }
  // The scroll position is a point of the area's inside, on which the canvas lies at its place.
  const QRectF view(Scrolled(runtime::ScrollAreaX) - runtime::GetControlLeft(kCanvas),
                    Scrolled(runtime::ScrollAreaY) - runtime::GetControlTop(kCanvas),
                    Scrolled(runtime::ScrollAreaViewWidth), Scrolled(runtime::ScrollAreaViewHeight));
  // Cut to the canvas, so the surroundings do not count as shown; the result is empty when the
  // canvas is scrolled out of view.
  return view & QRectF(0, 0, runtime::GetControlWidth(kCanvas), runtime::GetControlHeight(kCanvas));
}

void ScrollBoardTo(int x, int y) {
  if (!runtime::IsControlValid(kArea)) {
    return;
  }
  const int beforeX = Scrolled(runtime::ScrollAreaX);
  const int beforeY = Scrolled(runtime::ScrollAreaY);
  runtime::SetControlAttribute(kArea, runtime::ScrollAreaX, x);
  runtime::SetControlAttribute(kArea, runtime::ScrollAreaY, y);
  // The position is read back rather than compared with x and y, so the full render runs only if
  // the area really moved.
  if ((Scrolled(runtime::ScrollAreaX) != beforeX || Scrolled(runtime::ScrollAreaY) != beforeY) &&
      IsMainMenuItemChecked(shell::ItemNumbers::KeepTapesInView)) {
    KeepTapeMeasuresInView();
    RefreshBoardFull();
  }
}

void ShowSheetFromItsStart() {
  ScrollBoardTo(0, shell::Globals.DocumentType == shell::DocumentTypeCodes::Script ? kScriptStartY : 0);
}

QPointF PlaceInside(const QRectF &shown, QPointF place, QSizeF size) {
  const auto axis = [](double start, double end, double at, double length) {
    if (length >= end - start) {
      return start;
    }
    // The branch above guarantees start <= end - length, which clamp requires. In a range of 0 to
    // 400, a length of 100 at 350 moves to 300.
    return std::clamp(at, start, end - length);
  };
  return {axis(shown.left(), shown.right(), place.x(), size.width()),
          axis(shown.top(), shown.bottom(), place.y(), size.height())};
}

// Changes only the sprite's coordinates; redrawing is left to the caller.
void BringSpriteIntoView(shell::BoardSprite &sprite) {
  const QRectF shown = ShownCanvasPart();
  if (shown.isEmpty()) {
    return;
  }
  const QPointF place = PlaceInside(shown, {sprite.X, sprite.Y}, {sprite.Width, sprite.Height});
  sprite.X = static_cast<float>(place.x());
  sprite.Y = static_cast<float>(place.y());
}

} // namespace board
