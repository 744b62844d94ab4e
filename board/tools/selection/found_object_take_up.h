#pragma once
// What the object search does with a found box, picture or money piece: it takes it up into
// its editor or lifts it as a board item, ready to be moved or changed.
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

// How the search's walk goes on after a candidate of a box entry was hit.
enum class TakeUp : std::uint8_t {
  Found,          // the object is taken up: the walk ends with this find
  NextCandidate,  // not this one (no group head, a picture that cannot be loaded): go on
  EndsWithoutHit, // the walk ends and counts as no hit (a task box without members)
};

// Takes up the object found by the search in the given entry of the object-kind combo.
TakeUp TakeUpFoundObject(int entry, const shell::DrawingObject &found);

} // namespace board
