#include "board/render/box_object_drawing.h"

#include "board/render/box_text_kinds.h"
#include "runtime/core/seams.h"
#include "shell/object_kinds.h"

#include <cstdint>

namespace board {

namespace {

using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;

using FamilyDrawer = void (*)(const DrawingObject &, const DrawStyle &);

struct BoxKindRow {
  std::uint8_t Kind;
  FamilyDrawer Draw;
};

// Which family's drawer each box or text kind goes to.
constexpr BoxKindRow kBoxKinds[] = {
    {K::TaskBox, DrawCalcBoxRecord},           {K::ResultBox, DrawCalcBoxRecord},
    {K::SolutionBox, DrawCalcBoxRecord},       {K::TaskBoxLayer1, DrawTaskLayerRecord},
    {K::TaskBoxLayer2, DrawTaskLayerRecord},   {K::TaskBoxLayer3, DrawTaskLayerRecord},
    {K::TaskBoxLayer4, DrawTaskLayerRecord},   {K::TaskBoxLayer5, DrawTaskLayerRecord},
    {K::ActionBox, DrawActionBoxRecord},       {K::TextBox, DrawTextBoxRecord},
    {K::FullPageText, DrawFullPageTextRecord},
};

} // namespace

void DrawBoxOrTextObject(const DrawingObject &object, const DrawStyle &style) {
  for (const BoxKindRow &row : kBoxKinds) {
    if (row.Kind == object.Kind) {
      row.Draw(object, style);
      return;
    }
  }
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
