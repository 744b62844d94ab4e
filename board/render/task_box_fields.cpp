/*
 * Sorts a task box's member records into text fields one call at a time, keeping the walk's state
 * in the caller's box.
 */
#include "board/render/task_box_fields.h"

#include "shell/object_kinds.h"

#include <algorithm>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;

constexpr QChar kTaskFieldLineEnd = u'\r';

// The task box's kinds in the order of its fields.
constexpr std::array<std::uint8_t, kTaskBoxFieldCount> kTaskBoxFieldKinds{
    K::TaskBox, K::TaskBoxLayer1, K::TaskBoxLayer2, K::TaskBoxLayer3, K::TaskBoxLayer4, K::TaskBoxLayer5};

bool IsTaskBoxMember(const shell::DrawingObject &record, std::int32_t head) {
  return record.GroupId == head && record.Id != head;
}

} // namespace

int TaskBoxFieldOfKind(std::uint8_t kind) {
  const auto *found = std::ranges::find(kTaskBoxFieldKinds, kind);
  return found != kTaskBoxFieldKinds.end() ? static_cast<int>(found - kTaskBoxFieldKinds.begin()) : -1;
}

bool TakeTaskBoxRecord(CollectedTaskBox &box, const shell::DrawingObject &record, std::int32_t head) {
  if (!IsTaskBoxMember(record, head)) {
    // Skips the head and foreign records before the first member, but ends the walk at one after
    // it, so members must stand together.
    return !box.MembersFound;
  }
  // Set before the kind lookup, so a member whose kind has no field still counts.
  box.MembersFound = true;
  if (const int field = TaskBoxFieldOfKind(record.Kind); field >= 0) {
    box.Fields[static_cast<std::size_t>(field)] += record.Text + kTaskFieldLineEnd;
  }
  return true;
}

int FirstLineLength(const QString &text) {
  const auto end = text.indexOf(kTaskFieldLineEnd);
  // "ab\rcd" and "ab" both give 2; a leading CR gives 0.
  return static_cast<int>(end < 0 ? text.size() : end);
}

} // namespace board
