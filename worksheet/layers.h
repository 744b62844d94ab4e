#pragma once
// The transparent layers of the current page.
namespace worksheet {

// Shows every layer of the page drawn as one sheet, the layer count in the status bar and
// the help page of the layers.
void ShowLayerCountInfo();

} // namespace worksheet
