#pragma once
// The sprite in use (the one named by ActiveSpriteName) as the sprite list's current
// element: "Abbrechen", the zoom's anchor, the boxes' steps and the typed box act on the
// current element. The procedures that pick a sprite, make another one the sprite in use or
// build the list anew keep it there; drawing never moves it.

namespace board {

// Makes the first sprite bearing the name of the sprite in use the list's current element;
// false, the list left as it is, when none bears it.
bool MakeSpriteInUseCurrent();

// The rule of most tools: the sprite in use, when there is one, is the current element.
void KeepSpriteInUseCurrent();

// After a pick, a step, a tool's start or the zoom's rebuild: the tool in use keeps its
// current element by its row's rule (KeepSpriteInUseCurrent in a mode without a row).
void KeepToolsCurrentSprite();

} // namespace board
