#pragma once
// A stretch of one row of a picture, by its first and last column.
namespace runtime {

// Columns First to Last of one row of a picture.
struct RowSpan {
  int Row = 0;
  int First = 0;
  int Last = 0;
};

} // namespace runtime
