// The eraser's object search: a release tests the records of the current page and layer
// against the chosen object-kind entry until one is found; "nächster TREFFER" marks the find
// and searches again at the same point.
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/search_marks.h"
#include "board/tools/selection/eraser.h"
#include "board/tools/selection/eraser_controls.h"
#include "board/tools/selection/eraser_geometry.h"
#include "board/tools/selection/eraser_hit_test.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/dialogs.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"

#include <array>
#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace E = ObjectKindEntries;
using eraser::Found;
using eraser::FullRedrawBoard;
using eraser::HideAll;
using eraser::KindEntry;
using eraser::QuickRedrawBoard;
using eraser::SetCanvasCursor;
using eraser::TestCandidate;
using shell::DrawingObject;
using shell::Globals;

constexpr int kNoHitRuleLength = 77; // the line of "-" in the "Objektsuche" message

QString NoHitMessage() {
  return QStringLiteral("Ihre Sucheinstellung: ") + runtime::GetControlText(C::ObjectKindCombo) +
         QStringLiteral("\n\n") + QString(kNoHitRuleLength, QLatin1Char('-')) + QStringLiteral("\n\n") +
         QStringLiteral("Kein weiterer Treffer im gesuchten Bereich\n") +
         QStringLiteral("Eventuell eine andere Sucheinstellung vornehmen.\n") +
         QStringLiteral("Oder das gesuchte Objekt nochmals anklicken!");
}

// Walks the object list in its order and stops at the first candidate whose test is not No.
// Buttons and the old picked point are cleared beforehand, so nothing of an earlier find remains
// when the walk ends without a hit.
void SearchAt(double x, double y) {
  HideAll(std::array{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton});
  // A point with neither coordinate above 0 counts as not picked and saves the redraw.
  if (Globals.PickedObjectPointX > 0 || Globals.PickedObjectPointY > 0) {
    Globals.PickedObjectPointX = 0;
    Globals.PickedObjectPointY = 0;
    QuickRedrawBoard();
  }
  const int entry = KindEntry();
  Found found = Found::No;
  for (DrawingObject &record : shell::ObjectList) {
    // Skipping suppressed records is what lets a repeated search at the same point get past the
    // finds already marked.
    if (record.Suppressed != 0 || record.Page != Globals.CurrentPage ||
        record.Layer != Globals.CurrentLayer) {
      continue;
    }
    // Repeated for each candidate because a test can show buttons; those on screen after the walk
    // then belong to the last record tested.
    HideAll(
        std::array{C::DeleteTextButton, C::DeleteObjectButton, C::EditFoundObjectButton, C::NextHitButton});
    found = TestCandidate(entry, record, x, y);
    if (found != Found::No) {
      break;
    }
  }
  // Both No and EndsWithoutHit arrive here, as does an empty list, because found starts as No.
  // Releasing the marks brings the hidden finds back, so the next search can hit them again.
  if (found != Found::Yes) {
    runtime::ShowMessageBox(QStringLiteral("Objektsuche"), NoHitMessage(), runtime::MessageOk);
    ClearSearchMarks();
    runtime::EmptyList(shell::EditList);
    if (entry == E::SingleTextBox) {
      FullRedrawBoard();
    }
  }
  SetCanvasCursor(runtime::CursorArrow);
  // Kept after a miss as well, rounded to whole pixels, for PickNextObjectAtCursor: a release at
  // 120.5 is searched again at 121.
  Globals.LastReleasePointX = static_cast<std::int32_t>(std::lround(x));
  Globals.LastReleasePointY = static_cast<std::int32_t>(std::lround(y));
}

} // namespace

void SearchObjectAtCursor() {
  SearchAt(CurrentBoardInput.CanvasX, CurrentBoardInput.CanvasY);
}

// Hides the current find by marking it and then repeats the search at the stored release point,
// not at the present mouse position. With the find suppressed, the walk reaches the next record
// there.
void PickNextObjectAtCursor() {
  const std::int32_t selected = Globals.SelectedObjectId;
  if (KindEntry() == E::SingleTextBox) {
    for (DrawingObject &record : shell::ObjectList) {
      // For a text box the group is first made visible again, because the loop below marks only
      // records that are not suppressed.
      if (record.Suppressed != 0 && shell::IsInGroup(record, selected)) {
        record.Suppressed = 0;
      }
    }
    FullRedrawBoard();
    for (const DrawingObject &edited : shell::EditList) {
      for (DrawingObject &record : shell::ObjectList) {
        // The test for 0 keeps a record from being marked twice when its id occurs more than once
        // in the edit list.
        if (record.Id == edited.Id && record.Suppressed == 0) {
          eraser::MarkFound(record);
        }
      }
    }
  } else {
    for (DrawingObject &record : shell::ObjectList) {
      if (shell::IsInGroup(record, selected) && record.Suppressed == 0) {
        eraser::MarkFound(record);
      }
    }
  }
  Globals.WorkMode = M::ObjectSearch;
  SearchAt(Globals.LastReleasePointX, Globals.LastReleasePointY);
}

} // namespace board
