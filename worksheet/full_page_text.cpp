/*
 * Stores the typed text as one group of records on layer 0 of the current page: a head that
 * carries font and colour, then one record per line of text. An existing group is looked up by its
 * head and removed before the new one is added. Positions are worked out at the zoomed scale and
 * divided by the zoom factor when they are stored.
 */
#include "worksheet/full_page_text.h"

#include "runtime/core/text.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <QStringList>
#include <algorithm>

namespace worksheet {

namespace {

using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr int kFullPageCommitButton = 87; // the commit buttons, which also end the tool
constexpr std::int32_t kFullPageTextLayer = 0;
constexpr shell::Colour32 kFullPageTextHeadColour = static_cast<shell::Colour32>(0x00FF0000u);
constexpr int kFullPageTextFirstZoom = 5;
constexpr float kFullPageTextHalf = 2;

// The extra offset of the first writing line of the lined classes 3 and 4.
struct FullPageLineOffset {
  int RulingClass;
  float AtFirstZoom;
  float AtOtherZooms;
};
// Ruling classes without a row get no extra offset.
constexpr FullPageLineOffset kFullPageLineOffsets[] = {
    {shell::RulingClassCodes::Class3, 44, 88},
    {shell::RulingClassCodes::Class4, 15, 30},
};

float FullPageFirstLineOffset() {
  for (const FullPageLineOffset &row : kFullPageLineOffsets) {
    if (row.RulingClass == Globals.RulingClass) {
      // ZoomLevel is rounded before the comparison, so a value close to 5 still counts as 5. Class
      // 3 then gets 44, and 88 at any other level.
      return runtime::RoundToInteger(Globals.ZoomLevel) == kFullPageTextFirstZoom ? row.AtFirstZoom
                                                                                  : row.AtOtherZooms;
    }
  }
  return 0;
}

// The head of the current page's full-page text on the sheet, 0 when it has none.
std::int32_t FullPageTextHeadOfPage() {
  // The head is recognised by Id == GroupId; the line records carry the head's id as their group
  // and so don't match.
  const auto &records = shell::PageRecords(Globals.CurrentPage);
  const auto head = std::ranges::find_if(records, [](const auto &it) {
    return it->Kind == K::FullPageText && it->Layer == kFullPageTextLayer && it->Id == it->GroupId;
  });
  return head == records.end() ? 0 : (*head)->Id;
}

DrawingObject FullPageTextRecord() {
  DrawingObject record = shell::NewObjectRecord();
  record.Layer = kFullPageTextLayer;
  record.Kind = K::FullPageText;
  return record;
}

} // namespace

// The old text is replaced whatever the mode; kFullPageCommitButton additionally ends the tool.
void CommitFullPageText(int mode) {
  const shell::UserAction commit; // the old text replaced by the new is one undo step
  auto &g = Globals;
  // The page's own text is replaced, whichever group SelectedObjectId names.
  if (const std::int32_t old = FullPageTextHeadOfPage(); old != 0) {
    shell::RemoveObjects(
        [old](const DrawingObject &r) { return r.Kind == K::FullPageText && shell::IsInGroup(r, old); },
        shell::RemovalScope::CurrentPage, shell::UndoRecording::Recorded);
  }
  // At least 1, so the divisions below never divide by zero.
  const float zoom = static_cast<float>(std::max(g.ZoomFactor, 1));
  // `left` is already divided by the zoom, while `top` is kept undivided because the line offset
  // and line height are added to it first. With zoom 2, border 20 and top margin 30, `top` is 40
  // and the head's Y1 is 20; with offset 0 and line height 10 the second line gets (40 + 10) / 2 =
  // 25.
  const float left = (g.SheetBorder / kFullPageTextHalf + g.MarginLeft) / zoom;
  const float top = g.SheetBorder / kFullPageTextHalf + g.MarginTop;
  DrawingObject head = FullPageTextRecord();
  head.GroupId = head.Id;
  head.X1 = left;
  head.Y1 = top / zoom;
  // In the head, X3 holds the font size and Text the font name, not a coordinate and a typed line.
  head.X3 = static_cast<float>(g.FullPageTextFontSize);
  head.Colour = kFullPageTextHeadColour;
  head.Text = g.FullPageTextFontName;
  shell::AddNewObject(head);
  g.SelectedObjectId = head.Id;
  const float offset = FullPageFirstLineOffset();
  // Empty parts are kept, so blank lines hold their place, and an empty TypedText still stores the
  // head and one empty line.
  const QStringList lines = g.TypedText.split(u'\r');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    DrawingObject line = FullPageTextRecord();
    line.GroupId = head.Id;
    line.X1 = left;
    line.Y1 = (top + offset + static_cast<float>(i * g.TextLineHeight)) / zoom;
    line.Text = lines[i];
    shell::AddNewObject(line);
  }
  if (mode == kFullPageCommitButton) {
    shell::EnterIdleMode();
  }
}

} // namespace worksheet
