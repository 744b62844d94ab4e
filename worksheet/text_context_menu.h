#pragma once
// The popup menus of the board: the text popup with its editing items and the mathematical
// and special characters, the empty popup, the picture choice of script pages and the coins
// and notes of the money box.
#include <QString>
#include <QStringList>
#include <span>

namespace worksheet {

// A special character of the text popup: the sub-menu it stands in (and the nested one under
// "Weitere mathematische Zeichen"), its caption and the pieces it inserts, one insertion per
// piece. A separator follows the items that close a part of their sub-menu.
struct SpecialCharacterItem {
  int Item;
  const char16_t *Group;
  const char16_t *SubGroup; // empty: directly in the group's sub-menu
  const char16_t *Caption;
  QStringList Pieces;
  bool SeparatorAfter = false;
};
// The special characters in menu order.
std::span<const SpecialCharacterItem> SpecialCharacterItems();

// Builds the text popup, the empty popup, the picture choice and the coins and notes, in this
// order, once while the main window is built; the text popup's editing items start greyed
// (the text tools enable them).
void BuildTextContextMenu();

} // namespace worksheet
