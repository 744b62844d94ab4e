/*
 * Checks the global tables of the shell: their starting sizes and contents, how some of them grow
 * when an entry is written, and how the fixed ones turn down an index outside. Tables that grow
 * are written through setters, which enlarge them before storing and report a negative index with
 * false. Script rows, deleted groups and gallery paths each have their own moment and amount of
 * growth, and enlarging one must leave the others alone. Index 0 exists in the tables, but the
 * script rows and group slots are filled from 1 here.
 */
#include "shell/data_model.h"

#include <gtest/gtest.h>

namespace {

// The tables are global and keep their grown size, so each test starts and ends with a reset of
// the model.
class GlobalTables : public ::testing::Test {
protected:
  void SetUp() override { shell::ResetDataModel(); }
  void TearDown() override { shell::ResetDataModel(); }
};

TEST_F(GlobalTables, TablesStartWithTheirSizesAndValues) {
  EXPECT_EQ(shell::MyWorksheetPaths.size(), 51u);
  EXPECT_EQ(shell::ExamplePaths.size(), 51u);
  EXPECT_EQ(shell::GalleryPaths.size(), 716u);
  // A limit is the highest usable index, not the number of entries: a limit of 10 goes with 11
  // entries, since index 0 counts too.
  EXPECT_EQ(shell::ScriptRowGrowLimit(), 10);
  EXPECT_EQ(shell::DeletedGroupIdsLimit(), 10);
  EXPECT_EQ(shell::OperandRows.size(), 101u);
  EXPECT_EQ(shell::LangTexts.size(), 101u);
  EXPECT_EQ(shell::LangTexts[0].size(), 8u);
  for (std::int32_t flag : shell::EditMenuDisableFlags) {
    EXPECT_EQ(flag, 1);
  }
  EXPECT_EQ(shell::EditMenuFlagItems, (std::array<int, 6>{113, 117, 115, 114, 99, 119}));
}

TEST_F(GlobalTables, ToolSettingsStartAsEachToolExpects) {
  constexpr std::int32_t grey = 0xC0C0C0;
  // Sixteen rows of three columns. Column 1 holds a colour for most tools, but black (0) for the
  // marker line and a placement for the dimension, so it cannot be read as a colour without
  // knowing the row. The empty rows at the end are zeros.
  const shell::ToolSettingsTable expected{{
      {0, grey, 0}, // guide lines at the page rulers
      {1, 0, 2},    // marker line: wide solid, black, oblique
      {0, grey, 0}, // set square
      {0, grey, 0}, // compass
      {0, grey, 0}, // three-point curve
      {0, grey, 0}, // four-point curve
      {0, 2, 2},    // dimension: column 1 is the number placement
      {0, grey, 0}, // fill
      {0, grey, 0}, // single lines
      {0, grey, 0}, // line series
      {0, grey, 0}, // curve series
      {},
      {},
      {},
      {},
      {},
  }};
  EXPECT_EQ(shell::ToolSettings, expected);
}

TEST_F(GlobalTables, ScriptRowTablesGrowTogetherBeforeTheyAreFull) {
  // Rows 1 to 9 stay below the limit of 10, so none of these writes may enlarge the tables.
  for (int row = 1; row <= 9; ++row) {
    ASSERT_TRUE(shell::SetScriptRowId(row, 100 + row));
  }
  EXPECT_EQ(shell::ScriptRowGrowLimit(), 10);
  // The tenth row grows the tables: limit 19, 20 entries each.
  ASSERT_TRUE(shell::SetScriptRowTop(10, 5.5f));
  // Row 10 was already made room for by the write to the tops, so this second write must not grow
  // the tables again.
  ASSERT_TRUE(shell::SetScriptRowId(10, 110));
  EXPECT_EQ(shell::ScriptRowGrowLimit(), 19);
  EXPECT_EQ(shell::ScriptRowIds.size(), 20u);
  EXPECT_EQ(shell::ScriptRowTops.size(), 20u);
  EXPECT_EQ(shell::ScriptRowBottoms.size(), 20u);
  // Going on to row 40 passes the limit of 19 and forces further growth. The tops are not written
  // in this loop, yet must keep pace with the other two tables.
  for (int row = 11; row <= 40; ++row) {
    ASSERT_TRUE(shell::SetScriptRowId(row, 100 + row));
    ASSERT_TRUE(shell::SetScriptRowBottom(row, static_cast<float>(row)));
    // The row just written has to be a valid index; the assertion stops the test before the later
    // loop reads past the end.
    ASSERT_LT(row, static_cast<int>(shell::ScriptRowIds.size()));
  }
  EXPECT_EQ(shell::ScriptRowIds.size(), shell::ScriptRowTops.size());
  EXPECT_EQ(shell::ScriptRowIds.size(), shell::ScriptRowBottoms.size());
  for (int row = 1; row <= 40; ++row) {
    EXPECT_EQ(shell::ScriptRowIds[static_cast<std::size_t>(row)], 100 + row); // contents kept
  }
  EXPECT_EQ(shell::ScriptRowTops[10], 5.5f);
  EXPECT_FALSE(shell::SetScriptRowId(-1, 1));
  // Their growth is theirs alone.
  EXPECT_EQ(shell::DeletedGroupIdsLimit(), 10);

  shell::ClearScriptRows();
  // Row 40 is read directly, so clearing has to set the entries to zero while leaving the table
  // long enough to hold that row.
  EXPECT_EQ(shell::ScriptRowIds[40], 0);
  EXPECT_EQ(shell::ScriptRowTops[10], 0.0f);
}

TEST_F(GlobalTables, DeletedGroupIdsGrowOnACapacityOfTheirOwn) {
  // Unlike the script rows, which grow when the limit itself is written, this table takes slot 10
  // in the room it has and grows with slot 11.
  for (int slot = 1; slot <= 10; ++slot) {
    ASSERT_TRUE(shell::SetDeletedGroupId(slot, {slot, slot, true}));
  }
  EXPECT_EQ(shell::DeletedGroupIdsLimit(), 10);              // full, not grown yet
  ASSERT_TRUE(shell::SetDeletedGroupId(11, {11, 11, true})); // an append to a full table: 10 in use + 10
  EXPECT_EQ(shell::DeletedGroupIdsLimit(), 20);
  // A replacing commit writes two slots ahead; that too may not write past the end.
  ASSERT_TRUE(shell::SetDeletedGroupId(22, {22, 22, true}));
  // Slot 22 lies two past the limit of 20. Only the room for it is demanded, not an exact new
  // size.
  EXPECT_GE(shell::DeletedGroupIdsLimit(), 22);
  for (int slot = 1; slot <= 11; ++slot) {
    EXPECT_EQ(shell::DeletedGroupIds[static_cast<std::size_t>(slot)].GroupId, slot);
  }
  EXPECT_EQ(shell::ScriptRowGrowLimit(), 10); // the script rows keep their size
  EXPECT_FALSE(shell::SetDeletedGroupId(-1, {1, 1, true}));

  // The count, the position and the set of soft-deleted groups describe the same table, so they
  // are filled too; if one survived the reset it would refer to slots that are gone.
  shell::DeletedGroupCount = 11;
  shell::DeletedGroupPosition = 11;
  shell::SoftDeletedGroups.insert(11);
  shell::ResetDeletedGroupIds(); // closing a worksheet
  EXPECT_EQ(shell::DeletedGroupIds.size(), 11u);
  EXPECT_EQ(shell::DeletedGroupIds[1].GroupId, 0);
  EXPECT_EQ(shell::DeletedGroupCount, 0);
  EXPECT_EQ(shell::DeletedGroupPosition, 0);
  EXPECT_TRUE(shell::SoftDeletedGroups.empty());
}

TEST_F(GlobalTables, GalleryPathsGrowByHundredsSoEveryThumbnailKeepsItsPath) {
  // The path table is indexed by control number, so the entries below the first dynamic control
  // are not used by this test.
  const int first = shell::ControlNumbers::FirstDynamicControl;
  for (int control = first; control < 714; ++control) {
    ASSERT_TRUE(shell::SetGalleryPath(control, QString::number(control)));
  }
  // With 716 entries the last index is 715. Writing 714 leaves the size alone; writing 715 adds a
  // hundred although it would still fit.
  ASSERT_TRUE(shell::SetGalleryPath(714, QStringLiteral("714")));
  EXPECT_EQ(shell::GalleryPaths.size(), 716u);
  ASSERT_TRUE(shell::SetGalleryPath(715, QStringLiteral("715"))); // the last index: grow first
  EXPECT_EQ(shell::GalleryPaths.size(), 816u);
  // One step of a hundred is not enough here: from 816 entries the table passes 916 and needs to
  // get beyond 1001.
  ASSERT_TRUE(shell::SetGalleryPath(1000, QStringLiteral("1000")));
  EXPECT_GT(shell::GalleryPaths.size(), 1001u);
  // Growing must carry the earlier paths over, including those written just before and at the
  // moment of growth.
  for (int control = first; control <= 715; ++control) {
    EXPECT_EQ(shell::GalleryPaths[static_cast<std::size_t>(control)], QString::number(control));
  }
  EXPECT_EQ(shell::GalleryPaths[1000], QStringLiteral("1000"));
  EXPECT_FALSE(shell::SetGalleryPath(-5, QStringLiteral("x")));
}

TEST_F(GlobalTables, FixedTablesRefuseWritesAndReadEmptyOutsideTheirSize) {
  // Index 50 is the last of the 51 entries, so 50 and 51 test both sides of the edge.
  EXPECT_TRUE(shell::SetTableEntry(shell::MyWorksheetPaths, 50, QStringLiteral("a.png")));
  EXPECT_FALSE(shell::SetTableEntry(shell::MyWorksheetPaths, 51, QStringLiteral("b.png")));
  EXPECT_FALSE(shell::SetTableEntry(shell::MyWorksheetPaths, -1, QStringLiteral("b.png")));
  EXPECT_EQ(shell::MyWorksheetPaths.size(), 51u);
  EXPECT_EQ(shell::TableEntry(shell::MyWorksheetPaths, 50), QStringLiteral("a.png"));
  EXPECT_TRUE(shell::TableEntry(shell::MyWorksheetPaths, 51).isEmpty());
  // Reading outside gives the empty value of the entry's type, 0 for the ids as an empty string
  // for the paths, and does not enlarge the table.
  EXPECT_EQ(shell::TableEntry(shell::ScriptRowIds, 5000), 0);
}

} // namespace
