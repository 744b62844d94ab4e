/*
 * Turns the entry chosen in the line-type list into an object kind and passes the choice on to the
 * tool of the current work mode. A change resets the width spins and then takes one of two paths:
 * the guide line sets the new line kind and the colour swatch here, while the other entries are
 * left to the tool's row. The kind tables are indexed by the list state, so their order must
 * follow the list's entries.
 */
#include "board/line_type_combo.h"

#include "board/colour_swatches.h"
#include "board/orientation_thumbnail.h"
#include "board/tool_frame/tool_table.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace S = LineTypeStates;
using shell::Globals;

constexpr char kWholeStart[] = "1";
constexpr char kTenthsStart[] = "0";

// Kinds by state; 0 marks a refused entry.
constexpr std::uint8_t kRefused = 0;
constexpr std::array<std::uint8_t, S::Count> kSetSquareKinds{
    K::SetSquareGuideLine,    K::ThinLine, K::WideSolidLine, K::WideDashedLine, K::WideDashDotLine,
    K::WideDashDoubleDotLine, kRefused};
constexpr std::array<std::uint8_t, S::Count> kArcKinds{K::GuideArc, K::ThinArc, K::WideArc, K::DashedArc,
                                                       kRefused,    kRefused,   kRefused};
constexpr std::array<std::uint8_t, S::Count> kCurveKinds{K::GuideCurve, K::ThinCurve, K::WideCurve, kRefused,
                                                         kRefused,      kRefused,     kRefused};
// By LineOrientation: horizontal, vertical, oblique.
constexpr std::array<std::uint8_t, 3> kAdjustableKinds{K::ThickLineHorizontal, K::ThickLineVertical,
                                                       K::ThickLineOblique};

// Sets the spins to 1 and 0, which ReadAdjustableLineWidth reads as 1.0. The tool's own step runs
// after this, so whatever it does to the spins stays.
void ResetWidthSpins() {
  runtime::SetControlDisabled(C::LineWidthWhole, true);
  runtime::SetControlText(C::LineWidthWhole, QString::fromUtf8(kWholeStart));
  runtime::SetControlDisabled(C::LineWidthTenths, true);
  runtime::SetControlText(C::LineWidthTenths, QString::fromUtf8(kTenthsStart));
}

// A mode without a table row, or whose row lacks this step, gets only the colour button enabled.
void ChangeNonGuideLineType(int state) {
  runtime::SetControlDisabled(C::ColourButton, false);
  if (const ToolRow *row = FindToolRow(Globals.WorkMode); row != nullptr && row->LineTypeChanged != nullptr) {
    row->LineTypeChanged(state);
  }
}

// "Hilfslinie" is drawable by every tool.
void ChangeToGuideLine() {
  Globals.NewLineKind = NewLineKindOf(S::GuideLine);
  ShowColourSwatch(C::ColourButton, Globals.DrawColour, shell::ImageNumbers::ColourSwatch);
  if (const ToolRow *row = FindToolRow(Globals.WorkMode); row != nullptr && row->GuideLineChosen != nullptr) {
    row->GuideLineChosen();
  }
}

} // namespace

// Nothing is returned for a state outside the list or for an entry marked kRefused. In the
// Straight family the adjustable entry with orientation 1 gives ThickLineVertical; with
// orientation 3, which is out of range, it falls back to the kind in shell::kLineTypes.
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
            : shell::kLineTypes[index].Kind;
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

// Unlike LineKindOf this gives a kind for any state: an unknown one falls back to the guide
// line's.
std::uint8_t NewLineKindOf(int state) {
  const shell::LineType *type = shell::FindLineType(state);
  return type != nullptr ? type->Kind : shell::kLineTypes[S::GuideLine].Kind;
}

void FillLineTypeCombo() {
  // Cleared first, so that filling the list again does not double its entries.
  runtime::ClearControlItems(C::LineStyleCombo);
  for (const shell::LineType &type : shell::kLineTypes) {
    runtime::AddControlItem(C::LineStyleCombo, -1, QString::fromUtf8(type.Entry));
  }
  runtime::SetControlState(C::LineStyleCombo, S::GuideLine);
}

// Spins showing 2 and 5 give the text "2.5" and the width 2.5; text that is no number gives 0.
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
