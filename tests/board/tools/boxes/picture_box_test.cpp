// The picture box: its start, the commit into the picture folder with its free names and its
// failures, the reopening of a stored picture, and the drawing of picture records from the
// picture folder only.
#include "board/board_globals.h"
#include "board/board_settings.h"
#include "board/drags/canvas_drags.h"
#include "board/instruments/instrument_globals.h"
#include "board/instruments/sprite_replacement.h"
#include "board/render/board_redraw.h"
#include "board/render/box_object_drawing.h"
#include "board/render/picture_cache.h"
#include "board/tools/boxes/picture_box.h"
#include "runtime/clipboard.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/images.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"
#include "tests/support/temp_folder.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <algorithm>
#include <vector>

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace Images = shell::ImageNumbers;
namespace Names = shell::BoardItemNames;
using boardtest::ToolFrameTest;
using shell::DrawingObject;
using shell::Globals;

constexpr QRgb kPictureGreen = 0xFF00C000u;
constexpr QRgb kMissingPicturePixel = 0xFF000000u;

QByteArray SolidPictureFile(QSize size, QRgb fill) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(fill);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

class PictureBox : public ToolFrameTest {
public:
  void SetUp() override {
    ToolFrameTest::SetUp();
    board::ClearPictureCache();
    Globals.CellPixels = 15; // the cells of a 96-dpi screen at zoom level 5
    runtime::CreateTextFieldControl(C::PictureFileField, 0, 0, 100, 20, QString());
    runtime::CreateCheckBoxControl(C::KeepAspectCheck, 0, 0, 100, 20, QString());
    QDir().mkpath(folder_.file("Bilder"));
    Globals.PictureFolder = folder_.file("Bilder");
    Globals.MovedObjectId = shell::kNoMovedObject;
    // The idle mode ends the tool, as the program's does.
    shell::ProgramProcedures procedures;
    procedures.EnterIdleMode = [] {
      Calls().append("EnterIdleMode");
      Globals.WorkMode = shell::WorkModeCodes::Idle;
    };
    procedures.ReleaseEditedObject = [] { Calls().append("ReleaseEditedObject"); };
    procedures.HideStepMoveControls = [] {};
    shell::InstallProgramProcedures(procedures);
  }
  void TearDown() override {
    board::ClearPictureCache();
    ToolFrameTest::TearDown();
  }

  // A source picture outside the picture folder.
  QString Source(const QString &name, QSize size = {40, 20}) const {
    return folder_.write(name, SolidPictureFile(size, kPictureGreen));
  }

  // Starts the box afresh, takes the picture in and commits; the new record, or null.
  const DrawingObject *PlaceAndCommit(const QString &source) {
    StartAfresh();
    EXPECT_TRUE(board::TakePictureIntoBox(source)) << source.toStdString();
    runtime::SetControlText(C::PictureFileField, source);
    return Commit();
  }
  static void StartAfresh() {
    Globals.MovedObjectId = shell::kNoMovedObject;
    board::StartPictureBoxTool();
  }
  static const DrawingObject *Commit() {
    const std::int32_t before = Globals.LastObjectId;
    board::CommitPictureBox();
    return Globals.LastObjectId == before ? nullptr : Find(Globals.LastObjectId);
  }
  static DrawingObject *Find(std::int32_t id) {
    auto &items = shell::ObjectList.items();
    const auto it = std::ranges::find(items, id, &DrawingObject::Id);
    return it == items.end() ? nullptr : &*it;
  }
  static int PictureRecords() {
    return static_cast<int>(std::ranges::count(shell::ObjectList, K::Picture, &DrawingObject::Kind));
  }
  static const shell::BoardSprite *Frame() {
    for (const shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name == Names::PictureBox) {
        return &sprite;
      }
    }
    return nullptr;
  }
  static QStringList Messages() {
    QStringList texts;
    for (const runtime::DialogRecord &d : runtime::DialogLog()) {
      texts << d.Title + QStringLiteral(": ") + d.Text;
    }
    return texts;
  }

  testsupport::TempFolder folder_;
};

TEST_F(PictureBox, ACommittedBoxStoresTheFrameInsideAtFourTimesItsResolution) {
  ASSERT_EQ(Globals.CellPixels, 15.0F) << "the case is for 15-pixel cells";
  for (const bool keepAspect : {false, true}) {
    SCOPED_TRACE(keepAspect);
    runtime::SetControlState(C::KeepAspectCheck, keepAspect ? 1 : 0);
    StartAfresh();
    EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::PictureBox);
    EXPECT_EQ(Globals.ToolStepUndo, 1);
    const shell::BoardSprite *frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(QRectF(frame->X, frame->Y, frame->Width, frame->Height), QRectF(50, 50, 90, 60));
    const QString source = Source(QStringLiteral("foto.jpg"), {80, 20});
    ASSERT_TRUE(board::TakePictureIntoBox(source));
    runtime::SetControlText(C::PictureFileField, source);
    if (keepAspect) {
      // As a release does with the option set: the shown height follows the picture (4 : 1).
      runtime::DuplicateImage(Images::BoxPicture, Images::BoxPictureScaled);
      runtime::ScaleImage(Images::BoxPictureScaled, 78, 90 / 4 - 12);
    }
    const DrawingObject *record = Commit();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Kind, K::Picture);
    EXPECT_EQ(record->GroupId, record->Id);
    EXPECT_EQ(QRectF(record->X1, record->Y1, record->X2, record->Y2),
              QRectF(56, 56, 78, keepAspect ? 10 : 48))
        << "corner 2 mm inside the frame, size as shown";
    const QImage stored(Globals.PictureFolder + u'/' + record->Text);
    EXPECT_EQ(stored.size(), QSize(312, 192));
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_FALSE(runtime::IsImageValid(Images::BoxPicture));
    EXPECT_EQ(runtime::GetControlText(C::PictureFileField), QString());
    EXPECT_TRUE(Calls().contains(QStringLiteral("EnterIdleMode")));
  }
}

TEST_F(PictureBox, StoredPicturesGetFreeNamesAndAReopenedPictureKeepsItsOwn) {
  std::vector<QString> names;
  const auto commit = [&](const QString &source) {
    const DrawingObject *record = PlaceAndCommit(source);
    names.push_back(record != nullptr ? record->Text : QStringLiteral("(none)"));
  };
  QDir().mkpath(folder_.file("a"));
  QDir().mkpath(folder_.file("b"));
  commit(Source(QStringLiteral("a/foto.jpg")));
  commit(Source(QStringLiteral("b/foto.jpg")));
  // A clipboard picture is saved in the picture folder under its free name when pasted.
  const QString pasted =
      folder_.write(QStringLiteral("Bilder/Bild_1700000000.png"), SolidPictureFile({30, 30}, kPictureGreen));
  commit(pasted);
  commit(Source(QStringLiteral("a|b.jpg")));
  EXPECT_EQ(names, (std::vector<QString>{"foto.png", "foto_2.png", "Bild_1700000000.png", "ab.png"}));

  // Reopened and committed again, a picture writes over its own file.
  const std::int32_t first =
      std::ranges::find(shell::ObjectList, QStringLiteral("foto.png"), &DrawingObject::Text)->Id;
  board::EditPictureBox(first);
  const DrawingObject *again = Commit();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Text, QStringLiteral("foto.png"));
  EXPECT_EQ(Find(first), nullptr);

  // A copy on another page names the file too: the next commit takes a new name.
  DrawingObject copy = *again;
  copy.Id = shell::TakeNextObjectId();
  copy.GroupId = copy.Id;
  copy.Page = 2;
  shell::AppendObjectWithoutUndo(copy);
  board::EditPictureBox(again->Id);
  const DrawingObject *moved = Commit();
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->Text, QStringLiteral("foto_3.png"));
  EXPECT_EQ(Find(copy.Id)->Text, QStringLiteral("foto.png"));
}

TEST_F(PictureBox, ACommitThatCannotStoreAPictureAddsNothing) {
  struct Case {
    const char *Name;
    std::function<void(PictureBox &)> Prepare;
    const char *Message;
  };
  const Case cases[] = {
      {"an empty box", [](PictureBox &) {}, "Bild speichern: Kein Bild vorhanden, daher Abbruch"},
      {"a picture folder that cannot be written",
       [](PictureBox &t) {
         ASSERT_TRUE(board::TakePictureIntoBox(t.Source(QStringLiteral("foto.jpg"))));
         runtime::SetControlText(C::PictureFileField, t.folder_.file("foto.jpg"));
         Globals.PictureFolder =
             t.folder_.write(QStringLiteral("eine_datei"), "x") + QStringLiteral("/Bilder");
       },
       "Speichern: speichern fehlgeschlagen: "},
      {"a damaged source",
       [](PictureBox &t) {
         const QString damaged =
             t.folder_.write(QStringLiteral("kaputt.png"), SolidPictureFile({9, 9}, kPictureGreen).left(30));
         EXPECT_FALSE(board::TakePictureIntoBox(damaged));
       },
       "Bild speichern: Kein Bild vorhanden, daher Abbruch"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    runtime::ClearDialogLog();
    Globals.PictureFolder = folder_.file("Bilder");
    Globals.WorkMode = shell::WorkModeCodes::Idle;
    StartAfresh();
    c.Prepare(*this);
    runtime::QueueButtonAnswer(runtime::ResultOk);
    EXPECT_EQ(Commit(), nullptr);
    EXPECT_EQ(PictureRecords(), 0);
    EXPECT_TRUE(shell::UndoList.items().empty()) << "nothing recorded";
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(QString::fromUtf8(c.Message))) << Messages()[0].toStdString();
    EXPECT_NE(Frame(), nullptr) << "the box stays open";
  }
}

TEST_F(PictureBox, AReopenedPictureOpensOnlyThePictureFoldersFile) {
  // The record names a file beside the picture folder; one of its name lies there too.
  folder_.write(QStringLiteral("geheim.png"), SolidPictureFile({10, 10}, kPictureGreen));
  DrawingObject &record = Add(K::Picture, 20, 20, 40, 20);
  record.GroupId = record.Id;
  for (const char *text : {"..\\..\\geheim.png", "../geheim.png"}) {
    record.Text = QString::fromUtf8(text);
    board::EditPictureBox(record.Id);
    EXPECT_EQ(Globals.PictureBoxSourceWidth, 0) << text;
    EXPECT_EQ(runtime::GetControlText(C::PictureFileField),
              Globals.PictureFolder + QStringLiteral("/geheim.png"));
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(QRectF(Frame()->X, Frame()->Y, Frame()->Width, Frame()->Height),
              QRectF(14, 14, 40 + 12, 20 + 12))
        << "the frame's inside covers the picture";
    EXPECT_EQ(record.Suppressed, 1) << "the reopened picture is out of view";
    // With its file missing the box is empty, so a commit is refused.
    runtime::QueueButtonAnswer(runtime::ResultOk);
    EXPECT_EQ(Commit(), nullptr);
    EXPECT_NE(Find(record.Id), nullptr);
  }
}

TEST_F(PictureBox, ACommitLeavesTheClipboardAlone) {
  runtime::CopyTextToClipboard(QStringLiteral("kopiert"));
  ASSERT_NE(PlaceAndCommit(Source(QStringLiteral("foto.jpg"))), nullptr);
  EXPECT_EQ(runtime::GetClipboardText(), QStringLiteral("kopiert"));
}

TEST_F(PictureBox, AReopenedPictureIsReplacedUndoablyAndAStaleMovedObjectIsKept) {
  const DrawingObject *first = PlaceAndCommit(Source(QStringLiteral("foto.jpg")));
  ASSERT_NE(first, nullptr);
  const DrawingObject old = *first;
  board::EditPictureBox(old.Id);
  // Moved by the user: the new corner is stored, the size kept.
  const_cast<shell::BoardSprite *>(Frame())->X += 30;
  const DrawingObject *replacement = Commit();
  ASSERT_NE(replacement, nullptr);
  EXPECT_NE(replacement->Id, old.Id);
  EXPECT_EQ(replacement->X1, old.X1 + 30);
  EXPECT_EQ(replacement->Y1, old.Y1);
  EXPECT_EQ(QSizeF(replacement->X2, replacement->Y2), QSizeF(old.X2, old.Y2));
  EXPECT_EQ(Find(old.Id), nullptr);
  EXPECT_EQ(PictureRecords(), 1);
  const std::int32_t newId = replacement->Id;
  shell::UndoLastObjectGroup(); // the replacement is one step
  ASSERT_NE(Find(old.Id), nullptr);
  EXPECT_EQ(Find(old.Id)->X1, old.X1);
  EXPECT_EQ(Find(old.Id)->Suppressed, 0);
  EXPECT_EQ(Find(newId), nullptr);

  // A money piece picked before names MovedObjectId; a commit of a picture leaves it.
  DrawingObject &piece = Add(K::MoneyPiece, 5, 5);
  piece.GroupId = piece.Id;
  StartAfresh();
  Globals.MovedObjectId = piece.Id;
  ASSERT_TRUE(board::TakePictureIntoBox(Source(QStringLiteral("zwei.jpg"))));
  runtime::SetControlText(C::PictureFileField, folder_.file("zwei.jpg"));
  ASSERT_NE(Commit(), nullptr);
  EXPECT_NE(Find(piece.Id), nullptr);
}

// --- Drawing picture records

// A script graphic's frame is cut back to the sheet less its borders (and the picture's
// inset) by the box's own steps (its start, reopening, drag and resize), which also put the
// editor under it; the quick redraw only draws the box where they left it.
TEST_F(PictureBox, TheFramesStepsKeepAScriptGraphicOnTheSheetAndTheQuickRedrawOnlyDraws) {
  StartAfresh();
  Globals.WorkMode = shell::WorkModeCodes::PictureBox;
  Globals.ActiveSpriteName = Names::PictureBox.toString();
  Globals.ScriptElementKind = shell::ScriptElementKindCodes::Graphic;
  runtime::CreateTextFieldControl(C::BoardTextEditor, 1, 2, 50, 20, QString());
  const double inset = 4 * board::MillimetrePixels();
  const auto widest = static_cast<float>(Globals.SheetWidth - 2.0 * Globals.SheetBorder + inset);
  const auto highest = static_cast<float>(Globals.SheetHeight - 2.0 * Globals.SheetBorder + inset);
  const auto frame = [] { return const_cast<shell::BoardSprite *>(Frame()); };
  ASSERT_NE(frame(), nullptr);
  ASSERT_EQ(&shell::BoardSprites.items().back(), frame());
  const auto editor = [] {
    return QRect(runtime::GetControlLeft(C::BoardTextEditor), runtime::GetControlTop(C::BoardTextEditor),
                 runtime::GetControlWidth(C::BoardTextEditor), runtime::GetControlHeight(C::BoardTextEditor));
  };

  // Too large for the sheet: the quick redraw leaves the frame's size and the editor alone.
  frame()->Width = widest + 100;
  frame()->Height = highest + 100;
  board::RedrawBoardQuickly();
  EXPECT_EQ(frame()->Width, widest + 100);
  EXPECT_EQ(frame()->Height, highest + 100);
  EXPECT_EQ(editor(), QRect(1, 2, 50, 20));

  // A resize step past the sheet cuts the frame back; a drag step keeps it; both put the editor
  // under the frame.
  board::BoxResizeMode = 1;
  board::ResizeBoxSprite({.CanvasX = 5000, .CanvasY = 5000});
  EXPECT_EQ(frame()->Width, widest);
  EXPECT_EQ(frame()->Height, highest);
  const auto under = [&] {
    return QRect(runtime::RoundToInteger(frame()->X), runtime::RoundToInteger(frame()->Y + frame()->Height),
                 runtime::RoundToInteger(frame()->Width), 20);
  };
  EXPECT_EQ(editor(), under());
  board::BoxResizeMode = 0;
  board::SpriteGrabOffsetX = 0;
  board::SpriteGrabOffsetY = 0;
  board::DragPictureBox({.CanvasX = 40, .CanvasY = 30});
  EXPECT_EQ(frame()->X, 40);
  EXPECT_EQ(frame()->Width, widest);
  EXPECT_EQ(editor(), under());
}

class PictureDrawing : public PictureBox {
public:
  static DrawingObject &AddPicture(const QString &text, float x, float y, float w, float h) {
    DrawingObject &record = Add(K::Picture, x, y, w, h);
    record.GroupId = record.Id;
    record.Text = text;
    return record;
  }
  // Each record drawn on a white canvas, as a render draws it.
  static void DrawRecords() {
    runtime::CanvasBackingImage(boardtest::kCanvas)->fill(Qt::white);
    runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas));
    for (DrawingObject &object : shell::ObjectList) {
      board::DrawObject(object, board::BoardDrawStyle());
    }
    runtime::EndDrawing();
  }
};

TEST_F(PictureDrawing, APictureIsDrawnFromThePictureFolderAndOtherwiseAsABlackRectangle) {
  folder_.write(QStringLiteral("Bilder/wiese.png"), SolidPictureFile({40, 20}, kPictureGreen));
  folder_.write(QStringLiteral("secret.png"), SolidPictureFile({40, 20}, 0xFFFFFF00u));
  struct Case {
    const char *Text;
    QRgb Inside;
  };
  const Case cases[] = {
      {"wiese.png", kPictureGreen},
      {"C:\\Eigene\\wiese.jpg", kPictureGreen},
      {"fehlt.png", kMissingPicturePixel},
      {"..\\..\\secret.png", kMissingPicturePixel},
      {"../secret.png", kMissingPicturePixel},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Text);
    shell::ObjectList = {};
    AddPicture(QString::fromUtf8(c.Text), 40, 40, 20.4F, 15.6F); // 20 x 16 pixels at zoom 5
    AddPicture(folder_.file("secret.png"), 70, 70, 10, 10);      // an absolute path
    DrawRecords();
    EXPECT_EQ(Pixel(40, 40), c.Inside);
    EXPECT_EQ(Pixel(59, 55), c.Inside);
    EXPECT_EQ(Pixel(60, 50), boardtest::kPaper);
    EXPECT_EQ(Pixel(50, 56), boardtest::kPaper);
    EXPECT_EQ(Pixel(75, 75), kMissingPicturePixel);
  }
}

TEST_F(PictureDrawing, AFullRenderLeavesTheBoxPicturesAlone) {
  folder_.write(QStringLiteral("Bilder/wiese.png"), SolidPictureFile({40, 20}, kPictureGreen));
  AddPicture(QStringLiteral("wiese.png"), 10, 10, 20, 10);
  AddPicture(QStringLiteral("fehlt.png"), 40, 10, 20, 10);
  board::StartPictureBoxTool();
  ASSERT_TRUE(board::TakePictureIntoBox(Source(QStringLiteral("offen.png"), {7, 3})));
  const QImage box = *runtime::GetImageHandle(Images::BoxPicture);
  const QImage shown = *runtime::GetImageHandle(Images::BoxPictureScaled);
  Render();
  EXPECT_EQ(*runtime::GetImageHandle(Images::BoxPicture), box);
  EXPECT_EQ(*runtime::GetImageHandle(Images::BoxPictureScaled), shown);
}

TEST_F(PictureDrawing, HiddenPicturesStayOnScriptPages) {
  folder_.write(QStringLiteral("Bilder/wiese.png"), SolidPictureFile({40, 20}, kPictureGreen));
  AddPicture(QStringLiteral("wiese.png"), 40, 40, 20, 10);
  Check(shell::ItemNumbers::HidePictures);
  for (const int type : {shell::DocumentTypeCodes::A4Landscape, shell::DocumentTypeCodes::Script}) {
    Globals.DocumentType = type;
    DrawRecords();
    EXPECT_EQ(Pixel(45, 45), type == shell::DocumentTypeCodes::Script ? kPictureGreen : boardtest::kPaper)
        << type;
  }
}

// A picture is looked up in the picture folder in force at each drawing: after a change of
// folder the same stored name draws the new folder's file, and the old one's again after
// the change back.
TEST_F(PictureDrawing, APictureComesFromThePictureFolderInForce) {
  folder_.write(QStringLiteral("Bilder/wiese.png"), SolidPictureFile({40, 20}, kPictureGreen));
  folder_.write(QStringLiteral("Andere/wiese.png"), SolidPictureFile({40, 20}, 0xFFFFFF00u));
  AddPicture(QStringLiteral("wiese.png"), 40, 40, 20, 10);
  const QString first = Globals.PictureFolder;
  const struct {
    QString Folder;
    QRgb Inside;
  } cases[] = {{first, kPictureGreen}, {folder_.file("Andere"), 0xFFFFFF00u}, {first, kPictureGreen}};
  for (const auto &c : cases) {
    Globals.PictureFolder = c.Folder;
    DrawRecords();
    EXPECT_EQ(Pixel(45, 45), c.Inside) << c.Folder.toStdString();
  }
}

} // namespace
