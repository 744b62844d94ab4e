/*
 * Holds the fixed table of the four curve handles and the calculations on them. The lookups turn a
 * button or spin number into a table entry, whose slot is the index into the array of handle
 * points. CurveHandleBounds limits a drag on the canvas, and StoreCurvePoints turns canvas points
 * into stored ones. Nothing here changes shared state.
 */
#include "board/tools/curves/curve_geometry.h"

#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/numbers.h"

#include <algorithm>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;
namespace D = shell::DocumentTypeCodes;

constexpr std::size_t kA = 0;
constexpr std::size_t kB = 1;
constexpr std::size_t kC = 2;
constexpr std::size_t kD = 3;
constexpr int kThreePoints = 3;
// The start and end handles stand two cells above their point, the control handles one.
constexpr float kEndHandleRise = 2;
constexpr float kControlHandleRise = 1;
// The handle picture's own offsets of the handle's limits, in pixels.
constexpr float kCurveHandleTopPixels = 30.0F;
constexpr float kCurveHandleSidePixels = 5.0F;
constexpr float kCurveHandleLeftInsetPixels = 7.0F;
constexpr float kCurveHandleRightInsetPixels = 9.0F;

// Each entry must stand at the index given by its slot, because the curve tool also indexes this
// table by slot. Lookups return pointers into it, which stay valid for the whole run.
constexpr std::array<CurveHandle, kCurveHandleCount> kHandles{{
    {kA, Names::CurveHandleA, C::CurveHandleAOption, C::CurveHandleAX, C::CurveHandleAY, kEndHandleRise},
    {kB, Names::CurveHandleB, C::CurveHandleBOption, C::CurveHandleBX, C::CurveHandleBY, kControlHandleRise},
    {kC, Names::CurveHandleC, C::CurveHandleCOption, C::CurveHandleCX, C::CurveHandleCY, kControlHandleRise},
    {kD, Names::CurveHandleD, C::CurveHandleDOption, C::CurveHandleDX, C::CurveHandleDY, kEndHandleRise},
}};

// The factor must not be zero, as the division is not guarded.
FloatPoint Divided(FloatPoint point, float zoomFactor) {
  return {point.X / zoomFactor, point.Y / zoomFactor};
}

} // namespace

const std::array<CurveHandle, kCurveHandleCount> &CurveHandles() {
  return kHandles;
}

const CurveHandle *CurveHandleOfOption(int button) {
  for (const CurveHandle &handle : kHandles) {
    if (handle.OptionButton == button) {
      return &handle;
    }
  }
  return nullptr;
}

std::optional<CurveSpinSlot> CurveHandleOfSpin(int spin) {
  for (const CurveHandle &handle : kHandles) {
    if (handle.XSpin == spin || handle.YSpin == spin) {
      return CurveSpinSlot{&handle, handle.XSpin == spin};
    }
  }
  return std::nullopt;
}

// A larger step moves the top limit down and the right limit in by the same number of pixels; the
// left and bottom limits do not depend on it.
std::optional<DragBounds> CurveHandleBounds(const SheetFrame &s, const QString &name, int step) {
  const auto handle = std::ranges::find_if(
      kHandles, [&name](const CurveHandle &candidate) { return candidate.SpriteName == name; });
  if (handle == kHandles.end()) {
    return std::nullopt;
  }
  const float c = s.Cell;
  const float b2 = s.HalfBorder;
  const float stepPlusOne = static_cast<float>(step + 1);
  const float top = b2 + s.MarginTop + stepPlusOne - kCurveHandleTopPixels;
  const float bottom = b2 + s.Height - s.MarginBottom;
  const int t = s.DocumentType;
  // These five sheet types let a handle go 5 pixels further left than the others.
  const bool insetLeft = t == D::A4Landscape || t == D::A4Portrait || t == D::A3LandscapeBlank ||
                         t == D::A3LandscapeThreeView || t == D::A4PortraitThreeView;
  const float left = b2 + s.MarginLeft - (insetLeft ? kCurveHandleSidePixels : 0.0F);
  const float right = b2 + s.Width - s.MarginRight - stepPlusOne - kCurveHandleSidePixels;
  const float rise = handle->RiseCells * c;
  // The rise shifts both vertical limits alike. With cell 20, half border 10, top margin 40 and
  // step 1, top is 22, so MinY is 62 for A and D and 42 for B and C.
  return DragBounds{left + kCurveHandleLeftInsetPixels, right + c - kCurveHandleRightInsetPixels, top + rise,
                    bottom + rise};
}

// For three points the B handle is ignored and both controls take C: with C at (300, 200) and a
// factor of 2, First and Second are both (150, 100).
StoredCurvePoints StoreCurvePoints(const CurveHandleArray &handles, int pointCount, float zoomFactor) {
  const FloatPoint second = handles[kC];
  const FloatPoint first = pointCount == kThreePoints ? second : handles[kB];
  return {Divided(first, zoomFactor), Divided(second, zoomFactor), Divided(handles[kA], zoomFactor),
          Divided(handles[kD], zoomFactor)};
}

} // namespace board
