#include "board/render/script_object_drawing.h"

#include "runtime/core/seams.h"

namespace board {

void DrawScriptElementObject(const shell::DrawingObject & /*object*/, const DrawStyle & /*style*/) {
  // not yet built: draws a script element and registers its rows
  runtime::NotBuilt("DrawScriptElementObject");
}

} // namespace board
