/*
 * Runs the eraser panel's controls and the View menu's show and hide items. The chosen entry of
 * the object kind combo decides how a found object is deleted, while the ids in Globals say which
 * object is meant. The delete handlers read those ids first, then reset them and hide the controls
 * that belonged to the find. The View handlers flip a menu mark before they refresh the board,
 * since the refresh is meant to show the new setting.
 */
#include "app/eraser_rows.h"

#include "app/idle_mode.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/object_deletion.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/selection/eraser.h"
#include "board/tools/selection/eraser_geometry.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/object_sorting.h"

#include <algorithm>
#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;
namespace W = WindowNumbers;
namespace Items = ItemNumbers;
namespace E = board::ObjectKindEntries;

// Written into the id fields once their object is gone, so that no later step takes up the deleted
// object's id.
constexpr std::int32_t kNothingSelected = -1;

// The control may not exist at the moment, so it is checked before it is touched. It is only
// hidden, not destroyed, and can be shown again.
void Hide(int control) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, true);
  }
}

// The length is deduced from the argument, so callers can pass lists of different sizes.
template <std::size_t N> void HideAll(const std::array<int, N> &controls) {
  std::ranges::for_each(controls, Hide);
}

void HideObjectControlWindow() {
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, true);
  }
}

void EnableCanvas() {
  if (runtime::IsControlValid(C::BoardCanvas)) {
    runtime::SetControlDisabled(C::BoardCanvas, false);
  }
}

// The combo's state is the index of its selected entry, which is compared with the
// ObjectKindEntries constants. The order of the entries in the combo therefore has to match those
// constants.
int KindEntry() {
  return static_cast<int>(runtime::GetControlState(C::ObjectKindCombo));
}

// Frees the board item of that name and takes it out of the list.
void RemoveBoardItem(QStringView name) {
  // Only the first item with the name is removed; a name that is not in the list changes nothing.
  auto &items = BoardSprites.items();
  const auto found =
      std::ranges::find_if(items, [name](const BoardSprite &item) { return item.Name == name; });
  if (found == items.end()) {
    return;
  }
  // Image 0 stands for no image. The image has to be freed before the item is erased, because the
  // item holds its number.
  if (found->Image != 0 && runtime::IsImageValid(found->Image)) {
    runtime::DisposeImage(found->Image);
  }
  items.erase(found);
  // The cursor may have stood on the erased item. Moved to the end, it no longer refers to any
  // item.
  BoardSprites.cursor() = BoardSprites.end();
}

void DeleteFoundObject() {
  // A single dimension has a deletion of its own; the other kinds that arrive here are deleted as
  // a group on the page.
  if (KindEntry() == E::SingleDimension) {
    board::DeleteDimensionGroup(Globals.SelectedObjectId);
  } else {
    board::DeleteGroupOnPage(Globals.SelectedObjectId);
  }
  // Must follow the deletion, which reads this id.
  Globals.SelectedObjectId = 0;
  HideAll(
      std::array{C::EditFoundObjectButton, C::DeleteObjectButton, C::ObjectControlArrows, C::NextHitButton});
  HideObjectControlWindow();
  SortObjectsById();
  Hide(C::DeleteKindButton);
  EnterIdleMode();
}

// Besides the picture object on the page, this clears what its editing left behind: the file name
// in the panel and the picture box among the board items.
void DeleteFoundPicture() {
  board::DeleteGroupOnPage(Globals.SelectedObjectId);
  Globals.SelectedObjectId = kNothingSelected;
  if (runtime::IsControlValid(C::PictureFileField)) {
    runtime::SetControlText(C::PictureFileField, QString());
  }
  RemoveBoardItem(BoardItemNames::PictureBox);
  HideAll(
      std::array{C::EditFoundObjectButton, C::DeleteTextButton, C::ObjectControlArrows, C::NextHitButton});
  HideObjectControlWindow();
  SortObjectsById();
  EnableCanvas();
}

// A lifted money piece is put back where it was found before it is deleted, so that undo
// brings it back there.
void DeleteFoundMoneyPiece() {
  // A nonzero result is the id of the piece just put back, and that one is deleted. With 0 the id
  // in MovedObjectId counts: a result of 12 deletes group 12, a result of 0 with MovedObjectId at
  // 7 deletes group 7.
  const std::int32_t picked = board::PutBackPickedMoneyPiece();
  board::DeleteGroupOnPage(picked != 0 ? picked : Globals.MovedObjectId);
  // Both ids are reset only now, because the deletion above may still need MovedObjectId.
  Globals.SelectedObjectId = kNothingSelected;
  Globals.MovedObjectId = kNothingSelected;
  RemoveBoardItem(BoardItemNames::MoneyBox);
  HideAll(std::array{C::DeleteTextButton, C::ExchangeMoneyButton, C::TurnOverMoneyButton,
                     C::ObjectControlArrows});
  HideObjectControlWindow();
  EnableCanvas();
  // Comes last, when the ids, the controls and the canvas are back in order, so that the eraser
  // starts from a cleared state.
  board::ActivateEraserTool();
}

// The box is found by MovedObjectId, not by SelectedObjectId as for text boxes and pictures. Both
// are reset afterwards, and the eraser is started again for the next object.
void DeleteFoundCalcBox() {
  board::DeleteGroupOnPage(Globals.MovedObjectId);
  Globals.SelectedObjectId = kNothingSelected;
  Globals.MovedObjectId = kNothingSelected;
  HideAll(std::array{C::EditFoundObjectButton, C::DeleteObjectButton, C::DeleteTextButton,
                     C::ObjectControlArrows, C::NextHitButton});
  HideObjectControlWindow();
  EnableCanvas();
  board::ActivateEraserTool();
}

// One button serves several kinds of box, so the combo's entry picks the deletion. Task, result
// and action boxes share one way; an entry that is not listed deletes nothing.
void DeleteFoundBox() {
  switch (KindEntry()) {
  case E::SingleTextBox:
    board::DeleteBoxObject(Globals.SelectedObjectId);
    Globals.SelectedObjectId = kNothingSelected;
    break;
  case E::SinglePicture:
    DeleteFoundPicture();
    break;
  case E::SingleMoneyPiece:
    DeleteFoundMoneyPiece();
    break;
  case E::SingleTaskBox:
  case E::SingleResultBox:
  case E::SingleActionBox:
    DeleteFoundCalcBox();
    break;
  default:
    break;
  }
}

// Acts on the whole kind chosen in the combo and ignores the selected object's id.
void EraseChosenKind() {
  board::EraseAllObjectsOfKind(KindEntry());
}

void ReactToKindChoice() {
  // Only a changed selection counts; other events of the combo would otherwise repeat the reaction
  // without a new choice.
  if (runtime::GetEventType() == EventTypes::Changed) {
    board::ReactToObjectKindChoice();
  }
}

// The button named for text deletes every kind of box that DeleteFoundBox knows, not just text
// boxes.
constexpr std::array kEraserControlRows{
    NumberedHandler{C::ObjectKindCombo, ReactToKindChoice},
    NumberedHandler{C::DeleteObjectButton, DeleteFoundObject},
    NumberedHandler{C::DeleteTextButton, DeleteFoundBox},
    NumberedHandler{C::NextHitButton, board::PickNextObjectAtCursor},
    NumberedHandler{C::DeleteKindButton, EraseChosenKind},
};

// Flips the item's mark and returns the new one: a checked item becomes unchecked and gives false.
// The menu itself holds the setting, so there is no second copy to keep in step here.
bool ToggleMainMenuItem(int item) {
  const bool checked = !runtime::GetMenuItemChecked(MenuNumbers::MainMenu, item);
  runtime::SetMenuItemChecked(MenuNumbers::MainMenu, item, checked);
  return checked;
}

// The filter items copy their marks into the objects; the other View items only redraw.
template <int Item> void ToggleViewFilter() {
  // The order matters: the mark has to be flipped before the filters are copied into the objects,
  // and the objects have to be up to date before the board is redrawn. Redrawing earlier would
  // show the previous filter.
  ToggleMainMenuItem(Item);
  board::ApplyViewFiltersToObjects();
  board::RefreshBoardAfterViewChange();
}

template <int Item> void ToggleViewSwitch() {
  ToggleMainMenuItem(Item);
  board::RefreshBoardAfterViewChange();
}

// The background items ask for the full refresh instead of the one used after other view changes.
template <int Item> void ToggleBackgroundSwitch() {
  ToggleMainMenuItem(Item);
  board::RefreshBoardFull();
}

// The handler chosen for an item decides how far its change reaches: the first nine rows also
// update the objects, the next five only redraw, and the last two refresh the full board. Each row
// repeats its item as the template argument, and the two must agree, or choosing one item would
// flip another's mark.
constexpr std::array kViewFilterItemRows{
    NumberedHandler{Items::HideGuideLines, ToggleViewFilter<Items::HideGuideLines>},
    NumberedHandler{Items::HideObjectLines, ToggleViewFilter<Items::HideObjectLines>},
    NumberedHandler{Items::HideThickLines, ToggleViewFilter<Items::HideThickLines>},
    NumberedHandler{Items::HideDimensionLines, ToggleViewFilter<Items::HideDimensionLines>},
    NumberedHandler{Items::HideTextBoxFields, ToggleViewFilter<Items::HideTextBoxFields>},
    NumberedHandler{Items::HideTaskBoxFields, ToggleViewFilter<Items::HideTaskBoxFields>},
    NumberedHandler{Items::HideResultBoxFields, ToggleViewFilter<Items::HideResultBoxFields>},
    NumberedHandler{Items::HideActionBoxFields, ToggleViewFilter<Items::HideActionBoxFields>},
    NumberedHandler{Items::HidePictures, ToggleViewFilter<Items::HidePictures>},
    NumberedHandler{Items::ShowAllDegrees, ToggleViewSwitch<Items::ShowAllDegrees>},
    NumberedHandler{Items::HideFlowText, ToggleViewSwitch<Items::HideFlowText>},
    NumberedHandler{Items::HideFillColours, ToggleViewSwitch<Items::HideFillColours>},
    NumberedHandler{Items::HideTitleBlockAndFrame, ToggleViewSwitch<Items::HideTitleBlockAndFrame>},
    NumberedHandler{Items::HideAxes, ToggleViewSwitch<Items::HideAxes>},
    NumberedHandler{Items::HideBackgroundLines, ToggleBackgroundSwitch<Items::HideBackgroundLines>},
    NumberedHandler{Items::HideBackgroundGraphic, ToggleBackgroundSwitch<Items::HideBackgroundGraphic>},
};

} // namespace

std::span<const NumberedHandler> EraserControlRows() {
  return kEraserControlRows;
}

// Belongs to the main menu's table, unlike the rows above, which are looked up by control number.
std::span<const NumberedHandler> ViewFilterItemRows() {
  return kViewFilterItemRows;
}

} // namespace shell::program
