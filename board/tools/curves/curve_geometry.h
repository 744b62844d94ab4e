#pragma once
// The arithmetic of the three- and four-point curve: which handle an option button or a
// coordinate spin belongs to, where a dragged handle may go, and the stored points of the
// curve through the handles.
#include "board/drags/drag_geometry.h"
#include "primitives/raster_lines.h"

#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace board {

// The handles A, B, C, D in the order of CurveHandlePoints.
inline constexpr std::size_t kCurveHandleCount = 4;
using CurveHandleArray = std::array<FloatPoint, kCurveHandleCount>;

// One handle: its sprite, its option button and its coordinate spins.
struct CurveHandle {
  std::size_t Slot; // index in CurveHandlePoints
  QStringView SpriteName;
  int OptionButton;
  int XSpin;
  int YSpin;
  float RiseCells; // the handle's picture lies this many cells above the point it marks
};

// The four handles, A to D.
const std::array<CurveHandle, kCurveHandleCount> &CurveHandles();
// The handle of an option button, or nothing for another number.
const CurveHandle *CurveHandleOfOption(int button);
// The handle of a coordinate spin and whether the spin is its x spin.
struct CurveSpinSlot {
  const CurveHandle *Handle;
  bool IsX;
};
std::optional<CurveSpinSlot> CurveHandleOfSpin(int spin);

// The points of a stored curve, on the board at zoom level 5: the controls B and C first,
// then the start A and the end D. A three-point curve has B on C.
struct StoredCurvePoints {
  FloatPoint First;  // X1, Y1: B
  FloatPoint Second; // X2, Y2: C
  FloatPoint Start;  // X3, Y3: A
  FloatPoint End;    // X4, Y4: D
};
// Where the top-left corner of a dragged handle may go, with the arrow step s of the
// object-control window (1 to 999); nothing for a name that is no handle.
std::optional<DragBounds> CurveHandleBounds(const SheetFrame &sheet, const QString &name, int step);

StoredCurvePoints StoreCurvePoints(const CurveHandleArray &handles, int pointCount, float zoomFactor);

} // namespace board
