#pragma once
// Deleting an object found by the search: whole groups on the current page, boxes with their
// lines, dimensions with their numbers and extension lines.
#include <cstdint>

namespace board {

// Removes the group's records of the current page (records of the group on other pages
// stay) and records exactly the removed ones for undo.
void DeleteGroupOnPage(std::int32_t group);
// Removes a text box, script element or calculation box with its lines on the current page,
// recorded for undo, and moves its board item off the sheet.
void DeleteBoxObject(std::int32_t group);
// Removes a dimension line with its number and extension lines on the current page and
// records exactly the removed ones for undo.
void DeleteDimensionGroup(std::int32_t id);

} // namespace board
