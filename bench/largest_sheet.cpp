/*
 * Sets the shared globals for one fixed sheet, deriving its lengths from a single cell size, and
 * releases the sprite pictures built on it.
 */
#include "bench/largest_sheet.h"

#include "board/zoom.h"
#include "runtime/images.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/data_model.h"
#include "shell/global_state.h"

namespace benchsupport {

void UseLargestSheet() {
  shell::ResetDataModel();
  auto &g = shell::Globals;
  g.DocumentType = shell::DocumentTypeCodes::A3LandscapeBlank;
  g.ZoomLevel = kLargestZoomLevel;
  g.ZoomFactor = shell::ZoomFactorForLevel(kLargestZoomLevel);
  g.CellPixels = shell::CellPixelsAt(kLargestZoomLevel, g.DisplayScalePercent);
  board::SheetCells cells{};
  board::SheetCellsFor(g.DocumentType, g.PaperStyle, cells);
  // Read only after the zoom has set CellPixels, since the lengths below are cell counts times it:
  // at 10 pixels a cell the border is 40.
  const float cell = g.CellPixels;
  g.SheetWidth = cells.Width * cell;
  g.SheetHeight = cells.Height * cell;
  g.MarginTop = cells.Top * cell;
  g.MarginLeft = cells.Left * cell;
  g.MarginRight = cells.Right * cell;
  g.MarginBottom = 2 * cell;
  g.SheetBorder = 4 * cell;
}

void ClearSprites() {
  for (const shell::BoardSprite &s : shell::BoardSprites) {
    runtime::DisposeImage(s.Image);
  }
  // Replaced only after the loop, which needs the old entries to find their pictures.
  shell::BoardSprites = shell::BoardSpriteList();
}

} // namespace benchsupport
