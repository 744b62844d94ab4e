#pragma once
// The eraser's group move: a series found by the search loaded into the EditList for moving.
#include <cstdint>

namespace board {

// Loads the visible records of a stored series into the EditList for moving: 2 when
// at least one record was loaded, else 1.
std::uint8_t LoadSeriesForEditing(std::int32_t groupId, std::int32_t kind);

namespace eraser {

// Loads a found series for editing and keeps the marks of the records that hid.
void LoadSeriesAndRecordItsMarks(std::int32_t group, std::uint8_t kind);

} // namespace eraser

} // namespace board
