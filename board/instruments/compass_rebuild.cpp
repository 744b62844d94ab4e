/*
 * Redraws the compass for the radius in its spin control while its centre stays put.
 * RebuildCompassSprite opens a picture, paints the disc, lets DrawCross add the axes and labels,
 * then swaps the picture into the sprite list or adds a new sprite. CompassRadius changes only
 * once the picture is open, and the rays are set last, from the finished state.
 */
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_pictures.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/instruments/sprite_list.h"
#include "board/instruments/sprite_replacement.h"
#include "board/tools/instruments/compass_rays.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <QPointF>
#include <cmath>
#include <numbers>
#include <utility>

namespace board {

namespace {

using runtime::Colour;
using runtime::RoundToInteger;
namespace C = shell::ControlNumbers;

constexpr Colour kDisc = 0x110000FFu;
constexpr Colour kCross = 0x4BFF0000u;
constexpr Colour kLabel = 0xFF0000FFu;
constexpr float kMillimetresPerCell = 5;
constexpr float kSmallestRadius = 1;
// The cross's labels need this much radius: "0°", then "90°", then "180°" and "270°".
// The drawn (whole) radius decides, so that 11 mm at 96 dpi (r = 32.999998) shows "90°".
constexpr int kZeroLabelRadius = 16;
constexpr int kNinetyLabelRadius = 33;
constexpr int kAllLabelsRadius = 99;

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

// Where the "0°" label of a turned cross sits relative to the cross's end at theta.
QPointF TurnedLabelOffset(double theta) {
  constexpr double kQuarter = 90;
  constexpr double kHalf = 180;
  // The label's shift slides with the angle, and the two formulas of each axis meet where they
  // change over: dx runs from -12 near 0 to 0 at 180 degrees and back to -6 at 360; dy reaches 0
  // at 90 degrees. The divisions need theta above 0, which DrawCross ensures.
  const double dx = theta <= kHalf ? theta / 15 - 12 : 2160 / theta - 12;
  const double dy = theta <= kQuarter ? theta * 4 / 45 - 8 : 720 / theta - 8;
  return {dx, dy};
}

void DrawCross(float r, float theta) {
  const QString zero = QStringLiteral("0°");
  const int drawn = RoundToInteger(r);
  // A turned cross gets four arms from the centre and only the "0°" label; an unturned one gets
  // two full lines and up to four labels.
  if (theta > 0) {
    const int from = RoundToInteger(r - 1);
    constexpr float kArms[] = {0, 180, 90, 270};
    for (const float arm : kArms) {
      const double phi = Radians(theta + arm);
      // Y grows downwards, so subtracting the sine turns the arms anticlockwise. With r 100 and
      // phi 90 degrees the arm runs from (99, 99) to (99, 0).
      runtime::DrawLineBetween(from, from, RoundToInteger(r + std::cos(phi) * r - 1),
                               RoundToInteger(r - std::sin(phi) * r), kCross);
    }
    if (drawn >= kZeroLabelRadius) {
      const QPointF end(r + std::cos(Radians(theta)) * r, r - std::sin(Radians(theta)) * r);
      const QPointF at = end + TurnedLabelOffset(theta);
      runtime::DrawTextAt(RoundToInteger(at.x()), RoundToInteger(at.y()), zero, kLabel, kDisc);
    }
    return;
  }
  const int middle = RoundToInteger(r - 1);
  const int diameter = RoundToInteger(2 * r);
  runtime::DrawLineBetween(0, middle, diameter, middle, kCross);
  runtime::DrawLineBetween(middle, 0, middle, diameter, kCross);
  if (drawn >= kZeroLabelRadius) {
    runtime::DrawTextAt(RoundToInteger(2 * r - 12), RoundToInteger(r - 8), zero, kLabel, kDisc);
  }
  if (drawn >= kNinetyLabelRadius) {
    runtime::DrawTextAt(RoundToInteger(r - 10), 5, QStringLiteral("90°"), kLabel, kDisc);
  }
  if (drawn >= kAllLabelsRadius) {
    runtime::DrawTextAt(5, RoundToInteger(r - 8), QStringLiteral("180°"), kLabel, kDisc);
    runtime::DrawTextAt(RoundToInteger(r - 14), RoundToInteger(2 * r - 22), QStringLiteral("270°"), kLabel,
                        kDisc);
  }
}

} // namespace

void RebuildCompassSprite() {
  const float cell = shell::Globals.CellPixels;
  float millimetres = 0;
  if (runtime::IsControlValid(C::CompassRadiusSpin)) {
    millimetres = static_cast<float>(runtime::ParseFloat(runtime::GetControlText(C::CompassRadiusSpin)));
  }
  // With 20 pixels to a cell of 5 mm, 20 mm gives a radius of 80 pixels.
  float r = millimetres * cell / kMillimetresPerCell;
  // Written as a negation so that a NaN also lands here. The arc spins then go back to the full
  // circle, 0 to 360.
  if (!(millimetres > 0)) {
    r = kSmallestRadius;
    for (const auto &[spin, text] : {std::pair{C::ArcStartSpin, "0"}, std::pair{C::ArcEndSpin, "360"}}) {
      if (runtime::IsControlValid(spin)) {
        runtime::SetControlText(spin, QString::fromLatin1(text));
      }
    }
  }
  auto &items = shell::BoardSprites.items();
  const auto old = FindFirstSprite(shell::BoardSprites, shell::BoardItemNames::Compass);
  float left = 0;
  float top = 0;
  if (old != items.end()) {
    // Half the change in size moves the corner and keeps the centre: X 100 and width 80 with a new
    // r of 50 give left 90, and the centre stays at 140.
    left = old->X + (old->Width - 2 * r) / 2;
    top = old->Y + (old->Height - 2 * r) / 2;
  }
  const int side = RoundToInteger(2 * r);
  const int image = OpenClearedSpritePicture(side, side);
  // Without a picture the old sprite and CompassRadius stay as they were.
  if (image == 0) {
    return;
  }
  CompassRadius = r;
  const int centre = RoundToInteger(r);
  runtime::DrawCircle(centre, centre, centre, kDisc);
  runtime::SetDrawingFont(nullptr);
  DrawCross(r, shell::Globals.ArcAngleOffset);
  runtime::EndDrawing();
  shell::BoardSprite *sprite = nullptr;
  if (old != items.end()) {
    sprite = &ReplaceSprite(shell::BoardSprites, old, image, RoundToInteger(left), RoundToInteger(top));
  } else {
    runtime::StepToLastElement(shell::BoardSprites);
    sprite = AddBoardSprite(shell::BoardSprites, shell::BoardItemNames::Compass, RoundToInteger(left),
                            RoundToInteger(top), image, 1);
  }
  // The unrounded size and place replace the rounded ones used above. The next rebuild works out
  // the centre from them, so rounding does not add up over many changes.
  sprite->Width = 2 * r;
  sprite->Height = 2 * r;
  sprite->X = left;
  sprite->Y = top;
  SetCompassRays();
}

} // namespace board
