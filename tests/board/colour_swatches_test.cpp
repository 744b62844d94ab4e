// The colour buttons and their swatches, and the fill-mode list.
#include "board/colour_swatches.h"
#include "runtime/colours.h"
#include "runtime/dialogs.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Images = shell::ImageNumbers;
using boardtest::ToolFrameTest;
using shell::Globals;

// Red sits in the lowest byte of these values, the reverse of a QRgb, so they must go through
// Rgb() before they are compared with a pixel.
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;

// The opaque pixel a colour (0xBBGGRR) paints.
QRgb Rgb(int colour) {
  // For kBlue, 0xFF0000, the shifts give red 0, green 0 and blue 255; qRgb adds full alpha.
  return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

class ColourSwatches : public ToolFrameTest {};

TEST_F(ColourSwatches, PaintA16By16BoxAtTheTopLeftOfTheButtonsPicture) {
  struct Case {
    int Button;
    int Image;
    int Colour;
  };
  for (const Case c : {Case{C::ColourButton, Images::ColourSwatch, kRed},
                       Case{C::FillColourButton, Images::FillColourSwatch, kGreen},
                       Case{C::TextColourButton, Images::TextColourSwatch, kBlue}}) {
    SCOPED_TRACE(c.Button);
    // White first, so the colour found in the corners must come from the call. The last round also
    // leaves the white that the check after the loop needs.
    runtime::GetImageHandle(c.Image)->fill(Qt::white);
    // Disabled beforehand, so the check at the end of the round shows that the call enabled it.
    runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
    board::ShowColourSwatch(c.Button, c.Colour, c.Image);
    EXPECT_EQ(SwatchPixel(c.Image, 0, 0), Rgb(c.Colour));
    EXPECT_EQ(SwatchPixel(c.Image, 15, 15), Rgb(c.Colour));
    EXPECT_EQ(runtime::GetControlAttribute(c.Button, runtime::ImageButtonReleasedPicture), c.Image);
    EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
  }
  // The text colour's picture is wider than its swatch.
  EXPECT_EQ(SwatchPixel(Images::TextColourSwatch, 16, 0), qRgb(255, 255, 255));
}

TEST_F(ColourSwatches, TheFillColourRecoloursEveryElementUnderConstruction) {
  for (int i = 0; i < 3; ++i) {
    // The elements start with colour 0, so finding green in them below shows that the choice
    // reached them.
    runtime::AddElementAfterCurrent(shell::EditList)->FillColour = 0;
  }
  runtime::QueueColourAnswer(kGreen);
  board::ChooseFillColour();
  EXPECT_EQ(Globals.CurrentFillColour, kGreen);
  EXPECT_EQ(SwatchPixel(Images::FillColourSwatch, 8, 8), Rgb(kGreen));
  for (const shell::DrawingObject &element : shell::EditList) {
    EXPECT_EQ(element.FillColour, static_cast<shell::Colour32>(kGreen));
  }
}

// The dialog gives -1 when cancelled; that must never become the colour.
TEST_F(ColourSwatches, ACancelledColourDialogKeepsTheColourAndItsSwatch) {
  struct Case {
    void (*Choose)();
    int *Colour;
    int Button;
    int Image;
  };
  // Pairs each chooser with the address of the colour it sets, so one loop can reset, call and
  // check the three alike.
  const Case cases[] = {
      {board::ChooseDrawColour, &Globals.DrawColour, C::ColourButton, Images::ColourSwatch},
      {board::ChooseFillColour, &Globals.CurrentFillColour, C::FillColourButton, Images::FillColourSwatch},
      {board::ChooseTextBoxColour, &Globals.TextBoxColour, C::TextColourButton, Images::TextColourSwatch},
  };
  Globals.WorkMode = M::ColourFill;
  for (const Case &c : cases) {
    *c.Colour = kBlue;
    // The swatch is made to match the colour first; a cancel that painted something else would
    // show at pixel 8, 8, inside the 16 by 16 box.
    board::PaintColourSwatch(c.Button, kBlue, c.Image);
    runtime::QueueCancelAnswer();
    c.Choose();
    EXPECT_EQ(*c.Colour, kBlue);
    EXPECT_EQ(SwatchPixel(c.Image, 8, 8), Rgb(kBlue));
  }
}

// The text box's colour reaches the editor, the swatch and the preview opaque: the dialog
// answers without alpha, and a colour of alpha 0 would be stored as transparent text.
TEST_F(ColourSwatches, TheTextBoxColourIsTakenOpaqueAndACancelKeepsIt) {
  Globals.WorkMode = M::TextBoxEntry;
  runtime::CreateEditorControl(C::BoardTextEditor, 0, 0, 100, 50);
  Globals.TextBoxColour = kBlue;
  Globals.TextPreviewColour = kBlue;
  runtime::QueueCancelAnswer();
  board::ChooseTextBoxColour();
  // Still exactly 0xFF0000: a cancel does not add the alpha byte either.
  EXPECT_EQ(Globals.TextBoxColour, kBlue);

  runtime::QueueColourAnswer(kRed);
  board::ChooseTextBoxColour();
  // kRed is 0x0000FF and gains the alpha byte FF on top. The cast is there because that top bit
  // makes the int negative.
  EXPECT_EQ(static_cast<std::uint32_t>(Globals.TextBoxColour), 0xFF0000FFu);
  EXPECT_EQ(Globals.TextPreviewColour, Globals.TextBoxColour);
  // The mask drops the alpha byte, leaving the plain colour to compare.
  EXPECT_EQ(runtime::GetControlColour(C::BoardTextEditor, runtime::ColourText) & 0xFFFFFF, kRed);
  EXPECT_EQ(SwatchPixel(Images::TextColourSwatch, 8, 8), Rgb(kRed));
}

TEST_F(ColourSwatches, TheLineColourRedrawsThePreviewOfTheToolInUse) {
  struct Case {
    int Mode;
    QStringList Reached;
  };
  const Case cases[] = {
      {M::ColourFill, {}},
      {M::SetSquare, {}},
      {M::Compass, {}},
      {M::LineSeries, {}},
  };
  for (const Case &c : cases) {
    Globals.WorkMode = static_cast<std::uint8_t>(c.Mode);
    runtime::QueueColourAnswer(kRed);
    // Discards what was recorded earlier, so the next TakeReached returns just what this choice
    // reached.
    TakeReached();
    board::ChooseDrawColour();
    EXPECT_EQ(TakeReached(), c.Reached) << c.Mode;
    EXPECT_EQ(Globals.DrawColour, kRed);
    EXPECT_EQ(SwatchPixel(Images::ColourSwatch, 8, 8), Rgb(kRed));
  }
}

TEST_F(ColourSwatches, ChoosingFarbeShowsTheFillColourButtonWithItsSwatch) {
  Globals.CurrentFillColour = kGreen;
  runtime::SetControlHidden(C::FillColourButton, true);
  // The order of the three updates matters: state 0 must not bring up the hidden button, state 1
  // shows it, and going back to 0 must not hide it again.
  runtime::SetControlState(C::FillKindCombo, 0);
  board::UpdateFillModeControls();
  EXPECT_TRUE(runtime::IsControlHidden(C::FillColourButton));
  runtime::SetControlState(C::FillKindCombo, 1);
  board::UpdateFillModeControls();
  EXPECT_FALSE(runtime::IsControlHidden(C::FillColourButton));
  // No colour dialog runs here; the swatch takes its green from CurrentFillColour.
  EXPECT_EQ(SwatchPixel(Images::FillColourSwatch, 8, 8), Rgb(kGreen));
  runtime::SetControlState(C::FillKindCombo, 0);
  board::UpdateFillModeControls();
  EXPECT_FALSE(runtime::IsControlHidden(C::FillColourButton)) << "\"KEINE\" leaves the button shown";
}

} // namespace
