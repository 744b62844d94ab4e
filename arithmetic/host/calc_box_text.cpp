#include "arithmetic/host/calc_box_text.h"

#include "arithmetic/host/calc_box_layout.h"
#include "arithmetic/host/cell_text_drawing.h"
#include "arithmetic/host/solution_box.h"
#include "arithmetic/host/task_layer_text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <cmath>

namespace arithmetic::host {

namespace {

using shell::Globals;
namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace Colours = BoxTextColours;

// The path stands this far from the solution window's picture edges.
constexpr int kSolutionInset = 10;
constexpr double kTopOffsetCells = 1.0 / 5.0;
constexpr double kLinePitchShare = 0.9;
// From a character's place (a fifth of a cell into its cell) to the middle of the cell.
constexpr double kGlyphToCellCentre = 0.5 - kCellTextInsetShare;
constexpr int kMainCursorWidth = 2;
constexpr int kCursorDrop = 2;
constexpr int kMainTextCursorLayer = 4;
const QString kSpaceText = QStringLiteral(" ");

// Where a box's text starts: its top-left corner on the output (canvas pixels).
struct BoxCorner {
  float X;
  float Y;
};

int RoundPixel(double value) {
  return static_cast<int>(std::lround(value));
}

// The drawing mode and output a drawing found are given back when it ends.
class OutputKeeper {
public:
  OutputKeeper() : target_(runtime::IsDrawing() ? runtime::CurrentDrawTarget() : runtime::DrawTarget{}) {
    if (target_.isValid()) {
      mode_ = runtime::GetDrawingMode();
    }
  }
  OutputKeeper(const OutputKeeper &) = delete;
  OutputKeeper &operator=(const OutputKeeper &) = delete;
  ~OutputKeeper() {
    if (!target_.isValid()) {
      return;
    }
    if (!runtime::IsDrawing() || runtime::CurrentDrawTarget() != target_) {
      runtime::BeginDrawing(target_);
    }
    runtime::SetDrawingMode(mode_);
  }

private:
  runtime::DrawTarget target_;
  int mode_ = runtime::DrawingModeDefault;
};

// The solution window's picture made to fit the path, white, and drawing begun on it.
bool BeginSolutionPicture(const QStringList &lines) {
  OpenSolutionWindow();
  const QSize size = SolutionPictureSize(lines, Globals.CellPixels, kSolutionInset);
  if (runtime::MakeImage(shell::ImageNumbers::CalcBoxPicture, size.width(), size.height(),
                         runtime::kImageDepth32) == 0 ||
      !runtime::BeginDrawing(runtime::GetImageDrawTarget(shell::ImageNumbers::CalcBoxPicture))) {
    return false;
  }
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  runtime::DrawBox(0, 0, size.width(), size.height(), Colours::White);
  FitSolutionWindow(size.width(), size.height());
  return true;
}

// Board texts go onto the output the caller opened, or the board canvas when none is open.
bool BeginBoardOutput() {
  return runtime::IsDrawing() || runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas));
}

void DrawMainText(const QStringList &lines, BoxCorner anchor, CalcBoxLayout layout, std::uint32_t colour,
                  bool solutionWindow) {
  const auto &g = Globals;
  const double cell = g.CellPixels;
  const int space = runtime::MeasureTextHeight(kSpaceText);
  const int pitch = RoundPixel(kLinePitchShare * space);
  const int top = RoundPixel(kTopOffsetCells * cell);
  const QFont *font = runtime::GetFontHandle(shell::FontNumbers::TaskLayerMedium);
  for (int i = 0; i < lines.size(); ++i) {
    const BoxLine line = LayOutBoxLine(lines[i], layout, anchor.X, cell);
    const int y = RoundPixel(anchor.Y + top + i * pitch);
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    for (const BoxGlyph &glyph : line.Glyphs) {
      if (glyph.Explanation || font == nullptr) {
        runtime::DrawTextAt(glyph.X, y, QString(glyph.Character),
                            glyph.Explanation ? Colours::Black : colour);
      } else {
        // The glyph's place is a fifth of a cell into its cell: centred in the cell (a comma
        // of the comma layouts on the line between two cells).
        DrawCharacterCentred(*font, glyph.Character, glyph.X + kGlyphToCellCentre * cell, y, colour);
      }
    }
    if (IsHeaderLine(lines[i], i, solutionWindow)) {
      const QRect frame = HeaderFrame(line, anchor.X, anchor.Y + i * pitch, cell, space);
      runtime::SetDrawingMode(runtime::DrawingModeOutlined);
      runtime::DrawBox(frame.x(), frame.y(), frame.width(), frame.height(), Colours::Magenta);
    }
  }
  const auto inset = BoxCursorInset(g.WorkMode, g.CalcBoxField);
  if (g.QuickRedraw != 1 || g.CursorLayer != kMainTextCursorLayer || !inset) {
    return;
  }
  if (const auto place = FindBoxCursor(lines, g.TypedTextCursor, layout)) {
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    runtime::DrawBox(RoundPixel(anchor.X + *inset * cell + cell * place->Cells),
                     RoundPixel(anchor.Y + place->Line * pitch + kCursorDrop), kMainCursorWidth, space,
                     Colours::Red);
  }
}

void DrawTaskLayers(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind) {
  for (const auto layer : {DrawTaskLayerTwoPerCell, DrawTaskLayerLarge, DrawTaskLayerLargeLowered,
                           DrawTaskLayerThreePerCell, DrawTaskLayerFractionBars}) {
    layer(box, mode, highlight, kind);
  }
}

} // namespace

void DrawCalcBoxText(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind) {
  const auto &g = Globals;
  const QStringList lines = box.Term.split(kBoxLineEnd);
  const bool solutionWindow = kind == K::SolutionBox;
  const OutputKeeper keeper;
  // The path stands at the solution window picture's inset; a box on the board at its corner.
  BoxCorner anchor{box.AnchorX, box.AnchorY};
  if (solutionWindow) {
    if (!BeginSolutionPicture(lines)) {
      return;
    }
    anchor = {static_cast<float>(kSolutionInset), static_cast<float>(kSolutionInset)};
  } else if (!BeginBoardOutput()) {
    return;
  }
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::TaskLayerMedium));
  const std::uint32_t colour = CalcBoxTextColour({kind, highlight == 1, g.QuickRedraw == 1, g.CursorLayer,
                                                  g.DocumentType == shell::DocumentTypeCodes::Script});
  DrawMainText(lines, anchor, ChooseCalcBoxLayout(mode, g.WorkMode), colour, solutionWindow);
  if (solutionWindow) {
    runtime::EndDrawing();
    ShowSolutionPicture(shell::ImageNumbers::CalcBoxPicture);
    return;
  }
  if (DrawsTaskLayersWithMainText(g.WorkMode)) {
    DrawTaskLayers(box, mode, highlight, kind);
  }
}

} // namespace arithmetic::host
