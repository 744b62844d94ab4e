/*
 * Tests one object against the mouse point for the chosen combo entry and, on a hit, makes it the
 * current find. TestCandidate picks the tester: lines, dimensions, timber walls and eaves have
 * their own, while the box kinds share one that is driven by a table. The former write the
 * selected id, draw the highlight and show the buttons themselves, and only after the hit is
 * certain; boxes are handed to TakeUpFoundObject, whose answer decides the result. A result of No
 * leaves the caller to go on with another object.
 */
#include "board/tools/selection/eraser_hit_test.h"

#include "board/board_settings.h"
#include "board/tool_frame/search_marks.h"
#include "board/tools/selection/eraser.h"
#include "board/tools/selection/eraser_controls.h"
#include "board/tools/selection/eraser_geometry.h"
#include "board/tools/selection/eraser_highlight.h"
#include "board/tools/selection/found_object_take_up.h"
#include "board/tools/selection/group_move_load.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace board::eraser {

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;
namespace E = ObjectKindEntries;
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Show;

// Gathered anew for each test, so a changed zoom or View mark counts at once. The zoom has the
// same lower bound of 1 as BoardZoom, which keeps the hit box and the highlight in step.
HitScale CurrentHitScale() {
  return {.CurrentPage = Globals.CurrentPage,
          .ZoomFactor = static_cast<float>(std::max(Globals.ZoomFactor, 1)),
          .CellPixels = Globals.CellPixels,
          .TimberScale = DrawingScaleFactor(),
          .View = {.GuideLinesHidden = Checked(Items::HideGuideLines),
                   .DimensionsHidden = Checked(Items::HideDimensionLines),
                   .ObjectLinesHidden = Checked(Items::HideObjectLines),
                   .ThickLinesHidden = Checked(Items::HideThickLines)}};
}

// The button for deleting text gives way to the one for deleting objects; kinds that offer no
// editing pass false.
void ShowFoundObjectButtons(bool withEdit) {
  Hide(C::DeleteTextButton);
  Show(C::DeleteObjectButton);
  Show(C::NextHitButton);
  if (withEdit) {
    Show(C::EditFoundObjectButton);
  }
}

void RememberPickedPoint(const DrawingObject &o) {
  // This is the object's own first point in stored units, not the point of the click.
  Globals.PickedObjectPointX = o.X1;
  Globals.PickedObjectPointY = o.Y1;
}

// The default branch of the line search admits only these kinds, which also keeps others away from
// the last case of HighlightLine.
bool IsLineKind(std::uint8_t kind) {
  static constexpr std::array kKinds{
      K::SetSquareGuideLine, K::WideLine,         K::WideSolidLine,         K::ThinLine,
      K::WideDashedLine,     K::WideDashDotLine,  K::WideDashDoubleDotLine, K::ThickLineHorizontal,
      K::ThickLineVertical,  K::ThickLineOblique, K::MarkerGuideLine};
  return std::ranges::find(kKinds, kind) != kKinds.end();
}

// The single-line category: arcs, curves, series, straight lines and guide lines.
Found TestLineFamily(DrawingObject &o, double x, double y) {
  // Opened before the kind is known and closed on every return, so all branches below draw through
  // the same one.
  const Highlighter h;
  const float zoom = BoardZoom();
  const bool guidesShown = !Checked(Items::HideGuideLines);
  const bool linesShown = !Checked(Items::HideObjectLines);
  switch (o.Kind) {
  case K::GuideArc:
  case K::WideArc:
  case K::ThinArc:
  case K::DashedArc:
    if (!IsArcHit(o, x, y, zoom, Globals.CellPixels)) {
      return Found::No;
    }
    // The filter decides only about the drawing here, since IsArcHit does not look at the View
    // marks. Guide arcs follow the guide-line mark, the other arcs the object-line mark.
    if (o.Kind == K::GuideArc ? guidesShown : linesShown) {
      h.Arc(o, o.Kind == K::WideArc ? Globals.BroadLineWidth : kThinHighlightWidth, o.Kind == K::DashedArc);
    }
    Globals.SelectedObjectId = o.Id;
    ShowFoundObjectButtons(true);
    RememberPickedPoint(o);
    MarkFound(o);
    return Found::Yes;
  case K::GuideCurve:
  case K::WideCurve:
  case K::ThinCurve:
    if (!IsCurveHit(o, x, y, zoom)) {
      return Found::No;
    }
    h.Curve(o, o.Kind == K::WideCurve ? Globals.BroadLineWidth : kThinHighlightWidth);
    Globals.SelectedObjectId = o.Id;
    ShowFoundObjectButtons(false);
    RememberPickedPoint(o);
    MarkFound(o);
    return Found::Yes;
  case K::LineSeriesSegment:
  case K::CurveSeriesSegment: {
    if (IsObjectHit(o, x, y, CurrentHitScale()) == false) {
      return Found::No;
    }
    // A line series also remembers the single segment that was hit, because the selected id below
    // names the whole series.
    if (o.Kind == K::LineSeriesSegment) {
      Globals.MovedObjectId = o.Id;
    }
    // A segment stands for its series: the group's id is selected, and the series is then loaded
    // by that id and kind.
    Globals.SelectedObjectId = o.GroupId;
    RememberPickedPoint(o);
    LoadSeriesAndRecordItsMarks(o.GroupId, o.Kind);
    ShowFoundObjectButtons(true);
    return Found::Yes;
  }
  case K::VerticalGuideLine:
  case K::HorizontalGuideLine:
    // The filter must be asked here, as IsGuideLineHit compares positions only.
    if (!guidesShown || !IsGuideLineHit(o, x, y, zoom)) {
      return Found::No;
    }
    {
      // Guide lines store an extent in X2 and Y2, while Line expects an end point. The sum goes
      // into a copy so that the stored record stays as it is: X1 0, Y1 80 with the extent 500, 0
      // is drawn from (0, 80) to (500, 80).
      DrawingObject extent = o;
      extent.X2 = o.X1 + o.X2;
      extent.Y2 = o.Y1 + o.Y2;
      h.Line(extent, kThinHighlightWidth);
    }
    Globals.SelectedObjectId = o.Id;
    ShowFoundObjectButtons(false);
    RememberPickedPoint(o);
    return Found::Yes;
  default:
    // The kind is checked first because IsObjectHit also accepts kinds that belong to other
    // categories, such as dimensions and timber walls.
    if (!IsLineKind(o.Kind) || !IsObjectHit(o, x, y, CurrentHitScale())) {
      return Found::No;
    }
    Globals.SelectedObjectId = o.Id;
    HighlightLine(h, o);
    ShowFoundObjectButtons(true);
    RememberPickedPoint(o);
    return Found::Yes;
  }
}

Found TestDimension(DrawingObject &o, double x, double y) {
  const bool dimension = o.Kind == K::HorizontalDimensionLine || o.Kind == K::VerticalDimensionLine ||
                         o.Kind == K::ObliqueDimensionLine;
  if (!dimension || Checked(Items::HideDimensionLines) || !IsObjectHit(o, x, y, CurrentHitScale())) {
    return Found::No;
  }
  Globals.SelectedObjectId = o.Id;
  // The temporary closes its drawing at the end of this statement, before the buttons change.
  Highlighter().Line(o, kThinHighlightWidth);
  // Dimensions show no edit button, which is why the shared helper with its choice is not needed
  // here.
  Hide(C::DeleteTextButton);
  Show(C::DeleteObjectButton);
  Show(C::NextHitButton);
  MarkFound(o);
  return Found::Yes;
}

Found TestTimberWall(DrawingObject &o, double x, double y) {
  // The range test relies on the wall codes being consecutive, with the horizontal wall lowest and
  // the oblique one highest.
  if (o.Kind < K::TimberWallHorizontal || o.Kind > K::TimberWallOblique ||
      !IsObjectHit(o, x, y, CurrentHitScale())) {
    return Found::No;
  }
  Globals.SelectedObjectId = o.Id;
  if (!Checked(Items::HideGuideLines)) {
    const Highlighter h;
    const float mm = BoardMillimetre();
    // The thickness is divided by the same factor as in ObjectHitBox, with 0 counted as 1, so that
    // the mark matches the hit area: 10 at a factor of 2 and 4 pixels to the millimetre gives 20
    // pixels.
    const auto s = static_cast<float>(DrawingScaleFactor() == 0 ? 1 : DrawingScaleFactor());
    const int left = ScaledToBoard(o.X1) - static_cast<int>(Globals.ViewOffsetX);
    const int top = ScaledToBoard(o.Y1) - static_cast<int>(Globals.ViewOffsetY);
    if (o.Kind == K::TimberWallHorizontal) {
      h.Box(left, top, ScaledToBoard(o.X2), static_cast<int>(std::lround(mm * o.Y2 / s)));
    } else if (o.Kind == K::TimberWallVertical) {
      h.Box(left, top, static_cast<int>(std::lround(mm * o.X2 / s)), ScaledToBoard(o.Y2));
    } else {
      h.Line(o, static_cast<int>(std::lround(mm * o.X3 / s)));
    }
  }
  ShowFoundObjectButtons(true);
  if (runtime::IsControlValid(C::WindowButton)) {
    runtime::SetControlText(C::WindowButton, QStringLiteral("Fenster"));
  }
  if (runtime::IsControlValid(C::DoorButton)) {
    runtime::SetControlText(C::DoorButton, QStringLiteral("Tür"));
  }
  // Windows and doors can be put into a wall, so a wall brings these two buttons besides the usual
  // ones.
  Show(C::WindowButton);
  Show(C::DoorButton);
  RememberPickedPoint(o);
  return Found::Yes;
}

Found TestEaves(DrawingObject &o, double x, double y) {
  // Both kinds are hit as thin lines of the object-line group, so they are not found while object
  // lines are hidden.
  if ((o.Kind != K::TimberEavesMainSide && o.Kind != K::TimberEavesOrGableSideFace) ||
      !IsObjectHit(o, x, y, CurrentHitScale())) {
    return Found::No;
  }
  Globals.SelectedObjectId = o.Id;
  if (!Checked(Items::HideObjectLines)) {
    Highlighter().Line(o, kThinHighlightWidth);
  }
  Hide(C::DeleteTextButton);
  // Eaves offer the roof window and the chimney in place of the window and door of a wall.
  for (const int control : {C::RoofWindowButton, C::ChimneyButton, C::DeleteObjectButton, C::NextHitButton,
                            C::EditFoundObjectButton}) {
    Show(control);
  }
  RememberPickedPoint(o);
  return Found::Yes;
}

// The box categories take their find up (text boxes, calculation boxes, pictures, money).
struct BoxCategory {
  int Entry;
  std::uint8_t Kind;
  int HidingItem;
  const char *SpriteName; // set for each candidate of the kind; nullptr keeps it
  bool PixelBox;          // the click in canvas pixels, else in stored units
};

// A further box category needs a row here and, if it is to be found, an answer from
// TakeUpFoundObject for its entry. Pictures and money pieces share one View mark and are compared
// in canvas pixels.
const std::array<BoxCategory, 6> kBoxCategories{{
    {E::SingleTextBox, K::TextBox, Items::HideTextBoxFields, "Textbox", false},
    {E::SinglePicture, K::Picture, Items::HidePictures, "Bildbox", true},
    {E::SingleMoneyPiece, K::MoneyPiece, Items::HidePictures, "Moneybox", true},
    {E::SingleTaskBox, K::TaskBox, Items::HideTaskBoxFields, "Rechenbox", false},
    {E::SingleResultBox, K::ResultBox, Items::HideResultBoxFields, "Rechenbox", false},
    {E::SingleActionBox, K::ActionBox, Items::HideActionBoxFields, nullptr, false},
}};

Found TestBox(const BoxCategory &category, DrawingObject &o, double x, double y) {
  if (o.Kind != category.Kind || Checked(category.HidingItem)) {
    return Found::No;
  }
  // Of a text group only the box whose own id is the group's id can be found: id 12 in group 9 is
  // passed over, while id 9 in group 9 and a box with group 0 go on.
  if (category.Kind == K::TextBox && o.GroupId != o.Id && o.GroupId != 0) {
    return Found::No;
  }
  // Set before the click is compared, so a candidate that is then missed leaves its name behind as
  // well.
  if (category.SpriteName != nullptr) {
    Globals.ActiveSpriteName = QString::fromUtf8(category.SpriteName);
  }
  const float zoom = BoardZoom();
  const bool hit = category.PixelBox ? IsInPixelBox(o, x, y, zoom) : IsInUnitBox(o, x, y, zoom);
  if (!hit) {
    return Found::No;
  }
  // A hit on the box is not yet a find. The take-up can accept it, end the search without a hit,
  // or decline it, and declining becomes No like a miss.
  switch (TakeUpFoundObject(category.Entry, o)) {
  case TakeUp::Found:
    return Found::Yes;
  case TakeUp::EndsWithoutHit:
    return Found::EndsWithoutHit;
  case TakeUp::NextCandidate:
    break;
  }
  return Found::No;
}

} // namespace

Found TestCandidate(int entry, DrawingObject &o, double x, double y) {
  switch (entry) {
  case E::SingleLine:
    return TestLineFamily(o, x, y);
  case E::SingleDimension:
    return TestDimension(o, x, y);
  case E::TimberWall:
    return TestTimberWall(o, x, y);
  case E::Eaves:
    return TestEaves(o, x, y);
  default:
    break;
  }
  // An entry that is neither handled above nor in the table, such as one that deletes a whole
  // group, finds nothing.
  const auto box = std::ranges::find(kBoxCategories, entry, &BoxCategory::Entry);
  return box == kBoxCategories.end() ? Found::No : TestBox(*box, o, x, y);
}

} // namespace board::eraser

namespace board {

std::int8_t HitTestCurrentObject(float x, float y) {
  const shell::DrawingObject *record = runtime::CurrentElement(shell::ObjectList);
  // Without a current record the answer is 0. This test only reports: it selects nothing and draws
  // nothing, unlike the testers above.
  return record != nullptr && IsObjectHit(*record, x, y, eraser::CurrentHitScale()) ? 1 : 0;
}

} // namespace board
