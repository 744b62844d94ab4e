// The object search's find of a picture: lifted as the picture box's board item in the lift
// tint, its file loaded into the box pictures, ready to be moved or opened again.
#include "board/tool_frame/found_object_items.h"
#include "board/tool_frame/search_marks.h"
#include "board/tools/boxes/picture_box.h"
#include "board/tools/tool_controls.h"
#include "runtime/colours.h"
#include "runtime/core/numbered.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <utility>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Images = shell::ImageNumbers;
namespace Names = shell::BoardItemNames;
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Show;

// A picture of the item's size in the lift tint, all four channels.
int MakeTintTile(int width, int height) {
  QImage tile(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
  tile.fill(runtime::ColourToQRgb(kFoundObjectLiftTint));
  return runtime::StoreImage(runtime::kAnyNumber, std::move(tile), runtime::kImageDepth32);
}

// The picture file loaded into the box pictures, the scaled copy at the item's size; false
// when the file cannot be loaded.
bool LoadFoundPicture(const DrawingObject &o, QSize size) {
  const QString path = PictureFolderFile(o.Text);
  if (path.isEmpty()) {
    return false;
  }
  const int loaded = runtime::LoadImageFile(runtime::kAnyNumber, path);
  if (loaded <= 0) {
    return false;
  }
  for (const int picture : {Images::BoxPicture, Images::BoxPictureScaled}) {
    if (runtime::IsImageValid(picture)) {
      runtime::DisposeImage(picture);
    }
  }
  runtime::DuplicateImage(loaded, Images::BoxPicture);
  runtime::DisposeImage(loaded);
  runtime::DuplicateImage(Images::BoxPicture, Images::BoxPictureScaled);
  runtime::ScaleImage(Images::BoxPictureScaled, size.width(), size.height());
  return true;
}

} // namespace

TakeUp TakeUpPicture(const DrawingObject &o) {
  RemoveFirstBoardItem(Names::PictureBox);
  eraser::MarkFoundById(o.Id);
  const QSize size(static_cast<int>(std::lround(o.X2 * TakeUpZoom())),
                   static_cast<int>(std::lround(o.Y2 * TakeUpZoom())));
  const int tile = MakeTintTile(size.width(), size.height());
  if (tile > 0) {
    AddBoardItemAtFound(Names::PictureBox, tile, o);
  }
  if (o.Id != o.GroupId) {
    return TakeUp::NextCandidate;
  }
  Globals.SelectedObjectId = o.Id;
  Show(C::DeleteTextButton);
  Show(C::EditFoundObjectButton);
  AnchorAtFound(o);
  if (!LoadFoundPicture(o, size)) {
    return TakeUp::NextCandidate;
  }
  if (tile > 0) {
    DrawOnBoardCanvas([&] {
      runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
      runtime::DrawImageAt(runtime::GetImageHandle(tile), static_cast<int>(std::lround(Globals.ToolAnchorX)),
                           static_cast<int>(std::lround(Globals.ToolAnchorY)));
    });
  }
  return TakeUp::Found;
}

} // namespace board
