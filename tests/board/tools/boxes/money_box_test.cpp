// The money box on a test board with pictures of its own in a program folder: choosing a
// piece puts its picture on the board at the zoom's size, "Übernehmen" writes it to the
// page where it was dragged, "Wechseln" and "Wenden" act on a picked piece from where it
// was picked up, and a picture that cannot be loaded changes nothing.
#include "board/board_globals.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/boxes/money_box_geometry.h"
#include "runtime/core/list.h"
#include "runtime/dialogs.h"
#include "runtime/status_bar.h"
#include "shell/board_items.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "tests/board/tool_frame_fixture.h"
#include "tests/board/tools/boxes/money_pictures.h"
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <string>
#include <vector>

namespace {

using boardtest::ToolFrameTest;
using shell::DrawingObject;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;

// Runs the money box against real picture files in a temporary program folder, so that a missing
// picture can be tested by deleting one. A new piece goes from the activation to a sprite and, on
// commit, to a record. A piece already on the page goes through a pick-up, which remembers its
// place, and is then exchanged or turned over from that place. The pick, the sprites and the
// globals outlive a single call, so the fixture clears the pick before and after each test.
constexpr int kMoneyStatusBar = C::StatusBar;
using boardtest::kMoneyBackSide;
using boardtest::MoneyFolderPath;
using boardtest::MoneyPictureSize;

class MoneyBox : public ToolFrameTest, public testsupport::ProgramFolder {
protected:
  // The status bar needs its field and the money image must exist before a tool starts, because
  // the activation shows that image there. The dialog log is emptied last, so that its size counts
  // the test's own messages.
  void SetUp() override {
    ToolFrameTest::SetUp();
    runtime::CreateStatusBar(kMoneyStatusBar, boardtest::kWindow);
    runtime::AddStatusBarField(kMoneyStatusBar, runtime::kStatusFieldRest);
    runtime::MakeImage(shell::ImageNumbers::Money, 16, 16);
    boardtest::WriteMoneyPictures(program());
    board::EndMoneyPiecePick();
    runtime::ClearDialogLog();
    runtime::ClearSeamsHit();
  }
  // Ends a pick that a test left open, as the exchange with a missing picture does, before the
  // board is taken down.
  void TearDown() override {
    board::EndMoneyPiecePick();
    // The sprites' pictures go with the test.
    DisposeBoardSprites();
    runtime::DisposeImage(shell::ImageNumbers::Money);
    ToolFrameTest::TearDown();
  }

  void UseZoom(int level) { UseSheet({.ZoomLevel = level}); }

  // Deletes the file of one code, so that loading this picture fails while the others still load.
  void RemovePicture(int code) const { QFile::remove(QDir(program()).filePath(MoneyFolderPath(code))); }

  // A piece of the code lying on the page at (x, y), picked up there.
  DrawingObject &PickedPiece(float value, float x, float y) {
    DrawingObject &piece = Add(K::MoneyPiece, x, y);
    // A piece is a group of its own, with its own id as the group id.
    piece.GroupId = piece.Id;
    piece.Value = value;
    piece.Text = MoneyFolderPath(static_cast<int>(value));
    const auto zoom = static_cast<float>(Globals.ZoomFactor);
    // The record holds unzoomed places, but a pick-up takes canvas pixels: a piece at 40 is picked
    // up at 160 under zoom level 20, whose factor is 4.
    board::PickUpMoneyPiece(piece.Id, x * zoom, y * zoom);
    // The sprite lies far from the pick-up place, so a result computed from the sprite would not
    // match the expected one.
    AddSprite(Names::MoneyBox, 500, 400,
              runtime::MakeImage(runtime::kAnyNumber, 4, 4, runtime::kImageDepth32));
    Globals.WorkMode = M::MoneyBox;
    // The reference leads into the object list. An exchange into change removes the record, so
    // copy what is needed later before calling it.
    return piece;
  }

  // A copy of the list, to compare its state before and after a call.
  static std::vector<DrawingObject> Objects() {
    return {shell::ObjectList.items().begin(), shell::ObjectList.items().end()};
  }

  // Gives null when no record has the id, which is how the tests see that a piece is gone.
  static const DrawingObject *FindObject(std::int32_t id) {
    for (const DrawingObject &object : shell::ObjectList) {
      if (object.Id == id) {
        return &object;
      }
    }
    return nullptr;
  }

  static bool HasMoneySprite() {
    return shell::SelectBoardSprite(shell::BoardSprites, Names::MoneyBox) != nullptr;
  }
};

TEST_F(MoneyBox, AChosenPieceLiesOnTheBoardAtTheZoomsSize) {
  struct Case {
    int ZoomLevel;
    int Divisor;
  };
  // The divisor is what the zoom leaves of the picture: level 5 shows a quarter, level 10 half,
  // level 20 the whole.
  for (const Case &c : {Case{5, 4}, Case{10, 2}, Case{20, 1}}) {
    SCOPED_TRACE(c.ZoomLevel);
    UseZoom(c.ZoomLevel);
    // Starts each zoom with no sprite, so the one found below belongs to this activation.
    runtime::EmptyList(shell::BoardSprites);
    board::ActivateMoneyTool(15);
    const shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, Names::MoneyBox);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->X, 100);
    EXPECT_EQ(sprite->Y, 100);
    // An integer division, in step with the tool, which cuts the shown size to whole pixels.
    EXPECT_EQ(sprite->Width, MoneyPictureSize(15).width() / c.Divisor);
    EXPECT_EQ(sprite->Height, MoneyPictureSize(15).height() / c.Divisor);
    EXPECT_EQ(Globals.ActiveSpriteName, Names::MoneyBox);
    EXPECT_EQ(Globals.WorkMode, M::MoneyBox);
    EXPECT_EQ(Globals.ToolStepUndo, 1);
    EXPECT_TRUE(runtime::IsControlDisabled(C::MoneyButton));
    EXPECT_EQ(runtime::GetStatusFieldImage(kMoneyStatusBar, 0), shell::ImageNumbers::Money);
    EXPECT_EQ(board::MoneyPicturePath, QStringLiteral("Gfx/Geldscheine/Euro500.png"));
  }
  // Choosing again replaces the piece on the board.
  board::ActivateMoneyTool(3);
  // Counted over the whole list, because a lookup by name would find one piece and hide a second.
  int pieces = 0;
  for (const shell::BoardSprite &sprite : shell::BoardSprites) {
    pieces += sprite.Name == Names::MoneyBox ? 1 : 0;
  }
  EXPECT_EQ(pieces, 1);
  EXPECT_TRUE(runtime::DialogLog().isEmpty());
}

TEST_F(MoneyBox, APieceWithoutAPictureIsReportedAndNothingIsPlaced) {
  RemovePicture(12);
  Globals.WorkMode = M::Idle;
  // The answer is queued before the call, since the message is shown and answered within it.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  board::ActivateMoneyTool(12);
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog().front().Title, QStringLiteral("Geldbox"));
  EXPECT_EQ(runtime::DialogLog().front().Text, QStringLiteral("Das Bild des Geldstücks fehlt: Euro50.png"));
  // An unknown code is no piece at all.
  board::ActivateMoneyTool(16);
  board::ActivateMoneyTool(0);
  // Still one message: codes outside the table are ignored silently, unlike a known piece whose
  // file is missing.
  EXPECT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_FALSE(HasMoneySprite());
  EXPECT_EQ(Globals.WorkMode, M::Idle);
}

// The piece is written where the sprite named "Moneybox" lies, even when another sprite is
// the list's current one.
TEST_F(MoneyBox, AnAcceptedPieceIsWrittenWhereItWasDraggedAndUndoTakesExactlyItAway) {
  UseZoom(10);
  // A record from before the commit, to show that the undo takes away no more than the new piece.
  DrawingObject &other = Add(K::ThinLine, 5, 5, 50, 50);
  board::ActivateMoneyTool(15);
  shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, Names::MoneyBox);
  ASSERT_NE(sprite, nullptr);
  // Dragging is imitated by moving the sprite. At zoom level 10 the factor is 2, so 300 and 200
  // are stored as 150 and 100.
  sprite->X = 300;
  sprite->Y = 200;
  // Added after the piece, so the money sprite is no longer the last one touched when the commit
  // looks for it.
  AddSprite(Names::SetSquare, 7, 7);
  const std::int32_t lastId = Globals.LastObjectId;
  board::CommitToolAction();

  ASSERT_EQ(shell::ObjectList.items().size(), 2U);
  const DrawingObject &piece = shell::ObjectList.items().back();
  EXPECT_EQ(piece.Id, lastId + 1);
  EXPECT_EQ(piece.GroupId, piece.Id);
  EXPECT_EQ(piece.Kind, K::MoneyPiece);
  EXPECT_FLOAT_EQ(piece.X1, 150);
  EXPECT_FLOAT_EQ(piece.Y1, 100);
  // The size is stored as shown at the zoom, here half the picture, and is not divided by the
  // factor as the place is.
  EXPECT_FLOAT_EQ(piece.X2, static_cast<float>(MoneyPictureSize(15).width() / 2));
  EXPECT_FLOAT_EQ(piece.Y2, static_cast<float>(MoneyPictureSize(15).height() / 2));
  EXPECT_FLOAT_EQ(piece.Value, 15);
  EXPECT_EQ(piece.Text, QStringLiteral("Gfx/Geldscheine/Euro500.png"));
  EXPECT_EQ(piece.Page, Globals.CurrentPage);
  EXPECT_EQ(piece.Layer, Globals.CurrentLayer);
  EXPECT_EQ(piece.PageDocType, Globals.DocumentType);
  EXPECT_FALSE(HasMoneySprite());
  EXPECT_TRUE(TakeReached().contains("EnterIdleMode"));

  shell::UndoLastObjectGroup();
  ASSERT_EQ(shell::ObjectList.items().size(), 1U);
  EXPECT_EQ(shell::ObjectList.items().front().Id, other.Id);
}

struct MoneyExchangeCase {
  int Code;
  std::vector<int> Change;
};

// Begins at code 2, because code 1 has nothing smaller to change into and is tested separately.
const MoneyExchangeCase kMoneyExchanges[] = {
    {2, {1, 1}},        {3, {2, 2, 1}}, {4, {3, 3}},    {5, {4, 4}},        {6, {5, 5, 4}},
    {7, {6, 6}},        {8, {7, 7}},    {9, {8, 8, 7}}, {10, {9, 9}},       {11, {10, 10}},
    {12, {11, 11, 10}}, {13, {12, 12}}, {14, {13, 13}}, {15, {14, 14, 13}},
};

// At zoom level 5 (15-pixel cells) the first new piece lies at the old place, the next ones
// 30 and 60 pixels further; at zoom level 20 they have the pictures' full size. The piece
// may show its back: the change shows the front.
TEST_F(MoneyBox, AnExchangedPieceMakesWayForItsChangeFromWhereItWasPickedUp) {
  struct Zoom {
    int Level;
    int Divisor;
  };
  for (const Zoom zoom : {Zoom{5, 4}, Zoom{20, 1}}) {
    UseZoom(zoom.Level);
    for (const MoneyExchangeCase &c : kMoneyExchanges) {
      {
        // Every other piece shows its back.
        const int side = c.Code % 2 == 0 ? kMoneyBackSide : 0;
        SCOPED_TRACE("zoom " + std::to_string(zoom.Level) + ", code " + std::to_string(c.Code + side));
        runtime::EmptyList(shell::BoardSprites);
        // Stands in front of the piece in the list, to show that the exchange leaves other records
        // alone. Its id is kept for the lookup afterwards.
        const DrawingObject &before = Add(K::ThinLine, 1, 1, 2, 2);
        const std::int32_t keptId = before.Id;
        const DrawingObject &piece = PickedPiece(static_cast<float>(c.Code + side), 40, 60);
        const std::int32_t pickedId = piece.Id;
        shell::ObjectList.items().back().X1 = 900; // lifted away from its place
        // Read after both records are added, so the change must take the ids that follow directly.
        const std::int32_t lastId = Globals.LastObjectId;

        board::ExchangeMoneyPiece();

        EXPECT_EQ(FindObject(pickedId), nullptr);
        ASSERT_NE(FindObject(keptId), nullptr);
        // The kept line plus the change, with the old piece gone: code 3 leaves 1 + 3 = 4 records.
        ASSERT_EQ(shell::ObjectList.items().size(), 1 + c.Change.size());
        // Skips the kept line; the change follows it in the order of the table.
        auto it = std::next(shell::ObjectList.items().begin());
        const float cell = Globals.CellPixels;
        const float zoomFactor = static_cast<float>(Globals.ZoomFactor);
        for (std::size_t i = 0; i < c.Change.size(); ++i, ++it) {
          const int code = c.Change[i];
          EXPECT_EQ(it->Id, lastId + 1 + static_cast<int>(i));
          EXPECT_EQ(it->GroupId, it->Id);
          EXPECT_EQ(it->Kind, K::MoneyPiece);
          EXPECT_FLOAT_EQ(it->Value, static_cast<float>(code));
          EXPECT_EQ(it->Text, MoneyFolderPath(code));
          // The offset in canvas pixels, added before the division by the zoom factor. At level
          // 20, with 60-pixel cells, the first piece is 90 pixels on: (40 * 4 + 90) / 4 = 62.5.
          const float step = static_cast<float>(i) * 2 * cell + 2 * cell - 30;
          EXPECT_FLOAT_EQ(it->X1, (40 * zoomFactor + step) / zoomFactor);
          EXPECT_FLOAT_EQ(it->Y1, (60 * zoomFactor + step) / zoomFactor);
          EXPECT_FLOAT_EQ(it->X2, static_cast<float>(MoneyPictureSize(code).width() / zoom.Divisor));
          EXPECT_FLOAT_EQ(it->Y2, static_cast<float>(MoneyPictureSize(code).height() / zoom.Divisor));
        }
        // States the level 5 case in plain numbers, apart from the formula above: 2 * 15 - 30 is
        // 0, so the first piece lies exactly at the old place.
        if (zoom.Level == 5) {
          const auto first = std::next(shell::ObjectList.items().begin());
          EXPECT_FLOAT_EQ(first->X1, 40);
          EXPECT_FLOAT_EQ(first->Y1, 60);
        }
        EXPECT_FALSE(board::IsMoneyPiecePicked());
        EXPECT_FALSE(HasMoneySprite());
        // The exchange also drops the selection and the move, with -1 for no object, and goes back
        // to searching, so the next click can pick another piece.
        EXPECT_EQ(Globals.SelectedObjectId, -1);
        EXPECT_EQ(Globals.MovedObjectId, -1);
        EXPECT_EQ(board::MarkerFrom.X, 0);
        EXPECT_EQ(Globals.WorkMode, M::ObjectSearch);
        // Leaves the next case an empty list, on which its record counts depend.
        runtime::EmptyList(shell::ObjectList);
      }
    }
  }
}

TEST_F(MoneyBox, ACentIsPutBackWhereItWasPickedUpShowingTheSameSide) {
  // The front and the back of the smallest piece. With no change to give, the exchange keeps the
  // record, so the reference stays usable, and just moves it back and ends the pick.
  for (const float value : {1.0F, 101.0F}) {
    runtime::EmptyList(shell::ObjectList);
    DrawingObject &piece = PickedPiece(value, 40, 60);
    piece.X1 = 900;
    piece.Y1 = 700;
    board::ExchangeMoneyPiece();
    ASSERT_EQ(shell::ObjectList.items().size(), 1U);
    EXPECT_FLOAT_EQ(piece.X1, 40);
    EXPECT_FLOAT_EQ(piece.Y1, 60);
    EXPECT_FLOAT_EQ(piece.Value, value);
    EXPECT_FALSE(board::IsMoneyPiecePicked());
  }
}

// The exchange is one user action: one undo takes the change away and brings the piece back.
TEST_F(MoneyBox, OneUndoTakesTheChangeAwayAndBringsThePieceBack) {
  const DrawingObject &piece = PickedPiece(6, 40, 60);
  // Copied, because the exchange removes the record the reference leads to.
  const DrawingObject original = piece;
  board::ExchangeMoneyPiece();
  // 50 cents become 20, 20 and 10, so three records take the place of one.
  ASSERT_EQ(shell::ObjectList.items().size(), 3U);
  EXPECT_EQ(FindObject(original.Id), nullptr);
  shell::UndoLastObjectGroup();
  ASSERT_EQ(shell::ObjectList.items().size(), 1U);
  const DrawingObject &back = shell::ObjectList.items().front();
  EXPECT_EQ(back.Id, original.Id);
  EXPECT_FLOAT_EQ(back.Value, 6);
  EXPECT_FLOAT_EQ(back.X1, 40) << "where it was picked up";
  EXPECT_FLOAT_EQ(back.Y1, 60);
  EXPECT_TRUE(shell::UndoList.items().empty()) << "one undo step";
}

// A piece the list holds elsewhere than where it was picked is put back there as part of the
// exchange: one undo gives back the worksheet as it stood before, the piece where it lay.
TEST_F(MoneyBox, AnExchangeOfAPieceLyingAwayFromItsPickIsUndoneInOneStep) {
  const DrawingObject &piece = PickedPiece(6, 40, 60);
  // The id is saved now, since the record is gone after the exchange.
  const std::int32_t id = piece.Id;
  shell::ObjectList.items().back().X1 = 900;
  board::ExchangeMoneyPiece();
  ASSERT_EQ(shell::ObjectList.items().size(), 3U);
  shell::UndoLastObjectGroup();
  ASSERT_EQ(shell::ObjectList.items().size(), 1U);
  EXPECT_EQ(shell::ObjectList.items().front().Id, id);
  // 900 is where the record lay just before the exchange, not the pick-up place 40: the undo also
  // takes back the move to that place.
  EXPECT_FLOAT_EQ(shell::ObjectList.items().front().X1, 900);
  EXPECT_TRUE(shell::UndoList.items().empty()) << "the put-back and the exchange are one step";
  // The redo repeats the step as a whole, with the three new pieces in and the old one out again.
  shell::RedoLastObjectGroup();
  EXPECT_EQ(shell::ObjectList.items().size(), 3U);
  EXPECT_EQ(FindObject(id), nullptr);
}

TEST_F(MoneyBox, AMissingPictureOfTheChangeLeavesEverythingAsItWas) {
  DrawingObject &piece = PickedPiece(12, 40, 60);
  piece.X1 = 900;
  RemovePicture(10); // 50 € changes into 20 €, 20 € and 10 €
  // Taken after the piece was moved and the file deleted, so a difference can come from the
  // exchange alone.
  const std::vector<DrawingObject> before = Objects();
  const std::int32_t lastId = Globals.LastObjectId;
  runtime::QueueButtonAnswer(runtime::ResultOk);
  board::ExchangeMoneyPiece();
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog().front().Text, QStringLiteral("Das Bild des Geldstücks fehlt: Euro10.png"));
  const std::vector<DrawingObject> after = Objects();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.back().Id, piece.Id);
  // The missing picture belongs to the last of the three pieces. That the record has not even been
  // put back shows that the pictures are checked before the worksheet is touched.
  EXPECT_FLOAT_EQ(after.back().X1, 900);
  EXPECT_EQ(Globals.LastObjectId, lastId);
  EXPECT_TRUE(shell::UndoList.items().empty());
  // The pick and the sprite stay, so the piece is still in hand after the message.
  EXPECT_TRUE(board::IsMoneyPiecePicked());
  EXPECT_TRUE(HasMoneySprite());
}

// A piece picked up at the left edge of the canvas counts as picked like any other.
TEST_F(MoneyBox, APiecePickedUpAtTheLeftEdgeIsExchangedLikeAnyOther) {
  // With x = 0 the pick cannot be told by a coordinate other than zero; it has to be known by
  // itself.
  PickedPiece(8, 0, 60);
  board::ExchangeMoneyPiece();
  ASSERT_EQ(shell::ObjectList.items().size(), 2U);
  EXPECT_FLOAT_EQ(shell::ObjectList.items().front().Value, 7);
}

TEST_F(MoneyBox, WechselnWithoutAPickedPieceDoesNothing) {
  Add(K::MoneyPiece, 10, 10).Value = 8;
  Globals.WorkMode = M::MoneyBox;
  board::ExchangeMoneyPiece();
  EXPECT_EQ(shell::ObjectList.items().size(), 1U);
  // The work mode stays too: without a pick the exchange returns before it ends the tool, whereas
  // turning over ends it in any case.
  EXPECT_EQ(Globals.WorkMode, M::MoneyBox);
}

TEST_F(MoneyBox, ATurnedPieceShowsItsOtherSideWhereItWasPickedUp) {
  DrawingObject &piece = PickedPiece(8, 40, 60);
  piece.X1 = 300; // dragged away
  piece.Y1 = 250;
  board::TurnOverMoneyPiece();
  // 8 plus the back offset of 100. The value and the picture path have to change together, as the
  // record holds both.
  EXPECT_FLOAT_EQ(piece.Value, 108);
  EXPECT_EQ(piece.Text, QStringLiteral("Gfx/Geldscheine/Muenze Euro 2 hinten.png"));
  EXPECT_FLOAT_EQ(piece.X1, 40);
  EXPECT_FLOAT_EQ(piece.Y1, 60);
  EXPECT_FALSE(board::IsMoneyPiecePicked());
  EXPECT_FALSE(HasMoneySprite());
  EXPECT_EQ(Globals.WorkMode, M::ObjectSearch);

  // The first turn ended the pick, so the piece must be picked up again before it can be turned
  // back.
  board::PickUpMoneyPiece(piece.Id, 80, 120);
  board::TurnOverMoneyPiece();
  EXPECT_FLOAT_EQ(piece.Value, 8);
  EXPECT_EQ(piece.Text, QStringLiteral("Gfx/Geldscheine/Muenze Euro 2.png"));
  // Turning changes the record in place and adds none.
  EXPECT_EQ(shell::ObjectList.items().size(), 1U);
}

TEST_F(MoneyBox, WendenWithoutAPickedPieceOnlyEndsTheToolState) {
  DrawingObject &piece = Add(K::MoneyPiece, 10, 10);
  piece.Value = 8;
  AddSprite(Names::MoneyBox, 500, 400, runtime::MakeImage(runtime::kAnyNumber, 4, 4));
  Globals.WorkMode = M::MoneyBox;
  // Selected but not picked up: a selection alone must not be enough to turn the piece.
  Globals.SelectedObjectId = piece.Id;
  board::TurnOverMoneyPiece();
  EXPECT_FLOAT_EQ(piece.Value, 8);
  EXPECT_FLOAT_EQ(piece.X1, 10);
  // The selection, the sprite and the mode are cleared although no piece was turned.
  EXPECT_EQ(Globals.SelectedObjectId, -1);
  EXPECT_FALSE(HasMoneySprite());
  EXPECT_EQ(Globals.WorkMode, M::ObjectSearch);
}

} // namespace
