#pragma once
// Parking the tool sprites and drawing the instrument pictures for the current scale.
#include "shell/board_items.h"

#include <cstdint>

namespace board {

// 1: stowing only records the sprite's home position and leaves it in place; 0: also
// parks it off the sheet.
inline std::uint8_t KeepSpriteOnStow = 0;
// Stores the home position of the sprite in use (or of the markers, tapes and guide
// rulers) and parks it unless KeepSpriteOnStow says otherwise.
void StowToolSprites();
// Moves a sprite to the parking place off the sheet (its home stays).
void ParkSprite(shell::BoardSprite &sprite);

// Draws every instrument picture for the current scale and adds the sprites anew.
void BuildInstrumentImages();

} // namespace board
