/*
 * Paints numbers as cubes and rods out of plain lines and filled boxes. DrawTensRodsResult splits
 * a number into tens and ones and stacks DrawTensRods and DrawUnitCubeRow below each other. Each
 * drawing step returns a vertical position from which the next one goes on, and CrossOutUnitCubes
 * takes the line DrawUnitCubeRow returned. The functions keep no state between calls.
 */
#include "arithmetic/host/tens_rods_drawing.h"

#include "arithmetic/host/aid_geometry.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"

#include <algorithm>

namespace arithmetic::host {

namespace {

const QString kSmallResultCaption = QStringLiteral("Ergebnis ");
const QString kRodResultCaption = QStringLiteral("Ergebnis (mit 10er Stäbchen)");
const QString kRodLabel = QStringLiteral("10");

// The top is a stack of horizontal lines, each one pixel lower and further left than the last. The
// side's vertical lines start where those lines end, so both loops must keep the same offset `t`.
void DrawUnitCube(int left, int line) {
  for (int t = 0; t <= kCubeDepth; ++t) {
    runtime::DrawLineBetween(left + kCubeDepth - t, line + t, left + kCubeDepth + kCubeEdge - t, line + t,
                             kCubeTopColour);
  }
  for (int t = 0; t <= kCubeDepth; ++t) {
    const int x = left + kCubeDepth + kCubeEdge - t;
    runtime::DrawLineBetween(x, line + t, x, line + t + kCubeEdge, kCubeSideColour);
  }
  runtime::DrawBox(left, line + kCubeFrontDrop, kCubeEdge, kCubeEdge, kCubeFrontColour);
}

void DrawTensRod(int rod, int top) {
  for (int j = 0; j <= kRodDepth; ++j) {
    runtime::DrawLineBetween(kRodLeft + kRodDepth - j, top + j, kRodLeft + kRodDepth + kRodLength - j,
                             top + j, kRodTopColour);
  }
  for (int j = 0; j <= kRodDepth; ++j) {
    const int x = kRodLeft + kRodDepth + kRodLength - j;
    runtime::DrawLineBetween(x, top + j, x, top + j + kRodRightDrop, kRodSideColour);
  }
  // The marked rod differs in its front colour and goes without the label.
  const bool marked = rod == kMarkedRod;
  runtime::DrawBox(kRodLeft, top + kRodDepth, kRodLength, kRodHeight,
                   marked ? kMarkedRodFrontColour : kRodFrontColour);
  if (!marked) {
    runtime::DrawTextAt(kRodLeft, top + kRodDepth, kRodLabel, kRodLabelColour);
  }
}

} // namespace

int DrawUnitCubeRow(int count, int top) {
  const int line = top + kCubeRowDrop;
  const int cubes = std::min(count, kMostCubesInRow);
  for (int cube = 1; cube <= cubes; ++cube) {
    DrawUnitCube(UnitCubeLeft(cube), line);
  }
  return line;
}

int DrawTensRods(int count, int y, int firstRod) {
  int top = kNoRodTop;
  for (int k = 1; k <= count; ++k) {
    // Tops are reckoned from the unchanged `y`, not from the previous rod. With `firstRod` 4 and a
    // count of 3, the rods bear the numbers 4, 5 and 6.
    top = y - kRodRise + kRodStep * k;
    DrawTensRod(firstRod + k - 1, top);
  }
  return top;
}

// For 57 this draws five rods, adds the extra gap and ends with a row of seven cubes. Exactly ten
// is a lone rod without a cube row, and its top is returned. For 20 no cube is drawn, yet the
// returned line still lies one row drop below the last rod.
int DrawTensRodsResult(int result, int y) {
  if (result < kTens) {
    runtime::DrawTextAt(kPictureTextLeft, y, kSmallResultCaption, kAidTextColour);
    return DrawUnitCubeRow(result, y);
  }
  runtime::DrawTextAt(kPictureTextLeft, y, kRodResultCaption, kAidTextColour);
  if (result == kTens) {
    return DrawTensRods(1, y + kLoneRodDrop);
  }
  // Rods below the picture's end would not show: the drawing stops there.
  const int rods = result / kTens;
  for (int rod = 1; rod <= rods && y <= runtime::GetOutputHeight(); ++rod) {
    y = DrawTensRods(1, y + kResultRodAdvance, rod);
    if (rod == kMarkedRod) {
      y += kMarkedRodGap;
    }
  }
  return DrawUnitCubeRow(result % kTens, y);
}

int CrossOutUnitCubes(int kept, int count, int y) {
  // Clamping keeps the first cross inside the row, and the limit on `crosses` keeps the last one
  // there too.
  const int uncrossed = std::clamp(kept, 0, kMostCubesInRow);
  const int crosses = std::min(count, kMostCubesInRow - uncrossed);
  int x = FirstCrossLeft(uncrossed);
  for (int i = 1; i <= crosses; ++i) {
    for (int m = 1; m <= kCrossStrokeLines; ++m) {
      runtime::DrawLineBetween(x + m, y + kCrossTopDrop, x + m + kCrossSlant, y + kCrossBottomDrop,
                               kCrossColour);
    }
    for (int m = 1; m <= kCrossStrokeLines; ++m) {
      runtime::DrawLineBetween(x + m + kCrossSlant, y + kCrossTopDrop, x + m, y + kCrossBottomDrop,
                               kCrossColour);
    }
    // The advance is asked for by the cube's number in the row, not the cross's: with three cubes
    // kept, the first cross is on cube 4.
    x += CrossAdvance(i + uncrossed);
  }
  return y;
}

} // namespace arithmetic::host
