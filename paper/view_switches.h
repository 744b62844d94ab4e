#pragma once
// The check items of the main menu that the sheet painters read at drawing time.
namespace sheets {

// True when the current main menu shows the item and its check mark is set; an item that
// the current menu lacks (the minimal menu has no background switches) reads as unchecked,
// whatever mark was kept for it from another menu.
bool IsViewItemChecked(int item);

} // namespace sheets
