#pragma once
// How a line or curve series is stroked by its segment line kind, the board's and the printed
// page's rule alike.
#include <cstdint>
#include <optional>
#include <vector>

namespace board {

// The dash pattern of a series of that segment line kind, alternately dash and gap in board
// pixels (a dash of 0 is a dot): empty for the solid kinds (broad, thin, adjustable, guide
// line), nothing for a kind that is not stroked at all.
std::optional<std::vector<double>> SeriesDashPattern(std::int32_t lineKind);

} // namespace board
