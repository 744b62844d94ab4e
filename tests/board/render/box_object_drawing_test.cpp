// Boxes and texts on the board: the calls of the box text drawers as a render meets the
// records of a calculation box and its layers (with recording drawers in place of the
// arithmetic host's), each handed one line of the box in its place, the box being typed
// untouched; every line of a box drawn once by the real drawers; the text boxes and the
// Actionbox cells as the text-drawing recorder sees them, and the full-page text rebuilt into
// TypedText.
#include "arithmetic/host/calc_box_texts.h"
#include "board/render/box_object_drawing.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/editor_lines.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"

#include <QFontInfo>
#include <algorithm>
#include <vector>

namespace {

using boardtest::BoardTest;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace F = shell::FontNumbers;
namespace Items = shell::ItemNumbers;
namespace M = shell::WorkModeCodes;

// One call of a box text drawer, with the buffer it was to draw.
struct DrawerCall {
  QString Drawer;
  int Mode, Highlight, Kind;
  QString Buffer;
  bool operator==(const DrawerCall &) const = default;
};
std::ostream &operator<<(std::ostream &out, const DrawerCall &call) {
  return out << call.Drawer.toStdString() << "(" << call.Mode << ", " << call.Highlight << ", " << call.Kind
             << ") of \"" << call.Buffer.toStdString() << "\"";
}

std::vector<DrawerCall> DrawerCalls;
// The box the last drawer call was handed.
arithmetic::host::CalcBoxTexts LastDrawnBox;

using HandedBoxTexts = arithmetic::host::CalcBoxTexts;
template <const char *Name, QString HandedBoxTexts::*Buffer>
void RecordCall(const HandedBoxTexts &box, std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind) {
  DrawerCalls.push_back({QString::fromLatin1(Name), mode, highlight, kind, box.*Buffer});
  LastDrawnBox = box;
}
constexpr char kCalc[] = "CalcBoxText";
constexpr char kLarge[] = "Large";
constexpr char kTwo[] = "TwoPerCell";
constexpr char kLowered[] = "LargeLowered";
constexpr char kThreePerCell[] = "ThreePerCell";
constexpr char kBars[] = "FractionBars";
const board::BoxTextDrawerSet kRecordingDrawers = {
    RecordCall<kCalc, &HandedBoxTexts::Term>,
    RecordCall<kLarge, &HandedBoxTexts::LargeChar>,
    RecordCall<kTwo, &HandedBoxTexts::TwoPerCell>,
    RecordCall<kLowered, &HandedBoxTexts::LargeLowered>,
    RecordCall<kThreePerCell, &HandedBoxTexts::ThreePerCell>,
    RecordCall<kBars, &HandedBoxTexts::FractionBars>,
};

class BoxDrawing : public BoardTest {
public:
  void SetUp() override {
    BoardTest::SetUp();
    saved_ = board::BoxTextDrawers;
    board::BoxTextDrawers = kRecordingDrawers;
    DrawerCalls.clear();
    runtime::SetDrawnTextRecorder([this](const runtime::DrawnText &text) { texts_.push_back(text); });
  }
  void TearDown() override {
    runtime::SetDrawnTextRecorder({});
    board::BoxTextDrawers = saved_;
    BoardTest::TearDown();
  }

  // A group: its head, then one record per line of the given kinds and texts.
  struct Line {
    std::uint8_t Kind;
    const char *Text;
  };
  static DrawingObject &AddGroup(std::uint8_t kind, float x, float y, std::initializer_list<Line> lines) {
    DrawingObject &head = Add(kind, x, y);
    head.GroupId = head.Id;
    const std::int32_t group = head.Id;
    for (const Line &line : lines) {
      DrawingObject &record = Add(line.Kind, x, y);
      record.GroupId = group;
      record.Text = QString::fromUtf8(line.Text);
    }
    return head;
  }

  // The records of the page drawn in list order, as a pass of the full render draws them,
  // without the sheet frame at the end.
  static void DrawPass() {
    runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas));
    for (DrawingObject &object : shell::ObjectList) {
      board::DrawObject(object, board::BoardDrawStyle());
    }
    runtime::EndDrawing();
  }

protected:
  board::BoxTextDrawerSet saved_{};
  std::vector<runtime::DrawnText> texts_;
};

// Each line record has its line drawn, in its place below the lines before it, in the comma
// layout the task box's typing shows (2); the full render draws nothing more at its end.
TEST_F(BoxDrawing, ATaskBoxDrawsEachLineOnceInTheCommaLayoutOfItsTyping) {
  AddGroup(K::TaskBox, 100, 100, {{K::TaskBox, "1"}, {K::TaskBox, "2"}, {K::TaskBox, "3"}});
  DrawPass();
  const std::vector<DrawerCall> expected = {{kCalc, 2, 0, K::TaskBox, QStringLiteral("1\r")},
                                            {kCalc, 2, 0, K::TaskBox, QStringLiteral("\r2\r")},
                                            {kCalc, 2, 0, K::TaskBox, QStringLiteral("\r\r3\r")}};
  EXPECT_EQ(DrawerCalls, expected);

  DrawerCalls.clear();
  Render();
  EXPECT_EQ(DrawerCalls, expected);
}

// With the arithmetic host's drawers: every character of a stored box is drawn once by the
// render, whatever the box holds (a comma, brackets, several lines, layers); a stored
// solution box's text belongs to the solution window, which the box's own procedure draws
// when the path is shown: the render neither draws it nor opens the window.
TEST_F(BoxDrawing, EveryCharacterOfAStoredBoxIsDrawnOnce) {
  struct OnceCase {
    const char *Name;
    std::uint8_t Kind;
    std::vector<Line> Lines;
    int Characters; // drawn by the render
  };
  board::BoxTextDrawers = saved_;
  runtime::MakeFont(F::TaskLayerMedium, QStringLiteral("Courier New"), 11);
  runtime::MakeFont(F::TaskLayerLarge, QStringLiteral("Courier New"), 16);
  if (runtime::IsWindowValid(shell::WindowNumbers::SolutionBox)) {
    runtime::CloseAppWindow(shell::WindowNumbers::SolutionBox);
  }
  const OnceCase cases[] = {
      {"a task box with a comma", K::TaskBox, {{K::TaskBox, "12,5+3"}}, 6},
      {"a task box of two lines with brackets",
       K::TaskBox,
       {{K::TaskBox, "(2+3)·4"}, {K::TaskBox, "7-1"}},
       10},
      {"a task box with a layer", K::TaskBox, {{K::TaskBox, "12+3"}, {K::TaskBoxLayer1, "AB"}}, 6},
      {"a result box of two lines", K::ResultBox, {{K::ResultBox, "2,5+1"}, {K::ResultBox, "=3,5"}}, 9},
      {"a solution box", K::SolutionBox, {{K::SolutionBox, "3+4=7"}}, 0},
  };
  for (const OnceCase &c : cases) {
    SCOPED_TRACE(c.Name);
    shell::EmptyAllObjectLists();
    DrawingObject &head = Add(c.Kind, 100, 100);
    head.GroupId = head.Id;
    for (const Line &line : c.Lines) {
      DrawingObject &record = Add(line.Kind, 100, 100);
      record.GroupId = head.Id;
      record.Text = QString::fromUtf8(line.Text);
    }
    texts_.clear();
    Render();
    int drawn = 0;
    for (const runtime::DrawnText &text : texts_) {
      if (text.Font == *runtime::GetFontHandle(F::TaskLayerMedium) ||
          text.Font == *runtime::GetFontHandle(F::TaskLayerLarge)) {
        drawn += static_cast<int>(text.Text.size());
      }
    }
    EXPECT_EQ(drawn, c.Characters);
    EXPECT_FALSE(runtime::IsWindowValid(shell::WindowNumbers::SolutionBox));
  }
  runtime::DisposeFont(F::TaskLayerLarge);
  runtime::DisposeFont(F::TaskLayerMedium);
}

TEST_F(BoxDrawing, EachBoxKindCallsItsDrawerForEachLine) {
  struct Case {
    const char *Name;
    std::uint8_t Kind;
    std::vector<DrawerCall> DrawerCalls;
  };
  const Case cases[] = {
      {"a result box draws each line plainly for the box kind",
       K::ResultBox,
       {{kCalc, 0, 0, K::ResultBox, QStringLiteral("7\r")},
        {kCalc, 0, 0, K::ResultBox, QStringLiteral("\r8\r")}}},
      {"a solution box draws nothing: its text is for its window", K::SolutionBox, {}},
  };
  for (const Case &c : cases) {
    shell::EmptyAllObjectLists();
    board::ForgetDrawnBox();
    DrawerCalls.clear();
    Globals.TermText = QStringLiteral("getippt");
    Globals.BoxKind = K::TaskBox;
    AddGroup(c.Kind, 100, 100, {{c.Kind, "7"}, {c.Kind, "8"}});
    DrawPass();
    EXPECT_EQ(DrawerCalls, c.DrawerCalls) << c.Name;
    EXPECT_EQ(Globals.TermText, QStringLiteral("getippt"))
        << c.Name << ": the box being typed keeps its text";
    EXPECT_EQ(Globals.BoxKind, K::TaskBox) << c.Name;
  }
}

TEST_F(BoxDrawing, LayerRecordsDrawOnlyAfterTheirOwnTaskBoxHead) {
  const DrawingObject &task = AddGroup(K::TaskBox, 100, 100,
                                       {{K::TaskBox, "12"},
                                        {K::TaskBoxLayer1, "A"},
                                        {K::TaskBoxLayer2, "bc"},
                                        {K::TaskBoxLayer3, "D"},
                                        {K::TaskBoxLayer4, "efg"},
                                        {K::TaskBoxLayer5, "_"},
                                        {K::TaskBoxLayer1, "H"}});
  // A result box's head ends the task box's group: a layer of the task box after it is
  // drawn by nobody.
  AddGroup(K::ResultBox, 300, 100, {});
  DrawingObject &late = Add(K::TaskBoxLayer2, 100, 100);
  late.GroupId = task.Id;
  late.Text = QStringLiteral("zz");
  DrawPass();
  const std::vector<DrawerCall> expected = {
      {kCalc, 2, 0, K::TaskBox, QStringLiteral("12\r")},
      {kLarge, 1, 0, K::TaskBoxLayer1, QStringLiteral("A\r")},
      {kTwo, 1, 0, K::TaskBoxLayer2, QStringLiteral("bc\r")},
      {kLowered, 1, 0, K::TaskBoxLayer3, QStringLiteral("D\r")},
      {kThreePerCell, 1, 0, K::TaskBoxLayer4, QStringLiteral("efg\r")},
      {kBars, 2, 0, K::TaskBoxLayer5, QStringLiteral("_\r")},
      {kLarge, 1, 0, K::TaskBoxLayer1, QStringLiteral("\rH\r")},
  };
  EXPECT_EQ(DrawerCalls, expected);
}

// A head starts its box at its corner with an empty main text, and the drawer is handed that
// box's line alone: a result box after a task box gets none of the task box's layers. The box
// being typed (its texts, kind and the tool anchor) is left alone.
TEST_F(BoxDrawing, EachHeadStartsItsBoxAtItsCornerWithEmptyTexts) {
  UseSheet({shell::DocumentTypeCodes::A4Landscape, shell::PaperStyleCodes::BlankDrawingSheet, 10});
  for (const std::uint8_t kind : {K::TaskBox, K::ResultBox}) {
    SCOPED_TRACE(int(kind));
    shell::EmptyAllObjectLists();
    board::ForgetDrawnBox();
    Globals.TermText = QStringLiteral("alt\r");
    Globals.LargeCharText = QStringLiteral("x\r");
    Globals.BoxKind = 0;
    Globals.ToolAnchorX = 1234;
    Globals.ToolAnchorY = 567;
    AddGroup(K::TaskBox, 300, 300, {{K::TaskBox, "1"}, {K::TaskBoxLayer1, "L"}});
    const DrawingObject &head = AddGroup(kind, 120, 80, {{kind, "2"}});
    DrawPass();
    EXPECT_EQ(board::DrawnGroupId, head.Id);
    EXPECT_EQ(LastDrawnBox.AnchorX, 240 - Globals.ViewOffsetX) << "P(X1) at zoom 10";
    EXPECT_EQ(LastDrawnBox.AnchorY, 160 - Globals.ViewOffsetY);
    EXPECT_EQ(LastDrawnBox.Term, QStringLiteral("2\r"));
    EXPECT_TRUE(LastDrawnBox.LargeChar.isEmpty());
    EXPECT_EQ(Globals.TermText, QStringLiteral("alt\r"));
    EXPECT_EQ(Globals.LargeCharText, QStringLiteral("x\r"));
    EXPECT_EQ(Globals.BoxKind, 0);
    EXPECT_EQ(Globals.ToolAnchorX, 1234);
    EXPECT_EQ(Globals.ToolAnchorY, 567);
  }
}

// --- Text boxes and Actionbox cells through the text-drawing recorder

constexpr shell::Colour32 kTextColour = static_cast<shell::Colour32>(0xFF3366CCu);
const runtime::Colour kHighlightMagenta = 0xFFFF00FFu;

// The lines stand as the box's editor showed them for the font: the first one the editor's
// inset from its corner (2 mm inside the frame), the next one the editor's pitch further
// across the text, both turned with the box.
TEST_F(BoxDrawing, TextBoxLinesStandAsTheEditorSpacesThemTurnedWithTheBox) {
  struct Case {
    const char *Name;
    int ZoomLevel;
    int Rotation;
    float StoredSize;
    std::uint8_t WorkMode;
    QPoint Corner;        // the editor's corner
    QPoint Along, Across; // the text's direction and the direction to the next line
    double Points;        // the font's size
    runtime::Colour Colour;
  };
  // Head at stored (100, 200); at zoom 5 one millimetre is 3 pixels, at zoom 10 six.
  const auto colour = static_cast<runtime::Colour>(kTextColour);
  const Case cases[] = {
      {"upright", 5, 0, 10, M::Idle, {106, 206}, {1, 0}, {0, 1}, 10, colour},
      {"a quarter turn: the lines to the right", 5, 90, 10, M::Idle, {106, 206}, {0, -1}, {1, 0}, 10, colour},
      {"three quarter turns: the lines to the left",
       5,
       270,
       10,
       M::Idle,
       {106, 206},
       {0, 1},
       {-1, 0},
       10,
       colour},
      {"zoom 10: twice the size", 10, 0, 10, M::Idle, {212, 412}, {1, 0}, {0, 1}, 20, colour},
      {"a size that rounds to nothing: a 1-point font",
       5,
       0,
       0.25f,
       M::Idle,
       {106, 206},
       {1, 0},
       {0, 1},
       1,
       colour},
      {"highlighted while text fields are deleted",
       5,
       0,
       10,
       M::DeleteTextFields,
       {106, 206},
       {1, 0},
       {0, 1},
       10,
       kHighlightMagenta},
  };
  for (const Case &c : cases) {
    UseSheet({shell::DocumentTypeCodes::A4Landscape, shell::PaperStyleCodes::BlankDrawingSheet, c.ZoomLevel});
    Globals.WorkMode = c.WorkMode;
    shell::EmptyAllObjectLists();
    texts_.clear();
    DrawingObject &head = AddGroup(K::TextBox, 100, 200, {{K::TextBox, "Eins"}, {K::TextBox, "Zwei"}});
    head.X3 = c.StoredSize;
    head.IntParam = c.Rotation;
    head.Text = QStringLiteral("Arial");
    head.Value = shell::TextStyleFlags::Bold;
    for (DrawingObject &record : shell::ObjectList) {
      record.IntParam = c.Rotation;
      record.Colour = kTextColour;
    }
    DrawPass();
    ASSERT_EQ(texts_.size(), 2u) << c.Name;
    const QPoint offset(static_cast<int>(Globals.ViewOffsetX), static_cast<int>(Globals.ViewOffsetY));
    const runtime::EditorLines editor = runtime::EditorLinesOf(texts_[0].Font);
    ASSERT_GT(editor.Pitch, 0) << c.Name;
    const QPoint first = c.Corner + (c.Along + c.Across) * editor.Inset;
    EXPECT_EQ(QPoint(texts_[0].X, texts_[0].Y), first - offset) << c.Name;
    EXPECT_EQ(QPoint(texts_[1].X, texts_[1].Y), first + c.Across * editor.Pitch - offset) << c.Name;
    EXPECT_EQ(texts_[0].Text, QStringLiteral("Eins")) << c.Name;
    EXPECT_EQ(texts_[1].Text, QStringLiteral("Zwei")) << c.Name;
    for (const runtime::DrawnText &text : texts_) {
      EXPECT_EQ(text.Angle, c.Rotation) << c.Name;
      EXPECT_EQ(text.TextColour, c.Colour) << c.Name;
      EXPECT_EQ(text.Font.pixelSize(), runtime::PointsToPixels(c.Points)) << c.Name;
      EXPECT_TRUE(text.Font.bold()) << c.Name;
      EXPECT_EQ(QFontInfo(text.Font).family(), QStringLiteral("Liberation Sans"))
          << c.Name << ": Arial is drawn with the free font that stands in for it";
    }
    EXPECT_EQ(board::BoxLineIndex, 2) << c.Name;
  }
}

TEST_F(BoxDrawing, TextBoxesAreHiddenWithGradeAndALineOfAnotherGroupDrawsNothing) {
  DrawingObject &head = AddGroup(K::TextBox, 100, 200, {{K::TextBox, "Eins"}});
  head.X3 = 10;
  head.Text = QStringLiteral("Arial");
  DrawingObject &stray = Add(K::TextBox, 100, 200);
  stray.GroupId = head.Id + 100; // its own head was not drawn just before
  stray.Text = QStringLiteral("fremd");
  Check(Items::HideTextBoxFields);
  DrawPass();
  EXPECT_TRUE(texts_.empty()) << "hidden while the grade combo is past its first entry";
  runtime::SetControlState(shell::ControlNumbers::GradeCombo, 0);
  DrawPass();
  ASSERT_EQ(texts_.size(), 1u) << "shown in the first grade, without the stray line";
  EXPECT_EQ(texts_[0].Text, QStringLiteral("Eins"));
}

// The Actionbox below stands where its snap left it: its grid line 20 cells in, its anchor a
// fifth of a cell above the grid line 7 cells down; the columns of its three cells.
constexpr float kActionBoxGridColumn = 20;
constexpr float kActionBoxGridRow = 7;
constexpr float kActionBoxAnchorRaise = 5;
constexpr float kActionBoxCellColumns[] = {0, 1, 2};

TEST_F(BoxDrawing, ActionboxCellsStandInTheGridCellOfTheirPlaceInTheirSizeClassFont) {
  struct Case {
    const char *Name;
    int ZoomLevel;
    std::uint8_t WorkMode;
    runtime::Colour Colour;
  };
  const Case cases[] = {
      {"zoom 5", 5, M::Idle, 0xFFFF0000u},
      {"zoom 10", 10, M::Idle, 0xFFFF0000u},
      {"highlighted while solid lines are deleted", 5, M::DeleteSolidLines, kHighlightMagenta}};
  for (const Case &c : cases) {
    UseSheet({shell::DocumentTypeCodes::A4Landscape, shell::PaperStyleCodes::BlankDrawingSheet, c.ZoomLevel});
    Globals.WorkMode = c.WorkMode;
    shell::EmptyAllObjectLists();
    texts_.clear();
    // The head holds the sprite's place at "- 50 %": one pixel left of the grid line and one
    // below the anchor.
    const float cellAtFive = Globals.CellPixels / Globals.ZoomFactor;
    const float gridLine = kActionBoxGridColumn * cellAtFive;
    const float anchorY = kActionBoxGridRow * cellAtFive - cellAtFive / kActionBoxAnchorRaise;
    const DrawingObject &head = AddGroup(K::ActionBox, gridLine - 1, anchorY + 1, {});
    const struct {
      float X, Y;
      int SizeClass;
      const char *Text;
      int Font;
    } cells[] = {{0, 0, 11, "7", F::ArithmeticLarge},
                 {20, 0, 0, "+", F::ArithmeticSmall},
                 {40, 15, 11, "3", F::ArithmeticLarge}};
    for (const auto &cell : cells) {
      DrawingObject &record = Add(K::ActionBox, cell.X, cell.Y);
      record.GroupId = head.Id;
      record.IntParam = cell.SizeClass;
      record.Text = QString::fromUtf8(cell.Text);
    }
    DrawPass();
    ASSERT_EQ(texts_.size(), std::size(cells)) << c.Name;
    const float zoom = Globals.ZoomFactor;
    for (std::size_t i = 0; i < std::size(cells); ++i) {
      const runtime::DrawnText &text = texts_[i];
      // Drawn inside the grid cell its place falls into: the picture's corner stands a pixel
      // left of the grid line and a pixel below the anchor at every zoom, as the live
      // picture's, the places a fifth of a cell into their cells (7 and "+" in the first two
      // cells, 3 in the third).
      const float cell = Globals.CellPixels;
      const float cellLeft = gridLine * zoom + kActionBoxCellColumns[i] * cell;
      EXPECT_GE(text.X, runtime::RoundToInteger(cellLeft - Globals.ViewOffsetX)) << c.Name << i;
      EXPECT_LT(text.X, runtime::RoundToInteger(cellLeft + cell / 2 - Globals.ViewOffsetX)) << c.Name << i;
      EXPECT_EQ(text.Y, runtime::RoundToInteger(anchorY * zoom + 1 + cells[i].Y * zoom - Globals.ViewOffsetY))
          << c.Name << i;
      EXPECT_EQ(text.Text, QString::fromUtf8(cells[i].Text)) << c.Name << i;
      EXPECT_EQ(text.Font, *runtime::GetFontHandle(cells[i].Font)) << c.Name << i;
      EXPECT_EQ(text.Angle, 0) << c.Name << i;
      EXPECT_EQ(text.TextColour, c.Colour) << c.Name << i;
    }
  }
}

// --- The full-page text

TEST_F(BoxDrawing, AFullPageTextIsDrawnAfterEveryRecordAndTakenForWritingByTheRedraw) {
  const DrawingObject &head = AddGroup(K::FullPageText, 60, 60,
                                       {{K::FullPageText, "Es war einmal"}, {K::FullPageText, "ein Brett."}});
  DrawingObject &stray = Add(K::FullPageText, 60, 60);
  stray.GroupId = head.Id + 100; // a line of another group
  stray.Text = QStringLiteral("fremd");
  Globals.TypedText = QStringLiteral("alt");
  Globals.SelectedObjectId = 0;
  const auto drawnLines = [this] {
    QStringList lines;
    for (const runtime::DrawnText &text : texts_) {
      if (!text.Text.isEmpty()) {
        lines << text.Text;
      }
    }
    return lines.join(u'|');
  };

  // Each record, drawn on its own, draws the lines of its group so far; the drawing leaves
  // the text being written and the selection as they are.
  runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas));
  QStringList drawnAfter;
  for (DrawingObject &object : shell::ObjectList) {
    texts_.clear();
    board::DrawObject(object, board::BoardDrawStyle());
    drawnAfter << drawnLines();
  }
  runtime::EndDrawing();
  EXPECT_EQ(drawnAfter,
            QStringList({"", "Es war einmal", "Es war einmal|ein Brett.", "Es war einmal|ein Brett."}));
  EXPECT_EQ(Globals.TypedText, QStringLiteral("alt"));
  EXPECT_EQ(Globals.SelectedObjectId, 0);

  // The board's redraw takes the page's text to be written on and selects its head.
  Render();
  EXPECT_EQ(Globals.TypedText, QStringLiteral("Es war einmal\rein Brett.\r"));
  EXPECT_EQ(Globals.SelectedObjectId, head.Id);

  // While "Fließtext ausblenden" is checked nothing happens.
  Check(Items::HideFlowText);
  Globals.TypedText = QStringLiteral("alt");
  Globals.SelectedObjectId = 0;
  texts_.clear();
  DrawPass();
  EXPECT_TRUE(texts_.empty());
  Render();
  EXPECT_EQ(Globals.TypedText, QStringLiteral("alt"));
  EXPECT_EQ(Globals.SelectedObjectId, 0);
}

} // namespace
