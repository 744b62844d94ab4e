#pragma once
// The instruments whose pictures are drawn anew while they are used.

namespace board {

// Draws the turnable guide ruler ("HilfslinealD") at the angle of the guide-ruler angle
// spin and puts it in place of the old one: same top-left corner, same place in the list.
// Without such a sprite, on a sheet without the ruler, or when the picture cannot be
// made, the old sprite stays as it was.
void RebuildGuideRulerSprite();

// Draws the compass ("Zirkel") for the radius of the compass-radius spin and the cross
// turned by ArcAngleOffset, keeping its centre and its place in the list (on top when
// there was none), then redraws the arc-limit rays. When the picture cannot be made the
// old compass stays as it was.
void RebuildCompassSprite();

// Draws the set square ("Geo") turned by the set-square turn spin and puts it in place of
// the old one: same top-left corner, same place in the list; its centre becomes the tool
// anchor. The old sprite is replaced only once the new picture is made; without a set
// square nothing is drawn. True when the new picture is in place: the caller then shows
// the tool's preview, which is the board's one redraw.
bool RebuildSetSquareSprite();

} // namespace board
