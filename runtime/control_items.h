#pragma once
// A control's items given all at once (controls.h adds them one by one).
#include <QString>
#include <span>

namespace runtime {

// An item of a whole fill: its text, picture (0 or less: none), tree level and item data.
struct ControlItem {
  QString Text;
  int Picture = 0;
  int Level = 0;
  qint64 Data = 0;
};

// Appends the items in their order, as AddControlItem(control, -1, ...) with SetControlItemData
// on each new item would one by one; a tree builds the new branches apart from the shown tree
// and shows them at once, so a long fill does not lay out the tree item by item.
void AddControlItems(int control, std::span<const ControlItem> items);

} // namespace runtime
