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
//  - The list's revision changes with every change of which records it holds or of their
//    order (see List::revision), never by reading or moving the current element.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <utility>

namespace runtime {

// A number no list revision has had before (revisions are never 0).
inline std::uint64_t NextListRevision() {
  static std::uint64_t last = 0;
  return ++last;
}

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
      touch();
    }
    return *this;
  }
  // Copies and moves carry the records; the new owner starts unpositioned.
  List(List &&other) noexcept : items_(std::move(other.items_)), current_(items_.end()) {
    other.current_ = other.items_.end();
    other.touch();
  }
  List &operator=(List &&other) noexcept {
    if (this != &other) {
      items_ = std::move(other.items_);
      current_ = items_.end();
      other.current_ = other.items_.end();
      touch();
      other.touch();
    }
    return *this;
  }

  // Range access for read-only loops that must not move the current element.
  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  // The storage, to change: taking it counts as a change of the list (a new revision).
  Storage &items() {
    touch();
    return items_;
  }
  const Storage &items() const { return items_; }
  iterator &cursor() { return current_; }
  const_iterator cursor() const { return current_; }

  // Unequal to every earlier revision of this list and of any other list once the list's
  // records or their order may have changed: by the operations below, an assignment, or
  // the storage taken by items(). Whoever keeps iterators into the list (an index) checks
  // it before using them. A change of a record's fields in place leaves the revision; a
  // change that such a keeper reads (a record moved to another page) calls touch().
  std::uint64_t revision() const { return revision_; }
  void touch() { revision_ = NextListRevision(); }

private:
  Storage items_;
  iterator current_;
  std::uint64_t revision_ = NextListRevision();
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
  list.cursor() = list.end();
}

// Moves to the next record (the first when unpositioned); nullptr past the end, which
// leaves the list unpositioned.
template <typename T> T *StepToNextElement(List<T> &list) {
  auto &cur = list.cursor();
  cur = cur == list.end() ? list.begin() : std::next(cur);
  return cur == list.end() ? nullptr : &*cur;
}

// Moves to the previous record; nullptr before the first (the list is then unpositioned).
template <typename T> T *StepToPreviousElement(List<T> &list) {
  auto &cur = list.cursor();
  if (cur == list.end() || cur == list.begin()) {
    cur = list.end();
    return nullptr;
  }
  --cur;
  return &*cur;
}

template <typename T> T *StepToFirstElement(List<T> &list) {
  list.cursor() = list.begin();
  return list.begin() == list.end() ? nullptr : &*list.begin();
}

template <typename T> T *StepToLastElement(List<T> &list) {
  if (list.begin() == list.end()) {
    list.cursor() = list.end();
    return nullptr;
  }
  list.cursor() = std::prev(list.end());
  return &*list.cursor();
}

// The current record, or nullptr when unpositioned.
template <typename T> T *CurrentElement(List<T> &list) {
  return list.cursor() == list.end() ? nullptr : &*list.cursor();
}
template <typename T> const T *CurrentElement(const List<T> &list) {
  return list.cursor() == list.end() ? nullptr : &*list.cursor();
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
  if (index < 0 || static_cast<std::size_t>(index) >= std::as_const(list).items().size()) {
    list.cursor() = list.end();
    return nullptr;
  }
  list.cursor() = std::next(list.begin(), index);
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
