#pragma once
// The board canvas of a main window with the controls and menu items the sheet painters
// read, a sheet of a document type and paper style at a zoom level, and the canvas's
// pixels for probing.
#include "paper/drawing_area.h"
#include "primitives/primitive_globals.h"
#include "runtime/canvas_backing.h"
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "tests/runtime/window_fixture.h"

#include <QImage>
#include <QRect>
#include <cmath>
#include <gtest/gtest.h>

namespace papertest {

using runtime::Colour;
namespace C = shell::ControlNumbers;
namespace Item = shell::ItemNumbers;
namespace D = shell::DocumentTypeCodes;
namespace P = shell::PaperStyleCodes;

inline constexpr Colour kGrey = 0xEBEDF1;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kPale = 0xA4E4F6;
inline constexpr Colour kLightGold = 0x7CD7F1;
inline constexpr Colour kDarkGold = 0x1CB5DF;
inline constexpr Colour kSalmon = 0xA7B7ED;
inline constexpr Colour kTeal = 0xB39D14;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kLabel = 0xC0C0C0;
inline constexpr Colour kMagenta = 0xFF00FF;

class PaperTest : public testsupport::WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    saved_ = shell::Globals;
    savedKeep_ = board::KeepDrawingClip;
    shell::Globals = shell::GlobalState{};
    shell::ApplyDisplayScale(shell::ReferenceScreenDpi);
    ASSERT_EQ(runtime::CreateMenuBar(shell::MenuNumbers::MainMenu, kWindow), 1);
    runtime::AddMenuTitle(QStringLiteral("Ansicht"));
    runtime::AddMenuItem(Item::HideTitleBlockAndFrame, QStringLiteral("Schriftfeld und Rahmen ausblenden"));
    runtime::AddMenuItem(Item::ViewFromRight, QStringLiteral("Blickrichtung von rechts"));
    runtime::AddMenuItem(Item::HideBackgroundLines, QStringLiteral("Hintergrundlinien, -raster ausblenden"));
    runtime::AddMenuItem(Item::HideBackgroundGraphic, QStringLiteral("Hintergrundgrafik ausblenden "));
    ASSERT_EQ(runtime::CreateComboBoxControl(C::GradeCombo, 0, 0, 100, 20), 1);
    runtime::AddControlItem(C::GradeCombo, -1, QStringLiteral("2. Klasse"));
    runtime::AddControlItem(C::GradeCombo, -1, QStringLiteral("3. Klasse"));
    runtime::SetControlState(C::GradeCombo, 0);
    ASSERT_EQ(runtime::CreateCanvasControl(C::BoardCanvas, 0, 0, 100, 100), 1);
    UseSheet(D::A4Landscape, P::Squared);
  }
  void TearDown() override {
    runtime::EndDrawing();
    runtime::DisposeMenu(shell::MenuNumbers::MainMenu);
    runtime::ClearMenuItemChecks(shell::MenuNumbers::MainMenu);
    shell::Globals = saved_;
    board::KeepDrawingClip = savedKeep_;
    WindowTest::TearDown();
  }

  // The sheet of the document type at the zoom level with the program's margins, the
  // canvas sized to it and open for drawing.
  static void UseSheet(int documentType, int paperStyle, float zoomLevel = 5) {
    auto &g = shell::Globals;
    ASSERT_TRUE(shell::SetZoomScale(zoomLevel));
    g.ZoomFactor = shell::ZoomFactorForLevel(zoomLevel);
    g.DocumentType = documentType;
    g.PaperStyle = paperStyle;
    const float c = g.CellPixels;
    const bool portrait = documentType == D::A4Portrait || documentType == D::A4PortraitThreeView;
    const bool a3 = documentType == D::A3LandscapeBlank || documentType == D::A3LandscapeThreeView;
    constexpr float kA3LongSideCells = 84.0f;
    const float longSide = (a3 ? kA3LongSideCells : shell::SheetLongSideCells) * c;
    const float shortSide = (a3 ? shell::SheetLongSideCells : shell::SheetShortSideCells) * c;
    g.SheetWidth = portrait ? shortSide : longSide;
    g.SheetHeight = portrait ? longSide : shortSide;
    g.SheetBorder = shell::WorksheetBorderCells * c;
    // the zoom's margins: A4 landscape sheets keep 4 cells at the top, the others 4 at the
    // left; lined paper on A4 portrait sheets 3 at the top and 4 at the right
    shell::SheetMarginCells margins =
        portrait || a3 ? shell::PortraitMarginCells : shell::LandscapeMarginCells;
    if (documentType == D::A4Portrait && shell::IsLinedPaperStyle(paperStyle)) {
      constexpr float kLinedTopCells = 3;
      constexpr float kLinedRightCells = 4;
      margins.Top = kLinedTopCells;
      margins.Right = kLinedRightCells;
    }
    g.MarginLeft = margins.Left * c;
    g.MarginRight = margins.Right * c;
    g.MarginTop = margins.Top * c;
    g.MarginBottom = margins.Bottom * c;
    MakeBoardFonts(zoomLevel);
    Reopen();
  }
  // The canvas at the size of the current sheet, open for drawing.
  static void Reopen() {
    const auto &g = shell::Globals;
    const float h = g.SheetBorder / 2;
    const int width = static_cast<int>(std::nearbyint(g.SheetWidth + h));
    const int height = static_cast<int>(std::nearbyint(g.SheetHeight + h));
    runtime::SetControlBounds(C::BoardCanvas, 0, 0, width, height);
    runtime::ResizeCanvasBacking(C::BoardCanvas, {width, height});
    ASSERT_TRUE(runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas)));
    runtime::SetDrawingMode(runtime::DrawingModeDefault);
  }
  // The fonts of the title block and the captions as the zoom makes them.
  static void MakeBoardFonts(float zoomLevel) {
    const double scale = zoomLevel / 5;
    runtime::MakeFont(shell::FontNumbers::CourierNew7, QStringLiteral("Courier New"), 8 * scale);
    runtime::MakeFont(shell::FontNumbers::ComicSans12Bold, QStringLiteral("Comic Sans MS"), 12 * scale,
                      runtime::FontBold);
    runtime::MakeFont(shell::FontNumbers::CourierNew8, QStringLiteral("Courier New"), 8);
  }

  static void Check(int item, bool checked) {
    runtime::SetMenuItemChecked(shell::MenuNumbers::MainMenu, item, checked);
  }

  static const QImage &Canvas() { return *runtime::CanvasBackingImage(C::BoardCanvas); }
  // The colour channels of a canvas pixel (0xBBGGRR); 0x1000000 outside.
  static Colour Pixel(int x, int y) {
    const QImage &image = Canvas();
    if (!image.rect().contains(x, y)) {
      return 0x1000000;
    }
    return runtime::ColourFromQRgb(image.pixel(x, y)) & 0xFFFFFFu;
  }
  // How many pixels of the colour lie in the rectangle.
  static int Count(const QRect &rect, Colour colour) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        count += Pixel(x, y) == colour ? 1 : 0;
      }
    }
    return count;
  }
  // The x of the pixels of the colour along row y from x0 to x1.
  static std::vector<int> ColumnsOf(Colour colour, int y, int x0, int x1) {
    std::vector<int> xs;
    for (int x = x0; x <= x1; ++x) {
      if (Pixel(x, y) == colour) {
        xs.push_back(x);
      }
    }
    return xs;
  }
  static std::vector<int> RowsOf(Colour colour, int x, int y0, int y1) {
    std::vector<int> ys;
    for (int y = y0; y <= y1; ++y) {
      if (Pixel(x, y) == colour) {
        ys.push_back(y);
      }
    }
    return ys;
  }
  static int Round(float value) { return static_cast<int>(std::nearbyint(value)); }

private:
  shell::GlobalState saved_;
  std::uint8_t savedKeep_ = 0;
};

} // namespace papertest
