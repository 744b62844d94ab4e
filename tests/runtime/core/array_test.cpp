/*
 * Two tests fix how an array treats its cells. The first takes one array of records through
 * allocation, growth, shrinking and disposal, each step building on what the one before left; the
 * second looks at pointer access at both ends of the index range.
 */
#include "runtime/core/array.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

struct Record {
  int Id;
  float Value;
  QString Text;
};

TEST(Array, ResizeKeepsContentsAndClearsNewCells) {
  runtime::Array<Record> rows;
  runtime::AllocateArray(rows, 11); // indices 0 to 10
  ASSERT_EQ(rows.Count(), 11);
  for (const Record &r : rows) {
    EXPECT_EQ(r.Id, 0);
    EXPECT_EQ(r.Value, 0.0f);
    EXPECT_TRUE(r.Text.isEmpty());
  }
  // Cell 10 is the last of the 11, and cell 3 the last to survive the later cut to 4, so both sit
  // on an edge.
  rows[10] = {7, 1.5f, "zehn"};
  rows[3] = {3, 0.5f, "drei"};

  runtime::ResizeArray(rows, 21); // grown by 10, contents kept
  ASSERT_EQ(rows.Count(), 21);
  EXPECT_EQ(rows[10].Text, "zehn");
  EXPECT_EQ(rows[3].Id, 3);
  EXPECT_EQ(rows[20].Id, 0);
  EXPECT_TRUE(rows[15].Text.isEmpty());

  runtime::ResizeArray(rows, 4); // shrunk: the first cells stay
  ASSERT_EQ(rows.Count(), 4);
  EXPECT_EQ(rows[3].Text, "drei");
  runtime::ResizeArray(rows, 11);
  EXPECT_TRUE(rows[10].Text.isEmpty()) << "a cell cut off and added again starts empty";

  runtime::AllocateArray(rows, 2);
  EXPECT_EQ(rows.Count(), 2);
  EXPECT_EQ(rows[0].Id, 0) << "allocating makes the array anew";
  runtime::DisposeArray(rows);
  EXPECT_EQ(rows.Count(), 0);
  // A negative size must leave the disposed array empty.
  runtime::ResizeArray(rows, -3);
  EXPECT_EQ(rows.Count(), 0);
}

TEST(Array, CheckedAccess) {
  runtime::Array<QString> paths(51);
  ASSERT_NE(runtime::ArrayElement(paths, 50), nullptr);
  *runtime::ArrayElement(paths, 50) = "x.png";
  EXPECT_EQ(paths[50], "x.png");
  EXPECT_EQ(runtime::ArrayElement(paths, 51), nullptr);
  EXPECT_EQ(runtime::ArrayElement(paths, -1), nullptr);
  const runtime::Array<QString> &view = paths;
  EXPECT_EQ(*runtime::ArrayElement(view, 50), "x.png");
  EXPECT_FALSE(view.HasIndex(51));
}

} // namespace
