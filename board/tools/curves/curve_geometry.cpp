#include "board/tools/curve_geometry.h"

#include "shell/board_items.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;

constexpr std::size_t kA = 0;
constexpr std::size_t kB = 1;
constexpr std::size_t kC = 2;
constexpr std::size_t kD = 3;
constexpr int kThreePoints = 3;

constexpr std::array<CurveHandle, kCurveHandleCount> kHandles{{
    {kA, Names::CurveHandleA, C::CurveHandleAOption, C::CurveHandleAX, C::CurveHandleAY},
    {kB, Names::CurveHandleB, C::CurveHandleBOption, C::CurveHandleBX, C::CurveHandleBY},
    {kC, Names::CurveHandleC, C::CurveHandleCOption, C::CurveHandleCX, C::CurveHandleCY},
    {kD, Names::CurveHandleD, C::CurveHandleDOption, C::CurveHandleDX, C::CurveHandleDY},
}};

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

StoredCurvePoints StoreCurvePoints(const CurveHandleArray &handles, int pointCount, float zoomFactor) {
  const FloatPoint second = handles[kC];
  const FloatPoint first = pointCount == kThreePoints ? second : handles[kB];
  return {Divided(first, zoomFactor), Divided(second, zoomFactor), Divided(handles[kA], zoomFactor),
          Divided(handles[kD], zoomFactor)};
}

} // namespace board
