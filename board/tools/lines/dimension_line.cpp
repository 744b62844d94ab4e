/*
 * Starts the dimensioning tool and turns the span between its two segment markers into drawing
 * objects. Starting resets the tool state, sets the work mode and prepares the panel, the markers
 * and the number positions. Committing reads the marker tips, has the number and strokes computed
 * in canvas pixels, and appends line, strokes and number as records sharing one group id.
 * MarkerFrom and MarkerTo carry the tips, while Globals supplies cell and zoom and keeps the
 * measured text.
 */
#include "board/tools/lines/dimension_line.h"

#include "arithmetic/written_host.h"
#include "board/board_globals.h"
#include "board/object_control_window.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/lines/dimension_number.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/status_bar.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
namespace Directions = DimensionDirections;
namespace Names = shell::BoardItemNames;
using shell::BoardSprite;
using shell::BoardSprites;
using shell::Globals;

constexpr qint64 kPressed = 1;
constexpr int kIconField = 0;
constexpr int kNoAlign = 0;
constexpr shell::Colour32 kDimensionColour = static_cast<shell::Colour32>(0xFFFF0000u); // opaque blue

// The object-control window's step-move controls the tool shows.
constexpr std::array kStepMoveControls{C::ObjectControlApplyButton,
                                       C::StepMoveLeft,
                                       C::StepMoveUp,
                                       C::StepMoveDown,
                                       C::StepMoveRight,
                                       C::StepLabel,
                                       C::StepWidthLabel,
                                       C::StepThirtyButton,
                                       C::StepOneButton,
                                       C::StepSpin,
                                       C::StepMovePad,
                                       C::MoveToLastClickButton};
// The marker panel's parts the tool shows.
constexpr std::array kPanelControls{C::NumberPositionCombo, C::DimensionPanel, C::DimensionNumberField,
                                    C::ReplaceNumberCheck};

// The kind of the dimension line by direction.
constexpr std::array<std::uint8_t, 3> kLineKinds{K::HorizontalDimensionLine, K::VerticalDimensionLine,
                                                 K::ObliqueDimensionLine};

using toolcontrols::SetState;
using toolcontrols::SetText;
using toolcontrols::Show;

// A zoom factor of zero or less counts as 1, as the result is used as a divisor.
float Zoom() {
  return Globals.ZoomFactor > 0 ? static_cast<float>(Globals.ZoomFactor) : 1.0F;
}

// Hiding comes first; the other order would hide the step-move controls just shown.
void ShowToolControls() {
  shell::HideStepMoveControls();
  ShowObjectControls(kStepMoveControls);
  KeepSpriteOnStow = 1;
  for (const int control : kPanelControls) {
    Show(control);
  }
}

void StartDimensionLineTool() {
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  SelectToolButton(C::DimensionButton);
  Globals.WorkMode = M::Dimension;
  ShowToolControls();
  PlaceSegmentMarkersAtHome();
  SetText(C::TakeLineButton, QStringLiteral("Masslinie einfügen"));
  FillNumberPositionsForDirection(Globals.LineOrientation, kNoAlign);
  PickActiveSegmentMarker();
  // AddDimensionObject keeps its measured text in this global, from which the field is filled on a
  // new start.
  SetText(C::DimensionNumberField, Globals.MeasureText);
  if (runtime::IsControlValid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorArrow);
  }
  SetState(C::StepSpin, 0);
  Show(C::StepWidthLabel);
  Show(C::StepSpin);
  if (runtime::IsControlValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kIconField, shell::ImageNumbers::Dimension);
  }
}

// The tips of the two markers as they stand now.
void TakeTipsFromMarkers() {
  // A marker that is not in the list leaves its tip as it was.
  for (const BoardSprite &sprite : BoardSprites) {
    if (sprite.Name == Names::SegmentStartMarker) {
      MarkerFrom = MarkerTip(sprite.X, sprite.Y, Globals.CellPixels);
    } else if (sprite.Name == Names::SegmentEndMarker) {
      MarkerTo = MarkerTip(sprite.X, sprite.Y, Globals.CellPixels);
    }
  }
}

// One record of the group, its points given in canvas pixels, appended with its undo record.
void AddGroupRecord(shell::DrawingObject record, std::int32_t group, std::uint8_t kind, FloatPoint a,
                    FloatPoint b) {
  // Records hold board units: a tip at 300 pixels is stored as 150 at zoom 2. Just the two points
  // passed in are converted here, so a caller must scale any other coordinate itself.
  const float zoom = Zoom();
  record.GroupId = group;
  record.Kind = kind;
  record.Colour = kDimensionColour;
  record.X1 = a.X / zoom;
  record.Y1 = a.Y / zoom;
  record.X2 = b.X / zoom;
  record.Y2 = b.Y / zoom;
  shell::AddNewObject(record);
}

} // namespace

void ActivateDimensionLineTool() {
  shell::RestrictMenusForTool();
  // Choosing the tool again while it is in use just presses its button; a full start would reset
  // the tool state and put the markers back at their home places.
  if (IsToolInUse(M::Dimension)) {
    SetState(C::DimensionButton, kPressed);
  } else {
    StartDimensionLineTool();
  }
  UpdateOrientationThumbnail();
  help::ShowHelpPageOf(help::HelpPlace::DimensionLineTool);
}

void FillNumberPositionsForDirection(int direction, int align) {
  switch (direction) {
  case Directions::Horizontal:
    FillHorizontalNumberPositions(align);
    break;
  case Directions::Vertical:
    FillVerticalNumberPositions(align);
    break;
  default:
    FillObliqueNumberPositions(align);
    break;
  }
}

void AddDimensionObject() {
  runtime::StepToLastElement(shell::ObjectList);
  StowToolSprites();
  // Outside the dimensioning mode the tips kept in MarkerFrom and MarkerTo are used unchanged.
  if (IsToolInUse(M::Dimension)) {
    TakeTipsFromMarkers();
  }
  const FloatPoint from = MarkerFrom;
  const FloatPoint to = MarkerTo;
  // Taken before anything on the panel changes, as it reads the replace check and the typed
  // number.
  const DimensionNumber number = CurrentDimensionNumber(from, to);
  const int direction = number.Layout.Direction;

  shell::DrawingObject line = shell::NewObjectRecord();
  // The line's own id doubles as the group id, which ties strokes and number to it. A horizontal
  // or vertical dimension makes four records with its two strokes, an oblique one six with its
  // four.
  const std::int32_t group = line.Id;
  AddGroupRecord(line, group, kLineKinds.at(static_cast<std::size_t>(direction)), from, to);
  for (const DimensionStroke &stroke : DimensionStrokes(direction, from, to, Globals.CellPixels)) {
    AddGroupRecord(shell::NewObjectRecord(), group, K::DimensionExtensionLine, stroke.A, stroke.B);
  }

  Globals.MeasureText = number.Measured;
  // While the replace check is set, the typed number is left standing in the field.
  if (direction == Directions::Horizontal && !TypedNumberChosen()) {
    SetText(C::DimensionNumberField, number.Measured);
  }
  const float zoom = Zoom();
  shell::DrawingObject text = shell::NewObjectRecord();
  text.Text = number.Text;
  // General fields carry the number's layout: the rotation in IntParam, the fit flag in Value and
  // the backing height in Y4, divided by the zoom here because AddGroupRecord does not touch it.
  text.IntParam = number.Place.Rotation;
  text.Value = number.Place.Fits;
  text.Y4 = number.Place.BackingHeight / zoom;
  AddGroupRecord(text, group, K::DimensionNumber, {number.Place.X1, number.Place.Y1},
                 {number.Place.X2, number.Place.Y2});

  // Cleared only after the number was taken, so a typed number serves one dimension and the next
  // shows the measured length unless the check is set again.
  SetState(C::ReplaceNumberCheck, 0);
  RefreshBoardFull();
}

} // namespace board
