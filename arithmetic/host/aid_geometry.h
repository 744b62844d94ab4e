#pragma once
// The geometry of the aid windows of the written calculation, as pure functions: the lines
// of the times table, the places of unit cubes, tens rods and crosses in the math kit, the
// numbers read from a step's task text and the size of the math kit's picture for them.
// All values are canvas pixels, x to the right and y downwards.
#include <QSize>
#include <QString>
#include <string>
#include <vector>

namespace arithmetic::host {

// The times table: ten lines 30 px apart from y 20, the text at x 20, the marked line on a
// yellow box at x 0.
inline constexpr int kTimesTableLines = 10;
inline constexpr int kTimesTableTop = 20;
inline constexpr int kTimesTableLineStep = 30;
inline constexpr int kTimesTableTextLeft = 20;
inline constexpr int kTimesTableMarkWidth = 200;
inline constexpr int kTimesTableMarkHeight = 20;
// The division step in which the table marks its row: the check multiplication.
inline constexpr int kDivisionMultiplyStep = 2;

// A unit cube: a front square with a slanted top face and right face; in a row the cubes
// stand 30 px apart from x 20, with 10 px more after the 5th, 10th and 15th cube. A row
// given a top draws its cubes on the line 30 px below it, the front squares 8 px lower.
inline constexpr int kCubeEdge = 20;
inline constexpr int kCubeDepth = 7;
inline constexpr int kCubePitch = 30;
inline constexpr int kCubeRowLeft = 20;
inline constexpr int kCubeGroup = 5;
inline constexpr int kCubeGroupGap = 10;
inline constexpr int kCubeGroupGapsMost = 3;
inline constexpr int kCubeRowDrop = 30;
inline constexpr int kCubeFrontDrop = 8;
// A row shows at most this many cubes (and a product at most this many rows); more are cut
// off.
inline constexpr int kMostCubesInRow = 60;

// A cross over a cube: two strokes of four 1-px lines from 3 px to 29 px below the row's
// line; the first one 17 px right of the pitch of the cubes before it.
inline constexpr int kCrossStrokeLines = 4;
inline constexpr int kCrossSlant = 23;
inline constexpr int kCrossTopDrop = 3;
inline constexpr int kCrossBottomDrop = 29;
inline constexpr int kCrossLeftOffset = 17;

// A tens rod: its top face from x 27 to 327 and its right face slanted over 8 lines, its
// front a 300 x 20 box at x 20, 7 px below the rod's top; rod k of one call stands
// 10 px × k below the y handed in less 30. The 5th rod of a result is darker and bears no
// "10"; 10 px more follow it.
inline constexpr int kRodLeft = 20;
inline constexpr int kRodLength = 300;
inline constexpr int kRodHeight = 20;
inline constexpr int kRodDepth = 7;
inline constexpr int kRodRightDrop = 19;
inline constexpr int kRodRise = 30;
inline constexpr int kRodStep = 10;
inline constexpr int kMarkedRod = 5;
inline constexpr int kMarkedRodGap = 10;
// What DrawTensRods gives back when it draws no rod.
inline constexpr int kNoRodTop = 30;
// The steps between the parts of the result: from one rod to the y of the next, and from
// the caption to a lone rod of ten.
inline constexpr int kResultRodAdvance = 50;
inline constexpr int kLoneRodDrop = 60;
inline constexpr int kTens = 10;

// The math kit's picture: the caption and task text at x 20, the task text at y 20, the
// result 60 px below the last row, a difference's row with its top at y 70.
inline constexpr int kPictureTextLeft = 20;
inline constexpr int kPictureTextTop = 20;
inline constexpr int kResultDrop = 60;
inline constexpr int kDifferenceRowTop = 70;
inline constexpr int kProductGapAfterRow = 5;
inline constexpr int kProductRowGap = 10;
// A task text keeps at most this many numbers in the picture; the others are not drawn.
inline constexpr int kMostTaskRows = 11;
// The size of the math kit when it opens.
inline constexpr int kMathKitSide = 400;
// A number of a task text is read no larger than this.
inline constexpr int kLargestTaskNumber = 999'999'999;

// The text of line `line` (1 to 10) of the table of `factor`: " 3 · 7 = 21", "10 · 7 = 70".
QString TimesTableLine(int line, int factor);
// The top of line `line` (1 to 10).
int TimesTableLineTop(int line);
// The line the table marks: `row` when it is 1 to 10 and the step is a multiplication (the
// operator "·" or the division's multiplication step), else 0.
int MarkedTimesTableLine(const std::string &calcOperator, int divisionStep, int row);

// The left edge of the front square of cube `cube` (from 1) of a row.
int UnitCubeLeft(int cube);
// Where the first cross of a row falls when the first `kept` cubes stay uncrossed.
int FirstCrossLeft(int kept);
// How far the next cross lies after the cross over cube `cube` (from 1).
int CrossAdvance(int cube);

enum class AidOperator { None, Sum, Difference, Product, Quotient };

// A task text read for the math kit: its operator and the numbers it joins (a sum's or
// product's every number, a missing one as 0; a difference's minuend alone).
struct AidTask {
  AidOperator Operator = AidOperator::None;
  std::vector<int> Numbers;
  int Signs = 0; // how many operator signs the text holds
};

// The whole number at the start of `text`: its digits up to the first other character, 0
// when there are none; no larger than kLargestTaskNumber.
int LeadingTaskNumber(const QString &text);
// Reads a task text such as "7 + 5 + 1 =" or "8-3=": "=" and blanks are left out, the
// operator is the first of "+", "-", "·", ":" that the text holds.
AidTask ReadAidTask(const QString &text);

// The sizes of the math kit's picture for a task and its result: the client size of the
// window (and its canvas) and the white background box drawn first. Both are cut to
// `largest` (the primary screen).
struct MathKitLayout {
  QSize Client;
  QSize Background;
};
// Only a sum, a difference or a product has a picture; anything else gives an empty
// layout.
MathKitLayout MathKitLayoutFor(const AidTask &task, int result, QSize largest);

} // namespace arithmetic::host
