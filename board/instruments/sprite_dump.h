#pragma once
// The scenario runner's "dump sprites": one line per board sprite in list order.
#include "shell/board_items.h"

#include <QString>

namespace board {

// "Name=… X=… Y=… Width=… Height=… HomeX=… HomeY=…", one line per sprite.
QString DumpSprites(const shell::BoardSpriteList &list);

// Registers "dump sprites" (BoardSprites) with the scenario runner.
void RegisterSpriteDump();

} // namespace board
