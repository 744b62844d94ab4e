// A render only reads: drawing a page leaves the object list (every field of every record
// and the current element), the global state record, the board's sprites and the texts and
// states of the controls as they were. Each board golden page is rendered, and pages with
// the kinds those leave out (the page set-up records, boxes, text boxes, the full-page text,
// a picture, a script page), each after the state was set apart from what the page's
// records hold, as a tool or the user leaves it between two renders.
#include "board/render/board_redraw.h"
#include "board/render/object_drawing.h"
#include "board/render/page_layout.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/board/board_fixture.h"
#include "tests/board/golden_pages.h"
#include "tests/board/sheet_resources.h"

#include <QString>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using boardtest::BoardTest;
using shell::DrawingObject;
using shell::GlobalState;
namespace C = shell::ControlNumbers;
namespace Doc = shell::DocumentTypeCodes;
namespace K = shell::ObjectKindCodes;

// --- What is compared

// Every field of a record, by name.
// clang-format off
#define BRETTOLO_RECORD_FIELDS(FIELD) \
  FIELD(Id) FIELD(GroupId) FIELD(Page) FIELD(Layer) FIELD(X1) FIELD(Y1) FIELD(X2) FIELD(Y2) FIELD(X3) \
  FIELD(Y3) FIELD(X4) FIELD(Y4) FIELD(IntParam) FIELD(LabelX) FIELD(LabelY) FIELD(AngleOffset) \
  FIELD(Colour) FIELD(FillColour) FIELD(Kind) FIELD(Text) FIELD(Value) FIELD(Radius) \
  FIELD(PageDocType) FIELD(PagePaperStyle) FIELD(PageRulingClass) FIELD(Suppressed) FIELD(ViewHidden) \
  FIELD(UndoAction) FIELD(UndoNextId)
// clang-format on

// Every field of the global state record, by name (in the record's order).
// clang-format off
#define BRETTOLO_GLOBAL_FIELDS(FIELD) \
  FIELD(WorkMode) FIELD(ActiveSpriteName) FIELD(CurrentPage) FIELD(PageCount) FIELD(CurrentLayer) \
  FIELD(LayerCount) FIELD(LayerView) FIELD(DocumentType) FIELD(PaperStyle) FIELD(RulingClass) \
  FIELD(ZoomLevel) FIELD(SavedZoomLevel) FIELD(ZoomFactor) FIELD(ScreenDpi) \
  FIELD(DisplayScalePercent) FIELD(CellPixels) FIELD(BaseCellPixels) FIELD(SheetWidth) \
  FIELD(SheetHeight) FIELD(SheetBorder) FIELD(MarginLeft) FIELD(MarginRight) FIELD(MarginTop) \
  FIELD(MarginBottom) FIELD(ViewOffsetX) FIELD(ViewOffsetY) FIELD(QuickRedraw) FIELD(StoredPageTitle) \
  FIELD(TaskNumber) FIELD(ViewDividerX) FIELD(ViewDividerY) FIELD(MitreLineExtent) FIELD(UnitText) \
  FIELD(LastObjectId) FIELD(LoadedMaxObjectId) FIELD(SelectedObjectId) FIELD(MovedObjectId) \
  FIELD(EditedObjectId) FIELD(MovedObjectStartX) FIELD(MovedObjectStartY) FIELD(BoxMoveFlag) \
  FIELD(NewObjectPtr) FIELD(VersionText) FIELD(OsName) FIELD(Edition) FIELD(WorksheetPath) \
  FIELD(StorageFolder) FIELD(BackupFolder) FIELD(PictureFolder) FIELD(ViewedTaskFolder) \
  FIELD(OwnerName) FIELD(AssignmentOpen) FIELD(DistributionFlag) FIELD(TemplateFlag) \
  FIELD(DistributionImported) FIELD(LoadedTitle) FIELD(PreviousAssignmentTitle) \
  FIELD(AssignmentFileState) FIELD(SheetDocumentLoaded) FIELD(WorksheetFolder) FIELD(TaskFolder) \
  FIELD(LastAssignmentFolder) FIELD(DrawColour) FIELD(CurrentFillColour) FIELD(BroadLineWidth) \
  FIELD(NewLineKind) FIELD(LineOrientation) FIELD(ArcAngleOffset) FIELD(DimensionTextPlacement) \
  FIELD(DimensionEndStyle) FIELD(DimensionNumberOnWhite) FIELD(HorizontalNumberPosition) \
  FIELD(VerticalNumberPosition) FIELD(ObliqueNumberPosition) FIELD(TextBoxFontName) \
  FIELD(TextBoxFontSize) FIELD(TextBoxFontStyle) FIELD(TextPreviewColour) FIELD(FullPageTextFontName) \
  FIELD(FullPageTextFontSize) FIELD(AnswerFieldHeight) FIELD(CompassRadiusMm) FIELD(TypedText) \
  FIELD(TermText) FIELD(TypedTextCursor) FIELD(BoxKind) FIELD(TextLineHeight) FIELD(CalcBoxField) \
  FIELD(CursorLayer) FIELD(TwoPerCellText) FIELD(TwoPerCellCursor) FIELD(LargeCharText) \
  FIELD(LargeLetterCursor) FIELD(LargeLoweredText) FIELD(LoweredLetterCursor) FIELD(ThreePerCellText) \
  FIELD(ThreePerCellCursor) FIELD(FractionBarText) FIELD(FractionBarCursor) \
  FIELD(EmbeddedPictureLayout) FIELD(PendingBoxTextMode) FIELD(CurrentToolButton) FIELD(ToolStepUndo) \
  FIELD(AdjustableLineWidth) FIELD(ScriptElementKind) FIELD(SeriesStartFlag) FIELD(RepositionPending) \
  FIELD(TextBoxColour) FIELD(BoxSpriteImage) FIELD(ToolAnchorX) FIELD(ToolAnchorY) \
  FIELD(ReopeningObjectInTool) FIELD(SavedDimensionFilterMark) FIELD(SelectionBoxLeft) \
  FIELD(SelectionBoxTop) FIELD(SelectionBoxRight) FIELD(SelectionBoxBottom) FIELD(PictureBoxFileName) \
  FIELD(PictureBoxFilePath) FIELD(PictureBoxSourceWidth) FIELD(PictureBoxSourceHeight) \
  FIELD(PictureBoxScaledWidth) FIELD(PictureBoxScaledHeight) FIELD(ScriptMarkerRow) \
  FIELD(ScriptElementEditOpen) FIELD(ScriptLineCounter) FIELD(PhotoIndex) FIELD(PageTitleText) \
  FIELD(MeasureText) FIELD(MeasureLabelHalfWidth) FIELD(MeasureMidX) FIELD(MeasureMidY) \
  FIELD(MeasureLabelX) FIELD(MeasureLabelY) FIELD(NextDynamicControl) \
  FIELD(DimensionsHiddenBeforeDelete) FIELD(LastReleasePointX) FIELD(LastReleasePointY) \
  FIELD(PickedObjectPointX) FIELD(PickedObjectPointY)
// clang-format on

// Control numbers looked at: every control the board's windows make has one below this.
constexpr int kControlNumberLimit = 10000;

struct ControlState {
  QString Text;
  qint64 State = 0;
  bool operator==(const ControlState &) const = default;
};

struct SpriteState {
  QString Name;
  float X, Y, Width, Height, HomeX, HomeY;
  std::int32_t Image;
  bool operator==(const SpriteState &) const = default;
};

struct ProgramState {
  std::vector<DrawingObject> Records;
  std::int32_t CurrentRecordId = 0; // the list's current element; -1 for none
  GlobalState Globals;
  std::vector<SpriteState> Sprites;
  std::map<int, ControlState> Controls;
};

ProgramState TakeState() {
  ProgramState state;
  for (const DrawingObject &record : shell::ObjectList) {
    state.Records.push_back(record);
  }
  const DrawingObject *current = runtime::CurrentElement(shell::ObjectList);
  state.CurrentRecordId = current != nullptr ? current->Id : -1;
  state.Globals = shell::Globals;
  for (const shell::BoardSprite &sprite : shell::BoardSprites) {
    state.Sprites.push_back({sprite.Name, sprite.X, sprite.Y, sprite.Width, sprite.Height, sprite.HomeX,
                             sprite.HomeY, sprite.Image});
  }
  for (int control = 0; control < kControlNumberLimit; ++control) {
    if (runtime::IsControlValid(control)) {
      state.Controls[control] = {runtime::GetControlText(control), runtime::GetControlState(control)};
    }
  }
  return state;
}

template <typename T> std::string Shown(const T &value) {
  std::ostringstream out;
  if constexpr (std::is_same_v<T, QString>) {
    out << '"' << value.toStdString() << '"';
  } else if constexpr (std::is_pointer_v<T>) {
    out << static_cast<const void *>(value);
  } else if constexpr (sizeof(T) == 1) {
    out << static_cast<int>(value);
  } else {
    out << value;
  }
  return out.str();
}

// One line for each difference: "what: before -> after".
std::vector<std::string> Differences(const ProgramState &before, const ProgramState &after) {
  std::vector<std::string> lines;
  const auto differs = [&lines](const std::string &what, const auto &was, const auto &is) {
    if (!(was == is)) {
      lines.push_back(what + ": " + Shown(was) + " -> " + Shown(is));
    }
  };
  if (before.Records.size() != after.Records.size()) {
    lines.push_back("record count: " + std::to_string(before.Records.size()) + " -> " +
                    std::to_string(after.Records.size()));
  } else {
    for (std::size_t i = 0; i < before.Records.size(); ++i) {
      const std::string record = "record " + std::to_string(before.Records[i].Id) + ".";
#define BRETTOLO_COMPARE_RECORD(name) differs(record + #name, before.Records[i].name, after.Records[i].name);
      BRETTOLO_RECORD_FIELDS(BRETTOLO_COMPARE_RECORD)
#undef BRETTOLO_COMPARE_RECORD
    }
  }
  differs("current record", before.CurrentRecordId, after.CurrentRecordId);
#define BRETTOLO_COMPARE_GLOBAL(name) differs("Globals." #name, before.Globals.name, after.Globals.name);
  BRETTOLO_GLOBAL_FIELDS(BRETTOLO_COMPARE_GLOBAL)
#undef BRETTOLO_COMPARE_GLOBAL
  if (before.Sprites.size() != after.Sprites.size()) {
    lines.push_back("sprite count changed");
  } else {
    for (std::size_t i = 0; i < before.Sprites.size(); ++i) {
      const SpriteState &was = before.Sprites[i];
      const SpriteState &is = after.Sprites[i];
      if (!(was == is)) {
        lines.push_back("sprite " + was.Name.toStdString() + ": (" + Shown(was.X) + ", " + Shown(was.Y) +
                        ") -> (" + Shown(is.X) + ", " + Shown(is.Y) + ")");
      }
    }
  }
  for (const auto &[control, was] : before.Controls) {
    const auto found = after.Controls.find(control);
    if (found == after.Controls.end()) {
      lines.push_back("control " + std::to_string(control) + " gone");
    } else {
      differs("control " + std::to_string(control) + " text", was.Text, found->second.Text);
      differs("control " + std::to_string(control) + " state", was.State, found->second.State);
    }
  }
  for (const auto &[control, is] : after.Controls) {
    if (!before.Controls.contains(control)) {
      lines.push_back("control " + std::to_string(control) + " made, text " + Shown(is.Text));
    }
  }
  return lines;
}

// --- The fixture

// The sheet set-up fields the page set-up records fill.
constexpr int kSetupTextFields[] = {C::BodyLength,         C::BodyWidth,         C::BodyHeight,
                                    C::BodyLengthDecimals, C::BodyWidthDecimals, C::BodyHeightDecimals};
// Where a parked instrument left the tool anchor, and other values a render must not take
// from the page's records.
constexpr float kParkedAnchorX = 1234;
constexpr float kParkedAnchorY = 567;
constexpr std::int32_t kSelectedBeforeRender = 4711;
constexpr float kTapeX = 50;
constexpr float kTapeY = 60;
constexpr float kTextBoxSize = 12;
// Globals.LayerView: all layers as one sheet, or the layered view of the current layer.
constexpr int kAllLayersAsOne = -1;
constexpr int kLayeredView = 0;

class RenderReadsOnly : public BoardTest {
public:
  // The golden pages are drawn with the program's fonts.
  static void SetUpTestSuite() { boardtest::RegisterProgramFonts(); }
  static void TearDownTestSuite() { boardtest::UnregisterProgramFonts(); }

  void SetUp() override {
    BoardTest::SetUp();
    boardtest::MakeSheetStartUpResources();
    boardtest::MakeTitleBlockFields();
    for (const int field : kSetupTextFields) {
      runtime::CreateTextFieldControl(field, 0, 0, 50, 20, QString());
    }
    runtime::CreateLabelControl(C::PageTitleLabel, 0, 0, 50, 20, QString());
  }

  // The state between two renders as a tool or the user leaves it: an instrument parked,
  // something selected, a text typed, a tape measure on the board.
  static void SetStateApart() {
    auto &g = shell::Globals;
    g.ToolAnchorX = kParkedAnchorX;
    g.ToolAnchorY = kParkedAnchorY;
    g.SelectedObjectId = kSelectedBeforeRender;
    g.TypedText = QStringLiteral("getippt");
    g.ScriptMarkerRow = 1;
    runtime::StepToLastElement(shell::BoardSprites);
    shell::BoardSprite *tape = runtime::AddElementAfterCurrent(shell::BoardSprites);
    tape->Name = shell::BoardItemNames::TopTapeMeasure.toString();
    tape->X = kTapeX;
    tape->Y = kTapeY;
    runtime::StepToFirstElement(shell::ObjectList);
  }

  // The page drawn on the board canvas as a full render draws it, and what it changed.
  static std::vector<std::string> RenderAndCompare() {
    SetStateApart();
    const ProgramState before = TakeState();
    runtime::EndDrawing();
    EXPECT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas)));
    runtime::UnclipDrawing();
    board::RenderCurrentPage(board::BoardDrawStyle());
    runtime::EndDrawing();
    return Differences(before, TakeState());
  }
};

std::string Joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) {
    text += "\n  " + line;
  }
  return text;
}

// --- The golden pages

using GoldenParam = std::tuple<boardtest::GoldenCase, int>;

class RenderOfGoldenPage : public RenderReadsOnly, public ::testing::WithParamInterface<GoldenParam> {};

TEST_P(RenderOfGoldenPage, ChangesNothing) {
  const auto &[golden, zoom] = GetParam();
  boardtest::PrepareGoldenPage(golden, zoom);
  const std::vector<std::string> changed = RenderAndCompare();
  EXPECT_TRUE(changed.empty()) << "the render changed:" << Joined(changed);
}

constexpr int kReadsOnlyZoomLevels[] = {5, 10};

INSTANTIATE_TEST_SUITE_P(Pages, RenderOfGoldenPage,
                         ::testing::Combine(::testing::ValuesIn(boardtest::GoldenCases()),
                                            ::testing::ValuesIn(kReadsOnlyZoomLevels)),
                         [](const ::testing::TestParamInfo<GoldenParam> &info) {
                           return std::get<0>(info.param).Name + "_zoom" +
                                  std::to_string(std::get<1>(info.param));
                         });

// --- The kinds the golden pages leave out

// A group: its head (its size in X3) and its lines, each line with a text.
std::int32_t AddGroup(std::uint8_t kind, float x, float y, std::initializer_list<float> lineTops,
                      float headSize = 0) {
  DrawingObject &head = BoardTest::Add(kind, x, y, 0, 0);
  head.GroupId = head.Id;
  head.X3 = headSize;
  const std::int32_t id = head.Id;
  for (const float top : lineTops) {
    DrawingObject &line = BoardTest::Add(kind, x, top);
    line.GroupId = id;
    line.Text = QStringLiteral("Zeile %1").arg(line.Id);
  }
  return id;
}

// The four page set-up records, with values apart from the controls' and the view metrics.
void AddSetupRecords() {
  BoardTest::Add(K::SheetSetupTitle, 0, 0).Text = QStringLiteral("Werkstück");
  BoardTest::Add(K::SheetSetupDate, 0, 0).Text = QStringLiteral("16.12.2026");
  DrawingObject &body = BoardTest::Add(K::SheetSetupScale, 120.4F, 80.6F, 45, 210);
  body.Text = QStringLiteral("3");
  body.IntParam = 300;
  body.X3 = 33;
  body.Y3 = 5;
  body.X4 = 12;
  BoardTest::Add(K::SheetSetupUnit, 0, 1, 0).Text = QStringLiteral("1");
}

// A page of the set-up records, the boxes, text boxes, the full-page text and a picture.
void MakeSetupAndBoxPage(int documentType) {
  shell::ObjectList = shell::ObjectRecordList();
  boardtest::UseSheet({documentType, shell::PaperStyleCodes::Plain, 5});
  AddSetupRecords();
  AddGroup(K::TaskBox, 100, 100, {100});
  AddGroup(K::SolutionBox, 300, 100, {100});
  AddGroup(K::TextBox, 100, 300, {300, 320}, kTextBoxSize);
  AddGroup(K::ActionBox, 500, 300, {310});
  AddGroup(K::FullPageText, 60, 60, {60, 80});
  BoardTest::Add(K::Picture, 600, 100, 40, 30).Text = QStringLiteral("fehlt.png");
}

// A script page: chapter, text, picture, caption and a task box.
void MakeScriptPage() {
  boardtest::UseSheet({Doc::Script, shell::PaperStyleCodes::Plain, 5});
  AddGroup(K::ScriptChapter, 0, 0, {0});
  AddGroup(K::ScriptText, 0, 0, {45, 75});
  BoardTest::Add(K::Picture, 60, 120, 40, 30).Text = QStringLiteral("fehlt.png");
  AddGroup(K::ScriptPictureCaption, 0, 0, {160});
  AddGroup(K::TaskBox, 60, 200, {200});
}

TEST_F(RenderReadsOnly, APageOfSetupRecordsBoxesTextsAndAPictureChangesNothing) {
  for (const int type : {Doc::A4Landscape, Doc::A4LandscapeThreeView}) {
    SCOPED_TRACE(type);
    MakeSetupAndBoxPage(type);
    const std::vector<std::string> changed = RenderAndCompare();
    EXPECT_TRUE(changed.empty()) << "the render changed:" << Joined(changed);
  }
}

// In the view of all layers as one sheet and in the layered view a page change leaves.
TEST_F(RenderReadsOnly, AScriptPageChangesNothing) {
  MakeScriptPage();
  for (const int view : {kAllLayersAsOne, kLayeredView}) {
    SCOPED_TRACE(view);
    shell::Globals.LayerView = view;
    const std::vector<std::string> changed = RenderAndCompare();
    EXPECT_TRUE(changed.empty()) << "the render changed:" << Joined(changed);
  }
}

// --- Every way the board draws a whole page

// Each redraw of the board that draws the page takes what a later step reads in the one
// layout step, and its render reads only: redrawn after the page was laid out and a tool
// left its state, the program is as it was (the layered view's cache build leaves the quick
// mode on, as the board is between two renders).
struct WholePageRedraw {
  const char *Name;
  std::int16_t QuickRedrawAround;
  void (*Redraw)();
};

const WholePageRedraw kWholePageRedraws[] = {
    {"the full redraw", 0, [] { board::RedrawBoard(boardtest::kCanvas, shell::BoardSprites); }},
    {"the layered view's cache", 1,
     [] { board::RedrawBoardWithLayers(boardtest::kCanvas, shell::BoardSprites); }},
    {"the step replay of every record", 0, [] { board::RedrawObjectsUpToId(boardtest::kCanvas, 0); }},
};

std::vector<std::string> RedrawAfterLayoutAndCompare(const WholePageRedraw &redraw) {
  shell::Globals.QuickRedraw = redraw.QuickRedrawAround;
  board::LayOutCurrentPage(board::BoardDrawStyle());
  shell::Globals.ToolAnchorX = kParkedAnchorX;
  shell::Globals.ToolAnchorY = kParkedAnchorY;
  runtime::StepToFirstElement(shell::ObjectList);
  const ProgramState before = TakeState();
  redraw.Redraw();
  runtime::EndDrawing();
  return Differences(before, TakeState());
}

TEST_F(RenderReadsOnly, EveryRedrawOfAWholePageLaysItOutAndOtherwiseChangesNothing) {
  const std::pair<const char *, void (*)()> pages[] = {
      {"set-up records and boxes", [] { MakeSetupAndBoxPage(Doc::A4LandscapeThreeView); }},
      {"script page", MakeScriptPage},
  };
  for (const auto &[pageName, makePage] : pages) {
    for (const WholePageRedraw &redraw : kWholePageRedraws) {
      SCOPED_TRACE(std::string(pageName) + ", " + redraw.Name);
      shell::ObjectList = shell::ObjectRecordList();
      makePage();
      SetStateApart();
      const std::vector<std::string> changed = RedrawAfterLayoutAndCompare(redraw);
      EXPECT_TRUE(changed.empty()) << "the redraw changed:" << Joined(changed);
    }
  }
}

} // namespace
