/*
 * Draws the lines and the page number of a script page, and numbers the page's elements as rows
 * for the marker bar. LayOutScriptRows empties the registry and walks the records in their order:
 * a head opens a row and becomes SelectedObjectId, and the lines that name it as their group set
 * the row's top and bottom. A head must therefore come before its lines, and ScriptRowCount,
 * SelectedObjectId and FirstLineAhead carry the state from one record to the next. Drawing a line
 * uses none of this registry; it depends only on the record and the style.
 */
#include "board/render/script_object_drawing.h"

#include "board/board_settings.h"
#include "runtime/core/list.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/text_drawing.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/script_element_fonts.h"

#include <QRect>
#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace board {

namespace {

using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr int kScriptFont = shell::FontNumbers::ScriptElement;
constexpr runtime::Colour kBlack = 0;
constexpr double kWritingAreaTop = 1.5; // in borders: where the writing area begins
constexpr double kHeadingStepCells = 3;
constexpr double kWideLineFactor = 2.0;
constexpr double kNarrowLineFactor = 1.5;
// At a cell of 15 pixels the caption's text starts 4 pixels in.
constexpr double kCaptionIndentCells = 4.0 / 15.0;
constexpr double kPageNumberPoints = 8;
constexpr double kPageNumberTop = 780; // below the writing area's top, at zoom level 5
// A picture with a Value from here up takes no row of its own.
constexpr float kBesideTextValue = 2.0F;

// Set by a head, cleared by its first line: the row's top is still to be taken.
bool FirstLineAhead = false;

// The kinds the render hands to the script element drawer.
constexpr std::uint8_t kScriptElementKinds[] = {
    K::ScriptChapter,   K::ScriptSection,  K::ScriptText,       K::ScriptKeySentence,
    K::ScriptQuotation, K::ScriptFootnote, K::ScriptElement106, K::ScriptPictureCaption};

// A picture the render draws: one of at least a pixel each way at the target's zoom.
bool IsPictureShown(const DrawingObject &object, const DrawStyle &style) {
  // Rounding comes before the test: a side that scales to 0.4 pixels rounds to 0, so the picture
  // gets no row.
  return runtime::RoundToInteger(style.Scaled(object.X2)) >= 1 &&
         runtime::RoundToInteger(style.Scaled(object.Y2)) >= 1;
}

// A head's GroupId is its own Id; its lines carry that same Id in GroupId, which is how they find
// it.
bool IsHead(const DrawingObject &object) {
  return object.Id == object.GroupId;
}

bool IsScriptPage() {
  return Globals.DocumentType == shell::DocumentTypeCodes::Script;
}

// A new row: the count grows (the tables first, by their rule) and the marker moves to it.
int RegisterRow(std::int32_t id) {
  // Rows count from 1, which leaves 0 free to mean no marked row. Top and bottom start at 0, so a
  // head that no line follows leaves a row without height.
  const int row = ScriptRowCount + 1;
  shell::SetScriptRowId(row, id);
  shell::SetScriptRowTop(row, 0);
  shell::SetScriptRowBottom(row, 0);
  ScriptRowCount = row;
  Globals.ScriptMarkerRow = row;
  return row;
}

// How far one line of the element reaches below its row's top.
double LineStep(std::uint8_t kind, double cell) {
  // With a cell of 20 pixels a heading takes 60, a text 40 (30 when narrow spacing is checked) and
  // a caption 20. A kind not listed, such as ScriptElement106, takes 0, so its row ends where it
  // begins.
  switch (kind) {
  case K::ScriptChapter:
  case K::ScriptSection:
    return kHeadingStepCells * cell;
  case K::ScriptText:
  case K::ScriptKeySentence:
  case K::ScriptQuotation:
  case K::ScriptFootnote:
    return cell * (IsMainMenuItemChecked(shell::ItemNumbers::NarrowLineSpacing) ? kNarrowLineFactor
                                                                                : kWideLineFactor);
  case K::ScriptPictureCaption:
    return cell;
  default:
    return 0;
  }
}

void RegisterHead(const DrawingObject &object) {
  // A caption's head takes over the row of its picture.
  if (object.Kind != K::ScriptPictureCaption) {
    RegisterRow(object.Id);
  }
  // LayOutScriptRows compares the GroupId of the lines that follow with this id.
  Globals.SelectedObjectId = object.Id;
  FirstLineAhead = true;
  // For a caption this is the step that matters: no row was added, so the id of the last row
  // changes from the picture's to the caption's.
  shell::SetScriptRowId(ScriptRowCount, object.Id);
}

void WidenRow(const DrawingObject &object, const DrawStyle &style) {
  const int row = ScriptRowCount;
  if (FirstLineAhead) {
    // A chapter's row starts at 0 whatever its first line's Y1 is; the other kinds start at that
    // line's scaled Y1.
    shell::SetScriptRowTop(row, object.Kind == K::ScriptChapter ? 0.0F : style.Scaled(object.Y1));
    FirstLineAhead = false;
  }
  shell::SetScriptRowBottom(row, static_cast<float>(shell::TableEntry(shell::ScriptRowTops, row) +
                                                    LineStep(object.Kind, style.Cell)));
}

// The element's font at the target's zoom; false for a kind without one.
bool SelectElementFont(std::uint8_t kind, const DrawStyle &style) {
  const shell::ScriptElementFont *font = shell::FindScriptElementFont(kind - K::ScriptElementBase);
  if (font == nullptr) {
    return false;
  }
  // One font number serves every element and the page number, so the old font is given up and made
  // again at this element's size. The selection holds only until the next such call.
  runtime::DisposeFont(kScriptFont);
  runtime::MakeFont(kScriptFont, QString::fromLatin1(shell::ScriptFontFamily), font->Points * style.Zoom,
                    font->Flags);
  runtime::SetDrawingFont(runtime::GetFontHandle(kScriptFont));
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  return true;
}

// A caption left of the writing area is drawn at its left edge; the record stays as stored.
float CaptionLeft(const DrawingObject &object, const DrawStyle &style) {
  // These are target pixels, divided by the zoom because DrawLine scales the result as it would
  // X1. With a left margin of 40, a border of 20 and zoom 2 the edge is (40 + 10) / 2 = 25: an X1
  // of 10 becomes 25, one of 60 stays.
  const float left = (style.Sheet.MarginLeft + style.Sheet.Border / 2) / style.Zoom;
  return std::max(object.X1, left);
}

// The part of the output left of the sheet's right margin, within the clip in force: a line
// longer than the writing area ends there.
QRect LineClip(const DrawStyle &style, const std::optional<QRect> &inForce) {
  // With a border of 20, a width of 800, a right margin of 50 and the view scrolled by 100, the
  // clip ends at 10 + 800 - 50 - 100 = 660. Scrolled beyond the margin the sum turns negative, and
  // the width is held at 0.
  const double margin = style.Sheet.Border / 2 + style.Sheet.Width - style.Sheet.MarginRight - style.OffsetX;
  const QRect left(0, 0, std::max(runtime::RoundToInteger(margin), 0), runtime::GetOutputHeight());
  return inForce ? left & *inForce : left;
}

void DrawLine(const DrawingObject &object, const DrawStyle &style) {
  const double top = kWritingAreaTop * style.Sheet.Border;
  const double y = top + style.Scaled(object.Y1) - style.OffsetY;
  // Kinds other than captions start as far from the left as the writing area does from the top, 30
  // pixels at a border of 20; their X1 is not read.
  const double x = object.Kind == K::ScriptPictureCaption
                       ? style.Scaled(CaptionLeft(object, style)) + kCaptionIndentCells * style.Cell
                       : top;
  // The clip in force is kept and put back after the text, or whatever is drawn next would also be
  // cut at this line's right margin.
  const std::optional<QRect> inForce = runtime::GetDrawingClip();
  const QRect clip = LineClip(style, inForce);
  runtime::ClipDrawing(clip.x(), clip.y(), clip.width(), clip.height());
  runtime::DrawTextAt(runtime::RoundToInteger(x - style.OffsetX), runtime::RoundToInteger(y), object.Text,
                      kBlack);
  if (inForce) {
    runtime::ClipDrawing(inForce->x(), inForce->y(), inForce->width(), inForce->height());
  } else {
    runtime::UnclipDrawing();
  }
}

void DrawPageNumber(const DrawStyle &style) {
  // This replaces the font of the element drawn before; the next element makes its own again.
  runtime::DisposeFont(kScriptFont);
  runtime::MakeFont(kScriptFont, QString::fromLatin1(shell::ScriptFontFamily),
                    kPageNumberPoints * style.Zoom);
  runtime::SetDrawingFont(runtime::GetFontHandle(kScriptFont));
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  const double x = style.Sheet.Border / 2 + style.Sheet.Width / 2 - style.OffsetX;
  const double y = kWritingAreaTop * style.Sheet.Border + style.Scaled(kPageNumberTop) - style.OffsetY;
  runtime::DrawTextAt(runtime::RoundToInteger(x), runtime::RoundToInteger(y),
                      QString::number(Globals.CurrentPage), kBlack);
}

} // namespace

void DrawScriptElementObject(const DrawingObject &object, const DrawStyle &style) {
  if (object.Suppressed != 0) {
    return;
  }
  // The font is selected before the head is ruled out, so a head draws no text but still leaves
  // its font and the transparent mode set.
  if (SelectElementFont(object.Kind, style) && !IsHead(object)) {
    DrawLine(object, style);
  }
}

bool IsScriptElementKind(std::uint8_t kind) {
  return std::ranges::find(kScriptElementKinds, kind) != std::end(kScriptElementKinds);
}

void DrawScriptPageNumber(const DrawStyle &style) {
  DrawPageNumber(style);
}

void LayOutScriptRows(const std::vector<const DrawingObject *> &records, const DrawStyle &style) {
  StartScriptRowRegistry();
  for (const DrawingObject *record : records) {
    const DrawingObject &object = *record;
    if (object.Suppressed != 0) {
      continue;
    }
    if (IsScriptElementKind(object.Kind)) {
      if (IsHead(object)) {
        // A suppressed head never gets here, so it opens no row and does not become the selected
        // object.
        RegisterHead(object);
      } else if (object.GroupId == Globals.SelectedObjectId) {
        // Only lines of the head registered last count: after head 7 and then task box 9, a
        // further line of group 7 is passed over.
        WidenRow(object, style);
      }
    } else if (object.Kind == K::TaskBox) {
      RegisterScriptTaskBoxRow(object, style);
    } else if (object.Kind == K::Picture && IsPictureShown(object, style)) {
      RegisterScriptPictureRow(object, style);
    }
  }
}

void RegisterScriptTaskBoxRow(const DrawingObject &object, const DrawStyle &style) {
  if (!IsScriptPage() || !IsHead(object) || object.Suppressed != 0) {
    return;
  }
  const int row = RegisterRow(object.Id);
  Globals.SelectedObjectId = object.Id;
  // A head before this box may have had no line; its waiting top must not be taken for the box's
  // row.
  FirstLineAhead = false;
  const float above = style.Sheet.Border + style.Sheet.MarginTop;
  // Row tops leave out the border and top margin: a scaled Y1 of 300 with a border of 20 and a
  // margin of 40 gives 240. With a scaled Y2 of 100 and a cell of 20 the bottom is 360, one cell
  // more than a picture of that size would get.
  const float top = style.Scaled(object.Y1) - above;
  shell::SetScriptRowTop(row, top);
  shell::SetScriptRowBottom(row, top + style.Scaled(object.Y2) + style.Cell);
}

void RegisterScriptPictureRow(const DrawingObject &object, const DrawStyle &style) {
  if (!IsScriptPage() || object.Value >= kBesideTextValue || object.Suppressed != 0) {
    return;
  }
  const int row = RegisterRow(object.Id);
  Globals.SelectedObjectId = object.Id;
  const float top = style.Scaled(object.Y1) - style.Sheet.Border - style.Sheet.MarginTop;
  shell::SetScriptRowTop(row, top);
  shell::SetScriptRowBottom(row, top + style.Scaled(object.Y2));
}

void StartScriptRowRegistry() {
  // SelectedObjectId is not reset here; it keeps its value until a row is registered or marked.
  shell::ClearScriptRows();
  ScriptRowCount = 0;
  Globals.ScriptMarkerRow = 0;
}

void MarkScriptRow(int row) {
  // The marker moves even when the row lies outside the table or has id 0; in those cases the
  // selection stays as it was.
  Globals.ScriptMarkerRow = row;
  if (row >= 0 && row < static_cast<int>(shell::ScriptRowIds.size())) {
    if (const std::int32_t id = shell::ScriptRowIds[static_cast<std::size_t>(row)]; id != 0) {
      Globals.SelectedObjectId = id;
    }
  }
}

} // namespace board
