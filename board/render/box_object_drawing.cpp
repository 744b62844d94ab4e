#include "board/render/box_object_drawing.h"

#include "runtime/core/seams.h"

namespace board {

void DrawBoxOrTextObject(const shell::DrawingObject & /*object*/, const DrawStyle & /*style*/) {
  // not yet built: draws boxes, their text layers, text boxes and the full-page text
  runtime::NotBuilt("DrawBoxOrTextObject");
}

void DrawPictureObject(const shell::DrawingObject & /*object*/, const DrawStyle & /*style*/) {
  // not yet built: draws a picture record
  runtime::NotBuilt("DrawPictureObject");
}

void DrawMoneyPieceObject(const shell::DrawingObject & /*object*/, const DrawStyle & /*style*/) {
  // not yet built: draws a money piece
  runtime::NotBuilt("DrawMoneyPieceObject");
}

void TakeSheetSetupRecord(const shell::DrawingObject & /*object*/, const DrawStyle & /*style*/) {
  // not yet built: puts a page set-up record's value into the sheet set-up controls
  runtime::NotBuilt("TakeSheetSetupRecord");
}

} // namespace board
