/*
 * Both functions first size the table from the count, so that entry positions are valid iterators,
 * and then edit it in place.
 */
#include "worksheet/recent_worksheets.h"

#include <algorithm>

namespace worksheet {

namespace {

// Entries 1 to count exist, whatever size the table had when it came in.
void SizeFor(std::vector<QString> &paths, std::int32_t count) {
  paths.resize(static_cast<std::size_t>(count) + 1);
}

} // namespace

void PutRecentWorksheetFirst(std::vector<QString> &paths, std::int32_t &count, const QString &preview) {
  count = std::max(count, 0);
  SizeFor(paths, count);
  const auto first = paths.begin() + 1;
  const auto end = paths.end();
  const auto found = std::find(first, end, preview);
  if (found != end) {
    // With A, B, C and C found, the rotation gives C, A, B; the count stays.
    std::rotate(first, found, found + 1);
    return;
  }
  paths.insert(first, preview);
  // At 50 entries the insertion makes 52 slots; the count stays 50 and sizing to 51 drops the
  // oldest.
  count = std::min(count + 1, kMaxRecentWorksheets);
  SizeFor(paths, count);
}

void TakeOutRecentWorksheet(std::vector<QString> &paths, std::int32_t &count, int entry) {
  SizeFor(paths, std::max(count, 0));
  if (entry < 1 || entry > count) {
    return;
  }
  paths.erase(paths.begin() + entry);
  --count;
  SizeFor(paths, count);
}

} // namespace worksheet
