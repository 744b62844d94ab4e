#pragma once
// The user's list of worksheets that the start gallery shows: the preview pictures' paths as
// entries 1 to count (index 0 unused), newest first. An entry may be empty (a worksheet that
// failed to open or a preview that failed to load); it keeps its place.
#include <QString>
#include <cstdint>
#include <vector>

namespace worksheet {

// The list holds at most this many worksheets; the gallery shows one fewer and a hint.
inline constexpr int kMaxRecentWorksheets = 50;

// Puts `preview` at entry 1, the others following in their order: an entry equal to it
// (compared exactly) moves up, a new one is added; a new entry beyond the limit drops the
// oldest. The table is sized to count + 1.
void PutRecentWorksheetFirst(std::vector<QString> &paths, std::int32_t &count, const QString &preview);

// Takes entry `entry` (1 to count) out, the later entries moving up; the table is sized to
// count + 1. Entries outside the list change nothing.
void TakeOutRecentWorksheet(std::vector<QString> &paths, std::int32_t &count, int entry);

} // namespace worksheet
