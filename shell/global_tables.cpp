/*
 * Gives the shared tables their start values and guards indexed writes to those that can grow.
 * CreateGlobalTables sizes them at start-up; afterwards a setter checks the index, enlarges the
 * table if needed and then stores, refusing only negative indices. The three script-row tables
 * keep one size, so a single limit serves them all. The step history has its own growth test.
 */
#include "shell/global_tables.h"

#include <algorithm>

namespace shell {
namespace {

constexpr std::int32_t kLightGrey = 0xC0C0C0;
constexpr std::int32_t kGuideLineStyle = 0;
constexpr std::int32_t kWideSolidStyle = 1;
constexpr std::int32_t kObliqueOrientation = 2;
constexpr std::int32_t kDimensionStartPlacement = 2;

constexpr ToolSettingsTable MakeToolSettingsDefaults() {
  // Value initialisation leaves the rows not set below, 11 to 15, at zero.
  ToolSettingsTable table{};
  const std::array<std::int32_t, ToolSettingsColumn::Count> greyGuides{kGuideLineStyle, kLightGrey, 0};
  for (int row : {ToolSettingsRow::GuideLines, ToolSettingsRow::SetSquare, ToolSettingsRow::Compass,
                  ToolSettingsRow::ThreePointCurve, ToolSettingsRow::FourPointCurve, ToolSettingsRow::Fill,
                  ToolSettingsRow::SingleLines, ToolSettingsRow::LineSeries, ToolSettingsRow::CurveSeries}) {
    table[static_cast<std::size_t>(row)] = greyGuides;
  }
  table[ToolSettingsRow::MarkerLine] = {kWideSolidStyle, 0, kObliqueOrientation};
  table[ToolSettingsRow::Dimension] = {kGuideLineStyle, kDimensionStartPlacement, kObliqueOrientation};
  return table;
}

// Gives the table the indices 0 to newLimit, keeping its contents.
template <typename T> void GrowTo(std::vector<T> &table, int newLimit) {
  // New entries are value-initialised, so skipped indices read as 0 or a blank record. A smaller
  // limit would cut entries off; both callers pass one above the current limit.
  table.resize(static_cast<std::size_t>(newLimit) + 1);
}

// The script-row tables grow when the row to record reaches the limit (one early).
bool PrepareScriptRow(int row) {
  if (row < 0) {
    return false;
  }
  // Row 10 at the start limit of 10 gives a new limit of 19, so 20 entries. Whichever setter meets
  // a new row first enlarges all three tables, and the other two then find room.
  if (row >= ScriptRowGrowLimit()) {
    const int newLimit = row - 1 + kGrowStep;
    GrowTo(ScriptRowIds, newLimit);
    GrowTo(ScriptRowTops, newLimit);
    GrowTo(ScriptRowBottoms, newLimit);
  }
  return true;
}

} // namespace

const ToolSettingsTable ToolSettingsDefaults = MakeToolSettingsDefaults();

void SetToolSettingsDefaults() {
  ToolSettings = ToolSettingsDefaults;
}

bool SetGalleryPath(int controlNumber, const QString &path) {
  if (controlNumber < 0) {
    return false;
  }
  // One step may not be enough: control 900 takes 716 entries to 816, then to 916.
  while (static_cast<std::size_t>(controlNumber) + 1 >= GalleryPaths.size()) {
    GalleryPaths.resize(GalleryPaths.size() + kGalleryPathsGrowth);
  }
  GalleryPaths[static_cast<std::size_t>(controlNumber)] = path;
  return true;
}

int ScriptRowGrowLimit() {
  return static_cast<int>(ScriptRowIds.size()) - 1;
}

bool SetScriptRowId(int row, std::int32_t id) {
  if (!PrepareScriptRow(row)) {
    return false;
  }
  ScriptRowIds[static_cast<std::size_t>(row)] = id;
  return true;
}

bool SetScriptRowTop(int row, float top) {
  if (!PrepareScriptRow(row)) {
    return false;
  }
  ScriptRowTops[static_cast<std::size_t>(row)] = top;
  return true;
}

bool SetScriptRowBottom(int row, float bottom) {
  if (!PrepareScriptRow(row)) {
    return false;
  }
  ScriptRowBottoms[static_cast<std::size_t>(row)] = bottom;
  return true;
}

void ClearScriptRows() {
  std::fill(ScriptRowIds.begin(), ScriptRowIds.end(), 0);
  std::fill(ScriptRowTops.begin(), ScriptRowTops.end(), 0.0f);
  std::fill(ScriptRowBottoms.begin(), ScriptRowBottoms.end(), 0.0f);
}

int DeletedGroupIdsLimit() {
  return static_cast<int>(DeletedGroupIds.size()) - 1;
}

bool SetDeletedGroupId(int slot, const DeletedGroupEntry &entry) {
  if (slot < 0) {
    return false;
  }
  // Unlike the script rows, the last index is used before growing: slot 10 still fits, slot 11
  // raises the limit to 20. DeletedGroupCount is left to the caller.
  if (slot > DeletedGroupIdsLimit()) {
    GrowTo(DeletedGroupIds, slot - 1 + kGrowStep);
  }
  DeletedGroupIds[static_cast<std::size_t>(slot)] = entry;
  return true;
}

void ResetDeletedGroupIds() {
  DeletedGroupIds.assign(kDeletedGroupIdsStartLimit + 1, DeletedGroupEntry{});
  // Count and position refer to the entries just blanked, so they must return to 0 with them.
  DeletedGroupCount = 0;
  DeletedGroupPosition = 0;
  SoftDeletedGroups.clear();
}

void CreateGlobalTables() {
  EditMenuDisableFlags.fill(1);
  SetToolSettingsDefaults();
  MyWorksheetPaths.assign(kMyWorksheetPathsStartSize, QString());
  MyWorksheetCount = 0;
  ExamplePaths.assign(kExamplePathsSize, QString());
  GalleryPaths.assign(kGalleryPathsStartSize, QString());
  ScriptRowIds.assign(kScriptRowStartLimit + 1, 0);
  ScriptRowTops.assign(kScriptRowStartLimit + 1, 0.0f);
  ScriptRowBottoms.assign(kScriptRowStartLimit + 1, 0.0f);
  ResetDeletedGroupIds();
  LangTexts = LangTextTable{};
  OperandRows.assign(kOperandRowsSize, QString());
}

} // namespace shell
