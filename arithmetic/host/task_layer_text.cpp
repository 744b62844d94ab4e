#include "arithmetic/host/task_layer_text.h"

#include "runtime/core/seams.h"

namespace arithmetic::host {

void DrawTaskLayerLarge(std::uint8_t /*mode*/, std::uint8_t /*highlight*/, std::uint8_t /*kind*/) {
  // not yet built: the task box's layer of large characters on the board
  runtime::NotBuilt("DrawTaskLayerLarge");
}

void DrawTaskLayerTwoPerCell(std::uint8_t /*mode*/, std::uint8_t /*highlight*/, std::uint8_t /*kind*/) {
  // not yet built: the task box's layer of two characters per cell on the board
  runtime::NotBuilt("DrawTaskLayerTwoPerCell");
}

void DrawTaskLayerLargeLowered(std::uint8_t /*mode*/, std::uint8_t /*highlight*/, std::uint8_t /*kind*/) {
  // not yet built: the task box's layer of large lowered characters on the board
  runtime::NotBuilt("DrawTaskLayerLargeLowered");
}

void DrawTaskLayerThreePerCell(std::uint8_t /*mode*/, std::uint8_t /*highlight*/, std::uint8_t /*kind*/) {
  // not yet built: the task box's layer of three characters per cell on the board
  runtime::NotBuilt("DrawTaskLayerThreePerCell");
}

void DrawTaskLayerFractionBars(std::uint8_t /*mode*/, std::uint8_t /*highlight*/, std::uint8_t /*kind*/) {
  // not yet built: the task box's layer of fraction bars on the board
  runtime::NotBuilt("DrawTaskLayerFractionBars");
}

} // namespace arithmetic::host
