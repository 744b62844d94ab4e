#pragma once
// The five further text layers of a task box drawn on the board, beside its main field
// (calc_box_text.h). Each draws its layer's whole text at the tool anchor on the output the
// caller opened (the board canvas when none is open), highlighted in magenta when
// `highlight` is 1, for a record of object kind `kind` (or the working mode of the typed box);
// `mode` is the caller's variant: 2 for a stored box's fraction bars.
#include <cstdint>

namespace arithmetic::host {

// Field 5 (LargeCharText): one large character per cell.
void DrawTaskLayerLarge(std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind);
// Field 6 (TwoPerCellText): two characters per cell.
void DrawTaskLayerTwoPerCell(std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind);
// Field 7 (LargeLoweredText): one large character per cell, one cell lower.
void DrawTaskLayerLargeLowered(std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind);
// Field 8 (ThreePerCellText): three characters per cell.
void DrawTaskLayerThreePerCell(std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind);
// Field 9 (FractionBarText): the horizontal bars of fractions.
void DrawTaskLayerFractionBars(std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind);

} // namespace arithmetic::host
