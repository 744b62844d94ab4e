#pragma once
// The millimetre scales of the guide rulers and the tape measures: one walk of ticks and
// one walk of centimetre numbers per scale part, drawn onto the picture open for drawing.
#include <functional>
#include <optional>
#include <vector>

namespace board {

// The sheet quantities the scales are laid out by, in canvas pixels of the current zoom.
struct ScaleQuantities {
  float Cell = 0;   // C, pixels per 5-mm cell
  float Border = 0; // B
  float SheetWidth = 0, SheetHeight = 0;
  float MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
  int DividerX = 0; // z: the three-view sheets' vertical axis, canvas pixels
  int DividerY = 0; // w: their horizontal axis
  int DocumentType = 0;
};
// The quantities of the current sheet, zoom and display scaling.
ScaleQuantities CurrentScaleQuantities();

enum class ScaleAxis { Horizontal, Vertical };

// A walk over whole positions from First to Last (both included) in steps of Step.
struct TickWalk {
  int First = 0, Last = 0, Step = 1;
  int CounterStart = 1;         // the three tick counters start here
  bool LongTickAtFirst = false; // a long tick at the walk's first position
  std::function<int(int)> At;   // the tick's place along the scale for a position
};
struct LabelWalk {
  int First = 0, Last = 0, Step = 1;
  int OneDigitOffset = 0, LongerOffset = 0;
  std::function<int(int position, int offset)> At; // the number's place
};
struct ScalePart {
  std::optional<int> ZeroMark; // a long tick drawn before the walk
  TickWalk Ticks;
  LabelWalk Labels;
};

// The horizontal ("HilfslinealW") and vertical ("HilfslinealS") guide ruler scales; empty
// for a document type without the ruler.
std::vector<ScalePart> HorizontalGuideRulerScale(const ScaleQuantities &q);
std::vector<ScalePart> VerticalGuideRulerScale(const ScaleQuantities &q);
// The tape measures along the top and the left edge of the view: around the view
// dividers on three-view sheets, from the margin on the plain sheets, none otherwise.
std::vector<ScalePart> TopTapeScale(const ScaleQuantities &q);
std::vector<ScalePart> LeftTapeScale(const ScaleQuantities &q);

// Draws the parts in opaque black on the current output: ticks in the all-channels drawing
// mode, numbers in the output's font in the transparent mode (all channels again afterwards).
void DrawScale(ScaleAxis axis, const ScaleQuantities &q, const std::vector<ScalePart> &parts);

} // namespace board
