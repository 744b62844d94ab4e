// The step photo viewer's buttons page through the photos of the current page, found by
// the page title in the picture folder.
#include "app/event_loop.h"
#include "app/photo_viewer_controls.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "sheets/sheet_properties_window.h"
#include "tests/app/event_fixture.h"
#include "tests/support/temp_folder.h"
#include "worksheet/board_photos.h"

#include <QImage>

namespace programtest {
namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

class StepPhotoViewer : public EventTest {
protected:
  static constexpr int kPhotos = 2;

  void SetUp() override {
    EventTest::SetUp();
    Globals.PictureFolder = pictures_.path() + QStringLiteral("/");
    for (int n = 0; n < kPhotos; ++n) {
      QImage photo(8, 8, QImage::Format_RGB32);
      photo.fill(Qt::green);
      ASSERT_TRUE(photo.save(worksheet::StepPhotoPath(Globals.PictureFolder, QStringLiteral("Seite 1"), n)));
    }
    runtime::OpenAppWindow(Windows::SheetProperties, 0, 0, 200, 100, QStringLiteral("Arbeitsblatt"));
    runtime::CreateTextFieldControl(C::SheetTitle, 0, 0, 100, 20, QStringLiteral("Seite 1"));
    runtime::OpenAppWindow(Windows::StepPhotoViewer, 0, 0, 400, 300, QStringLiteral("Step by Step"));
    runtime::CreateImageControl(C::StepPhotoView, 0, 0, 100, 100, 0);
  }

  void press(int button) { Deliver(ControlEvent(Windows::StepPhotoViewer, button)); }

  testsupport::TempFolder pictures_;
};

TEST_F(StepPhotoViewer, TheButtonsStayWithinThePhotosThereAre) {
  struct Case {
    const char *Name;
    int From;
    int Button;
    int To;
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
    runtime::SetControlState(C::StepPhotoView, 0);
    press(c.Button);
    EXPECT_EQ(Globals.PhotoIndex, c.To);
    EXPECT_EQ(runtime::GetControlState(C::StepPhotoView), c.Shown ? shell::ImageNumbers::StepPhoto : 0);
  }
}

} // namespace
} // namespace programtest
