/*
 * Runs the two segment markers that several tools share, and the tool that adds a line between
 * their tips. The sprites in BoardSprites hold the markers' places, Globals.ActiveSpriteName names
 * the one in use and MarkerReferencePoint holds a place to pick or align at. A start puts the
 * markers on their homes, presses the direction button, picks the marker in use and then shows its
 * arrows, in that order. Code here that moves or remakes markers ends with KeepSegmentMarkerPoints
 * before any redraw. Taking the line reads the sprites' places, turns them into tips and stores a
 * record free of the zoom.
 */
#include "board/tools/lines/marker_line.h"

#include "arithmetic/written_host.h"
#include "board/board_globals.h"
#include "board/instruments/instrument_pictures.h"
#include "board/instruments/sprite_list.h"
#include "board/line_type_combo.h"
#include "board/object_control_window.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/lines/segment_markers.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/menu_item_sets.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
using shell::BoardSprite;
using shell::BoardSprites;
using shell::Globals;

constexpr qint64 kReleased = 0;
constexpr qint64 kPressed = 1;
constexpr int kIconField = 0;
constexpr int kAlphaTest = 1;
// The marker panel's button as the marker tools name it (the dimension tool names it its own way).
constexpr QStringView kTakeLineCaption = u"Linie übernehmen";
// Both sizes are in cells: a cell of 30 pixels gives a picture 20 pixels wide and 60 high.
constexpr float kMarkerWidthCells = 2.0F / 3.0F;
constexpr float kMarkerHeightCells = 2;

constexpr int kHorizontal = 0;
constexpr int kVertical = 1;
// Indexed by LineOrientation: 0 horizontal, 1 vertical, 2 oblique.
constexpr std::array kOrientationButtons{C::LineHorizontalButton, C::LineVerticalButton,
                                         C::LineObliqueButton};

// The arrow buttons of a marker, in NudgeDirection order: left, up, down, right.
struct MarkerArrows {
  QStringView Marker;
  std::array<int, 4> Buttons;
};
constexpr std::array kMarkerArrows{
    MarkerArrows{Names::SegmentStartMarker,
                 {C::FromMarkerLeft, C::FromMarkerUp, C::FromMarkerDown, C::FromMarkerRight}},
    MarkerArrows{Names::SegmentEndMarker,
                 {C::ToMarkerLeft, C::ToMarkerUp, C::ToMarkerDown, C::ToMarkerRight}},
};
// Indexes into MarkerArrows::Buttons; they and the button order in kMarkerArrows must change
// together.
constexpr std::size_t kLeft = 0, kUp = 1, kDown = 2, kRight = 3;

// Main-menu items greyed while the tool runs: the zoom levels and printing.
// The object-control window's step-move controls the tool shows again.
using toolcontrols::Enable;
using toolcontrols::SetState;
using toolcontrols::SetText;
using toolcontrols::Show;
using toolcontrols::StateOf;

// Gives the first sprite of that name, or null when the list has none, so callers must test the
// result.
BoardSprite *FindSprite(QStringView name) {
  for (BoardSprite &sprite : BoardSprites) {
    if (sprite.Name == name) {
      return &sprite;
    }
  }
  return nullptr;
}

// Leaves QuickRedraw at 1; a caller that wants the flag down again lowers it itself, as
// NudgeMarker does.
void QuickRedrawBoard() {
  Globals.QuickRedraw = 1;
  if (runtime::IsControlValid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, BoardSprites);
  }
}

void ShowToolControls() {
  Show(C::LineStyleCombo);
  Show(C::ColourButton);
  shell::SetMenuItemsDisabled(shell::MenuNumbers::MainMenu, shell::MenuItemSets::ZoomAndPrintItems, true);
  Show(C::DimensionPanel);
  // Hidden first, so that of the step-move controls only those in kStepMoveControls come back.
  shell::HideStepMoveControls();
  ShowObjectControls(kStepMoveControls);
  Enable(C::LineStyleCombo);
  // Only the adjustable line type takes its width from the spins, so for the other types they are
  // hidden and disabled.
  const bool adjustable = StateOf(C::LineStyleCombo) == LineTypeStates::Adjustable;
  for (const int spin : {C::LineWidthWhole, C::LineWidthTenths}) {
    Enable(spin, adjustable);
    Show(spin, adjustable);
  }
  Enable(C::ColourButton);
}

void StartMarkerLineTool() {
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  SelectToolButton(C::MarkerLineButton);
  ShowToolControls();
  // Set after the reset and before the markers start, because the start ends in a board refresh
  // and the tool table is searched by WorkMode.
  Globals.WorkMode = M::MarkerLine;
  StartSegmentMarkers(shell::ImageNumbers::Marker);
}

// Removes both markers, remembering where each stood (0, 0 when missing), and adds them
// again with pictures drawn by `draw`.
template <typename Draw> void RemakeMarkers(Draw draw) {
  struct Remembered {
    QStringView Name;
    runtime::Colour Outline, Fill;
    int X = 0, Y = 0;
  };
  std::array<Remembered, 2> markers{
      Remembered{Names::SegmentStartMarker, kStartMarkerOutline, kStartMarkerFill},
      Remembered{Names::SegmentEndMarker, kEndMarkerOutline, kEndMarkerFill}};
  runtime::RewindList(BoardSprites);
  while (BoardSprite *sprite = runtime::StepToNextElement(BoardSprites)) {
    for (Remembered &marker : markers) {
      if (sprite->Name == marker.Name) {
        marker.X = runtime::RoundToInteger(sprite->X);
        marker.Y = runtime::RoundToInteger(sprite->Y);
        // The picture is released before its element goes, since the element holds the handle; a
        // handle of 0 means there is no picture to release.
        if (sprite->Image > 0) {
          runtime::DisposeImage(sprite->Image);
        }
        runtime::DeleteCurrentElement(BoardSprites);
        // Leaves the inner loop at once, because `sprite` points to an element that has just been
        // deleted and its name must not be read again.
        break;
      }
    }
  }
  const float cell = Globals.CellPixels;
  const int width = runtime::RoundToInteger(kMarkerWidthCells * cell);
  const int height = runtime::RoundToInteger(kMarkerHeightCells * cell);
  // A zoom factor of 0 or less counts as 1, which keeps the home division below from dividing by
  // zero.
  const float zoom = Globals.ZoomFactor > 0 ? static_cast<float>(Globals.ZoomFactor) : 1.0F;
  for (const Remembered &marker : markers) {
    const int image = OpenClearedSpritePicture(width, height);
    // Without a picture nothing is drawn or added for this marker, and the other one is still
    // tried. EndDrawing therefore runs only after a successful opening.
    if (image == 0) {
      continue;
    }
    draw(cell, marker.Outline, marker.Fill);
    runtime::EndDrawing();
    runtime::StepToLastElement(BoardSprites);
    BoardSprite *sprite = AddBoardSprite(BoardSprites, marker.Name, marker.X, marker.Y, image, kAlphaTest);
    // The home is kept as everywhere else: the place divided by the zoom factor.
    sprite->HomeX = static_cast<float>(marker.X) / zoom;
    sprite->HomeY = static_cast<float>(marker.Y) / zoom;
  }
  KeepSegmentMarkerPoints();
}

} // namespace

void PlaceSegmentMarkersAtHome() {
  const float zoom = Globals.ZoomFactor > 0 ? static_cast<float>(Globals.ZoomFactor) : 1.0F;
  for (BoardSprite &sprite : BoardSprites) {
    if (sprite.Name == Names::SegmentStartMarker || sprite.Name == Names::SegmentEndMarker) {
      // The home is free of the zoom: a marker left at X 300 under zoom 2 has home 150, and under
      // zoom 3 it is placed at 450.
      sprite.X = sprite.HomeX * zoom;
      sprite.Y = sprite.HomeY * zoom;
      if (sprite.Name == Names::SegmentStartMarker) {
        MarkerReferencePoint = {sprite.X, sprite.Y};
      }
    }
  }
  KeepSegmentMarkerPoints();
}

void TakeSegmentMarkerPlaces() {
  for (const BoardSprite &sprite : BoardSprites) {
    if (sprite.Name == Names::SegmentStartMarker) {
      MarkerFrom = {sprite.X, sprite.Y};
    } else if (sprite.Name == Names::SegmentEndMarker) {
      MarkerTo = {sprite.X, sprite.Y};
    }
  }
}

void PickActiveSegmentMarker() {
  Globals.ActiveSpriteName =
      (StateOf(C::MarkerSwitchButton) == kReleased ? Names::SegmentStartMarker : Names::SegmentEndMarker)
          .toString();
  // Picks at MarkerReferencePoint, so that point must be set beforehand; StartSegmentMarkers does
  // it through PlaceSegmentMarkersAtHome.
  PickSpriteAt(BoardSprites, runtime::RoundToInteger(MarkerReferencePoint.X),
               runtime::RoundToInteger(MarkerReferencePoint.Y));
  KeepMarkerInUseCurrent();
  RefreshBoardFull();
}

void StartSegmentMarkers(int statusImage) {
  KeepSpriteOnStow = 1;
  SetText(C::TakeLineButton, kTakeLineCaption.toString());
  PlaceSegmentMarkersAtHome();
  // An orientation beyond the table falls back to its last entry, the oblique button: 7 becomes
  // index 2.
  SelectOrientationButton(kOrientationButtons.at(Globals.LineOrientation < kOrientationButtons.size()
                                                     ? Globals.LineOrientation
                                                     : kOrientationButtons.size() - 1));
  SetState(C::StepSpin, 0);
  PickActiveSegmentMarker();
  Show(C::StepWidthLabel);
  Show(C::StepSpin);
  // Has to follow PickActiveSegmentMarker, which sets the ActiveSpriteName that this call searches
  // for. It also moves MarkerReferencePoint to the marker in use.
  UpdateMarkerControls();
  if (runtime::IsControlValid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorArrow);
  }
  if (runtime::IsControlValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kIconField, statusImage);
  }
}

void ActivateMarkerLineTool() {
  shell::RestrictMenusForTool();
  Globals.QuickRedraw = 0;
  if (!IsToolInUse(M::MarkerLine)) {
    StartMarkerLineTool();
  }
  UpdateOrientationThumbnail();
  help::ShowHelpPageOf(help::HelpPlace::MarkerLineTool);
}

void AddSegmentBetweenMarkers() {
  runtime::StepToLastElement(shell::ObjectList);
  StowToolSprites();
  // The places are read from the sprites at this moment, so the stored line does not depend on
  // points kept earlier.
  TakeSegmentMarkerPlaces();
  const float cell = Globals.CellPixels;
  // The tips are in canvas pixels; SegmentBetweenTips divides them by the zoom, so the same line
  // is stored at any zoom.
  const SegmentFields fields =
      SegmentBetweenTips(static_cast<int>(StateOf(C::LineStyleCombo)), Globals.LineOrientation,
                         MarkerTip(MarkerFrom.X, MarkerFrom.Y, cell), MarkerTip(MarkerTo.X, MarkerTo.Y, cell),
                         static_cast<float>(Globals.ZoomFactor), ReadAdjustableLineWidth());
  shell::DrawingObject line = shell::NewObjectRecord();
  line.Colour = Globals.DrawColour;
  line.Kind = fields.Kind;
  line.X1 = fields.X1;
  line.Y1 = fields.Y1;
  line.X2 = fields.X2;
  line.Y2 = fields.Y2;
  line.X3 = fields.X3;
  shell::AddNewObject(line);
}

void UpdateMarkerControls() {
  for (const BoardSprite &sprite : BoardSprites) {
    if (sprite.Name != Globals.ActiveSpriteName) {
      continue;
    }
    for (const MarkerArrows &arrows : kMarkerArrows) {
      if (sprite.Name != arrows.Marker) {
        continue;
      }
      // All eight arrows are hidden first, otherwise those of the marker used before, or of the
      // earlier direction, would stay visible.
      for (const MarkerArrows &all : kMarkerArrows) {
        for (const int button : all.Buttons) {
          Show(button, false);
        }
      }
      MarkerReferencePoint = {sprite.X, sprite.Y};
      // Orientation 0 shows left and right, 1 shows up and down, and 2 passes both tests and shows
      // all four.
      const bool across = Globals.LineOrientation != kVertical;
      const bool along = Globals.LineOrientation != kHorizontal;
      Show(arrows.Buttons[kLeft], across);
      Show(arrows.Buttons[kRight], across);
      Show(arrows.Buttons[kUp], along);
      Show(arrows.Buttons[kDown], along);
      return;
    }
  }
}

void CreateMarkerSprites() {
  RemakeMarkers(DrawSegmentMarker);
}

void CreatePlainMarkerSprites() {
  // The drawing step does nothing, so each picture stays as it was cleared.
  RemakeMarkers([](float, runtime::Colour, runtime::Colour) {});
}

void SelectOrientationButton(int button) {
  for (const int each : kOrientationButtons) {
    SetState(each, kReleased);
  }
  // The focus passes from the oblique button back to the horizontal one, and the chosen button
  // takes it last. If the chosen control is not valid, the focus stays on the last valid button
  // passed.
  for (auto it = kOrientationButtons.rbegin(); it != kOrientationButtons.rend(); ++it) {
    if (runtime::IsControlValid(*it)) {
      runtime::FocusControl(*it);
    }
  }
  SetState(button, kPressed);
  if (runtime::IsControlValid(button)) {
    runtime::FocusControl(button);
  }
  if (button == C::LineObliqueButton) {
    SetState(C::NumberPositionCombo, 0);
    Enable(C::NumberPositionCombo, false);
  } else {
    Enable(C::NumberPositionCombo);
  }
}

void ApplyLineOrientation(int orientation) {
  Globals.LineOrientation = static_cast<std::uint8_t>(orientation);
  // `orientation` must be 0, 1 or 2, because at() throws for anything else; there is no fallback
  // as in StartSegmentMarkers. LineOrientation is set first, since UpdateMarkerControls reads it.
  SelectOrientationButton(kOrientationButtons.at(static_cast<std::size_t>(orientation)));
  UpdateMarkerControls();
}

void AlignMarkersOnReferencePoint() {
  for (BoardSprite &sprite : BoardSprites) {
    if (sprite.Name == Names::SegmentStartMarker || sprite.Name == Names::SegmentEndMarker) {
      // With both markers on one point, a horizontal line starts level and a vertical one upright,
      // and the arrows shown for that direction then move a marker along it only.
      sprite.X = MarkerReferencePoint.X;
      sprite.Y = MarkerReferencePoint.Y;
    }
  }
  KeepSegmentMarkerPoints();
  shell::SelectBoardSprite(BoardSprites, Globals.ActiveSpriteName);
  QuickRedrawBoard();
}

void NudgeMarker(QStringView marker, NudgeDirection direction) {
  Globals.ActiveSpriteName = marker.toString();
  if (BoardSprite *sprite = FindSprite(marker)) {
    const NudgeRoom room{.Border = Globals.SheetBorder,
                         .MarginLeft = Globals.MarginLeft,
                         .MarginTop = Globals.MarginTop,
                         .SheetWidth = Globals.SheetWidth,
                         .SheetHeight = Globals.SheetHeight,
                         .Cell = Globals.CellPixels,
                         .DocumentType = Globals.DocumentType,
                         .X = sprite->X,
                         .Y = sprite->Y,
                         .Width = sprite->Width,
                         .Height = sprite->Height};
    // A refused step leaves the place as it was, but the marker still becomes the one in use and
    // the redraw below still runs.
    if (NudgeAllowed(direction, room)) {
      switch (direction) {
      case NudgeDirection::Left:
        sprite->X -= 1;
        break;
      case NudgeDirection::Right:
        sprite->X += 1;
        break;
      case NudgeDirection::Up:
        sprite->Y -= 1;
        break;
      case NudgeDirection::Down:
        sprite->Y += 1;
        break;
      }
    }
  }
  // The kept points are renewed before the redraw, so that the board is drawn with the marker's
  // new place.
  KeepSegmentMarkerPoints();
  QuickRedrawBoard();
  Globals.QuickRedraw = 0;
  Enable(C::ObjectControlApplyButton);
}

void SwitchActiveMarker() {
  const bool toEnd = StateOf(C::MarkerSwitchButton) != kReleased;
  const QStringView name = toEnd ? Names::SegmentEndMarker : Names::SegmentStartMarker;
  shell::SelectBoardSprite(BoardSprites, name);
  // The name must change before UpdateMarkerControls, which finds the marker by it, swaps the
  // arrows and takes over its place as the reference point.
  Globals.ActiveSpriteName = name.toString();
  KeepMarkerInUseCurrent();
  UpdateMarkerControls();
  SetState(C::MarkerSwitchButton, toEnd ? kPressed : kReleased);
}

} // namespace board
