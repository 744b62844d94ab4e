// Taking up what the eraser's search found, on a test board: a text box highlighted where
// its lines are drawn with its fonts loaded, a picture and a money piece lifted as tinted
// board items, a task box's texts in the box fields, a result box and an Actionbox back in
// their entry modes as cells; a record that is no group head, a picture that cannot be
// loaded and a task box without members, and the lifted money piece's ends.
#include "arithmetic/written_state.h"
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/search_marks.h"
#include "board/tool_frame/tool_commits.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/boxes/money_box_geometry.h"
#include "board/tools/selection/eraser.h"
#include "board/tools/selection/eraser_geometry.h"
#include "board/tools/selection/found_object_take_up.h"
#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/text_drawing.h"
#include "shell/board_items.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/support/seams_today.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using board::TakeUp;
using boardtest::ToolFrameTest;
using shell::DrawingObject;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace M = shell::WorkModeCodes;
namespace F = shell::FontNumbers;
namespace Names = shell::BoardItemNames;
namespace E = board::ObjectKindEntries;

constexpr int kMoneyCode = 8; // the 2-euro coin
// The alpha byte is FF, so the colour comes back unchanged from the saved PNG and CoinLeft can
// look for it by exact comparison. In Qt's order it is red 200, green 150, blue 50. Tinting shifts
// it, which is why a lifted piece's item does not count as a coin.
constexpr QRgb kCoinRgb = 0xFFC89632u;
// ShownButtons walks this array, so the expected Buttons of a case must be listed in the same
// order: DeleteTextButton before ExchangeMoneyButton, for example. A button missing here is
// neither created nor checked.
constexpr std::array kFindButtons{C::DeleteObjectButton, C::DeleteTextButton,    C::EditFoundObjectButton,
                                  C::NextHitButton,      C::ExchangeMoneyButton, C::TurnOverMoneyButton};

// The board comes from ToolFrameTest and the folder on disk from ProgramFolder. Both are needed
// because the take-up loads real picture files: a picture by its bare name from the picture
// folder, a money piece by a path relative to the program folder.
class FoundObjectTakeUp : public ToolFrameTest, public testsupport::ProgramFolder {
protected:
  // The base is set up first, since the controls need its window. The pictures are written once
  // per test and stay on disk when NewBoard replaces the board within that test.
  void SetUp() override {
    ToolFrameTest::SetUp();
    MakeSearchControls();
    runtime::MakeImage(shell::ImageNumbers::ResultBox, 8, 8, runtime::kImageDepth32);
    Globals.PictureFolder = QDir(program()).filePath(QStringLiteral("Bilder"));
    QDir().mkpath(Globals.PictureFolder);
    // The file is 40 by 20 while the picture record in the cases is 20 by 10, so an item of 20 by
    // 10 cannot have been given the file's own size. A failed save is a fatal failure in SetUp,
    // and the test body is then not run.
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QDir(Globals.PictureFolder).filePath(QStringLiteral("Haus.png"))));
    // MoneyPictureFile gives a relative path that may contain folders. QImage::save does not
    // create them, so the parent folder is made first.
    const QString money = QDir(program()).filePath(*board::MoneyPictureFile(kMoneyCode));
    QDir().mkpath(QFileInfo(money).absolutePath());
    // Only the square from 20 to 59 in both directions is opaque, a quarter of the width left free
    // on each side. Scaled to 20 by 20 it covers about 5 to 14, so the middle pixel (10, 10) is
    // still coin and the corner (0, 0) still transparent.
    QImage coin(80, 80, QImage::Format_ARGB32);
    coin.fill(Qt::transparent);
    for (int y = 20; y < 60; ++y) {
      for (int x = 20; x < 60; ++x) {
        coin.setPixel(x, y, kCoinRgb);
      }
    }
    // The format is named so that the file is a PNG whatever suffix the path from MoneyPictureFile
    // carries; without it Qt would go by the suffix.
    ASSERT_TRUE(coin.save(money, "PNG"));
    // The lifted piece, the search marks and the Actionbox cells are held outside the fixture, so
    // what an earlier test left has to be cleared before the search mode is set.
    board::EndMoneyPiecePick();
    board::ClearSearchMarks();
    arithmetic::WrittenGlobals().ActionBoxCells.clear();
    Globals.WorkMode = M::ObjectSearch;
  }
  void TearDown() override {
    board::EndMoneyPiecePick();
    DisposeBoardSprites();
    ToolFrameTest::TearDown();
  }

  // The search's combo, the find's buttons and the text box's rotation spin on the board's
  // window (made again after a new board).
  static void MakeSearchControls() {
    // Controls are created on the window chosen last, so this must come before the first of them.
    runtime::UseWindowForControls(boardtest::kWindow);
    runtime::CreateComboBoxControl(C::ObjectKindCombo, 0, 0, 300, 20);
    // The loop includes SingleMoneyPiece because SearchAt selects an entry by its position in the
    // list. The numbers serve as item texts only to fill the list.
    for (int entry = 0; entry <= E::SingleMoneyPiece; ++entry) {
      runtime::AddControlItem(C::ObjectKindCombo, -1, QString::number(entry));
    }
    // The buttons start hidden, so what ShownButtons finds later was shown by the take-up and not
    // left over from the setup.
    for (const int button : kFindButtons) {
      runtime::CreateButtonControl(button, 0, 0, 50, 20, QString());
      runtime::SetControlHidden(button, true);
    }
    runtime::CreateSpinControl(C::TextAngleSpin, 0, 0, 40, 20, -360, 360);
    runtime::CreateHelpViewControl(C::HelpView, 0, 0, 100, 100, QString());
  }
  // A new board at the zoom level, with the search's controls and no search state.
  void NewBoard(int zoomLevel) {
    // The board is replaced first and everything that depends on it is made again afterwards: the
    // picture folder setting, the controls, the cleared search state and the working mode. Setting
    // any of these before SetUpBoard would not be sure to last.
    SetUpBoard({.ZoomLevel = zoomLevel});
    Globals.PictureFolder = QDir(program()).filePath(QStringLiteral("Bilder"));
    MakeSearchControls();
    board::ClearSearchMarks();
    board::EndMoneyPiecePick();
    arithmetic::WrittenGlobals().ActionBoxCells.clear();
    Globals.WorkMode = M::ObjectSearch;
  }

  // A record whose GroupId equals its own Id is a group head. The take-up passes over a record
  // that does not meet this, so a found object has to be added through here rather than through
  // Add alone.
  static DrawingObject &Head(std::uint8_t kind, float x, float y, float w, float h) {
    DrawingObject &head = Add(kind, x, y, w, h);
    head.GroupId = head.Id;
    return head;
  }
  // The group and the position are read from the head before the list grows. The line starts at
  // the head's left edge and dy below its top: with a head at Y 40 and dy 15 it lies at 55. The
  // record is returned so that a case can set IntParam on it.
  static DrawingObject &Member(const DrawingObject &head, std::uint8_t kind, const char *text, float dy = 0) {
    const std::int32_t group = head.Id;
    const float x = head.X1;
    const float y = head.Y1 + dy;
    DrawingObject &line = Add(kind, x, y);
    line.GroupId = group;
    line.Text = QString::fromUtf8(text);
    return line;
  }
  // The tests keep ids and look the record up again after each call, so they see its present
  // state. The result is null for an id that is not in the list; callers that dereference it
  // directly must know the record is still there.
  static DrawingObject *Find(std::int32_t id) {
    const auto found = std::ranges::find(shell::ObjectList, id, &DrawingObject::Id);
    return found != shell::ObjectList.end() ? &*found : nullptr;
  }
  static std::vector<std::int32_t> Suppressed() {
    std::vector<std::int32_t> ids;
    for (const DrawingObject &o : shell::ObjectList) {
      if (o.Suppressed != 0) {
        ids.push_back(o.Id);
      }
    }
    return ids;
  }
  // Gives the visible buttons in the order of kFindButtons, not in the order in which they were
  // shown.
  static std::vector<int> ShownButtons() {
    std::vector<int> shown;
    for (const int button : kFindButtons) {
      if (!runtime::IsControlHidden(button)) {
        shown.push_back(button);
      }
    }
    return shown;
  }
  // Returns the first item of that name, or null when the board has none; callers assert on it
  // before they read its image.
  static const shell::BoardSprite *Item(QStringView name) {
    for (const shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name == name) {
        return &sprite;
      }
    }
    return nullptr;
  }
  // The leftmost canvas column showing the untinted coin; -1 when none does.
  static int CoinLeft() {
    // Columns are the outer loop, so the first match is the leftmost one. The comparison is exact:
    // a tinted or blended pixel does not count.
    const QImage &canvas = Canvas();
    for (int x = 0; x < canvas.width(); ++x) {
      for (int y = 0; y < canvas.height(); ++y) {
        if (canvas.pixel(x, y) == kCoinRgb) {
          return x;
        }
      }
    }
    return -1;
  }
  // Counts over the whole dialog log, so a test has to clear the log before the search it wants to
  // judge.
  static int NoHitMessages() {
    return static_cast<int>(std::ranges::count_if(runtime::DialogLog(), [](const runtime::DialogRecord &d) {
      return d.Title == QStringLiteral("Objektsuche");
    }));
  }
  // The position is in canvas pixels, so callers multiply worksheet coordinates by the zoom
  // factor. The entry and the cursor are set before the call because the search takes both from
  // there and gets no arguments.
  static void SearchAt(int entry, int x, int y) {
    runtime::SetControlState(C::ObjectKindCombo, entry);
    board::CurrentBoardInput.CanvasX = x;
    board::CurrentBoardInput.CanvasY = y;
    board::SearchObjectAtCursor();
  }
};

// What one hit sets, entry by entry, on a page holding one object of each kind.
TEST_F(FoundObjectTakeUp, EachBoxEntryTakesUpItsFindAsItsNextStepNeedsIt) {
  // One row describes a find and the state expected after it. Make is a function and not a ready
  // record because the object may be added only after NewBoard has replaced the page.
  struct Case {
    const char *Name;
    int Entry;
    std::function<DrawingObject &()> Make; // the page's object; returns the record handed over
    TakeUp Result;
    bool Selected, Moved, Edited; // whether each id names the find
    // True requires a mark on each member; false makes no demand on them. In both cases a mark
    // that is set must be known to the search.
    bool MarksMembers;            // the members (and for a text box the head) are search marks
    std::vector<int> Buttons;
    std::uint8_t Mode;
    const char *ItemName; // nullptr: no item added
    QSize ItemSize;
  };
  const std::vector<Case> cases{
      {"text box",
       E::SingleTextBox,
       []() -> DrawingObject & {
         // A text box head carries the font, its name in Text and its size in X3, while the
         // members carry the lines. The font name is therefore not a line of the box.
         DrawingObject &head = Head(K::TextBox, 20, 20, 60, 20);
         head.Text = QStringLiteral("Courier New");
         head.X3 = 8;
         Member(head, K::TextBox, "Zeile eins");
         Member(head, K::TextBox, "Zeile zwei");
         return head;
       },
       TakeUp::Found,
       true,
       false,
       false,
       true,
       {C::DeleteTextButton, C::EditFoundObjectButton, C::NextHitButton},
       M::ObjectSearch,
       nullptr,
       {}},
      {"picture",
       E::SinglePicture,
       []() -> DrawingObject & {
         DrawingObject &picture = Head(K::Picture, 10, 10, 20, 10);
         picture.Text = QStringLiteral("Haus.png");
         return picture;
       },
       TakeUp::Found,
       true,
       false,
       false,
       false,
       {C::DeleteTextButton, C::EditFoundObjectButton},
       M::ObjectSearch,
       "Bildbox",
       {20, 10}},
      {"money piece",
       E::SingleMoneyPiece,
       []() -> DrawingObject & {
         // A money piece is the one find here that sets only the moved id and goes on in the money
         // tool's mode. Its 80 by 80 picture is shown at a quarter at zoom level 5, which gives
         // the 20 by 20 item.
         DrawingObject &piece = Head(K::MoneyPiece, 30, 30, 20, 20);
         piece.Value = kMoneyCode;
         piece.Text = *board::MoneyPictureFile(kMoneyCode);
         return piece;
       },
       TakeUp::Found,
       false,
       true,
       false,
       false,
       {C::DeleteTextButton, C::ExchangeMoneyButton, C::TurnOverMoneyButton},
       M::MoneyBox,
       "Moneybox",
       {20, 20}},
      {"task box",
       E::SingleTaskBox,
       []() -> DrawingObject & {
         DrawingObject &head = Head(K::TaskBox, 20, 40, 60, 30);
         Member(head, K::TaskBox, "3+4=");
         Member(head, K::TaskBoxLayer1, "A");
         Member(head, K::TaskBox, "5+6=", 15);
         return head;
       },
       TakeUp::Found,
       true,
       true,
       true,
       false,
       {C::DeleteTextButton, C::EditFoundObjectButton},
       M::ObjectSearch,
       nullptr,
       {}},
      {"result box",
       E::SingleResultBox,
       []() -> DrawingObject & {
         DrawingObject &head = Head(K::ResultBox, 20, 40, 60, 15);
         Member(head, K::ResultBox, "12345678901").IntParam = 11;
         Member(head, K::ResultBox, "7", 15).IntParam = 11;
         return head;
       },
       TakeUp::Found,
       true,
       true,
       true,
       true,
       {C::DeleteTextButton},
       M::ResultBoxEntry,
       "Rechenbox",
       {180, 15}},
      {"Actionbox",
       E::SingleActionBox,
       []() -> DrawingObject & {
         DrawingObject &head = Head(K::ActionBox, 20, 40, 60, 30);
         Member(head, K::ActionBox, "4").IntParam = 11;
         Member(head, K::ActionBox, "2").IntParam = 7;
         return head;
       },
       TakeUp::Found,
       true,
       true,
       true,
       true,
       {C::DeleteTextButton},
       M::WrittenArithmetic,
       nullptr,
       {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    NewBoard(5);
    // The ids are cleared so that a match after the call can come only from this take-up.
    // Otherwise an id left by the case before could equal the new object's id and pass for a
    // result.
    Globals.SelectedObjectId = Globals.MovedObjectId = Globals.EditedObjectId = 0;
    const std::int32_t id = c.Make().Id;
    EXPECT_EQ(board::TakeUpFoundObject(c.Entry, *Find(id)), c.Result);
    EXPECT_EQ(Globals.SelectedObjectId == id, c.Selected);
    EXPECT_EQ(Globals.MovedObjectId == id, c.Moved);
    EXPECT_EQ(Globals.EditedObjectId == id, c.Edited);
    for (const DrawingObject &o : shell::ObjectList) {
      // The head is left out by comparing Id, because its GroupId names itself and would match as
      // well.
      const bool member = o.GroupId == id && o.Id != id;
      if (member && c.MarksMembers) {
        EXPECT_EQ(o.Suppressed, 1) << o.Id;
      }
      // Every mark the hit sets is the search's own, so that ClearSearchMarks takes it off.
      if (o.Suppressed != 0) {
        EXPECT_TRUE(board::IsMarkedBySearch(o.Id)) << o.Id;
      }
    }
    EXPECT_EQ(ShownButtons(), c.Buttons);
    EXPECT_EQ(Globals.WorkMode, c.Mode);
    if (c.ItemName != nullptr) {
      const shell::BoardSprite *item = Item(QString::fromUtf8(c.ItemName));
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(QSize(runtime::GetImageWidth(item->Image), runtime::GetImageHeight(item->Image)), c.ItemSize);
    }
    board::ClearSearchMarks();
    EXPECT_TRUE(Suppressed().empty());
  }
}

// The head's values must arrive where the text tool reads them: the rotation 90 in the spin, the
// font name and size and the colour in the globals. The edit list must hold the head first and
// then its line.
TEST_F(FoundObjectTakeUp, ATextBoxLoadsItsFontsAndLeavesTheHeadAndLinesInTheEditList) {
  DrawingObject &head = Head(K::TextBox, 20, 20, 60, 20);
  head.Text = QStringLiteral("Courier New");
  head.X3 = 8;
  head.Value = 0;
  head.IntParam = 90;
  head.Colour = 0x123456;
  const std::int32_t id = head.Id;
  const std::int32_t line = Member(head, K::TextBox, "a").Id;
  ASSERT_EQ(board::TakeUpFoundObject(E::SingleTextBox, *Find(id)), TakeUp::Found);
  EXPECT_EQ(runtime::GetControlText(C::TextAngleSpin), QStringLiteral("90"));
  EXPECT_EQ(Globals.TextBoxFontName, QStringLiteral("Courier New"));
  EXPECT_EQ(Globals.TextBoxFontSize, 8);
  EXPECT_EQ(Globals.DrawColour, 0x123456);
  ASSERT_TRUE(runtime::IsFontValid(F::BoardTextBox));
  // The same font is made by hand under another number and compared by value, since two font
  // numbers cannot show by themselves that the fonts agree. It is disposed of again so that the
  // number does not stay taken.
  constexpr int kSameFont = 999;
  runtime::MakeFont(kSameFont, QStringLiteral("Courier New"), 8, 0);
  EXPECT_EQ(*runtime::GetFontHandle(F::BoardTextBox), *runtime::GetFontHandle(kSameFont));
  runtime::DisposeFont(kSameFont);
  std::vector<std::int32_t> edited;
  for (const DrawingObject &o : shell::EditList) {
    edited.push_back(o.Id);
  }
  EXPECT_EQ(edited, (std::vector<std::int32_t>{id, line}));
}

// The magenta lines are drawn where the board draws the box's lines, at every rotation.
TEST_F(FoundObjectTakeUp, TheTextBoxHighlightLiesOnTheDrawnLines) {
  // The rotation is set on the head and on each line. At 90 degrees a highlight that ignored it
  // would still match in text and size but differ in angle or place.
  for (const int rotation : {0, 90}) {
    SCOPED_TRACE(rotation);
    NewBoard(10);
    DrawingObject &head = Head(K::TextBox, 20, 20, 60, 20);
    head.Text = QStringLiteral("Courier New");
    head.X3 = 8;
    head.IntParam = rotation;
    const std::int32_t id = head.Id;
    Member(head, K::TextBox, "eins").IntParam = rotation;
    Member(head, K::TextBox, "zwei").IntParam = rotation;
    std::vector<runtime::DrawnText> drawn;
    // The recorder writes into a local vector by reference, so it has to be taken off before the
    // vector goes out of scope.
    runtime::SetDrawnTextRecorder([&](const runtime::DrawnText &text) { drawn.push_back(text); });
    Render();
    ASSERT_EQ(drawn.size(), 2U);
    // The board's own drawing is kept as the measure and the vector emptied, so that the next two
    // entries are the highlight alone. Both passes count two texts: the lines are drawn, the
    // head's font name is not.
    const std::vector<runtime::DrawnText> board = drawn;
    drawn.clear();
    board::TakeUpFoundObject(E::SingleTextBox, *Find(id));
    runtime::SetDrawnTextRecorder({});
    ASSERT_EQ(drawn.size(), 2U);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].Text, board[i].Text);
      EXPECT_EQ(drawn[i].X, board[i].X);
      EXPECT_EQ(drawn[i].Y, board[i].Y);
      EXPECT_EQ(drawn[i].Angle, board[i].Angle);
      EXPECT_EQ(drawn[i].Font.pointSize(), board[i].Font.pointSize());
      EXPECT_EQ(drawn[i].TextColour, 0xFFFF00FFu);
    }
  }
}

// Each member adds its text and a carriage return to the field of its kind, in list order: "3+4="
// and "5+6=" become "3+4=\r5+6=\r", and the layer 2 member goes to its own field. The field preset
// with "alt" gets nothing from this box and must end empty, or old text would join the reopened
// box.
TEST_F(FoundObjectTakeUp, TheTaskBoxFieldsAreFilledInMemberOrder) {
  DrawingObject &head = Head(K::TaskBox, 20, 40, 60, 30);
  const std::int32_t id = head.Id;
  Member(head, K::TaskBox, "3+4=");
  Member(head, K::TaskBoxLayer2, "b");
  Member(head, K::TaskBox, "5+6=", 15);
  Globals.LargeCharText = QStringLiteral("alt");
  ASSERT_EQ(board::TakeUpFoundObject(E::SingleTaskBox, *Find(id)), TakeUp::Found);
  EXPECT_EQ(Globals.TermText, QStringLiteral("3+4=\r5+6=\r"));
  EXPECT_EQ(Globals.TwoPerCellText, QStringLiteral("b\r"));
  EXPECT_TRUE(Globals.LargeCharText.isEmpty());
}

TEST_F(FoundObjectTakeUp, AResultBoxBecomesCellsAndASnappedItemInThePickColour) {
  // The head lies at 21 and 41 so that snapping can show. If the zoom factor were 1 and a cell 15
  // pixels, 21 / 15 = 1.4 would round to 1 and the item would stand at 15.
  DrawingObject &head = Head(K::ResultBox, 21, 41, 60, 15);
  const std::int32_t id = head.Id;
  Member(head, K::ResultBox, "12345678901").IntParam = 11;
  ASSERT_EQ(board::TakeUpFoundObject(E::SingleResultBox, *Find(id)), TakeUp::Found);
  EXPECT_EQ(Globals.TermText, QStringLiteral("12345678901\r"));
  const auto &cells = arithmetic::WrittenGlobals().ActionBoxCells;
  ASSERT_EQ(cells.size(), 1U);
  EXPECT_EQ(cells[0].Text, "12345678901");
  // The colour is held in a signed int, so opaque magenta 0xFFFF00FF is stored as -65281; without
  // the cast the comparison would mix signed and unsigned values.
  EXPECT_EQ(cells[0].TextColour, static_cast<int>(0xFFFF00FFu));
  EXPECT_EQ(Globals.BoxMoveFlag, 1);
  EXPECT_EQ(Globals.CalcBoxField, 2);
  const shell::BoardSprite *item = Item(Names::CalcBox);
  ASSERT_NE(item, nullptr);
  const float cell = Globals.CellPixels;
  EXPECT_FLOAT_EQ(item->X, std::round(std::round(21 * static_cast<float>(Globals.ZoomFactor)) / cell) * cell);
  // The anchor must be the snapped place and not the record's own, so that tool and item agree on
  // where the box is.
  EXPECT_FLOAT_EQ(Globals.ToolAnchorX, item->X);
  // The characters are drawn opaque: the pick colour with full alpha.
  const QImage *picture = runtime::GetImageHandle(item->Image);
  ASSERT_NE(picture, nullptr);
  // One fully opaque magenta pixel is enough, because the edges of smoothed characters are
  // blended. The scan leaves out the first cell's width and looks at the columns after it.
  bool opaqueMagenta = false;
  for (int y = 0; y < picture->height(); ++y) {
    for (int x = static_cast<int>(cell); x < picture->width(); ++x) {
      opaqueMagenta = opaqueMagenta || picture->pixel(x, y) == 0xFFFF00FFu;
    }
  }
  EXPECT_TRUE(opaqueMagenta);
}

TEST_F(FoundObjectTakeUp, TheActionBoxIsRebuiltInItsEntryModeWithItsCells) {
  DrawingObject &head = Head(K::ActionBox, 20, 40, 60, 30);
  const std::int32_t id = head.Id;
  Member(head, K::ActionBox, "4").IntParam = 11;
  Member(head, K::ActionBox, "1").IntParam = 7;
  // The log of reached seams is emptied so that the check at the end sees only what this take-up
  // reached.
  runtime::ClearSeamsHit();
  ASSERT_EQ(board::TakeUpFoundObject(E::SingleActionBox, *Find(id)), TakeUp::Found);
  EXPECT_EQ(arithmetic::WrittenGlobals().ActionBoxCells.size(), 2U);
  EXPECT_EQ(Globals.ActiveSpriteName, Names::ActionBox.toString());
  // The anchor is compared with the head's place times the zoom factor, with no rounding to cells
  // as for the result box.
  EXPECT_FLOAT_EQ(Globals.ToolAnchorX, 20 * static_cast<float>(Globals.ZoomFactor));
  // Reads as an implication: as long as the rebuilding is listed among today's seams, the take-up
  // must have reached it. Once it is no longer listed, the second half is true and the line asks
  // nothing more.
  EXPECT_TRUE(runtime::SeamsHit().contains(QStringLiteral("WrittenCalcHost::RebuildActionBoxImage")) ||
              !testsupport::SeamsToday().contains(QStringLiteral("WrittenCalcHost::RebuildActionBoxImage")));
}

// The walk goes on past a record that is no head and past a picture that cannot be loaded;
// a task box without members ends it with the search's message, which clears every mark.
TEST_F(FoundObjectTakeUp, TheWalkGoesOnOrEndsAsTheFindAllows) {
  DrawingObject &head = Head(K::TaskBox, 20, 40, 60, 30);
  // The copy has a new id but keeps the head's GroupId, so it looks like a member. It is handed
  // over directly and never added to the list, which leaves the task box without members for the
  // next check.
  DrawingObject member = head;
  member.Id = shell::TakeNextObjectId();
  EXPECT_EQ(board::TakeUpFoundObject(E::SingleTaskBox, member), TakeUp::NextCandidate);
  EXPECT_EQ(board::TakeUpFoundObject(E::SingleTaskBox, *Find(head.Id)), TakeUp::EndsWithoutHit);

  runtime::ClearDialogLog();
  const int zoom = Globals.ZoomFactor;
  // The answer is queued before the search, because the message it ends with takes its button from
  // the queue. The point (30, 50) lies inside the box, which runs from (20, 40) to (80, 70).
  runtime::QueueButtonAnswer(runtime::ResultOk);
  SearchAt(E::SingleTaskBox, 30 * zoom, 50 * zoom);
  EXPECT_EQ(NoHitMessages(), 1);

  // A missing picture over a loadable one: the search goes on and finds the second.
  DrawingObject &missing = Head(K::Picture, 100, 100, 20, 10);
  missing.Text = QStringLiteral("fehlt.png");
  const std::int32_t missingId = missing.Id;
  DrawingObject &shown = Head(K::Picture, 100, 100, 20, 10);
  shown.Text = QStringLiteral("Haus.png");
  const std::int32_t shownId = shown.Id;
  runtime::ClearDialogLog();
  SearchAt(E::SinglePicture, 105 * zoom, 105 * zoom);
  EXPECT_EQ(NoHitMessages(), 0);
  EXPECT_EQ(Globals.SelectedObjectId, shownId);
  // The picture that could not be loaded stays marked, which is how the search got past it to the
  // second one at the same place.
  EXPECT_EQ(Find(missingId)->Suppressed, 1);
  EXPECT_NE(Item(Names::PictureBox), nullptr);

  // Alone, the missing picture keeps its tinted item until the message clears the marks.
  Find(shownId)->Page = 2;
  board::ClearSearchMarks();
  runtime::ClearDialogLog();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  SearchAt(E::SinglePicture, 105 * zoom, 105 * zoom);
  EXPECT_EQ(NoHitMessages(), 1);
  EXPECT_NE(Item(Names::PictureBox), nullptr);
  EXPECT_EQ(Find(missingId)->Suppressed, 0);
}

// The money picture shows at a quarter, half or full size by zoom, tinted where it is
// opaque and still transparent around the coin.
TEST_F(FoundObjectTakeUp, ALiftedMoneyPieceShowsItsPictureAtTheZoomsSizeTinted) {
  struct Case {
    int ZoomLevel;
    QSize Size;
  };
  for (const Case &c : {Case{5, {20, 20}}, Case{10, {40, 40}}, Case{20, {80, 80}}}) {
    SCOPED_TRACE(c.ZoomLevel);
    NewBoard(c.ZoomLevel);
    DrawingObject &piece = Head(K::MoneyPiece, 30, 30, 20, 20);
    // Only the path in Text is set here and not the money code in Value, so the picture has to be
    // loaded from the path.
    piece.Text = *board::MoneyPictureFile(kMoneyCode);
    ASSERT_EQ(board::TakeUpFoundObject(E::SingleMoneyPiece, piece), TakeUp::Found);
    const shell::BoardSprite *item = Item(Names::MoneyBox);
    ASSERT_NE(item, nullptr);
    const QImage *picture = runtime::GetImageHandle(item->Image);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), c.Size);
    EXPECT_EQ(qAlpha(picture->pixel(0, 0)), 0);
    const QRgb middle = picture->pixel(c.Size.width() / 2, c.Size.height() / 2);
    EXPECT_EQ(qAlpha(middle), 255);
    EXPECT_NE(middle, kCoinRgb); // the tint lies over it
    EXPECT_FLOAT_EQ(item->X, 30 * static_cast<float>(Globals.ZoomFactor));
    EXPECT_TRUE(board::IsMoneyPieceLifted(piece.Id));
    for (const shell::BoardSprite &sprite : shell::BoardSprites) {
      // The images are released while the sprites still hold their numbers; emptying the list
      // first would lose them. The list must be empty for the next zoom level, or Item could
      // return the item of the level before.
      runtime::DisposeImage(sprite.Image);
    }
    runtime::EmptyList(shell::BoardSprites);
  }
}

// A lifted piece keeps its place in the worksheet (a save writes it there) and is left out of
// the drawing; each end of the lift draws it again where it lies, and "Übernehmen" after a
// drag stores the sprite's place for undo.
TEST_F(FoundObjectTakeUp, ALiftedMoneyPieceKeepsItsPlaceAndShowsAgainAtEachEndOfTheLift) {
  // End is a plain function pointer, which takes both the lambdas without captures and
  // CommitMoneyEntry itself. StoredX is where the record must lie afterwards: 200 whenever the
  // lift is given up, and 200 + 40 = 240 only when the drag is taken over.
  struct Case {
    const char *Name;
    void (*End)();
    float DraggedBy; // canvas pixels the sprite was dragged right
    float StoredX;
  };
  const Case cases[] = {
      {"Abbrechen", [] { board::FindToolRow(M::MoneyBox)->Cancel(); }, 0, 200},
      {"another tool", [] { board::ResetToolState(); }, 0, 200},
      {"Abbrechen after a drag", [] { board::FindToolRow(M::MoneyBox)->Cancel(); }, 40, 200},
      {"Uebernehmen after a drag", board::CommitMoneyEntry, 40, 240},
  };
  // The first case records where the coin appears on the canvas and the later ones are measured
  // against it, so the test need not know the picture's free margin. After the committed drag the
  // difference must be 240 - 200 = 40.
  int firstLeft = -1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    NewBoard(5);
    // The canvas is enlarged so that the piece at (200, 150) is visible, also after it has moved
    // 40 to the right.
    runtime::ResizeCanvasBacking(boardtest::kCanvas, QSize(600, 400));
    DrawingObject &piece = Head(K::MoneyPiece, 200, 150, 20, 20);
    piece.Value = kMoneyCode;
    piece.Text = *board::MoneyPictureFile(kMoneyCode);
    const std::int32_t id = piece.Id;
    ASSERT_EQ(board::TakeUpFoundObject(E::SingleMoneyPiece, piece), TakeUp::Found);
    runtime::EmptyList(shell::UndoList);
    Render();
    EXPECT_EQ(CoinLeft(), -1) << "the lifted piece is left out; its tinted item stands for it";
    EXPECT_FLOAT_EQ(Find(id)->X1, 200) << "a save meets the piece at its place";
    // The drag is imitated by moving the sprite alone. The record stays at 200 until an end of the
    // lift decides whether the sprite's place counts.
    shell::BoardSprite *item = shell::SelectBoardSprite(shell::BoardSprites, Names::MoneyBox);
    ASSERT_NE(item, nullptr);
    item->X += c.DraggedBy;
    c.End();
    EXPECT_FALSE(board::IsMoneyPieceLifted(id));
    EXPECT_FLOAT_EQ(Find(id)->X1, c.StoredX);
    EXPECT_FLOAT_EQ(Find(id)->Y1, 150);
    Render();
    const int left = CoinLeft();
    // Asserted before the value is used, because a -1 kept in firstLeft would be taken for "not
    // yet set" by the next case.
    ASSERT_GE(left, 0) << "drawn again";
    if (firstLeft < 0) {
      firstLeft = left;
    }
    EXPECT_EQ(left - firstLeft, static_cast<int>(c.StoredX) - 200) << "where it lies";
  }
}

} // namespace
