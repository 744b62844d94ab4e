#include "board/tools/selection/reopen.h"

#include "board/colour_swatches.h"
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/object_deletion.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/selection/eraser_geometry.h"
#include "board/tools/selection/reopen_geometry.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/object_sorting.h"
#include "shell/program_procedures.h"

#include <array>
#include <optional>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
using shell::DrawingObject;
using shell::Globals;

constexpr float kMillimetresPerCell = 5;
constexpr int kAdjustableState = 6;
constexpr std::array kHiddenFindButtons{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton};
constexpr std::array kOtherToolBars{C::PaintToolBar, C::TextCalcToolBar, C::ScriptToolBar};
const QString kTechDrawingTitle = QStringLiteral("Werkzeugleiste: TZ");

bool Valid(int control) {
  return runtime::IsControlValid(control);
}

using toolcontrols::Enable;
using toolcontrols::SetText;
using toolcontrols::Show;

float ReopenZoom() {
  return Globals.ZoomFactor > 0 ? static_cast<float>(Globals.ZoomFactor) : 1.0F;
}

shell::BoardSprite *FindSprite(QStringView name) {
  for (shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == name) {
      return &sprite;
    }
  }
  return nullptr;
}

int ObjectKindEntry() {
  return Valid(C::ObjectKindCombo) ? static_cast<int>(runtime::GetControlState(C::ObjectKindCombo))
                                   : ObjectKindEntries::SingleLine;
}

// The object's first record (by id or group) is hidden while it is open in its tool.
void HideFirstRecordOf(std::int32_t id) {
  bool hidden = false;
  shell::SetDisplayMark(
      [id, &hidden](const DrawingObject &record) {
        const bool first = !hidden && (record.Id == id || record.GroupId == id);
        hidden = hidden || first;
        return first;
      },
      shell::DisplayMark::Suppressed, 1);
}

std::optional<DrawingObject> RecordOnCurrentPage(std::int32_t id) {
  for (const DrawingObject &record : shell::ObjectList) {
    if (record.Page == Globals.CurrentPage && record.Id == id) {
      return record;
    }
  }
  return std::nullopt;
}

// Both segment markers get their homes; false when either is missing.
bool PlaceMarkerHomes(const ReopenPlan &plan) {
  shell::BoardSprite *from = FindSprite(Names::SegmentStartMarker);
  shell::BoardSprite *to = FindSprite(Names::SegmentEndMarker);
  if (from != nullptr) {
    from->HomeX = plan.FromHome.X;
    from->HomeY = plan.FromHome.Y;
  }
  if (to != nullptr) {
    to->HomeX = plan.ToHome.X;
    to->HomeY = plan.ToHome.Y;
  }
  return from != nullptr && to != nullptr;
}

// The compass's panel and picture take the arc's radius, angles and zero direction.
void SetCompassToArc(const DrawingObject &arc) {
  Globals.CompassRadiusMm = arc.Radius;
  CompassRadius = arc.Radius;
  Globals.ArcAngleOffset = arc.AngleOffset;
  const ArcSpinTexts texts = ArcSpinTextsOf(arc);
  SetText(C::ArcOffsetSpin, texts.Offset);
  SetText(C::CompassRadiusSpin, texts.Radius);
  SetText(C::ArcStartSpin, texts.Start);
  SetText(C::ArcEndSpin, texts.End);
  if (shell::BoardSprite *compass = FindSprite(Names::Compass)) {
    const CompassPlacement place = CompassPlacementOf(arc, Globals.CellPixels, ReopenZoom());
    compass->HomeX = place.HomeX;
    compass->HomeY = place.HomeY;
    compass->X = place.HomeX * ReopenZoom();
    compass->Y = place.HomeY * ReopenZoom();
    compass->Width = place.Side;
    compass->Height = place.Side;
  }
}

void ShowTechnicalDrawingBar() {
  for (const int bar : kOtherToolBars) {
    Show(bar, false);
  }
  SetText(C::ToolBarTitle, kTechDrawingTitle);
  Show(C::ToolBarTitle);
  Show(C::TechDrawingToolBar);
}

void QuickRedrawReopened() {
  Globals.QuickRedraw = 1;
  if (Valid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  Globals.QuickRedraw = 0;
}

void TakeObjectColour(std::int32_t colour) {
  Globals.DrawColour = colour;
  ShowColourSwatch(C::ColourButton, Globals.DrawColour, shell::ImageNumbers::ColourSwatch);
}

void SetLineTypeEntry(int state) {
  if (Valid(C::LineStyleCombo)) {
    runtime::SetControlState(C::LineStyleCombo, state);
  }
}

std::uint8_t WorkModeOf(ReopenTool tool);

// The tool's own start (its row's Reopens) runs ResetToolState, which must keep the object
// being opened.
void StartKeepingReopenedObject(ReopenTool tool) {
  const ToolRow *row = FindToolRow(WorkModeOf(tool));
  Globals.WorkMode = M::NoTool;
  Globals.ReopeningObjectInTool = 1;
  if (row != nullptr && row->Reopens != nullptr) {
    row->Reopens();
  }
  Globals.ReopeningObjectInTool = 0;
}

// The tool's panel shows the object's line direction.
void TakeLineOrientation(ReopenTool tool, int orientation) {
  if (const ToolRow *row = FindToolRow(WorkModeOf(tool));
      row != nullptr && row->TakesLineOrientation != nullptr) {
    row->TakesLineOrientation(orientation);
  }
}

std::uint8_t WorkModeOf(ReopenTool tool) {
  switch (tool) {
  case ReopenTool::MarkerLine:
    return M::MarkerLine;
  case ReopenTool::Timber:
    return M::Timber;
  default:
    return M::Compass;
  }
}

// The start's full refresh puts the markers on whole pixels; where the tip offset is no
// whole number (display scalings other than 100 %) that would move the tips off the ends.
void PlaceMarkersOnTheirHomes() {
  for (const QStringView name : {Names::SegmentStartMarker, Names::SegmentEndMarker}) {
    if (shell::BoardSprite *marker = FindSprite(name)) {
      marker->X = marker->HomeX * ReopenZoom();
      marker->Y = marker->HomeY * ReopenZoom();
    }
  }
}

void StartMarkerLine(const ReopenPlan &plan, const DrawingObject &record) {
  StartKeepingReopenedObject(ReopenTool::MarkerLine);
  PlaceMarkersOnTheirHomes();
  TakeLineOrientation(ReopenTool::MarkerLine, plan.Orientation);
  TakeObjectColour(record.Colour);
  SetLineTypeEntry(plan.LineTypeState);
  const bool adjustable = plan.LineTypeState == kAdjustableState;
  if (const std::optional<float> width = AdjustableWidthOf(record)) {
    const WidthSpinTexts texts = WidthSpinTextsOf(*width);
    SetText(C::LineWidthWhole, texts.Whole);
    SetText(C::LineWidthTenths, texts.Tenths);
  }
  for (const int spin : {C::LineWidthWhole, C::LineWidthTenths}) {
    Show(spin, adjustable);
    Enable(spin, adjustable);
  }
  QuickRedrawReopened();
  ShowTechnicalDrawingBar();
  for (const int control : {C::ColourButton, C::LineStyleCombo}) {
    Show(control);
    Enable(control);
  }
}

void StartTimber(const ReopenPlan &plan) {
  StartKeepingReopenedObject(ReopenTool::Timber);
  PlaceMarkersOnTheirHomes();
  TakeLineOrientation(ReopenTool::Timber, plan.Orientation);
  ShowTechnicalDrawingBar();
  Show(C::ColourButton);
  Enable(C::ColourButton, false);
  Show(C::LineStyleCombo);
  Enable(C::LineStyleCombo);
  SetLineTypeEntry(plan.LineTypeState);
  QuickRedrawReopened();
}

void StartCompass(const ReopenPlan &plan, const DrawingObject &arc) {
  StartKeepingReopenedObject(ReopenTool::Compass);
  TakeObjectColour(arc.Colour);
  SetLineTypeEntry(plan.LineTypeState);
  CompassRadius = arc.Radius * Globals.CellPixels / kMillimetresPerCell;
  RebuildCompassSprite();
  ShowTechnicalDrawingBar();
  for (const int control : {C::ColourButton, C::LineStyleCombo}) {
    Show(control);
    Enable(control);
  }
}

// Reads the record into its tool's settings; true when its tool can start.
bool PrepareTool(const ReopenPlan &plan, const DrawingObject &record) {
  if (plan.Tool == ReopenTool::Compass) {
    SetCompassToArc(record);
    return true;
  }
  if (plan.SetsLineOrientation) {
    Globals.LineOrientation = static_cast<std::uint8_t>(plan.Orientation);
  }
  return PlaceMarkerHomes(plan);
}

} // namespace

void ReopenObjectInTool(std::int32_t id) {
  Globals.EditedObjectId = id;
  HideFirstRecordOf(id);
  const std::optional<DrawingObject> record = RecordOnCurrentPage(id);
  std::optional<ReopenPlan> plan;
  if (record) {
    plan = PlanReopening(*record, MarkerTipOffset(Globals.CellPixels, ReopenZoom()));
  }
  const bool startsTool = plan && PrepareTool(*plan, *record);

  if (ObjectKindEntry() == ObjectKindEntries::SingleDimension) {
    DeleteDimensionGroup(Globals.SelectedObjectId);
    Globals.SelectedObjectId = 0;
  }
  for (const int button : kHiddenFindButtons) {
    Show(button, false);
  }
  shell::SortObjectsById();
  Show(C::DeleteKindButton, false);

  const std::uint8_t modeBefore{Globals.WorkMode}; // given back, not compared
  if (startsTool) {
    switch (plan->Tool) {
    case ReopenTool::MarkerLine:
      StartMarkerLine(*plan, *record);
      break;
    case ReopenTool::Timber:
      StartTimber(*plan);
      break;
    case ReopenTool::Compass:
      StartCompass(*plan, *record);
      break;
    }
  }
  // Nothing may stay hidden without a tool that commits or cancels it; a starter that
  // could not start its tool leaves the board in the mode it was in.
  if (!startsTool || !IsToolInUse(WorkModeOf(plan->Tool))) {
    if (IsToolInUse(M::NoTool)) {
      Globals.WorkMode = modeBefore;
    }
    shell::ReleaseEditedObject();
  }
}

} // namespace board
