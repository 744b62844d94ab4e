#include "worksheet/layers.h"

#include "runtime/core/seams.h"

namespace worksheet {

void ShowLayerCountInfo() {
  // not yet built: draws all layers as one, sets every edit flag, writes the layer count
  // into the status bar, shows the layers' help page and refreshes the board
  runtime::NotBuilt("ShowLayerCountInfo");
}

void DeleteCurrentLayer() {
  runtime::NotBuilt("DeleteCurrentLayer");
}

void NavigateLayers(int step) {
  runtime::NotBuilt("NavigateLayers", QString::number(step));
}

} // namespace worksheet
