#pragma once
// Anti-aliased vector drawing on the current vector output.
//
// BeginVectorDrawing (on GetCanvasVectorTarget, GetImageVectorTarget or
// GetPrinterVectorTarget, draw_target.h) ends any raster output and draws on the same
// pixels; the content stays when raster drawing begins again. Units are pixels of the
// target; widths and coordinates are real numbers. One current path: built with the
// Append operations, used up by a stroke or fill.
#include "runtime/draw_target.h"

#include <QImage>
#include <vector>

namespace runtime {

bool BeginVectorDrawing(const DrawTarget &target);
void EndVectorDrawing();
bool IsVectorDrawing();

void MovePathPen(double x, double y);
void AppendPathLine(double x, double y);
// Cubic Bezier curve from the pen through control points 1 and 2 to (x3, y3).
void AppendPathCurve(double x1, double y1, double x2, double y2, double x3, double y3);
void AppendPathRectangle(double x, double y, double width, double height);
// Circle of `radius` around (x, y); with start and end angle only the arc between them.
// Angles in degrees from +x towards +y (clockwise on the screen), drawn in increasing
// angle.
void AppendPathCircle(double x, double y, double radius, double startAngle = 0.0, double endAngle = 360.0);

// Colour of the following strokes and fills (0 to 255 each).
void SetVectorColour(int red, int green, int blue, int alpha);

// Flags of the strokes; the default is flat ends and mitred corners.
enum PathFlag : int {
  PathDefault = 0,
  PathRoundEnd = 0x1,
  PathSquareEnd = 0x2,
  PathRoundCorner = 0x4,
  PathDiagonalCorner = 0x8,
};
void StrokeCurrentPath(double width, int flags = PathDefault);
// Strokes the path dashed. The pattern is in pixels (not scaled by the width),
// alternately dash and gap; a dash of 0 is a dot as wide as the line.
void StrokePathDashed(double width, const std::vector<double> &pattern, int flags = PathDefault);
void FillCurrentPath();

} // namespace runtime
