// The panels of the drawing instruments: curve handles, page ruler, guide-ruler rotation,
// the shared confirm button, set square, dimensions and markers, compass.
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/option_panel_builders.h"
#include "shell/panel_table.h"

#include <array>
#include <cmath>

namespace shell::panels {

namespace {

namespace cn = ControlNumbers;
namespace img = ImageNumbers;
using enum PanelKind;
using runtime::ToolTipInfo;

// Bounds are x, y, width and height: a caption at 25 that is 60 wide meets its neighbour at 85.
// Six of the seven panels share this place, and no row below reaches lower than 40.
constexpr Bounds kPanelPlace{0, 0, 580, 40};
constexpr Bounds kCompassPanelPlace{0, 0, 730, 40};

// The spin flags belong in Spin rows and the label flags in Label rows; flags are combined with |,
// as the compass radius field does.
constexpr int kNumeric = runtime::SpinNumeric;
constexpr int kReadOnly = runtime::SpinReadOnly;
constexpr int kCentred = runtime::LabelCentred;
constexpr int kRight = runtime::LabelRight;

// Control colours are 0xBBGGRR without an alpha byte, so red sits in the low byte: kArcEndRed is
// red 0xF6, green 0x55, blue 0x51. They are not interchangeable with the 0xAABBGGRR values used
// for drawing.
constexpr int kMagenta = 0xFF00FF;
constexpr int kBlue = 0xFF0000;
constexpr int kGreen = 0x00FF00;
constexpr int kRed = 0x0000FF;
constexpr int kWhite = 0xFFFFFF;
constexpr int kYellow = 0x00FFFF;
constexpr int kSilver = 0xC0C0C0;
constexpr int kArcStartGreen = 0x5DF651;
constexpr int kArcEndRed = 0x5155F6;

// Start values for .State: the first pair is for toggle buttons, the second for check boxes and
// options.
constexpr int kReleased = 0;
constexpr int kPressed = 1;
constexpr int kUnchecked = 0;
constexpr int kSelected = 1;

// Language rows of the curve handles: the x and y captions, then option, x and y tips.
constexpr int kXCaptionRow = 29;
// The tips follow in threes of option, x and y: handle A has rows 31 to 33, C 34 to 36 and D 37 to
// 39. The tips of handle B are written out in the panel instead.
constexpr int kYCaptionRow = 30;

// A sheet quantity to the nearest whole pixel.
int Pixels(float value) {
  // In the default rounding mode nearbyint takes a half to the even neighbour, so 222.5 gives 222
  // and 223.5 gives 224; std::lround would give 223 for the first. The value must fit into an int.
  return static_cast<int>(std::nearbyint(value));
}

// Divides pixels per cell into pixels per millimetre: a cell of 15 pixels gives 3.
constexpr float kMmPerCell = 5;

// The set square's longest line: the start's sheet width in pixels.
int &StartLongestLine() {
  // Zero until SetDrawingPanelStartValues stores the width through the returned reference.
  // BuildSetSquarePanel reads it as the upper limit of the line length, so building that panel
  // earlier would give a field that allows nothing but 0.
  static int longest = 0;
  return longest;
}

// The ranges of the fields that hold a place on the board, in board pixels, from the sheet,
// its orientation and the zoom in force.
struct SheetFieldRanges {
  // x and y of handles A and D stay on the sheet right of the margin's tool space; those of
  // C and B may reach a little beyond the sheet.
  int FirstX, LastX, FirstY, LastY, WideX, WideY;
};

// Takes a snapshot of the sheet values in Globals and keeps nothing, so a result is out of date as
// soon as the sheet or the zoom changes. With cells of 15 pixels the 34 mm are 102 pixels; a sheet
// of 891 by 630 then gives LastX 891, LastY 630, WideX 921 and WideY 645.
SheetFieldRanges CurrentSheetFieldRanges() {
  const GlobalState &g = Globals;
  constexpr float kHandleMmFromMargin = 34;
  const float mm = g.CellPixels / kMmPerCell;
  // Each sum is rounded as a whole, not term by term, so the rounding errors of the single terms
  // do not add up.
  return {
      .FirstX = Pixels(g.SheetBorder / 2 + g.MarginLeft + mm * kHandleMmFromMargin),
      .LastX = Pixels(g.SheetWidth),
      .FirstY = Pixels(g.SheetBorder / 2 + g.MarginTop),
      .LastY = Pixels(g.SheetHeight),
      .WideX = Pixels(g.SheetWidth + 2 * g.CellPixels),
      .WideY = Pixels(g.SheetHeight + g.CellPixels),
  };
}

// One spin field with the limits it gets, both inclusive board pixels.
struct SheetFieldRange {
  int Control;
  int Minimum;
  int Maximum;
};

// Pairs the eight curve handle fields with their limits: A and D share the narrow range, B and C
// run from 0 to the wide one. BuildCurveHandlePanel writes the same pairing into its rows, so a
// change to one has to be made in both, or the limits would jump at the next call of
// FitSheetFieldRanges.
std::array<SheetFieldRange, 8> SheetFieldRangesByControl(const SheetFieldRanges &r) {
  return {{
      {cn::CurveHandleAX, r.FirstX, r.LastX},
      {cn::CurveHandleAY, r.FirstY, r.LastY},
      {cn::CurveHandleDX, r.FirstX, r.LastX},
      {cn::CurveHandleDY, r.FirstY, r.LastY},
      {cn::CurveHandleBX, 0, r.WideX},
      {cn::CurveHandleBY, 0, r.WideY},
      {cn::CurveHandleCX, 0, r.WideX},
      {cn::CurveHandleCY, 0, r.WideY},
  }};
}

} // namespace

// Gives the curve handle fields new limits after the sheet or zoom has changed, without rebuilding
// their panel. When the cell grows from 15 to 30 pixels, for instance, the 34 mm part of FirstX
// grows from 102 to 204. The set square's line length is left out on purpose, since its range has
// to stay as made.
void FitSheetFieldRanges() {
  for (const SheetFieldRange &field : SheetFieldRangesByControl(CurrentSheetFieldRanges())) {
    // Tested for each field, so the call does no harm while the curve panel has not been built.
    if (runtime::IsControlValid(field.Control)) {
      runtime::SetControlAttribute(field.Control, runtime::SpinMinimum, field.Minimum);
      runtime::SetControlAttribute(field.Control, runtime::SpinMaximum, field.Maximum);
    }
  }
}

// Lays out four handle groups from left to right in the order A, C, D, B, starting at x 5, 150,
// 295 and 440, which is a step of 145. A group is an option button, then an x and a y field under
// captions in the handle's colour: magenta, blue, green, red. Only the captions of B have control
// numbers of their own, so they can be addressed later; the others take kAnyNumber.
void BuildCurveHandlePanel() {
  // The same source as in FitSheetFieldRanges, so a new panel starts with the limits that a later
  // refit would give it at the same sheet and zoom.
  const SheetFieldRanges ranges = CurrentSheetFieldRanges();
  const int firstX = ranges.FirstX;
  const int lastX = ranges.LastX;
  const int firstY = ranges.FirstY;
  const int lastY = ranges.LastY;
  const int wideX = ranges.WideX;
  const int wideY = ranges.WideY;
  const PanelControl rows[] = {
      {runtime::kAnyNumber,
       Label,
       {25, 0, 60, 15},
       LangCaption(kXCaptionRow),
       {},
       {.Flags = kCentred, .Background = kMagenta}},
      {runtime::kAnyNumber,
       Label,
       {85, 0, 60, 15},
       LangCaption(kYCaptionRow),
       {},
       {.Flags = kCentred, .Background = kMagenta}},
      {cn::CurveHandleAOption, Option, {5, 15, 20, 20}, {}, LangTip(31, img::FourPointCurve)},
      {cn::CurveHandleAX,
       Spin,
       {25, 15, 60, 19},
       {},
       LangTip(32, img::FourPointCurve),
       {.Flags = kNumeric, .Minimum = firstX, .Maximum = lastX}},
      {cn::CurveHandleAY,
       Spin,
       {85, 15, 60, 19},
       {},
       LangTip(33, img::FourPointCurve),
       {.Flags = kNumeric, .Minimum = firstY, .Maximum = lastY}},
      {cn::CurveHandleCOption, Option, {150, 15, 20, 20}, {}, LangTip(34, img::FourPointCurve)},
      {runtime::kAnyNumber,
       Label,
       {170, 0, 60, 15},
       LangCaption(kXCaptionRow),
       {},
       {.Flags = kCentred, .TextColour = kWhite, .Background = kBlue}},
      {runtime::kAnyNumber,
       Label,
       {230, 0, 60, 15},
       LangCaption(kYCaptionRow),
       {},
       {.Flags = kCentred, .TextColour = kWhite, .Background = kBlue}},
      {cn::CurveHandleCX,
       Spin,
       {170, 15, 60, 19},
       {},
       LangTip(35, img::FourPointCurve),
       {.Flags = kNumeric, .Minimum = 0, .Maximum = wideX}},
      {cn::CurveHandleCY,
       Spin,
       {230, 15, 60, 19},
       {},
       LangTip(36, img::FourPointCurve),
       {.Flags = kNumeric, .Minimum = 0, .Maximum = wideY}},
      {cn::CurveHandleDOption, Option, {295, 15, 20, 20}, {}, LangTip(37, img::FourPointCurve)},
      {runtime::kAnyNumber,
       Label,
       {315, 0, 60, 15},
       LangCaption(kXCaptionRow),
       {},
       {.Flags = kCentred, .Background = kGreen}},
      {runtime::kAnyNumber,
       Label,
       {375, 0, 60, 15},
       LangCaption(kYCaptionRow),
       {},
       {.Flags = kCentred, .Background = kGreen}},
      {cn::CurveHandleDX,
       Spin,
       {315, 15, 60, 19},
       {},
       LangTip(38, img::FourPointCurve),
       {.Flags = kNumeric, .Minimum = firstX, .Maximum = lastX}},
      {cn::CurveHandleDY,
       Spin,
       {375, 15, 60, 19},
       {},
       LangTip(39, img::FourPointCurve),
       {.Flags = kNumeric, .Minimum = firstY, .Maximum = lastY}},
      {cn::CurveHandleBOption,
       Option,
       {440, 15, 20, 20},
       {},
       {"aktiviert das rote Quadrat", "Kurve", img::FourPointCurve}},
      {cn::CurveHandleBXCaption,
       Label,
       {460, 0, 60, 15},
       LangCaption(kXCaptionRow),
       {},
       {.Flags = kCentred, .Background = kRed}},
      {cn::CurveHandleBYCaption,
       Label,
       {520, 0, 60, 15},
       LangCaption(kYCaptionRow),
       {},
       {.Flags = kCentred, .Background = kRed}},
      {cn::CurveHandleBX,
       Spin,
       {460, 15, 60, 19},
       {},
       {"Steuert die x-Achse/Rot", "Kurve", img::FourPointCurve},
       {.Flags = kNumeric, .Minimum = 0, .Maximum = wideX}},
      {cn::CurveHandleBY,
       Spin,
       {520, 15, 60, 19},
       {},
       {"Steuert die y-Achse/Rot", "Kurve", img::FourPointCurve},
       {.Flags = kNumeric, .Minimum = 0, .Maximum = wideY}},
      {cn::MoveLineCheck, CheckBox, {590, 15, 110, 20}, "Linie verschieben", {}, {.Hidden = true}},
      {cn::InsertCurveButton,
       Button,
       {710, 5, 120, 30},
       "Kurve einfügen",
       {"Fügt die Kurvenlinie ein.", "Kurve", img::FourPointCurve}},
  };
  BuildPanel(cn::CurveHandlePanel, kPanelPlace, rows);
}

// The vertical and the horizontal position field occupy the same place, and the vertical one
// starts hidden. Code that switches the ruler has to show one and hide the other, or they would
// cover each other. The two result labels start empty, and the note label is hidden as well.
void BuildPageRulerPanel() {
  // Upper limit of both position fields. It counts millimetres, not board pixels, so it does not
  // depend on the zoom and needs no refit.
  constexpr int kRulerMm = 290;
  const PanelControl rows[] = {
      {runtime::kAnyNumber, Label, {145, 15, 100, 20}, "Lineal umschalten", {}, {.Flags = kRight}},
      {cn::RulerSwitchButton,
       ToggleImageButton,
       {250, 5, 30, 30},
       {},
       {"Das Lineal wechselt von der Waagrechten in die Senkrechte und umgekehrt.", "Lineal",
        img::RulerHorizontal},
       {.Picture = img::RulerVertical, .PressedPicture = img::RulerHorizontal}},
      {runtime::kAnyNumber, Label, {290, 15, 75, 19}, "Position in mm", {}, {.Flags = kRight}},
      {cn::VerticalRulerSpin,
       Spin,
       {370, 10, 60, 19},
       {},
       {"Das Lineal wird milimeterweise nach rechts oder links bewegt.", "Lineal", img::RulerVertical},
       {.Flags = kReadOnly, .Minimum = 0, .Maximum = kRulerMm, .Hidden = true}},
      {cn::HorizontalRulerSpin,
       Spin,
       {370, 10, 60, 19},
       {},
       {"Das Lineal wird milimeterweise nach oben oder unten bewegt.", "Lineal", img::RulerHorizontal},
       {.Flags = kReadOnly, .Minimum = 0, .Maximum = kRulerMm}},
      {cn::RulerInsertLineButton, Button, {650, 5, 380, 30}, "Linie einfügen"},
      {cn::RulerZeroCheck, CheckBox, {450, 10, 80, 19}, "Ab hier NULL", {}, {.State = kUnchecked}},
      {cn::RulerNoteLabel, Label, {530, 10, 50, 19}, "", {}, {.TextColour = kRed, .Hidden = true}},
      {cn::RulerDistanceLabel, Label, {540, 13, 50, 19}, "", {}, {.TextColour = kRed}},
  };
  BuildPanel(cn::PageRulerPanel, kPanelPlace, rows);
}

// The start angle of 30 is given as the field's text and lies inside its range of 0 to 180.
// SetDrawingPanelStartValues stores nothing for it.
void BuildGuideRulerTurnPanel() {
  const PanelControl rows[] = {
      {runtime::kAnyNumber, Label, {0, 18, 75, 20}, "Lineal drehen", {}, {.Flags = kRight}},
      {cn::GuideRulerAngleSpin,
       Spin,
       {80, 15, 60, 19},
       "30",
       {"Das Lineal kann bis 360° gedreht werden.", "Anlegelineal", img::GuideRulerOblique},
       {.Flags = kNumeric, .Minimum = 0, .Maximum = 180}},
  };
  BuildPanel(cn::GuideRulerTurnPanel, kPanelPlace, rows);
}

// The single button names no tool and has no tip, so the panel suits whichever tool shows it.
void BuildConfirmPanel() {
  const PanelControl rows[] = {
      {cn::ConfirmButton, Button, {1, 5, 140, 30}, "Übernehmen"},
  };
  BuildPanel(cn::ConfirmPanel, kPanelPlace, rows);
}

// The angle fields start at 0 on the right and 180 on the left, two readings of one line taken
// from opposite ends, which add up to 180. The selected option is the right one, to match the 0
// there. Field backgrounds repeat the dots that the tips name: green for right, red for left.
void BuildSetSquarePanel() {
  constexpr const char *kTitle = "Geodreieck";
  constexpr int kIcon = img::SetSquare;
  // The line's length in millimetres takes every number up to the sheet's width in pixels when
  // the panel is made (891 on A4 landscape at the start), more than any line on any sheet; the
  // range stays as made, so that no change of sheet or zoom turns a length typed into another.
  const int longestLine = StartLongestLine();
  // Two units meet here: the length field counts millimetres, but its limit is a number of pixels
  // used only as a generous bound. The start length of 100 has to stay within that bound.
  const PanelControl rows[] = {
      {runtime::kAnyNumber, Label, {0, 18, 75, 20}, "Geo drehen", {}, {.Flags = kRight}},
      {cn::SetSquareTurnSpin,
       Spin,
       {80, 15, 60, 19},
       "0",
       {"Das Geodreieck kann bis 360° gedreht werden.", kTitle, kIcon},
       {.Flags = kNumeric, .Minimum = 0, .Maximum = 360}},
      {cn::LineLengthLabel, Label, {435, 18, 80, 15}, "Linienlänge", {}, {.Flags = kRight}},
      {cn::LineLengthSpin,
       Spin,
       {515, 15, 60, 19},
       "100",
       {"Die Linienlänge kann hier eingestellt werden.", kTitle, kIcon},
       {.Flags = kNumeric, .Minimum = 0, .Maximum = longestLine}},
      {cn::SetSquareZeroLeftOption,
       Option,
       {185, 0, 15, 15},
       {},
       {"Winkel 0 beginnt auf der linken Seite (roter Punkt).", kTitle, kIcon}},
      {cn::SetSquareZeroRightOption,
       Option,
       {230, 0, 15, 15},
       {},
       {"Winkel 0 beginnt auf der rechten Seite (grüner Punkt).", kTitle, kIcon},
       {.State = kSelected}},
      {cn::SetSquarePicture, Image, {207, -4, 16, 16}, {}, {}, {.Picture = img::SetSquare}},
      {cn::SetSquareAngleRight,
       Spin,
       {225, 15, 60, 19},
       "0",
       {"Winkeleinstellung auf der rechten Seite (grüner Punkt).", kTitle, kIcon},
       {.Flags = kNumeric, .Minimum = 0, .Maximum = 180, .TextColour = kYellow, .Background = kGreen}},
      {cn::SetSquareAngleLeft,
       Spin,
       {145, 15, 60, 19},
       "180",
       {"Winkeleinstellung auf der linken Seite (roter Punkt).", kTitle, kIcon},
       {.Flags = kNumeric, .Minimum = 0, .Maximum = 180, .TextColour = kYellow, .Background = kRed}},
      {cn::Add180Check,
       CheckBox,
       {290, 15, 45, 20},
       "+180°",
       {"Dem Winkel werden 180° hinzugefügt falls ein Häkchen gesetzt wurde.", kTitle, kIcon},
       {.Hidden = true}},
      {cn::AngleAsDimensionCheck,
       CheckBox,
       {340, 15, 90, 20},
       "= Bemaßung",
       {"Die Gradzahl wird als Teil der Bemaßung betrachtet falls ein Häkchen gesetzt wurde.", kTitle, kIcon},
       {.State = kUnchecked}},
      {cn::SetSquareInsertLineButton,
       Button,
       {610, 5, 220, 30},
       "Linie einfügen",
       {"Die Winkellinie wird in die Zeichnung übertragen", kTitle, kIcon}},
  };
  BuildPanel(cn::SetSquarePanel, kPanelPlace, rows);
}

// Several controls lie on top of each other and are told apart by what is hidden. The four arrows
// of the "to" marker cover those of the "from" marker, and the number field shares its place with
// the placement caption. At the start only the left and right "from" arrows show, which suits the
// horizontal button shown pressed. The arrow pictures come from MakeArrowIcons, which must have
// made them before the panel can show them.
void BuildDimensionPanel() {
  // Entry 0 is a prompt and not a placement; the placements are entries 1 to 4, first above or
  // left and below or right, then the same two turned. A new entry belongs at the end, as
  // inserting one would shift the numbers of those after it. Being static, the list outlives this
  // function, so the row may refer to it.
  static constexpr ComboItem kNumberPositions[] = {
      {"Ziffernlage ÄNDERN"},
      {"Ziffern oberhalb/links "},
      {"Ziffern unterhalb/rechts "},
      {"Ziffern oberhalb/links gedreht°"},
      {"Ziffern unterhalb/rechts gedreht"},
  };
  // Right-aligned and without a border, the number field reads like a label until it is typed
  // into.
  constexpr int kNumberFieldFlags = runtime::TextFieldRight | runtime::TextFieldBorderless;
  const PanelControl rows[] = {
      {cn::NumberPositionLabel, Label, {5, 0, 140, 18}, "Masszahl plazieren", {}, {.Hidden = true}},
      {cn::DimensionNumberField,
       TextField,
       {5, 0, 140, 18},
       "0",
       {},
       {.Flags = kNumberFieldFlags, .TextColour = kRed}},
      {cn::NumberPositionCombo,
       ComboBox,
       {5, 18, 140, 20},
       {},
       {},
       {.Items = kNumberPositions, .State = 0, .Hidden = true}},
      {cn::HideMarkersCheck, CheckBox, {150, 1, 120, 18}, "Marker ausblenden"},
      {cn::ReplaceNumberCheck,
       CheckBox,
       {150, 20, 120, 18},
       "ERSETZEN Masszahl",
       {"Es wird die manuell eingegebene Masszahl übernommen ", "ERSETZEN Masszahl", ToolTipInfo}},
      {cn::MarkerSwitchLabel, Label, {275, 0, 100, 15}, "Marker umschalten"},
      {cn::MarkerSwitchButton,
       ToggleImageButton,
       {270, 15, 100, 25},
       {},
       {"Zwischen den Markern wechseln. [ALT]+[W]", "Marker wechseln", ToolTipInfo},
       {.Picture = img::ArrowMagentaDown, .PressedPicture = img::ArrowGreenDown, .State = kReleased}},
      {cn::FromMarkerLeft, ImageButton, {375, 0, 20, 40}, {}, {}, {.Picture = img::ArrowGreenLeft}},
      {cn::FromMarkerUp,
       ImageButton,
       {395, 0, 20, 20},
       {},
       {},
       {.Picture = img::ArrowGreenUp, .Hidden = true}},
      {cn::FromMarkerDown,
       ImageButton,
       {395, 20, 20, 20},
       {},
       {},
       {.Picture = img::ArrowGreenDown, .Hidden = true}},
      {cn::FromMarkerRight, ImageButton, {415, 0, 20, 40}, {}, {}, {.Picture = img::ArrowGreenRight}},
      {cn::ToMarkerLeft,
       ImageButton,
       {375, 0, 20, 40},
       {},
       {},
       {.Picture = img::ArrowMagentaLeft, .Hidden = true}},
      {cn::ToMarkerUp,
       ImageButton,
       {395, 0, 20, 20},
       {},
       {},
       {.Picture = img::ArrowMagentaUp, .Hidden = true}},
      {cn::ToMarkerDown,
       ImageButton,
       {395, 20, 20, 20},
       {},
       {},
       {.Picture = img::ArrowMagentaDown, .Hidden = true}},
      {cn::ToMarkerRight,
       ImageButton,
       {415, 0, 20, 40},
       {},
       {},
       {.Picture = img::ArrowMagentaRight, .Hidden = true}},
      {cn::FromMarkerPosition, Label, {800, 0, 100, 16}, "0", {}, {.Flags = kCentred, .Hidden = true}},
      {cn::ToMarkerPosition, Label, {800, 20, 100, 16}, "0", {}, {.Flags = kCentred, .Hidden = true}},
      {cn::LineDirectionLabel, Label, {485, 0, 75, 15}, "Linienrichtung", {}, {.Flags = kCentred}},
      {cn::LineHorizontalButton,
       ToggleImageButton,
       {485, 15, 25, 25},
       {},
       {},
       {.Picture = img::LineHorizontalOff, .PressedPicture = img::LineHorizontal, .State = kPressed}},
      {cn::LineVerticalButton,
       ToggleImageButton,
       {510, 15, 25, 25},
       {},
       {},
       {.Picture = img::LineVerticalOff, .PressedPicture = img::LineVertical}},
      {cn::LineObliqueButton,
       ToggleImageButton,
       {535, 15, 25, 25},
       {},
       {},
       {.Picture = img::LineObliqueOff, .PressedPicture = img::LineOblique}},
      {cn::TakeLineButton, Button, {590, 5, 240, 30}, "Linie übernehmen"},
  };
  BuildPanel(cn::DimensionPanel, kPanelPlace, rows);
}

// The arc starts as a full circle, from 0 to 360. Both ends may take 360, since otherwise a full
// circle could not be entered, while the offset stops at 359 because a turn by 360 equals one by
// 0. The green and red backgrounds match the boundary lines that the tips describe.
void BuildCompassPanel() {
  constexpr const char *kTitle = "Zirkel";
  constexpr int kIcon = img::Compass;
  // The radius is in millimetres. Its start text has to agree with the value that
  // SetDrawingPanelStartValues puts into CompassRadiusMm, or the field would show another radius
  // than the one stored.
  const PanelControl rows[] = {
      {runtime::kAnyNumber, Label, {0, 15, 140, 20}, "Kreisbogen von", {}, {.Flags = kRight}},
      {cn::ArcStartSpin,
       Spin,
       {145, 15, 60, 19},
       "0",
       {"Die grüne Kreisbogenbegrenzungslinie wird gesteuert.", kTitle, kIcon},
       {.Flags = kNumeric, .Minimum = 0, .Maximum = 360, .Background = kArcStartGreen}},
      {runtime::kAnyNumber, Label, {205, 15, 20, 20}, "° bis", {}, {.Flags = kRight}},
      {cn::ArcEndSpin,
       Spin,
       {225, 15, 60, 19},
       "360",
       {"Die rote Kreisbogenbegrenzungslinie wird gesteuert.", kTitle, kIcon},
       {.Flags = kNumeric, .Minimum = 0, .Maximum = 360, .Background = kArcEndRed}},
      {runtime::kAnyNumber, Label, {285, 15, 10, 20}, "°"},
      {runtime::kAnyNumber, Label, {295, 18, 80, 20}, "Radius in mm", {}, {.Flags = kRight}},
      {cn::CompassRadiusSpin,
       Spin,
       {380, 15, 50, 19},
       "20.0",
       {"Der Radius wird vergrößert oder verkleinert.", kTitle, kIcon},
       {.Flags = kReadOnly | kNumeric, .Minimum = 0, .Maximum = 290}},
      {runtime::kAnyNumber, Label, {480, 18, 100, 20}, "Nullpunkt um ", {}, {.Flags = kRight}},
      {cn::ArcOffsetSpin,
       Spin,
       {580, 15, 50, 19},
       "0",
       {},
       {.Flags = kNumeric, .Minimum = 0, .Maximum = 359, .Background = kSilver}},
      {runtime::kAnyNumber, Label, {630, 18, 100, 20}, "° versetzen."},
      {cn::CompassInsertLineButton,
       Button,
       {755, 10, 175, 30},
       "Linie einfügen",
       {"Der Kreisbogen wird in die Zeichnung übertragen", kTitle, kIcon}},
  };
  BuildPanel(cn::CompassPanel, kCompassPanelPlace, rows);
}

// Stores the start values that belong to the panels but live outside their controls. It has to run
// once SheetWidth is set and before BuildSetSquarePanel, which reads the longest line stored here.
void SetDrawingPanelStartValues() {
  // The line orientation starts oblique although the horizontal button shows pressed.
  constexpr std::uint8_t kOblique = 2;
  constexpr float kStartRadiusMm = 20.0F; // as the compass panel's radius field shows it
  Globals.LineOrientation = kOblique;
  // Matches entry 0, with which the placement list of the dimension panel starts.
  Globals.DimensionTextPlacement = 0;
  Globals.CompassRadiusMm = kStartRadiusMm;
  // Kept as a copy, so later changes of SheetWidth do not reach it. A sheet of 59.4 cells at 18.75
  // pixels, as on a 120 dpi screen, is 1113.75 wide and gives 1114.
  StartLongestLine() = Pixels(Globals.SheetWidth);
}

} // namespace shell::panels
