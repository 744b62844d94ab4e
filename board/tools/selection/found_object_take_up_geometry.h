#pragma once
// The arithmetic of taking up a found object: the result box's board item (its size from
// the box text and its place snapped onto the grid) and the texts of a found task box,
// collected from its members in list order. Pure functions on plain values.
#include "shell/drawing_object.h"

#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

namespace board {

// The result box's item: one cell per character of the box text (the closing CR counts),
// one cell high.
QSize ResultBoxItemSize(int boxTextLength, float cellPixels);

// The result box's item snapped onto the grid: x to the nearest cell, y to the nearest
// cell less a fifth of a cell, where the box's characters stand in their cells.
struct ItemPlace {
  float X = 0;
  float Y = 0;
};
ItemPlace SnapResultBoxItem(float x, float y, float cellPixels);

// The six fields of a task box in the order the box tool numbers them: the main text
// (field 1) and the further layers (fields 5 to 9).
inline constexpr std::size_t kTaskBoxFieldCount = 6;
using TaskBoxFieldTexts = std::array<QString, kTaskBoxFieldCount>;

// The field of a task box's member kind: 0 the main text, 1 to 5 the further layers; -1 for
// a kind that is no part of a task box.
int TaskBoxFieldOfKind(std::uint8_t kind);

// The texts of the task box `head`: each member's text followed by CR, appended to its
// kind's field in list order. The walk starts at the front of the list and stops at the
// first record after a member that is none; `MembersFound` is false when the list holds no
// member at all.
struct CollectedTaskBox {
  TaskBoxFieldTexts Fields;
  bool MembersFound = false;
};
template <typename Records> CollectedTaskBox CollectTaskBoxFields(const Records &records, std::int32_t head);

// One record of that walk: adds a member's text to its field; false once the walk ends.
bool TakeTaskBoxRecord(CollectedTaskBox &box, const shell::DrawingObject &record, std::int32_t head);

template <typename Records> CollectedTaskBox CollectTaskBoxFields(const Records &records, std::int32_t head) {
  CollectedTaskBox box;
  for (const shell::DrawingObject &record : records) {
    if (!TakeTaskBoxRecord(box, record, head)) {
      break;
    }
  }
  return box;
}

// The length of a text's first line: its characters up to the first CR.
int FirstLineLength(const QString &text);

} // namespace board
