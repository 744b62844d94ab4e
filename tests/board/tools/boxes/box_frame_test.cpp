// The frame picture of the text box and the picture box, drawn anew at the frame's size:
// probes of its bands and handle at zoom levels 5 and 10, for both frames.
#include "board/tools/boxes/box_frame.h"
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "tests/board/board_fixture.h"

namespace {

namespace Names = shell::BoardItemNames;
using boardtest::BoardTest;

// The colours are converted to the form QImage::pixel returns, so that probes can be compared
// directly.
constexpr QRgb kFramePixelOutside = runtime::ColourToQRgb(board::kFrameOutside);
constexpr QRgb kFramePixelBand = runtime::ColourToQRgb(board::kFrameBand);
constexpr QRgb kFramePixelInside = runtime::ColourToQRgb(board::kFrameInside);
constexpr QRgb kFramePixelHandle = runtime::ColourToQRgb(board::kFrameHandle);

class BoxFrame : public BoardTest {};

TEST_F(BoxFrame, TheFramePictureIsDrawnAnewAtTheFramesSizeWithItsBandsAndHandle) {
  struct Case {
    int Zoom;
    QStringView Name;
  };
  const Case cases[] = {
      {5, Names::PictureBox}, {10, Names::PictureBox}, {5, Names::TextBox}, {10, Names::TextBox}};
  for (const Case &c : cases) {
    SetUpBoard({.ZoomLevel = c.Zoom});
    SCOPED_TRACE(c.Zoom);
    SCOPED_TRACE(c.Name.toString().toStdString());
    auto &g = shell::Globals;
    // The cell is set after the board, so the numbers do not depend on the screen the test runs
    // on: 15 pixels at zoom 5 and 30 at zoom 10.
    g.CellPixels = 15.0F * static_cast<float>(c.Zoom) / 5; // the cells of a 96-dpi screen
    const int m = static_cast<int>(g.CellPixels / 5);      // 3 px at zoom 5, 6 at zoom 10
    const int cell = static_cast<int>(g.CellPixels);
    runtime::CreateEditorControl(shell::ControlNumbers::BoardTextEditor, 0, 0, 10, 10);
    g.ActiveSpriteName = c.Name.toString();
    runtime::StepToLastElement(shell::BoardSprites);
    shell::BoardSprite *sprite = runtime::AddElementAfterCurrent(shell::BoardSprites);
    sprite->Name = c.Name.toString();
    // The fraction is there to be lost: the frame must end on whole pixels, 40.4 becoming 40.
    sprite->X = 40.4F;
    sprite->Y = 30;
    sprite->Width = 8.2F * cell;
    sprite->Height = 5.0F * cell;
    sprite->HomeX = 7;
    // At zoom 5 the frame is 123 by 75 pixels, at zoom 10 it is 246 by 150.
    const int w = static_cast<int>(std::lround(8.2F * cell));
    const int h = 5 * cell;

    board::RebuildBoxFrameImage();

    // The sprite is fetched again from the list, so the checks also hold if the rebuild put a new
    // one in its place.
    const shell::BoardSprite *frame = runtime::CurrentElement(shell::BoardSprites);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Name, c.Name.toString());
    EXPECT_EQ(QPointF(frame->X, frame->Y), QPointF(40, 30));
    EXPECT_EQ(QSizeF(frame->Width, frame->Height), QSizeF(w, h));
    EXPECT_EQ(frame->HomeX, 7) << "the frame keeps its home";
    const QImage &picture = *runtime::GetImageHandle(frame->Image);
    // The probes sit on both sides of the borders. At zoom 5 the outer band covers columns 0 to 2,
    // the next one 3 to 5, and the inside runs from 6 to 116. The handle is one cell square, from
    // (108, 60) to the corner, and covers the bands there; (107, 59) is still inside.
    const struct {
      QPoint At;
      QRgb Colour;
    } probes[] = {
        {{0, 0}, kFramePixelOutside},
        {{m - 1, h / 2}, kFramePixelOutside},
        {{w - 1, h / 2}, kFramePixelOutside},
        {{m, m}, kFramePixelBand},
        {{2 * m - 1, h / 2}, kFramePixelBand},
        {{w / 2, h - m - 1}, kFramePixelBand},
        {{2 * m, 2 * m}, kFramePixelInside},
        {{w / 2, h / 2}, kFramePixelInside},
        {{w - 2 * m - 1, 2 * m}, kFramePixelInside},
        {{w - cell, h - cell}, kFramePixelHandle},
        {{w - 1, h - 1}, kFramePixelHandle},
        {{w - cell - 1, h - cell - 1}, kFramePixelInside},
    };
    for (const auto &probe : probes) {
      EXPECT_EQ(picture.pixel(probe.At), probe.Colour) << probe.At.x() << ", " << probe.At.y();
    }
    if (c.Name == Names::TextBox) {
      // The editor fits within both bands on either side, 2m each: 123 - 12 = 111 wide and 75 - 12
      // = 63 high at zoom 5.
      EXPECT_EQ(runtime::GetControlWidth(shell::ControlNumbers::BoardTextEditor), w - 4 * m);
      EXPECT_EQ(runtime::GetControlHeight(shell::ControlNumbers::BoardTextEditor), h - 4 * m);
    } else {
      // A picture box has no text, so the editor keeps the width of 10 it was made with.
      EXPECT_EQ(runtime::GetControlWidth(shell::ControlNumbers::BoardTextEditor), 10);
    }
    // The next round creates the editor again under the same number.
    runtime::DisposeControl(shell::ControlNumbers::BoardTextEditor);
  }
}

TEST_F(BoxFrame, OtherSpritesAndFramesWithoutSizeAreLeftAlone) {
  // Each width stands for one reason to do nothing: 0 gives a picture box without a size, 90 a set
  // square that has a size but is no frame. An image number of 0 shows that no picture was made.
  for (const float width : {0.0F, 90.0F}) {
    runtime::StepToLastElement(shell::BoardSprites);
    shell::BoardSprite *sprite = runtime::AddElementAfterCurrent(shell::BoardSprites);
    sprite->Name = (width == 0 ? Names::PictureBox : Names::SetSquare).toString();
    sprite->Width = width;
    sprite->Height = 60;
    board::RebuildBoxFrameImage();
    EXPECT_EQ(runtime::CurrentElement(shell::BoardSprites)->Image, 0);
  }
}

} // namespace
