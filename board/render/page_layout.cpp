#include "board/render/page_layout.h"

#include "board/board_settings.h"
#include "board/render/full_page_text.h"
#include "board/render/page_background.h"
#include "board/render/script_object_drawing.h"
#include "board/render/sheet_setup_controls.h"
#include "board/tool_frame/tool_table.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <array>
#include <cstdint>
#include <vector>

namespace board {

namespace {

using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr int kLayoutAllLayers = -1;
constexpr int kLayoutLowestLayer = 0;
constexpr QChar kLayoutFullPageLineEnd = u'\r';

bool IsLaidOutVisible(const DrawingObject &object) {
  return object.Suppressed == 0 && object.ViewHidden == 0;
}

// The records of the current page the full render draws, in list order: those of the page
// (script pages: the kinds a script shows), or in the layer view those of the current layer
// and, under the veil, the layers below it.
std::vector<const DrawingObject *> RecordsTheRenderDraws() {
  std::vector<const DrawingObject *> records;
  if (Globals.LayerView != kLayoutAllLayers && LayerViewLeftUndrawn()) {
    return records;
  }
  const int current = Globals.CurrentLayer;
  const bool veiled =
      current > kLayoutLowestLayer && !IsMainMenuItemChecked(shell::ItemNumbers::OpaqueLayerView);
  const bool script = Globals.DocumentType == shell::DocumentTypeCodes::Script;
  for (const auto &it : shell::PageRecords(Globals.CurrentPage)) {
    const DrawingObject &object = *it;
    bool drawn = false;
    if (Globals.LayerView != kLayoutAllLayers) {
      drawn = IsLaidOutVisible(object) && (object.Layer == current || (veiled && object.Layer < current));
    } else if (script) {
      drawn = object.Suppressed == 0 && shell::IsKindShownInScript(object.Kind);
    } else {
      drawn = IsLaidOutVisible(object);
    }
    if (drawn) {
      records.push_back(&object);
    }
  }
  return records;
}

std::array<std::int64_t, 3> UnitOptionsOfRecord(const DrawingObject &unit) {
  return {runtime::RoundToInteger(unit.X1), runtime::RoundToInteger(unit.Y1),
          runtime::RoundToInteger(unit.X2)};
}

QString RoundedSetupRecordText(float value) {
  return runtime::FormatInteger(runtime::RoundToInteger(value));
}

// Whether the page of a body record is measured in "m": its own unit record tells, else the
// option as it stands.
bool IsSetupPageInMetres(std::int32_t page) {
  const DrawingObject *unit = nullptr;
  for (const DrawingObject &record : shell::ObjectList) {
    if (record.Page == page && record.Kind == K::SheetSetupUnit) {
      unit = &record;
    }
  }
  if (unit != nullptr) {
    return IsMetreUnit(UnitOptionsOfRecord(*unit));
  }
  return runtime::IsControlValid(shell::ControlNumbers::UnitMetre) &&
         runtime::GetControlState(shell::ControlNumbers::UnitMetre) != 0;
}

// A page set-up record's values go into the sheet set-up controls and the view metrics; the
// task number and the stored page title, which opening a worksheet takes from the title
// record, stay as they are.
void TakeSetupRecord(const DrawingObject &object) {
  switch (object.Kind) {
  case K::SheetSetupTitle:
    ShowSheetTitle(object.Text);
    break;
  case K::SheetSetupScale:
    ShowSheetBody(runtime::ParseInteger(object.Text),
                  {RoundedSetupRecordText(object.X1), RoundedSetupRecordText(object.Y1),
                   RoundedSetupRecordText(object.X2)},
                  {RoundedSetupRecordText(object.Y3), RoundedSetupRecordText(object.X4),
                   RoundedSetupRecordText(object.Y4)},
                  IsSetupPageInMetres(object.Page));
    Globals.ViewDividerY = object.Y2;
    Globals.ViewDividerX = static_cast<float>(object.IntParam);
    Globals.MitreLineExtent = object.X3;
    break;
  case K::SheetSetupUnit:
    ShowSheetUnit(runtime::ParseInteger(object.Text), UnitOptionsOfRecord(object));
    break;
  case K::SheetSetupDate:
    ShowSheetDate(object.Text);
    break;
  default:
    break;
  }
}

// The full-page text of the page becomes the text being written (TypedText, one CR after
// each line), its head the selected object, and its line pitch the one its commit takes.
void TakeFullPageText(const std::vector<const DrawingObject *> &records) {
  if (IsMainMenuItemChecked(shell::ItemNumbers::HideFlowText)) {
    return;
  }
  std::int32_t head = 0;
  for (const DrawingObject *record : records) {
    if (record->Kind != K::FullPageText) {
      continue;
    }
    if (record->Id == record->GroupId) {
      head = record->Id;
      Globals.TypedText.clear();
      Globals.SelectedObjectId = head;
      Globals.TextLineHeight = FullPageTextPlacementOnBoard().LineHeight;
    } else if (head != 0 && record->GroupId == head) {
      Globals.TypedText += record->Text + kLayoutFullPageLineEnd;
    }
  }
}

} // namespace

void LayOutCurrentPage(const DrawStyle &style) {
  LayOutPageRecords(RecordsTheRenderDraws(), style);
}

void LayOutPageRecords(const std::vector<const DrawingObject *> &records, const DrawStyle &style) {
  KeepTapeMeasuresInView();
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    LayOutScriptRows(records, style);
  }
  for (const DrawingObject *record : records) {
    if (shell::IsSheetSetupKind(record->Kind)) {
      TakeSetupRecord(*record);
    }
  }
  TakeFullPageText(records);
}

} // namespace board
