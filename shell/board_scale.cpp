#include "shell/board_scale.h"

#include "runtime/fonts.h"
#include "shell/global_state.h"

#include <array>
#include <cmath>

namespace shell {
namespace {

// The screen's dots per inch times this give 100 + the display scaling in percent; it is
// the single-precision number nearest to 25/24, kept so the cell sizes stay as they were.
constexpr float kDpiToPercent = 1.0416666f;
constexpr double kFullPercent = 100.0;
constexpr double kPixelsPerCellAtUnitZoom = 3.0;

struct ZoomStep {
  float Level;
  std::int32_t Factor;
};
constexpr std::array<ZoomStep, 3> kZoomSteps{{{5.0f, 1}, {10.0f, 2}, {20.0f, 4}}};

} // namespace

int ReadScreenDpi() {
  return static_cast<int>(std::lround(runtime::GetScreenDpi()));
}

DisplayScale ComputeDisplayScale(int screenDpi) {
  // Worked in double and stored in float, as the figures in files and tests expect.
  const auto percent = static_cast<float>(static_cast<double>(screenDpi) * kDpiToPercent - kFullPercent);
  return {percent, CellPixelsAt(StartZoomLevel, percent)};
}

float CellPixelsAt(float zoomLevel, float displayScalePercent) {
  return static_cast<float>(static_cast<double>(zoomLevel) * kPixelsPerCellAtUnitZoom *
                            (static_cast<double>(displayScalePercent) + kFullPercent) / kFullPercent);
}

void ApplyDisplayScale(int screenDpi) {
  const DisplayScale scale = ComputeDisplayScale(screenDpi);
  Globals.ScreenDpi = screenDpi;
  Globals.ZoomLevel = StartZoomLevel;
  Globals.DisplayScalePercent = scale.DisplayScalePercent;
  Globals.CellPixels = scale.CellPixels;
  Globals.BaseCellPixels = scale.CellPixels;
}

std::int32_t ZoomFactorForLevel(float zoomLevel) {
  for (const ZoomStep &step : kZoomSteps) {
    if (step.Level == zoomLevel) {
      return step.Factor;
    }
  }
  return 0;
}

bool SetZoomScale(float zoomLevel) {
  const std::int32_t factor = ZoomFactorForLevel(zoomLevel);
  if (factor == 0) {
    return false;
  }
  Globals.ZoomLevel = zoomLevel;
  Globals.ZoomFactor = factor;
  Globals.CellPixels = CellPixelsAt(zoomLevel, Globals.DisplayScalePercent);
  return true;
}

namespace {
// Before the first zoom change ZoomFactor is still 0 while the board is at zoom level 5.
float EffectiveZoomFactor() {
  return Globals.ZoomFactor == 0 ? 1.0f : static_cast<float>(Globals.ZoomFactor);
}
} // namespace

float StoredToCanvas(float stored) {
  return stored * EffectiveZoomFactor();
}

float CanvasToStored(float canvas) {
  return canvas / EffectiveZoomFactor();
}

} // namespace shell
