// The step photo viewer's buttons page through the photos of the current page, found by
// the page title in the picture folder.
#include "app/event_loop.h"
#include "app/photo_viewer_controls.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "runtime/windows.h"
#include "sheets/sheet_properties_window.h"
#include "tests/app/event_fixture.h"
#include "tests/support/temp_folder.h"
#include "worksheet/board_photos.h"
#include "worksheet/step_photos.h"

#include <QImage>
#include <QWidget>

namespace programtest {
namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

// Writes the photo files straight to disk and opens the viewer window itself, so the paging rules
// are checked without the camera or save code. The page title in the sheet window and the title in
// the file names have to stay the same text, "Seite 1".
class StepPhotoViewer : public EventTest {
protected:
  // The table below needs at least 2: its rows step from photo 0 to 1 and back. With 2, the last
  // valid index is kPhotos - 1 = 1.
  static constexpr int kPhotos = 2;

  void SetUp() override {
    EventTest::SetUp();
    Globals.PictureFolder = pictures_.path() + QStringLiteral("/");
    for (int n = 0; n < kPhotos; ++n) {
      QImage photo(8, 8, QImage::Format_RGB32);
      // The content is irrelevant here, since the test looks only at the index and the image
      // number of the control; the file just has to load.
      photo.fill(Qt::green);
      ASSERT_TRUE(photo.save(worksheet::StepPhotoPath(Globals.PictureFolder, QStringLiteral("Seite 1"), n)));
    }
    runtime::OpenAppWindow(Windows::SheetProperties, 0, 0, 200, 100, QStringLiteral("Arbeitsblatt"));
    runtime::CreateTextFieldControl(C::SheetTitle, 0, 0, 100, 20, QStringLiteral("Seite 1"));
    runtime::OpenAppWindow(Windows::StepPhotoViewer, 0, 0, 400, 300, QStringLiteral("Step by Step"));
    runtime::CreateImageControl(C::StepPhotoView, 0, 0, 100, 100, 0);
  }

  // Sends the press through event delivery rather than calling a paging function, so the routing
  // from window and button to the handler is tested too.
  void press(int button) { Deliver(ControlEvent(Windows::StepPhotoViewer, button)); }

  testsupport::TempFolder pictures_;
};

TEST_F(StepPhotoViewer, TheButtonsStayWithinThePhotosThereAre) {
  struct Case {
    const char *Name;
    int From;
    int Button;
    int To;
    // False means that the press loaded nothing, even where PhotoIndex is still a valid photo.
    bool Shown; // the viewer shows a loaded photo
  };
  const Case cases[] = {
      {">> to the next photo", 0, C::PhotoNextButton, 1, true},
      {">> past the last photo stays on it", kPhotos - 1, C::PhotoNextButton, kPhotos - 1, false},
      {"<< to the photo before", 1, C::PhotoPreviousButton, 0, true},
      {"<< on photo 0 does nothing", 0, C::PhotoPreviousButton, 0, false},
      {"no photo: >> does nothing", -1, C::PhotoNextButton, -1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Globals.PhotoIndex = c.From;
    // Clears the image left by the row before. A 0 after the press then proves that this press
    // loaded nothing; without the reset, the second row would still find the first row's photo.
    runtime::SetControlState(C::StepPhotoView, 0);
    press(c.Button);
    EXPECT_EQ(Globals.PhotoIndex, c.To);
    EXPECT_EQ(runtime::GetControlState(C::StepPhotoView), c.Shown ? shell::ImageNumbers::StepPhoto : 0);
  }
}

// The viewer as the user sees it: two photos of a sheet taken with "HOW TO Photo erstellen",
// the viewer opened by the camera button's procedure and paged on once with ">>".
class StepPhotoViewerLook : public EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    Globals.PictureFolder = pictures_.path() + QStringLiteral("/");
    Globals.SheetWidth = 560;
    Globals.SheetHeight = 400;
    Globals.SheetBorder = 40;
    runtime::OpenAppWindow(Windows::SheetProperties, 0, 0, 200, 100, QStringLiteral("Arbeitsblatt"),
                           runtime::WindowHidden);
    runtime::CreateTextFieldControl(C::SheetTitle, 0, 0, 100, 20, QStringLiteral("Haus"));
    runtime::OpenAppWindow(Windows::Main, 0, 0, 800, 600, QStringLiteral("Brettolo"));
    runtime::CreateCanvasControl(C::BoardCanvas, 0, 0, 700, 500);
  }

  // The board painted in one colour, then photographed.
  static void TakePhoto(runtime::Colour colour) {
    // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
    // checks.
    ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas)));
    runtime::DrawBox(0, 0, 700, 500, colour);
    runtime::EndDrawing();
    // The answer has to be queued before the save, as nobody is there to click while the call
    // runs.
    runtime::QueueButtonAnswer(runtime::ResultOk);
    worksheet::SaveBoardPhoto(0, QString());
  }

  testsupport::TempFolder pictures_;
};

TEST_F(StepPhotoViewerLook, PagingOnShowsTheSecondPhotoInTheViewer) {
  constexpr runtime::Colour kFirstColour = 0xFF40C040;  // green
  // Red sits in the lowest byte: E0 is red, the two 40s are green and blue. Qt keeps red in the
  // higher byte, hence the ColourToQRgb conversion before comparing.
  constexpr runtime::Colour kSecondColour = 0xFF4040E0; // red
  TakePhoto(kFirstColour);
  TakePhoto(kSecondColour);
  // Both photos must have been counted before paging means anything; PhotoIndex starts at 0, so
  // the second photo is index 1.
  ASSERT_EQ(Globals.TaskNumber, 2);
  worksheet::OpenPhotoViewer(0, 0, QString());
  ASSERT_EQ(Globals.PhotoIndex, 0);
  Deliver(ControlEvent(Windows::StepPhotoViewer, C::PhotoNextButton));
  EXPECT_EQ(Globals.PhotoIndex, 1);

  const QImage shown = runtime::GetWindowHandle(Windows::StepPhotoViewer)->grab().toImage();
  // Unset or empty, the picture goes to the temporary folder. A folder named here must already
  // exist, because QImage::save does not create it.
  const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
  ASSERT_TRUE(
      shown.save((folder.isEmpty() ? pictures_.path() : folder) + QStringLiteral("/photo-viewer.png")));
  // the photo stands under the buttons, in the second photo's colour
  constexpr int kPhotoTop = 40;
  // The grabbed image is in device pixels, so the logical point (100, 140) is scaled: at a ratio
  // of 2 it reads pixel (200, 280).
  const QColor inPhoto =
      shown.pixelColor(100 * shown.devicePixelRatio(), (kPhotoTop + 100) * shown.devicePixelRatio());
  EXPECT_EQ(inPhoto.rgb(), QColor::fromRgb(runtime::ColourToQRgb(kSecondColour)).rgb());
}

} // namespace
} // namespace programtest
