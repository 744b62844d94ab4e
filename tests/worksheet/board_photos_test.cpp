// Pictures of the board: the page exported at "+ 100 %" as a file the user names, and the
// numbered photos of a sheet and the photos of script pages in the picture folder.
#include "board/board_copy.h"
#include "board/zoom.h"
#include "runtime/controls.h"
#include "runtime/external_programs.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "tests/board/board_fixture.h"
#include "tests/support/dialog_script.h"
#include "tests/support/temp_folder.h"
#include "worksheet/board_photos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <optional>

namespace {

namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;
using shell::Globals;

// Pure name building: the folders in these paths need not exist, and nothing is written.
TEST(BoardPhotoNames, TheTitleBecomesOneSafeNameInThePictureFolder) {
  struct Case {
    const char *Title;
    const char *Path;
  };
  // Only what follows the last slash or backslash is kept: "../../etc/passwd" gives "passwd". For
  // ".." nothing is left, so the name begins with the underscore. This keeps every path inside the
  // picture folder.
  const Case cases[] = {
      {"Seite 1", "/ablage/Bilder/Seite 1_2_Bild.png"},
      {"../../etc/passwd", "/ablage/Bilder/passwd_2_Bild.png"},
      {"Haus/Dach", "/ablage/Bilder/Dach_2_Bild.png"},
      {"..", "/ablage/Bilder/_2_Bild.png"},
      {"C:\\Daten\\Seite", "/ablage/Bilder/Seite_2_Bild.png"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Title);
    EXPECT_EQ(worksheet::StepPhotoPath(QStringLiteral("/ablage/Bilder/"), QString::fromUtf8(c.Title), 2),
              QString::fromUtf8(c.Path));
  }
  // Script pages carry the caller's name, so the cover page and the first contents page
  // do not share a file.
  EXPECT_EQ(worksheet::ScriptPhotoPath(QStringLiteral("/ablage/Bilder/"), QStringLiteral("Deckblatt"), 1),
            QStringLiteral("/ablage/Bilder/Deckblatt_1.png"));
  EXPECT_EQ(worksheet::ScriptPhotoPath(QStringLiteral("/ablage/Bilder/"), QStringLiteral("a/../b"), 2),
            QStringLiteral("/ablage/Bilder/b_2.png"));
  // Without a name the underscore goes too and the number stands alone. A step photo without a
  // usable title keeps its underscore, as in the case "..".
  EXPECT_EQ(worksheet::ScriptPhotoPath(QStringLiteral("/ablage/Bilder/"), QString(), 3),
            QStringLiteral("/ablage/Bilder/3.png"));
}

// A landscape drawing sheet on the test board, the sheet's title field, a main menu with the
// screenshot item, a picture folder and a recorder of the files opened.
class BoardPictures : public boardtest::BoardTest {
protected:
  void SetUp() override {
    // Comes first because the menu bar below is attached to the board's window.
    BoardTest::SetUp();
    runtime::CreateTextFieldControl(C::SheetTitle, 0, 0, 100, 20, QStringLiteral("Haus"));
    runtime::CreateMenuBar(boardtest::kMenu, boardtest::kWindow);
    runtime::AddMenuTitle(QStringLiteral("Bearbeiten"));
    runtime::AddMenuItem(Items::ScreenshotFrame, QStringLiteral("Screenshot: freie Auswahl"));
    // Both folders end in a slash, the form in which the photo paths are built from them, and both
    // lead to the same temporary folder.
    Globals.PictureFolder = folder_.path() + u'/';
    Globals.WorksheetFolder = folder_.path() + u'/';
    // Notes the target and reports success, so the tests start no outside program. It holds a
    // pointer to this fixture and therefore has to be taken out in TearDown().
    runtime::SetExternalLaunchRecorder([this](const runtime::ExternalLaunch &launch) {
      launches_.append(launch.Target);
      return true;
    });
    runtime::ClearDialogLog();
  }
  void TearDown() override {
    runtime::SetExternalLaunchRecorder(nullptr);
    // Takes back a planned failure that was not used up, which would otherwise hit a later test.
    runtime::FailNextImageAllocations(0);
    BoardTest::TearDown();
  }

  // Uses the title "Haus" from SetUp(). A test that changes the title field has to build its path
  // itself.
  QString Photo(int number) const {
    return worksheet::StepPhotoPath(Globals.PictureFolder, QStringLiteral("Haus"), number);
  }
  // Reading also empties the log, so a second call returns only what came since. Tests that loop
  // rely on this to see the messages of one pass.
  static QStringList Told() {
    QStringList told;
    for (const runtime::DialogRecord &dialog : runtime::DialogLog()) {
      told.append(dialog.Title + QStringLiteral(": ") + dialog.Text);
    }
    runtime::ClearDialogLog();
    return told;
  }
  static bool ScreenshotItemDisabled() {
    return runtime::IsMenuItemDisabled(boardtest::kMenu, Items::ScreenshotFrame);
  }

  testsupport::ScriptedDialogs dialogs_;
  testsupport::TempFolder folder_;
  QStringList launches_;
};

// --- The page export

// The quality a JPEG file was written at, as far as its first luminance table tells: the
// table's first entry is 16 scaled by (200 - 2 x quality) %.
std::optional<int> FirstQuantisationStep(const QByteArray &jpeg) {
  // 0xFF 0xDB is the JPEG marker that opens a quantisation table. Two bytes of marker, two of
  // length and one for the table's number put the first entry at offset 5.
  const qsizetype table = jpeg.indexOf(QByteArray("\xFF\xDB", 2));
  constexpr int kFirstStepOffset = 5; // marker, length and the table's number
  // No marker, or data that ends too early, gives no value. The comparison then fails instead of
  // reading past the end.
  if (table < 0 || table + kFirstStepOffset >= jpeg.size()) {
    return std::nullopt;
  }
  // char may be signed; without the cast an entry above 127 would come out negative.
  return static_cast<unsigned char>(jpeg[table + kFirstStepOffset]);
}

TEST_F(BoardPictures, ThePageExportSavesTheSheetAtZoom10AndLeavesTheZoomAsItWas) {
  // Zoom 10 is set only to measure the size the export should have. The export itself starts from
  // zoom 5, so a picture of the current view would be too small.
  board::ApplyZoomLevel(10);
  const QSize sheetAt10(static_cast<int>(std::lround(Globals.SheetWidth)),
                        static_cast<int>(std::lround(Globals.SheetHeight)));
  board::ApplyZoomLevel(5);
  const float widthAt5 = Globals.SheetWidth;
  // The part after the bar is the chosen file type, not a piece of the name: "Export|1" is saved
  // as "Export.jpg".
  runtime::QueueTextAnswer(folder_.file(QStringLiteral("Export|1")));
  runtime::QueueButtonAnswer(runtime::ResultOk);
  worksheet::ExportBoardImage();

  const QString path = folder_.file(QStringLiteral("Export.jpg"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("\xFF\xD8")) << "a JPEG file";
  EXPECT_EQ(QImage::fromData(bytes).size(), sheetAt10);
  // Quality 70: 16 x 60 % rounded; 75 would give 8, 65 gives 11.
  EXPECT_EQ(FirstQuantisationStep(bytes), 10);
  EXPECT_EQ(Told(), QStringList({"Bitte Datei zum Speichern auswählen: " + Globals.WorksheetFolder,
                                 "Information: Speichern erfolgreich"}));
  // The saved picture is opened once, passed on as a file URL and not as a plain path.
  EXPECT_EQ(launches_, QStringList{QUrl::fromLocalFile(path).toString()});
  EXPECT_EQ(Globals.ZoomLevel, 5.0F);
  // Checked besides the zoom level, as the sheet's size has to be calculated back along with it.
  EXPECT_FLOAT_EQ(Globals.SheetWidth, widthAt5);
  EXPECT_TRUE(ScreenshotItemDisabled());
  EXPECT_FALSE(runtime::IsImageValid(shell::ImageNumbers::BoardCopy)) << "the board copy is freed";
}

TEST_F(BoardPictures, ThePageExportRestoresTheZoomHoweverItEnds) {
  // A folder with the target's name: the file cannot be written there.
  QDir(folder_.path()).mkpath(QStringLiteral("Ordner.png"));
  struct Case {
    const char *Name;
    std::optional<QString> Answer; // none: cancelled
    const char *Told;
    bool ScreenshotItemDisabled;
  };
  // The cases differ in more than the message: the screenshot item ends up disabled after
  // cancelling, as after a success, but stays enabled when writing fails.
  const Case cases[] = {
      {"cancelled", std::nullopt, "Information: Abbruch", true},
      {"a target that cannot be written", folder_.file(QStringLiteral("Ordner.png|2")),
       "Information: Speichern fehlgeschlagen", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Sheet, zoom and menu item are set anew for each case, so that the second does not inherit
    // what the first left.
    boardtest::UseSheet({.ZoomLevel = 5});
    runtime::SetMenuItemDisabled(boardtest::kMenu, Items::ScreenshotFrame, false);
    const float widthAt5 = Globals.SheetWidth;
    if (c.Answer) {
      runtime::QueueTextAnswer(*c.Answer);
    } else {
      runtime::QueueCancelAnswer();
    }
    // Follows the file answer in the queue, because the result is reported after the file was
    // asked for, also after cancelling.
    runtime::QueueButtonAnswer(runtime::ResultOk);
    worksheet::ExportBoardImage();
    // Entry 0 is the file dialog and entry 1 the result. value() gives an empty text if the result
    // is missing, which fails the comparison without a bad index.
    EXPECT_EQ(Told().value(1), QString::fromUtf8(c.Told));
    EXPECT_TRUE(launches_.isEmpty());
    EXPECT_EQ(Globals.ZoomLevel, 5.0F);
    EXPECT_FLOAT_EQ(Globals.SheetWidth, widthAt5);
    EXPECT_EQ(ScreenshotItemDisabled(), c.ScreenshotItemDisabled);
  }
}

// --- The photos of a drawing sheet

TEST_F(BoardPictures, TwoPhotosOfTheSheetTakeTheNextTwoNumbers) {
  // TaskNumber is the number of the next photo: starting at 3, two photos are numbered 3 and 4 and
  // leave it at 5.
  Globals.TaskNumber = 3;
  for (int photo = 0; photo < 2; ++photo) {
    runtime::QueueButtonAnswer(runtime::ResultOk);
    // For a drawing sheet the number comes from TaskNumber and the name from the title field; the
    // two arguments matter for script pages.
    worksheet::SaveBoardPhoto(0, QString());
  }
  EXPECT_EQ(Globals.TaskNumber, 5);
  EXPECT_EQ(Told(), QStringList({"Photo: Photo erfolgreich erstellt " + Photo(3),
                                 "Photo: Photo erfolgreich erstellt " + Photo(4)}));
  EXPECT_TRUE(Photo(3).endsWith(QStringLiteral("/Haus_3_Bild.png")));
  for (const int number : {3, 4}) {
    // The whole board copy: the sheet with the half border at its left and top.
    EXPECT_EQ(QImage(Photo(number)).size(), board::BoardCopySize()) << number;
  }
  EXPECT_FALSE(QFileInfo::exists(Photo(5)));
}

TEST_F(BoardPictures, AnExistingPhotoIsReplacedOnlyWhenTheUserAgrees) {
  struct Case {
    const char *Name;
    int Answer;
    bool Replaced;
  };
  const Case cases[] = {{"Ja", runtime::ResultYes, true}, {"Nein", runtime::ResultNo, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Globals.TaskNumber = 3;
    // Written in each pass because the first case replaces it. "alt" is no picture, so any change
    // of content means that the photo was saved.
    folder_.write(QStringLiteral("Haus_3_Bild.png"), "alt");
    runtime::QueueButtonAnswer(c.Answer);
    // Only a saved photo is followed by a success message that needs an OK. After a "no" the
    // question was the last dialog.
    if (c.Replaced) {
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }
    worksheet::SaveBoardPhoto(0, QString());
    EXPECT_EQ(Told().value(0), "Speichern: Bilddatei überschreiben? " + Photo(3));
    EXPECT_EQ(folder_.read(QStringLiteral("Haus_3_Bild.png")) != "alt", c.Replaced);
    // Replacing counts like a new photo, 3 to 4. After a refusal the number stays, so the next
    // attempt meets the same file again.
    EXPECT_EQ(Globals.TaskNumber, c.Replaced ? 4 : 3);
  }
}

TEST_F(BoardPictures, ATitleThatNamesFoldersGivesTheViewersSafeName) {
  runtime::SetControlText(C::SheetTitle, QStringLiteral("a/b:c"));
  runtime::QueueButtonAnswer(runtime::ResultOk);
  worksheet::SaveBoardPhoto(0, QString());
  // The expected path comes from StepPhotoPath(), so the saved file has to lie where a search by
  // the unchanged title looks for it. The number is 0, as this test sets no other.
  const QString photo = worksheet::StepPhotoPath(Globals.PictureFolder, QStringLiteral("a/b:c"), 0);
  EXPECT_TRUE(QFileInfo::exists(photo)) << photo.toStdString();
  EXPECT_EQ(QFileInfo(photo).absolutePath(), folder_.path()) << "in the picture folder itself";
  // One single file: the title's slash and colon have not led to a second one or to a differently
  // named one.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QFileInfo(photo).fileName()});
}

TEST_F(BoardPictures, APhotoWithoutABoardCopyEndsWithoutAMessageAndWithoutCounting) {
  Globals.TaskNumber = 3;
  // The next image cannot be allocated, so there is no board copy to save. No answer is queued,
  // since no dialog may appear.
  runtime::FailNextImageAllocations(1);
  worksheet::SaveBoardPhoto(0, QString());
  EXPECT_TRUE(Told().isEmpty());
  // The number is used up only by a photo that was saved, so there is no gap in the numbering.
  EXPECT_EQ(Globals.TaskNumber, 3);
  EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Files).isEmpty());
}

// --- The photos of script pages

TEST_F(BoardPictures, ScriptPagePhotosLieUnderTheirCallersNamesWithoutAMessage) {
  Globals.DocumentType = shell::DocumentTypeCodes::Script;
  Globals.TaskNumber = 3;
  worksheet::SaveBoardPhoto(1, QStringLiteral("Deckblatt"));
  // Shares page number 1 with the cover page; only the name keeps the two files apart.
  worksheet::SaveBoardPhoto(1, QStringLiteral("Inhaltsverzeichnis"));
  worksheet::SaveBoardPhoto(2, QStringLiteral("Inhaltsverzeichnis"));
  // The same name and number again: the file is replaced without a question, so four calls leave
  // three files.
  worksheet::SaveBoardPhoto(2, QStringLiteral("Inhaltsverzeichnis"));
  EXPECT_TRUE(Told().isEmpty());
  // Script pages carry the number passed in, so the counter for sheet photos must not move.
  EXPECT_EQ(Globals.TaskNumber, 3);
  const QStringList files = QDir(folder_.path()).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(files, QStringList({"Deckblatt_1.png", "Inhaltsverzeichnis_1.png", "Inhaltsverzeichnis_2.png"}));
  // The sheet alone, without the border.
  EXPECT_EQ(QImage(folder_.file(QStringLiteral("Deckblatt_1.png"))).size(),
            QSize(static_cast<int>(std::lround(Globals.SheetWidth)),
                  static_cast<int>(std::lround(Globals.SheetHeight))));
}

} // namespace
