/*
 * Builds the compass preview: a green ray at the start angle and a red one at the end angle, held
 * as elements of the edit list. SetRay does the work for both: it reads the centre from the
 * compass sprite and the angle from the ray's spin, then has the arc preview renewed. The public
 * functions differ in which rays they set and whether a redraw follows.
 */
#include "board/tools/instruments/compass_rays.h"

#include "board/instruments/instrument_globals.h"
#include "board/render/board_redraw.h"
#include "board/tools/instruments/compass.h"
#include "board/tools/instruments/compass_geometry.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
using shell::Globals;

constexpr shell::Colour32 kStartRayColour = static_cast<shell::Colour32>(0xFF00FF00u); // opaque green
constexpr shell::Colour32 kEndRayColour = static_cast<shell::Colour32>(0xFF0000FFu);   // opaque red
constexpr float kCompassRaysHalf = 2;

// The radius of the last compass found; kept when there is none.
float RayLength = 0;

// Kind is also the key by which SetRay finds the old ray it replaces.
struct Ray {
  int Spin;
  std::uint8_t Kind;
  shell::Colour32 Colour;
};

// Takes the centre and the radius from the compass sprite(s).
void TakeCompassCentre() {
  // Without a compass sprite the anchor and RayLength keep their former values; with several, the
  // last one counts.
  for (const shell::BoardSprite &sprite : shell::BoardSprites) {
    if (sprite.Name == shell::BoardItemNames::Compass) {
      Globals.ToolAnchorX = sprite.X + sprite.Width / kCompassRaysHalf;
      Globals.ToolAnchorY = sprite.Y + sprite.Height / kCompassRaysHalf;
      RayLength = sprite.Width / kCompassRaysHalf;
    }
  }
}

constexpr Ray kStartRay{C::ArcStartSpin, K::DimensionExtensionLine, kStartRayColour};
constexpr Ray kEndRay{C::ArcEndSpin, K::HorizontalDimensionLine, kEndRayColour};

enum class Redraw { Now, ByCaller };

// One ray of its kind in the edit list, after the elements there; then the preview and,
// unless the caller redraws, a quick redraw.
void SetRay(const Ray &ray, Redraw redraw) {
  Globals.QuickRedraw = 1;
  TakeCompassCentre();
  const int angle = runtime::IsControlValid(ray.Spin)
                        ? static_cast<int>(runtime::ParseInteger(runtime::GetControlText(ray.Spin)))
                        : 0;
  InstrumentAngle = static_cast<float>(angle);
  // Removing by kind first keeps the list at one ray of this kind, however often the angle
  // changes.
  shell::EditList.items().remove_if([&](const shell::DrawingObject &e) { return e.Kind == ray.Kind; });
  // The spin's angle counts from the zero direction: 30 with an offset of 90 points the ray at 120
  // degrees.
  const QPointF end =
      PointAtAngle(Globals.ToolAnchorX, Globals.ToolAnchorY, RayLength, angle + Globals.ArcAngleOffset);
  shell::DrawingObject element;
  element.X1 = Globals.ToolAnchorX;
  element.Y1 = Globals.ToolAnchorY;
  element.X2 = static_cast<float>(end.x());
  element.Y2 = static_cast<float>(end.y());
  element.Colour = ray.Colour;
  element.Kind = ray.Kind;
  element.Page = Globals.CurrentPage;
  element.AngleOffset = Globals.ArcAngleOffset;
  shell::EditList.items().push_back(element);
  // The removal may have erased the element the cursor stood on, so it moves to the new ray.
  shell::EditList.cursor() = std::prev(shell::EditList.items().end());
  UpdateCompassPreview();
  if (redraw == Redraw::Now && runtime::IsControlValid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
}

} // namespace

void SetCompassStartRay() {
  SetRay(kStartRay, Redraw::Now);
}

void SetCompassEndRay() {
  SetRay(kEndRay, Redraw::Now);
}

void PlaceCompassRays() {
  // The end ray comes last, so InstrumentAngle is left at the end angle.
  SetRay(kStartRay, Redraw::ByCaller);
  SetRay(kEndRay, Redraw::ByCaller);
}

void SetCompassRays() {
  SetRay(kStartRay, Redraw::ByCaller);
  SetRay(kEndRay, Redraw::Now);
}

} // namespace board
