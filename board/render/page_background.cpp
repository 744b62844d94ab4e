/*
 * Paints what lies beneath the objects of a page and sets the clip for them. DrawPageBackground
 * goes from sheet to title block, axes and sprites, and clips last; it returns the sheet extent,
 * whose margins KeepBoardSheetMargins can store for the board. The tape measures are sprites that
 * KeepTapeMeasuresInView moves before they are drawn. The white veil is a separate overlay, kept
 * as an image between calls until DisposeWhiteVeil.
 */
#include "board/render/page_background.h"

#include "board/board_settings.h"
#include "board/render/view_divider_axes.h"
#include "paper/sheet_background.h"
#include "paper/title_block.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

using runtime::RoundToInteger;
using shell::Globals;
namespace Doc = shell::DocumentTypeCodes;
namespace Paper = shell::PaperStyleCodes;

constexpr double kTitleStripMillimetres = 34;
constexpr double kPortraitTitleStripCells = 6;
constexpr runtime::Colour kVeilColour = 0xDDFFFFFFu;

// The title block belongs to the three-view sheets and to the drawing-paper styles.
bool HasTitleBlock() {
  if (shell::IsThreeViewSheet(Globals.DocumentType)) {
    return true;
  }
  const int style = Globals.PaperStyle;
  // The comparison relies on the drawing-paper codes being consecutive.
  return (style >= Paper::Millimetre && style <= Paper::Cabinet45By0) || style == Paper::BlankDrawingSheet ||
         style == Paper::Squared5mm;
}

void DrawSprites() {
  // Set here as well, so the sprites do not depend on what was drawn before them.
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  for (const shell::BoardSprite &sprite : shell::BoardSprites) {
    runtime::DrawImageAt(runtime::GetImageHandle(sprite.Image), RoundToInteger(sprite.X),
                         RoundToInteger(sprite.Y), RoundToInteger(sprite.Width),
                         RoundToInteger(sprite.Height));
  }
}

void MoveSprite(QStringView name, float x, float y) {
  for (shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == name) {
      sprite.X = x;
      sprite.Y = y;
    }
  }
}

bool HasSprite(QStringView name) {
  for (const shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == name) {
      return true;
    }
  }
  return false;
}

} // namespace

std::optional<QRect> DrawingAreaClip(const DrawStyle &style) {
  const SheetExtent &sheet = style.Sheet;
  // Half the border is the distance from the target's edge to the sheet, so it is added to the
  // position but not taken from the size.
  const double half = sheet.Border / 2;
  const double left = half + sheet.MarginLeft;
  const double top = half + sheet.MarginTop;
  const double width = sheet.Width - sheet.MarginLeft - sheet.MarginRight;
  const double height = sheet.Height - sheet.MarginTop - sheet.MarginBottom;
  // At 4 pixels per millimetre the strip is 136 pixels.
  const double strip = kTitleStripMillimetres * style.Mm();
  const auto rect = [](double x, double y, double w, double h) {
    return QRect(RoundToInteger(x), RoundToInteger(y), RoundToInteger(w), RoundToInteger(h));
  };
  switch (Globals.DocumentType) {
  case Doc::A4Portrait:
    if (Globals.PaperStyle == Paper::Squared || Globals.PaperStyle == Paper::LinedClass1) {
      return rect(left, top, width, height);
    }
    // Other portrait styles give up six cells at the bottom, 120 pixels at a cell of 20.
    return rect(left, top, width, height - kPortraitTitleStripCells * style.Cell);
  case Doc::Script:
    // No value means that drawing stays unclipped, which differs from an empty rectangle.
    return std::nullopt;
  case Doc::A4Landscape:
  case Doc::A3LandscapeBlank:
  case Doc::A3LandscapeThreeView:
    return rect(left, top, width, height);
  case Doc::A4PortraitThreeView:
    return rect(left, top, width, height - strip);
  default:
    // Here the strip is at the left: the area starts further right and loses the same width, so
    // its right edge stays put.
    return rect(left + strip, top, width - strip, height);
  }
}

SheetExtent DrawPageBackground(const DrawStyle &style) {
  sheets::PaintSheetBackground(style);
  // A copy, because the title block may return another extent, and the axes and the clip must use
  // that one while the caller's style stays unchanged.
  DrawStyle page = style;
  if (!IsMainMenuItemChecked(shell::ItemNumbers::HideTitleBlockAndFrame) && HasTitleBlock()) {
    page.Sheet = sheets::DrawTitleBlock(style);
  }
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  if (!IsMainMenuItemChecked(shell::ItemNumbers::HideAxes) && shell::IsThreeViewSheet(Globals.DocumentType)) {
    DrawViewDividerAxes(page);
  }
  DrawSprites();
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  runtime::SetDrawingFont(&page.Fonts.Labels);
  // Set last, since the title block and the sprites may lie outside the drawing area and would be
  // cut off.
  if (const std::optional<QRect> clip = DrawingAreaClip(page)) {
    runtime::ClipDrawing(clip->x(), clip->y(), clip->width(), clip->height());
  }
  return page.Sheet;
}

void KeepBoardSheetMargins(const SheetExtent &sheet) {
  // Only the margins are taken over; the sheet's size and border in Globals stay as they are.
  Globals.MarginLeft = sheet.MarginLeft;
  Globals.MarginRight = sheet.MarginRight;
  Globals.MarginTop = sheet.MarginTop;
  Globals.MarginBottom = sheet.MarginBottom;
}

void KeepTapeMeasuresInView() {
  using shell::BoardItemNames::LeftTapeMeasure;
  using shell::BoardItemNames::TopTapeMeasure;
  if (!HasSprite(TopTapeMeasure) && !HasSprite(LeftTapeMeasure)) {
    return;
  }
  // On lined paper, and while they are not kept in view ("Seitenlineale immer im
  // Sichtbereich" unchecked: scrolling leaves them where the render put them), the tapes lie
  // in the band around the sheet; at the edges of a scrolled view they would stay across the
  // sheet once the view moves on.
  if (shell::IsLinedPaperStyle(Globals.PaperStyle) ||
      !IsMainMenuItemChecked(shell::ItemNumbers::KeepTapesInView)) {
    MoveSprite(TopTapeMeasure, 0, 0);
    MoveSprite(LeftTapeMeasure, 0, 0);
    return;
  }
  const auto scrolled = [](int attribute) {
    return static_cast<float>(runtime::GetControlAttribute(shell::ControlNumbers::BoardArea, attribute));
  };
  // Each tape follows one direction only. Scrolled down by 300, the top tape moves to Y 300 but
  // keeps X 0, so its scale still matches the sheet.
  MoveSprite(TopTapeMeasure, 0, scrolled(runtime::ScrollAreaY));
  MoveSprite(LeftTapeMeasure, scrolled(runtime::ScrollAreaX), 0);
}

void DrawWhiteVeil(const runtime::DrawTarget &target) {
  // The veil may first have to be drawn into its own image, so the open output is closed and the
  // target opened again below.
  runtime::EndDrawing();
  // The image is built once at the sheet size of that moment; after a size change DisposeWhiteVeil
  // must run before a new one is made.
  if (WhiteVeilImage <= 0) {
    const int width = RoundToInteger(Globals.SheetWidth);
    const int height = RoundToInteger(Globals.SheetHeight);
    if (runtime::IsImageSizeAllowed(width, height) && width > 0 && height > 0) {
      WhiteVeilImage = runtime::MakeImage(runtime::kAnyNumber, width, height, runtime::kImageDepth32);
      if (WhiteVeilImage > 0 && runtime::BeginDrawing(runtime::GetImageDrawTarget(WhiteVeilImage))) {
        // Writes the colour's alpha into the image, which the blending below needs to let the page
        // show through.
        runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
        runtime::DrawBox(0, 0, width, height, kVeilColour);
        runtime::EndDrawing();
      }
    }
  }
  if (!runtime::BeginDrawing(target)) {
    return;
  }
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  // Without an image the veil is left out, but the target is still open afterwards.
  if (WhiteVeilImage > 0) {
    const int corner = RoundToInteger(Globals.SheetBorder / 2);
    runtime::DrawImageAt(runtime::GetImageHandle(WhiteVeilImage), corner, corner);
  }
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
}

void DisposeWhiteVeil() {
  if (WhiteVeilImage > 0) {
    runtime::DisposeImage(WhiteVeilImage);
  }
  // Zero makes the next DrawWhiteVeil build the image again and a second disposal do nothing.
  WhiteVeilImage = 0;
}

} // namespace board
