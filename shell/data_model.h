#pragma once
// The whole global data model in one include, and its reset: every list empty, every
// table at its start size and values, every scalar at its start value. Start-up runs it
// first; tests run it before each case.
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/drawing_object.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

namespace shell {

void ResetDataModel(int screenDpi = ReferenceScreenDpi);

} // namespace shell
