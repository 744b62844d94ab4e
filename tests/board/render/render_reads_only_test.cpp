// A render only reads: drawing a page leaves the object list (every field of every record
// and the current element), the global state record, the board's sprites and the texts and
// states of the controls as they were. Each board golden page is rendered, and pages with
// the kinds those leave out (the page set-up records, boxes, text boxes, the full-page text,
// a picture, a script page), each after the state was set apart from what the page's
// records hold, as a tool or the user leaves it between two renders. The live previews of
// the tools that draw over the quick redraw read only as well, and so does printing, which
// draws the pages once more on the printer's page; and the quick redraw's live feedback of
// the marker tools, of the other tools' sprite in use and of the guide rulers shown in
// every mode. The sprite list is read without being taken for a change (its revision stays),
// and the box's pictures (the picture taken into a picture box and the one shown scaled) stay
// the very pictures they were.
#include "board/board_globals.h"
#include "board/render/board_redraw.h"
#include "board/render/box_object_drawing.h"
#include "board/render/object_drawing.h"
#include "board/render/page_layout.h"
#include "board/render/script_object_drawing.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/lines/segment_markers.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "sheets/document_printing.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "tests/board/board_fixture.h"
#include "tests/board/golden_pages.h"
#include "tests/board/sheet_resources.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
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
  FIELD(EmbeddedPictureLayout) FIELD(CurrentToolButton) FIELD(ToolStepUndo) \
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

// A picture by number: which picture it is (replacing it makes a new one) and what it shows.
struct PictureState {
  const QImage *Handle = nullptr;
  QImage Content;
  bool operator==(const PictureState &) const = default;
};

// The pictures a picture box keeps while it is placed.
constexpr int kBoxPictures[] = {shell::ImageNumbers::BoxPicture, shell::ImageNumbers::BoxPictureScaled};

struct ProgramState {
  std::vector<DrawingObject> Records;
  std::int32_t CurrentRecordId = 0; // the list's current element; -1 for none
  GlobalState Globals;
  std::vector<SpriteState> Sprites;
  std::string CurrentSprite; // the sprite list's current element: its place and name; "none"
  std::uint64_t SpriteListRevision = 0;
  std::map<int, PictureState> BoxPictures;
  std::map<int, ControlState> Controls;
};

std::string CurrentSpriteOf(const shell::BoardSpriteList &sprites) {
  const int index = runtime::CurrentElementIndex(sprites);
  return index < 0 ? std::string("none")
                   : std::to_string(index) + " " + std::next(sprites.begin(), index)->Name.toStdString();
}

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
  state.CurrentSprite = CurrentSpriteOf(shell::BoardSprites);
  state.SpriteListRevision = shell::BoardSprites.revision();
  for (const int picture : kBoxPictures) {
    const QImage *handle = runtime::IsImageValid(picture) ? runtime::GetImageHandle(picture) : nullptr;
    state.BoxPictures[picture] = {handle, handle != nullptr ? *handle : QImage()};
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
    std::string names;
    for (const SpriteState &sprite : after.Sprites) {
      names += " " + sprite.Name.toStdString();
    }
    lines.push_back("sprite count: " + std::to_string(before.Sprites.size()) + " -> " +
                    std::to_string(after.Sprites.size()) + ", now" + names);
  } else {
    for (std::size_t i = 0; i < before.Sprites.size(); ++i) {
      const SpriteState &was = before.Sprites[i];
      const SpriteState &is = after.Sprites[i];
      if (!(was == is)) {
        lines.push_back("sprite " + was.Name.toStdString() + ": (" + Shown(was.X) + ", " + Shown(was.Y) +
                        ") -> (" + Shown(is.X) + ", " + Shown(is.Y) + "), home (" + Shown(was.HomeX) + ", " +
                        Shown(was.HomeY) + ") -> (" + Shown(is.HomeX) + ", " + Shown(is.HomeY) + ")");
      }
    }
  }
  differs("current sprite", before.CurrentSprite, after.CurrentSprite);
  differs("sprite list revision", before.SpriteListRevision, after.SpriteListRevision);
  for (const auto &[picture, was] : before.BoxPictures) {
    const PictureState &is = after.BoxPictures.at(picture);
    differs("picture " + std::to_string(picture) + " handle", was.Handle, is.Handle);
    if (was.Content != is.Content) {
      lines.push_back("picture " + std::to_string(picture) +
                      " content: " + std::to_string(was.Content.width()) + "x" +
                      std::to_string(was.Content.height()) + " -> " + std::to_string(is.Content.width()) +
                      "x" + std::to_string(is.Content.height()));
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
    SetValuesApart();
    runtime::StepToLastElement(shell::BoardSprites);
    shell::BoardSprite *tape = runtime::AddElementAfterCurrent(shell::BoardSprites);
    tape->Name = shell::BoardItemNames::TopTapeMeasure.toString();
    tape->X = kTapeX;
    tape->Y = kTapeY;
    runtime::StepToFirstElement(shell::ObjectList);
  }

  // The values of the global state record a tool or the user leaves set.
  static void SetValuesApart() {
    auto &g = shell::Globals;
    g.ToolAnchorX = kParkedAnchorX;
    g.ToolAnchorY = kParkedAnchorY;
    g.SelectedObjectId = kSelectedBeforeRender;
    g.TypedText = QStringLiteral("getippt");
    g.ScriptMarkerRow = 1;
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

// The quick redraw of a script page highlights the marked row and only reads: the marked
// row's element is selected by the marker's own move, not by the drawing.
TEST_F(RenderReadsOnly, TheQuickRedrawOfAScriptPageWithARowMarkedChangesNothing) {
  MakeScriptPage();
  shell::Globals.LayerView = kAllLayersAsOne;
  shell::Globals.QuickRedraw = 0;
  board::RedrawBoard(boardtest::kCanvas, shell::BoardSprites);
  ASSERT_GE(board::ScriptRowCount, 2);
  SetStateApart();
  shell::Globals.ScriptMarkerRow = 2;
  shell::Globals.QuickRedraw = 1;
  const ProgramState before = TakeState();
  board::RedrawBoard(boardtest::kCanvas, shell::BoardSprites);
  runtime::EndDrawing();
  const std::vector<std::string> changed = Differences(before, TakeState());
  EXPECT_TRUE(changed.empty()) << "the quick redraw changed:" << Joined(changed);
}

// --- The calculation boxes

// A page of calculation boxes: a task box of two lines with its five further layers, a
// result box, a solution box and an Actionbox with a cell.
void MakeCalcBoxPage() {
  boardtest::UseSheet({Doc::A4Landscape, shell::PaperStyleCodes::Plain, 5});
  const std::int32_t task = AddGroup(K::TaskBox, 100, 100, {100, 110});
  for (const std::uint8_t layer :
       {K::TaskBoxLayer1, K::TaskBoxLayer2, K::TaskBoxLayer3, K::TaskBoxLayer4, K::TaskBoxLayer5}) {
    DrawingObject &record = BoardTest::Add(layer, 100, 100);
    record.GroupId = task;
    record.Text = QStringLiteral("s");
  }
  AddGroup(K::ResultBox, 300, 100, {100, 110});
  AddGroup(K::SolutionBox, 300, 200, {200});
  AddGroup(K::ActionBox, 500, 300, {310});
}

// A box being typed, apart from every box of the page.
void TypeABoxApart() {
  auto &g = shell::Globals;
  g.TermText = QStringLiteral("7+8");
  g.LargeCharText = g.TwoPerCellText = g.LargeLoweredText = g.ThreePerCellText = g.FractionBarText =
      QStringLiteral("t");
  g.BoxKind = K::ResultBox;
}

// What the box text drawers saw of the program while a render called them.
struct BoxTextWatch {
  board::BoxTextDrawerSet Real{};
  ProgramState Before;
  std::vector<std::string> Changed;
};
BoxTextWatch BoxWatch;

template <board::BoxTextDrawer board::BoxTextDrawerSet::*Drawer>
void WatchedBoxText(const arithmetic::host::CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight,
                    std::uint8_t kind) {
  for (const std::string &line : Differences(BoxWatch.Before, TakeState())) {
    BoxWatch.Changed.push_back("kind " + std::to_string(kind) + ": " + line);
  }
  (BoxWatch.Real.*Drawer)(box, mode, highlight, kind);
}

// The boxes' lines reach their text drawers without going through the program's state: each
// record, drawn as a pass draws it, leaves the box being typed, the tool anchor and the
// list's current element alone, and so does the render at every call of a box text drawer
// (which a restore at the render's end would not show).
TEST_F(RenderReadsOnly, TheCalculationBoxesAreDrawnWithoutTouchingTheBoxBeingTyped) {
  MakeCalcBoxPage();
  SetStateApart();
  TypeABoxApart();
  const ProgramState before = TakeState();
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas)));
  for (const DrawingObject &record : shell::ObjectList) {
    board::DrawObject(record, board::BoardDrawStyle());
    const std::vector<std::string> changed = Differences(before, TakeState());
    EXPECT_TRUE(changed.empty()) << "drawing record " << record.Id << " (kind " << int(record.Kind)
                                 << ") changed:" << Joined(changed);
  }
  runtime::EndDrawing();

  BoxWatch = {board::BoxTextDrawers, TakeState(), {}};
  using Set = board::BoxTextDrawerSet;
  board::BoxTextDrawers = {WatchedBoxText<&Set::CalcBoxText>,  WatchedBoxText<&Set::Large>,
                           WatchedBoxText<&Set::TwoPerCell>,   WatchedBoxText<&Set::LargeLowered>,
                           WatchedBoxText<&Set::ThreePerCell>, WatchedBoxText<&Set::FractionBars>};
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas)));
  board::RenderCurrentPage(board::BoardDrawStyle());
  runtime::EndDrawing();
  board::BoxTextDrawers = BoxWatch.Real;
  EXPECT_TRUE(BoxWatch.Changed.empty()) << "a box text drawer was called with:" << Joined(BoxWatch.Changed);
  const std::vector<std::string> changed = Differences(BoxWatch.Before, TakeState());
  EXPECT_TRUE(changed.empty()) << "the render changed:" << Joined(changed);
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

// --- The live previews of the tools

// A tool's live preview only reads: drawn on the board canvas as the quick redraw draws it
// for the tool's mode, with the program's state apart from what the preview shows (another
// draw colour, no line pitch kept), the program is as it was.
constexpr std::int32_t kDrawColourOfAnotherTool = 0x00123456;
constexpr int kTimberElementTypeCount = 3;
constexpr int kHorizontalLines = 0;
constexpr int kObliqueLines = 2;

struct LivePreviewCase {
  const char *Name;
  std::uint8_t Mode;
  int LineTypeState; // the line-type list's state (the timber tool's element type)
  int Orientation;
};

const LivePreviewCase kLivePreviewCases[] = {
    {"timber wall, horizontal", shell::WorkModeCodes::Timber, 0, kHorizontalLines},
    {"timber wall, oblique", shell::WorkModeCodes::Timber, 0, kObliqueLines},
    {"timber eaves, main side", shell::WorkModeCodes::Timber, 1, kHorizontalLines},
    {"timber eaves or gable, other side", shell::WorkModeCodes::Timber, 2, kHorizontalLines},
    {"typed full-page text", shell::WorkModeCodes::FullPageText, 0, kHorizontalLines},
};

void PrintTo(const LivePreviewCase &preview, std::ostream *out) {
  *out << preview.Name;
}

class LivePreviewReadsOnly : public RenderReadsOnly, public ::testing::WithParamInterface<LivePreviewCase> {};

TEST_P(LivePreviewReadsOnly, ChangesNothing) {
  const LivePreviewCase &preview = GetParam();
  boardtest::UseSheet({Doc::A4Landscape, shell::PaperStyleCodes::Plain, 5});
  runtime::CreateComboBoxControl(C::LineStyleCombo, 0, 0, 50, 20);
  for (int entry = 0; entry < kTimberElementTypeCount; ++entry) {
    runtime::AddControlItem(C::LineStyleCombo, -1, QString::number(entry));
  }
  runtime::SetControlState(C::LineStyleCombo, preview.LineTypeState);
  runtime::CreateTextFieldControl(C::TimberWidthCombo, 0, 0, 50, 20, QStringLiteral("160"));
  board::MarkerFrom = {100, 120};
  board::MarkerTo = {300, 180};
  auto &g = shell::Globals;
  g.WorkMode = preview.Mode;
  g.LineOrientation = preview.Orientation;
  g.DrawColour = kDrawColourOfAnotherTool;
  g.TypedText = QStringLiteral("eins\rzwei");
  g.TextLineHeight = 0;
  const board::ToolRow *row = board::FindToolRow(preview.Mode);
  ASSERT_TRUE(row != nullptr && row->LiveFeedback != nullptr);

  const ProgramState before = TakeState();
  runtime::EndDrawing();
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas)));
  row->LiveFeedback(shell::BoardSprites);
  runtime::EndDrawing();
  const std::vector<std::string> changed = Differences(before, TakeState());
  EXPECT_TRUE(changed.empty()) << "the preview changed:" << Joined(changed);
}

INSTANTIATE_TEST_SUITE_P(Tools, LivePreviewReadsOnly, ::testing::ValuesIn(kLivePreviewCases),
                         [](const ::testing::TestParamInfo<LivePreviewCase> &info) {
                           std::string name = info.param.Name;
                           std::ranges::replace_if(
                               name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; },
                               '_');
                           return name;
                         });

// --- The printed pages

// The dense page is printed from a zoom above normal, which the print leaves for its time.
constexpr int kPrintedFromZoom = 10;

// A page printed as the print menus print it: the dense worksheet page on the drawing sheet
// with its title block, a three-view sheet with its set-up records, boxes and texts, and a
// script page; each into a PDF file of the test's folder.
struct PrintedPage {
  const char *Name;
  void (*Make)();
  const char *PrinterAnswer; // the file, and the paper's orientation the sheet needs
  void (*Print)();
};

// Each printer of a kind draws and writes nothing: the state after each call is the state
// before the first, with the print metrics in force (the passes move the list's cursor,
// which is theirs).
struct PrinterWatch {
  std::optional<ProgramState> AtFirstCall;
  std::vector<std::string> Changed;
};
PrinterWatch Watch;

template <typename... Args>
std::function<void(Args...)> Watched(const char *name, std::function<void(Args...)> printer) {
  return [name, printer](Args... args) {
    if (!Watch.AtFirstCall) {
      Watch.AtFirstCall = TakeState();
    }
    printer(args...);
    ProgramState after = TakeState();
    after.CurrentRecordId = Watch.AtFirstCall->CurrentRecordId;
    for (const std::string &line : Differences(*Watch.AtFirstCall, after)) {
      Watch.Changed.push_back(std::string(name) + ": " + line);
    }
  };
}

void PrintWorksheetWatched() {
  Watch = {};
  const sheets::KindPrinterSet printers = sheets::PrintersOfKinds();
  sheets::PrintWorksheetWith(
      1, {Watched("title block", printers.TitleBlock), Watched("picture", printers.Picture),
          Watched("page guide line", printers.PageGuideLine),
          Watched("guide-style lines", printers.GuideStyleLines), Watched("line", printers.Line),
          Watched("series segment", printers.SeriesSegment), Watched("arc or curve", printers.ArcOrCurve),
          Watched("dimension", printers.Dimension), Watched("text", printers.Text)});
  EXPECT_TRUE(Watch.AtFirstCall.has_value()) << "no printer called";
  EXPECT_TRUE(Watch.Changed.empty()) << "a printer of a kind changed:" << Joined(Watch.Changed);
}

const PrintedPage kPrintedPages[] = {
    {"the dense worksheet page",
     [] {
       boardtest::PrepareGoldenPage({"printed_every_kind", Doc::A4Landscape,
                                     shell::PaperStyleCodes::BlankDrawingSheet, boardtest::Content::EveryKind,
                                     true},
                                    kPrintedFromZoom);
     },
     "|landscape", PrintWorksheetWatched},
    {"the three-view sheet", [] { MakeSetupAndBoxPage(Doc::A4LandscapeThreeView); }, "|landscape",
     PrintWorksheetWatched},
    {"the script page", MakeScriptPage, "|portrait", [] { sheets::PrintScript(0); }},
};

// A print ends, as every print does, in the idle mode with the board at the zoom it showed
// (kept in SavedZoomLevel): the zoom is put in force anew, which builds the instruments'
// sprites afresh at their places and redraws the board, laying the page out. The state
// before is that of the page laid out with a tool's values left apart, in the idle mode,
// and nothing may change.
TEST_F(RenderReadsOnly, PrintingAPageChangesNothing) {
  shell::ProgramProcedures procedures;
  procedures.EnterIdleMode = [] {};
  procedures.LayoutScriptPages = [] {};
  shell::InstallProgramProcedures(procedures);
  runtime::CreateTextFieldControl(C::AssignmentTitle, 0, 0, 50, 20, QStringLiteral("Dicht"));
  const testsupport::TempFolder folder;
  for (const PrintedPage &page : kPrintedPages) {
    SCOPED_TRACE(page.Name);
    shell::ObjectList = shell::ObjectRecordList();
    page.Make();
    SetValuesApart();
    board::LayOutCurrentPage(board::BoardDrawStyle());
    shell::Globals.ToolAnchorX = kParkedAnchorX;
    shell::Globals.ToolAnchorY = kParkedAnchorY;
    shell::Globals.WorkMode = shell::WorkModeCodes::NoTool;
    shell::Globals.SavedZoomLevel = shell::Globals.ZoomLevel;
    const ProgramState before = TakeState();
    runtime::EndDrawing();
    runtime::QueueDialogAnswer(
        {runtime::DialogAnswer::Kind::Text, runtime::ResultOk,
         folder.file(QStringLiteral("out.pdf")) + QString::fromLatin1(page.PrinterAnswer),
         QStringLiteral("printer")});
    page.Print();
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("out.pdf")))) << "nothing printed";
    QFile::remove(folder.file(QStringLiteral("out.pdf")));
    // The print puts the board's zoom back afterwards, which builds the sprites and their
    // pictures anew: the same sprites and pictures, in a new list and new images.
    ProgramState after = TakeState();
    after.SpriteListRevision = before.SpriteListRevision;
    for (auto &[picture, is] : after.BoxPictures) {
      is.Handle = before.BoxPictures.at(picture).Handle;
    }
    const std::vector<std::string> changed = Differences(before, after);
    EXPECT_TRUE(changed.empty()) << "the print changed:" << Joined(changed);
  }
  shell::ResetProgramProcedures();
}

// --- The quick redraw over the page cache

// The live feedback of the quick redraw reads only: the marker tools' markers and preview
// leave the points the tools' own procedures keep (MarkerFrom, MarkerTo) and the sprite
// list's current element, which the procedures that move or switch the markers keep, the
// other tools' sprite in use is drawn without being made the current element, and the
// guide rulers the View menu shows leave their homes, however far these lie from where the
// sprites stand now.
struct QuickFeedbackCase {
  const char *Name;
  std::uint8_t WorkMode;
  void (*Place)();
};

shell::BoardSprite &PlaceSprite(QStringView name, float x, float y) {
  runtime::StepToLastElement(shell::BoardSprites);
  shell::BoardSprite *sprite = runtime::AddElementAfterCurrent(shell::BoardSprites);
  sprite->Name = name.toString();
  sprite->X = x;
  sprite->Y = y;
  sprite->Width = kTextBoxSize;
  sprite->Height = kTextBoxSize;
  sprite->Image = runtime::MakeImage(runtime::kAnyNumber, static_cast<int>(kTextBoxSize),
                                     static_cast<int>(kTextBoxSize), runtime::kImageDepth32);
  return *sprite;
}

constexpr float kKeptApart = 7;
constexpr QSize kBoxPictureSize(40, 20);
constexpr float kPictureBoxResizedTo = 60;

// The two segment markers apart, the points kept where they stand, and the dimension
// number field showing a measure of earlier.
void PlaceMeasuredMarkers() {
  runtime::CreateComboBoxControl(C::LineStyleCombo, 0, 0, 50, 20);
  runtime::AddControlItem(C::LineStyleCombo, 0, QStringLiteral("Wand"));
  runtime::SetControlState(C::LineStyleCombo, 0);
  runtime::CreateTextFieldControl(C::DimensionNumberField, 0, 0, 50, 20, QStringLiteral("12,5"));
  PlaceSprite(shell::BoardItemNames::SegmentStartMarker, 100, 100);
  PlaceSprite(shell::BoardItemNames::SegmentEndMarker, 300, 100);
  board::KeepSegmentMarkerPoints();
  shell::Globals.MeasureText = QStringLiteral("12,5");
  runtime::SetControlText(C::DimensionNumberField, QStringLiteral("12,5"));
}

const QuickFeedbackCase kQuickFeedbackCases[] = {
    {"the marker line's markers and preview", shell::WorkModeCodes::MarkerLine,
     [] {
       runtime::CreateComboBoxControl(C::LineStyleCombo, 0, 0, 50, 20);
       runtime::AddControlItem(C::LineStyleCombo, 0, QStringLiteral("Hilfslinie"));
       PlaceSprite(shell::BoardItemNames::SegmentStartMarker, 100, 100);
       PlaceSprite(shell::BoardItemNames::SegmentEndMarker, 300, 200);
       board::MarkerFrom = {kKeptApart, kKeptApart};
       board::MarkerTo = {kKeptApart, kKeptApart};
     }},
    // The live measure number the "Bemaßung" View items show beside the marker tools'
    // previews, and the dimension tool's always: drawn, not written to MeasureText or the
    // number field (the tools' procedures that move the markers keep it).
    {"the marker line's preview with the measure shown", shell::WorkModeCodes::MarkerLine,
     [] {
       PlaceMeasuredMarkers();
       BoardTest::Check(shell::ItemNumbers::DimensionAsBoard);
     }},
    {"the dimension tool's preview", shell::WorkModeCodes::Dimension, PlaceMeasuredMarkers},
    {"the timber tool's preview with the measure shown scaled", shell::WorkModeCodes::Timber,
     [] {
       PlaceMeasuredMarkers();
       runtime::CreateTextFieldControl(C::TimberWidthCombo, 0, 0, 50, 20, QStringLiteral("160"));
       BoardTest::Check(shell::ItemNumbers::DimensionScaled);
     }},
    {"a guide ruler the View menu shows", shell::WorkModeCodes::NoTool,
     [] {
       BoardTest::Check(shell::ItemNumbers::ShowHorizontalGuideRuler);
       shell::BoardSprite &ruler = PlaceSprite(shell::BoardItemNames::HorizontalGuideRuler, 200, 150);
       ruler.HomeX = kKeptApart;
       ruler.HomeY = kKeptApart;
     }},
    // The shared sprite feedback of the other tools: the sprite in use drawn (with its
    // owner's extra lines) while another sprite stays the list's current element.
    {"the set square's end marker with its crosshair", shell::WorkModeCodes::SetSquare,
     [] {
       PlaceSprite(shell::BoardItemNames::SegmentEndMarker, 300, 200);
       PlaceSprite(shell::BoardItemNames::SetSquare, 100, 100);
     }},
    {"the set square's preview line", shell::WorkModeCodes::SetSquare,
     [] {
       PlaceSprite(shell::BoardItemNames::SetSquare, 100, 100);
       PlaceSprite(shell::BoardItemNames::Compass, 200, 150);
     }},
    {"the compass beside a parked set square", shell::WorkModeCodes::Compass,
     [] {
       PlaceSprite(shell::BoardItemNames::Compass, 200, 150);
       PlaceSprite(shell::BoardItemNames::SetSquare, 100, 100);
     }},
    {"a text box frame with its edge lines", shell::WorkModeCodes::TextBoxEntry,
     [] {
       PlaceSprite(shell::BoardItemNames::TextBox, 200, 150);
       PlaceSprite(shell::BoardItemNames::Compass, 100, 100);
     }},
    {"the money box", shell::WorkModeCodes::MoneyBox,
     [] {
       PlaceSprite(shell::BoardItemNames::MoneyBox, 200, 150);
       PlaceSprite(shell::BoardItemNames::SetSquare, 100, 100);
     }},
    // A resize step of the picture box draws the picture stretched over the frame's new
    // inside; the picture shown scaled stays the one the last release made.
    {"the picture box's picture at a resize", shell::WorkModeCodes::PictureBox,
     [] {
       PlaceSprite(shell::BoardItemNames::PictureBox, 100, 100).Width = kPictureBoxResizedTo;
       PlaceSprite(shell::BoardItemNames::SetSquare, 300, 100);
       QImage picture(kBoxPictureSize, QImage::Format_ARGB32);
       picture.fill(Qt::darkGreen);
       runtime::StoreImage(shell::ImageNumbers::BoxPicture, picture, runtime::kImageDepth32);
       runtime::StoreImage(shell::ImageNumbers::BoxPictureScaled, picture.scaled(kBoxPictureSize / 2),
                           runtime::kImageDepth32);
       board::BoxResizeMode = 1;
     }},
};

TEST_F(RenderReadsOnly, TheQuickRedrawsFeedbackChangesNothing) {
  for (const QuickFeedbackCase &c : kQuickFeedbackCases) {
    SCOPED_TRACE(c.Name);
    shell::BoardSprites = shell::BoardSpriteList();
    shell::Globals.WorkMode = c.WorkMode;
    c.Place();
    // The sprite in use is the first one, the list's current element the last one added.
    shell::Globals.ActiveSpriteName = shell::BoardSprites.begin()->Name;
    shell::Globals.QuickRedraw = 1;
    const ProgramState before = TakeState();
    const board::FloatPoint from = board::MarkerFrom;
    const board::FloatPoint to = board::MarkerTo;
    board::RedrawBoard(boardtest::kCanvas, shell::BoardSprites);
    runtime::EndDrawing();
    std::vector<std::string> changed = Differences(before, TakeState());
    if (board::MarkerFrom.X != from.X || board::MarkerFrom.Y != from.Y || board::MarkerTo.X != to.X ||
        board::MarkerTo.Y != to.Y) {
      changed.push_back("MarkerFrom/MarkerTo written");
    }
    EXPECT_TRUE(changed.empty()) << "the quick redraw changed:" << Joined(changed);
  }
  board::BoxResizeMode = 0;
  for (const int picture : kBoxPictures) {
    runtime::DisposeImage(picture);
  }
}

} // namespace
