#pragma once
// The marks of the eraser's search: the records it hides while it runs, kept by id so that
// ClearSearchMarks (board/tools/eraser.h) releases exactly these.
#include "shell/drawing_object.h"

#include <cstdint>

namespace board::eraser {

// Hides a found record and keeps its mark.
void MarkFound(shell::DrawingObject &record);
// The same for the record with that id, found elsewhere (an object taken up into a tool).
void MarkFoundById(std::int32_t id);
// Loads a found series for editing and keeps the marks of the records that hid.
void LoadSeriesAndRecordItsMarks(std::int32_t group, std::uint8_t kind);

} // namespace board::eraser
