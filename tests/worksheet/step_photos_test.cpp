// The photo viewer: its window and buttons, a sheet's first photo or the picture that says
// there is none, and a script page's photo at full size in its scroll area.
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/text_drawing.h"
#include "tests/support/temp_folder.h"
#include "tests/worksheet/page_window_fixture.h"
#include "worksheet/board_photos.h"
#include "worksheet/step_photos.h"

#include <QImage>
#include <QWidget>

namespace pagestest {
namespace {

namespace Images = shell::ImageNumbers;
constexpr int kOtherTaskButton = 27; // "Andere Aufgabe ansehen", not offered

class PhotoViewer : public PageWindowTest {
protected:
  void SetUp() override {
    PageWindowTest::SetUp();
    // With its closing slash the folder can be put directly in front of a file name.
    Globals.PictureFolder = pictures_.path() + u'/';
    // Half the border is added to each side length of the sheet, which gives a sheet copy of 800 +
    // 40 by 560 + 40, that is 840 x 600.
    Globals.SheetWidth = 800;
    Globals.SheetHeight = 560;
    Globals.SheetBorder = 80;
    Globals.TaskFolder = QStringLiteral("Haus");
    runtime::OpenAppWindow(W::SheetProperties, 0, 0, 200, 100, QStringLiteral("Arbeitsblatt"),
                           runtime::WindowHidden);
    // The title field and TaskFolder both say "Haus", the name that the photo paths and the
    // expected message use too.
    runtime::CreateTextFieldControl(C::SheetTitle, 0, 0, 100, 20, QStringLiteral("Haus"));
  }
  void TearDown() override {
    // The tests leave the viewer open, so it is closed here, before the base fixture takes down
    // the rest.
    runtime::CloseAppWindow(W::StepPhotoViewer);
    PageWindowTest::TearDown();
  }

  // The image format follows from the suffix of the path. A failed ASSERT leaves only this helper,
  // not the test that called it, so later checks still run and may fail as a consequence.
  void WritePhoto(const QString &path, QSize size, Qt::GlobalColor colour) const {
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(colour);
    ASSERT_TRUE(photo.save(path));
  }

  // GoogleTest makes a new fixture object for each test, so a photo written by one test is not
  // found by another through this member.
  testsupport::TempFolder pictures_;
};

TEST_F(PhotoViewer, TheWindowTakesHalfTheScreenWithItsTitleAndThePagingButtons) {
  // An empty title falls back to "Step by Step". The second round opens the viewer while the first
  // is still up, so the caption has to follow the new title.
  const std::pair<QString, QString> titles[] = {{QString(), QStringLiteral("Step by Step")},
                                                {QStringLiteral("Deckblatt"), QStringLiteral("Deckblatt")}};
  for (const auto &[given, shown] : titles) {
    SCOPED_TRACE(shown.toStdString());
    worksheet::OpenPhotoViewer(0, 0, given);
    ASSERT_TRUE(runtime::IsWindowValid(W::StepPhotoViewer));
    EXPECT_EQ(runtime::GetWindowCaption(W::StepPhotoViewer), shown);
    // Sizes are taken from the actual monitor: one of 1920 x 1080 would give a client area of 960
    // x 1020.
    EXPECT_EQ(runtime::GetWindowClientWidth(W::StepPhotoViewer), runtime::GetMonitorWidth(0) / 2);
    EXPECT_EQ(runtime::GetWindowClientHeight(W::StepPhotoViewer), runtime::GetMonitorHeight(0) - 60);
    EXPECT_EQ(runtime::GetControlText(C::PhotoPreviousButton), QStringLiteral("<<"));
    EXPECT_EQ(runtime::GetControlText(C::PhotoNextButton), QStringLiteral(">>"));
    EXPECT_FALSE(runtime::IsControlValid(kOtherTaskButton));
  }
}

TEST_F(PhotoViewer, ASheetShowsItsFirstPhotoOrSaysThatItHasNone) {
  std::vector<QString> texts;
  // The recorder refers to the local vector, so it has to be taken out again before the test ends.
  runtime::SetDrawnTextRecorder([&texts](const runtime::DrawnText &text) { texts.push_back(text.Text); });
  // 6/10 of the sheet copy (the sheet and half its border)
  const QSize shown(static_cast<int>(840 * 0.6), static_cast<int>(600 * 0.6));

  worksheet::OpenPhotoViewer(0, 0, QString());
  EXPECT_EQ(Globals.PhotoIndex, -1);
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0], QStringLiteral("Leider keine Photos des Aufgabenblatt's,(Haus),vorhanden!"));
  // The message picture measures 504 x 360, from 840 x 600 times 0.6.
  EXPECT_EQ(QSize(runtime::GetImageWidth(Images::StepPhoto), runtime::GetImageHeight(Images::StepPhoto)),
            shown);
  EXPECT_EQ(runtime::GetImageHandle(Images::StepPhoto)->pixel(5, 5), qRgb(255, 255, 255));

  WritePhoto(worksheet::StepPhotoPath(Globals.PictureFolder, QStringLiteral("Haus"), 0), {840, 600},
             Qt::green);
  // Without this the message from the first opening would still be in the list and the check for
  // no text would fail.
  texts.clear();
  worksheet::OpenPhotoViewer(0, 0, QString());
  runtime::SetDrawnTextRecorder(nullptr);
  EXPECT_EQ(Globals.PhotoIndex, 0);
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(runtime::GetControlState(C::StepPhotoView), Images::StepPhoto);
  // The same image number held the white message picture before; green shows that the photo has
  // replaced it.
  EXPECT_EQ(runtime::GetImageHandle(Images::StepPhoto)->pixel(5, 5), QColor(Qt::green).rgb());
}

// The viewer as it shows a sheet's first photo: the photo at its full size at the top-left
// of the scroll area, the area's ground around it in the board's grey.
TEST_F(PhotoViewer, TheFirstPhotoStandsAtFullSizeOnTheBoardsGrey) {
  // A photo is the sheet copy: the sheet with half its border at the left and top.
  Globals.SheetWidth = 280;
  Globals.SheetHeight = 180;
  Globals.SheetBorder = 40;
  // Matches the copy of the sheet set above: 280 + 40 / 2 = 300 and 180 + 40 / 2 = 200.
  const QSize photo(300, 200);
  WritePhoto(worksheet::StepPhotoPath(Globals.PictureFolder, QStringLiteral("Haus"), 0), photo, Qt::green);
  worksheet::OpenPhotoViewer(0, 0, QString());
  ASSERT_EQ(Globals.PhotoIndex, 0);
  EXPECT_EQ(QSize(runtime::GetImageWidth(Images::StepPhoto), runtime::GetImageHeight(Images::StepPhoto)),
            photo);
  QWidget *window = runtime::GetWindowHandle(W::StepPhotoViewer);
  ASSERT_NE(window, nullptr);
  // The widget is rendered into a picture, so the check covers what is painted and not only the
  // stored image.
  const QImage shown = window->grab().toImage();
  constexpr int kAreaTop = 40; // the scroll area under the buttons
  struct Case {
    const char *Name;
    QPoint At; // in the window
    QColor Expected;
  };
  // The first point is (298, 238), just inside the photo's lower right corner. Shrunk to 6/10 the
  // photo would end at 180 x 160 in the window and miss it. The second point, (320, 60), lies 20
  // pixels to the right of the photo.
  const Case cases[] = {
      {"photo 0 reaches its full size",
       {photo.width() - 2, kAreaTop + photo.height() - 2},
       QColor(Qt::green)},
      {"the ground beside the photo", {photo.width() + 20, kAreaTop + 20}, QColor(241, 237, 235)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // The grabbed picture counts in device pixels, the points in logical ones: at a ratio of 2,
    // (298, 238) becomes (596, 476). The range is asserted first because pixelColor() gives an
    // invalid colour outside the picture.
    ASSERT_TRUE(shown.rect().contains(c.At * shown.devicePixelRatio()));
    EXPECT_EQ(shown.pixelColor(c.At * shown.devicePixelRatio()), c.Expected);
  }
}

TEST_F(PhotoViewer, AScriptPhotoIsShownAtFullSizeInTheScrollArea) {
  Globals.DocumentType = shell::DocumentTypeCodes::Script;
  // Deliberately unlike the 840 x 600 sheet copy, so a photo fitted to the sheet would be noticed.
  const QSize size(420, 594);
  WritePhoto(worksheet::ScriptPhotoPath(Globals.PictureFolder, QStringLiteral("Inhaltsverzeichnis"), 1), size,
             Qt::yellow);
  worksheet::OpenPhotoViewer(0, 1, QStringLiteral("Inhaltsverzeichnis"));
  ASSERT_TRUE(runtime::IsControlValid(C::PhotoViewerArea));
  EXPECT_EQ(QSize(runtime::GetImageWidth(Images::StepPhoto), runtime::GetImageHeight(Images::StepPhoto)),
            size);
  EXPECT_EQ(runtime::GetControlState(C::StepPhotoView), Images::StepPhoto);
  // The view is as large as the photo itself and is not cut to the window; the scroll area around
  // it takes up the difference.
  EXPECT_EQ(runtime::GetControlWidth(C::StepPhotoView), size.width());
  EXPECT_EQ(runtime::GetControlHeight(C::StepPhotoView), size.height());
}

} // namespace
} // namespace pagestest
