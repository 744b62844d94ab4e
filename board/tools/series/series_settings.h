#pragma once
// What the series tools read of the tool row: the line type and the adjustable width.
namespace board {

// The stroke text of a series' end record.
inline constexpr char kSeriesEndText[] = "Ende";

// The line-type list's state, or the guide line without the list.
int SeriesLineTypeState();
// The adjustable width in board pixels at zoom level 5, read from the spins now.
float SeriesAdjustableWidthNow();

} // namespace board
