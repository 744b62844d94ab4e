/*
 * Empties the object and sprite lists, then recreates tables and resets scalars.
 */
#include "shell/data_model.h"

namespace shell {

void ResetDataModel(int screenDpi) {
  EmptyAllObjectLists();
  runtime::EmptyList(BoardSprites);
  runtime::EmptyList(BoardSpritesBeforeZoom);
  CreateGlobalTables();
  ResetGlobalState(screenDpi);
}

} // namespace shell
