// A sprite's picture blended at its place: by its drawn runs once it was blended unchanged,
// and always exactly what a blend of the picture as it is now writes.
#include "board/instruments/sprite_drawing.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "shell/board_items.h"
#include "tests/runtime/drawing_fixture.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::PictureOnTarget;

constexpr int kSide = 12;
constexpr int kPage = 40;

// A disc of a faint colour with an opaque bar across, on a transparent square.
void DrawInstrument(int image) {
  runtime::BeginDrawing(runtime::GetImageDrawTarget(image));
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  runtime::DrawBox(0, 0, kSide, kSide, 0x00FFFFFFu);
  runtime::DrawCircle(kSide / 2, kSide / 2, kSide / 2 - 1, 0x110000FFu);
  runtime::DrawBox(0, kSide / 2, kSide, 1, 0xFF00FF00u);
  runtime::EndDrawing();
}

// What the page shows with `draw` blended over it: a page of stripes.
QImage OverAPage(const std::function<void()> &draw) {
  PictureOnTarget page(kPage, kPage, runtime::kImageDepth24);
  for (int x = 0; x < kPage; x += 3) {
    runtime::DrawLineBetween(x, 0, x, kPage - 1, 0xFF402010u);
  }
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  draw();
  return page.image().copy();
}

class SpriteDrawing : public ::testing::Test {
protected:
  void SetUp() override {
    sprite_.Image = runtime::MakeImage(runtime::kAnyNumber, kSide, kSide, runtime::kImageDepth32);
    sprite_.X = 5;
    sprite_.Y = 7;
    sprite_.Width = kSide;
    sprite_.Height = kSide;
    DrawInstrument(sprite_.Image);
  }
  void TearDown() override { runtime::DisposeImage(sprite_.Image); }

  // The sprite drawn as the board draws it, and its picture blended as it is now.
  QImage Drawn() const {
    return OverAPage([this] { board::DrawSpritePicture(sprite_); });
  }
  QImage Expected() const {
    return OverAPage([this] { runtime::DrawImageAt(runtime::GetImageHandle(sprite_.Image), 5, 7); });
  }

  shell::BoardSprite sprite_;
};

// Blended again and again while its picture changes between blends (drawn on, cleared, made
// anew under the same number), the sprite always shows its picture as it is now: runs kept
// from before a change are never blended.
TEST_F(SpriteDrawing, ABlendShowsThePictureAsItIsNowAfterEveryChange) {
  const std::function<void()> changes[] = {
      [] {},
      [this] {
        runtime::BeginDrawing(runtime::GetImageDrawTarget(sprite_.Image));
        runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
        runtime::Plot(0, 0, 0xFFFF0000u);                      // drawn in a transparent corner
        runtime::DrawBox(0, kSide / 2, kSide, 1, 0x00FFFFFFu); // the bar cleared
        runtime::EndDrawing();
      },
      [this] { runtime::GetImageHandle(sprite_.Image)->fill(Qt::transparent); },
      [this] {
        runtime::DisposeImage(sprite_.Image);
        runtime::MakeImage(sprite_.Image, kSide, kSide, runtime::kImageDepth32);
        DrawInstrument(sprite_.Image);
      },
  };
  int step = 0;
  for (const auto &change : changes) {
    change();
    // The first blend of a picture walks it; the next ones blend its runs.
    for (int blend = 0; blend < 3; ++blend) {
      EXPECT_EQ(Drawn(), Expected()) << "after change " << step << ", blend " << blend;
    }
    ++step;
  }
}

} // namespace
