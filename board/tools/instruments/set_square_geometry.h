#pragma once
// The set square's arithmetic: the direction of its line, the angle mark with its label,
// the points of the stored line, and the mark angles worked out again from a stored line.
#include "shell/drawing_object.h"

namespace board {

// What the set-square panel says, as whole numbers.
struct SetSquareSettings {
  int Rotation = 0;          // turn of the set square, degrees
  int RightAngle = 0;        // angle from the green (right) end
  int LeftAngle = 180;       // angle from the red (left) end
  bool ZeroOnLeft = false;   // angle 0 on the red end
  bool PlusHalfTurn = false; // "+180°"
};

// The angle mark of a set-square line: it runs counter-clockwise from Start to End (past
// 360 when End < Start) and spans Label degrees.
struct AngleMark {
  float Start = 0;
  float End = 0;
  int Label = 0;
};

// The line's direction in degrees: the right-side angle plus the turn, on either side.
int SetSquareLineDirection(const SetSquareSettings &settings);
AngleMark SetSquareAngleMark(const SetSquareSettings &settings);

// v rounded to the nearest whole number, halves to the even neighbour.
float RoundHalfEven(double value);

// A length in millimetres as whole canvas pixels of a cell of `cell` pixels.
int SetSquareLengthPixels(int millimetres, float cell);

// The points of a stored set-square line, in board units: from the centre (canvas pixels)
// `length` pixels along the direction, and the mark's ends three cells from the centre
// (rounded to whole units).
struct SetSquareLinePoints {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
};
SetSquareLinePoints MakeSetSquareLinePoints(float centreX, float centreY, int length, int direction,
                                            const AngleMark &mark, float cell, int zoomFactor);
// Puts the line's four points into a drawing object's record.
void StoreSetSquareLinePoints(const SetSquareLinePoints &points, shell::DrawingObject &record);

// The kinds a set-square line can have (its mark is drawn from LabelX and LabelY).
bool IsSetSquareLineKind(int kind);

// The worksheet file keeps no mark angles: works LabelX (start) and LabelY (end) out of a
// set-square line's points and its label in Text. The start is a whole degree, either the
// line's direction or that less the label, whichever together with its end lies nearer
// the directions of the stored mark points; the end is the start plus the label. Records of other kinds, or
// without a mark point, are left as they are.
void DeriveSetSquareMarkAngles(shell::DrawingObject &record);

} // namespace board
