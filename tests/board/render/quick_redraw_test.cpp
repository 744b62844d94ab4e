// The quick mode over the page cache and the full refresh that renews the cache: the
// marker tools' points and previews, the timber preview's colours, the three-point curve,
// and which sprites a refresh parks.
#include "board/board_globals.h"
#include "board/render/quick_redraw.h"
#include "board/tools/boxes/picture_box.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "shell/line_types.h"
#include "tests/board/board_fixture.h"

namespace {

using boardtest::BoardTest;
namespace Names = shell::BoardItemNames;
namespace Modes = shell::WorkModeCodes;

class QuickRedraw : public BoardTest {
public:
  void SetUp() override {
    BoardTest::SetUp();
    runtime::CreateComboBoxControl(shell::ControlNumbers::LineStyleCombo, 0, 0, 50, 20);
    for (int entry = 0; entry < 7; ++entry) {
      runtime::AddControlItem(shell::ControlNumbers::LineStyleCombo, entry, QString::number(entry));
    }
    runtime::CreateCheckBoxControl(shell::ControlNumbers::MoveLineCheck, 0, 0, 50, 20, QString());
    // Each test lays out its own sprites (a name is unique within the list).
    for (const shell::BoardSprite &sprite : shell::BoardSprites) {
      runtime::DisposeImage(sprite.Image);
    }
    shell::BoardSprites = shell::BoardSpriteList();
  }
  static shell::BoardSprite &AddSprite(QStringView name, float x, float y) {
    runtime::StepToLastElement(shell::BoardSprites);
    shell::BoardSprite *sprite = runtime::AddElementAfterCurrent(shell::BoardSprites);
    sprite->Name = name.toString();
    sprite->Image = runtime::MakeImage(runtime::kAnyNumber, 10, 10, runtime::kImageDepth32);
    sprite->X = x;
    sprite->Y = y;
    sprite->Width = 10;
    sprite->Height = 10;
    return *sprite;
  }
  static void Quick() {
    shell::Globals.QuickRedraw = 1;
    board::RedrawBoard(boardtest::kCanvas, shell::BoardSprites);
  }
};

TEST_F(QuickRedraw, DrawsThePageCacheUnderTheFeedback) {
  runtime::BeginDrawing(runtime::GetImageDrawTarget(shell::ImageNumbers::PageCache));
  runtime::DrawBox(0, 0, 2000, 2000, 0xFF123456u);
  runtime::EndDrawing();
  Quick();
  EXPECT_EQ(Pixel(0, 0), qRgb(0x56, 0x34, 0x12));
  EXPECT_EQ(Pixel(Canvas().width() - 1, Canvas().height() - 1), qRgb(0x56, 0x34, 0x12));
}

TEST_F(QuickRedraw, TheMarkerLinePreviewFollowsTheMarkersOfTheSameRedraw) {
  shell::Globals.WorkMode = Modes::MarkerLine;
  shell::Globals.DrawColour = boardtest::kRed;
  runtime::SetControlState(shell::ControlNumbers::LineStyleCombo, 1);
  AddSprite(Names::SegmentStartMarker, 100, 100);
  AddSprite(Names::SegmentEndMarker, 300, 200);
  board::MarkerFrom = board::MarkerTo = {}; // the markers themselves say where the preview runs
  Quick();
  EXPECT_EQ(Pixel(205, 180), qRgb(255, 0, 0)) << "the preview between the markers";
  EXPECT_GT(qGreen(Pixel(50, 130)), qRed(Pixel(50, 130))) << "the green line through the start marker";
  EXPECT_GT(qRed(Pixel(50, 230)), qGreen(Pixel(50, 230))) << "the magenta line through the end marker";
}

// The eaves and gable lines run between the marker points (105, 130) and (305, 130), in the
// colour of their line type; the draw colour stays the user's.
TEST_F(QuickRedraw, TheTimberPreviewDrawsInTheColourOfItsLineType) {
  shell::Globals.WorkMode = Modes::Timber;
  shell::Globals.DrawColour = boardtest::kRed;
  AddSprite(Names::SegmentStartMarker, 100, 100);
  AddSprite(Names::SegmentEndMarker, 300, 100);
  for (const auto &[state, colour] : {std::pair{1, qRgb(0x99, 0, 0)}, std::pair{2, qRgb(0, 0x99, 0)}}) {
    runtime::SetControlState(shell::ControlNumbers::LineStyleCombo, state);
    Quick();
    EXPECT_EQ(Pixel(205, 130), colour) << state;
    EXPECT_EQ(shell::Globals.DrawColour, boardtest::kRed) << state;
  }
}

// The curve runs through C twice; drawing it leaves the hidden handle's point as it was.
TEST_F(QuickRedraw, AThreePointCurveIgnoresWhereItsSecondHandleStands) {
  shell::Globals.WorkMode = Modes::Curve;
  shell::Globals.ActiveSpriteName = Names::CurveHandleA.toString();
  AddSprite(Names::CurveHandleA, 100, 100);
  board::CurvePointCount = 3;
  board::CurveHandlePoints = {{{100, 300}, {400, 100}, {200, 200}, {300, 300}}};
  runtime::SetControlState(shell::ControlNumbers::LineStyleCombo, shell::LineTypeStates::ThinLine);
  Quick();
  EXPECT_FLOAT_EQ(board::CurveHandlePoints[1].X, 400);
  EXPECT_FLOAT_EQ(board::CurveHandlePoints[1].Y, 100);
  EXPECT_TRUE(Inked(100, 300));
  EXPECT_TRUE(Inked(200, 225)) << "the curve's middle, with B on C";
  board::CurvePointCount = 4;
}

TEST_F(QuickRedraw, ARefreshParksSpritesAtTheTopButNotTheGuideRulersAndKeepsTheTapesInView) {
  shell::BoardSprite &tape = AddSprite(Names::TopTapeMeasure, 10, 10);
  shell::BoardSprite &ruler = AddSprite(Names::HorizontalGuideRuler, 50, 50);
  shell::BoardSprite &setSquare = AddSprite(Names::SetSquare, 70, 0);
  board::RefreshBoardFull();
  // Parked below the sheet, the render's page background brings the tape back to the top
  // edge of the view (scrolled to 0 here).
  EXPECT_FLOAT_EQ(tape.X, 0);
  EXPECT_FLOAT_EQ(tape.Y, 0);
  EXPECT_FLOAT_EQ(ruler.X, 50);
  EXPECT_FLOAT_EQ(ruler.Y, 50);
  EXPECT_FLOAT_EQ(setSquare.Y, 2 * shell::Globals.SheetHeight);
  EXPECT_EQ(shell::Globals.QuickRedraw, 1);
}

TEST_F(QuickRedraw, TheSpriteInUseIsLeftOutOfThePageCacheAndPutBack) {
  shell::BoardSprite &setSquare = AddSprite(Names::SetSquare, 200, 200);
  runtime::BeginDrawing(runtime::GetImageDrawTarget(setSquare.Image));
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  runtime::DrawBox(0, 0, 10, 10, 0xFF0000FFu);
  runtime::EndDrawing();
  shell::Globals.ActiveSpriteName = Names::SetSquare.toString();
  board::RefreshBoardFull();
  EXPECT_NE(runtime::ColourToQRgb(runtime::GetImageHandle(shell::ImageNumbers::PageCache)->pixel(205, 205)),
            qRgb(0, 0, 255));
  EXPECT_FLOAT_EQ(setSquare.X, 200);
  EXPECT_FLOAT_EQ(setSquare.Y, 200);
  EXPECT_EQ(Pixel(205, 205), qRgb(255, 0, 0)) << "the quick redraw shows it over the cache";
}

TEST_F(QuickRedraw, TheFillModeAndTheObjectSearchKeepTheFullRender) {
  for (const std::uint8_t mode : {Modes::ColourFill, Modes::ObjectSearch}) {
    shell::Globals.WorkMode = mode;
    board::RefreshBoardFull();
    EXPECT_EQ(shell::Globals.QuickRedraw, 0) << int(mode);
  }
}

// While a picture or a formula is placed on a script page the cache holds only the empty
// sheet; any other element kind renders the page into it.
TEST_F(QuickRedraw, PlacingAScriptGraphicOrFormulaCachesTheEmptySheet) {
  namespace Kinds = shell::ScriptElementKindCodes;
  UseSheet({shell::DocumentTypeCodes::Script, shell::PaperStyleCodes::Plain, 5});
  const std::int32_t text = Add(shell::ObjectKindCodes::ScriptText, 100, 100).Id;
  const int h = runtime::RoundToInteger(shell::Globals.SheetBorder / 2);
  runtime::EmptyList(shell::BoardSprites); // the tapes would lie over the probed border
  struct Case {
    int Kind;
    bool Rendered;
  };
  for (const Case c : {Case{Kinds::Graphic, false}, Case{Kinds::Formula, false}, Case{Kinds::Text, true}}) {
    shell::Globals.ScriptElementKind = c.Kind;
    runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas));
    runtime::DrawBox(0, 0, 2000, 2000, 0xFF123456u);
    runtime::EndDrawing();
    std::vector<std::int32_t> drawn;
    board::DrawnObjectTrace = &drawn;
    board::RefreshBoardFull();
    board::DrawnObjectTrace = nullptr;
    EXPECT_EQ(drawn, c.Rendered ? std::vector<std::int32_t>{text} : std::vector<std::int32_t>{}) << c.Kind;
    const QImage *cache = runtime::GetImageHandle(shell::ImageNumbers::PageCache);
    EXPECT_EQ(cache->pixel(0, 0), qRgb(241, 237, 235)) << c.Kind;
    EXPECT_EQ(cache->pixel(h + 5, h + 5), qRgb(255, 255, 255)) << c.Kind;
    EXPECT_EQ(Pixel(h + 5, h + 5), qRgb(255, 255, 255)) << "the board shows the cache " << c.Kind;
  }
}

// A script graphic's box is kept within the sheet less its borders, plus the picture's
// inset, by the picture box's steps (the quick redraw only draws it); a board picture box
// keeps its size.
TEST_F(QuickRedraw, APictureBoxStepCutsAScriptGraphicBackToThePage) {
  namespace Kinds = shell::ScriptElementKindCodes;
  UseSheet({shell::DocumentTypeCodes::Script, shell::PaperStyleCodes::Plain, 5});
  shell::Globals.WorkMode = Modes::PictureBox;
  const auto &g = shell::Globals;
  const float inset = 4 * g.CellPixels / 5;
  struct Case {
    int Kind;
    float Width, Height, WantWidth, WantHeight;
  };
  const float wide = g.SheetWidth, high = g.SheetHeight;
  const float maxWidth = wide - 2 * g.SheetBorder, maxHeight = high - 2 * g.SheetBorder;
  for (const Case c :
       {Case{Kinds::Graphic, wide, high, maxWidth + inset, maxHeight + inset},
        Case{Kinds::Graphic, maxWidth, 50, maxWidth, 50}, Case{Kinds::Text, wide, high, wide, high}}) {
    shell::Globals.ScriptElementKind = c.Kind;
    shell::BoardSprite &box = AddSprite(Names::PictureBox, 10, 10);
    box.Width = c.Width;
    box.Height = c.Height;
    board::KeepPictureBoxOnPage();
    EXPECT_FLOAT_EQ(box.Width, c.WantWidth) << c.Kind;
    EXPECT_FLOAT_EQ(box.Height, c.WantHeight) << c.Kind;
    runtime::EmptyList(shell::BoardSprites);
  }
}

} // namespace
