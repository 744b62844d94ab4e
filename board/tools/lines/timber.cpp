/*
 * Starts the board's timber mode and turns the two placed segment markers into one stored element.
 * The start fills the shared line-type list with element types, so the list's state is the element
 * type the commit reads back, together with the line direction in Globals and the settings of the
 * construction window. Kind, geometry and colour come from the timber geometry functions, and the
 * reset hands the list back to the ordinary line types.
 */
#include "board/tools/lines/timber.h"

#include "arithmetic/written_host.h"
#include "board/board_globals.h"
#include "board/line_type_combo.h"
#include "board/object_control_window.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/lines/marker_line_geometry.h"
#include "board/tools/lines/timber_geometry.h"
#include "board/tools/lines/timber_window.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/menu_item_sets.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <array>
#include <optional>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
using shell::Globals;

// The object-control window's controls the tool shows: the step-move arrows and their
// step, "Übernehmen", the arrow pad and "Y".
constexpr std::array kShownControls{C::StepMoveLeft,
                                    C::StepMoveUp,
                                    C::StepMoveDown,
                                    C::StepMoveRight,
                                    C::ObjectControlApplyButton,
                                    C::StepLabel,
                                    C::StepThirtyButton,
                                    C::StepOneButton,
                                    C::StepWidthLabel,
                                    C::StepSpin,
                                    C::StepMovePad,
                                    C::MoveToLastClickButton};

using toolcontrols::Enable;
using toolcontrols::Show;
using toolcontrols::StateOf;

// The line-type list holds the three element types, the wall chosen.
void FillElementTypes() {
  if (!runtime::IsControlValid(C::LineStyleCombo)) {
    return;
  }
  // Without the clearing, the line types would stay in the list and position 0 would no longer
  // mean a wall.
  runtime::ClearControlItems(C::LineStyleCombo);
  for (const char *entry : kTimberElementEntries) {
    runtime::AddControlItem(C::LineStyleCombo, -1, QString::fromUtf8(entry));
  }
  runtime::SetControlState(C::LineStyleCombo, TimberElementTypes::Wall);
  Enable(C::LineStyleCombo);
}

// Hiding comes first: step-move controls are among those shown next, and the reverse order would
// take them away again.
void ShowTimberControls() {
  shell::HideStepMoveControls();
  ShowObjectControls(kShownControls);
}

void StartTimberTool() {
  OpenTimberConstructionWindow();
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  // The stored colour follows from the element type, so a free choice would have no effect on the
  // record.
  Show(C::ColourButton, false);
  shell::SetMenuItemsDisabled(shell::MenuNumbers::MainMenu, shell::MenuItemSets::ZoomAndPrintItems, true);
  Show(C::DimensionPanel);
  Globals.WorkMode = M::Timber;
  FillElementTypes();
  ShowTimberControls();
  StartSegmentMarkers(shell::ImageNumbers::Web);
}

} // namespace

// The menus and QuickRedraw are set on each call, but the start runs only from another mode, so a
// repeated call neither refills the list nor starts the markers anew.
void ActivateTimberFrameTool() {
  shell::RestrictMenusForTool();
  Globals.QuickRedraw = 0;
  // Pressed again while the tool runs, the start only hides the construction window.
  if (!IsToolInUse(M::Timber)) {
    StartTimberTool();
  }
}

void AddTimberFrameElement() {
  runtime::StepToLastElement(shell::ObjectList);
  StowToolSprites();
  TakeSegmentMarkerPlaces();
  const float cell = Globals.CellPixels;
  const int elementType = static_cast<int>(StateOf(C::LineStyleCombo));
  // MarkerTip turns the markers' corners into tips on the canvas, and the division by the zoom
  // makes the stored size independent of it. At zoom 2, horizontal tips at x 100 and 500 give X1
  // 50 and X2 200.
  const auto fields = TimberElementBetweenTips(
      elementType, Globals.LineOrientation, MarkerTip(MarkerFrom.X, MarkerFrom.Y, cell),
      MarkerTip(MarkerTo.X, MarkerTo.Y, cell), static_cast<float>(Globals.ZoomFactor), ReadTimberFrame());
  const std::optional<std::int32_t> colour = TimberElementColour(elementType);
  // A list state outside 0 to 2 ends here without a record, though the sprites are already stowed.
  if (!fields || !colour) {
    return;
  }
  shell::DrawingObject element = shell::NewObjectRecord();
  // The new element starts as a group of its own.
  element.GroupId = element.Id;
  element.Colour = *colour;
  element.Kind = fields->Kind;
  element.X1 = fields->X1;
  element.Y1 = fields->Y1;
  element.X2 = fields->X2;
  element.Y2 = fields->Y2;
  element.X3 = fields->X3;
  element.Y3 = fields->Y3;
  element.X4 = fields->X4;
  element.Y4 = fields->Y4;
  element.Value = fields->Value;
  element.Radius = fields->Radius;
  shell::AddNewObject(element);
}

void GiveBackLineTypes() {
  if (runtime::IsControlValid(C::LineStyleCombo)) {
    FillLineTypeCombo();
  }
}

} // namespace board
