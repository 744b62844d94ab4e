#pragma once
// The program's lists: doubly linked, records held by value, with one current element
// shared by every user of the list.
//
// Rules every caller relies on:
//  - A fresh or rewound list has no current element ("unpositioned").
//  - AddElementAfterCurrent inserts a value-initialised record after the current one
//    (at the front when the list is empty or unpositioned) and makes it current.
//  - DeleteCurrentElement makes the previous record current (unpositioned when the
//    deleted record was the first), so a walk that deletes continues with
//    StepToNextElement.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <utility>

namespace runtime {

template <typename T> class List {
public:
  using Storage = std::list<T>;
  using iterator = typename Storage::iterator;
  using const_iterator = typename Storage::const_iterator;

  List() : current_(items_.end()) {}
  List(const List &other) : items_(other.items_), current_(items_.end()) {}
  List &operator=(const List &other) {
    if (this != &other) {
      items_ = other.items_;
      current_ = items_.end();
    }
    return *this;
  }
  // Copies and moves carry the records; the new owner starts unpositioned.
  List(List &&other) noexcept : items_(std::move(other.items_)), current_(items_.end()) {
    other.current_ = other.items_.end();
  }
  List &operator=(List &&other) noexcept {
    if (this != &other) {
      items_ = std::move(other.items_);
      current_ = items_.end();
      other.current_ = other.items_.end();
    }
    return *this;
  }

  // Range access for read-only loops that must not move the current element.
  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  Storage &items() { return items_; }
  const Storage &items() const { return items_; }
  iterator &cursor() { return current_; }
  const_iterator cursor() const { return current_; }

private:
  Storage items_;
  iterator current_;
};

// Inserts a value-initialised record after the current one and returns it (now current).
template <typename T> T *AddElementAfterCurrent(List<T> &list) {
  auto &items = list.items();
  auto &cur = list.cursor();
  auto where = cur == items.end() ? items.begin() : std::next(cur);
  cur = items.insert(where, T{});
  return &*cur;
}

// Deletes the current record; the previous one becomes current. No effect when unpositioned.
template <typename T> void DeleteCurrentElement(List<T> &list) {
  auto &items = list.items();
  auto &cur = list.cursor();
  if (cur == items.end()) {
    return;
  }
  const bool wasFirst = cur == items.begin();
  auto previous = wasFirst ? items.end() : std::prev(cur);
  items.erase(cur);
  cur = previous;
}

// Leaves the list unpositioned, so the next StepToNextElement gives the first record.
template <typename T> void RewindList(List<T> &list) {
  list.cursor() = list.items().end();
}

// Moves to the next record (the first when unpositioned); nullptr past the end, which
// leaves the list unpositioned.
template <typename T> T *StepToNextElement(List<T> &list) {
  auto &items = list.items();
  auto &cur = list.cursor();
  cur = cur == items.end() ? items.begin() : std::next(cur);
  return cur == items.end() ? nullptr : &*cur;
}

// Moves to the previous record; nullptr before the first (the list is then unpositioned).
template <typename T> T *StepToPreviousElement(List<T> &list) {
  auto &items = list.items();
  auto &cur = list.cursor();
  if (cur == items.end() || cur == items.begin()) {
    cur = items.end();
    return nullptr;
  }
  --cur;
  return &*cur;
}

template <typename T> T *StepToFirstElement(List<T> &list) {
  auto &items = list.items();
  list.cursor() = items.begin();
  return items.empty() ? nullptr : &items.front();
}

template <typename T> T *StepToLastElement(List<T> &list) {
  auto &items = list.items();
  if (items.empty()) {
    list.cursor() = items.end();
    return nullptr;
  }
  list.cursor() = std::prev(items.end());
  return &items.back();
}

// The current record, or nullptr when unpositioned.
template <typename T> T *CurrentElement(List<T> &list) {
  return list.cursor() == list.items().end() ? nullptr : &*list.cursor();
}

// Zero-based position of the current record, -1 when unpositioned.
template <typename T> int CurrentElementIndex(const List<T> &list) {
  if (list.cursor() == list.items().end()) {
    return -1;
  }
  return static_cast<int>(std::distance(list.items().begin(), list.cursor()));
}

// Makes the record at a zero-based position current; nullptr (unpositioned) when out of range.
template <typename T> T *SelectElementAt(List<T> &list, int index) {
  auto &items = list.items();
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
    list.cursor() = items.end();
    return nullptr;
  }
  list.cursor() = std::next(items.begin(), index);
  return &*list.cursor();
}

template <typename T> int CountListElements(const List<T> &list) {
  return static_cast<int>(list.items().size());
}

template <typename T> void EmptyList(List<T> &list) {
  list.items().clear();
  list.cursor() = list.items().end();
}

// Replaces the target's records by copies of the source's; the target ends unpositioned.
template <typename T> void CopyListContents(const List<T> &source, List<T> &target) {
  if (&source == &target) {
    return;
  }
  target.items() = source.items();
  target.cursor() = target.items().end();
}

enum class ListMove { ToFirst, ToLast, Up, Down };

// Moves the current record within its list; it stays current.
template <typename T> void MoveCurrentElement(List<T> &list, ListMove move) {
  auto &items = list.items();
  auto cur = list.cursor();
  if (cur == items.end()) {
    return;
  }
  switch (move) {
  case ListMove::ToFirst:
    items.splice(items.begin(), items, cur);
    break;
  case ListMove::ToLast:
    items.splice(items.end(), items, cur);
    break;
  case ListMove::Up:
    if (cur != items.begin()) {
      items.splice(std::prev(cur), items, cur);
    }
    break;
  case ListMove::Down:
    if (std::next(cur) != items.end()) {
      items.splice(std::next(cur, 2), items, cur);
    }
    break;
  }
}

// Stable sort by one field (ascending unless told otherwise); the list ends unpositioned.
template <typename T, typename Field>
void SortListByField(List<T> &list, Field T::*field, bool ascending = true) {
  auto &items = list.items();
  if (ascending) {
    items.sort([field](const T &a, const T &b) { return a.*field < b.*field; });
  } else {
    items.sort([field](const T &a, const T &b) { return b.*field < a.*field; });
  }
  list.cursor() = items.end();
}

} // namespace runtime
