// Guide lines, guide arcs and pictures on the printer page.
#include "board/render/arc_strokes.h"
#include "paper/view_switches.h"
#include "runtime/core/paths.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/raster_drawing.h"
#include "sheets/kind_printers.h"
#include "sheets/print_metrics.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <QFileInfo>
#include <QImage>

namespace sheets {

namespace {

using runtime::RoundToInteger;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr runtime::Colour kGuideGrey = 0xFF494949u; // every guide when printing grey
constexpr float kGuideArcWidth = 1;
// The placeholder of a picture that cannot be loaded: 6 cells less 2 mm by 4 cells less 2 mm.
constexpr float kPlaceholderWidthCells = 6;
constexpr float kPlaceholderHeightCells = 4;
constexpr float kPlaceholderInsetMm = 2;
constexpr float kMmPerPrintCell = 5;
constexpr runtime::Colour kPlaceholderBlack = 0xFF000000u;
const QString kPictureExtension = QStringLiteral(".png");

runtime::Colour GuideColour(const DrawingObject &object, int colour) {
  return colour == 1 ? static_cast<runtime::Colour>(object.Colour) : kGuideGrey;
}

bool GuidesHidden() {
  return IsViewItemChecked(shell::ItemNumbers::HideGuideLines);
}

int Printed(float stored) {
  return RoundToInteger(ToPrintedPosition(stored));
}

// The picture folder's PNG file of the picture's name: its last component without its last
// extension, and nothing when no safe name is left.
QString PictureFileOf(const QString &text) {
  const QString name =
      runtime::MakeSafeFileName(QFileInfo(runtime::NormaliseSeparators(text)).completeBaseName());
  if (name.isEmpty()) {
    return {};
  }
  return runtime::JoinPath(Globals.PictureFolder, name + kPictureExtension);
}

QImage BlackPlaceholder() {
  const float c = Globals.CellPixels;
  const float inset = kPlaceholderInsetMm * c / kMmPerPrintCell;
  QImage black(RoundToInteger(kPlaceholderWidthCells * c - inset),
               RoundToInteger(kPlaceholderHeightCells * c - inset), QImage::Format_RGB32);
  black.fill(static_cast<QRgb>(kPlaceholderBlack));
  return black;
}

} // namespace

void PrintPageGuideLine(const DrawingObject &object, int colour) {
  if (GuidesHidden()) {
    return;
  }
  const int top = RoundToInteger(Globals.MarginTop);
  const int bottom = RoundToInteger(Globals.SheetHeight - Globals.MarginBottom);
  const int left = RoundToInteger(Globals.MarginLeft);
  const int right = RoundToInteger(Globals.SheetWidth - Globals.MarginRight);
  if (object.Kind == K::VerticalGuideLine) {
    const int x = Printed(object.X1);
    runtime::DrawLineBetween(x, top, x, bottom, GuideColour(object, colour));
  } else if (object.Kind == K::HorizontalGuideLine) {
    const int y = Printed(object.Y1);
    runtime::DrawLineBetween(left, y, right, y, GuideColour(object, colour));
  }
}

void PrintGuideStyleLines(const DrawingObject &object, int colour) {
  if (GuidesHidden()) {
    return;
  }
  if (object.Kind == K::MarkerGuideLine) {
    runtime::DrawLineBetween(Printed(object.X1), Printed(object.Y1), Printed(object.X2), Printed(object.Y2),
                             GuideColour(object, colour));
  } else if (object.Kind == K::GuideArc) {
    // The board's arc stroke, turning about twice its printed centre's height, so that its
    // angles run counter-clockwise on paper.
    board::DrawArcStroke(object, PrintDrawStyle(), {kGuideArcWidth, false, board::ArcMirror::TargetCentre},
                         GuideColour(object, colour));
  }
}

void PrintPictureObject(const DrawingObject &object) {
  const int width = RoundToInteger(ScaleToOutput(object.X2));
  const int height = RoundToInteger(ScaleToOutput(object.Y2));
  if (width <= 0 || height <= 0 || !runtime::IsImageSizeAllowed(width, height)) {
    return;
  }
  const QString file = PictureFileOf(object.Text);
  QImage picture;
  if (!file.isEmpty() && picture.load(file, "PNG")) {
    picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else {
    picture = BlackPlaceholder();
  }
  runtime::SetDrawingMode(runtime::DrawingModeAlphaBlend);
  runtime::DrawImageAt(&picture, Printed(object.X1), Printed(object.Y1), width, height);
  runtime::SetDrawingMode(runtime::DrawingModeDefault); // the passes after it draw opaquely
}

} // namespace sheets
