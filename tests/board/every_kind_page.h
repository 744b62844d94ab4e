#pragma once
// The pages the board tests render: one object of each kind the board draws, laid out so that
// none hides another, and the dimensions with their numbers. They stand on the current page
// of the board fixture's object list.
namespace boardtest {

// Lines of every kind, guide and thick lines, timber walls, arcs, curves, a filled line series
// with a thin red line over its fill at y 340, a curve series and the dimensions.
void AddEveryKind();
// Horizontal, vertical, oblique and short dimensions with their extension lines and numbers.
void AddDimensions();

} // namespace boardtest
