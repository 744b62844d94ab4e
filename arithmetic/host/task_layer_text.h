#pragma once
// The five further text layers of a task box drawn on the board, beside its main field
// (calc_box_text.h). Each draws its layer's whole text of the box at the box's corner on the
// output the caller opened (the board canvas when none is open), highlighted in magenta when
// `highlight` is 1, for a record of object kind `kind` (or the working mode of the typed box);
// `mode` is the caller's variant: 2 for a stored box's fraction bars.
#include "arithmetic/host/calc_box_texts.h"

#include <cstdint>

namespace arithmetic::host {

// Field 5 (LargeChar): one large character per cell.
void DrawTaskLayerLarge(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight,
                        std::uint8_t kind);
// Field 6 (TwoPerCell): two characters per cell.
void DrawTaskLayerTwoPerCell(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight,
                             std::uint8_t kind);
// Field 7 (LargeLowered): one large character per cell, one cell lower.
void DrawTaskLayerLargeLowered(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight,
                               std::uint8_t kind);
// Field 8 (ThreePerCell): three characters per cell.
void DrawTaskLayerThreePerCell(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight,
                               std::uint8_t kind);
// Field 9 (FractionBars): the horizontal bars of fractions.
void DrawTaskLayerFractionBars(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight,
                               std::uint8_t kind);

} // namespace arithmetic::host
