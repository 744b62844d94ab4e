/*
 * Runs the curve tool from its start to the stored object. Starting it puts the handle sprites at
 * their homes and copies their places into CurveHandlePoints, which from then on is what the curve
 * is built from. Spins and drags must therefore change sprite and point together. ActiveSpriteName
 * says which handle the spins and TrackCurveHandleMoves act on, and SelectCurveHandle sets it. A
 * move enables the insert button through OfferCurve, and storing a curve disables it again.
 */
#include "board/tools/curves/curve.h"

#include "arithmetic/written_host.h"
#include "board/board_globals.h"
#include "board/line_type_combo.h"
#include "board/object_control_window.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_sprites.h"
#include "board/tools/curves/curve_geometry.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/status_bar.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/data_model.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;
using shell::Globals;

constexpr int kFourPoints = 4;
constexpr std::size_t kHandleB = 1;
constexpr int kCurveIconField = 0;
constexpr qint64 kSelected = 1;
constexpr qint64 kUnselected = 0;
constexpr std::uint8_t kKeep = 1;
const QString kInsertCaption = QStringLiteral("Kurve einfügen");

// What the tool shows beside the board while it runs.
constexpr std::array kToolControls{C::ObjectControlApplyButton,
                                   C::StepMoveLeft,
                                   C::StepMoveUp,
                                   C::StepMoveDown,
                                   C::StepMoveRight,
                                   C::StepLabel,
                                   C::StepThirtyButton,
                                   C::StepOneButton,
                                   C::StepWidthLabel,
                                   C::StepSpin,
                                   C::MoveToLastClickButton,
                                   C::ObjectControlArrows};
// Shown for four points only: handle B's option button, spins and their captions.
constexpr std::array kHandleBControls{C::CurveHandleBOption, C::CurveHandleBX, C::CurveHandleBY,
                                      C::CurveHandleBXCaption, C::CurveHandleBYCaption};

using toolcontrols::Enable;
using toolcontrols::SetState;
using toolcontrols::SetText;
using toolcontrols::Show;
using toolcontrols::ShowAndEnable;

// A count other than 4 is treated as three points here, while StoreCurvePoints tests for 3. The
// two agree for the counts 3 and 4 that the tool's buttons carry.
bool FourPoints() {
  return CurvePointCount == kFourPoints;
}

// The result points into the board's own list, so writing through it moves the sprite. It is null
// when no sprite has the name, and callers must check.
shell::BoardSprite *FindSprite(QStringView name) {
  for (shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == name) {
      return &sprite;
    }
  }
  return nullptr;
}

// The spins show whole pixels while the point keeps its fraction: 120.6 is shown as 121 and stored
// from 120.6.
void ShowPosition(const CurveHandle &handle, FloatPoint point) {
  SetText(handle.XSpin, QString::number(runtime::RoundToInteger(point.X)));
  SetText(handle.YSpin, QString::number(runtime::RoundToInteger(point.Y)));
}

// Each handle of the curve goes to its home at the current zoom, and its point with it.
void PlaceHandles() {
  const bool four = FourPoints();
  for (const CurveHandle &handle : CurveHandles()) {
    // A three-point curve leaves B's sprite and point as they were; this does no harm to the
    // result because StoreCurvePoints puts B on C.
    if (handle.Slot == kHandleB && !four) {
      continue;
    }
    shell::BoardSprite *sprite = FindSprite(handle.SpriteName);
    if (sprite == nullptr) {
      continue;
    }
    sprite->X = shell::StoredToCanvas(sprite->HomeX);
    sprite->Y = shell::StoredToCanvas(sprite->HomeY);
    CurveHandlePoints[handle.Slot] = {sprite->X, sprite->Y};
    ShowPosition(handle, CurveHandlePoints[handle.Slot]);
  }
}

void RedrawCanvas() {
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

} // namespace

void OfferCurve() {
  Enable(C::InsertCurveButton);
  Enable(C::ObjectControlApplyButton);
}

// Prepares the tool in a fixed order: the previous tool's state is reset before the curve mode is
// set, and the handles are placed only after the parking, so that the last redraw shows them at
// their homes.
void StartCurveTool() {
  shell::EnterIdleMode();
  shell::RestrictMenusForTool();
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  const bool four = FourPoints();
  SelectToolButton(four ? C::FourPointCurveButton : C::ThreePointCurveButton);
  Globals.WorkMode = shell::WorkModeCodes::Curve;
  ShowAndEnable(C::LineStyleCombo);
  ShowAndEnable(C::ColourButton);
  SelectCurveHandle(C::CurveHandleAOption);

  shell::HideStepMoveControls();
  ShowObjectControls(kToolControls);

  ParkToolSprites();
  KeepSpriteOnStow = kKeep;
  RefreshBoardFull();

  SetText(C::InsertCurveButton, kInsertCaption);
  // The curve through the untouched handles is not offered; OfferCurve enables the button at the
  // first move.
  Enable(C::InsertCurveButton, false);
  Show(C::CurveHandlePanel);

  PlaceHandles();
  for (const int control : kHandleBControls) {
    Show(control, four);
  }

  Globals.QuickRedraw = 1;
  RedrawCanvas();
  if (runtime::IsControlValid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorArrow);
  }
  SetText(C::StepSpin, QStringLiteral("0"));
  if (runtime::IsControlValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kCurveIconField, shell::ImageNumbers::FourPointCurve);
  }
  help::ShowHelpPageOf(four ? help::HelpPlace::FourPointCurveTool : help::HelpPlace::ThreePointCurveTool);

  UpdateOrientationThumbnail();
  // Named again at the end, so that the spins start on handle A whatever the parking and redrawing
  // since SelectCurveHandle did to the name.
  Globals.ActiveSpriteName = Names::CurveHandleA.toString();
}

void AddCurveObject() {
  // The kind is settled before an object id is taken, so a line type the curve cannot have uses up
  // no id and leaves the page and the button as they were.
  const std::optional<std::uint8_t> kind =
      LineKindOf(LineFamily::Curve, static_cast<int>(runtime::GetControlState(C::LineStyleCombo)), 0);
  if (!kind) {
    return; // the line-type list refuses the other entries in this tool
  }
  // Converting 1.0 gives the canvas pixels per stored unit, the divisor for the points. At a
  // factor of 2, a handle at x 300 is stored at 150.
  const StoredCurvePoints points =
      StoreCurvePoints(CurveHandlePoints, CurvePointCount, shell::StoredToCanvas(1.0f));
  shell::DrawingObject curve;
  curve.Id = shell::TakeNextObjectId();
  // The curve is a single record, so it heads a group of its own.
  curve.GroupId = curve.Id;
  curve.X1 = points.First.X;
  curve.Y1 = points.First.Y;
  curve.X2 = points.Second.X;
  curve.Y2 = points.Second.Y;
  curve.X3 = points.Start.X;
  curve.Y3 = points.Start.Y;
  curve.X4 = points.End.X;
  curve.Y4 = points.End.Y;
  curve.Kind = *kind;
  curve.Colour = Globals.DrawColour;
  curve.Page = Globals.CurrentPage;
  curve.Layer = Globals.CurrentLayer;
  curve.PageDocType = static_cast<std::uint8_t>(Globals.DocumentType);
  curve.PagePaperStyle = static_cast<std::uint8_t>(Globals.PaperStyle);
  curve.PageRulingClass = Globals.RulingClass;
  shell::AddNewObject(curve);
  Enable(C::InsertCurveButton, false);
}

// Clears all four handles first and then turns on the chosen one, so that two handles are not in
// use together.
void SelectCurveHandle(int button) {
  for (const CurveHandle &handle : CurveHandles()) {
    SetState(handle.OptionButton, kUnselected);
    Enable(handle.XSpin, false);
    Enable(handle.YSpin, false);
  }
  // Stowing comes before the new name is set, while ActiveSpriteName still names the handle used
  // until now.
  StowToolSprites();
  SetState(button, kSelected);
  if (const CurveHandle *handle = CurveHandleOfOption(button)) {
    Globals.ActiveSpriteName = handle->SpriteName.toString();
    Enable(handle->XSpin);
    Enable(handle->YSpin);
  }
  Globals.QuickRedraw = 1;
  RedrawCanvas();
}

// The spin decides which point changes, ActiveSpriteName which sprite moves. They belong to the
// same handle only because SelectCurveHandle leaves just the active handle's spins enabled;
// enabling others would part sprite and point.
void MoveCurveHandleBySpin(int spin) {
  const std::optional<CurveSpinSlot> slot = CurveHandleOfSpin(spin);
  shell::BoardSprite *sprite = FindSprite(Globals.ActiveSpriteName);
  if (slot && sprite != nullptr) {
    const auto value = static_cast<float>(runtime::ParseInteger(runtime::GetControlText(spin)));
    FloatPoint &point = CurveHandlePoints[slot->Handle->Slot];
    // Only the coordinate of this spin is replaced; the other one keeps its value, with any
    // fraction the spin does not show.
    if (slot->IsX) {
      sprite->X = value;
      point.X = value;
    } else {
      sprite->Y = value;
      point.Y = value;
    }
  }
  OfferCurve();
  RedrawCanvas();
}

// If the active name is no curve handle, or its sprite is not on the board, the points stay
// unchanged.
void TrackCurveHandleMoves() {
  const CurveHandle *handle = nullptr;
  for (const CurveHandle &candidate : CurveHandles()) {
    if (candidate.SpriteName == Globals.ActiveSpriteName) {
      handle = &candidate;
    }
  }
  const shell::BoardSprite *sprite = FindSprite(Globals.ActiveSpriteName);
  if (handle != nullptr && sprite != nullptr) {
    CurveHandlePoints[handle->Slot] = {sprite->X, sprite->Y};
  }
}

void ReleaseCurveHandle() {
  // The control is tested for existence before its state is read. With the box unchecked nothing
  // is lost, since DragCurveHandle already copies the place into the point at each accepted step.
  if (runtime::IsControlValid(C::MoveLineCheck) && runtime::GetControlState(C::MoveLineCheck) != 0) {
    TrackCurveHandleMoves();
  }
}

void InsertCurveFromButton() {
  AddCurveObject();
  Globals.QuickRedraw = 1;
}

} // namespace board
