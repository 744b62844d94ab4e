#pragma once
// The global tables made at start-up, with their sizes, start values and growth rules.
// Tables are indexed as the program always has (index 0 exists, most are used from 1).
// Reads outside a table give an empty value; every write goes through an accessor that
// either grows the table by its rule or refuses, so nothing is written past a table's end.
#include "shell/numbers.h"

#include <QString>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace shell {

// --- Edit menu flags: 1 = the item is greyed. Entries in this order:
namespace EditMenuFlag {
inline constexpr int SelectAll = 0;
inline constexpr int Cut = 1;
inline constexpr int Copy = 2;
inline constexpr int Paste = 3;
inline constexpr int Reposition = 4;
inline constexpr int Delete = 5;
inline constexpr int Count = 6;
} // namespace EditMenuFlag
inline constexpr std::array<int, EditMenuFlag::Count> EditMenuFlagItems{
    ItemNumbers::SelectAll, ItemNumbers::Cut,        ItemNumbers::Copy,
    ItemNumbers::Paste,     ItemNumbers::Reposition, ItemNumbers::DeleteItem};
inline std::array<std::int32_t, EditMenuFlag::Count> EditMenuDisableFlags{};

// --- Per-tool line settings: 16 rows of line-style state, colour, line orientation.
namespace ToolSettingsRow {
inline constexpr int GuideLines = 0;      // button 429
inline constexpr int MarkerLine = 1;      // button 437; the timber tool shares its orientation
inline constexpr int SetSquare = 2;       // 423
inline constexpr int Compass = 3;         // 450
inline constexpr int ThreePointCurve = 4; // 428
inline constexpr int FourPointCurve = 5;  // 426
inline constexpr int Dimension = 6;       // 436; the colour column holds DimensionTextPlacement
inline constexpr int Fill = 7;            // 422
inline constexpr int SingleLines = 8;     // 439
inline constexpr int LineSeries = 9;      // 438
inline constexpr int CurveSeries = 10;    // 427
inline constexpr int Count = 16;          // rows 11 to 15 are not used
} // namespace ToolSettingsRow
namespace ToolSettingsColumn {
inline constexpr int LineStyle = 0;
inline constexpr int Colour = 1;
inline constexpr int Orientation = 2;
inline constexpr int Count = 3;
} // namespace ToolSettingsColumn
using ToolSettingsTable =
    std::array<std::array<std::int32_t, ToolSettingsColumn::Count>, ToolSettingsRow::Count>;
inline ToolSettingsTable ToolSettings{};
// Every drawing tool but the marker line starts with light-grey guide lines.
extern const ToolSettingsTable ToolSettingsDefaults;
void SetToolSettingsDefaults();

// --- The user's worksheets shown in the start gallery: entries 1 to MyWorksheetCount.
inline constexpr int kMyWorksheetPathsStartSize = 51;
inline std::vector<QString> MyWorksheetPaths;
inline std::int32_t MyWorksheetCount = 0;

// --- Template and example pictures of the start gallery, indices 0 to 50.
inline constexpr int kExamplePathsSize = 51;
inline std::vector<QString> ExamplePaths;

// --- Worksheet file of each gallery thumbnail, indexed by the thumbnail's control number.
// 716 entries at first; before a thumbnail takes the last index the table grows by 100.
inline constexpr int kGalleryPathsStartSize = 716;
inline constexpr int kGalleryPathsGrowth = 100;
inline std::vector<QString> GalleryPaths;
// Stores a thumbnail's path, growing the table first; refuses (false) negative numbers.
bool SetGalleryPath(int controlNumber, const QString &path);

// --- Script rows drawn last, from index 1: three tables of one shared size. GrowLimit is
// their highest index, 10 at first; recording row r >= GrowLimit first raises it to
// r + 9 (the row count before the new row plus 10), keeping the contents.
inline constexpr int kScriptRowStartLimit = 10;
inline constexpr int kGrowStep = 10;
inline std::vector<std::int32_t> ScriptRowIds;
inline std::vector<float> ScriptRowTops;
inline std::vector<float> ScriptRowBottoms;
int ScriptRowGrowLimit();
bool SetScriptRowId(int row, std::int32_t id);
bool SetScriptRowTop(int row, float top);
bool SetScriptRowBottom(int row, float bottom);
// Every entry back to 0; the size stays.
void ClearScriptRows();

// --- The step history of a script document (DeletedGroupIds): entries 1 to
// DeletedGroupCount, entries 1 to DeletedGroupPosition done, the ones above taken back.
// Each entry names a group, the step it belongs to (one step may have several entries,
// which undo and redo toggle together) and whether the step hid the group (a deletion, a
// replaced version) or showed it (a new element). Its capacity is its own: 11 entries at
// first and after a worksheet closes; writing past the end grows it to the entries in use
// + 10 first.
struct DeletedGroupEntry {
  std::int32_t GroupId = 0;
  std::int32_t Step = 0;
  bool Hides = false;
};
inline constexpr int kDeletedGroupIdsStartLimit = 10;
inline std::vector<DeletedGroupEntry> DeletedGroupIds;
inline std::int32_t DeletedGroupCount = 0;
inline std::int32_t DeletedGroupPosition = 0;
// The groups the history keeps hidden now: set by each deletion and replacement, flipped
// by each undo and redo of them. Whoever shows a whole group again asks first.
inline std::set<std::int32_t> SoftDeletedGroups;
int DeletedGroupIdsLimit();
bool SetDeletedGroupId(int slot, const DeletedGroupEntry &entry);
// Empties the history: its start size, count and position 0, no group hidden.
void ResetDeletedGroupIds();

// --- Interface texts from the language file.
inline constexpr int kLangTextRows = 101;
inline constexpr int kLangTextColumns = 8;
using LangTextTable = std::array<std::array<QString, kLangTextColumns>, kLangTextRows>;
inline LangTextTable LangTexts;

// --- Tables of written arithmetic.
inline constexpr int kOperandRowsSize = 101;
inline std::vector<QString> OperandRows;
// The written arithmetic's own tables (its lines and cells) live in its state record.

// Makes every table at its start size with its start values (edit items all greyed,
// tool settings at their defaults, everything else empty or 0).
void CreateGlobalTables();

// Bounds-checked access for the tables that do not grow.
template <typename T> T TableEntry(const std::vector<T> &table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
    return T{};
  }
  return table[static_cast<std::size_t>(index)];
}
template <typename T> bool SetTableEntry(std::vector<T> &table, int index, const T &value) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
    return false;
  }
  table[static_cast<std::size_t>(index)] = value;
  return true;
}

} // namespace shell
