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
// Deletes the current layer of the current page with its objects, without asking: the
// higher layers move one down, the sheet becomes current and the board is redrawn once.
// On the sheet itself the page's set-up records stay.
void DeleteCurrentLayer();
// Makes the first, previous, next or last layer (LayerSteps) current and shows the layered
// view with it on top; LayerView becomes the current layer, also when the step goes nowhere.
void NavigateLayers(int step);
// LayerCount := the highest layer of the current page's objects; greys "Alles auswählen".
void CountLayersOnPage();

} // namespace worksheet
