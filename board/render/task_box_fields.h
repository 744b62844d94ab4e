#pragma once
// The fields of a task box: which member kind fills which field, the fields' texts collected
// from the members in list order, and the length of a field's first line. The task box
// tool fills its fields from them when a box is reopened, and so does the search when it
// takes a found box up. Pure functions on plain values.
#include "shell/drawing_object.h"

#include <QString>
#include <array>
#include <cstdint>

namespace board {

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
