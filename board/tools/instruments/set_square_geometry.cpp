/*
 * Turns the panel's whole-number angles into the points and mark angles of a set-square line, and
 * recovers the mark angles from a stored record. Going forward, the direction and the angle mark
 * are worked out first and go with the pixel length into the point builder, whose result is copied
 * into a record. Going back, the rounded points and the label text yield the mark angles. Angles
 * run counter-clockwise while y grows downwards, so sines are subtracted. The functions keep no
 * state between calls.
 */
#include "board/tools/instruments/set_square_geometry.h"

#include "runtime/core/text.h"
#include "shell/object_kinds.h"

#include <array>
#include <cmath>
#include <numbers>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;

constexpr int kHalfTurn = 180;
constexpr double kFullTurn = 360;
constexpr float kMillimetresPerCell = 5;
constexpr float kMarkCells = 3;
constexpr std::array<int, 6> kSetSquareKinds{K::WideSolidLine,   K::SetSquareGuideLine,
                                             K::ThinLine,        K::WideDashedLine,
                                             K::WideDashDotLine, K::WideDashDoubleDotLine};

double Radians(double degrees) {
  return degrees * std::numbers::pi / kHalfTurn;
}

// Direction of (x, y) seen from (fromX, fromY), counter-clockwise with y down, in degrees.
double DirectionDegrees(double fromX, double fromY, double x, double y) {
  return std::atan2(fromY - y, x - fromX) * kHalfTurn / std::numbers::pi;
}

// The difference of two directions, 0 to 180.
double TurnBetween(double a, double b) {
  // fmod drops whole turns, and the larger arc is then swapped for the smaller: 350 and 10 differ
  // by 340, which becomes 20.
  const double d = std::fmod(std::fabs(a - b), kFullTurn);
  return d > kHalfTurn ? kFullTurn - d : d;
}

double NormalisedDegrees(double degrees) {
  // fmod keeps the sign of its dividend, so a negative remainder needs a full turn added: -30
  // becomes 330.
  const double d = std::fmod(degrees, kFullTurn);
  return d < 0 ? d + kFullTurn : d;
}

} // namespace

int SetSquareLineDirection(const SetSquareSettings &s) {
  return s.RightAngle + s.Rotation;
}

// The label equals the arc only while both panel angles add up to 180. With right 40, left 140 and
// turn 10 the line lies at 50: zero on the right marks 10 to 50, zero on the left 50 to 190. With
// the half turn added, zero on the left runs from 50 past 360 to 10 and is labelled 320.
AngleMark SetSquareAngleMark(const SetSquareSettings &s) {
  const int a = SetSquareLineDirection(s);
  const int v = s.ZeroOnLeft ? s.LeftAngle : s.RightAngle;
  const int rot = s.Rotation;
  if (!s.PlusHalfTurn) {
    return s.ZeroOnLeft ? AngleMark{static_cast<float>(a), static_cast<float>(rot + kHalfTurn), v}
                        : AngleMark{static_cast<float>(rot), static_cast<float>(a), v};
  }
  return s.ZeroOnLeft ? AngleMark{static_cast<float>(a), static_cast<float>(rot), v + kHalfTurn}
                      : AngleMark{static_cast<float>(rot - kHalfTurn), static_cast<float>(a), v + kHalfTurn};
}

float RoundHalfEven(double value) {
  return static_cast<float>(std::nearbyint(value));
}

int SetSquareLengthPixels(int millimetres, float cell) {
  return static_cast<int>(RoundHalfEven(static_cast<double>(millimetres) * cell / kMillimetresPerCell));
}

SetSquareLinePoints MakeSetSquareLinePoints(float centreX, float centreY, int length, int direction,
                                            const AngleMark &mark, float cell, int zoomFactor) {
  const double z = zoomFactor > 0 ? zoomFactor : 1;
  const double a = Radians(direction);
  const double r = kMarkCells * cell / z;
  const double cx = centreX / z;
  const double cy = centreY / z;
  SetSquareLinePoints p;
  p.X1 = static_cast<float>(cx);
  p.Y1 = static_cast<float>(cy);
  p.X2 = static_cast<float>((centreX + length * std::cos(a)) / z);
  p.Y2 = static_cast<float>((centreY - length * std::sin(a)) / z);
  p.X3 = RoundHalfEven(cx + r * std::cos(Radians(mark.Start)));
  p.Y3 = RoundHalfEven(cy - r * std::sin(Radians(mark.Start)));
  p.X4 = RoundHalfEven(cx + r * std::cos(Radians(mark.End)));
  p.Y4 = RoundHalfEven(cy - r * std::sin(Radians(mark.End)));
  return p;
}

bool IsSetSquareLineKind(int kind) {
  for (const int k : kSetSquareKinds) {
    if (k == kind) {
      return true;
    }
  }
  return false;
}

void DeriveSetSquareMarkAngles(shell::DrawingObject &r) {
  // A third point at exactly (0, 0) counts as no mark point.
  if (!IsSetSquareLineKind(r.Kind) || (r.X3 == 0 && r.Y3 == 0)) {
    return;
  }
  const auto label = static_cast<double>(runtime::ParseInteger(r.Text));
  const double markDirection = DirectionDegrees(r.X1, r.Y1, r.X3, r.Y3);
  double start = std::round(markDirection);
  if (r.X2 != r.X1 || r.Y2 != r.Y1) {
    const double line = std::round(DirectionDegrees(r.X1, r.Y1, r.X2, r.Y2));
    const double before = line - label;
    // Both stored mark points vote: with a small label the rounded start point alone can
    // lie nearer the wrong candidate.
    const double endDirection = DirectionDegrees(r.X1, r.Y1, r.X4, r.Y4);
    const auto miss = [&](double candidate) {
      return TurnBetween(candidate, markDirection) + TurnBetween(candidate + label, endDirection);
    };
    start = miss(line) <= miss(before) ? line : before;
  }
  // Only the start is brought into 0 to 360; the end may pass it, as 300 with label 90 gives 390.
  start = NormalisedDegrees(start);
  r.LabelX = static_cast<float>(start);
  r.LabelY = static_cast<float>(start + label);
}

void StoreSetSquareLinePoints(const SetSquareLinePoints &points, shell::DrawingObject &record) {
  record.X1 = points.X1;
  record.Y1 = points.Y1;
  record.X2 = points.X2;
  record.Y2 = points.Y2;
  record.X3 = points.X3;
  record.Y3 = points.Y3;
  record.X4 = points.X4;
  record.Y4 = points.Y4;
}

} // namespace board
