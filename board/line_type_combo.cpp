#include "board/line_type_combo.h"

#include "board/board_globals.h"
#include "board/board_redraw.h"
#include "board/colour_swatches.h"
#include "board/compass_rays.h"
#include "board/orientation_thumbnail.h"
#include "board/tools/series.h"
#include "board/tools/set_square.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace S = LineTypeStates;
using shell::Globals;

constexpr int kStayInPlace = 0;
constexpr char kWholeStart[] = "1";
constexpr char kTenthsStart[] = "0";

// Kinds by state; 0 marks a refused entry.
constexpr std::uint8_t kRefused = 0;
constexpr std::array<std::uint8_t, S::Count> kStraightKinds{33, 7, 1, 21, 22, 23, 32};
constexpr std::array<std::uint8_t, S::Count> kSetSquareKinds{4, 7, 1, 21, 22, 23, kRefused};
constexpr std::array<std::uint8_t, S::Count> kArcKinds{5, 14, 6, 24, kRefused, kRefused, kRefused};
constexpr std::array<std::uint8_t, S::Count> kCurveKinds{28, 57, 29, kRefused, kRefused, kRefused, kRefused};
constexpr std::array<std::uint8_t, 3> kAdjustableKinds{30, 31, 32}; // by LineOrientation

struct Refusal {
  const char *Title;
  const char *Text;
  int FallBack;
};
constexpr Refusal kSetSquareRefusal{"Geodreieck", "Dicke Linie wird nicht unterstützt!", S::ThinLine};
constexpr Refusal kCompassRefusal{
    "Zirkel", "Nur Hilfslinie, dünne Linie, Volllinie und Strichlinie zur Auswahl!", S::ThinLine};
constexpr Refusal kCurveRefusal{"Zirkel", "Nur Hilfslinie, dünne Linie und Volllinie zur Auswahl!",
                                S::GuideLine};

void QuickRedraw() {
  Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

// Setting the state back raises no change event: the refused entry never reaches the tool.
void Refuse(const Refusal &refusal) {
  runtime::ShowMessageBox(QString::fromUtf8(refusal.Title), QString::fromUtf8(refusal.Text));
  runtime::SetControlState(C::LineStyleCombo, refusal.FallBack);
}

void ShowWidthSpins(bool shown) {
  for (const int spin : {C::LineWidthWhole, C::LineWidthTenths}) {
    runtime::SetControlHidden(spin, !shown);
    runtime::SetControlDisabled(spin, !shown);
  }
}

void ResetWidthSpins() {
  runtime::SetControlDisabled(C::LineWidthWhole, true);
  runtime::SetControlText(C::LineWidthWhole, QString::fromUtf8(kWholeStart));
  runtime::SetControlDisabled(C::LineWidthTenths, true);
  runtime::SetControlText(C::LineWidthTenths, QString::fromUtf8(kTenthsStart));
}

void CompassRays() {
  SetCompassStartRay();
  SetCompassEndRay();
}

// Series and series editing: the new kind, the adjustable width from the spins.
void TakeSeriesLineType(int state) {
  Globals.NewLineKind = NewLineKindOf(state);
  if (state == S::Adjustable) {
    ShowWidthSpins(true);
    Globals.AdjustableLineWidth = ReadAdjustableLineWidth();
  }
}

void ChangeNonGuideLineType(int state) {
  runtime::SetControlDisabled(C::ColourButton, false);
  switch (Globals.WorkMode) {
  case M::SetSquare:
    if (state == S::Adjustable) {
      Refuse(kSetSquareRefusal);
    } else {
      PreviewSetSquareLine();
    }
    break;
  case M::Compass:
    if (state >= S::WideDashDot) {
      Refuse(kCompassRefusal);
    } else {
      CompassRays();
    }
    break;
  case M::MarkerLine:
    ShowWidthSpins(state == S::Adjustable);
    QuickRedraw();
    Globals.QuickRedraw = 0;
    break;
  case M::Curve:
    if (state >= S::WideDashed) {
      Refuse(kCurveRefusal);
    } else {
      QuickRedraw();
    }
    break;
  case M::LineSeries:
  case M::SingleLines:
    TakeSeriesLineType(state);
    QuickRedraw();
    DrawSeriesPreview();
    break;
  case M::SeriesMove:
    MarkerFrom.X = 0;
    TakeSeriesLineType(state);
    if (state == S::Adjustable) {
      Globals.BroadLineWidth = static_cast<std::int32_t>(std::lround(Globals.AdjustableLineWidth));
    }
    QuickRedraw();
    MoveSeriesGroupByStep(Globals.MovedObjectId, kStayInPlace);
    break;
  default:
    break;
  }
}

// "Hilfslinie" is drawable by every tool; the marker line shows it by a quick redraw.
void ChangeToGuideLine() {
  Globals.NewLineKind = NewLineKindOf(S::GuideLine);
  ShowColourSwatch(C::ColourButton, Globals.DrawColour, shell::ImageNumbers::ColourSwatch);
  switch (Globals.WorkMode) {
  case M::SetSquare:
    PreviewSetSquareLine();
    break;
  case M::Compass:
    CompassRays();
    break;
  case M::MarkerLine:
    QuickRedraw();
    Globals.QuickRedraw = 0;
    break;
  default:
    break;
  }
}

} // namespace

const std::array<const char *, LineTypeStates::Count> kLineTypeEntries{
    "Hilfslinie",
    "dünne Linie",
    "breite Volllinie (sichtbare Umrisse u. Kanten)",
    "breite Strichlinie (unsichtbare Umrisse u. Kanten)",
    "breite Strichpunktlinie (Symetrieachsen...)",
    "breite Strich-Zweipunktlinie (Schnittebenen...)",
    "Linie mit einstellbarer Dicke",
};

std::optional<std::uint8_t> LineKindOf(LineFamily family, int state, int orientation) {
  if (state < 0 || state >= S::Count) {
    return std::nullopt;
  }
  const auto index = static_cast<std::size_t>(state);
  std::uint8_t kind = kRefused;
  switch (family) {
  case LineFamily::Straight:
    kind =
        state == S::Adjustable && orientation >= 0 && orientation < static_cast<int>(kAdjustableKinds.size())
            ? kAdjustableKinds[static_cast<std::size_t>(orientation)]
            : kStraightKinds[index];
    break;
  case LineFamily::SetSquare:
    kind = kSetSquareKinds[index];
    break;
  case LineFamily::CompassArc:
    kind = kArcKinds[index];
    break;
  case LineFamily::Curve:
    kind = kCurveKinds[index];
    break;
  }
  return kind != kRefused ? std::optional<std::uint8_t>(kind) : std::nullopt;
}

std::uint8_t NewLineKindOf(int state) {
  return state >= 0 && state < S::Count ? kStraightKinds[static_cast<std::size_t>(state)] : kStraightKinds[0];
}

void FillLineTypeCombo() {
  runtime::ClearControlItems(C::LineStyleCombo);
  for (const char *entry : kLineTypeEntries) {
    runtime::AddControlItem(C::LineStyleCombo, -1, QString::fromUtf8(entry));
  }
  runtime::SetControlState(C::LineStyleCombo, S::GuideLine);
}

float ReadAdjustableLineWidth() {
  const QString text = runtime::GetControlText(C::LineWidthWhole) + QStringLiteral(".") +
                       runtime::GetControlText(C::LineWidthTenths);
  bool ok = false;
  const float width = text.toFloat(&ok);
  return ok ? width : 0.0F;
}

void ChangeLineType() {
  help::ShowHelpPageOf(help::HelpPlace::LineStyleChanged);
  runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
  ResetWidthSpins();
  const auto state = static_cast<int>(runtime::GetControlState(C::LineStyleCombo));
  if (state == S::GuideLine) {
    ChangeToGuideLine();
  } else {
    ChangeNonGuideLineType(state);
  }
  UpdateOrientationThumbnail();
}

} // namespace board
