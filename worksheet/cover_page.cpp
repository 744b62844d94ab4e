#include "worksheet/cover_page.h"

#include "board/render/board_redraw.h"
#include "runtime/canvas_backing.h"
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "sheets/script_sheet_layout.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "worksheet/board_photos.h"
#include "worksheet/step_photos.h"

#include <QRect>
#include <QRegion>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace worksheet {

namespace {

using runtime::RoundToInteger;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;

constexpr runtime::Colour kBoardGrey = 0xFFEBEDF1; // around the sheet, as the board shows it
constexpr runtime::Colour kSheetWhite = 0xFFFFFFFF;
constexpr runtime::Colour kTextBlack = 0xFF000000;
constexpr float kWritingAreaBorders = 1.5F; // the writing area starts 1.5 borders into the canvas
constexpr float kHalf = 2;
constexpr int kViewerFromSheet = 0;
constexpr int kFirstPhoto = 1;

const QString kCoverName = QStringLiteral("Deckblatt");
const QString kContentsName = QStringLiteral("Inhaltsverzeichnis");

// Font 213 in a script style at the board's zoom, made only when the style changes.
class BoardScriptFont {
public:
  void Use(sheets::ScriptTextStyle style) {
    if (made_ != style) {
      const sheets::ScriptFontSpec font = sheets::ScriptFontOf(style);
      const int factor = std::max(Globals.ZoomFactor, 1);
      runtime::DisposeFont(shell::FontNumbers::ScriptElement);
      runtime::MakeFont(shell::FontNumbers::ScriptElement, QString::fromLatin1(sheets::kScriptFontFamily),
                        font.Points * factor, font.Flags);
      made_ = style;
    }
    runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::ScriptElement));
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  }

private:
  std::optional<sheets::ScriptTextStyle> made_;
};

// The board's frame: the writing area 1.5 borders into the canvas, the contents' page
// numbers as far from the sheet's width.
sheets::ScriptSheetFrame BoardFrame() {
  const double inset = kWritingAreaBorders * Globals.SheetBorder;
  return {inset, inset, Globals.SheetWidth - inset, Globals.CellPixels};
}

// A blank sheet on the board canvas, opened for drawing; false when it cannot be drawn on.
bool BeginBlankSheet() {
  runtime::EndDrawing();
  if (!runtime::IsControlValid(C::BoardCanvas) ||
      !runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {
    return false;
  }
  const float halfBorder = Globals.SheetBorder / kHalf;
  const QRect page(0, 0, RoundToInteger(Globals.SheetWidth + halfBorder),
                   RoundToInteger(Globals.SheetHeight + halfBorder));
  // The page drawn here is whole: no part of it is left for the board's own drawer to
  // bring up to date when the photo reads the canvas.
  runtime::SetCanvasStaleRegion(C::BoardCanvas,
                                runtime::GetCanvasStaleRegion(C::BoardCanvas).subtracted(page));
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  runtime::DrawBox(page.x(), page.y(), page.width(), page.height(), kBoardGrey);
  runtime::DrawBox(RoundToInteger(halfBorder), RoundToInteger(halfBorder), RoundToInteger(Globals.SheetWidth),
                   RoundToInteger(Globals.SheetHeight), kSheetWhite);
  return true;
}

void DrawSheetTexts(BoardScriptFont &font, const sheets::ScriptSheet &sheet) {
  for (const sheets::PlacedScriptText &text : sheet) {
    font.Use(text.Style);
    runtime::DrawTextAt(text.X, text.Y, text.Text, kTextBlack);
  }
}

QString FieldText(int control) {
  return runtime::IsControlValid(control) ? runtime::GetControlText(control) : QString();
}

sheets::ScriptCoverFields CoverFields() {
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  sheets::ScriptCoverFields fields;
  fields.Author = FieldText(C::AssignmentName);
  fields.Title = FieldText(C::AssignmentTitle);
  const QString info = FieldText(C::AssignmentInfoEditor);
  if (!info.isEmpty()) {
    fields.InfoLines = info.split(lineEnd);
  }
  fields.School = FieldText(C::FirstValue);
  fields.Class = FieldText(C::SecondValue);
  return fields;
}

bool IsChecked(int item) {
  constexpr int menu = shell::MenuNumbers::MainMenu;
  return runtime::MenuHasItem(menu, item) && runtime::GetMenuItemChecked(menu, item);
}

sheets::ContentsExtras CheckedExtras() {
  return {IsChecked(Items::AddAcknowledgements), IsChecked(Items::AddForeword),
          IsChecked(Items::AddClosingWord), IsChecked(Items::AddAppendices)};
}

// The board as it was, and the photos of the pages just drawn in the viewer.
void ShowPhotos(const QString &name) {
  Globals.QuickRedraw = 0;
  board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  OpenPhotoViewer(kViewerFromSheet, kFirstPhoto, name);
}

} // namespace

void RenderCoverPage(int use) {
  if (!BeginBlankSheet()) {
    return;
  }
  BoardScriptFont font;
  DrawSheetTexts(font, sheets::LayOutScriptCover(CoverFields(), BoardFrame()));
  runtime::EndDrawing();
  if (use != kCoverShown) {
    return;
  }
  SaveBoardPhoto(kFirstPhoto, kCoverName);
  ShowPhotos(kCoverName);
}

void RenderTableOfContents() {
  const std::vector<sheets::ScriptSheet> sheets = sheets::LayOutScriptContents(
      sheets::ScriptContentsEntries(shell::ObjectList), CheckedExtras(), BoardFrame());
  BoardScriptFont font;
  int page = kFirstPhoto;
  for (const sheets::ScriptSheet &sheet : sheets) {
    if (!BeginBlankSheet()) {
      return;
    }
    DrawSheetTexts(font, sheet);
    runtime::EndDrawing();
    SaveBoardPhoto(page++, kContentsName);
  }
  ShowPhotos(kContentsName);
}

} // namespace worksheet
