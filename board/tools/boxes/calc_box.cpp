#include "board/tools/boxes/calc_box.h"

#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"
#include "board/board_view.h"
#include "board/guide_rulers.h"
#include "board/instruments/sprite_list.h"
#include "board/instruments/sprite_replacement.h"
#include "board/object_control_window.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/render/task_box_fields.h"
#include "board/tool_frame/object_deletion.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/boxes/calc_box_geometry.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "paper/drawing_area.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/numbered.h"
#include "runtime/core/seams.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/object_sorting.h"
#include "shell/program_procedures.h"
#include "shell/typing_keys.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
namespace Images = shell::ImageNumbers;
namespace Names = shell::BoardItemNames;
using shell::Globals;
using shell::GlobalState;
using toolcontrols::SetState;
using toolcontrols::Show;

constexpr qint64 kBoxButtonPressed = 1;
constexpr qint64 kBoxButtonReleased = 0;
constexpr int kBoxIconField = 0;
constexpr int kBoxStatusTextField = 1;
constexpr int kMarkerAlphaHitTest = 1;
constexpr std::uint32_t kMarkerWhite = 0xFFFFFFFFu;
// The main text is the cursor layer while a box tool starts.
constexpr int kBoxMainTextLayer = 4;
// The grade combo's first entry, "2. Klasse", offers only the main text.
constexpr qint64 kOnlyMainTextGrade = 0;

// The three box tools by their button: the field typed into, the working mode, the icon of
// the marker and the status bar, and the help page.
struct CalcBoxStart {
  int Button;
  int Field;
  std::uint8_t Mode;
  int Icon;
  help::HelpPlace Help;
};
constexpr std::array kCalcBoxStarts{
    CalcBoxStart{C::TaskBoxButton, 1, M::TaskBoxEntry, Images::TaskBox, help::HelpPlace::TaskBoxTool},
    CalcBoxStart{C::ResultBoxButton, 2, M::ResultBoxEntry, Images::ResultBox, help::HelpPlace::ResultBoxTool},
    CalcBoxStart{C::ActionBoxButton, 3, M::ActionBoxTaskEntry, Images::ActionBox,
                 help::HelpPlace::ActionBoxTool},
};

// The modes in which a box tool is still set up: starting a box tool again only shows its
// button pressed.
constexpr std::array<std::uint8_t, 5> kBoxModes{M::TaskBoxEntry, M::SolutionPathDrawing,
                                                M::ActionBoxTaskEntry, M::ResultBoxEntry, M::LayerMove};
// The modes of the three box tools, whose start leaves a marker behind.
constexpr std::array<std::uint8_t, 3> kBoxToolModes{M::TaskBoxEntry, M::ActionBoxTaskEntry,
                                                    M::ResultBoxEntry};

// The layer buttons of the task box: the main text's first, shown at every grade.
constexpr int kMainTextButton = C::CharAreaOneButton;
constexpr std::array kFurtherLayerButtons{C::CharAreaTwoButton, C::CharAreaLargeButton,
                                          C::CharAreaLoweredButton, C::CharAreaThreeButton,
                                          C::CharAreaFractionButton};

// The object-control window's controls a box tool shows.
constexpr std::array kBoxObjectControls{C::StepMoveLeft,
                                        C::StepMoveUp,
                                        C::StepMoveDown,
                                        C::StepMoveRight,
                                        C::StepLabel,
                                        C::MoveToLastClickButton,
                                        C::ObjectControlApplyButton,
                                        C::StepMovePad};

// The object kind and the colour of the line records by CalcBoxField.
struct CalcBoxKind {
  int Field;
  std::uint8_t Kind;
  shell::Colour32 Colour; // 0x00BBGGRR
};
constexpr std::array kCalcBoxKinds{
    CalcBoxKind{1, K::TaskBox, 0xFF0000},   CalcBoxKind{5, K::TaskBox, 0xFF0000},
    CalcBoxKind{6, K::TaskBox, 0xFF0000},   CalcBoxKind{7, K::TaskBox, 0xFF0000},
    CalcBoxKind{8, K::TaskBox, 0xFF0000},   CalcBoxKind{9, K::TaskBox, 0xFF0000},
    CalcBoxKind{2, K::ResultBox, 0x800080}, CalcBoxKind{4, K::SolutionBox, 0x8000},
    CalcBoxKind{3, K::ActionBox, 0},
};
constexpr shell::Colour32 kHeadColour = 0xFF0000;
constexpr shell::Colour32 kScriptHeadColour = 0;

// The further layers of a task box in the order they are written, with their record kinds.
struct BoxLayerField {
  QString GlobalState::*Text;
  std::int32_t GlobalState::*Cursor;
  std::uint8_t Kind;
};
constexpr std::array kBoxLayerFields{
    BoxLayerField{&GlobalState::LargeCharText, &GlobalState::LargeLetterCursor, K::TaskBoxLayer1},
    BoxLayerField{&GlobalState::TwoPerCellText, &GlobalState::TwoPerCellCursor, K::TaskBoxLayer2},
    BoxLayerField{&GlobalState::LargeLoweredText, &GlobalState::LoweredLetterCursor, K::TaskBoxLayer3},
    BoxLayerField{&GlobalState::ThreePerCellText, &GlobalState::ThreePerCellCursor, K::TaskBoxLayer4},
    BoxLayerField{&GlobalState::FractionBarText, &GlobalState::FractionBarCursor, K::TaskBoxLayer5},
};

constexpr QChar kBoxLineBreak = u'\r';

bool BoxControlExists(int control) {
  return runtime::IsControlValid(control);
}

template <std::size_t N> bool AnyBoxToolInUse(const std::array<std::uint8_t, N> &modes) {
  return std::ranges::any_of(modes, [](std::uint8_t mode) { return IsToolInUse(mode); });
}

const CalcBoxStart *StartOfButton(int button) {
  const auto *found = std::ranges::find(kCalcBoxStarts, button, &CalcBoxStart::Button);
  return found != kCalcBoxStarts.end() ? found : nullptr;
}

const CalcBoxStart *StartInUse() {
  const auto *found =
      std::ranges::find_if(kCalcBoxStarts, [](const CalcBoxStart &start) { return IsToolInUse(start.Mode); });
  return found != kCalcBoxStarts.end() ? found : nullptr;
}

const CalcBoxStart *StartOfField(int field) {
  const auto *found = std::ranges::find(kCalcBoxStarts, field, &CalcBoxStart::Field);
  return found != kCalcBoxStarts.end() ? found : nullptr;
}

// Takes every board item of that name off the board with its picture; only the first when
// `firstOnly`.
void RemoveBoxItems(QStringView name, bool firstOnly) {
  auto &items = shell::BoardSprites.items();
  for (auto it = items.begin(); it != items.end();) {
    if (it->Name != name) {
      ++it;
      continue;
    }
    if (it->Image != 0 && runtime::IsImageValid(it->Image)) {
      runtime::DisposeImage(it->Image);
    }
    it = items.erase(it);
    if (firstOnly) {
      break;
    }
  }
  runtime::RewindList(shell::BoardSprites);
}

void EmptyBoxFields() {
  auto &g = Globals;
  g.TermText.clear();
  g.TypedTextCursor = 0;
  for (const BoxLayerField &layer : kBoxLayerFields) {
    (g.*layer.Text).clear();
    g.*layer.Cursor = 0;
  }
}

void OfferTaskBoxLayerButtons() {
  SetState(kMainTextButton, kBoxButtonPressed);
  Show(kMainTextButton);
  const bool further =
      BoxControlExists(C::GradeCombo) && runtime::GetControlState(C::GradeCombo) > kOnlyMainTextGrade;
  for (const int button : kFurtherLayerButtons) {
    SetState(button, kBoxButtonReleased);
    Show(button, further);
  }
  Show(C::CharAreaPanel);
}

void SetUpBoxPanels(const CalcBoxStart &start) {
  shell::HideStepMoveControls();
  for (const int control : kBoxObjectControls) {
    Show(control);
  }
  Show(C::NewTextBoxButton, false);
  if (runtime::IsWindowValid(W::Main)) {
    shell::BindBoardTypingKeys();
  }
  // The Actionbox's task is typed without the object-control window.
  if (start.Mode != M::ActionBoxTaskEntry && runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, false);
  }
  if (runtime::IsWindowValid(W::Main)) {
    runtime::ActivateAppWindow(W::Main);
  }
  toolcontrols::Enable(C::ObjectControlApplyButton);
}

// The marker's picture: one white cell with the tool's icon in its top-left corner.
int MakeBoxMarkerPicture(int icon) {
  const int side = std::max(1, static_cast<int>(std::lround(Globals.CellPixels)));
  const int image = runtime::MakeImage(runtime::kAnyNumber, side, side, runtime::kImageDepth32);
  if (image <= 0) {
    return 0;
  }
  if (runtime::BeginDrawing(runtime::GetImageDrawTarget(image))) {
    runtime::SetDrawingMode(runtime::DrawingModeDefault);
    runtime::DrawBox(0, 0, side, side, kMarkerWhite);
    if (runtime::IsImageValid(icon)) {
      runtime::DrawImageAt(runtime::GetImageHandle(icon), 0, 0);
    }
    runtime::EndDrawing();
  }
  return image;
}

void ShowBoxStatus(int icon) {
  if (BoxControlExists(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kBoxIconField, icon);
    runtime::SetStatusFieldText(C::StatusBar, kBoxStatusTextField, QStringLiteral("Aufgabe eingeben"));
  }
}

// The sheet's drawing area on the board canvas: inside the frame, less the title's room.
QRectF BoardDrawingArea() {
  const auto &g = Globals;
  DrawStyle style;
  style.Cell = g.CellPixels;
  style.Sheet = {.Width = g.SheetWidth,
                 .Height = g.SheetHeight,
                 .Border = g.SheetBorder,
                 .MarginLeft = g.MarginLeft,
                 .MarginRight = g.MarginRight,
                 .MarginTop = g.MarginTop,
                 .MarginBottom = g.MarginBottom};
  const sheets::SheetDrawingArea area = sheets::ComputeDrawingArea(style, g.DocumentType, g.PaperStyle);
  return {area.Left, area.Top, static_cast<double>(area.Width), static_cast<double>(area.Height)};
}

// The boxes of the current page a new box keeps clear of, in canvas pixels: the calculation
// boxes, the text boxes and the pictures, each at least a cell large.
std::vector<QRectF> BoxesOnThePage() {
  static constexpr std::array kBoxHeadKinds{K::TextBox,     K::TaskBox,   K::ResultBox,
                                            K::SolutionBox, K::ActionBox, K::Picture};
  const auto zoom = static_cast<double>(std::max(Globals.ZoomFactor, 1));
  const double cell = Globals.CellPixels;
  std::vector<QRectF> boxes;
  for (const auto &it : shell::PageRecords(Globals.CurrentPage)) {
    const shell::DrawingObject &record = *it;
    if (record.Id != record.GroupId || record.Suppressed != 0 ||
        std::ranges::find(kBoxHeadKinds, record.Kind) == kBoxHeadKinds.end()) {
      continue;
    }
    boxes.emplace_back(record.X1 * zoom, record.Y1 * zoom, std::max(cell, record.X2 * zoom),
                       std::max(cell, record.Y2 * zoom));
  }
  return boxes;
}

// A marker left on the board from the last box gives the new box its place; it goes, and a
// new one is put there, snapped onto the grid, where that place is in view and clear of the
// other boxes, else at the first such place in view (FreeCalcBoxStart).
void PlaceBoxMarker(const CalcBoxStart &start) {
  auto &g = Globals;
  if (const auto old = FindFirstSprite(shell::BoardSprites, Names::CalcBox);
      old != shell::BoardSprites.end()) {
    const CalcBoxMarkerPlace anchor =
        CalcBoxAnchorFromHome(old->HomeX, old->HomeY, static_cast<float>(g.ZoomFactor), g.CellPixels);
    g.ToolAnchorX = anchor.X;
    g.ToolAnchorY = anchor.Y;
    RemoveBoxItems(Names::CalcBox, true);
  }
  const int image = MakeBoxMarkerPicture(start.Icon);
  CalcBoxTool.ToolImage = image;
  g.BoxSpriteImage = image;
  ShowBoxStatus(start.Icon);
  // The marker lies on top of the other items.
  runtime::StepToLastElement(shell::BoardSprites);
  shell::BoardSprite *marker =
      AddBoardSprite(shell::BoardSprites, Names::CalcBox, static_cast<int>(std::lround(g.ToolAnchorX)),
                     static_cast<int>(std::lround(g.ToolAnchorY)), image, kMarkerAlphaHitTest);
  g.ActiveSpriteName = Names::CalcBox.toString();
  KeepSpriteOnStow = 1;
  if (marker == nullptr) {
    return;
  }
  marker->X = marker->HomeX = g.ToolAnchorX;
  marker->Y = marker->HomeY = g.ToolAnchorY;
  const std::vector<QRectF> boxes = BoxesOnThePage();
  const QRectF shown = ShownCanvasPart();
  const CalcBoxMarkerPlace place =
      FreeCalcBoxStart(BoardDrawingArea(), shown, g.CellPixels, QSizeF(marker->Width, marker->Height), boxes,
                       SnapCalcBoxMarker(marker->X, marker->Y, g.CellPixels));
  g.ToolAnchorX = marker->X = place.X;
  g.ToolAnchorY = marker->Y = place.Y;
  // Only a box that found no room in view brings the view to it.
  ScrollBoardToShow(marker->X, marker->Y, marker->Width, marker->Height);
}

void StartBoxTool(const CalcBoxStart &start) {
  auto &g = Globals;
  g.CalcBoxField = start.Field;
  g.WorkMode = start.Mode;
  g.CursorLayer = kBoxMainTextLayer;
  if (start.Mode == M::TaskBoxEntry) {
    OfferTaskBoxLayerButtons();
  } else if (start.Mode == M::ActionBoxTaskEntry) {
    // The Actionbox is placed at the last box's place, not at a parked marker's home.
    RemoveBoxItems(Names::CalcBox, false);
  }
  SetUpBoxPanels(start);
  g.ActiveSpriteName = Names::CalcBox.toString();
  ParkGuideRulersAndTapes();
  PlaceBoxMarker(start);
  EmptyBoxFields();
  g.QuickRedraw = 1;
  if (BoxControlExists(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorArrow);
  }
  toolcontrols::SetText(C::StepSpin, QString::number(std::lround(g.CellPixels)));
}

} // namespace

void ActivateCalcBoxTool(int button) {
  auto &g = Globals;
  const CalcBoxStart *start = StartOfButton(button);
  if (start == nullptr) {
    return;
  }
  shell::RestrictMenusForTool();
  StowToolSprites();
  arithmetic::WrittenHost().CloseArithmeticInput();
  // A move flag left by another tool must not turn the next box into a move.
  g.BoxMoveFlag = 0;
  if (!g.ActiveSpriteName.isEmpty()) {
    const bool boxToolRan = AnyBoxToolInUse(kBoxToolModes);
    g.WorkMode = M::Idle;
    if (boxToolRan) {
      RemoveBoxItems(Names::ActionBox, true);
    }
  }
  SelectToolButton(button);
  if (AnyBoxToolInUse(kBoxModes)) {
    if (const CalcBoxStart *running = StartOfField(g.CalcBoxField)) {
      SetState(running->Button, kBoxButtonPressed);
    }
    if (runtime::IsWindowValid(W::Main)) {
      runtime::ActivateAppWindow(W::Main);
    }
  } else {
    StartBoxTool(*start);
  }
  if (const CalcBoxStart *inUse = StartInUse()) {
    help::ShowHelpPageOf(inUse->Help);
  }
  if (g.DocumentType == shell::DocumentTypeCodes::Script) {
    Show(C::ScriptMarkerPanel, false);
  }
  UpdateOrientationThumbnail();
}

namespace {

// Reopening a stored box: which tool takes which head kind, and the texts it gets back.
struct ReopenedBoxTool {
  std::uint8_t Kind;
  int Button;
  bool TakesFieldTexts; // the Actionbox reopens without its texts
};
constexpr std::array kReopenedBoxTools{
    ReopenedBoxTool{K::TaskBox, C::TaskBoxButton, true},
    ReopenedBoxTool{K::ResultBox, C::ResultBoxButton, true},
    ReopenedBoxTool{K::ActionBox, C::ActionBoxButton, false},
};

// The buttons of a find that go while its box is reopened.
constexpr std::array kReopenHiddenFindButtons{C::EditFoundObjectButton, C::DeleteObjectButton,
                                              C::NextHitButton};

// The six fields a reopened box fills, in the order CollectTaskBoxFields gives them, with
// their cursors.
struct ReopenedField {
  QString GlobalState::*Text;
  std::int32_t GlobalState::*Cursor;
};
constexpr std::array<ReopenedField, kTaskBoxFieldCount> kReopenedFields{{
    {&GlobalState::TermText, &GlobalState::TypedTextCursor},
    {&GlobalState::LargeCharText, &GlobalState::LargeLetterCursor},
    {&GlobalState::TwoPerCellText, &GlobalState::TwoPerCellCursor},
    {&GlobalState::LargeLoweredText, &GlobalState::LoweredLetterCursor},
    {&GlobalState::ThreePerCellText, &GlobalState::ThreePerCellCursor},
    {&GlobalState::FractionBarText, &GlobalState::FractionBarCursor},
}};

const shell::DrawingObject *FindReopenedHead(std::int32_t id) {
  const auto &records = std::as_const(shell::ObjectList);
  const auto found = std::ranges::find_if(
      records, [id](const shell::DrawingObject &o) { return o.Id == id && o.GroupId == id; });
  return found != records.end() ? &*found : nullptr;
}

// The box's field texts from its line records, one line per record, in list order: a task
// box's main text and further layers, a result box's text in the main field.
TaskBoxFieldTexts ReopenedFieldTexts(const shell::DrawingObject &head) {
  TaskBoxFieldTexts texts;
  for (const shell::DrawingObject &record : shell::ObjectList) {
    if (record.GroupId != head.Id || record.Id == head.Id) {
      continue;
    }
    // Only a task box has further layers.
    const int field = record.Kind == head.Kind  ? 0
                      : head.Kind == K::TaskBox ? TaskBoxFieldOfKind(record.Kind)
                                                : -1;
    if (field < 0) {
      continue;
    }
    QString &text = texts[static_cast<std::size_t>(field)];
    if (!text.isEmpty()) {
      text += kBoxLineBreak;
    }
    text += record.Text;
  }
  return texts;
}

// The box's texts back into the fields, each cursor at the end of its field's first line.
void PutBackFieldTexts(const TaskBoxFieldTexts &texts) {
  auto &g = Globals;
  for (std::size_t i = 0; i < kReopenedFields.size(); ++i) {
    g.*kReopenedFields[i].Text = texts[i];
    g.*kReopenedFields[i].Cursor = FirstLineLength(texts[i]);
  }
}

// The marker the tool put up goes to the box's place.
void MoveMarkerToReopenedBox(const shell::DrawingObject &head) {
  auto &g = Globals;
  const auto zoom = static_cast<float>(std::max(g.ZoomFactor, 1));
  g.ToolAnchorX = head.X1 * zoom;
  g.ToolAnchorY = head.Y1 * zoom;
  if (shell::BoardSprite *marker = shell::SelectBoardSprite(shell::BoardSprites, Names::CalcBox)) {
    marker->X = g.ToolAnchorX;
    marker->Y = g.ToolAnchorY;
    marker->HomeX = head.X1;
    marker->HomeY = head.Y1;
  }
}

// The stored box stays in the worksheet, hidden, until the commit replaces it; leaving the
// tool without a commit releases it (ReleaseEditedObject) and it shows again.
void HideReopenedBox(std::int32_t id) {
  shell::SetDisplayMark(
      [id](const shell::DrawingObject &record) { return record.Id == id || record.GroupId == id; },
      shell::DisplayMark::Suppressed, 1);
  Globals.EditedObjectId = id;
  ReopenedBoxId = id;
}

} // namespace

// A head of another kind (the solution box) is left as it is: no tool takes it.
void EditSelectedCalcBox(std::int32_t id) {
  auto &g = Globals;
  const shell::DrawingObject *found = FindReopenedHead(id);
  if (found == nullptr) {
    return;
  }
  const auto *tool = std::ranges::find(kReopenedBoxTools, found->Kind, &ReopenedBoxTool::Kind);
  if (tool == kReopenedBoxTools.end()) {
    return;
  }
  const shell::DrawingObject head = *found;
  const TaskBoxFieldTexts texts = ReopenedFieldTexts(head);
  shell::HideStepMoveControls();
  for (const int control : kBoxObjectControls) {
    Show(control);
  }
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, false);
  }
  toolcontrols::Enable(C::ObjectControlApplyButton);
  g.SelectedObjectId = 0;
  for (const int button : kReopenHiddenFindButtons) {
    Show(button, false);
  }
  shell::SortObjectsById();
  g.WorkMode = M::NoTool;
  shell::ShowTextCalcToolbar();
  g.ActiveSpriteName.clear();
  ActivateCalcBoxTool(tool->Button);
  MoveMarkerToReopenedBox(head);
  if (tool->TakesFieldTexts) {
    PutBackFieldTexts(texts);
  }
  HideReopenedBox(id);
  g.BoxKind = head.Kind;
  RefreshBoardFull();
  g.QuickRedraw = 1;
  if (BoxControlExists(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  g.QuickRedraw = 0;
  if (runtime::IsWindowValid(W::Main)) {
    runtime::ActivateAppWindow(W::Main);
  }
}

namespace {

CalcBoxKind BoxKindOfField(int field) {
  const auto *found = std::ranges::find(kCalcBoxKinds, field, &CalcBoxKind::Field);
  return found != kCalcBoxKinds.end() ? *found : kCalcBoxKinds.front();
}

bool IsTaskBoxKind(const CalcBoxKind &kind) {
  return kind.Kind == K::TaskBox;
}

// Adds one record per line of `text`, each a cell below the one before, in the box's group.
void AddBoxLines(const QString &text, std::uint8_t kind, shell::Colour32 colour, std::int32_t group,
                 float markerX, float markerY) {
  const auto zoom = static_cast<float>(Globals.ZoomFactor);
  const QStringList lines = text.split(kBoxLineBreak);
  for (int j = 0; j < lines.size(); ++j) {
    shell::DrawingObject line = shell::NewObjectRecord();
    line.GroupId = group;
    line.X1 = markerX / zoom;
    line.Y1 = (markerY + static_cast<float>(j) * Globals.CellPixels) / zoom;
    line.Kind = kind;
    line.Colour = colour;
    line.Text = lines[j];
    shell::AddNewObject(line);
  }
}

// The marker remembers its place and leaves the sheet.
void ParkBoxMarker(shell::BoardSprite *marker) {
  const auto &g = Globals;
  if (marker == nullptr) {
    return;
  }
  const auto zoom = static_cast<float>(g.ZoomFactor);
  marker->HomeX = marker->X / zoom;
  marker->HomeY = marker->Y / zoom;
  marker->X = marker->Y = g.SheetWidth + g.SheetHeight;
}

} // namespace

void CommitCalcBox() {
  const shell::UserAction commit; // the box, and the old one it replaces, are one undo step
  auto &g = Globals;
  if (g.ZoomFactor == 0) {
    return;
  }
  const CalcBoxKind kind = BoxKindOfField(g.CalcBoxField);
  g.BoxKind = kind.Kind;
  shell::BoardSprite *marker = shell::SelectBoardSprite(shell::BoardSprites, Names::CalcBox);
  const float markerX = marker != nullptr ? marker->X : g.ToolAnchorX;
  const float markerY = marker != nullptr ? marker->Y : g.ToolAnchorY;
  // The deletion parks the box's board item: the new box takes the marker's place first.
  if (ReopenedBoxId != 0) {
    DeleteBoxObject(ReopenedBoxId);
    ReopenedBoxId = 0;
    marker = shell::SelectBoardSprite(shell::BoardSprites, Names::CalcBox);
  }
  const std::array texts{g.TermText,         g.LargeCharText,    g.TwoPerCellText,
                         g.LargeLoweredText, g.ThreePerCellText, g.FractionBarText};
  const CalcBoxCells cells = MeasureCalcBox(texts);
  const auto zoom = static_cast<float>(g.ZoomFactor);

  shell::DrawingObject head = shell::NewObjectRecord();
  head.GroupId = head.Id;
  head.X1 = markerX / zoom;
  head.Y1 = markerY / zoom;
  head.X2 = static_cast<float>(cells.Width) * g.CellPixels / zoom;
  head.Y2 = static_cast<float>(cells.Height) * g.CellPixels / zoom;
  head.Kind = kind.Kind;
  head.Colour = g.DocumentType == shell::DocumentTypeCodes::Script ? kScriptHeadColour : kHeadColour;
  shell::AddNewObject(head);

  AddBoxLines(g.TermText, kind.Kind, kind.Colour, head.Id, markerX, markerY);
  if (IsTaskBoxKind(kind)) {
    for (const BoxLayerField &layer : kBoxLayerFields) {
      if (!(g.*layer.Text).isEmpty()) {
        AddBoxLines(g.*layer.Text, layer.Kind, kind.Colour, head.Id, markerX, markerY);
      }
    }
  }
  EmptyBoxFields();
  KeepSpriteOnStow = 0;
  ParkBoxMarker(marker);
  g.ActiveSpriteName.clear();
  shell::EnterIdleMode();
}

namespace {

constexpr shell::Colour32 kActionBoxColour = 0xFF0000;

// The box as one group: a head with the picture's place and size, then one record per cell
// with its place in the picture, its font size and its text, all unzoomed. Each record is
// recorded as added, so undo takes the whole calculation away and nothing older.
void AppendActionBoxGroup(const shell::BoardSprite &box) {
  const auto zoom = static_cast<float>(Globals.ZoomFactor);
  Globals.BoxKind = K::ActionBox;
  shell::DrawingObject head = shell::NewObjectRecord();
  head.GroupId = head.Id;
  head.X1 = box.X / zoom;
  head.Y1 = box.Y / zoom;
  head.X2 = box.Width / zoom;
  head.Y2 = box.Height / zoom;
  head.Kind = K::ActionBox;
  head.Colour = kActionBoxColour;
  shell::AddNewObject(head);
  for (const arithmetic::ActionBoxCell &cell : arithmetic::WrittenGlobals().ActionBoxCells) {
    shell::DrawingObject record = shell::NewObjectRecord();
    record.GroupId = head.Id;
    record.X1 = static_cast<float>(cell.X) / zoom;
    record.Y1 = static_cast<float>(cell.Y) / zoom;
    record.IntParam = cell.FontSize;
    record.Text = QString::fromStdString(cell.Text);
    record.Kind = K::ActionBox;
    record.Colour = kActionBoxColour;
    shell::AddNewObject(record);
  }
}

} // namespace

void CommitActionBox() {
  const shell::UserAction commit; // a reopened box replaced by the new one is one undo step
  auto &g = Globals;
  if (g.ZoomFactor == 0) {
    return;
  }
  if (ReopenedBoxId != 0) {
    DeleteBoxObject(ReopenedBoxId);
    ReopenedBoxId = 0;
  }
  const auto zoom = static_cast<float>(g.ZoomFactor);
  shell::BoardSprite *box = shell::SelectBoardSprite(shell::BoardSprites, Names::ActionBox);
  float homeX = g.ToolAnchorX / zoom;
  float homeY = g.ToolAnchorY / zoom;
  if (box != nullptr) {
    AppendActionBoxGroup(*box);
    homeX = box->X / zoom;
    homeY = box->Y / zoom;
    box->HomeX = homeX;
    box->HomeY = homeY;
  }
  shell::BoardSprite *icon = shell::SelectBoardSprite(shell::BoardSprites, Names::CalcBox);
  g.ActiveSpriteName.clear();
  arithmetic::WrittenCalcState &s = arithmetic::WrittenGlobals();
  s.ActionBoxCells.clear();
  s.ArithCellTable = {};
  EmptyBoxFields();
  KeepSpriteOnStow = 0;
  // The calculator icon keeps its place as its home and stands where the box stood.
  if (icon != nullptr) {
    icon->HomeX = icon->X / zoom;
    icon->HomeY = icon->Y / zoom;
    icon->X = homeX;
    icon->Y = homeY;
  }
  shell::EnterIdleMode();
}

} // namespace board
