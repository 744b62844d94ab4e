#pragma once
// The eraser's magenta highlight of a find, drawn onto the board canvas over the board, and
// the board's scale it draws at.
#include "shell/drawing_object.h"

namespace board::eraser {

// The width of a thin highlight.
inline constexpr int kThinHighlightWidth = 1;

// The board's zoom factor (1 before the first zoom change) and a stored length at it.
float BoardZoom();
int ScaledToBoard(float stored);
// One millimetre in board pixels.
float BoardMillimetre();

// Draws on the board canvas while it lives (nothing when there is no canvas).
class Highlighter {
public:
  Highlighter();
  ~Highlighter();
  Highlighter(const Highlighter &) = delete;
  Highlighter &operator=(const Highlighter &) = delete;

  void Line(const shell::DrawingObject &o, int width) const;
  // A dashed, dash-dot or dash-dot-dot line in its pattern, walked as the line-type table
  // walks it (dashes counted in grid cells).
  void Styled(const shell::DrawingObject &o, int width) const;
  void Box(int x, int y, int width, int height) const;
  void Arc(const shell::DrawingObject &o, int width, bool dashed) const;
  void Curve(const shell::DrawingObject &o, int width) const;

private:
  bool drawing_;
};

// A found straight, patterned or thick line in the width it is drawn with, unless the View
// filters hide its kind.
void HighlightLine(const Highlighter &h, const shell::DrawingObject &o);

} // namespace board::eraser
