#pragma once
// The program's growable arrays: a number of cells addressed by index from 0, created
// with a count, and resized keeping their contents.
//
//  - AllocateArray makes the array anew: `count` value-initialised cells (0, empty text,
//    zero-filled record); what it held before is dropped.
//  - ResizeArray keeps the first cells (as many as both sizes have) and value-initialises
//    the cells it adds.
//  - ArrayElement is the checked access: nullptr for an index outside the array.
#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace runtime {

template <typename T> class Array {
public:
  Array() = default;
  explicit Array(qsizetype count) : cells_(static_cast<std::size_t>(std::max<qsizetype>(count, 0))) {}

  qsizetype Count() const { return static_cast<qsizetype>(cells_.size()); }
  bool HasIndex(qsizetype index) const { return index >= 0 && index < Count(); }

  // Unchecked in release builds: use ArrayElement where the index may lie outside.
  T &operator[](qsizetype index) {
    Q_ASSERT(HasIndex(index));
    return cells_[static_cast<std::size_t>(index)];
  }
  const T &operator[](qsizetype index) const {
    Q_ASSERT(HasIndex(index));
    return cells_[static_cast<std::size_t>(index)];
  }

  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }

  std::vector<T> &cells() { return cells_; }
  const std::vector<T> &cells() const { return cells_; }

private:
  std::vector<T> cells_;
};

// Makes the array anew with `count` value-initialised cells (none for a count below 1).
template <typename T> void AllocateArray(Array<T> &array, qsizetype count) {
  array = Array<T>(count);
}

// Changes the number of cells, keeping the contents of the cells that stay; added cells
// are value-initialised.
template <typename T> void ResizeArray(Array<T> &array, qsizetype count) {
  array.cells().resize(static_cast<std::size_t>(std::max<qsizetype>(count, 0)));
}

// Frees every cell.
template <typename T> void DisposeArray(Array<T> &array) {
  array = Array<T>();
}

// The cell at `index`, or nullptr when the index lies outside the array.
template <typename T> T *ArrayElement(Array<T> &array, qsizetype index) {
  return array.HasIndex(index) ? &array[index] : nullptr;
}
template <typename T> const T *ArrayElement(const Array<T> &array, qsizetype index) {
  return array.HasIndex(index) ? &array[index] : nullptr;
}

} // namespace runtime
