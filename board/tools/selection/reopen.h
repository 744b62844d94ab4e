#pragma once
// Taking a drawn object back into the tool that made it (the hammer): the tool whose
// descriptor lists the object's kind reads it into its settings and starts with it. The old
// record stays hidden until the tool's commit replaces it or its cancel shows it again.
#include "board/tool_frame/tool_descriptor.h"

#include <cstdint>
#include <span>

namespace board {

// Reopens the object with that id (EditedObjectId) in the registered tool that reopens its
// kind. With the object-kind list on "einzelne Bemaßung" the found dimension is removed
// instead, as one undo step. When no tool starts the object is released at once, so that
// nothing stays hidden.
void ReopenObjectInTool(std::int32_t id);
// The same among the given tools.
void ReopenObjectInTool(std::int32_t id, std::span<const ToolDescriptor *const> tools);

} // namespace board
