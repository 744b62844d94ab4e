#pragma once
// What a tool does with an object of its own that the object search found: the entries of
// the object-kind combo the search finds by, the take-up of a find into the tool and the
// opening of a find for editing ("Objekt bearbeiten", the hammer). A tool's descriptor
// lists its rules; the search's take-up and the hammer ask FindFoundObjectRule.
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

// The entries of the object-kind combo.
namespace ObjectKindEntries {
inline constexpr int SingleLine = 0;
inline constexpr int SingleTextBox = 1;
inline constexpr int SingleDimension = 2;
inline constexpr int SingleTaskBox = 3;
inline constexpr int SingleResultBox = 4;
inline constexpr int SingleActionBox = 5;
inline constexpr int SinglePicture = 6;
inline constexpr int AllGuideLines = 7;
inline constexpr int AllTextFields = 15;
inline constexpr int AllMoneyPieces = 20;
inline constexpr int SingleMoneyPiece = 21;
inline constexpr int AllFills = 22;
inline constexpr int TimberWall = 23;
inline constexpr int Eaves = 24;
} // namespace ObjectKindEntries

// How the search's walk goes on after a candidate of a box entry was hit.
enum class TakeUp : std::uint8_t {
  Found,          // the object is taken up: the walk ends with this find
  NextCandidate,  // not this one (no group head, a picture that cannot be loaded): go on
  EndsWithoutHit, // the walk ends and counts as no hit (a task box without members)
};

// A tool's rule for the finds of one entry of the object-kind combo.
struct FoundObjectRule {
  int Entry;
  // The search's hit of a box entry taken up into the tool or lifted as a board item;
  // nullptr: nothing is taken up (the search marks the finds of lines, dimensions and timber
  // elements itself).
  TakeUp (*TakenUp)(const shell::DrawingObject &found) = nullptr;
  // The find (its id) opened for editing; nullptr: the hammer leaves it alone.
  void (*Edited)(std::int32_t id) = nullptr;
  // Opened for editing on a script page too; false: only on a worksheet page.
  bool EditedOnScriptPage = false;
  // Opened for editing only while the tool in use moves found series (the eraser's group
  // move), and then instead of the rules without this mark.
  bool EditedInGroupMove = false;
};

} // namespace board
