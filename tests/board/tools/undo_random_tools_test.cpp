// Undo and redo under a long run of random user actions done with the board's own tools on a
// worksheet of two pages: lines drawn between the markers, with the set square, the compass,
// the series tools (line series, single lines, curve series, fills), the page rulers and the
// dimension tool, the page's content repositioned, pasted and deleted ("Löschen") from a
// frame, objects erased one by one and all money pieces at once, single dimensions erased,
// found boxes and money pieces deleted with their button, money placed, moved and exchanged,
// task, result and Actionbox tasks committed, a calculation box taken up at zoom level 10 and
// put down elsewhere, pages added and switched. No step may lose or double an object, undo and
// redo must reverse exactly, and after every step an enabled undo or redo changes the
// current page while a greyed one has nothing to do there. The seed comes from
// BRETTOLO_UNDO_SEED when set, else a new one; it is printed on failure.
#include "arithmetic/written_state.h"
#include "board/board_globals.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/object_deletion.h"
#include "board/tool_frame/tool_commits.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/boxes/calc_box.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/guides/guide_lines.h"
#include "board/tools/instruments/compass.h"
#include "board/tools/instruments/compass_rays.h"
#include "board/tools/instruments/set_square.h"
#include "board/tools/lines/dimension_geometry.h"
#include "board/tools/lines/dimension_line.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/selection/eraser.h"
#include "board/tools/selection/selection_frame.h"
#include "board/tools/series/series_commit.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/option_panel_builders.h"
#include "shell/program_procedures.h"
#include "shell/undo_groups.h"
#include "shell/undo_steps.h"
#include "tests/board/tool_frame_fixture.h"
#include "tests/board/tools/boxes/money_pictures.h"
#include "tests/board/tools/instrument_tool_fixture.h"
#include "tests/shell/undo_invariants.h"
#include "tests/support/program_folder.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

namespace undorandomtoolstest {
namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
namespace Items = shell::ItemNumbers;
namespace D = board::DimensionDirections;
using shell::DrawingObject;
using shell::Globals;

constexpr int kToolSteps = 1000; // each step redraws the page: about a minute with the sanitizers
constexpr int kStartPages = 2;
constexpr int kMostPages = 4;
constexpr int kAllMoneyPiecesEntry = 20;
constexpr int kObjectKindEntries = 25;
constexpr float kZoomLevelFive = 5;
constexpr int kZoomLevelTen = 2; // the zoom factor a box is taken up at
constexpr float kBoardWidth = 600;
constexpr float kBoardHeight = 400;
constexpr float kLargestShift = 40;
constexpr int kMostNudges = 3;
constexpr int kFullTurn = 360;
constexpr std::size_t kMostRecordsToPasteOn = 150;
constexpr int kMostSeriesSegments = 4;
constexpr int kMillimetreUnitEntry = 2;
constexpr std::size_t kMostActionBoxCells = 6;
constexpr float kActionBoxExtent = 80;
constexpr int kActionBoxDigitFont = 11;
constexpr std::size_t kDigits = 10;
constexpr int kTaskBoxField = 1;
constexpr int kResultBoxField = 2;
// The series tools with the kind of element each puts into the edit list.
constexpr std::array kUndoRandomSeriesModes{M::LineSeries, M::SingleLines, M::CurveSeries, M::ColourFill};
constexpr std::array kUndoRandomDimensionDirections{D::Horizontal, D::Vertical, D::Oblique};

// The saved form's records sorted: starting the eraser sorts the list by id, which is no
// change of any record and no undo step.
std::string RecordsInIdOrder(const QString &saved) {
  QStringList lines = saved.split(u'\n', Qt::SkipEmptyParts);
  std::ranges::sort(lines, [](const QString &a, const QString &b) {
    return a.section(u' ', 0, 0).toInt() < b.section(u' ', 0, 0).toInt();
  });
  return lines.join(u'\n').toStdString();
}

class UndoRandomTools : public boardtest::InstrumentToolTest, public testsupport::ProgramFolder {
protected:
  void SetUp() override {
    InstrumentToolTest::SetUp();                      // with the set square's and the compass's panels
    ASSERT_TRUE(shell::SetZoomScale(kZoomLevelFive)); // as an opened worksheet shows the board
    shell::panels::SetDrawingPanelStartValues();
    shell::panels::BuildDimensionPanel();
    shell::panels::BuildPageRulerPanel();
    CreateMarkerLineControls();
    // The dimension tool's unit, scale and menu.
    runtime::CreateComboBoxControl(C::UnitCombo, 0, 0, 50, 20);
    for (const char *unit : {"m", "cm", "mm", "k.A."}) {
      runtime::AddControlItem(C::UnitCombo, -1, QString::fromUtf8(unit));
    }
    runtime::SetControlState(C::UnitCombo, kMillimetreUnitEntry);
    runtime::SetControlState(C::ScaleCombo, 0);
    for (const int item : {Items::DimensionArrowEnds, Items::DimensionSlashEnds, Items::DimensionDotEnds,
                           Items::ReadingMethod1, Items::DimensionNumberOnWhite, Items::DimensionAsBoard,
                           Items::DimensionScaled, Items::NoDimensionShown}) {
      runtime::AddMenuItem(item, QString::number(item));
    }
    Check(Items::ReadingMethod2);
    Check(Items::NoDimensionShown);
    // The eraser's row.
    runtime::CreateComboBoxControl(C::ObjectKindCombo, 0, 0, 300, 20);
    for (int entry = 0; entry < kObjectKindEntries; ++entry) {
      runtime::AddControlItem(C::ObjectKindCombo, -1, QString::number(entry));
    }
    for (const int button : {C::DeleteObjectButton, C::DeleteTextButton, C::EditFoundObjectButton,
                             C::NextHitButton, C::DeleteKindButton}) {
      runtime::CreateButtonControl(button, 0, 0, 50, 20, QString());
    }
    runtime::CreateLabelControl(C::InstructionLabel, 0, 0, 200, 100, QString());
    runtime::CreateHelpViewControl(C::HelpView, 0, 0, 100, 100, QString());
    // The money box: its status field and a picture of each side of every piece.
    runtime::CreateStatusBar(C::StatusBar, boardtest::kWindow);
    runtime::AddStatusBarField(C::StatusBar, runtime::kStatusFieldRest);
    runtime::MakeImage(shell::ImageNumbers::Money, 16, 16);
    boardtest::WriteMoneyPictures(program());
    board::EndMoneyPiecePick();
    // What idle mode does at the end of a commit that matters here: undo and redo show the
    // page's history again once the tool no longer steps through its own.
    shell::ProgramProcedures procedures;
    procedures.EnterIdleMode = [] {
      Globals.ToolStepUndo = 0;
      shell::UpdateUndoRedoControls();
    };
    shell::InstallProgramProcedures(procedures);
    runtime::ClearDialogLog();
  }
  void TearDown() override {
    board::EndMoneyPiecePick();
    DisposeBoardSprites();
    runtime::DisposeImage(shell::ImageNumbers::Money);
    InstrumentToolTest::TearDown();
  }
};

// The worksheet and the actions on it.
class ToolActions {
public:
  explicit ToolActions(std::uint32_t seed) : random_(seed) {}

  // Two pages, each with its set-up records, a line and a calculation box of two cells.
  void Start() {
    for (int page = 1; page <= kStartPages; ++page) {
      AddPage(page);
      DrawingObject line = shell::NewObjectRecord();
      line.Kind = K::ThinLine;
      line.Page = page;
      line.X1 = 50;
      line.Y1 = 50;
      line.X2 = 150;
      line.Y2 = 80;
      shell::AppendObjectWithoutUndo(line);
      DrawingObject head = shell::NewObjectRecord();
      head.Kind = K::ActionBox;
      head.GroupId = head.Id;
      head.Page = page;
      head.X1 = 200;
      head.Y1 = 120;
      head.X2 = 60;
      head.Y2 = 30;
      shell::AppendObjectWithoutUndo(head);
      for (const char *cell : {"12", "+"}) {
        DrawingObject member = head;
        member.Id = shell::NewObjectRecord().Id;
        member.X1 = 5;
        member.X2 = member.Y2 = 0;
        member.Text = QString::fromLatin1(cell);
        shell::AppendObjectWithoutUndo(member);
      }
    }
    pages_ = kStartPages;
    Globals.PageCount = kStartPages;
    Globals.CurrentPage = 1;
    shell::UpdateUndoRedoControls(); // as the opening of a worksheet leaves them
    base_ = undoinvariants::SavedFormPageByPage(pages_);
  }

  // One random step, as one event of the program is one user action.
  void Step() {
    const std::vector<std::pair<const char *, std::function<bool()>>> actions{
        {"draw", [this] { return DrawWithATool(); }},
        {"reposition a framed part of the page", [this] { return Reposition(); }},
        {"paste a framed part of the page", [this] { return Paste(); }},
        {"delete a framed part of the page", [this] { return DeleteFramed(); }},
        {"erase an object", [this] { return Erase(); }},
        {"erase all money pieces", [] { return EraseAllMoney(); }},
        {"erase a single dimension", [this] { return EraseDimension(); }},
        {"delete a found box with its button", [this] { return DeleteFoundBox(); }},
        {"delete a found money piece with its button", [this] { return DeleteFoundMoneyPiece(); }},
        {"commit a task or result box", [this] { return CommitCalcBoxTask(); }},
        {"place money", [this] { return PlaceMoney(); }},
        {"move money", [this] { return MoveMoney(); }},
        {"exchange money", [this] { return ExchangeMoney(); }},
        {"commit an Actionbox task", [this] { return CommitActionBoxTask(); }},
        {"move a box taken up at zoom level 10", [this] { return MoveBoxAtZoomTen(); }},
        {"add a page", [this] { return AddPageByUser(); }},
        {"switch the page", [this] { return SwitchPage(); }},
        {"undo", [] { return Reverse(shell::UndoLastObjectGroup); }},
        {"redo", [] { return Reverse(shell::RedoLastObjectGroup); }},
    };
    const auto &[name, act] = actions[Pick(actions.size())];
    const QString said = QString::fromLatin1(name);
    const QString before = undoinvariants::SavedForm();
    const std::size_t undoRecords = shell::UndoList.items().size();
    const bool recordable = [&act] {
      const shell::UserAction action;
      return act();
    }();
    // Every change of a record is an undo step of its own.
    if (recordable && RecordsInIdOrder(undoinvariants::SavedForm()) != RecordsInIdOrder(before)) {
      EXPECT_GT(shell::UndoList.items().size(), undoRecords)
          << "\"" << said.toStdString() << "\" was not recorded";
      CheckUndoThenRedoChangesNothing(said, before);
    }
  }

  void ExpectSound() const { undoinvariants::ExpectSound(pages_); }

  // The undo and redo buttons say the truth: an enabled one changes the current page (the
  // other one then takes the change back), a greyed one changes nothing. Their menu items,
  // which a tool in use greys, are never enabled while the button is greyed.
  static void ExpectUndoAndRedoEnabledExactlyWhenTheyChangeThePage() {
    const struct {
      const char *Name;
      int Button;
      int Item;
      void (*Step)();
      void (*Reverse)();
    } directions[] = {
        {"undo", C::UndoButton, Items::UndoAction, shell::UndoLastObjectGroup, shell::RedoLastObjectGroup},
        {"redo", C::RedoButton, Items::RedoAction, shell::RedoLastObjectGroup, shell::UndoLastObjectGroup},
    };
    for (const auto &direction : directions) {
      SCOPED_TRACE(direction.Name);
      const bool enabled = !runtime::IsControlDisabled(direction.Button);
      ASSERT_TRUE(enabled || runtime::IsMenuItemDisabled(boardtest::kMenu, direction.Item))
          << "the menu item is enabled, the button greyed";
      const QString before = undoinvariants::SavedForm();
      const QString pageBefore = undoinvariants::SavedForm(Globals.CurrentPage);
      direction.Step();
      const bool changed = undoinvariants::SavedForm(Globals.CurrentPage) != pageBefore;
      if (!enabled) {
        ASSERT_FALSE(changed) << "greyed, yet it changed the page";
        ASSERT_EQ(undoinvariants::SavedForm().toStdString(), before.toStdString());
        continue;
      }
      ASSERT_TRUE(changed) << "enabled, yet it changed nothing on page " << Globals.CurrentPage;
      direction.Reverse();
      ASSERT_EQ(undoinvariants::SavedForm().toStdString(), before.toStdString())
          << "the opposite step did not take it back";
    }
  }

  // Undoes every action, newest first whatever its page, checks the starting worksheet, then
  // redoes as many and checks the worksheet before the undos.
  void CheckUndoingAndRedoingEverything() const {
    undoinvariants::ExpectUndoingAndRedoingEverythingExact(base_, pages_);
  }

private:
  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }
  float Within(float extent) { return std::uniform_real_distribution<float>(0, extent)(random_); }
  float Shift() { return std::uniform_real_distribution<float>(-kLargestShift, kLargestShift)(random_); }

  static void AddPage(int page) {
    for (const std::uint8_t kind :
         {K::SheetSetupTitle, K::SheetSetupDate, K::SheetSetupScale, K::SheetSetupUnit}) {
      DrawingObject setup = shell::NewObjectRecord();
      setup.Kind = kind;
      setup.Page = page;
      shell::AppendObjectWithoutUndo(setup);
    }
  }

  // The records of the current page a user can take (not the set-up), optionally of one kind.
  static std::vector<DrawingObject> Takeable(int kind = -1) {
    std::vector<DrawingObject> found;
    for (const DrawingObject &r : shell::ObjectList) {
      if (r.Page == Globals.CurrentPage && r.Kind != K::SheetSetupTitle && r.Kind != K::SheetSetupDate &&
          r.Kind != K::SheetSetupScale && r.Kind != K::SheetSetupUnit && (kind < 0 || r.Kind == kind)) {
        found.push_back(r);
      }
    }
    return found;
  }

  static std::vector<DrawingObject> Heads(std::uint8_t kind) {
    std::vector<DrawingObject> heads = Takeable(kind);
    std::erase_if(heads, [](const DrawingObject &r) { return r.GroupId != r.Id; });
    return heads;
  }

  bool DrawLine() {
    board::ActivateMarkerLineTool();
    const int nudges = static_cast<int>(Pick(kMostNudges + 1));
    for (int i = 0; i < nudges; ++i) {
      board::NudgeMarker(Pick(2) == 0 ? Names::SegmentStartMarker : Names::SegmentEndMarker,
                         static_cast<board::NudgeDirection>(Pick(4)));
    }
    board::AddSegmentBetweenMarkers();
    return true;
  }

  // Drawing is one action of the table, done with one of the adding tools: drawing as often as
  // any other action keeps the pages small enough to check them after every step.
  bool DrawWithATool() {
    const std::array<std::pair<const char *, bool (ToolActions::*)()>, 6> tools{{
        {"a line between the markers", &ToolActions::DrawLine},
        {"a line with the set square", &ToolActions::DrawSetSquareLine},
        {"an arc with the compass", &ToolActions::DrawCompassArc},
        {"with a series tool", &ToolActions::DrawSeries},
        {"a guide line at a page ruler", &ToolActions::AddGuideLine},
        {"a dimension between the markers", &ToolActions::AddDimension},
    }};
    const auto &[name, draw] = tools[Pick(tools.size())];
    SCOPED_TRACE(std::string("draw ") + name);
    return (this->*draw)();
  }

  // Puts a board item's corner on a random place of the page; false when it is not there.
  bool PlaceSprite(QStringView name) {
    shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, name);
    if (sprite == nullptr) {
      ADD_FAILURE() << "the tool shows no " << name.toString().toStdString();
      return false;
    }
    sprite->X = Within(kBoardWidth);
    sprite->Y = Within(kBoardHeight);
    return true;
  }

  QString Angle() { return QString::number(Pick(kFullTurn + 1)); }

  bool DrawSetSquareLine() {
    board::ActivateSetSquareTool();
    runtime::SetControlText(C::SetSquareTurnSpin, Angle());
    if (!PlaceSprite(Names::SetSquare)) {
      return false;
    }
    board::AddSetSquareLine();
    return true;
  }

  bool DrawCompassArc() {
    board::ActivateCompassTool();
    runtime::SetControlText(C::ArcStartSpin, Angle());
    runtime::SetControlText(C::ArcEndSpin, Angle());
    board::RebuildCompassSprite();
    if (!PlaceSprite(Names::Compass)) {
      return false;
    }
    board::SetCompassStartRay();
    board::SetCompassEndRay();
    board::CommitCompassArc();
    return true;
  }

  // A few segments as the canvas releases put them into the edit list, then "Übernehmen".
  bool DrawSeries() {
    const std::uint8_t mode = kUndoRandomSeriesModes[Pick(kUndoRandomSeriesModes.size())];
    Globals.WorkMode = mode;
    runtime::EmptyList(shell::EditList); // what the tool used before put there
    const std::size_t segments = mode == M::ColourFill ? 1 : Pick(kMostSeriesSegments) + 1;
    board::FloatPoint at{Within(kBoardWidth), Within(kBoardHeight)};
    for (std::size_t i = 0; i < segments; ++i) {
      const board::FloatPoint next{Within(kBoardWidth), Within(kBoardHeight)};
      runtime::StepToLastElement(shell::EditList);
      DrawingObject *element = runtime::AddElementAfterCurrent(shell::EditList);
      element->Colour = Globals.DrawColour;
      if (mode == M::ColourFill) {
        element->Kind = K::ColourFill;
        element->IntParam = -1;
        element->X1 = at.X;
        element->Y1 = at.Y;
      } else if (mode == M::CurveSeries) {
        element->X1 = element->X2 = (at.X + next.X) / 2 + Shift();
        element->Y1 = element->Y2 = (at.Y + next.Y) / 2 + Shift();
        element->X3 = at.X;
        element->Y3 = at.Y;
        element->X4 = next.X;
        element->Y4 = next.Y;
        element->IntParam = 1;
      } else {
        element->Kind = K::ThinLine;
        element->X1 = at.X;
        element->Y1 = at.Y;
        element->X2 = next.X;
        element->Y2 = next.Y;
      }
      board::MarkerTo = next;
      at = next;
    }
    board::CommitSeriesLines();
    return true;
  }

  bool AddGuideLine() {
    board::StartGuideLineTool();
    const bool vertical = Pick(2) == 0;
    runtime::SetControlState(C::RulerSwitchButton, vertical ? 1 : 0);
    runtime::SetControlText(vertical ? C::VerticalRulerSpin : C::HorizontalRulerSpin, QStringLiteral("1"));
    if (!PlaceSprite(vertical ? Names::VerticalPageRuler : Names::HorizontalPageRuler)) {
      return false;
    }
    board::AddGuideLineAtRulerMark();
    return true;
  }

  bool AddDimension() {
    board::ActivateDimensionLineTool();
    board::FillNumberPositionsForDirection(
        kUndoRandomDimensionDirections[Pick(kUndoRandomDimensionDirections.size())], 0);
    if (!PlaceSprite(Names::SegmentStartMarker) || !PlaceSprite(Names::SegmentEndMarker)) {
      return false;
    }
    board::AddDimensionObject();
    return true;
  }

  // A frame drawn over a random part of the page selects what starts in it.
  bool Frame() {
    const float x = Within(kBoardWidth);
    const float y = Within(kBoardHeight);
    board::FreeSelectionRect = {x, y, Within(kBoardWidth - x), Within(kBoardHeight - y)};
    board::SelectObjectsInRectangle();
    return runtime::CountListElements(shell::SelectionList) > 0;
  }

  bool Reposition() {
    if (!Frame()) {
      return false;
    }
    const float dx = Shift();
    const float dy = Shift();
    for (DrawingObject &copy : shell::SelectionList) {
      copy.X1 += dx;
      copy.Y1 += dy;
      copy.X2 += dx;
      copy.Y2 += dy;
    }
    board::CommitRepositionedSelection();
    return true;
  }

  // Pasting doubles what a frame holds: beyond a few hundred records a page would make every
  // later step's redraw and comparison slow without finding more.
  bool Paste() {
    if (Takeable().size() > kMostRecordsToPasteOn || !Frame()) {
      return false;
    }
    board::CommitPastedSelection();
    return true;
  }

  // "Löschen" of what a frame holds.
  bool DeleteFramed() {
    if (!Frame()) {
      return false;
    }
    board::DeleteSelectedObjects();
    runtime::EmptyList(shell::SelectionList);
    return true;
  }

  bool Erase() {
    const std::vector<DrawingObject> records = Takeable();
    if (records.empty()) {
      return false;
    }
    board::DeleteGroupOnPage(shell::UndoGroupKey(records[Pick(records.size())]));
    return true;
  }

  // "Objekt löschen" on a dimension found with "einzelne Bemaßung": the line with its number
  // and extension lines.
  bool EraseDimension() {
    std::vector<DrawingObject> lines;
    for (const std::uint8_t kind :
         {K::HorizontalDimensionLine, K::VerticalDimensionLine, K::ObliqueDimensionLine}) {
      std::ranges::copy(Takeable(kind), std::back_inserter(lines));
    }
    if (lines.empty()) {
      return false;
    }
    board::DeleteDimensionGroup(lines[Pick(lines.size())].Id);
    return true;
  }

  // "Text löschen" on a found text, task, result or Action box.
  bool DeleteFoundBox() {
    std::vector<DrawingObject> heads;
    for (const std::uint8_t kind : {K::TextBox, K::TaskBox, K::ResultBox, K::ActionBox}) {
      std::ranges::copy(Heads(kind), std::back_inserter(heads));
    }
    if (heads.empty()) {
      return false;
    }
    board::DeleteBoxObject(heads[Pick(heads.size())].Id);
    return true;
  }

  // "Objekt entfernen" on a found money piece: put back where it lay, then deleted there.
  bool DeleteFoundMoneyPiece() {
    if (!PickMoney()) {
      return false;
    }
    const std::int32_t piece = board::PutBackPickedMoneyPiece();
    board::DeleteGroupOnPage(piece);
    DisposeMoneyItems();
    return true;
  }

  // A task box (with a layer now and then) or a result box typed at a random place, and
  // "Übernehmen".
  bool CommitCalcBoxTask() {
    const bool task = Pick(2) == 0;
    Globals.WorkMode = task ? M::TaskBoxEntry : M::ResultBoxEntry;
    Globals.CalcBoxField = task ? kTaskBoxField : kResultBoxField;
    Globals.TermText = QStringLiteral("%1+%2=\r%3").arg(Pick(kDigits)).arg(Pick(kDigits)).arg(Pick(kDigits));
    Globals.LargeCharText = task && Pick(2) == 0 ? QStringLiteral("7") : QString();
    Globals.ToolAnchorX = Within(kBoardWidth);
    Globals.ToolAnchorY = Within(kBoardHeight);
    board::CommitCalcBox();
    return true;
  }

  static bool EraseAllMoney() {
    runtime::SetControlState(C::ObjectKindCombo, kAllMoneyPiecesEntry);
    runtime::QueueButtonAnswer(runtime::ResultYes);
    board::EraseAllObjectsOfKind(kAllMoneyPiecesEntry);
    runtime::ClearDialogLog();
    return true;
  }

  static float Zoom() { return static_cast<float>(std::max(Globals.ZoomFactor, 1)); }

  bool PlaceMoney() {
    board::ActivateMoneyTool(static_cast<int>(Pick(boardtest::kMoneyCodes)) + 1);
    shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, Names::MoneyBox);
    if (sprite == nullptr) {
      ADD_FAILURE() << "the money tool shows no piece";
      return false;
    }
    sprite->X = Within(kBoardWidth);
    sprite->Y = Within(kBoardHeight);
    board::CommitToolAction();
    return true;
  }

  // The user clicks a piece on the page: it is picked where it lies and shown as the item.
  bool PickMoney() {
    const std::vector<DrawingObject> pieces = Takeable(K::MoneyPiece);
    if (pieces.empty()) {
      return false;
    }
    const DrawingObject &piece = pieces[Pick(pieces.size())];
    board::PickUpMoneyPiece(piece.Id, piece.X1 * Zoom(), piece.Y1 * Zoom());
    boardtest::ToolFrameTest::AddSprite(
        Names::MoneyBox, Within(kBoardWidth), Within(kBoardHeight),
        runtime::MakeImage(runtime::kAnyNumber, 4, 4, runtime::kImageDepth32));
    Globals.WorkMode = M::MoneyBox;
    return true;
  }

  bool MoveMoney() {
    if (!PickMoney()) {
      return false;
    }
    board::CommitMoneyEntry();
    return true;
  }

  bool ExchangeMoney() {
    if (!PickMoney()) {
      return false;
    }
    board::ExchangeMoneyPiece();
    board::EndMoneyPiecePick();
    DisposeMoneyItems();
    return true;
  }

  static void DisposeMoneyItems() {
    for (shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, Names::MoneyBox);
         sprite != nullptr; sprite = shell::SelectBoardSprite(shell::BoardSprites, Names::MoneyBox)) {
      runtime::DisposeImage(sprite->Image);
      runtime::DeleteCurrentElement(shell::BoardSprites);
    }
  }

  // A written calculation of a few cells in the Actionbox, at a random place, and
  // "Übernehmen".
  bool CommitActionBoxTask() {
    Globals.WorkMode = M::WrittenArithmetic;
    std::vector<arithmetic::ActionBoxCell> &cells = arithmetic::WrittenGlobals().ActionBoxCells;
    cells.clear();
    const std::size_t count = Pick(kMostActionBoxCells) + 1;
    for (std::size_t i = 0; i < count; ++i) {
      cells.push_back({.X = static_cast<int>(Within(kActionBoxExtent)),
                       .Y = static_cast<int>(Within(kActionBoxExtent)),
                       .FontSize = kActionBoxDigitFont,
                       .Text = std::to_string(Pick(kDigits))});
    }
    boardtest::ToolFrameTest::AddSprite(
        Names::ActionBox, Within(kBoardWidth), Within(kBoardHeight),
        runtime::MakeImage(runtime::kAnyNumber, static_cast<int>(kActionBoxExtent),
                           static_cast<int>(kActionBoxExtent), runtime::kImageDepth32));
    board::CommitActionBox();
    for (shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, Names::ActionBox);
         sprite != nullptr; sprite = shell::SelectBoardSprite(shell::BoardSprites, Names::ActionBox)) {
      runtime::DisposeImage(sprite->Image);
      runtime::DeleteCurrentElement(shell::BoardSprites);
    }
    return true;
  }

  // At zoom level 10 the box is taken up (hidden while it moves), its item is dragged to
  // another canvas place, and "Übernehmen" puts it down there.
  bool MoveBoxAtZoomTen() {
    const std::vector<DrawingObject> boxes = Heads(K::ActionBox);
    if (boxes.empty()) {
      return false;
    }
    const std::int32_t box = boxes[Pick(boxes.size())].Id;
    const int zoom = Globals.ZoomFactor;
    Globals.ZoomFactor = kZoomLevelTen;
    shell::SetDisplayMark([box](const DrawingObject &r) { return r.GroupId == box; },
                          shell::DisplayMark::Suppressed, 1);
    Globals.EditedObjectId = box;
    Globals.ToolAnchorX = Within(kBoardWidth * kZoomLevelTen);
    Globals.ToolAnchorY = Within(kBoardHeight * kZoomLevelTen);
    board::CommitMovedBox();
    Globals.ZoomFactor = zoom;
    return true;
  }

  bool AddPageByUser() {
    if (pages_ < kMostPages) {
      AddPage(++pages_);
      Globals.PageCount = pages_;
      Globals.CurrentPage = pages_;
      base_ += undoinvariants::SavedForm(pages_);
      shell::UpdateUndoRedoControls();
    }
    return false;
  }

  bool SwitchPage() {
    Globals.CurrentPage = static_cast<int>(Pick(static_cast<std::size_t>(pages_))) + 1;
    shell::UpdateUndoRedoControls();
    return false;
  }

  static bool Reverse(void (*step)()) {
    step();
    return false;
  }

  void CheckUndoThenRedoChangesNothing(const QString &action, const QString &before) const {
    const QString saved = undoinvariants::SavedForm();
    shell::UndoLastObjectGroup();
    ExpectSound();
    EXPECT_EQ(RecordsInIdOrder(undoinvariants::SavedForm()), RecordsInIdOrder(before))
        << "undo of \"" << action.toStdString() << "\" did not give back the worksheet before it";
    shell::RedoLastObjectGroup();
    EXPECT_EQ(undoinvariants::SavedForm().toStdString(), saved.toStdString())
        << "undo and redo of \"" << action.toStdString() << "\" changed the worksheet";
  }

  std::mt19937 random_;
  int pages_ = 0;
  QString base_;
};

TEST_F(UndoRandomTools, NoObjectIsLostOrDoubledAndUndoAndRedoReverseExactly) {
  const std::uint32_t seed = undoinvariants::Seed();
  SCOPED_TRACE(undoinvariants::SeedTrace(seed));
  ToolActions run(seed);
  run.Start();
  for (int step = 1; step <= kToolSteps && !HasFailure(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    run.ExpectSound();
    ToolActions::ExpectUndoAndRedoEnabledExactlyWhenTheyChangeThePage();
    run.Step();
  }
  run.ExpectSound();
  run.CheckUndoingAndRedoingEverything();
}

} // namespace
} // namespace undorandomtoolstest
