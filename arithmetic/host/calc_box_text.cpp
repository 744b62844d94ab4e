#include "arithmetic/host/calc_box_text.h"

#include "arithmetic/host/calc_box_layout.h"
#include "arithmetic/host/cell_text_drawing.h"
#include "arithmetic/host/solution_box.h"
#include "arithmetic/host/task_layer_text.h"
#include "arithmetic/term_state.h"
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

void DrawMainText(const QStringList &lines, CalcBoxLayout layout, std::uint32_t colour, bool solutionWindow) {
  const auto &g = Globals;
  const double cell = g.CellPixels;
  const int space = runtime::MeasureTextHeight(kSpaceText);
  const int pitch = RoundPixel(kLinePitchShare * space);
  const int top = RoundPixel(kTopOffsetCells * cell);
  const QFont *font = runtime::GetFontHandle(shell::FontNumbers::TaskLayerMedium);
  for (int i = 0; i < lines.size(); ++i) {
    const BoxLine line = LayOutBoxLine(lines[i], layout, g.ToolAnchorX, cell);
    const int y = RoundPixel(g.ToolAnchorY + top + i * pitch);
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
      const QRect frame = HeaderFrame(line, g.ToolAnchorX, g.ToolAnchorY + i * pitch, cell, space);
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
    runtime::DrawBox(RoundPixel(g.ToolAnchorX + *inset * cell + cell * place->Cells),
                     RoundPixel(g.ToolAnchorY + place->Line * pitch + kCursorDrop), kMainCursorWidth, space,
                     Colours::Red);
  }
}

void DrawTaskLayers(std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind) {
  for (const auto layer : {DrawTaskLayerTwoPerCell, DrawTaskLayerLarge, DrawTaskLayerLargeLowered,
                           DrawTaskLayerThreePerCell, DrawTaskLayerFractionBars}) {
    layer(mode, highlight, kind);
  }
}

} // namespace

void DrawCalcBoxText(std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind) {
  auto &g = Globals;
  TermGlobals().WorkTerm.clear();
  const QStringList lines = g.TermText.split(kBoxLineEnd);
  const bool solutionWindow = kind == K::SolutionBox;
  const OutputKeeper keeper;
  const float anchorX = g.ToolAnchorX;
  const float anchorY = g.ToolAnchorY;
  if (solutionWindow) {
    if (!BeginSolutionPicture(lines)) {
      return;
    }
    g.ToolAnchorX = g.ToolAnchorY = static_cast<float>(kSolutionInset);
  } else if (!BeginBoardOutput()) {
    return;
  }
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::TaskLayerMedium));
  const std::uint32_t colour = CalcBoxTextColour({kind, highlight == 1, g.QuickRedraw == 1, g.CursorLayer,
                                                  g.DocumentType == shell::DocumentTypeCodes::Script});
  DrawMainText(lines, ChooseCalcBoxLayout(mode, g.WorkMode), colour, solutionWindow);
  if (solutionWindow) {
    runtime::EndDrawing();
    ShowSolutionPicture(shell::ImageNumbers::CalcBoxPicture);
    // The box on the board keeps its place.
    g.ToolAnchorX = anchorX;
    g.ToolAnchorY = anchorY;
    return;
  }
  if (DrawsTaskLayersWithMainText(g.WorkMode)) {
    DrawTaskLayers(mode, highlight, kind);
  }
}

} // namespace arithmetic::host
