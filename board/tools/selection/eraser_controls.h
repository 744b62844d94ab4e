#pragma once
// What the eraser's parts share: its panel's buttons, the object-kind combo's entry, the
// main menu's View marks and the board's redraws.
#include <algorithm>
#include <array>
#include <cstddef>

namespace board::eraser {

// Hides a control of the eraser's panel if it exists.
void Hide(int control);
template <std::size_t N> void HideAll(const std::array<int, N> &controls) {
  std::ranges::for_each(controls, Hide);
}

// The chosen entry of the object-kind combo (a single line while the combo is missing).
int KindEntry();
// The check mark of a main-menu item (the View filters).
bool Checked(int item);

// The board redrawn over the page cache (quick) or rendered anew (full).
void QuickRedrawBoard();
void FullRedrawBoard();
void SetCanvasCursor(int shape);

} // namespace board::eraser
