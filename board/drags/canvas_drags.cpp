#include "board/drags/canvas_drags.h"

#include "board/board_globals.h"
#include "board/drags/drag_geometry.h"
#include "board/instruments/instrument_globals.h"
#include "board/page_ruler_geometry.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tools/boxes/box_frame.h"
#include "board/tools/instruments/compass_rays.h"
#include "primitives/primitive_globals.h"
#include "runtime/controls.h"
#include "runtime/numbers.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <array>
#include <cmath>
#include <optional>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Names = shell::BoardItemNames;

shell::BoardSprite *DraggedSprite() {
  auto &items = shell::BoardSprites.items();
  return items.empty() ? nullptr : &items.back();
}

// The candidate top-left corner: the grab point stays under the mouse.
float CandidateX(const BoardInput &input) {
  return static_cast<float>(input.CanvasX) - static_cast<float>(SpriteGrabOffsetX);
}
float CandidateY(const BoardInput &input) {
  return static_cast<float>(input.CanvasY) - static_cast<float>(SpriteGrabOffsetY);
}

void EnableIfBuilt(int control) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlDisabled(control, false);
  }
}

void SetTextIfBuilt(int control, const QString &text) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlText(control, text);
  }
}

QString NearestInteger(float v) {
  return QString::number(std::lround(v));
}

// The ruler-distance label: the reading itself, or its distance to the "Ab hier NULL" reading.
void ShowRulerDistance(float reading) {
  float shown = reading;
  if (runtime::IsControlValid(C::RulerZeroCheck) && runtime::GetControlState(C::RulerZeroCheck) != 0) {
    RulerZeroDistance = std::fabs(reading - RulerZeroReading.toFloat());
    shown = RulerZeroDistance;
  }
  SetTextIfBuilt(C::RulerDistanceLabel, RulerReadingText(shown));
}

struct HandleRow {
  QStringView Name;
  int Index;
  int SpinX, SpinY;
};
constexpr std::array kHandles{
    HandleRow{Names::CurveHandleA, 0, C::CurveHandleAX, C::CurveHandleAY},
    HandleRow{Names::CurveHandleB, 1, C::CurveHandleBX, C::CurveHandleBY},
    HandleRow{Names::CurveHandleC, 2, C::CurveHandleCX, C::CurveHandleCY},
    HandleRow{Names::CurveHandleD, 3, C::CurveHandleDX, C::CurveHandleDY},
};
constexpr int kThreePointCurve = 3;

// Where the drag's own bounds give a reading, its value is the one every other path that
// moves the ruler shows for that place (the shared page-ruler geometry).
std::optional<float> SharedRulerReading(bool vertical, float place) {
  const PageRulerSheet sheet = CurrentPageRulerSheet();
  const auto span = PageRulerSpanAt(vertical ? PageRuler::Vertical : PageRuler::Horizontal, sheet, place);
  if (!span) {
    return std::nullopt;
  }
  return static_cast<float>(PageRulerReading(*span, place, sheet.Cell));
}

} // namespace

void DragGuideRuler(const BoardInput &input) {
  shell::BoardSprite *sprite = DraggedSprite();
  if (sprite == nullptr) {
    return;
  }
  const auto bounds = GuideRulerBounds(CurrentSheetFrame(), sprite->Name, sprite->Width);
  const float x = CandidateX(input);
  const float y = CandidateY(input);
  if (bounds && bounds->Holds(x, y)) {
    sprite->X = x;
    sprite->Y = y;
    sprite->HomeX = shell::CanvasToStored(x);
    sprite->HomeY = shell::CanvasToStored(y);
  }
}

void DragPageRuler(const BoardInput &input) {
  shell::BoardSprite *sprite = DraggedSprite();
  if (sprite == nullptr) {
    return;
  }
  const SheetFrame sheet = CurrentSheetFrame();
  const bool vertical = sprite->Name == Names::VerticalPageRuler;
  RulerStep step = vertical ? VerticalPageRulerStep(sheet, CandidateX(input))
                            : HorizontalPageRulerStep(sheet, CandidateY(input));
  if (step.Reading) {
    step.Reading = SharedRulerReading(vertical, vertical ? CandidateX(input) : CandidateY(input));
  }
  if (step.Moves) {
    if (vertical) {
      sprite->X = CandidateX(input);
      sprite->Y = 0;
    } else {
      sprite->Y = CandidateY(input);
      sprite->X = 0;
    }
  }
  const int spin = vertical ? C::VerticalRulerSpin : C::HorizontalRulerSpin;
  if (step.Reading) {
    RulerDistanceText = QString::number(static_cast<double>(*step.Reading), 'f', 1);
    SetTextIfBuilt(spin, RulerReadingText(*step.Reading));
  } else if (step.ShowsZero) {
    SetTextIfBuilt(spin, QStringLiteral("0"));
  }
  EnableIfBuilt(C::RulerInsertLineButton);
  float &reading = vertical ? VerticalRulerReading : HorizontalRulerReading;
  if (step.Reading) {
    reading = *step.Reading;
  }
  ShowRulerDistance(reading);
}

void DragSetSquare(const BoardInput &input) {
  RulerDistanceText.clear();
  shell::BoardSprite *sprite = DraggedSprite();
  if (sprite == nullptr) {
    return;
  }
  const float x = CandidateX(input);
  const float y = CandidateY(input);
  if (SetSquareBounds(CurrentSheetFrame(), sprite->Width, sprite->Height).Holds(x, y)) {
    sprite->X = x;
    sprite->Y = y;
    EnableIfBuilt(C::SetSquareInsertLineButton);
  }
}

void DragCompass(const BoardInput &input) {
  shell::BoardSprite *sprite = DraggedSprite();
  if (sprite == nullptr) {
    return;
  }
  const float x = CandidateX(input);
  const float y = CandidateY(input);
  if (CompassBounds(CurrentSheetFrame(), CompassRadius).Holds(x, y)) {
    sprite->X = x;
    sprite->Y = y;
    PlaceCompassRays();
    EnableIfBuilt(C::CompassInsertLineButton);
  }
}

void DragMarker(const BoardInput &input) {
  shell::BoardSprite *sprite = DraggedSprite();
  if (sprite == nullptr) {
    return;
  }
  const float x = CandidateX(input);
  const float y = CandidateY(input);
  if (!MarkerBounds(CurrentSheetFrame()).Holds(x, y)) {
    return;
  }
  const int orientation = shell::Globals.LineOrientation;
  if (orientation != 1) {
    sprite->X = x;
  }
  if (orientation != 0) {
    sprite->Y = y;
  }
  const QString text =
      QStringLiteral("x=%1   y=%2").arg(NearestInteger(sprite->X), NearestInteger(sprite->Y));
  SetTextIfBuilt(sprite->Name == Names::SegmentStartMarker ? C::FromMarkerPosition : C::ToMarkerPosition,
                 text);
}

void DragCurveHandle(const BoardInput &input) {
  shell::BoardSprite *sprite = DraggedSprite();
  if (sprite == nullptr) {
    return;
  }
  const int step =
      runtime::IsControlValid(C::StepSpin) ? static_cast<int>(runtime::GetControlState(C::StepSpin)) : 1;
  const auto bounds = CurveHandleBounds(CurrentSheetFrame(), sprite->Name, step);
  const float x = CandidateX(input);
  const float y = CandidateY(input);
  if (!bounds || !bounds->Holds(x, y)) {
    return;
  }
  HandlePreviousX = sprite->X;
  HandlePreviousY = sprite->Y;
  sprite->X = x;
  sprite->Y = y;
  const auto place = [sprite](const HandleRow &row) {
    CurveHandlePoints[static_cast<std::size_t>(row.Index)] = {sprite->X, sprite->Y};
    SetTextIfBuilt(row.SpinX, NearestInteger(sprite->X));
    SetTextIfBuilt(row.SpinY, NearestInteger(sprite->Y));
  };
  for (const HandleRow &row : kHandles) {
    if (sprite->Name == row.Name) {
      place(row);
    }
  }
  KeepDrawingClip = 0;
  if (sprite->Name == Names::CurveHandleC && CurvePointCount == kThreePointCurve) {
    place(kHandles[1]);
  }
}

shell::BoardSprite *DragBoxSpriteWithin(const BoardInput &input, BoxDragBounds bounds) {
  shell::BoardSprite *sprite = DraggedSprite();
  if (sprite == nullptr) {
    return nullptr;
  }
  const float x = CandidateX(input);
  const float y = CandidateY(input);
  if (bounds != nullptr && !bounds(CurrentSheetFrame()).Holds(x, y)) {
    return nullptr;
  }
  sprite->X = x;
  sprite->Y = y;
  return sprite;
}

void ResizeBoxSprite(const BoardInput &input) {
  shell::BoardSprite *sprite = DraggedSprite();
  if (sprite == nullptr) {
    return;
  }
  const BoxSize size =
      ResizedBox(sprite->X, sprite->Y, {sprite->Width, sprite->Height}, static_cast<float>(input.CanvasX),
                 static_cast<float>(input.CanvasY), shell::Globals.CellPixels);
  sprite->Width = size.Width;
  sprite->Height = size.Height;
  RebuildBoxFrameImage();
  shell::Globals.QuickRedraw = 1;
  if (const ToolSprite *rule = FindToolSprite(sprite->Name); rule != nullptr && rule->Resized != nullptr) {
    rule->Resized();
    return;
  }
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::SetControlBounds(C::BoardTextEditor, static_cast<int>(std::lround(sprite->X)),
                              static_cast<int>(std::lround(sprite->Y + sprite->Height)),
                              static_cast<int>(std::lround(sprite->Width)), runtime::kKeepCoordinate);
  }
}

} // namespace board
