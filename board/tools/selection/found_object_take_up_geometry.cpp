/*
 * Works out size and grid position of a result box item and gathers a task box's texts record by
 * record. The caller's CollectedTaskBox carries the state between those steps.
 */
#include "board/tools/selection/found_object_take_up_geometry.h"

#include "shell/object_kinds.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;

constexpr QChar kTaskFieldLineEnd = u'\r';
// The box's characters stand a fifth of a cell below the top of their cells.
constexpr float kCharacterDrop = 5;

// The task box's kinds in the order of its fields.
constexpr std::array<std::uint8_t, kTaskBoxFieldCount> kTaskBoxFieldKinds{
    K::TaskBox, K::TaskBoxLayer1, K::TaskBoxLayer2, K::TaskBoxLayer3, K::TaskBoxLayer4, K::TaskBoxLayer5};

bool IsTaskBoxMember(const shell::DrawingObject &record, std::int32_t head) {
  return record.GroupId == head && record.Id != head;
}

float SnapResultBoxCoordinate(float value, float cellPixels) {
  return std::round(std::round(value) / cellPixels) * cellPixels;
}

} // namespace

QSize ResultBoxItemSize(int boxTextLength, float cellPixels) {
  const int cell = static_cast<int>(std::lround(cellPixels));
  return {std::max(boxTextLength, 1) * cell, cell};
}

// With cells of 20, y = 47 snaps to 40 and ends at 36. A cell size of 0 or less returns the place
// unchanged, which avoids dividing by zero.
ItemPlace SnapResultBoxItem(float x, float y, float cellPixels) {
  if (cellPixels <= 0) {
    return {x, y};
  }
  return {SnapResultBoxCoordinate(x, cellPixels),
          SnapResultBoxCoordinate(y, cellPixels) - cellPixels / kCharacterDrop};
}

int TaskBoxFieldOfKind(std::uint8_t kind) {
  const auto *found = std::ranges::find(kTaskBoxFieldKinds, kind);
  return found != kTaskBoxFieldKinds.end() ? static_cast<int>(found - kTaskBoxFieldKinds.begin()) : -1;
}

bool TakeTaskBoxRecord(CollectedTaskBox &box, const shell::DrawingObject &record, std::int32_t head) {
  if (!IsTaskBoxMember(record, head)) {
    // Strangers before the first member are skipped, but one after it ends the walk, so a box's
    // members must stand together in the list.
    return !box.MembersFound;
  }
  box.MembersFound = true;
  if (const int field = TaskBoxFieldOfKind(record.Kind); field >= 0) {
    box.Fields[static_cast<std::size_t>(field)] += record.Text + kTaskFieldLineEnd;
  }
  return true;
}

int FirstLineLength(const QString &text) {
  const auto end = text.indexOf(kTaskFieldLineEnd);
  return static_cast<int>(end < 0 ? text.size() : end);
}

} // namespace board
