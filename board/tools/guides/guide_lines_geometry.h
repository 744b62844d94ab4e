#pragma once
// The arithmetic of the page rulers "LinealW" and "LinealS" in the guide-line tool: where
// the switch puts a ruler, where a tenth-millimetre step of its spin puts it, and the
// full-page guide line drawn at its mark. Pure functions on plain values; the sheet comes
// in canvas pixels of the current zoom (board/tools/guides/page_ruler_geometry.h).
#include "board/tools/guides/page_ruler_geometry.h"

#include <optional>

namespace board {

// The distance between a ruler's edge and its zero mark in millimetres: 0.3 at zoom level
// 5, 0.2 at 10, 0.1 at 20; any other level keeps the previous value.
float RulerZoomCorrectionAt(float zoomLevel, float previous);

// Where the switch puts the ruler (y for "LinealW", x for "LinealS"); none on sheets
// without page rulers.
std::optional<float> SwitchedRulerPlace(PageRuler ruler, const PageRulerSheet &sheet);

// The reading a ruler starts with after the switch, in millimetres: 0, except where the
// switch puts it beyond its zero line (the vertical ruler of the blank A3 sheet), where it
// is the reading of that place.
float SwitchedRulerReading(PageRuler ruler, const PageRulerSheet &sheet);

// The spin's text right after the switch: "0.0", but "0" for "LinealW" on the plain sheets
// (where a line at "0" is not inserted).
const char *SwitchedSpinText(PageRuler ruler, int documentType);

// One arrow step of a ruler spin: the down arrow adds a tenth of a millimetre, the up arrow
// takes one away; the reading never goes below 0 and stays on whole tenths.
float SteppedRulerReading(float reading, bool stepDown);

// The place a reading puts the ruler at (y for "LinealW", x for "LinealS"), counted from
// the side of the view-divider axis where the ruler stands now on three-view sheets. None
// when the place would leave the ruler's stretch (from the place of reading 0.0 up to the
// far bound) or the sheet has no page rulers; the ruler then stays.
std::optional<float> SteppedRulerPlace(PageRuler ruler, const PageRulerSheet &sheet, float current,
                                       float readingMm, float correctionMm);

// The end points of a full-page guide line in stored units (canvas pixels / zoom factor).
struct GuideLineEnds {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A horizontal line (kind 20) at the height of "LinealW": from the left to the right
// margin, on three-view A4 landscape sheets from 34 mm right of the left margin; Y2 is 1.
GuideLineEnds HorizontalGuideLine(const PageRulerSheet &sheet, float rulerY, float zoomFactor);

// A vertical line (kind 0) at "LinealS": from the top to the bottom margin, ending 34 mm
// higher on portrait sheets with the normal ruling class and a paper style other than
// squared; X2 is 1.
GuideLineEnds VerticalGuideLine(const PageRulerSheet &sheet, float rulerX, float zoomFactor, int paperStyle,
                                int rulingClass);

} // namespace board
