#pragma once
// Drawing one stored object on the target the caller opened: the board canvas, a picture or
// the printed page. The object kind alone chooses how; the callers choose which objects
// (page, visibility, layer, the order of the passes) and with which measures.
#include "primitives/draw_style.h"
#include "shell/drawing_object.h"

#include <cstdint>
#include <vector>

namespace board {

// The Id of the last object of the current page passed to DrawObject (the step-by-step
// replay's position).
inline std::int32_t LastDrawnObjectId = 0;
// The Id of the last group head drawn; a member record of a grouped kind draws only while
// its GroupId is this.
inline std::int32_t DrawnGroupId = 0;

// Opaque magenta: the objects a delete mode would remove.
inline constexpr shell::Colour32 kHighlightColour = static_cast<shell::Colour32>(0xFFFF00FFu);

// Draws the record on the raster output the caller opened, with the caller's measures, and
// leaves raster drawing open on that target. A kind without a drawing draws nothing.
void DrawObject(const shell::DrawingObject &object, const DrawStyle &style);

// Draws the current element of ObjectList on the board canvas with the board's measures,
// beginning drawing there unless the canvas is the output open already, and leaves raster
// drawing open there. An object of another page draws nothing.
void DrawObject();

// While set, every DrawObject call for an object of the current page appends its Id here
// (the order a render draws in, for checking it); null turns the record off.
inline std::vector<std::int32_t> *DrawnObjectTrace = nullptr;

} // namespace board
