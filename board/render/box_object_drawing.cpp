#include "board/render/box_object_drawing.h"

#include "board/board_settings.h"
#include "board/render/box_text_kinds.h"
#include "board/render/picture_cache.h"
#include "board/tools/picture_box.h"
#include "runtime/colours.h"
#include "runtime/core/seams.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <QImage>
#include <QSize>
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

// A picture whose file cannot be shown is a black rectangle of its size.
constexpr runtime::Colour kMissingPictureColour = 0xFF000000u;

} // namespace

void DrawBoxOrTextObject(const DrawingObject &object, const DrawStyle &style) {
  for (const BoxKindRow &row : kBoxKinds) {
    if (row.Kind == object.Kind) {
      row.Draw(object, style);
      return;
    }
  }
}

void DrawPictureObject(const shell::DrawingObject &object, const DrawStyle &style) {
  auto &g = shell::Globals;
  // Script pages always show their pictures.
  if (g.DocumentType != shell::DocumentTypeCodes::Script &&
      IsMainMenuItemChecked(shell::ItemNumbers::HidePictures)) {
    return;
  }
  const QSize size(runtime::RoundToInteger(style.Scaled(object.X2)),
                   runtime::RoundToInteger(style.Scaled(object.Y2)));
  if (size.width() < 1 || size.height() < 1) {
    return;
  }
  const int x = style.XRounded(object.X1);
  const int y = style.YRounded(object.Y1);
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  const QImage picture = CachedScaledPicture(PictureFolderFile(object.Text), size);
  if (picture.isNull()) {
    runtime::DrawBox(x, y, size.width(), size.height(), kMissingPictureColour);
    return;
  }
  // A picture without alpha covers what lies under it: copied, not blended.
  if (!picture.hasAlphaChannel()) {
    runtime::SetDrawingMode(runtime::DrawingModeDefault);
  }
  runtime::DrawImageAt(&picture, x, y);
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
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
