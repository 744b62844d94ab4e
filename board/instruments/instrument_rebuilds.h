#pragma once
// The two instruments whose pictures are drawn anew while they are used.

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

} // namespace board
