// The Actionbox picture: rebuilt from the cells, the column being worked marked in it, typed
// figures drawn into it, and the board redrawn over it.
#include "arithmetic/host/cell_text_drawing.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_state.h"
#include "board/board_view.h"
#include "board/instruments/sprite_list.h"
#include "board/instruments/sprite_replacement.h"
#include "board/render/board_redraw.h"
#include "board/tools/boxes/action_box.h"
#include "board/tools/boxes/action_box_geometry.h"
#include "board/tools/boxes/calc_box.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Images = shell::ImageNumbers;
namespace Names = shell::BoardItemNames;
using shell::Globals;

constexpr runtime::Colour kActionBoxFill = 0x2BFFFFFFu;     // white at alpha 0x2B
constexpr runtime::Colour kActionBoxMarkBlue = 0xFFFF0000u; // opaque blue
constexpr runtime::Colour kActionBoxFigureBlue = 0xFFFF0000u;
constexpr int kActionBoxAlphaHitTest = 1;
constexpr double kActionBoxMarkInset = 5; // the mark starts a fifth of a cell up and left of its point
constexpr int kActionBoxHighestMarkMode = 2;
// The sprite stands one pixel left of the grid line it is snapped to: in the picture the
// grid's lines lie at x = 1 + n x CellPixels.
constexpr double kActionBoxPictureGridLine = kActionBoxPictureShift;

int RoundMarkPixel(double value) {
  return static_cast<int>(std::lround(value));
}

// A cell's text as the box taken over draws it: the large figures one character per grid
// cell of the picture, a note (a carry, an exchange figure) in the small font at its own place.
void DrawActionBoxCellText(int x, int y, int fontSize, const std::string &text, runtime::Colour colour) {
  arithmetic::host::DrawWrittenCellText(fontSize, x, y, QString::fromStdString(text), colour,
                                        Globals.CellPixels, kActionBoxPictureGridLine);
}

ActionBoxOperator ActionBoxOperatorOf(const std::string &op) {
  if (op == arithmetic::kOperatorTimes) {
    return ActionBoxOperator::Multiply;
  }
  if (op == arithmetic::kOperatorDivide) {
    return ActionBoxOperator::Divide;
  }
  return ActionBoxOperator::AddOrSubtract;
}

ActionBoxSizeInput ActionBoxSizeOfState(int divisor) {
  const arithmetic::WrittenCalcState &s = arithmetic::WrittenGlobals();
  ActionBoxSizeInput in;
  in.Operator = ActionBoxOperatorOf(s.WrittenCalcOperator);
  in.Cell = Globals.CellPixels;
  for (const arithmetic::ActionBoxCell &cell : s.ActionBoxCells) {
    // At the return to zoom 5 the cells still hold the zoomed positions.
    in.LowestCellY = std::max(in.LowestCellY, cell.Y / divisor);
    in.LowestCellBottom = std::max(in.LowestCellBottom,
                                   cell.Y / divisor + arithmetic::host::WrittenCellTextHeight(cell.FontSize));
    if (cell.FontSize == arithmetic::kDigitFontSize) {
      in.LongestLargeText = std::max(in.LongestLargeText, arithmetic::CharCount(cell.Text));
    }
  }
  in.Stage = s.WrittenCalcStage;
  in.DecimalPlaces = s.ProductDecimals;
  in.FirstOperandLength = arithmetic::CharCount(s.WrittenCalcOperandA);
  in.SecondOperandLength = arithmetic::CharCount(s.WrittenCalcOperandB);
  in.FirstDigitsLength = arithmetic::CharCount(s.FirstOperandDigits);
  in.SecondDigitsLength = arithmetic::CharCount(s.SecondOperandDigits);
  in.ResultLength = arithmetic::CharCount(s.WrittenCalcResult);
  in.OperatorLength = arithmetic::CharCount(s.WrittenCalcOperator);
  in.ResultHasComma = s.WrittenCalcResult.find(',') != std::string::npos;
  in.SecondHasComma = s.WrittenCalcOperandB.find(',') != std::string::npos;
  return in;
}

// Composes `icon` over the picture's top-left corner, its alpha with the picture's, so that it
// shows whole on the translucent box.
void ComposeCalculatorIcon(int image, const QImage &icon) {
  QImage *target = runtime::GetImageHandle(image);
  if (target == nullptr || target->format() != QImage::Format_ARGB32) {
    return;
  }
  constexpr int kMax = 255;
  const QImage source = icon.convertToFormat(QImage::Format_ARGB32);
  const int width = std::min(target->width(), source.width());
  const int height = std::min(target->height(), source.height());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const QRgb s = source.pixel(x, y);
      const int as = qAlpha(s);
      if (as == 0) {
        continue;
      }
      const QRgb d = target->pixel(x, y);
      const int below = qAlpha(d) * (kMax - as) / kMax; // what the sheet still shows through
      const int a = as + below;
      const auto mix = [&](int sc, int dc) { return (sc * as + dc * below + a / 2) / a; };
      target->setPixel(x, y,
                       qRgba(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)), a));
    }
  }
}

// The calculator icon in the box's first grid cell, where the box was typed: an icon larger
// than a cell (at "- 50 %") is drawn as large as the cell, so that it leaves the first
// figure of the calculation, one cell to the right, uncovered.
void DrawCalculatorIconInFirstCell(int image) {
  const QImage *icon = runtime::GetImageHandle(Images::ActionBox);
  if (icon == nullptr) {
    return;
  }
  const int side = std::max(1, static_cast<int>(std::lround(Globals.CellPixels)));
  if (icon->width() <= side && icon->height() <= side) {
    ComposeCalculatorIcon(image, *icon);
    return;
  }
  ComposeCalculatorIcon(image, icon->scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The new picture: the translucent sheet, the calculator icon and every cell's text.
int DrawActionBoxPicture(ActionBoxSize size, int divisor) {
  const int image = runtime::MakeImage(runtime::kAnyNumber, std::max(1, size.Width), std::max(1, size.Height),
                                       runtime::kImageDepth32);
  if (image <= 0 || !runtime::BeginDrawing(runtime::GetImageDrawTarget(image))) {
    return image;
  }
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  runtime::DrawBox(0, 0, size.Width, size.Height, kActionBoxFill);
  runtime::EndDrawing();
  DrawCalculatorIconInFirstCell(image);
  if (!runtime::BeginDrawing(runtime::GetImageDrawTarget(image))) {
    return image;
  }
  // The glyphs are composed over the sheet with their coverage, so the figures are opaque.
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  for (const arithmetic::ActionBoxCell &cell : arithmetic::WrittenGlobals().ActionBoxCells) {
    DrawActionBoxCellText(cell.X / divisor, cell.Y / divisor, cell.FontSize, cell.Text,
                          static_cast<runtime::Colour>(cell.TextColour));
  }
  runtime::EndDrawing();
  return image;
}

// Draws into the box's picture; false when there is no box with a picture.
bool BeginDrawingOnActionBox(int mode) {
  const auto box = FindActionBoxSprite();
  if (box == shell::BoardSprites.end() || !runtime::IsImageValid(box->Image) ||
      !runtime::BeginDrawing(runtime::GetImageDrawTarget(box->Image))) {
    return false;
  }
  runtime::SetDrawingMode(mode);
  return true;
}

} // namespace

void DrawCalculatorIconOver(int image) {
  if (const QImage *icon = runtime::GetImageHandle(Images::ActionBox); icon != nullptr) {
    ComposeCalculatorIcon(image, *icon);
  }
}

void ActionBoxHost::RebuildActionBoxImage(int mode) {
  auto &g = Globals;
  auto &sprites = shell::BoardSprites;
  auto &cells = arithmetic::WrittenGlobals().ActionBoxCells;
  const int divisor = mode == RebuildForZoomFive ? ActionBoxCellDivisor(ZoomBeforeCalc) : 1;
  const ActionBoxSize size = ActionBoxPictureSize(ActionBoxSizeOfState(divisor));

  auto box = FindActionBoxSprite();
  const bool found = box != sprites.end();
  const ActionBoxPoint anchor = ActionBoxAnchor(mode, found ? box->X : g.ToolAnchorX,
                                                found ? box->Y : g.ToolAnchorY, g.ToolAnchorX, g.ToolAnchorY);
  const int image = DrawActionBoxPicture(size, divisor);
  if (mode == RebuildForZoomFive) {
    for (arithmetic::ActionBoxCell &cell : cells) {
      cell.X /= divisor;
      cell.Y /= divisor;
    }
  }
  g.BoxSpriteImage = image;
  CalcBoxTool.ToolImage = image;

  // The new picture takes the old one's place in the list; a board without the box gets it
  // on top.
  shell::BoardSprite *sprite = nullptr;
  if (found) {
    sprite = &ReplaceSprite(sprites, box, image, 0, 0);
  } else {
    runtime::StepToLastElement(sprites);
    sprite = AddBoardSprite(sprites, Names::ActionBox, 0, 0, image, kActionBoxAlphaHitTest);
  }
  if (sprite != nullptr) {
    sprite->Name = Names::ActionBox.toString();
    sprite->AlphaHitTest = kActionBoxAlphaHitTest;
    const ActionBoxPlace place = SnapActionBox(anchor, g.CellPixels);
    g.ToolAnchorX = place.AnchorX;
    g.ToolAnchorY = place.AnchorY;
    sprite->X = place.SpriteX;
    sprite->Y = place.SpriteY;
    g.ActiveSpriteName = Names::ActionBox.toString();
    // The pupil works the whole box: it is scrolled into view as it grows or moves.
    ScrollBoardToShow(sprite->X, sprite->Y, sprite->Width, sprite->Height);
  }
  RedrawBoard();
}

void ActionBoxHost::HighlightActionBoxCell(double x, double y, double width, double height, int mode) {
  if (!BeginDrawingOnActionBox(runtime::DrawingModeDefault)) {
    return;
  }
  if (mode >= 0 && mode <= kActionBoxHighestMarkMode) {
    const double c = Globals.CellPixels;
    runtime::DrawBox(RoundMarkPixel(x - c / kActionBoxMarkInset), RoundMarkPixel(y - c / kActionBoxMarkInset),
                     RoundMarkPixel(width), RoundMarkPixel(height), kActionBoxMarkBlue);
  }
  runtime::EndDrawing();
  RedrawBoard();
}

void ActionBoxHost::DrawTextIntoActionBox(int x, int y, int fontSize, const std::string &text) {
  if (!BeginDrawingOnActionBox(runtime::DrawingModeAllChannels)) {
    return;
  }
  DrawActionBoxCellText(x, y, fontSize, text, kActionBoxFigureBlue);
  runtime::EndDrawing();
}

void ActionBoxHost::RedrawBoard() {
  if (!runtime::IsControlValid(C::BoardCanvas)) {
    return;
  }
  Globals.QuickRedraw = 1;
  board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  Globals.QuickRedraw = 0;
}

} // namespace board
