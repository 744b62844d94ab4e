/*
 * Finds the board object under a click and runs the deletion of whole object kinds. The entry
 * chosen in the object kind box picks the test that SearchAt runs over the object list; the first
 * record that passes becomes the find, gets its highlight or is taken up, and its buttons appear.
 * A find that has been marked is suppressed and its id noted, so a further search at the same
 * point passes over it and reaches the next record. Marks stay until a search without a hit, a new
 * activation of the tool or a call to one of the clearing functions releases them. Deletion
 * entries lead instead into a delete mode, from which EraseAllObjectsOfKind removes the kinds
 * after a question.
 */
#include "board/tools/eraser.h"

#include "arithmetic/written_host.h"
#include "board/board_input.h"
#include "board/board_redraw.h"
#include "board/board_settings.h"
#include "board/orientation_thumbnail.h"
#include "board/primitives/raster_lines.h"
#include "board/tool_sprites.h"
#include "board/tool_state.h"
#include "board/tool_table.h"
#include "board/tools/eraser_geometry.h"
#include "board/tools/found_object_take_up.h"
#include "board/tools/series_group_move.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/menus.h"
#include "runtime/raster_drawing.h"
#include "runtime/status_bar.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/object_sorting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace M = shell::WorkModeCodes;
namespace Items = shell::ItemNumbers;
namespace E = ObjectKindEntries;
using shell::DrawingObject;
using shell::Globals;

constexpr Colour kMagenta = 0xFFFF00FFu;
constexpr int kThinWidth = 1;
constexpr qint64 kPressed = 1;
constexpr int kIconField = 0;
// Dividing CellPixels by this gives pixels per millimetre: a cell of 20 pixels gives 4, so a
// thickness stored as 3 is drawn 12 pixels wide.
constexpr float kMillimetresPerCell = 5;
constexpr int kRuleLength = 77; // the line of "-" in the "Objektsuche" message

// The ids of the records the search marked; ClearSearchMarks releases exactly these.
std::vector<std::int32_t> MarkedIds;

void Hide(int control) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, true);
  }
}

using toolcontrols::Show;
using toolcontrols::ShowAndEnable;

template <std::size_t N> void HideAll(const std::array<int, N> &controls) {
  std::ranges::for_each(controls, Hide);
}

// Without the combo box the search falls back to the single-line entry, so callers get a usable
// entry in either case.
int KindEntry() {
  return runtime::IsControlValid(C::ObjectKindCombo)
             ? static_cast<int>(runtime::GetControlState(C::ObjectKindCombo))
             : E::SingleLine;
}

bool Checked(int item) {
  return IsMainMenuItemChecked(item);
}

void SetMainMenuCheck(int item, bool checked) {
  runtime::SetMenuItemChecked(shell::MenuNumbers::MainMenu, item, checked);
}

// The flag is written before the redraw, so the kind of redraw does not depend on what an earlier
// call left in Globals. FullRedrawBoard does the same with 0.
void QuickRedrawBoard() {
  Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

void FullRedrawBoard() {
  Globals.QuickRedraw = 0;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

void SetCanvasCursor(int shape) {
  if (runtime::IsControlValid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, shape);
  }
}

// Call this for records that are not yet suppressed. ClearSearchMarks shows whatever is listed
// here, so listing a record that was suppressed for another reason would bring it back by mistake.
void Mark(DrawingObject &record) {
  record.Suppressed = 1;
  MarkedIds.push_back(record.Id);
}

// Built anew for each test from the current globals and menu ticks, so a change of zoom, page or
// view between two clicks takes effect without any cached state.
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

// A zoom factor below 1 counts as 1; a factor of 0 would otherwise collapse the scaled coordinates
// into a single point.
float Zoom() {
  return static_cast<float>(std::max(Globals.ZoomFactor, 1));
}

// Turns a stored coordinate into whole canvas pixels by rounding, not truncating: 10.4 at zoom 3
// is 31.2 and gives 31, while 2.5 at zoom 1 gives 3.
int Scaled(float stored) {
  return static_cast<int>(std::lround(stored * Zoom()));
}

// Magenta highlights of a find, drawn onto the canvas over the board.
class Highlighter {
public:
  // drawing_ becomes true when the canvas exists and drawing on it could be started. The drawing
  // methods do nothing otherwise, so callers need no check of their own.
  Highlighter()
      : drawing_(runtime::IsControlValid(C::BoardCanvas) &&
                 runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {}
  ~Highlighter() {
    // Ends the drawing just when the constructor started it, which keeps the begin and end calls
    // paired on every return path of the tests.
    if (drawing_) {
      runtime::EndDrawing();
    }
  }
  // A copy would end the same drawing a second time, so copying is ruled out.
  Highlighter(const Highlighter &) = delete;
  Highlighter &operator=(const Highlighter &) = delete;

  void Line(const DrawingObject &o, int width) const {
    if (drawing_) {
      DrawThickLine(Scaled(o.X1), Scaled(o.Y1), Scaled(o.X2), Scaled(o.Y2), width, kMagenta);
    }
  }
  // The last branch takes whatever is neither dashed nor dash-dot. HighlightLine passes just the
  // three patterned wide kinds, so a new pattern needs its own branch here.
  void Styled(const DrawingObject &o, int width) const {
    if (!drawing_) {
      return;
    }
    const int x1 = Scaled(o.X1), y1 = Scaled(o.Y1), x2 = Scaled(o.X2), y2 = Scaled(o.Y2);
    if (o.Kind == K::WideDashedLine) {
      DrawDashedThickLine(x1, y1, x2, y2, width, kMagenta);
    } else if (o.Kind == K::WideDashDotLine) {
      DrawDashDotThickLine(x1, y1, x2, y2, width, kMagenta);
    } else {
      DrawDashDotDotThickLine(x1, y1, x2, y2, width, kMagenta);
    }
  }
  void Box(int x, int y, int width, int height) const {
    if (drawing_) {
      // A size that rounds to 0 is raised to one pixel, so a very thin wall or line still gets a
      // visible highlight.
      runtime::DrawBox(x, y, std::max(width, 1), std::max(height, 1), kMagenta);
    }
  }
  void Arc(const DrawingObject &o, int width, bool dashed) const {
    if (!drawing_) {
      return;
    }
    const float z = Zoom();
    // For arcs X2 and Y2 hold angles, not a point, so they are shifted by AngleOffset and not
    // zoomed: X2 of 30 with an offset of 15 starts at 45.
    const auto start = static_cast<int>(std::lround(o.X2 + o.AngleOffset));
    const auto end = static_cast<int>(std::lround(o.Y2 + o.AngleOffset));
    // Twice the zoomed Y1, so Y1 of 50 at zoom 2 gives 200.
    const auto mirror = static_cast<int>(std::lround(2 * o.Y1 * z));
    constexpr float kStep = 1.0F;
    constexpr float kScale = 1.0F;
    if (dashed) {
      DrawDashedArc(o.X1 * z, o.Y1 * z, o.X3 * z, o.Y3 * z, o.X4 * z, o.X4 * z, static_cast<float>(width),
                    kStep, kScale, mirror, kMagenta, start, end);
    } else {
      DrawArc(o.X1 * z, o.Y1 * z, o.X3 * z, o.Y3 * z, o.X4 * z, o.X4 * z, static_cast<float>(width), kStep,
              kScale, mirror, kMagenta, start, end);
    }
  }
  void Curve(const DrawingObject &o, int width) const {
    if (drawing_) {
      const float z = Zoom();
      // The record does not store the points in drawing order: point 3 goes first, then 1 and 2,
      // and point 4 last. Changing the order would draw a different curve from the same record.
      DrawCubicBezier({o.X3 * z, o.Y3 * z}, {o.X1 * z, o.Y1 * z}, {o.X2 * z, o.Y2 * z}, {o.X4 * z, o.Y4 * z},
                      width, kMagenta);
    }
  }

private:
  bool drawing_;
};

// With withEdit false the edit button is left as it is; it stays out of sight because SearchAt
// hides it before each candidate is tested.
void ShowFoundObjectButtons(bool withEdit) {
  Hide(C::DeleteTextButton);
  Show(C::DeleteObjectButton);
  Show(C::NextHitButton);
  if (withEdit) {
    Show(C::EditFoundObjectButton);
  }
}

// SearchAt reads a positive value in either coordinate as a sign that an earlier find is still
// highlighted, and redraws the board before it searches again.
void RememberPickedPoint(const DrawingObject &o) {
  Globals.PickedObjectPointX = o.X1;
  Globals.PickedObjectPointY = o.Y1;
}

// Marks the records a found series hid while it was loaded for editing.
void LoadSeriesAndRecordItsMarks(std::int32_t group, std::uint8_t kind) {
  // Notes the members that are visible before loading. Ids are kept instead of references, so the
  // comparison afterwards does not rely on the records staying where they are in the list.
  std::vector<std::int32_t> shown;
  for (const DrawingObject &record : shell::ObjectList) {
    if (shell::IsInGroup(record, group) && record.Suppressed == 0) {
      shown.push_back(record.Id);
    }
  }
  LoadSeriesForEditing(group, kind);
  // A record counts as marked when it was visible before and is suppressed now. If members 4, 5
  // and 6 are all suppressed after loading but 5 already was before, just 4 and 6 are noted, and
  // clearing the marks leaves 5 hidden.
  for (const DrawingObject &record : shell::ObjectList) {
    if (record.Suppressed != 0 && std::ranges::find(shown, record.Id) != shown.end()) {
      MarkedIds.push_back(record.Id);
    }
  }
}

enum class Found : std::uint8_t { No, Yes };

// Decides which kinds reach HighlightLine. Its default branch treats the kind as an oblique thick
// line, so a kind added here also needs a case there.
bool IsLineKind(std::uint8_t kind) {
  static constexpr std::array kKinds{
      K::SetSquareGuideLine, K::WideLine,         K::WideSolidLine,         K::ThinLine,
      K::WideDashedLine,     K::WideDashDotLine,  K::WideDashDoubleDotLine, K::ThickLineHorizontal,
      K::ThickLineVertical,  K::ThickLineOblique, K::MarkerGuideLine};
  return std::ranges::find(kKinds, kind) != kKinds.end();
}

void HighlightLine(const Highlighter &h, const DrawingObject &o) {
  const float mm = Globals.CellPixels / kMillimetresPerCell;
  const bool guidesShown = !Checked(Items::HideGuideLines);
  const bool linesShown = !Checked(Items::HideObjectLines);
  const bool thickShown = !Checked(Items::HideThickLines);
  switch (o.Kind) {
  case K::SetSquareGuideLine:
    if (guidesShown) {
      h.Line(o, kThinWidth);
    }
    break;
  case K::WideSolidLine:
  case K::WideLine:
    if (linesShown) {
      h.Line(o, Globals.BroadLineWidth);
    }
    break;
  case K::ThinLine:
  case K::MarkerGuideLine:
    if (linesShown) {
      h.Line(o, kThinWidth);
    }
    break;
  case K::WideDashedLine:
  case K::WideDashDotLine:
  case K::WideDashDoubleDotLine:
    h.Styled(o, Globals.BroadLineWidth);
    break;
  case K::ThickLineHorizontal:
    if (thickShown) {
      // A horizontal thick line keeps its length in X2, which follows the zoom, and its thickness
      // in Y2, which is converted from millimetres. The vertical case swaps the two roles, and the
      // oblique one takes its thickness from X3.
      h.Box(Scaled(o.X1), Scaled(o.Y1), Scaled(o.X2), static_cast<int>(std::lround(mm * o.Y2)));
    }
    break;
  case K::ThickLineVertical:
    if (thickShown) {
      h.Box(Scaled(o.X1), Scaled(o.Y1), static_cast<int>(std::lround(mm * o.X2)), Scaled(o.Y2));
    }
    break;
  default: // oblique thick line
    if (thickShown) {
      h.Line(o, static_cast<int>(std::lround(mm * o.X3)));
    }
    break;
  }
}

// The single-line category: arcs, curves, series, straight lines and guide lines.
Found TestLineFamily(DrawingObject &o, double x, double y) {
  const Highlighter h;
  const float zoom = Zoom();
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
    // The view switch decides just about the highlight here; the arc is selected and marked in
    // either case.
    if (o.Kind == K::GuideArc ? guidesShown : linesShown) {
      h.Arc(o, o.Kind == K::WideArc ? Globals.BroadLineWidth : kThinWidth, o.Kind == K::DashedArc);
    }
    Globals.SelectedObjectId = o.Id;
    ShowFoundObjectButtons(true);
    RememberPickedPoint(o);
    // Arcs and curves are marked as soon as they are found. Straight lines and guide lines are not
    // marked in this function; PickNextObjectAtCursor marks them once the user asks for the next
    // hit.
    Mark(o);
    return Found::Yes;
  case K::GuideCurve:
  case K::WideCurve:
  case K::ThinCurve:
    if (!IsCurveHit(o, x, y, zoom)) {
      return Found::No;
    }
    h.Curve(o, o.Kind == K::WideCurve ? Globals.BroadLineWidth : kThinWidth);
    Globals.SelectedObjectId = o.Id;
    ShowFoundObjectButtons(false);
    RememberPickedPoint(o);
    Mark(o);
    return Found::Yes;
  case K::LineSeriesSegment:
  case K::CurveSeriesSegment: {
    if (IsObjectHit(o, x, y, CurrentHitScale()) == false) {
      return Found::No;
    }
    // For a line series the clicked segment is remembered separately, because SelectedObjectId
    // below receives the id of the whole group and no longer tells which segment was hit.
    if (o.Kind == K::LineSeriesSegment) {
      Globals.MovedObjectId = o.Id;
    }
    Globals.SelectedObjectId = o.GroupId;
    RememberPickedPoint(o);
    LoadSeriesAndRecordItsMarks(o.GroupId, o.Kind);
    ShowFoundObjectButtons(true);
    return Found::Yes;
  }
  case K::VerticalGuideLine:
  case K::HorizontalGuideLine:
    if (!guidesShown || !IsGuideLineHit(o, x, y, zoom)) {
      return Found::No;
    }
    {
      // Guide lines store X2 and Y2 as distances from the first point, while the highlighter
      // expects an end point: X1 of 10 and X2 of 200 must end at 210. The sum is made on a copy so
      // that the stored record stays unchanged.
      DrawingObject extent = o;
      extent.X2 = o.X1 + o.X2;
      extent.Y2 = o.Y1 + o.Y2;
      h.Line(extent, kThinWidth);
    }
    Globals.SelectedObjectId = o.Id;
    ShowFoundObjectButtons(false);
    RememberPickedPoint(o);
    return Found::Yes;
  default:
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

// Rejects the candidate while dimension lines are hidden. A hit is marked at once and offers
// deletion and the next hit, but no editing.
Found TestDimension(DrawingObject &o, double x, double y) {
  const bool dimension = o.Kind == K::HorizontalDimensionLine || o.Kind == K::VerticalDimensionLine ||
                         o.Kind == K::ObliqueDimensionLine;
  if (!dimension || Checked(Items::HideDimensionLines) || !IsObjectHit(o, x, y, CurrentHitScale())) {
    return Found::No;
  }
  Globals.SelectedObjectId = o.Id;
  // The unnamed highlighter lives until the end of this statement, so the drawing is closed before
  // the buttons change.
  Highlighter().Line(o, kThinWidth);
  Hide(C::DeleteTextButton);
  Show(C::DeleteObjectButton);
  Show(C::NextHitButton);
  Mark(o);
  return Found::Yes;
}

Found TestTimberWall(DrawingObject &o, double x, double y) {
  // The range check relies on the three timber wall codes lying next to each other with no other
  // kind between them.
  if (o.Kind < K::TimberWallHorizontal || o.Kind > K::TimberWallOblique ||
      !IsObjectHit(o, x, y, CurrentHitScale())) {
    return Found::No;
  }
  Globals.SelectedObjectId = o.Id;
  if (!Checked(Items::HideGuideLines)) {
    const Highlighter h;
    const float mm = Globals.CellPixels / kMillimetresPerCell;
    // A drawing scale of 0 is replaced by 1 because the thickness is divided by it. With 4 pixels
    // per millimetre, a stored thickness of 120 at scale 20 becomes 24 pixels.
    const auto s = static_cast<float>(DrawingScaleFactor() == 0 ? 1 : DrawingScaleFactor());
    const int left = Scaled(o.X1) - static_cast<int>(Globals.ViewOffsetX);
    const int top = Scaled(o.Y1) - static_cast<int>(Globals.ViewOffsetY);
    if (o.Kind == K::TimberWallHorizontal) {
      h.Box(left, top, Scaled(o.X2), static_cast<int>(std::lround(mm * o.Y2 / s)));
    } else if (o.Kind == K::TimberWallVertical) {
      h.Box(left, top, static_cast<int>(std::lround(mm * o.X2 / s)), Scaled(o.Y2));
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
  Show(C::WindowButton);
  Show(C::DoorButton);
  RememberPickedPoint(o);
  return Found::Yes;
}

// Hiding object lines suppresses just the highlight at this point. A hit also offers the roof
// window and chimney buttons, which no other test in this search shows itself.
Found TestEaves(DrawingObject &o, double x, double y) {
  if ((o.Kind != K::TimberEavesMainSide && o.Kind != K::TimberEavesOrGableSideFace) ||
      !IsObjectHit(o, x, y, CurrentHitScale())) {
    return Found::No;
  }
  Globals.SelectedObjectId = o.Id;
  if (!Checked(Items::HideObjectLines)) {
    Highlighter().Line(o, kThinWidth);
  }
  Hide(C::DeleteTextButton);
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
  // While this menu item is ticked the category yields no hit.
  int HidingItem;
  const char *SpriteName; // set for each candidate of the kind; nullptr keeps it
  bool PixelBox;          // the click in canvas pixels, else in stored units
};

// TestCandidate looks a row up by its entry and takes the first match, so an entry should appear
// once. An entry without a row finds nothing.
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
  // In a group of text boxes just the record whose id equals the group id is tested. Id 12 in
  // group 12 passes, id 13 in group 12 is skipped, and a group id of 0 means the box stands alone
  // and passes.
  if (category.Kind == K::TextBox && o.GroupId != o.Id && o.GroupId != 0) {
    return Found::No;
  }
  // This happens before the hit test, so a visible candidate of the kind changes the active sprite
  // name even when the click misses it.
  if (category.SpriteName != nullptr) {
    Globals.ActiveSpriteName = QString::fromUtf8(category.SpriteName);
  }
  const float zoom = Zoom();
  const bool hit = category.PixelBox ? IsInPixelBox(o, x, y, zoom) : IsInUnitBox(o, x, y, zoom);
  if (!hit) {
    return Found::No;
  }
  // Selection, highlight and buttons are not touched here as they are in the line, dimension, wall
  // and eaves tests; the take-up receives the entry and the record for that.
  TakeUpFoundObject(category.Entry, o);
  return Found::Yes;
}

// Four entries have tests of their own and the others go through the box table. Entries that stand
// for deletion have no row there, so a search with them ends without a hit.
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
  const auto box = std::ranges::find(kBoxCategories, entry, &BoxCategory::Entry);
  return box == kBoxCategories.end() ? Found::No : TestBox(*box, o, x, y);
}

QString NoHitMessage() {
  return QStringLiteral("Ihre Sucheinstellung: ") + runtime::GetControlText(C::ObjectKindCombo) +
         QStringLiteral("\n\n") + QString(kRuleLength, QLatin1Char('-')) + QStringLiteral("\n\n") +
         QStringLiteral("Kein weiterer Treffer im gesuchten Bereich\n") +
         QStringLiteral("Eventuell eine andere Sucheinstellung vornehmen.\n") +
         QStringLiteral("Oder das gesuchte Objekt nochmals anklicken!");
}

// Walks the list in its current order and stops at the first hit. Suppressed records are skipped,
// and that is what lets repeated searches at one point move on through overlapping objects.
void SearchAt(double x, double y) {
  HideAll(std::array{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton});
  // Highlights are painted straight onto the canvas, so the one from the last find has to be
  // removed by a redraw before a new one is drawn.
  if (Globals.PickedObjectPointX > 0 || Globals.PickedObjectPointY > 0) {
    Globals.PickedObjectPointX = 0;
    Globals.PickedObjectPointY = 0;
    QuickRedrawBoard();
  }
  const int entry = KindEntry();
  Found found = Found::No;
  for (DrawingObject &record : shell::ObjectList) {
    if (record.Suppressed != 0 || record.Page != Globals.CurrentPage ||
        record.Layer != Globals.CurrentLayer) {
      continue;
    }
    // Cleared before each test so that the buttons left at the end belong to the record that was
    // hit.
    HideAll(
        std::array{C::DeleteTextButton, C::DeleteObjectButton, C::EditFoundObjectButton, C::NextHitButton});
    found = TestCandidate(entry, record, x, y);
    if (found == Found::Yes) {
      break;
    }
  }
  if (found == Found::No) {
    // A search without a hit ends the round and releases all marks. With arcs 3, 5 and 9 under one
    // point, the searches find 3, 5 and 9, then show the message, and the one after that can find
    // 3 again.
    runtime::ShowMessageBox(QStringLiteral("Objektsuche"), NoHitMessage(), runtime::MessageOk);
    ClearSearchMarks();
    runtime::EmptyList(shell::EditList);
    if (entry == E::SingleTextBox) {
      FullRedrawBoard();
    }
  }
  SetCanvasCursor(runtime::CursorArrow);
  // The point is stored in whole numbers after hits and misses alike, and PickNextObjectAtCursor
  // searches there again: a click at 100.6 is repeated at 101.
  Globals.LastReleasePointX = static_cast<std::int32_t>(std::lround(x));
  Globals.LastReleasePointY = static_cast<std::int32_t>(std::lround(y));
}

void ShowDeletionHint(const QString &text) {
  if (runtime::IsControlValid(C::InstructionLabel)) {
    runtime::SetControlText(C::InstructionLabel, text);
  }
}

// Saves the tick of the menu item and then removes it, so dimension lines are no longer hidden
// while a delete mode is active. EraseAllObjectsOfKind sets the saved tick again after a confirmed
// deletion.
void HideDimensionsForDeletion() {
  Globals.DimensionsHiddenBeforeDelete = Checked(Items::HideDimensionLines) ? 1 : 0;
  SetMainMenuCheck(Items::HideDimensionLines, false);
}

} // namespace

// Releases a record when it is both suppressed and noted as marked. Records suppressed for other
// reasons stay hidden, and ids whose record has left the list simply drop out with the final
// clear.
void ClearSearchMarks() {
  for (DrawingObject &record : shell::ObjectList) {
    if (record.Suppressed != 0 && std::ranges::find(MarkedIds, record.Id) != MarkedIds.end()) {
      record.Suppressed = 0;
    }
  }
  MarkedIds.clear();
}

// Keeps the marks of one group and releases the rest. With marks 3, 5 and 9 and just 5 in the
// group, 3 and 9 become visible and the list shrinks to 5. It is rebuilt from the object list, so
// ids without a record disappear too.
void ClearSearchMarksExceptGroup(std::int32_t group) {
  std::vector<std::int32_t> kept;
  for (DrawingObject &record : shell::ObjectList) {
    if (std::ranges::find(MarkedIds, record.Id) == MarkedIds.end()) {
      continue;
    }
    if (shell::IsInGroup(record, group)) {
      kept.push_back(record.Id);
    } else {
      record.Suppressed = 0;
    }
  }
  MarkedIds = std::move(kept);
}

bool IsMarkedBySearch(std::int32_t id) {
  return std::ranges::find(MarkedIds, id) != MarkedIds.end();
}

void ActivateEraserTool() {
  shell::RestrictMenusForTool();
  Hide(C::ScriptMarkerPanel);
  // Choosing the tool again while it is active presses its button and may show the help page, but
  // keeps the selection, the marks and the running search.
  if (IsToolInUse(M::ObjectSearch)) {
    if (runtime::IsControlValid(C::EraserButton)) {
      runtime::SetControlState(C::EraserButton, kPressed);
    }
    if (KindEntry() == E::SingleMoneyPiece) {
      help::ShowHelpPageOf(help::HelpPlace::EraserOnMoneyBoxes);
    }
    return;
  }
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  Globals.BoxMoveFlag = 1;
  SelectToolButton(C::EraserButton);
  HideAll(std::array{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton, C::WindowButton,
                     C::DoorButton});
  if (Globals.DocumentType != shell::DocumentTypeCodes::Script) {
    Show(C::ObjectKindPanel);
  }
  // Set after ResetToolState, so the reset cannot overwrite the search mode.
  Globals.WorkMode = M::ObjectSearch;
  KeepSpriteOnStow = 1;
  // SearchAt takes the first hit in list order, so sorting by id makes the order of the finds
  // predictable.
  shell::SortObjectsById();
  Globals.ActiveSpriteName.clear();
  // The marks come off before the redraw, so that it already works with the released records.
  ClearSearchMarks();
  QuickRedrawBoard();
  SetCanvasCursor(runtime::CursorArrow);
  if (runtime::IsControlValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kIconField, shell::ImageNumbers::Eraser);
  }
  UpdateOrientationThumbnail();
  help::ShowHelpPageOf(help::HelpPlace::EraserTool);
}

// Marks from earlier finds are not cleared first, so a new click on the same spot passes over
// records that are still marked.
void SearchObjectAtCursor() {
  SearchAt(CurrentBoardInput.CanvasX, CurrentBoardInput.CanvasY);
}

// Suppresses the current find and then repeats the search at the last searched point. The pointer
// position is not used, so it may rest on the button by now.
void PickNextObjectAtCursor() {
  const std::int32_t selected = Globals.SelectedObjectId;
  if (KindEntry() == E::SingleTextBox) {
    // The text box group is shown again before the full redraw, so that the redraw takes in its
    // records; those still in the edit list are suppressed again afterwards.
    for (DrawingObject &record : shell::ObjectList) {
      if (record.Suppressed != 0 && shell::IsInGroup(record, selected)) {
        record.Suppressed = 0;
      }
    }
    FullRedrawBoard();
    for (const DrawingObject &edited : shell::EditList) {
      for (DrawingObject &record : shell::ObjectList) {
        if (record.Id == edited.Id && record.Suppressed == 0) {
          // The id may already be noted from the find. A duplicate does no harm, because the list
          // is just searched, rebuilt or cleared as a whole.
          Mark(record);
        }
      }
    }
  } else {
    for (DrawingObject &record : shell::ObjectList) {
      // Covers the members of a series as well, since SelectedObjectId then holds the group id.
      // Members that are already suppressed are left out, so their state is not taken over as a
      // search mark.
      if (shell::IsInGroup(record, selected) && record.Suppressed == 0) {
        Mark(record);
      }
    }
  }
  Globals.WorkMode = M::ObjectSearch;
  SearchAt(Globals.LastReleasePointX, Globals.LastReleasePointY);
}

void ReactToObjectKindChoice() {
  HideAll(std::array{C::EditFoundObjectButton, C::DeleteObjectButton, C::WindowButton, C::RoofWindowButton,
                     C::DoorButton, C::ChimneyButton, C::TurnOverMoneyButton, C::ExchangeMoneyButton,
                     C::NextHitButton, C::DeleteKindButton});
  const int entry = KindEntry();
  if (entry == E::SingleMoneyPiece) {
    help::ShowHelpPageOf(help::HelpPlace::MoneyBoxObjectKind);
    return;
  }
  const QString caption = runtime::GetControlText(C::ObjectKindCombo);
  // No caption means no kind has been chosen, so neither a mode nor the delete button is set up.
  if (caption.isEmpty()) {
    return;
  }
  switch (UseOfKindEntry(entry)) {
  case KindEntryUse::DeleteFills:
    runtime::SetControlText(C::DeleteKindButton, QStringLiteral("Alle Füllfarben LÖSCHEN"));
    EnterDeleteFillsMode();
    break;
  case KindEntryUse::DeleteLines:
  case KindEntryUse::DeleteGroup:
    runtime::SetControlText(C::DeleteKindButton, QStringLiteral("Alle Linien LÖSCHEN"));
    EnterDeleteLinesMode();
    break;
  case KindEntryUse::Search:
    // Returns instead of breaking, because the button that deletes a whole kind must not appear
    // for entries that search.
    return;
  }
  ShowAndEnable(C::DeleteKindButton);
}

void EnterDeleteLinesMode() {
  Hide(C::DeleteObjectButton);
  Hide(C::NextHitButton);
  Show(C::DeleteKindButton);
  shell::SortObjectsById();
  // Idle is the fallback. An entry that deletes a group also comes through here, but just the
  // DeleteLines entries get a mode of their own below.
  Globals.WorkMode = M::Idle;
  ShowDeletionHint(QStringLiteral("Löschen von Linien:\n\nKlick auf den Schalter \n< Linien L Ö S C H E N "
                                  ">\nentfernt alle Linien der ausgewählten Linienart!") +
                   QStringLiteral("\nDie Aktion ist nicht mehr rückgängig zu machen!\n"));
  const int entry = KindEntry();
  if (UseOfKindEntry(entry) == KindEntryUse::DeleteLines) {
    // The mode is the offset plus the entry, so entry 7 gives the offset plus 7. The sum must fit
    // into eight bits, or the cast would wrap it round to another mode.
    Globals.WorkMode = static_cast<std::uint8_t>(shell::WorkModeCodes::DeleteLineGroupEntryOffset + entry);
  }
  HideDimensionsForDeletion();
  FullRedrawBoard();
}

void EnterDeleteFillsMode() {
  Hide(C::DeleteObjectButton);
  Hide(C::NextHitButton);
  Show(C::DeleteKindButton);
  shell::SortObjectsById();
  Globals.WorkMode = M::Idle;
  ShowDeletionHint(
      QStringLiteral("Löschen der Füllfarben:\n\nKlick auf den Schalter \n< ALLE Füllfarben L Ö S C H "
                     "E N >\nentfernt alle Füllfarben\nDie Aktion ist nicht mehr rückgängig zu "
                     "machen!\n"));
  // Colour fill mode is set for the entry of all fills; with any other entry the mode stays idle.
  if (KindEntry() == E::AllFills) {
    Globals.WorkMode = M::ColourFill;
  }
  HideDimensionsForDeletion();
  // Comes after the dimension switch has changed, so that the redraw shows the new state.
  FullRedrawBoard();
}

void EraseAllObjectsOfKind(int entry) {
  const int answer = runtime::ShowMessageBox(QStringLiteral("LÖSCHEN"), QStringLiteral("Wirklich löschen?"),
                                             runtime::MessageYesNo);
  // Any answer but yes leaves the objects, the work mode and the delete button as they were, so
  // the user can try again.
  if (answer != runtime::ResultYes) {
    QuickRedrawBoard();
    return;
  }
  // An entry without kinds gives an empty collection, the condition below then matches no record,
  // and nothing is removed.
  const auto kinds = KindsDeletedByEntry(entry);
  shell::RemoveObjects(
      [&kinds](const DrawingObject &record) { return std::ranges::find(kinds, record.Kind) != kinds.end(); },
      shell::RemovalScope::CurrentLayer, shell::UndoRecording::Recorded);
  RefreshBoardFull();
  QuickRedrawBoard();
  Hide(C::DeleteKindButton);
  Globals.WorkMode = M::ObjectSearch;
  // Uses the value stored on entering a delete mode, so one of the two Enter functions has to run
  // before this one.
  SetMainMenuCheck(Items::HideDimensionLines, Globals.DimensionsHiddenBeforeDelete != 0);
}

// Tests the record at which the object list currently stands, so the caller must position the list
// first. An empty position gives 0. Selection and marks are not changed.
std::int8_t HitTestCurrentObject(float x, float y) {
  const DrawingObject *record = runtime::CurrentElement(shell::ObjectList);
  return record != nullptr && IsObjectHit(*record, x, y, CurrentHitScale()) ? 1 : 0;
}

// Writes the flag in both directions, so unticking a menu item shows its kinds again at the next
// call. Kinds without a filter group keep their flag, and search marks are unaffected because they
// use Suppressed instead.
void ApplyViewFiltersToObjects() {
  for (DrawingObject &record : shell::ObjectList) {
    if (const shell::ViewFilterGroup *group = shell::FindViewFilterGroup(record.Kind)) {
      record.ViewHidden = Checked(group->MenuItem) ? 1 : 0;
    }
  }
}

} // namespace board
