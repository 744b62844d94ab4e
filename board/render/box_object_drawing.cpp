#include "board/render/box_object_drawing.h"

#include "board/board_settings.h"
#include "board/render/box_text_kinds.h"
#include "board/render/money_picture_files.h"
#include "board/render/picture_cache.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/boxes/money_box_geometry.h"
#include "board/tools/boxes/picture_box.h"
#include "runtime/colours.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_folder.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>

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

// Stored names whose picture folder file is remembered; past this many the memory starts anew.
constexpr qsizetype kRememberedPictureFiles = 1024;

// The picture folder's file of a picture's stored name (PictureFolderFile), remembered
// between renders: reducing the name and checking it against the folder for every picture
// on every render costs more than copying a small picture. Against an absolute folder the
// answer is a matter of the two texts only; a relative folder depends on the working
// folder and is resolved every time.
QString PictureFileOfStoredName(const QString &text) {
  static QString folder;
  static QHash<QString, QString> files;
  const QString &current = shell::Globals.PictureFolder;
  if (!QDir::isAbsolutePath(current)) {
    return PictureFolderFile(text);
  }
  if (current != folder || files.size() >= kRememberedPictureFiles) {
    folder = current;
    files.clear();
  }
  const auto found = files.constFind(text);
  if (found != files.constEnd()) {
    return *found;
  }
  return *files.insert(text, PictureFolderFile(text));
}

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
  const QImage picture = CachedScaledPicture(PictureFileOfStoredName(object.Text), size);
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

// A money piece shows its picture at the zoom's size: a quarter at zoom level 5, full at 20,
// its real size on the sheet. The picture is looked up in the money folder by the file name
// the piece stores; one that cannot be loaded draws nothing and is reported after the event.
// A lifted piece is left out: its sprite stands for it.
void DrawMoneyPieceObject(const shell::DrawingObject &object, const DrawStyle &style) {
  if (IsMainMenuItemChecked(shell::ItemNumbers::HidePictures) || IsMoneyPieceLifted(object.Id)) {
    return;
  }
  const std::optional<QString> path = MoneyPictureOfStoredText(object.Text);
  if (!path) {
    return; // names no picture at all
  }
  const QImage picture = MoneyPicture(*path);
  if (picture.isNull()) {
    NoteMissingMoneyPicture(shell::ProgramFile(*path));
    return;
  }
  const QSize shown = MoneyShownSize(picture.size(), style.Zoom);
  const QImage scaled = shown.isEmpty() ? QImage() : ScaledMoneyPicture(*path, shown);
  if (scaled.isNull()) {
    return;
  }
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  runtime::DrawImageAt(&scaled, style.XRounded(object.X1), style.YRounded(object.Y1));
}

} // namespace board
