#include "board/zoom.h"

#include "board/board_view.h"
#include "board/pending_margins.h"
#include "board/render/board_redraw.h"
#include "board/render/page_background.h"
#include "board/tool_frame/sprite_in_use.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/main_window_layout.h"
#include "shell/numbers.h"
#include "shell/option_panel_builders.h"
#include "shell/program_procedures.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>

namespace board {

namespace {

using runtime::RoundToInteger;
using shell::Globals;
namespace F = shell::FontNumbers;
namespace Doc = shell::DocumentTypeCodes;
namespace Items = shell::ItemNumbers;

constexpr int kBold = runtime::FontBold;
constexpr int kItalic = runtime::FontItalic;
constexpr int kHigh = runtime::FontHighQuality;
constexpr const char *kCourier = "Courier New";
constexpr const char *kComic = "Comic Sans MS";
constexpr const char *kOwnFont = "Brettolo";
constexpr const char *kArial = "Arial";
constexpr const char *kHandwriting = "Feldschrift VA";

constexpr std::array<int, 3> kLevels{5, 10, 20};
constexpr std::array<int, 3> kTextBoxSizes{8, 16, 32};
constexpr std::array<int, 3> kZoomItems{Items::Zoom5, Items::Zoom10, Items::Zoom20};

// One row of the board-font table: the font at zoom 5, 10 and 20.
struct FontRow {
  int Number;
  const char *Family;
  std::array<double, 3> Points;
  std::array<int, 3> Flags;
};
// In the order they are made.
constexpr FontRow kFontRows[] = {
    {F::ComicSans12Bold, kComic, {12, 24, 48}, {kBold, kBold, kBold}},
    {F::BoardLabels, kCourier, {8, 16, 32}, {0, 0, 0}},
    {F::ArcDegreeLabel, kCourier, {6, 12, 24}, {0, 0, 0}},
    {F::BoardTextBox, kCourier, {8, 16, 32}, {0, 0, 0}},
    {F::ArithmeticLarge, kOwnFont, {11, 22, 44}, {0, 0, 0}},
    {F::ArithmeticSmall, kOwnFont, {7, 14, 28}, {0, 0, 0}},
    {F::TaskLayerSmall, kCourier, {7, 14, 28}, {kHigh, kHigh, kHigh}},
    {F::TaskLayerMedium, kCourier, {11, 22, 46}, {kHigh, kHigh, kBold}},
    {F::TaskLayerLarge, kCourier, {18, 36, 72}, {kHigh, kHigh, kHigh}},
};

// The full-page text font at zoom 5 and 10 (zoom 20 is one size for all).
struct FullPageRow {
  const char *Family;
  std::array<double, 2> Points;
  std::array<int, 2> Flags;
  std::array<int, 2> Recorded;
};
constexpr FullPageRow kPlainSquared{kCourier, {12, 24}, {0, 0}, {12, 24}};
constexpr std::array<FullPageRow, 4> kHandwritingRows{{
    {kHandwriting, {34, 68}, {0, 0}, {34, 68}},
    {kHandwriting, {28, 55}, {0, 0}, {28, 55}},
    {kHandwriting, {24, 48}, {0, 0}, {24, 48}},
    {kHandwriting, {20, 41}, {0, 0}, {20, 41}},
}};
constexpr std::array<FullPageRow, 4> kItalicRows{{
    {kArial, {21, 42}, {kItalic, kItalic}, {21, 42}},
    {kArial, {17, 34}, {kItalic, kItalic}, {17, 34}},
    {kArial, {16, 31}, {kItalic, kItalic}, {15, 31}},
    {kArial, {13, 26}, {kItalic, kItalic}, {13, 26}},
}};
constexpr FullPageRow kNormalPaper{kCourier, {12, 24}, {0, kBold}, {12, 24}};
constexpr BoardFontSpec kFullPageAtZoom20{F::FullPageText, kCourier, 48, kBold};
constexpr int kFullPageRecordedAtZoom20 = 48;

int LevelIndex(int zoomLevel) {
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    if (kLevels[i] == zoomLevel) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const FullPageRow *FullPageRowFor(int rulingClass, int paperStyle, bool handwriting) {
  if (rulingClass >= shell::RulingClassCodes::Class1 && rulingClass <= shell::RulingClassCodes::Class4) {
    const auto row = static_cast<std::size_t>(rulingClass - shell::RulingClassCodes::Class1);
    if (paperStyle == shell::PaperStyleCodes::Squared) {
      return &kPlainSquared;
    }
    return handwriting ? &kHandwritingRows[row] : &kItalicRows[row];
  }
  if (rulingClass == shell::RulingClassCodes::NormalPaper) {
    return &kNormalPaper;
  }
  return nullptr;
}

constexpr float kBottomMarginCells = 2;
constexpr float kBorderCells = 4;
constexpr int kPercent = 100;
constexpr int kHelpPaneSharePercent = 70; // the board's share of the monitor at zoom 5
constexpr int kA3LandscapeOther = 6;      // an A3 landscape type read from older files

} // namespace

BoardFontSet BoardFontsForLevel(int zoomLevel, int rulingClass, int paperStyle, bool handwriting) {
  BoardFontSet set;
  const int level = LevelIndex(zoomLevel);
  if (level < 0) {
    return set;
  }
  for (const FontRow &row : kFontRows) {
    set.Fonts.push_back({row.Number, row.Family, row.Points[level], row.Flags[level]});
  }
  if (level == 2) {
    set.Fonts.push_back(kFullPageAtZoom20);
    set.FullPageFamily = QString::fromUtf8(kFullPageAtZoom20.Family);
    set.FullPageRecordedSize = kFullPageRecordedAtZoom20;
    return set;
  }
  if (const FullPageRow *row = FullPageRowFor(rulingClass, paperStyle, handwriting)) {
    set.Fonts.push_back({F::FullPageText, row->Family, row->Points[level], row->Flags[level]});
    set.FullPageFamily = QString::fromUtf8(row->Family);
    set.FullPageRecordedSize = row->Recorded[level];
  }
  if (level == 1 && rulingClass == shell::RulingClassCodes::NormalPaper) {
    set.Fonts.push_back({F::TaskLayerMedium, kCourier, 22, kBold});
  }
  return set;
}

bool SheetCellsFor(int documentType, int paperStyle, SheetCells &cells) {
  const float longSide = shell::SheetLongSideCells;
  const float shortSide = shell::SheetShortSideCells;
  constexpr float kA3Width = 84;
  switch (documentType) {
  case Doc::A4Landscape:
  case Doc::A4LandscapeThreeView:
    cells = {longSide, shortSide, 4, 2, 2};
    return true;
  case Doc::A4Portrait:
    cells = shell::IsLinedPaperStyle(paperStyle) ? SheetCells{shortSide, longSide, 3, 4, 4}
                                                 : SheetCells{shortSide, longSide, 2, 4, 2};
    return true;
  case Doc::A4PortraitThreeView:
  case Doc::Script:
    cells = {shortSide, longSide, 2, 4, 2};
    return true;
  case Doc::A3LandscapeBlank:
  case Doc::A3LandscapeThreeView:
  case kA3LandscapeOther:
    cells = {kA3Width, longSide, 2, 4, 2};
    return true;
  default:
    return false;
  }
}

void ShareSplitterForZoomLevel(int zoomLevel) {
  const int level = LevelIndex(zoomLevel);
  if (level < 0 || !runtime::IsControlValid(shell::ControlNumbers::Splitter)) {
    return;
  }
  const int monitor = runtime::GetMonitorWidth(0);
  runtime::SetControlState(shell::ControlNumbers::Splitter,
                           level == 0 ? monitor / kPercent * kHelpPaneSharePercent : monitor);
}

namespace {

bool HasBoardCanvas() {
  return runtime::IsControlValid(shell::ControlNumbers::BoardCanvas);
}

// Everything of a zoom change before the render: scale, fonts, sheet, canvas and board
// items at the new level, and the board area's scroll range fitted to the new canvas.
void PutZoomLevelInForce(int zoomLevel) {
  // The canvas stays shown while the zoom changes: hidden, it would hand the keyboard focus
  // on and the board area would scroll to it.
  const bool hasCanvas = HasBoardCanvas();
  StowToolSprites();
  DisposeWhiteVeil();

  const int level = LevelIndex(zoomLevel);
  if (level >= 0) {
    Globals.ZoomFactor = shell::ZoomFactorForLevel(static_cast<float>(zoomLevel));
    Globals.CellPixels = shell::CellPixelsAt(static_cast<float>(zoomLevel), Globals.DisplayScalePercent);
    const BoardFontSet fonts =
        BoardFontsForLevel(zoomLevel, Globals.RulingClass, Globals.PaperStyle,
                           runtime::GetMenuItemChecked(shell::MenuNumbers::MainMenu, Items::HandwritingFont));
    for (const BoardFontSpec &font : fonts.Fonts) {
      runtime::MakeFont(font.Number, QString::fromUtf8(font.Family), font.Points, font.Flags);
    }
    if (!fonts.FullPageFamily.isEmpty()) {
      Globals.FullPageTextFontName = fonts.FullPageFamily;
      Globals.FullPageTextFontSize = fonts.FullPageRecordedSize;
    }
    Globals.TextBoxFontSize = kTextBoxSizes[static_cast<std::size_t>(level)];
    ShareSplitterForZoomLevel(zoomLevel);
  }

  SheetCells cells{};
  const float cell = Globals.CellPixels;
  if (SheetCellsFor(Globals.DocumentType, Globals.PaperStyle, cells)) {
    DeferSheetMargins(nullptr); // the sheet's own margins replace those the start left
    Globals.SheetWidth = cells.Width * cell;
    Globals.SheetHeight = cells.Height * cell;
    Globals.MarginTop = cells.Top * cell;
    Globals.MarginLeft = cells.Left * cell;
    Globals.MarginRight = cells.Right * cell;
  } else {
    SettleSheetMargins(); // the sheet keeps the margins it finds
  }
  Globals.MarginBottom = kBottomMarginCells * cell;
  Globals.SheetBorder = kBorderCells * cell;
  // The fields of places on the board take every value of this sheet at this zoom.
  shell::panels::FitSheetFieldRanges();

  const int canvasWidth = RoundToInteger(Globals.SheetWidth + Globals.SheetBorder / 2);
  const int canvasHeight = RoundToInteger(Globals.SheetHeight + Globals.SheetBorder / 2);
  if (hasCanvas) {
    const int canvas = shell::ControlNumbers::BoardCanvas;
    runtime::SetControlBounds(canvas, runtime::GetControlLeft(canvas), runtime::GetControlTop(canvas),
                              canvasWidth, canvasHeight);
    runtime::ResizeCanvasBacking(canvas, QSize(canvasWidth, canvasHeight));
  }

  if (!shell::BoardSprites.items().empty()) {
    shell::BoardSpritesBeforeZoom = shell::BoardSprites;
    for (const shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Image > 0 && runtime::IsImageValid(sprite.Image)) {
        runtime::DisposeImage(sprite.Image);
      }
    }
    shell::BoardSprites = shell::BoardSpriteList();
  }
  BuildInstrumentImages();
  const float zoom = shell::StoredToCanvas(1.0f);
  for (const shell::BoardSprite &before : shell::BoardSpritesBeforeZoom) {
    for (shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name != before.Name) {
        continue;
      }
      const ToolSprite *rule = FindToolSprite(sprite.Name);
      if (const int item = rule != nullptr ? rule->ShownByMenuItem : 0; item != 0) {
        // The guide rulers, which the View menu shows: their homes are kept at zoom factor 1 and stand on the
        // same spot of the sheet at every level.
        sprite.HomeX = before.HomeX;
        sprite.HomeY = before.HomeY;
        if (runtime::GetMenuItemChecked(shell::MenuNumbers::MainMenu, item)) {
          sprite.X = before.HomeX * zoom;
          sprite.Y = before.HomeY * zoom;
        }
      } else {
        sprite.HomeX = before.HomeX;
        sprite.HomeY = before.HomeY;
      }
    }
  }
  KeepToolsCurrentSprite();
  if (Globals.DocumentType == Doc::Script) {
    shell::LayoutScriptPages();
  }
  // The scroll position of the larger sheet may lie beyond what the new one allows; the
  // render below places the tape measures at the position the new size leaves.
  if (hasCanvas && runtime::IsControlValid(shell::ControlNumbers::BoardArea)) {
    shell::PlaceBoardCanvas();
  }
}

// The render that ends a zoom change, at the board's final scroll position.
void RenderZoomedBoard() {
  RefreshBoardFull();
  if (HasBoardCanvas()) {
    runtime::SetControlHidden(shell::ControlNumbers::BoardCanvas, false);
  }
  runtime::SetControlDisabled(shell::ControlNumbers::BoardArea, false);
}

// The point of the sheet a zoom change keeps in place, in unzoomed board pixels, and where
// in the view it stands (pixels from the view's top-left corner; the middle of the view when
// `Middle`).
struct ZoomAnchor {
  QPointF Point;
  QPointF InView;
  bool Middle = true;
};

// The sprite touched last when it lies on the sheet and in view, else the middle of what is
// shown.
ZoomAnchor AnchorOfTheView() {
  const QRectF shown = ShownCanvasPart();
  const auto zoom = static_cast<double>(shell::StoredToCanvas(1.0f));
  if (shown.isEmpty() || zoom <= 0) {
    return {};
  }
  const double half = Globals.SheetBorder / 2;
  const QRectF sheet(half, half, Globals.SheetWidth, Globals.SheetHeight);
  if (const shell::BoardSprite *touched = runtime::CurrentElement(shell::BoardSprites)) {
    const QPointF at(touched->X, touched->Y);
    if (sheet.contains(at) && shown.contains(at)) {
      return {at / zoom, at - shown.topLeft(), false};
    }
  }
  return {shown.center() / zoom, {}, true};
}

// Scrolls the board so that the anchor stands where it stood in the view, at the new scale;
// at "normal", where the sheet's width fits, the view shows the sheet's left edge.
void ScrollToZoomAnchor(const ZoomAnchor &anchor, int zoomLevel) {
  constexpr int kArea = shell::ControlNumbers::BoardArea;
  constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
  const auto zoom = static_cast<double>(shell::StoredToCanvas(1.0f));
  const QSizeF view(static_cast<double>(runtime::GetControlAttribute(kArea, runtime::ScrollAreaViewWidth)),
                    static_cast<double>(runtime::GetControlAttribute(kArea, runtime::ScrollAreaViewHeight)));
  const QPointF inView = anchor.Middle ? QPointF(view.width() / 2, view.height() / 2) : anchor.InView;
  const QPointF corner = anchor.Point * zoom - inView +
                         QPointF(runtime::GetControlLeft(kCanvas), runtime::GetControlTop(kCanvas));
  int x = std::max(0, static_cast<int>(std::lround(corner.x())));
  const int y = std::max(0, static_cast<int>(std::lround(corner.y())));
  if (zoomLevel == kLevels.front() && Globals.SheetBorder / 2 + Globals.SheetWidth <= view.width()) {
    x = 0;
  }
  runtime::SetControlAttribute(kArea, runtime::ScrollAreaX, x);
  runtime::SetControlAttribute(kArea, runtime::ScrollAreaY, y);
}

} // namespace

void ApplyZoomLevel(int zoomLevel) {
  PutZoomLevelInForce(zoomLevel);
  RenderZoomedBoard();
}

bool ChooseZoomItem(int item) {
  constexpr int kMenu = shell::MenuNumbers::MainMenu;
  std::size_t chosen = kZoomItems.size();
  for (std::size_t i = 0; i < kZoomItems.size(); ++i) {
    if (kZoomItems[i] == item) {
      chosen = i;
    }
  }
  if (chosen == kZoomItems.size() || runtime::GetMenuItemChecked(kMenu, item)) {
    return false;
  }
  for (std::size_t i = 0; i < kZoomItems.size(); ++i) {
    runtime::SetMenuItemChecked(kMenu, kZoomItems[i], i == chosen);
  }
  const ZoomAnchor anchor = AnchorOfTheView();
  Globals.SavedZoomLevel = Globals.ZoomLevel;
  Globals.ZoomLevel = static_cast<float>(kLevels[chosen]);
  PutZoomLevelInForce(kLevels[chosen]);
  if (runtime::IsControlValid(shell::ControlNumbers::BoardArea) && HasBoardCanvas()) {
    ScrollToZoomAnchor(anchor, kLevels[chosen]);
  }
  // The tape measures kept in view are placed by this render, after the last scroll.
  RenderZoomedBoard();
  return true;
}

} // namespace board
