// The full render: the order of its passes (money by piece code, series, lines, fills,
// pictures, guide lines, the rest with thin lines again), visibility, script pages, the
// layer view with its veil, and the clip of the drawing area per document type.
#include "runtime/images.h"
#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"
#include "tests/board/sheet_resources.h"

#include <QRect>
#include <cmath>
#include <vector>

namespace {

using boardtest::BoardTest;
using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;
namespace Doc = shell::DocumentTypeCodes;
namespace Paper = shell::PaperStyleCodes;

// Returns the ids in the order they were drawn, so an object drawn in two passes appears twice.
std::vector<std::int32_t> RenderTrace() {
  std::vector<std::int32_t> trace;
  board::DrawnObjectTrace = &trace;
  BoardTest::Render();
  // The trace pointer refers to a local vector and must be taken back before returning, or a later
  // render would write to a vector that no longer exists.
  board::DrawnObjectTrace = nullptr;
  return trace;
}

// Codes above 100 sort by the code less 100. Sorted by the plain number, 115 and 101 would come
// first; here 115 ranks with 15 and 101 with 1, and equal ranks keep their list order.
TEST_F(BoardTest, MoneyPiecesAreDrawnLargestCodeFirstWithTurnedPiecesByTheirFront) {
  std::vector<std::int32_t> ids;
  for (const float code : {1.0f, 15.0f, 101.0f, 3.0f, 115.0f}) {
    DrawingObject &piece = Add(K::MoneyPiece, 200, 200);
    piece.Value = code;
    ids.push_back(piece.Id);
  }
  // 15 and its back side 115 first (list order), then 3, then 1 and 101.
  EXPECT_EQ(RenderTrace(), (std::vector<std::int32_t>{ids[1], ids[4], ids[3], ids[0], ids[2]}));
}

// The objects are added in another order than they are drawn, so the trace shows the passes and
// not the list. The wide dashed line comes in the last pass, not with the thin and wide solid
// lines.
TEST_F(BoardTest, PassesRunByKindWithThinLinesTwice) {
  const std::int32_t thin = Add(K::ThinLine, 100, 200, 300, 200).Id;
  const std::int32_t dashed = Add(K::WideDashedLine, 100, 220, 300, 220).Id;
  const std::int32_t guide = Add(K::VerticalGuideLine, 150, 100, 0, 300).Id;
  const std::int32_t fill = Add(K::ColourFill, 120, 120).Id;
  DrawingObject &curveHead = Add(K::CurveSeriesSegment, 0, 0);
  // A record whose group id is its own id is the head of its series; the trace expects the head's
  // id for the series. Both references are still read after further Adds, so the object list must
  // not move its records when it grows.
  curveHead.GroupId = curveHead.Id;
  DrawingObject &lineHead = Add(K::LineSeriesSegment, 0, 0);
  lineHead.GroupId = lineHead.Id;
  const std::int32_t broad = Add(K::WideSolidLine, 100, 240, 300, 240).Id;
  EXPECT_EQ(RenderTrace(),
            (std::vector<std::int32_t>{lineHead.Id, curveHead.Id, thin, broad, fill, guide, thin, dashed}));
}

// The one visible thin line appears twice because thin lines have two passes. The script text is
// neither suppressed nor hidden: it is left out because no pass of an ordinary page takes its
// kind.
TEST_F(BoardTest, SuppressedAndHiddenObjectsAreSkippedAndUnpassedKindsNeverDrawn) {
  Add(K::ThinLine, 100, 200, 300, 200).Suppressed = 1;
  Add(K::ThinLine, 100, 210, 300, 210).ViewHidden = 1;
  Add(K::ScriptText, 100, 220, 300, 220);
  const std::int32_t shown = Add(K::ThinLine, 100, 230, 300, 230).Id;
  EXPECT_EQ(RenderTrace(), (std::vector<std::int32_t>{shown, shown}));
}

TEST_F(BoardTest, AScriptPageDrawsItsKindsInOnePassWithoutFrame) {
  UseSheet({Doc::Script, Paper::Plain, 5});
  const std::int32_t text = Add(K::ScriptText, 100, 100).Id;
  // Left out of the expected trace, because a thin line is not among the kinds a script page
  // draws.
  Add(K::ThinLine, 100, 200, 300, 200);
  DrawingObject &hidden = Add(K::Picture, 100, 100);
  hidden.ViewHidden = 1; // the View filters do not apply on script pages
  // Unlike the View filters, suppression does count on a script page, so this section must not
  // appear.
  Add(K::ScriptSection, 100, 100).Suppressed = 1;
  // Emptied right before the render, so an earlier frame cannot cause the check below to fail.
  runtime::ClearSeamsHit();
  EXPECT_EQ(RenderTrace(), (std::vector<std::int32_t>{text, hidden.Id}));
  EXPECT_FALSE(runtime::SeamsHit().contains(QStringLiteral("DrawSheetFrame")));
}

// An A3 title block puts the A3 margins (4 cells left, 2 at the top) in force: the frame of
// the same render stands on them, and the board keeps them for its tools.
TEST_F(BoardTest, AnA3TitleBlockPutsItsMarginsInForceForTheFrameAndTheBoard) {
  // The title block's resources and fields have to exist before the render that draws it.
  boardtest::MakeSheetStartUpResources();
  boardtest::MakeTitleBlockFields();
  UseSheet({Doc::A3LandscapeBlank, Paper::BlankDrawingSheet, 5});
  auto &g = shell::Globals;
  g.AssignmentOpen = 1;
  const float c = g.CellPixels;
  // The starting margins are the expected ones swapped, 2 and 4 cells instead of 4 and 2, so
  // neither value can be right by having been left alone.
  g.MarginLeft = 2 * c; // a printer's landscape page
  g.MarginTop = 4 * c;
  Render();
  EXPECT_EQ(g.MarginLeft, 4 * c);
  EXPECT_EQ(g.MarginTop, 2 * c);
  // With the sheet starting at 30 and 15 pixels per cell, the frame's left edge is at 30 + 60 = 90
  // and its top edge at 30 + 30 = 60.
  const int frameLeft = static_cast<int>(std::lround(g.SheetBorder / 2 + 4 * c));
  const int frameTop = static_cast<int>(std::lround(g.SheetBorder / 2 + 2 * c));
  // Half the sheet's height, to meet the left edge well away from the corners.
  const int middle = static_cast<int>(std::lround(g.SheetBorder / 2 + g.SheetHeight / 2));
  EXPECT_EQ(Pixel(frameLeft, middle), 0xFF000000u);
  // The top margin position serves merely as a distance here: it moves the sample right of the
  // corner, to x 150, onto the top edge.
  EXPECT_EQ(Pixel(frameLeft + frameTop, frameTop), 0xFF000000u);
}

// Puts one thin line on each of the layers 0, 1 and 2, at y 200, 300 and 400, and a suppressed one
// on layer 0 that no trace may contain. Layer 1 is current and viewed.
class LayerView : public BoardTest {
public:
  void SetUp() override {
    BoardTest::SetUp();
    lower_ = Add(K::ThinLine, 100, 200, 300, 200).Id;
    current_ = Add(K::ThinLine, 100, 300, 300, 300).Id;
    higher_ = Add(K::ThinLine, 100, 400, 300, 400).Id;
    Add(K::ThinLine, 100, 250, 300, 250).Suppressed = 1;
    // Layers are given by walking the list, so this order has to match the order of the Adds
    // above. The fourth step reaches the suppressed line.
    auto layer = shell::ObjectList.items().begin();
    (layer++)->Layer = 0;
    (layer++)->Layer = 1;
    (layer++)->Layer = 2;
    layer->Layer = 0;
    shell::Globals.CurrentLayer = 1;
    shell::Globals.LayerView = 1;
  }
  std::int32_t lower_ = 0, current_ = 0, higher_ = 0;
};

TEST_F(LayerView, ShowsLowerLayersUnderTheVeilAndNeverHigherOnes) {
  EXPECT_EQ(RenderTrace(), (std::vector<std::int32_t>{lower_, current_}));
  // A point on the lower line. It must be paler than the black of the current layer but not quite
  // white: the veil dims the line without wiping it out.
  const QRgb veiled = Pixel(200, 200);
  EXPECT_GT(qRed(veiled), 200) << "the lower layer lies under the white veil";
  EXPECT_LT(qRed(veiled), 255);
  EXPECT_EQ(Pixel(200, 300), qRgb(0, 0, 0)) << "the current layer over the veil";
  EXPECT_GT(board::WhiteVeilImage, 0);
}

TEST_F(LayerView, TheOpaqueViewShowsOnlyTheCurrentLayerWithoutVeil) {
  Check(shell::ItemNumbers::OpaqueLayerView);
  EXPECT_EQ(RenderTrace(), (std::vector<std::int32_t>{current_}));
  // A point of empty paper. Pure white shows that nothing tints the sheet in this view.
  EXPECT_EQ(Pixel(400, 150), qRgb(255, 255, 255));
  EXPECT_EQ(board::WhiteVeilImage, 0);
}

// The lowest layer has nothing below it to dim: a page opened on it shows its sheet and
// objects unveiled.
TEST_F(LayerView, TheLowestLayerIsShownWithoutVeil) {
  // Current and viewed layer are moved down together; the lines on layers 1 and 2 are then higher
  // ones and stay out of the trace.
  shell::Globals.CurrentLayer = 0;
  shell::Globals.LayerView = 0;
  EXPECT_EQ(RenderTrace(), (std::vector<std::int32_t>{lower_}));
  EXPECT_EQ(Pixel(200, 200), qRgb(0, 0, 0));
  EXPECT_EQ(board::WhiteVeilImage, 0);
}

// The fixture's lines would be drawn in any other mode, so an empty trace is due to the working
// mode alone.
TEST_F(LayerView, NothingIsDrawnWhileASelectionIsBuiltOrMoved) {
  for (const int mode : {46, 47}) {
    shell::Globals.WorkMode = static_cast<std::uint8_t>(mode);
    EXPECT_TRUE(RenderTrace().empty()) << mode;
  }
}

// Here the higher layer is drawn as well, unlike in the layer view's own render, and the current
// layer comes last, so it lies over the others.
TEST_F(LayerView, TheLayeredPageCacheDrawsEveryOtherLayerButSkipsSuppressedRecords) {
  std::vector<std::int32_t> trace;
  // The trace is set by hand because RenderTrace would run the ordinary render. It has to be taken
  // back afterwards in the same way.
  board::DrawnObjectTrace = &trace;
  board::RedrawBoardWithLayers(boardtest::kCanvas, shell::BoardSprites);
  board::DrawnObjectTrace = nullptr;
  EXPECT_EQ(trace, (std::vector<std::int32_t>{lower_, higher_, current_}));
  EXPECT_EQ(shell::Globals.QuickRedraw, 1);
  EXPECT_EQ(runtime::GetImageWidth(shell::ImageNumbers::PageCache), Canvas().width());
}

// The current layer is drawn after the frame has ended the drawing: it must still reach the
// canvas and the page cache, with the veil over the other layers and without.
TEST_F(LayerView, TheLayeredPageCacheShowsTheCurrentLayerInBothViews) {
  for (const bool opaque : {false, true}) {
    Check(shell::ItemNumbers::OpaqueLayerView, opaque);
    // Wiped before each pass, so the line drawn with the veil cannot pass for the one expected in
    // the opaque view.
    runtime::CanvasBackingImage(boardtest::kCanvas)->fill(Qt::white);
    board::RedrawBoardWithLayers(boardtest::kCanvas, shell::BoardSprites);
    const QImage *cache = runtime::GetImageHandle(shell::ImageNumbers::PageCache);
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->pixel(200, 300), qRgb(0, 0, 0)) << "opaque " << opaque;
    EXPECT_EQ(Pixel(200, 300), qRgb(0, 0, 0)) << "opaque " << opaque;
  }
}

// Expected is in canvas pixels. For A4 landscape the clip starts 2 cells right and 4 down: 30 + 30
// = 60 and 30 + 60 = 90. The three-view sheet takes another 102 pixels off the left: 60 + 102 =
// 162, and the width falls from 831 to 729, so the right edge stays at 891.
struct ClipCase {
  int DocumentType;
  int PaperStyle;
  QRect Expected;
};

class DrawingAreaClips : public BoardTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(DrawingAreaClips, LeaveTheTitleBlockStripsOutside) {
  const ClipCase &c = GetParam();
  UseSheet({c.DocumentType, c.PaperStyle, 5});
  // A page without a clip, as the script page may be, is compared as an empty rectangle.
  EXPECT_EQ(board::DrawingAreaClip(board::BoardDrawStyle()).value_or(QRect()), c.Expected);
}

// Zoom 5, 15 pixels per cell: the sheet starts at (30, 30); 34 mm are 102 pixels.
INSTANTIATE_TEST_SUITE_P(
    BoardRedraw, DrawingAreaClips,
    ::testing::Values(ClipCase{Doc::A4Landscape, Paper::Squared, {60, 90, 831, 540}},
                      ClipCase{Doc::A4Portrait, Paper::Squared, {90, 60, 540, 831}},
                      ClipCase{Doc::A4Portrait, Paper::Squared5mm, {90, 60, 540, 741}},
                      ClipCase{Doc::A4LandscapeThreeView, Paper::Plain, {162, 90, 729, 540}},
                      ClipCase{Doc::A3LandscapeThreeView, Paper::Plain, {90, 60, 1170, 831}},
                      ClipCase{Doc::A4PortraitThreeView, Paper::Plain, {90, 60, 540, 729}},
                      ClipCase{Doc::Script, Paper::Plain, {}}));

// The line starts at x 100 inside the strip, which ends at 162, so the same line must be missing
// at 150 and visible at 170.
TEST_F(BoardTest, ObjectsAreClippedToTheDrawingArea) {
  UseSheet({Doc::A4LandscapeThreeView, Paper::Plain, 5});
  Add(K::ThinLine, 100, 300, 300, 300);
  Render();
  EXPECT_FALSE(Inked(150, 300)) << "inside the 34-mm strip";
  EXPECT_TRUE(Inked(170, 300));
}

TEST_F(BoardTest, ViewDividerAxesFollowTheThreeViewSetUp) {
  UseSheet({Doc::A4LandscapeThreeView, Paper::Plain, 5});
  // Both axes are found one pixel before these values, at 399 and 299. The 45-degree line runs
  // down and right from the crossing, so it passes 20 pixels on in both directions, at (420, 320).
  shell::Globals.ViewDividerX = 400;
  shell::Globals.ViewDividerY = 300;
  shell::Globals.MitreLineExtent = 50;
  Render();
  EXPECT_EQ(Pixel(399, 200), qRgb(255, 0, 0)) << "the vertical axis";
  EXPECT_EQ(Pixel(500, 299), qRgb(255, 0, 0)) << "the horizontal axis";
  EXPECT_EQ(Pixel(372, 200), qRgb(0, 255, 255)) << "its side line two cells left";
  EXPECT_EQ(Pixel(420, 320), qRgb(255, 0, 0)) << "the 45-degree line";
  // 36 mm are 108 pixels at this zoom, so the axis starts at 60 + 108 = 168, between the two
  // sampled points.
  EXPECT_FALSE(Inked(165, 299)) << "the horizontal axis starts 36 mm right of the margin";
  EXPECT_TRUE(Inked(170, 299));
  // The menu item takes effect with the next render, so the page is drawn again before the axis is
  // looked for.
  Check(shell::ItemNumbers::HideAxes);
  Render();
  EXPECT_FALSE(Inked(399, 200));
}

} // namespace
