#include "board/tool_sprites.h"

#include "runtime/core/seams.h"

namespace board {

void StowToolSprites() {
  // not yet built: records the home positions of the tool sprites and parks them
  runtime::NotBuilt("StowToolSprites");
}

void BuildInstrumentImages() {
  // not yet built: draws the instrument pictures for the current scale and adds the sprites
  runtime::NotBuilt("BuildInstrumentImages");
}

} // namespace board
