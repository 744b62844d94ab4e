#include "board/tools/selection/selection_frame.h"

#include "board/render/board_redraw.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/canvas_state.h"
#include "runtime/core/list.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace Flag = shell::EditMenuFlag;
using shell::DrawingObject;
using shell::Globals;

constexpr runtime::Colour kFrameColour = 0xFFFF00FFu; // opaque magenta
constexpr int kFrameColumnStep = 9;
constexpr int kPasteHatchStep = 3;
constexpr int kFrameLineWidth = 1;

// After a selection everything but "Einfügen" is enabled.
constexpr std::array<std::int32_t, Flag::Count> kAfterSelectionFlags{0, 0, 0, 1, 0, 0};

int FramePixel(float value) {
  return static_cast<int>(std::lround(value));
}

float SelectionZoom() {
  return static_cast<float>(std::max(Globals.ZoomFactor, 1));
}

void RedrawBoardQuicklyAfterCommit() {
  Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

// Runs `draw` on the board canvas in outline mode.
template <typename Draw> void DrawOnBoardCanvas(Draw draw) {
  if (!runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {
    return;
  }
  draw();
  runtime::EndDrawing();
}

// Draws `draw` in outline mode, then puts the caller's mode back.
template <typename Draw> void InFrameOutlineMode(Draw draw) {
  const int previousMode = runtime::GetDrawingMode();
  runtime::SetDrawingMode(runtime::DrawingModeOutlined);
  draw();
  runtime::SetDrawingMode(previousMode);
}

void DrawFrameOutline(const SelectionExtent &frame) {
  runtime::DrawBox(FramePixel(frame.Left), FramePixel(frame.Top), FramePixel(frame.Right - frame.Left),
                   FramePixel(frame.Bottom - frame.Top), kFrameColour);
}

void DrawFrameColumns(const SelectionExtent &frame, int step) {
  const int height = FramePixel(frame.Bottom - frame.Top);
  for (const int x : SelectionHatchPositions(frame.Left, frame.Right, step)) {
    runtime::DrawBox(x, FramePixel(frame.Top), kFrameLineWidth, height, kFrameColour);
  }
}

void HideSelectionControls() {
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, true);
  }
}

// The end of both commits: the board shows the page anew and the idle mode takes over.
void EndSelectionCommit() {
  HideSelectionControls();
  RefreshBoardFull();
  shell::EnterIdleMode();
  RedrawBoardQuicklyAfterCommit();
}

const DrawingObject *FindObjectWithId(std::int32_t id) {
  const auto &records = std::as_const(shell::ObjectList);
  const auto found = std::ranges::find_if(records, [id](const DrawingObject &r) { return r.Id == id; });
  return found != records.end() ? &*found : nullptr;
}

// The copy's geometry and content written into the object, which moves onto the current
// page and layer; its ids, group, angle offset and radius stay.
void TakeRepositionedCopy(DrawingObject &object, const DrawingObject &copy) {
  object.X1 = copy.X1;
  object.Y1 = copy.Y1;
  object.X2 = copy.X2;
  object.Y2 = copy.Y2;
  object.X3 = copy.X3;
  object.Y3 = copy.Y3;
  object.X4 = copy.X4;
  object.Y4 = copy.Y4;
  object.IntParam = copy.IntParam;
  object.Text = copy.Text;
  object.Kind = copy.Kind;
  object.Value = copy.Value;
  object.Colour = copy.Colour;
  object.FillColour = copy.FillColour;
  object.LabelX = copy.LabelX;
  object.LabelY = copy.LabelY;
  object.PagePaperStyle = copy.PagePaperStyle;
  object.PageRulingClass = copy.PageRulingClass;
  object.Page = Globals.CurrentPage;
  object.Layer = Globals.CurrentLayer;
  object.PageDocType = static_cast<std::uint8_t>(Globals.DocumentType);
  object.Suppressed = 0;
  object.ViewHidden = 0;
}

} // namespace

SelectionExtent CurrentSelectionFrame() {
  return {Globals.SelectionBoxLeft, Globals.SelectionBoxTop, Globals.SelectionBoxRight,
          Globals.SelectionBoxBottom};
}

SelectionMeasures CurrentSelectionMeasures() {
  return {Globals.SheetWidth, Globals.SheetHeight, Globals.SheetBorder, Globals.CellPixels, SelectionZoom()};
}

void SelectObjects(const std::function<bool(const DrawingObject &)> &takes) {
  runtime::EmptyList(shell::SelectionList);
  for (const DrawingObject &record : shell::ObjectList) {
    if (!IsSelectable(record, Globals.CurrentPage, Globals.CurrentLayer) || !takes(record)) {
      continue;
    }
    // A copy carries no place on a page and is never hidden.
    DrawingObject copy = record;
    copy.Page = 0;
    copy.Layer = 0;
    copy.PageDocType = 0;
    copy.Suppressed = 0;
    copy.ViewHidden = 0;
    runtime::StepToLastElement(shell::SelectionList);
    *runtime::AddElementAfterCurrent(shell::SelectionList) = copy;
  }
  shell::EditMenuDisableFlags = kAfterSelectionFlags;
  shell::ApplyEditMenuStates();
  ShowSelectionFrame();
}

void SelectObjectsInRectangle() {
  const FrameRect rectangle = FreeSelectionRect;
  const float zoom = SelectionZoom();
  SelectObjects([&rectangle, zoom](const DrawingObject &record) {
    return StartsInSelectionRectangle(record, rectangle, zoom);
  });
}

void ShowSelectionFrame() {
  RedrawWholeCanvasQuickly(); // the frame drawn over it is never overdrawn by a part caught up later
  const SelectionExtent frame = SelectionFrameAround(shell::SelectionList, CurrentSelectionMeasures());
  Globals.SelectionBoxLeft = frame.Left;
  Globals.SelectionBoxTop = frame.Top;
  Globals.SelectionBoxRight = frame.Right;
  Globals.SelectionBoxBottom = frame.Bottom;
  DrawOnBoardCanvas([&frame] { DrawSelectionFrame(frame); });
  Globals.WorkMode = shell::WorkModeCodes::SelectionFrame;
}

void DrawSelectionFrame(const SelectionExtent &frame) {
  if (!HasSelectionFrameArea(frame)) {
    return;
  }
  InFrameOutlineMode([&frame] {
    DrawFrameColumns(frame, kFrameColumnStep);
    DrawFrameOutline(frame);
  });
}

void HatchSelectionFrame(const SelectionExtent &frame) {
  if (!HasSelectionFrameArea(frame)) {
    return;
  }
  InFrameOutlineMode([&frame] {
    const int width = FramePixel(frame.Right - frame.Left);
    for (const int y : SelectionHatchPositions(frame.Top, frame.Bottom, kPasteHatchStep)) {
      runtime::DrawBox(FramePixel(frame.Left), y, width, kFrameLineWidth, kFrameColour);
    }
    DrawFrameColumns(frame, kPasteHatchStep);
    DrawFrameOutline(frame);
  });
}

void HatchSelectionFrameOnBoard() {
  const SelectionExtent frame = CurrentSelectionFrame();
  DrawOnBoardCanvas([&frame] { HatchSelectionFrame(frame); });
}

std::vector<DrawingObject> MakePastedRecords(const shell::ObjectRecordList &copies) {
  std::vector<DrawingObject> made;
  std::unordered_map<std::int32_t, std::int32_t> newHeads; // old head id -> new head id
  for (const DrawingObject &copy : copies) {
    DrawingObject record = copy;
    record.Id = shell::TakeNextObjectId();
    if (copy.GroupId == copy.Id || copy.GroupId == 0) {
      record.GroupId = record.Id;
      newHeads[copy.Id] = record.Id;
    }
    record.Page = Globals.CurrentPage;
    record.Layer = Globals.CurrentLayer;
    record.PageDocType = static_cast<std::uint8_t>(Globals.DocumentType);
    record.Suppressed = 0;
    record.ViewHidden = 0;
    made.push_back(std::move(record));
  }
  // A member follows its own head's copy wherever that stands in the list; a member whose
  // head was not selected becomes a single record.
  auto copy = copies.begin();
  for (DrawingObject &record : made) {
    if (copy->GroupId != copy->Id && copy->GroupId != 0) {
      const auto head = newHeads.find(copy->GroupId);
      record.GroupId = head != newHeads.end() ? head->second : 0;
    }
    ++copy;
  }
  return made;
}

// The whole block placed is one undo step; each record is one change of the edit path.
void CommitRepositionedSelection() {
  const shell::UserAction commit;
  for (const DrawingObject &copy : shell::SelectionList) {
    const DrawingObject *object = FindObjectWithId(copy.Id);
    if (object == nullptr) {
      continue; // deleted since it was selected
    }
    DrawingObject moved = *object;
    TakeRepositionedCopy(moved, copy);
    shell::ChangeObject(*object, moved);
  }
  EndSelectionCommit();
}

void CommitPastedSelection() {
  const shell::UserAction commit; // the pasted block is one undo step
  HatchSelectionFrameOnBoard();
  for (const DrawingObject &record : MakePastedRecords(shell::SelectionList)) {
    shell::AddNewObject(record);
  }
  EndSelectionCommit();
}

// The deletion is one undo step, recorded as the eraser's deletions are: undo brings the
// objects back with their ids, redo takes them away again.
void DeleteSelectedObjects() {
  std::unordered_set<std::int32_t> selected;
  for (const DrawingObject &copy : shell::SelectionList) {
    selected.insert(copy.Id);
  }
  shell::RemoveObjects([&selected](const DrawingObject &record) { return selected.contains(record.Id); },
                       shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded);
  RefreshBoardFull();
  RedrawBoardQuicklyAfterCommit();
}

} // namespace board
