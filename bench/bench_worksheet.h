#pragma once
// The large worksheet the format and close benchmarks write: lines, arcs, series, texts and
// pictures with typical coordinates, in groups of four, over three layers.

namespace benchsupport {

// Resets the data model and fills ObjectList with `objects` objects of an A4 landscape
// sheet, `objectsPerPage` on each page from page 1 on.
void FillBenchWorksheet(int objects, int objectsPerPage);

} // namespace benchsupport
