// Money pieces on the board: drawn from their own picture at the zoom's size, looked up by
// file name in the money folder, left out while lifted or while "Bilder ausblenden" is
// checked, and a picture that cannot be loaded draws nothing and is reported once, after
// the drawing, never by it.
#include "board/render/box_object_drawing.h"
#include "board/render/money_picture_files.h"
#include "board/tools/boxes/money_box.h"
#include "runtime/canvas_backing.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "shell/object_kinds.h"
#include "shell/program_folder.h"
#include "tests/board/board_fixture.h"
#include "tests/support/dialog_script.h"
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

using boardtest::BoardTest;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;
namespace Images = shell::ImageNumbers;

constexpr QRgb kMoneyNoteRed = 0xFFE00000u;
const QString kMoneyEuro5 = QStringLiteral("Gfx/Geldscheine/Euro5.png");

class MoneyPieceDrawing : public BoardTest, public testsupport::ProgramFolder {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    dialogs_ = std::make_unique<testsupport::ScriptedDialogs>();
    runtime::ResizeCanvasBacking(boardtest::kCanvas, QSize(600, 400));
    board::ForgetReportedMoneyPictures();
    board::EndMoneyPiecePick();
    runtime::ClearDialogLog();
  }
  void TearDown() override {
    board::ForgetReportedMoneyPictures();
    board::EndMoneyPiecePick();
    dialogs_.reset();
    BoardTest::TearDown();
  }

  void WritePicture(const QString &relative, QSize size) const {
    const QString path = QDir(program()).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(kMoneyNoteRed);
    ASSERT_TRUE(picture.save(path, "PNG"));
  }

  static DrawingObject &Piece(float x, float y, const QString &text) {
    DrawingObject &piece = Add(K::MoneyPiece, x, y);
    piece.Value = 9;
    piece.Text = text;
    return piece;
  }

  // The canvas rectangle the red picture covers: its first and last red pixel each way.
  static QRect RedArea() {
    QRect area;
    for (int y = 0; y < Canvas().height(); ++y) {
      for (int x = 0; x < Canvas().width(); ++x) {
        if (Pixel(x, y) == kMoneyNoteRed) {
          area |= QRect(x, y, 1, 1);
        }
      }
    }
    return area;
  }

private:
  std::unique_ptr<testsupport::ScriptedDialogs> dialogs_;
};

TEST_F(MoneyPieceDrawing, APieceShowsItsPictureAtHalfItsSizeAtZoomLevelTen) {
  UseSheet({.ZoomLevel = 10});
  WritePicture(kMoneyEuro5, {400, 200});
  Piece(150, 150, kMoneyEuro5);
  Render();
  EXPECT_EQ(RedArea(), QRect(300, 300, 200, 100));
  EXPECT_TRUE(runtime::DialogLog().isEmpty());
}

TEST_F(MoneyPieceDrawing, AStoredPathIsLookedUpByItsFileNameInTheMoneyFolder) {
  WritePicture(kMoneyEuro5, {80, 40});
  for (const char *text :
       {"Gfx\\Geldscheine\\Euro5.png", "Gfx/Geldscheine/Euro5.png", "D:\\alt\\Euro5.png"}) {
    runtime::EmptyList(shell::ObjectList);
    Piece(150, 150, QString::fromUtf8(text));
    Render();
    EXPECT_EQ(RedArea(), QRect(150, 150, 20, 10)) << text;
  }
  // Outside the money folder nothing is looked for.
  WritePicture(QStringLiteral("Gfx/Anderes.png"), {80, 40});
  runtime::EmptyList(shell::ObjectList);
  Piece(150, 150, QStringLiteral("Gfx/Anderes.png"));
  Render();
  EXPECT_TRUE(RedArea().isEmpty());
  board::ForgetReportedMoneyPictures();
}

TEST_F(MoneyPieceDrawing, AMissingPictureDrawsNothingAndIsReportedOnceAfterTheDrawing) {
  Piece(150, 150, kMoneyEuro5);
  Piece(200, 200, kMoneyEuro5);
  Render();
  Render();
  EXPECT_TRUE(RedArea().isEmpty());
  EXPECT_TRUE(runtime::DialogLog().isEmpty()) << "the drawing itself opens no message box";
  runtime::QueueButtonAnswer(runtime::ResultOk);
  board::ReportMissingMoneyPictures();
  board::ReportMissingMoneyPictures();
  Render();
  board::ReportMissingMoneyPictures();
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog().front().Title, QStringLiteral("Fehler-Directory$ = "));
  EXPECT_EQ(runtime::DialogLog().front().Text, shell::ProgramFile(kMoneyEuro5));
}

// "Bilder ausblenden" hides the money pieces on every page: a script page draws none in its
// render, and the drawer itself leaves them out there too.
TEST_F(MoneyPieceDrawing, HiddenPicturesHideMoneyPiecesOnEveryPage) {
  WritePicture(kMoneyEuro5, {80, 40});
  const DrawingObject &piece = Piece(150, 150, kMoneyEuro5);
  Check(Items::HidePictures);
  Render();
  EXPECT_TRUE(RedArea().isEmpty());
  for (const bool hidden : {true, false}) {
    Check(Items::HidePictures, hidden);
    UseSheet({.DocumentType = shell::DocumentTypeCodes::Script});
    runtime::CanvasBackingImage(boardtest::kCanvas)->fill(Qt::white);
    ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas)));
    board::DrawMoneyPieceObject(piece, board::BoardDrawStyle());
    runtime::EndDrawing();
    EXPECT_EQ(RedArea().isEmpty(), hidden) << "checked: " << hidden;
  }
}

TEST_F(MoneyPieceDrawing, ALiftedPieceIsLeftOutWhileItsSpriteStandsForIt) {
  WritePicture(kMoneyEuro5, {80, 40});
  const DrawingObject &lifted = Piece(150, 150, kMoneyEuro5);
  Piece(220, 150, kMoneyEuro5);
  board::PickUpMoneyPiece(lifted.Id, 150, 150);
  Render();
  EXPECT_EQ(RedArea(), QRect(220, 150, 20, 10));
  board::EndMoneyPiecePick();
  Render();
  EXPECT_EQ(RedArea(), QRect(150, 150, 90, 10));
}

// The picture box keeps its picture in images 408 and 409; drawing money never touches them.
TEST_F(MoneyPieceDrawing, ARenderWithMoneyLeavesThePictureBoxPicturesAsTheyWere) {
  WritePicture(kMoneyEuro5, {80, 40});
  Piece(150, 150, kMoneyEuro5);
  runtime::MakeImage(Images::BoxPicture, 7, 5);
  runtime::MakeImage(Images::BoxPictureScaled, 3, 2);
  runtime::GetImageHandle(Images::BoxPicture)->fill(Qt::green);
  const QImage picture = *runtime::GetImageHandle(Images::BoxPicture);
  const QImage scaled = *runtime::GetImageHandle(Images::BoxPictureScaled);
  Render();
  ASSERT_FALSE(RedArea().isEmpty());
  EXPECT_EQ(*runtime::GetImageHandle(Images::BoxPicture), picture);
  EXPECT_EQ(*runtime::GetImageHandle(Images::BoxPictureScaled), scaled);
  runtime::DisposeImage(Images::BoxPicture);
  runtime::DisposeImage(Images::BoxPictureScaled);
}

} // namespace
