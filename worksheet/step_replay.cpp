#include "worksheet/step_replay.h"

#include "board/render/board_redraw.h"
#include "board/render/object_drawing.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/object_sorting.h"
#include "shell/undo_steps.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace worksheet {

namespace {

using shell::DrawingObject;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;

enum ReplayStep : int { FirstStep = 0, PreviousStep = 1, NextStep = 2, LastStep = 3 };

// The Ids of the current page's objects in list order.
std::vector<std::int32_t> CurrentPageIds() {
  std::vector<std::int32_t> ids;
  for (const DrawingObject &object : shell::ObjectList) {
    if (object.Page == Globals.CurrentPage) {
      ids.push_back(object.Id);
    }
  }
  return ids;
}

// The replay position after one step from `position`; nullopt where no object qualifies.
std::optional<std::int32_t> StepFrom(std::int32_t position, int step, bool script) {
  const std::vector<std::int32_t> ids = CurrentPageIds();
  if (ids.empty()) {
    return std::nullopt;
  }
  switch (step) {
  case FirstStep:
    return ids.front();
  case LastStep:
    return ids.back();
  case PreviousStep: {
    // A script document's list order is its layout: the first lower Id in that order. Other
    // documents go back to the next lower Id.
    std::optional<std::int32_t> found;
    for (const std::int32_t id : ids) {
      if (id < position && (!found || (!script && id > *found))) {
        found = id;
        if (script) {
          break;
        }
      }
    }
    return found;
  }
  case NextStep: {
    const auto next = std::ranges::find_if(ids, [position](std::int32_t id) { return id > position; });
    return next != ids.end() ? std::optional(*next) : std::nullopt;
  }
  default:
    return std::nullopt;
  }
}

bool IsPageSetupRecord(const DrawingObject &object) {
  return object.Kind >= K::SheetSetupTitle && object.Kind <= K::SheetSetupDate;
}

} // namespace

void StepThroughDrawing(int step) {
  const bool script = Globals.DocumentType == shell::DocumentTypeCodes::Script;
  const std::int32_t position =
      StepFrom(board::LastDrawnObjectId, step, script).value_or(board::LastDrawnObjectId);
  if (step == PreviousStep && !script) {
    shell::SortObjectsById();
  }
  Globals.LoadedMaxObjectId = position;
  board::LastDrawnObjectId = position;
  Globals.QuickRedraw = 0;
  board::RedrawObjectsUpToId(C::BoardCanvas, position);
  board::LastDrawnObjectId = position;
  shell::UpdateUndoRedoControls();
}

void ResetDrawingToStep() {
  const std::int32_t position = Globals.LoadedMaxObjectId;
  // The page's set-up records stay whatever their Id: a page added after loading would lose
  // its codes, or vanish while still counted.
  shell::RemoveObjects(
      [position](const DrawingObject &object) { return object.Id > position && !IsPageSetupRecord(object); },
      shell::RemovalScope::CurrentPage, shell::UndoRecording::NotRecorded);
  Globals.QuickRedraw = 0;
  board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  runtime::ShowMessageBox(QStringLiteral("Zeichnung zurücksetzen"),
                          QStringLiteral("Zeichnung wurde erfolgreich zurückgesetzt!"));
  if (runtime::IsControlValid(C::StepReplayPanel)) {
    runtime::SetControlHidden(C::StepReplayPanel, true);
  }
}

} // namespace worksheet
