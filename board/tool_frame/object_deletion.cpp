/*
 * Deletes a group, a box with its members, or a dimension with its parts from the current page.
 * Each function gives RemoveObjects a test for the records to drop and has the removal recorded
 * for undo. Controls, marks and sprites are brought up to date only afterwards, so that they match
 * the shortened list.
 */
#include "board/tool_frame/object_deletion.h"

#include "board/guide_rulers.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/search_marks.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "shell/undo_steps.h"

#include <algorithm>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace Names = shell::BoardItemNames;
using shell::DrawingObject;
using shell::Globals;

constexpr std::int32_t kNothingSelected = -1;

void DisableDeleteKindButton() {
  if (runtime::IsControlValid(C::DeleteKindButton)) {
    runtime::SetControlDisabled(C::DeleteKindButton, true);
  }
}

void Hide(int control) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, true);
  }
}

bool IsBoxHeadKind(std::uint8_t kind) {
  // The range test needs the script kinds to stay numbered without foreign kinds between
  // ScriptChapter and ScriptFootnote.
  return kind == K::TextBox || kind == K::TaskBox || kind == K::ResultBox || kind == K::SolutionBox ||
         kind == K::ActionBox || (kind >= K::ScriptChapter && kind <= K::ScriptFootnote);
}

QStringView BoardItemOfBox(std::uint8_t kind) {
  if (kind == K::TextBox) {
    return Names::TextBox;
  }
  // Script boxes have no board item. The test relies on the calculation box kinds having codes
  // below ScriptChapter, and whatever is left falls through to CalcBox, so only box head kinds may
  // be passed.
  if (kind >= K::ScriptChapter) {
    return {};
  }
  return Names::CalcBox;
}

} // namespace

void DeleteGroupOnPage(std::int32_t group) {
  shell::RemoveObjects([group](const DrawingObject &record) { return shell::IsInGroup(record, group); },
                       shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded);
  shell::UpdateUndoRedoControls();
  ClearSearchMarks();
  RefreshBoardFull();
  // With the name cleared, MoveSprite finds no named sprite that matches and drags nothing.
  Globals.ActiveSpriteName.clear();
  runtime::EmptyList(shell::EditList);
  DisableDeleteKindButton();
}

void DeleteBoxObject(std::int32_t group) {
  std::uint8_t headKind = 0;
  bool headFound = false;
  shell::RemoveObjects(
      [&](const DrawingObject &record) {
        // The test keeps state and takes only the first matching head, so it must be asked once
        // per record. For group 12 a record with Id 12 that is no box head stays.
        if (!headFound && record.Id == group && IsBoxHeadKind(record.Kind)) {
          headFound = true;
          headKind = record.Kind;
          return true;
        }
        // Members go even if no head was found. Without the check for a positive group, a call
        // with 0 would also remove the records whose GroupId is 0.
        return group > 0 && record.GroupId == group && record.Id != group;
      },
      shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded);
  Globals.SelectedObjectId = kNothingSelected;
  ParkGuideRulersAndTapes();
  Hide(C::DeleteTextButton);
  Hide(C::EditFoundObjectButton);
  // headKind means something only once a head was found; otherwise the empty name skips the
  // sprite.
  const QStringView itemName = headFound ? BoardItemOfBox(headKind) : QStringView();
  if (!itemName.isEmpty()) {
    const auto sprite = std::ranges::find_if(shell::BoardSprites,
                                             [&](const shell::BoardSprite &s) { return s.Name == itemName; });
    if (sprite != shell::BoardSprites.end()) {
      // The sprite stays in the list and is only parked beyond the sheet: a sheet of 800 by 600
      // puts it at 1400, 1400.
      sprite->X = Globals.SheetWidth + Globals.SheetHeight;
      sprite->Y = Globals.SheetWidth + Globals.SheetHeight;
    }
  }
  shell::UpdateUndoRedoControls();
  // The layout must follow the removal, or it would still count the deleted box.
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    shell::LayoutScriptPages();
  }
}

void DeleteDimensionGroup(std::int32_t id) {
  shell::RemoveObjects(
      [id](const DrawingObject &record) {
        // The dimension line is matched by its own Id, its number and extension lines by their
        // GroupId. For id 40 another kind of object with GroupId 40 stays.
        const bool line = record.Kind == K::HorizontalDimensionLine ||
                          record.Kind == K::VerticalDimensionLine || record.Kind == K::ObliqueDimensionLine;
        const bool part = record.Kind == K::DimensionNumber || record.Kind == K::DimensionExtensionLine;
        return (line && record.Id == id) || (part && record.GroupId == id);
      },
      shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded);
  shell::UpdateUndoRedoControls();
  RefreshBoardFull();
  DisableDeleteKindButton();
}

} // namespace board
