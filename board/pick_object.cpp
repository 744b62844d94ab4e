/*
 * Finishes a mouse action on the board canvas according to the working mode. PickObjectAtCursor
 * stores the mouse point and handles the frame and search modes itself; the other modes, full-page
 * text apart, run their step from kReleaseSteps and then their tool row's Release. The drawing
 * steps turn the mouse point and the marker points set earlier into records at the end of
 * EditList. Afterwards the drag state is cleared, the board is redrawn unless the mode draws its
 * own preview, and the thumbnail follows.
 */
#include "board/pick_object.h"

#include "board/board_globals.h"
#include "board/board_redraw.h"
#include "board/canvas_seams.h"
#include "board/canvas_state.h"
#include "board/drags/drag_geometry.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/orientation_thumbnail.h"
#include "board/primitives/vector_strokes.h"
#include "board/tool_table.h"
#include "board/tools/curve.h"
#include "board/tools/eraser.h"
#include "board/tools/series.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/numbers.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/line_types.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
namespace Images = shell::ImageNumbers;

// Object kinds of the records the release adds to EditList.
constexpr std::uint8_t kFillPointKind = 58;
constexpr std::uint8_t kGuideLineKind = 33;
constexpr std::int32_t kFillPointParam = -1;
constexpr std::int32_t kCurveSegmentParam = 1;
// The series segment's kind by the state of the line-type list.
constexpr auto kSegmentKindByStyle = [] {
  std::array<std::uint8_t, shell::kLineTypes.size()> kinds{};
  std::ranges::transform(shell::kLineTypes, kinds.begin(), &shell::LineType::Kind);
  return kinds;
}();

// Typing full-page text: the release is not handled.
constexpr int kFullPageTextMode = 7;
// The picture box keeps 4 mm of frame around its picture.
constexpr float kPictureInsetMm = 4.0F;

// Modes whose release leaves the redraw to their own preview.
constexpr std::array<std::uint8_t, 5> kModesWithoutReleaseRedraw{
    M::TextBoxEntry, M::ColourFill, M::LineSeries, M::SingleLines, M::CurveSeries};
// The calculation-box modes.
constexpr std::array<std::uint8_t, 5> kCalcBoxModes{M::TaskBoxEntry, M::SolutionPathDrawing,
                                                    M::ActionBoxTaskEntry, M::ResultBoxEntry, M::LayerMove};
// A release here hides the object search's buttons.
constexpr std::array kReleaseHiddenButtons{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton};

template <std::size_t N> bool IsOneOf(const std::array<std::uint8_t, N> &modes, int mode) {
  return std::ranges::find(modes, mode) != modes.end();
}

FloatPoint MousePoint() {
  return {shell::Globals.BoardMouseX, shell::Globals.BoardMouseY};
}

void SetCursor(int shape) {
  if (runtime::IsControlValid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, shape);
  }
}

void SetMainMenuItemEnabled(int item) {
  if (runtime::MenuHasItem(shell::MenuNumbers::MainMenu, item)) {
    runtime::SetMenuItemDisabled(shell::MenuNumbers::MainMenu, item, false);
  }
}

// After a new segment: nothing to redo, undo of the segment offered.
void SegmentAdded() {
  runtime::EmptyList(shell::EditRedoList);
  if (runtime::IsControlValid(C::UndoButton)) {
    runtime::SetControlDisabled(C::UndoButton, false);
  }
  if (runtime::IsControlValid(C::RedoButton)) {
    runtime::SetControlDisabled(C::RedoButton, true);
  }
}

// New records go in behind the current one, so the list is first moved to its end; otherwise a
// segment could land between older ones.
shell::DrawingObject &AppendEditRecord() {
  runtime::StepToLastElement(shell::EditList);
  return *runtime::AddElementAfterCurrent(shell::EditList);
}

// Without the combo the thin line is assumed, so the callers have a state to work with in either
// case.
int LineStyleState() {
  return runtime::IsControlValid(C::LineStyleCombo)
             ? static_cast<int>(runtime::GetControlState(C::LineStyleCombo))
             : shell::LineTypeStates::ThinLine;
}

// The number of the two line-width spins: whole millimetres "." tenths.
float LineWidthOfSpins() {
  // If either spin is missing, the stored width is used. Spins showing 2 and 5 give 2.5; text that
  // is no number gives 0.
  if (!runtime::IsControlValid(C::LineWidthWhole) || !runtime::IsControlValid(C::LineWidthTenths)) {
    return shell::Globals.AdjustableLineWidth;
  }
  return (runtime::GetControlText(C::LineWidthWhole) + "." + runtime::GetControlText(C::LineWidthTenths))
      .toFloat();
}

void FocusEditor() {
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::FocusControl(C::BoardTextEditor);
  }
}

// The frame of the idle, selection-frame and screenshot-frame modes, normalised, its top-left
// corner also in FrameOrigin.
void EndFrame() {
  // PickObjectAtCursor comes here only while FrameDragActive is set, so clearing it keeps the next
  // release from ending the same frame again.
  FrameDragActive = 0;
  LineDragActive = 0;
  const FloatPoint mouse = MousePoint();
  // The frame may be drawn in any direction: from origin (80, 20) to mouse (30, 60) the left is
  // 30, the top 20, the width 80 - 30 = 50 and the height 60 - 20 = 40.
  const float left = std::min(FrameOriginX, mouse.X);
  const float top = std::min(FrameOriginY, mouse.Y);
  FreeSelectionRect = {left, top, std::max(FrameOriginX, mouse.X) - left,
                       std::max(FrameOriginY, mouse.Y) - top};
  // Overwritten only now, because the width and height above still need the point where the drag
  // began.
  FrameOriginX = left;
  FrameOriginY = top;
  const int mode = shell::Globals.WorkMode;
  if (mode == M::Idle || mode == M::ScreenshotFrame) {
    SetMainMenuItemEnabled(shell::ItemNumbers::ScreenshotFrame);
  }
  if (mode == M::SelectionFrame) {
    SelectObjectsInRectangle();
  } else if (mode == M::ScreenshotFrame) {
    ExportSelectionAsImage();
  }
}

// Null unless the box is both the active sprite and present in the list, which lets the callers
// leave early. The pointer leads to the list's own record, so writing through it moves the sprite
// itself; with several of one name the first is taken.
shell::BoardSprite *ActiveBoxSprite(QStringView name) {
  if (shell::Globals.ActiveSpriteName != name) {
    return nullptr;
  }
  auto &items = shell::BoardSprites.items();
  const auto found =
      std::ranges::find_if(items, [name](const shell::BoardSprite &s) { return s.Name == name; });
  return found != items.end() ? &*found : nullptr;
}

void ReleaseTextBox() {
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    shell::DrawTextboxPreview();
    FocusEditor();
  }
}

// The picture shown in the picture box, scaled into the box less its frame. Without a
// picture, or with a picture of no width or height, the proportional rule is skipped.
void ReleasePictureBox() {
  const shell::BoardSprite *box = ActiveBoxSprite(Names::PictureBox);
  if (box == nullptr) {
    return;
  }
  // The frame grows with the zoom, a cell counting as 5 mm: with cells of 20 pixels it is 4 x 20 /
  // 5 = 16 pixels.
  const float inset = kPictureInsetMm * shell::Globals.CellPixels / 5.0F;
  const bool loaded = runtime::IsImageValid(Images::BoxPicture);
  const int pictureWidth = loaded ? runtime::GetImageWidth(Images::BoxPicture) : 0;
  const int pictureHeight = loaded ? runtime::GetImageHeight(Images::BoxPicture) : 0;
  if (pictureWidth > 0 && pictureHeight > 0) {
    float width = box->Width - inset;
    float height = box->Height - inset;
    // With the check on, the height follows from the box's width instead of its height. For a
    // picture of 400 x 200 the proportion is 2, so a box 216 wide with an inset of 16 gives 216 /
    // 2 - 16 = 92.
    if (runtime::IsControlValid(C::KeepAspectCheck) && runtime::GetControlState(C::KeepAspectCheck) != 0) {
      const float proportion = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
      height = box->Width / proportion - inset;
    }
    // A box hardly larger than its frame would leave less than one pixel; the scaled picture made
    // before then stays.
    if (width >= 1 && height >= 1) {
      // Scaling works on a fresh copy, so BoxPicture keeps its full size and repeated resizing
      // does not add up losses.
      runtime::DuplicateImage(Images::BoxPicture, Images::BoxPictureScaled);
      runtime::ScaleImage(Images::BoxPictureScaled, static_cast<int>(std::lround(width)),
                          static_cast<int>(std::lround(height)));
    }
  }
  // The editor goes directly below the box and takes its width, with or without a picture loaded.
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::SetControlBounds(C::BoardTextEditor, static_cast<int>(std::lround(box->X)),
                              static_cast<int>(std::lround(box->Y + box->Height)),
                              static_cast<int>(std::lround(box->Width)), runtime::kKeepCoordinate);
    FocusEditor();
  }
}

// A released box's tool anchor snapped onto the grid and kept; the box goes where its kind
// wants it from there.
SnappedAnchor SnapToolAnchor() {
  auto &g = shell::Globals;
  const SnappedAnchor snapped = SnapBoxAnchor(g.ToolAnchorX, g.ToolAnchorY, g.CellPixels);
  g.ToolAnchorX = snapped.X;
  g.ToolAnchorY = snapped.Y;
  return snapped;
}

void ReleaseActionBox() {
  shell::BoardSprite *box = ActiveBoxSprite(Names::ActionBox);
  if (box == nullptr) {
    return;
  }
  const SnappedAnchor snapped = SnapToolAnchor();
  // An anchor snapped to (100, 60) puts the box at (99, 61). The home is left as it was, whereas
  // ReleaseCalcBox sets it too.
  box->X = snapped.X - 1;
  box->Y = snapped.Y + 1;
}

void ReleaseCalcBox() {
  shell::BoardSprite *box = ActiveBoxSprite(Names::CalcBox);
  if (box == nullptr) {
    return;
  }
  const SnappedAnchor snapped = SnapToolAnchor();
  box->X = box->HomeX = snapped.X;
  box->Y = box->HomeY = snapped.Y;
}

void ReleaseCurve() {
  // Handle moves are taken over only while this check is ticked; otherwise the step does nothing.
  if (runtime::IsControlValid(C::MoveLineCheck) && runtime::GetControlState(C::MoveLineCheck) != 0) {
    TrackCurveHandleMoves();
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
}

void ReleaseFill() {
  MarkerFrom = MousePoint();
  shell::DrawingObject &record = AppendEditRecord();
  record.Colour = static_cast<shell::Colour32>(shell::Globals.DrawColour);
  record.X1 = MarkerFrom.X;
  record.Y1 = MarkerFrom.Y;
  record.IntParam = kFillPointParam;
  record.Kind = kFillPointKind;
  SegmentAdded();
  DrawSeriesPreview();
}

void ReleaseLineSeries() {
  // Only the end comes from this release; MarkerFrom must already hold the segment's start.
  MarkerTo = MousePoint();
  shell::DrawingObject &record = AppendEditRecord();
  record.X1 = MarkerFrom.X;
  record.Y1 = MarkerFrom.Y;
  record.X2 = MarkerTo.X;
  record.Y2 = MarkerTo.Y;
  record.Colour = static_cast<shell::Colour32>(shell::Globals.DrawColour);
  // The clamp keeps the index inside the table: a state of -1 becomes 0, and with seven entries 7
  // becomes 6.
  const int style = std::clamp(LineStyleState(), 0, static_cast<int>(kSegmentKindByStyle.size()) - 1);
  record.Kind = kSegmentKindByStyle[static_cast<std::size_t>(style)];
  // For the other entries the record keeps the Value it was created with.
  if (style == shell::LineTypeStates::Adjustable) {
    record.Value = shell::Globals.AdjustableLineWidth;
  }
  LineDragActive = 0;
  SegmentAdded();
}

void ReleaseSingleLine() {
  MarkerTo = MousePoint();
  // Only the guide line overrides NewLineKind here; for the other entries the kind set earlier is
  // used, unlike in the line series, which looks the kind up by the list's state.
  if (LineStyleState() == shell::LineTypeStates::GuideLine) {
    shell::Globals.NewLineKind = kGuideLineKind;
  }
  shell::DrawingObject &record = AppendEditRecord();
  record.X1 = MarkerFrom.X;
  record.Y1 = MarkerFrom.Y;
  record.X2 = MarkerTo.X;
  record.Y2 = MarkerTo.Y;
  record.Colour = static_cast<shell::Colour32>(shell::Globals.DrawColour);
  record.Kind = shell::Globals.NewLineKind;
  record.Value = LineWidthOfSpins();
  LineDragActive = 0;
  SegmentAdded();
}

// First release: the segment's end is placed and the bend begins; second release: the
// bent segment is recorded.
void ReleaseCurveSeries() {
  // Nothing is recorded yet and the drag flags stay as they are; the changed phase sends the next
  // release to the second half.
  if (CurveSeriesPhase == 0) {
    MarkerTo = MousePoint();
    CurveSeriesPhase = 1;
    SetCursor(runtime::CursorMove);
    return;
  }
  CurveBendPoint = MousePoint();
  shell::DrawingObject &record = AppendEditRecord();
  // The bend point fills both the first and the second pair, start and end the third and fourth. A
  // segment from (0, 0) to (100, 0) bent at (50, 40) is stored as (50, 40), (50, 40), (0, 0),
  // (100, 0).
  record.X1 = CurveBendPoint.X;
  record.Y1 = CurveBendPoint.Y;
  record.X2 = CurveBendPoint.X;
  record.Y2 = CurveBendPoint.Y;
  record.X3 = CurveStartPoint.X;
  record.Y3 = CurveStartPoint.Y;
  record.X4 = MarkerTo.X;
  record.Y4 = MarkerTo.Y;
  record.IntParam = kCurveSegmentParam;
  // Back to 0, so that the next release places the end of a new segment.
  CurveSeriesPhase = 0;
  LineDragActive = 0;
  FrameDragActive = 0;
  SegmentAdded();
  SetCursor(runtime::CursorArrow);
  DrawSeriesPreview();
}

// The release step of each mode that has one.
struct ReleaseRow {
  std::uint8_t Mode;
  void (*Step)();
};
// The search stops at the first match, so a mode may have only one row here; a second would never
// run.
constexpr std::array kReleaseSteps{
    ReleaseRow{M::TextBoxEntry, ReleaseTextBox},
    ReleaseRow{M::PictureBox, ReleasePictureBox},
    ReleaseRow{M::WrittenArithmetic, ReleaseActionBox},
    ReleaseRow{M::TaskBoxEntry, ReleaseCalcBox},
    ReleaseRow{M::SolutionPathDrawing, ReleaseCalcBox},
    ReleaseRow{M::ActionBoxTaskEntry, ReleaseCalcBox},
    ReleaseRow{M::ResultBoxEntry, ReleaseCalcBox},
    ReleaseRow{M::LayerMove, ReleaseCalcBox},
    ReleaseRow{M::Curve, ReleaseCurve},
    ReleaseRow{M::ColourFill, ReleaseFill},
    ReleaseRow{M::LineSeries, ReleaseLineSeries},
    ReleaseRow{M::SingleLines, ReleaseSingleLine},
    ReleaseRow{M::CurveSeries, ReleaseCurveSeries},
};
// A calculation-box mode without a row in the table stops the build here instead of leaving its
// box unsnapped at run time.
static_assert(std::ranges::all_of(kCalcBoxModes, [](std::uint8_t mode) {
  return std::ranges::find(kReleaseSteps, mode, &ReleaseRow::Mode) != kReleaseSteps.end();
}));

// The table's step runs before the tool row's Release, which therefore finds the points and
// records the step has stored. A mode that has neither passes through unchanged.
void RunReleaseStep(int mode) {
  if (const auto found = std::ranges::find(kReleaseSteps, mode, &ReleaseRow::Mode);
      found != kReleaseSteps.end()) {
    found->Step();
  }
  if (const ToolRow *row = FindToolRow(mode); row != nullptr && row->Release != nullptr) {
    row->Release();
  }
}

} // namespace

void PickObjectAtCursor() {
  auto &g = shell::Globals;
  // Read once, so a step that changes WorkMode does not alter which rules apply to the rest of
  // this release.
  const int mode = g.WorkMode;
  if (mode == kFullPageTextMode) {
    return;
  }
  // Stored before the returns below, so the frame and search modes also set the point
  // MoveInstrumentToLastClick goes to.
  LastClickPoint = MousePoint();
  if (mode == M::Idle || mode == M::SelectionFrame || mode == M::ScreenshotFrame) {
    // Without a running frame a release in these modes changes nothing but the last click point.
    if (FrameDragActive != 0) {
      EndFrame();
    }
    return;
  }
  if (mode == M::ObjectSearch) {
    SearchObjectAtCursor();
    UpdateOrientationThumbnail();
    return;
  }
  for (const int button : kReleaseHiddenButtons) {
    if (runtime::IsControlValid(button)) {
      runtime::SetControlHidden(button, true);
    }
  }
  RunReleaseStep(mode);
  // Cleared after the steps, so that they can still see which kind of drag is ending.
  DragArmed = 0;
  BoxResizeMode = 0;
  if (!IsOneOf(kModesWithoutReleaseRedraw, mode)) {
    // Stays set through the set square's rebuild and is cleared after it; left at 1 it would carry
    // over into later redraws.
    g.QuickRedraw = 1;
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  if (g.ActiveSpriteName == Names::SetSquare) {
    RebuildSetSquareSprite();
  }
  g.QuickRedraw = 0;
  SetCursor(runtime::CursorArrow);
  // Comes last, so that the thumbnail copies the canvas after the redraw.
  UpdateOrientationThumbnail();
}

} // namespace board
