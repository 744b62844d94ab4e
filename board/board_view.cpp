#include "board/board_view.h"

#include "runtime/controls.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <algorithm>
#include <cmath>

namespace board {

int ScrollShowingSpan(int scroll, int view, double start, double length, double margin) {
  const double wanted = std::min(length + 2 * margin, static_cast<double>(view));
  const double padding = std::max(0.0, (wanted - length) / 2);
  const double low = start - padding;
  const double high = start + length + padding;
  if (low >= scroll && high <= scroll + view) {
    return scroll;
  }
  if (high - low > view || low < scroll) {
    return std::max(0, static_cast<int>(std::floor(low)));
  }
  return std::max(0, static_cast<int>(std::ceil(high - view)));
}

void ScrollBoardToShow(double left, double top, double width, double height) {
  constexpr int kArea = shell::ControlNumbers::BoardArea;
  if (!runtime::IsControlValid(kArea)) {
    return;
  }
  const double margin = shell::Globals.CellPixels;
  const auto scrollX = static_cast<int>(runtime::GetControlAttribute(kArea, runtime::ScrollAreaX));
  const auto scrollY = static_cast<int>(runtime::GetControlAttribute(kArea, runtime::ScrollAreaY));
  const int x = ScrollShowingSpan(scrollX, runtime::GetControlWidth(kArea), left, width, margin);
  const int y = ScrollShowingSpan(scrollY, runtime::GetControlHeight(kArea), top, height, margin);
  if (x != scrollX) {
    runtime::SetControlAttribute(kArea, runtime::ScrollAreaX, x);
  }
  if (y != scrollY) {
    runtime::SetControlAttribute(kArea, runtime::ScrollAreaY, y);
  }
}

} // namespace board
