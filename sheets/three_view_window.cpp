/*
 * Builds the three-view set-up window, hidden at first, and turns its entries into the positions
 * of the view axes. Opening draws the two hint pictures and then creates the controls; the format
 * hints, the unit choice and the check work on those controls, so the window must be built before
 * them. The controls are the store of the entries: applying reads them, has the geometry module
 * check them against the current document type, and either shows a refusal or writes the axes to
 * Globals. A set-up from an older worksheet takes a second path, which puts its stored axes into
 * Globals without check or calculation.
 */
#include "sheets/three_view_window.h"

#include "board/zoom.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "runtime/windows.h"
#include "sheets/scale_calculator.h"
#include "sheets/three_view_geometry.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <algorithm>
#include <array>

namespace sheets {

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

constexpr int kWindow = shell::WindowNumbers::ThreeViewSetup;
constexpr int kWindowWidth = 300;
constexpr int kWindowHeight = 720;
constexpr int kWindowTop = 20;
constexpr int kPanelWidth = 290;
constexpr int kPanelTop = 30;
constexpr int kPanelHeight = 700;
constexpr int kInputsLeft = 5;
constexpr int kInputsHeight = 330;
constexpr int kLabelHeight = 20;

// Field colours (0xBBGGRR): length orange, width green, height blue.
constexpr int kLengthColour = 0x9aff;
// Worked out in the order blue, green, red: 0xff60 has blue 0, green 0xff and red 0x60, a green;
// 0x9aff above has green 0x9a and red 0xff, an orange. The hint pictures use the same three
// colours, so that a box there can be matched with its input field.
constexpr int kWidthColour = 0xff60;
constexpr int kHeightColour = 0xffae00;
constexpr int kDividerColour = 0xc0c0c0;
constexpr int kWhite = 0xffffff;
constexpr int kBlack = 0x000000;

// The first entry of the scale list, "M 1:1".
constexpr int kScaleComboDefault = 0;
constexpr int kDecimalsForMetre = 2;
constexpr int kDecimalsForCentimetre = 1;
// The limit a decimal field is created with. It holds until SelectThreeViewUnit sets the one for
// metres or centimetres.
constexpr int kDecimalsDefault = 1;

// The position in this list is the scale index that CheckThreeViewFit receives, so the order must
// match the table of drawing scales in three_view_geometry.cpp. That table has 11 entries (0 to
// 10); "Kein Maßstab" at index 11 lies past its end and is therefore answered with NoScale. A new
// scale has to go into both tables at the same place, before this last entry.
const char *const kScaleItems[] = {"M 1:1",   "M 1:2",    "M 1:5", "M 1:10", "M 1:20", "M 1:50",
                                   "M 1:100", "M 1:1000", "M 2:1", "M 5:1",  "M 10:1", "Kein Maßstab"};

constexpr char kInstruction[] =
    "Um die Zeichenachse zu ermitteln muß eine Maßeinheit festgelegt, die wahre Länge, Breite und Höhe "
    "des Zeichenobjektes, sowie ein Maßstab festgelegt werden";
constexpr char kPlacementHint[] = "Die Platzierung der Ansichten kann durch tauschen von\n"
                                  "Länge und Breite geändert werden. Maßstab beachten!";

// ---- Hint pictures -------------------------------------------------------------------

constexpr int kHintWidth = 120;
constexpr int kHintHeight = 82;

// A box is given by its corner and size, a line by its two end points; all are pixels within the
// 120 by 82 picture. The colour has no alpha here, Opaque adds it when drawing.
struct HintBox {
  int X, Y, W, H, Colour;
};
struct HintLine {
  int X1, Y1, X2, Y2;
};
struct HintText {
  int X, Y;
  const char *Text;
};

// In drawing order: view names, the horizontal divider, the boxes of the views, the
// vertical divider; then the two sums with their limits.
constexpr std::array<HintText, 3> kViewNames{{{10, 2, "VS"}, {90, 2, "SS"}, {10, 40, "DS"}}};
constexpr HintLine kHorizontalDivider{0, 30, 120, 30};
// The bars show which size runs along which edge: the front view is width by height, the side view
// length by height, the top view width by length. Hence front and side view together need width
// plus length across, front and top view height plus length down.
constexpr std::array<HintBox, 6> kViewBoxes{{{40, 2, 8, 26, kHeightColour},
                                             {52, 2, 8, 26, kHeightColour},
                                             {62, 20, 18, 8, kLengthColour},
                                             {20, 20, 18, 8, kWidthColour},
                                             {40, 32, 8, 22, kLengthColour},
                                             {20, 32, 18, 8, kWidthColour}}};
constexpr HintLine kVerticalDivider{50, 0, 50, 60};
// Two rows, one for each sum: width + length at y 62 and height + length at y 72. The first box
// ends at x 20, the plus sign stands at 22, the second box covers 32 to 50 and the limit text
// follows at 52.
constexpr std::array<HintBox, 4> kSumBoxes{{{2, 62, 18, 8, kWidthColour},
                                            {32, 62, 18, 8, kLengthColour},
                                            {2, 72, 18, 8, kHeightColour},
                                            {32, 72, 18, 8, kLengthColour}}};
constexpr std::array<HintText, 2> kPlusSigns{{{22, 58, "+"}, {22, 68, "+"}}};
constexpr int kLimitX = 52;
constexpr int kFirstLimitY = 58;
constexpr int kSecondLimitY = 68;

// The two limits are painted into the picture, while LimitLines becomes the text of the label
// below the inputs. The pointers refer to string constants, so copies of this struct need no
// ownership.
struct FormatHints {
  int Picture;
  const char *FirstLimit;
  const char *SecondLimit;
  std::array<const char *, 5> LimitLines;
};

constexpr char kFirstHeading[] = "Die max. Blatthöhe für Drauf- und Vorderansicht beträgt:";
constexpr char kSecondHeading[] = "Die max. Blattbreite für Seiten- und Vorderansicht beträgt: ";

// A3 leaves the switch and takes the return at the end, which also serves any value without a case
// of its own.
FormatHints HintsOf(ThreeViewFormat format) {
  switch (format) {
  case ThreeViewFormat::A4Portrait:
    return {shell::ImageNumbers::ThreeViewHintA4,
            "= max. 21",
            "= max. 15",
            {"DIN A 4", kFirstHeading, "21 cm incl. Platz für  Bemaßung.", kSecondHeading,
             "15 cm incl. Platz für Bemaßung."}};
  // The label's limits are those of the sheet table in three_view_geometry.cpp: across, 15 cm for
  // length + height and 21 cm for length + width; upright, the two numbers are exchanged. A change
  // there has to be repeated in these texts.
  case ThreeViewFormat::A4Landscape:
    return {shell::ImageNumbers::ThreeViewHintA4,
            "= max. 21",
            "= max. 15",
            {"DIN A 4", kFirstHeading, "15 cm incl. Platz für  Bemaßung.", kSecondHeading,
             "21 cm incl. Platz für Bemaßung."}};
  case ThreeViewFormat::A3Landscape:
    break;
  }
  return {shell::ImageNumbers::ThreeViewHintA3,
          "= max. 34",
          "= max. 24",
          {"DIN A 3", kFirstHeading, "24 cm incl. Platz für  Bemaßung.", kSecondHeading,
           "34 cm incl. Platz für  Bemaßung."}};
}

// The colour constants carry no alpha because the field backgrounds take them as they are; drawing
// into a picture needs it added.
runtime::Colour Opaque(int bgr) {
  return runtime::kOpaqueAlpha | static_cast<runtime::Colour>(bgr);
}

void DrawHintLine(const HintLine &line) {
  runtime::DrawLineBetween(line.X1, line.Y1, line.X2, line.Y2, Opaque(kDividerColour));
}

void DrawHintBox(const HintBox &box) {
  runtime::DrawBox(box.X, box.Y, box.W, box.H, Opaque(box.Colour));
}

void DrawHintText(const HintText &text) {
  runtime::DrawTextAt(text.X, text.Y, QString::fromUtf8(text.Text), Opaque(kBlack));
}

// Makes the image anew under its number and paints it. If the image cannot be made or drawing on
// it cannot begin, the function leaves early without EndDrawing, which belongs only to a
// BeginDrawing that succeeded.
void DrawHintPicture(int picture, const char *firstLimit, const char *secondLimit) {
  if (runtime::MakeImage(picture, kHintWidth, kHintHeight) == 0 ||
      !runtime::BeginDrawing(runtime::GetImageDrawTarget(picture))) {
    return;
  }
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  // The white ground covers the whole picture and has to come first, as everything after it is
  // painted on top.
  runtime::DrawBox(0, 0, kHintWidth, kHintHeight, Opaque(kWhite));
  // The small typewriter face of the board's start-up: the script element font, which has that
  // form at start-up, is made anew by script captions and script printing.
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::CourierNew8));
  // From here on the letters are drawn without a background of their own, so they leave the ground
  // and neighbouring shapes visible.
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  std::ranges::for_each(kViewNames, DrawHintText);
  DrawHintLine(kHorizontalDivider);
  std::ranges::for_each(kViewBoxes, DrawHintBox);
  DrawHintLine(kVerticalDivider);
  DrawHintBox(kSumBoxes[0]);
  DrawHintText(kPlusSigns[0]);
  DrawHintBox(kSumBoxes[1]);
  DrawHintText({kLimitX, kFirstLimitY, firstLimit});
  DrawHintBox(kSumBoxes[2]);
  DrawHintText(kPlusSigns[1]);
  DrawHintBox(kSumBoxes[3]);
  DrawHintText({kLimitX, kSecondLimitY, secondLimit});
  runtime::EndDrawing();
}

// ---- Controls ------------------------------------------------------------------------

void CreateSizeField(int control, int x, int y, int width, int colour) {
  // Whole part and decimals are separate numeric fields because the geometry reads each text as an
  // integer of its own; the comma between them is just a label.
  runtime::CreateTextFieldControl(control, x, y, width, kLabelHeight, QString(),
                                  runtime::TextFieldNumeric | runtime::TextFieldRight);
  runtime::SetControlColour(control, runtime::ColourBackground, colour);
}

// Created hidden, which fits the preset unit "mm": whole millimetres have no decimals.
// SelectThreeViewUnit shows the field once metres or centimetres are chosen.
void CreateDecimalField(int control, int x, int y, int colour) {
  constexpr int kDecimalWidth = 20;
  CreateSizeField(control, x, y, kDecimalWidth, colour);
  runtime::SetControlAttribute(control, runtime::TextFieldMaxLength, kDecimalsDefault);
  runtime::SetControlHidden(control, true);
}

// Positions count from the container that is open at the moment. In a size row the whole number
// covers x 35 to 65, the comma 65 to 70, and the decimals start at 70; the height row keeps these
// columns because its own container also starts at x 0.
void CreateInputs() {
  constexpr int kUnitWidth = 95;
  constexpr int kNameWidth = 35;
  constexpr int kWholeLeft = 35;
  constexpr int kWholeWidth = 30;
  constexpr int kCommaLeft = 65;
  constexpr int kCommaWidth = 5;
  constexpr int kCommaDrop = 5;
  constexpr int kDecimalLeft = 70;
  constexpr int kLengthTop = 230;
  constexpr int kWidthTop = 250;
  constexpr int kHeightRowTop = 270;
  constexpr int kHeightRowWidth = 90;
  constexpr int kHeightRowHeight = 22;

  // What is created up to the matching EndChildControls goes into this container.
  // ApplyThreeViewSetup disables it as one piece, so a new input must be created inside it to be
  // locked with the others.
  runtime::CreateContainerControl(C::ThreeViewInputs, kInputsLeft, 0, kPanelWidth - kInputsLeft,
                                  kInputsHeight);
  runtime::BeginChildControls(C::ThreeViewInputs);
  runtime::CreateLabelControl(runtime::kAnyNumber, 0, 0, kPanelWidth, 30,
                              QStringLiteral("Eigenschaft/Zeichenblatt!"), runtime::LabelCentred);
  runtime::CreateLabelControl(C::ThreeViewInstruction, 0, 30, kPanelWidth, 110,
                              QString::fromUtf8(kInstruction));
  runtime::CreateLabelControl(runtime::kAnyNumber, 0, 140, kUnitWidth, kLabelHeight,
                              QStringLiteral("Maßeinheit:"));
  runtime::CreateOptionControl(C::UnitMetre, 0, 160, kUnitWidth, kLabelHeight, QStringLiteral("m"));
  runtime::CreateOptionControl(C::UnitCentimetre, 0, 180, kUnitWidth, kLabelHeight, QStringLiteral("cm"));
  runtime::CreateOptionControl(C::UnitMillimetre, 0, 200, kUnitWidth, kLabelHeight, QStringLiteral("mm"));
  // Has to agree with the hidden decimal fields and with the "mm" that BuildThreeViewSetupWindow
  // puts into Globals.UnitText.
  runtime::SetControlState(C::UnitMillimetre, 1);

  runtime::CreateLabelControl(runtime::kAnyNumber, 0, kLengthTop, kNameWidth, kLabelHeight,
                              QStringLiteral("Länge: "));
  runtime::CreateLabelControl(runtime::kAnyNumber, 0, kWidthTop, kNameWidth, kLabelHeight,
                              QStringLiteral("Breite:"));
  CreateSizeField(C::BodyLength, kWholeLeft, kLengthTop, kWholeWidth, kLengthColour);
  CreateSizeField(C::BodyWidth, kWholeLeft, kWidthTop, kWholeWidth, kWidthColour);
  runtime::CreateLabelControl(runtime::kAnyNumber, kCommaLeft, kLengthTop + kCommaDrop, kCommaWidth,
                              kLabelHeight, QStringLiteral(","));
  runtime::CreateLabelControl(runtime::kAnyNumber, kCommaLeft, kWidthTop + kCommaDrop, kCommaWidth,
                              kLabelHeight, QStringLiteral(","));
  CreateDecimalField(C::BodyLengthDecimals, kDecimalLeft, kLengthTop, kLengthColour);
  CreateDecimalField(C::BodyWidthDecimals, kDecimalLeft, kWidthTop, kWidthColour);

  runtime::CreateContainerControl(C::ThreeViewHeightRow, 0, kHeightRowTop, kHeightRowWidth, kHeightRowHeight);
  runtime::BeginChildControls(C::ThreeViewHeightRow);
  runtime::CreateLabelControl(runtime::kAnyNumber, 0, 0, kNameWidth, kLabelHeight, QStringLiteral("Höhe:"));
  CreateSizeField(C::BodyHeight, kWholeLeft, 0, kWholeWidth, kHeightColour);
  runtime::CreateLabelControl(runtime::kAnyNumber, kCommaLeft, kCommaDrop, kCommaWidth, kLabelHeight,
                              QStringLiteral(","));
  CreateDecimalField(C::BodyHeightDecimals, kDecimalLeft, 0, kHeightColour);
  // Closes the height row alone; the controls that follow belong to the inputs' container again,
  // which is closed at the end of the function.
  runtime::EndChildControls();

  // The hint ends at the right edge of the inputs' container, which would cut a wider label.
  constexpr int kPlacementLeft = 95;
  // 290 - 5 - 95 = 190 pixels, exactly what is left to the container's right edge.
  constexpr int kPlacementWidth = kPanelWidth - kInputsLeft - kPlacementLeft;
  runtime::CreateLabelControl(C::ThreeViewPlacementHint, kPlacementLeft, 160, kPlacementWidth, 60,
                              QString::fromUtf8(kPlacementHint));
  // Without that font the label simply keeps its default one.
  if (const QFont *font = runtime::GetFontHandle(shell::FontNumbers::ScriptElement)) {
    runtime::SetControlFont(C::ThreeViewPlacementHint, *font);
  }
  // Starts with the A4 picture; ShowThreeViewFormatHints exchanges it for the one of the chosen
  // format.
  runtime::CreateImageControl(C::ThreeViewHintPicture, 130, 230, kHintWidth, kHintHeight,
                              shell::ImageNumbers::ThreeViewHintA4);
  // 95 wide: "Kein Maßstab" fits its field beside the arrow, left of the hint picture.
  constexpr int kScaleComboWidth = 95;
  runtime::CreateComboBoxControl(C::ThreeViewScaleCombo, 0, 300, kScaleComboWidth, kLabelHeight);
  for (const char *item : kScaleItems) {
    runtime::AddControlItem(C::ThreeViewScaleCombo, -1, QString::fromUtf8(item));
  }
  runtime::SetControlState(C::ThreeViewScaleCombo, kScaleComboDefault);
  runtime::EndChildControls();
}

// "Zeichenblatt anlegen" and "Eingabe ändern" share one place at y 580, so just one of them may be
// visible at a time. The second starts hidden, as does "Jetzt zeichnen"; a successful
// ApplyThreeViewSetup exchanges the pair and shows the latter.
void CreateButtons() {
  constexpr int kButtonHeight = 20;
  constexpr int kDrawNowHeight = 60;
  runtime::CreateLabelControl(C::ThreeViewLimits, 2, 340, kPanelWidth - 10, 235, QString());
  runtime::CreateButtonControl(C::ThreeViewCancel, 0, 560, kPanelWidth, kButtonHeight,
                               QStringLiteral("Abbrechen"));
  runtime::CreateButtonControl(C::ThreeViewCreate, 0, 580, kPanelWidth, kButtonHeight,
                               QStringLiteral("Zeichenblatt anlegen"));
  runtime::CreateButtonControl(C::ThreeViewChange, 0, 580, kPanelWidth, kButtonHeight,
                               QStringLiteral("Eingabe ändern"));
  runtime::SetControlHidden(C::ThreeViewChange, true);
  runtime::CreateButtonControl(C::ThreeViewDrawNow, 0, 600, kPanelWidth, kDrawNowHeight,
                               QStringLiteral("Jetzt zeichnen"));
  runtime::SetControlHidden(C::ThreeViewDrawNow, true);
}

// ---- The set-up's check ---------------------------------------------------------------

constexpr int kSetupApplied = 0;
// ApplyThreeViewSetup returns zero for success, so its result must not be read as a truth value.
constexpr int kSetupRefused = 1;

// Both lists run length, width, height, in step with each other and with the arrays of
// ThreeViewFields. The geometry takes the sizes apart by position, so another order would exchange
// them unnoticed.
constexpr std::array kLengthWidthHeight{C::BodyLength, C::BodyWidth, C::BodyHeight};
constexpr std::array kDecimalFields{C::BodyLengthDecimals, C::BodyWidthDecimals, C::BodyHeightDecimals};

// The unit of the option that is set; "mm" when none is.
ThreeViewUnit ChosenUnit() {
  if (runtime::GetControlState(C::UnitMetre) != 0) {
    return ThreeViewUnit::Metre;
  }
  if (runtime::GetControlState(C::UnitCentimetre) != 0) {
    return ThreeViewUnit::Centimetre;
  }
  return ThreeViewUnit::Millimetre;
}

// The fields as the check reads them. In metres a single digit after the comma is written
// with two ("5" -> "50"), so that the page's set-up stores the centimetres it means.
ThreeViewFields ReadThreeViewFields() {
  ThreeViewFields fields;
  fields.Unit = ChosenUnit();
  for (std::size_t i = 0; i < kLengthWidthHeight.size(); ++i) {
    fields.Whole[i] = runtime::GetControlText(kLengthWidthHeight[i]);
    fields.Decimals[i] = runtime::GetControlText(kDecimalFields[i]);
    // This step writes to the window as well as reading from it, even if the set-up is refused
    // afterwards. Example: "1" and "5" become "1" and "50", which the geometry reads as 1 * 1000 +
    // 50 * 10 = 1500 mm. An empty or two-digit text is left alone.
    if (fields.Unit == ThreeViewUnit::Metre) {
      const QString twoDigits = MetreDecimalsAsTwoDigits(fields.Decimals[i]);
      if (twoDigits != fields.Decimals[i]) {
        runtime::SetControlText(kDecimalFields[i], twoDigits);
        fields.Decimals[i] = twoDigits;
      }
    }
  }
  return fields;
}

// One entry for each result of the check that stops the set-up; Fits has none. HidesCanvas is set
// where the sizes are the trouble, while a scale not yet chosen leaves the board as it is.
struct Refusal {
  ThreeViewCheck Check;
  bool HidesCanvas;
  const char *Title;
  const char *Text;
};
constexpr std::array kRefusals{
    Refusal{ThreeViewCheck::NoScale, false, "Falsche Auswahl", "Bitte einen Maßstab auswählen"},
    Refusal{ThreeViewCheck::SizeMissing, true, "Zeichenblatt", "Bitte einen größeren Maßstab wählen!"},
    Refusal{
        ThreeViewCheck::TooLarge, true, "Zeichenblatt",
        "Bitte einen kleineren Maßstab wählen!\nDie eingegebenen Maße passen nicht in den Zeichenbereich."},
};

// A result without an entry, such as Fits, does nothing. The canvas is hidden before the message,
// so it is already gone while the message waits for its answer.
void RefuseThreeViewSetup(ThreeViewCheck check) {
  const auto refusal = std::ranges::find(kRefusals, check, &Refusal::Check);
  if (refusal == kRefusals.end()) {
    return;
  }
  if (refusal->HidesCanvas) {
    runtime::SetControlHidden(C::BoardCanvas, true);
  }
  runtime::ShowMessageBox(QString::fromUtf8(refusal->Title), QString::fromUtf8(refusal->Text),
                          runtime::MessageOk | runtime::MessageIconWarning);
}

} // namespace

// Two drawings serve three formats, because both A4 formats name the same picture number.
void MakeThreeViewHintPictures() {
  const FormatHints a4 = HintsOf(ThreeViewFormat::A4Landscape);
  const FormatHints a3 = HintsOf(ThreeViewFormat::A3Landscape);
  DrawHintPicture(a4.Picture, a4.FirstLimit, a4.SecondLimit);
  DrawHintPicture(a3.Picture, a3.FirstLimit, a3.SecondLimit);
}

void OpenThreeViewSetupWindow() {
  // The start-up made both pictures blank; each opening draws them, so that they never show
  // what an earlier set-up or the start-up left in them.
  MakeThreeViewHintPictures();
  BuildThreeViewSetupWindow();
}

void BuildThreeViewSetupWindow() {
  // Places the window at the right edge of the main window's client area: a width of 1280 gives
  // 980, and anything below 300 gives 0 instead of a negative position.
  const int left = std::max(0, runtime::GetWindowClientWidth(shell::WindowNumbers::Main) - kWindowWidth);
  if (runtime::OpenAppWindow(kWindow, left, kWindowTop, kWindowWidth, kWindowHeight,
                             QStringLiteral("3-Seitenansicht"),
                             runtime::WindowTitleBar | runtime::WindowCloseBox | runtime::WindowToolWindow |
                                 runtime::WindowHidden) == 0) {
    // If the window cannot be opened, no controls are created and UnitText keeps its value.
    return;
  }
  runtime::CreateContainerControl(C::ThreeViewPanel, 0, kPanelTop, kPanelWidth, kPanelHeight);
  runtime::BeginChildControls(C::ThreeViewPanel);
  CreateInputs();
  CreateButtons();
  runtime::EndChildControls();
  Globals.UnitText = QStringLiteral("mm");
}

// Needs the window's controls, so it comes after OpenThreeViewSetupWindow. It changes texts and
// picture but leaves the entries alone, and it does not show the window.
void ShowThreeViewFormatHints(ThreeViewFormat format) {
  const FormatHints hints = HintsOf(format);
  QStringList lines;
  for (const char *line : hints.LimitLines) {
    lines.append(QString::fromUtf8(line));
  }
  runtime::SetControlText(C::ThreeViewLimits, lines.join(u'\n'));
  runtime::SetControlText(C::ThreeViewInstruction, QString::fromUtf8(kInstruction));
  // The state of an image control is the number of its picture.
  runtime::SetControlState(C::ThreeViewHintPicture, hints.Picture);
}

// Takes the control number of a unit option; any other number changes nothing. It does not set the
// option itself, it brings UnitText and the decimal fields into line with it.
void SelectThreeViewUnit(int option) {
  struct UnitLayout {
    int Option;
    const char16_t *Text;
    int Decimals; // 0: the decimal fields are hidden
  };
  static constexpr UnitLayout kLayouts[] = {{C::UnitMetre, u"m", kDecimalsForMetre},
                                            {C::UnitCentimetre, u"cm", kDecimalsForCentimetre},
                                            {C::UnitMillimetre, u"mm", 0}};
  for (const UnitLayout &layout : kLayouts) {
    if (layout.Option != option) {
      continue;
    }
    Globals.UnitText = QString::fromUtf16(layout.Text);
    for (const int field : {C::BodyLengthDecimals, C::BodyWidthDecimals, C::BodyHeightDecimals}) {
      // For "mm" the fields are hidden but not emptied. That does no harm to the sizes, since the
      // geometry ignores decimals in this unit.
      runtime::SetControlHidden(field, layout.Decimals == 0);
      if (layout.Decimals > 0) {
        runtime::SetControlAttribute(field, runtime::TextFieldMaxLength, layout.Decimals);
      }
    }
  }
}

// Fills the window from an older worksheet's set-up. Opening comes first because it creates the
// controls with their defaults, which the stored values then replace; done later, it would put the
// defaults back.
void ShowLegacySheetSetup(const worksheet::LegacySheetSetup &setup) {
  struct UnitChoice {
    int Option;
    int ComboIndex;
    const char16_t *Text;
  };
  // Entry i belongs to setup.UnitOptions[i], so the order metre, centimetre, millimetre is fixed
  // and the table must not be shorter than that array.
  static constexpr UnitChoice kUnitChoices[] = {
      {C::UnitMetre, 0, u"m"}, {C::UnitCentimetre, 1, u"cm"}, {C::UnitMillimetre, 2, u"mm"}};
  constexpr int kUnitNotGiven = 3; // "k.A." of the unit combo
  OpenThreeViewSetupWindow();
  // Writes cleared options too; otherwise the preset "mm" would stay set beside the stored unit.
  for (std::size_t i = 0; i < setup.UnitOptions.size(); ++i) {
    runtime::SetControlState(kUnitChoices[i].Option, setup.UnitOptions[i] ? 1 : 0);
  }
  runtime::SetControlText(C::BodyLength, setup.Sizes[0]);
  runtime::SetControlText(C::BodyWidth, setup.Sizes[1]);
  runtime::SetControlText(C::BodyHeight, setup.Sizes[2]);
  runtime::SetControlState(C::ScaleCombo, setup.ScaleIndex);
  // The label takes the text of the selected entry, so the combo's state has to be set before this
  // line.
  SetScaleCalculatorResultLabel(runtime::GetControlText(C::ScaleCombo));
  // The stored axes are taken as they are; the sizes are not measured against the sheet again.
  Globals.ViewDividerY = setup.ViewDividerY;
  Globals.ViewDividerX = setup.ViewDividerX;
  Globals.MitreLineExtent = setup.MitreLineExtent;
  // Stays at "k.A." when no option is set, and UnitText then keeps the value it had after the
  // opening. If several are set, the last one decides.
  int unit = kUnitNotGiven;
  for (std::size_t i = 0; i < setup.UnitOptions.size(); ++i) {
    if (setup.UnitOptions[i]) {
      unit = kUnitChoices[i].ComboIndex;
      Globals.UnitText = QString::fromUtf16(kUnitChoices[i].Text);
    }
  }
  runtime::SetControlState(C::UnitCombo, unit);
}

// Checks the entries and, if the views fit, places the axes. A refusal returns before any of the
// axes or buttons is touched, so an earlier set-up stays in force in Globals.
int ApplyThreeViewSetup() {
  const ThreeViewFields fields = ReadThreeViewFields();
  const ThreeViewFit fit = CheckThreeViewFit(
      fields, static_cast<int>(runtime::GetControlState(C::ThreeViewScaleCombo)), Globals.DocumentType);
  if (fit.Check != ThreeViewCheck::Fits) {
    RefuseThreeViewSetup(fit.Check);
    return kSetupRefused;
  }
  // The axes in board pixels at zoom level 5, whatever zoom the board shows.
  const ViewDividerMetrics metrics = ComputeViewDividerMetrics(
      Globals.DocumentType, static_cast<float>(fit.Drawn.Length), static_cast<float>(fit.Drawn.Width),
      static_cast<float>(fit.Drawn.Height), Globals.BaseCellPixels);
  // Example on an upright A4 sheet at M 1:1 with length 50, width 40 and height 30 mm, drawn as 5,
  // 4 and 3 cm. Across, 3.5 cm are spare on each side: 4 + 4 + 3.5 = 11.5 cm, or 23 cells for
  // DividerX. Down, it is 8.85 cm: 3 + 3 + 8.85 = 14.85 cm, or 29.7 cells for DividerY. The mitre
  // line reaches 5 + 8.85 + 1 = 14.85 cm, again 29.7 cells.
  Globals.ViewDividerX = metrics.DividerX;
  Globals.ViewDividerY = metrics.DividerY;
  Globals.MitreLineExtent = metrics.MitreExtent;
  // The current zoom is applied again because the axes were just stored at the base cell size. It
  // has to follow the three assignments; earlier, it would still meet the former axes.
  board::ApplyZoomLevel(runtime::RoundToInteger(Globals.ZoomLevel));

  runtime::SetControlHidden(C::ThreeViewCreate, true);
  // An earlier refusal may have hidden the canvas, so it is shown again here.
  runtime::SetControlHidden(C::BoardCanvas, false);
  runtime::SetControlHidden(C::ThreeViewChange, false);
  runtime::SetControlHidden(C::ThreeViewDrawNow, false);
  SetScaleCalculatorResultLabel(runtime::GetControlText(C::ThreeViewScaleCombo));
  // Locks the entries so that they stay the ones the stored axes were calculated from. The buttons
  // lie outside this container and remain usable.
  runtime::SetControlDisabled(C::ThreeViewInputs, true);
  return kSetupApplied;
}

} // namespace sheets
