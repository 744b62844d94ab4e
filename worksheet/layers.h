#pragma once
// The transparent layers of the current page.
namespace worksheet {

// Where NavigateLayers goes.
namespace LayerSteps {
inline constexpr int First = 0;
inline constexpr int Previous = 1;
inline constexpr int Next = 2;
inline constexpr int Last = 3;
} // namespace LayerSteps

// Shows every layer of the page drawn as one sheet, the layer count in the status bar and
// the help page of the layers.
void ShowLayerCountInfo();
// Deletes the current layer of the page with its objects, after asking.
void DeleteCurrentLayer();
// Makes the first, previous, next or last layer (LayerSteps) current; LayerView stays.
void NavigateLayers(int step);

} // namespace worksheet
