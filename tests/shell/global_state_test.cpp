/*
 * Checks the shared state of the shell: how the screen's resolution sets the cell size, how a zoom
 * level scales that cell and converts between stored and canvas coordinates, and which values a
 * reset brings back. The cell size links these parts, since zoom multiplies the base that the
 * display scale has set, and the sheet's measures are multiples of it. Since the tests change
 * global objects, the model is reset around each of them. Many comparisons are exact on purpose,
 * because the last bit of the cell size matters.
 */
#include "shell/data_model.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using shell::Globals;

// The globals outlive a single test, so the reset runs before and after each one. The first makes
// the start values certain, the second keeps changes away from whatever test follows in the same
// process.
class GlobalState : public ::testing::Test {
protected:
  void SetUp() override { shell::ResetDataModel(); }
  void TearDown() override { shell::ResetDataModel(); }
};

TEST_F(GlobalState, DisplayScaleIsWorkedOutInSinglePrecision) {
  // The nominal figures would be 0, 25 and 50 percent with cells of 15, 18.75 and 22.5 pixels. In
  // single precision most of them end just below; at 120 dpi the percentage does, while the cell
  // is 18.75 exactly.
  const struct {
    int Dpi;
    float Percent;
    float CellPixels;
  } cases[] = {
      {96, -3.8146973e-06f, 14.999999f}, // shown as -0.0000038 %
      {120, 24.999996f, 18.75f},
      {144, 49.999992f, 22.499998f},
  };
  // EXPECT_FLOAT_EQ would not do here: it accepts a distance of four float steps, and 14.999999f
  // is just one step below 15.
  for (const auto &c : cases) { // exactly these floats
    const shell::DisplayScale scale = shell::ComputeDisplayScale(c.Dpi);
    EXPECT_EQ(scale.DisplayScalePercent, c.Percent) << c.Dpi;
    EXPECT_EQ(scale.CellPixels, c.CellPixels) << c.Dpi;
  }
  // Not the round figures: files and drawings depend on the stored values.
  EXPECT_NE(shell::ComputeDisplayScale(96).CellPixels, 15.0f);
  EXPECT_NE(shell::ComputeDisplayScale(96).DisplayScalePercent, 0.0f);

  // Applying a scale writes the resolution and both cell sizes; the two are equal as long as no
  // zoom is in force.
  shell::ApplyDisplayScale(120);
  EXPECT_EQ(Globals.ScreenDpi, 120);
  EXPECT_EQ(Globals.CellPixels, 18.75f);
  EXPECT_EQ(Globals.BaseCellPixels, 18.75f);
}

TEST_F(GlobalState, TheScreenGivesItsLogicalDpi) {
  EXPECT_EQ(shell::ReadScreenDpi(), 96); // the headless screen of the tests
}

TEST_F(GlobalState, ZoomLevelsScaleCellsAndCoordinates) {
  const float base = Globals.BaseCellPixels;
  const struct {
    float Level;
    int Factor;
  } cases[] = {{5.0f, 1}, {10.0f, 2}, {20.0f, 4}};
  // The levels follow one another without a reset. The factor must therefore act on the base and
  // not on the current cell: going from level 10 to 20 has to give 4 times the base, not 2 * 4 = 8
  // times.
  for (const auto &c : cases) {
    ASSERT_TRUE(shell::SetZoomScale(c.Level));
    EXPECT_EQ(Globals.ZoomLevel, c.Level);
    EXPECT_EQ(Globals.ZoomFactor, c.Factor);
    // The cell is worked out again in single precision for each level, so it may differ from the
    // plain product in the last bits.
    EXPECT_NEAR(Globals.CellPixels, base * static_cast<float>(c.Factor), 1e-5f);
    EXPECT_EQ(Globals.BaseCellPixels, base); // kept for printing

    // Factors 1, 2 and 4 only shift a float's exponent, which makes exact comparison possible. At
    // factor 4, 100.5 becomes 402 and 300 becomes 75, and 37.25 goes to 149 and back.
    EXPECT_EQ(shell::StoredToCanvas(100.5f), 100.5f * static_cast<float>(c.Factor));
    EXPECT_EQ(shell::CanvasToStored(300.0f), 300.0f / static_cast<float>(c.Factor));
    EXPECT_EQ(shell::CanvasToStored(shell::StoredToCanvas(37.25f)), 37.25f);
  }
  EXPECT_EQ(Globals.CellPixels, shell::CellPixelsAt(20.0f, Globals.DisplayScalePercent));

  // No other zoom level exists; asking for one changes nothing.
  EXPECT_FALSE(shell::SetZoomScale(7.0f));
  // Level 20 and factor 4 are left over from the last pass of the loop, so a refused level must
  // not have touched them.
  EXPECT_EQ(Globals.ZoomLevel, 20.0f);
  EXPECT_EQ(Globals.ZoomFactor, 4);
}

// After a reset the factor is 0 until a zoom level is set. The conversions have to treat that as
// 1; a plain division by it would give infinity.
TEST_F(GlobalState, BeforeTheFirstZoomChangeCoordinatesAreThoseOfLevelFive) {
  ASSERT_EQ(Globals.ZoomFactor, 0);
  EXPECT_EQ(shell::StoredToCanvas(12.0f), 12.0f);
  EXPECT_EQ(shell::CanvasToStored(12.0f), 12.0f);
  EXPECT_TRUE(std::isfinite(shell::CanvasToStored(1.0f)));
}

TEST_F(GlobalState, ResetReturnsEveryScalarToItsStartValue) {
  // The fields get values that differ from their start values, so that one left out of the reset
  // shows up below.
  Globals.WorkMode = shell::WorkModeCodes::Compass;
  Globals.ActiveSpriteName = QStringLiteral("Zirkel");
  Globals.CurrentPage = 3;
  Globals.PageCount = 3;
  Globals.DocumentType = shell::DocumentTypeCodes::Script;
  shell::SetZoomScale(20.0f);
  Globals.LastObjectId = 500;
  Globals.SelectedObjectId = 42;
  Globals.WorksheetPath = QStringLiteral("/tmp/a.smz");
  Globals.DrawColour = 0;
  Globals.LineOrientation = 0;
  Globals.DimensionEndStyle = 2;
  Globals.NextDynamicControl = 700;
  Globals.MarginLeft = 30;

  // This resets the scalars alone; lists and tables are the business of ResetDataModel, which the
  // next test covers.
  shell::ResetGlobalState();

  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::NoTool);
  EXPECT_TRUE(Globals.ActiveSpriteName.isEmpty());
  EXPECT_EQ(Globals.CurrentPage, 0);
  EXPECT_EQ(Globals.PageCount, 0);
  EXPECT_EQ(Globals.DocumentType, shell::DocumentTypeCodes::NoSheet);
  EXPECT_EQ(Globals.ZoomLevel, 5.0f);
  // The factor returns to 0 and not to 1, although the level is 5 again.
  EXPECT_EQ(Globals.ZoomFactor, 0);
  EXPECT_EQ(Globals.CellPixels, 14.999999f);
  EXPECT_EQ(Globals.LastObjectId, 0);
  // The selection starts at 1 while the last object id starts at 0, so the two are not to be reset
  // alike.
  EXPECT_EQ(Globals.SelectedObjectId, 1);
  EXPECT_EQ(Globals.NewObjectPtr, nullptr);
  EXPECT_EQ(Globals.VersionText, QStringLiteral("0.98.02.07 C"));
  EXPECT_EQ(Globals.Edition, 4);
  EXPECT_EQ(Globals.WorksheetPath, QStringLiteral("..."));
  EXPECT_EQ(Globals.DrawColour, 0xC0C0C0);
  EXPECT_EQ(Globals.CurrentFillColour, 0xC0C0C0);
  EXPECT_EQ(Globals.BroadLineWidth, 2);
  EXPECT_EQ(Globals.LineOrientation, 2);
  EXPECT_EQ(Globals.DimensionEndStyle, 1);
  EXPECT_EQ(Globals.DimensionNumberOnWhite, 1);
  EXPECT_EQ(Globals.ObliqueNumberPosition, 2);
  EXPECT_EQ(Globals.TextBoxFontSize, 8);
  EXPECT_EQ(Globals.NextDynamicControl, shell::ControlNumbers::FirstDynamicControl);
  EXPECT_EQ(Globals.MarginLeft, 0.0f);
  // The start screen's landscape sheet of 59.4 x 42 cells with a border of 4.2 cells.
  EXPECT_FLOAT_EQ(Globals.SheetWidth, 59.4f * Globals.CellPixels);
  // With a cell of about 15 pixels the sheet is 891 by 630 pixels and its border 63.
  EXPECT_FLOAT_EQ(Globals.SheetHeight, 42.0f * Globals.CellPixels);
  EXPECT_FLOAT_EQ(Globals.SheetBorder, 4.2f * Globals.CellPixels);
}

TEST_F(GlobalState, ResettingTheModelEmptiesTheListsAndRemakesTheTables) {
  runtime::AddElementAfterCurrent(shell::ObjectList);
  runtime::AddElementAfterCurrent(shell::UndoList);
  runtime::AddElementAfterCurrent(shell::BoardSprites);
  // Index 2000 and slot 30 below lie past the starting sizes of 716 and 11, so both tables grow
  // first. The reset then has to shrink them, not merely clear them.
  shell::SetGalleryPath(2000, QStringLiteral("x.smz"));
  shell::SetDeletedGroupId(30, {5, 1, true});
  shell::EditMenuDisableFlags.fill(0);
  shell::ToolSettings[0][1] = 0xFF;

  // The resolution passed in decides the cell size after the reset, here 22.499998 for 144 dpi.
  shell::ResetDataModel(144);

  EXPECT_EQ(runtime::CountListElements(shell::ObjectList), 0);
  EXPECT_EQ(runtime::CountListElements(shell::UndoList), 0);
  EXPECT_EQ(runtime::CountListElements(shell::BoardSprites), 0);
  EXPECT_EQ(shell::GalleryPaths.size(), 716u);
  EXPECT_EQ(shell::DeletedGroupIds.size(), 11u);
  EXPECT_EQ(shell::EditMenuDisableFlags[shell::EditMenuFlag::Delete], 1);
  EXPECT_EQ(shell::ToolSettings, shell::ToolSettingsDefaults);
  EXPECT_EQ(Globals.CellPixels, 22.499998f);
}

} // namespace
