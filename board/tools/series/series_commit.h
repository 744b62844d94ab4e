#pragma once
// The commit of a series tool's figure: its records written to the page.

namespace board {

// Writes the series, single lines or fill points under construction to the page, by the
// figure of the tool in use, and returns to idle mode.
void CommitSeriesLines();
// The figures' records: a line series or a curve series with its end record, single lines
// and fill points each as an object of its own.
void WriteLineSeriesRecords();
void WriteCurveSeriesRecords();
void WriteSingleRecords();

} // namespace board
