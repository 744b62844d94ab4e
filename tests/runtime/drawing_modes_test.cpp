// What each drawing mode does to the four channels, for every kind of raster drawing:
// shapes, text and pictures, on 32-bit pictures and on 24-bit outputs.
#include "runtime/fonts.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "tests/runtime/drawing_fixture.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

using runtime::Colour;
using testsupport::PictureOnTarget;

// The four channels hold four different values, 0x40, 0x10, 0x20 and 0x30, and none of them equals
// its counterpart in kSource. A channel written by mistake, or left alone by mistake, therefore
// changes the pixel read back.
constexpr Colour kTarget = 0x40102030u; // alpha 0x40 over a dark colour
constexpr Colour kSource = 0x80FF0000u; // half-transparent blue
// The colour of kTarget with full alpha. The 24-bit pictures start from it, and their expected
// pixels all have alpha 0xFF.
constexpr Colour kOpaqueTarget = 0xFF102030u;

// Channel-wise comparison allowing a rounding difference of one.
::testing::AssertionResult NearColour(Colour actual, Colour expected) {
  // Takes red, green, blue and alpha in turn. The channels are compared one by one because a
  // difference of one in blue is 0x10000 in the whole number.
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > 1) {
      return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not 0x" << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

// Half of kSource's blue over kTarget's colour.
constexpr Colour kBlendedColour = 0x00881018u;

// One mode with the result of drawing kSource over kTarget, or over kOpaqueTarget at 24 bits.
struct ModeCase {
  int Mode;
  Colour On32; // the pixel of a 32-bit picture afterwards
  Colour On24; // the pixel of a 24-bit picture afterwards
};
// Default and transparent modes take the source's colour and keep the target's alpha, the alpha
// mode does the reverse, and the all-channels mode takes both. Blending mixes by the source's
// alpha, 0x80 of 0xFF: blue 0x10 + (0xFF - 0x10) * 128 / 255 gives 0x88, green 0x20 falls to 0x10
// and red 0x30 to 0x18. The target's alpha stays, so a 32-bit picture ends at 0x40881018.
const ModeCase kModeCases[] = {
    {runtime::DrawingModeDefault, 0x40FF0000u, 0xFFFF0000u},
    {runtime::DrawingModeTransparent, 0x40FF0000u, 0xFFFF0000u},
    {runtime::DrawingModeAlphaChannel, 0x80102030u, kOpaqueTarget},
    {runtime::DrawingModeAlphaBlend, 0x40000000u | kBlendedColour, 0xFF000000u | kBlendedColour},
    {runtime::DrawingModeAllChannels, 0x80FF0000u, 0xFFFF0000u},
};

// The raster operations that write one colour, each covering pixel (2, 2).
struct ShapeCase {
  const char *Name;
  // Takes the colour alone; the position is fixed in each entry so that one check of pixel (2, 2)
  // serves them all.
  std::function<void(Colour)> Draw;
};
const ShapeCase kShapes[] = {
    {"Plot", [](Colour c) { runtime::Plot(2, 2, c); }},
    {"DrawBox", [](Colour c) { runtime::DrawBox(1, 1, 3, 3, c); }},
    {"DrawLineBetween", [](Colour c) { runtime::DrawLineBetween(0, 2, 4, 2, c); }},
    {"DrawCircle", [](Colour c) { runtime::DrawCircle(2, 2, 1, c); }},
    {"DrawEllipse", [](Colour c) { runtime::DrawEllipse(2, 2, 2, 1, c); }},
    {"FloodFillArea", [](Colour c) { runtime::FloodFillArea(2, 2, -1, c); }},
};

// Five modes, six shapes and two depths make 60 checks. Each gets a new picture, since blending
// over an earlier result would give another colour.
TEST(DrawingModesTest, ShapesWriteTheChannelsTheModeSays) {
  for (const ModeCase &mode : kModeCases) {
    for (const ShapeCase &shape : kShapes) {
      {
        // The block ends this drawing before the 24-bit picture is opened. EndDrawing takes no
        // picture, so two fixtures alive at once would get in each other's way.
        PictureOnTarget picture(5, 5, runtime::kImageDepth32, kTarget);
        runtime::SetDrawingMode(mode.Mode);
        shape.Draw(kSource);
        EXPECT_TRUE(NearColour(picture.at(2, 2), mode.On32)) << shape.Name << " mode " << mode.Mode << " 32";
      }
      {
        // With the alpha mode the expected pixel is kOpaqueTarget itself: at 24 bits such a
        // drawing leaves no trace.
        PictureOnTarget picture(5, 5, runtime::kImageDepth24, kOpaqueTarget);
        runtime::SetDrawingMode(mode.Mode);
        shape.Draw(kSource);
        EXPECT_TRUE(NearColour(picture.at(2, 2), mode.On24)) << shape.Name << " mode " << mode.Mode << " 24";
      }
    }
  }
}

TEST(DrawingModesTest, ModeZeroKeepsTheColourOfFullyTransparentPixelsAndTheirAlpha) {
  PictureOnTarget picture(3, 1, runtime::kImageDepth32, 0x00FFFFFFu);
  // No mode is set here, so the test relies on a newly opened drawing being in mode zero. Opaque
  // red lands as 0x000000FF: the colour is stored although alpha stays 0, which a format with
  // premultiplied colours could not hold.
  runtime::Plot(0, 0, 0xFF0000FFu);
  EXPECT_EQ(picture.at(0, 0), 0x000000FFu);
  EXPECT_EQ(picture.at(1, 0), 0x00FFFFFFu);
  // Clearing a sprite picture to transparent white takes all four channels.
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  // Blending would not do for clearing, because a source with alpha 0 changes nothing there.
  runtime::DrawBox(0, 0, 3, 1, 0x00FFFFFFu);
  EXPECT_EQ(picture.at(0, 0), 0x00FFFFFFu);
}

TEST(DrawingModesTest, BlendingWithOutlinesCombines) {
  PictureOnTarget picture(5, 5, runtime::kImageDepth32, kTarget);
  // The flags are joined by OR: one says how a pixel is written, the other which pixels are. (0,
  // 2) lies on the left edge and is blended, while (2, 2) lies inside and must keep kTarget
  // exactly.
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend | runtime::DrawingModeOutlined);
  runtime::DrawBox(0, 0, 5, 5, kSource);
  EXPECT_TRUE(NearColour(picture.at(0, 2), 0x40000000u | kBlendedColour));
  EXPECT_EQ(picture.at(2, 2), kTarget);
}

// The pixels that a black "H" covers completely (drawn without anti-aliasing).
std::vector<QPoint> InkOfLetter(int font) {
  PictureOnTarget probe(40, 40, runtime::kImageDepth32, PictureOnTarget::kWhite);
  runtime::SetDrawingFont(runtime::GetFontHandle(font));
  // Same font, position and picture size as in the test that uses the points, so they fit its
  // pictures without shifting.
  runtime::DrawTextAt(2, 2, "H", 0xFF000000u);
  return testsupport::InkPoints(probe.image(), PictureOnTarget::kWhite);
}

TEST(DrawingModesTest, TextWritesTheChannelsTheModeSays) {
  const int font = runtime::MakeFont(runtime::kAnyNumber, "Arial", 18);
  const std::vector<QPoint> ink = InkOfLetter(font);
  // Guards ink[0] below, and fails early when the font draws next to nothing.
  ASSERT_GT(ink.size(), 10u);
  for (const ModeCase &mode : kModeCases) {
    PictureOnTarget picture(40, 40, runtime::kImageDepth32, kTarget);
    runtime::SetDrawingFont(runtime::GetFontHandle(font));
    runtime::SetDrawingMode(mode.Mode);
    runtime::DrawTextAt(2, 2, "H", kSource);
    // The points come row by row, so ink[0] is the leftmost pixel of the letter's top row. The
    // probe found it fully black, so it takes the source colour undiluted by anti-aliasing.
    EXPECT_TRUE(NearColour(picture.at(ink[0].x(), ink[0].y()), mode.On32)) << "mode " << mode.Mode;
    EXPECT_EQ(picture.at(39, 39), kTarget) << "mode " << mode.Mode;
  }
  // Each picture ended its drawing within its round of the loop, so no drawing is open when the
  // font goes.
  runtime::DisposeFont(font);
}

TEST(DrawingModesTest, TextBackColourOnlyInModeZero) {
  const int font = runtime::MakeFont(runtime::kAnyNumber, "Arial", 18);
  for (const int mode : {runtime::DrawingModeDefault, runtime::DrawingModeTransparent}) {
    PictureOnTarget picture(40, 40);
    runtime::SetDrawingFont(runtime::GetFontHandle(font));
    runtime::SetDrawingMode(mode);
    // The last argument is the back colour, opaque green. Default mode fills the text's cell with
    // it; transparent mode leaves the white of the picture.
    runtime::DrawTextAt(2, 2, "H", 0xFF000000u, 0xFF00FF00u);
    const bool back = picture.at(3, 3) == 0xFF00FF00u; // inside the cell, left of the stem
    EXPECT_EQ(back, mode == runtime::DrawingModeDefault) << mode;
    // First column past the cell: a width of 13 would cover columns 2 to 14, and column 15 must
    // still be white. Measuring names no font, so it has to follow SetDrawingFont.
    const int right = 2 + runtime::MeasureTextWidth("H");
    const int bottom = 2 + runtime::MeasureTextHeight("H");
    EXPECT_EQ(picture.at(right, 3), PictureOnTarget::kWhite);  // the cell ends at its advance
    EXPECT_EQ(picture.at(3, bottom), PictureOnTarget::kWhite); // and at ascent + descent
  }
  runtime::DisposeFont(font);
}

TEST(DrawingModesTest, PicturesCopyOpaqueBlendByTheirAlphaOrCopyChannels) {
  const int source = runtime::MakeImage(runtime::kAnyNumber, 2, 1, runtime::kImageDepth32);
  QImage &pixels = *runtime::GetImageHandle(source);
  // Written straight into the image, past any drawing mode, so that alpha and colour both arrive
  // as given.
  pixels.setPixel(0, 0, runtime::ColourToQRgb(kSource));
  pixels.setPixel(1, 0, runtime::ColourToQRgb(0x00FF0000u)); // fully transparent blue
  struct Case {
    int Mode;
    Colour First, Second;
  };
  // The second pixel, with alpha 0, tells the modes apart: default mode copies its blue
  // regardless, blending leaves the target alone, and the alpha mode carries over just the 0,
  // giving 0x00102030.
  const Case cases[] = {
      {runtime::DrawingModeDefault, 0x40FF0000u, 0x40FF0000u},
      {runtime::DrawingModeAlphaBlend, 0x40000000u | kBlendedColour, kTarget},
      {runtime::DrawingModeAllChannels, kSource, 0x00FF0000u},
      {runtime::DrawingModeAlphaChannel, 0x80102030u, 0x00102030u},
  };
  for (const Case &c : cases) {
    // One pixel wider than the source, to show that the copy stops at the source's edge.
    PictureOnTarget picture(3, 1, runtime::kImageDepth32, kTarget);
    runtime::SetDrawingMode(c.Mode);
    runtime::DrawImageAt(runtime::GetImageHandle(source), 0, 0);
    EXPECT_TRUE(NearColour(picture.at(0, 0), c.First)) << "mode " << c.Mode;
    EXPECT_TRUE(NearColour(picture.at(1, 0), c.Second)) << "mode " << c.Mode;
    EXPECT_EQ(picture.at(2, 0), kTarget);
  }
  runtime::DisposeImage(source);
}

} // namespace
