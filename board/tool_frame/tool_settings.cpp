#include "board/tool_frame/tool_settings.h"

#include "board/tools/dimension_line.h"
#include "runtime/controls.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/numbers.h"

#include <algorithm>
#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Row = shell::ToolSettingsRow;
namespace Col = shell::ToolSettingsColumn;
using shell::Globals;

enum class Keeps {
  ColourOnly,            // the line type is always "Hilfslinie" again
  LineTypeAndColour,     //
  OrientationToo,        // the marker line
  OrientationAndNumbers, // dimensioning: orientation and number placement, no colour
};

struct SettingsRule {
  int Button;
  int Row;
  Keeps What;
};

constexpr std::array kRules{
    SettingsRule{C::GuideLinesButton, Row::GuideLines, Keeps::ColourOnly},
    SettingsRule{C::MarkerLineButton, Row::MarkerLine, Keeps::OrientationToo},
    SettingsRule{C::SetSquareButton, Row::SetSquare, Keeps::LineTypeAndColour},
    SettingsRule{C::CompassButton, Row::Compass, Keeps::LineTypeAndColour},
    SettingsRule{C::ThreePointCurveButton, Row::ThreePointCurve, Keeps::LineTypeAndColour},
    SettingsRule{C::FourPointCurveButton, Row::FourPointCurve, Keeps::LineTypeAndColour},
    SettingsRule{C::DimensionButton, Row::Dimension, Keeps::OrientationAndNumbers},
    SettingsRule{C::FillButton, Row::Fill, Keeps::ColourOnly},
    SettingsRule{C::SingleLineButton, Row::SingleLines, Keeps::LineTypeAndColour},
    SettingsRule{C::LineSeriesButton, Row::LineSeries, Keeps::LineTypeAndColour},
    SettingsRule{C::CurveSeriesButton, Row::CurveSeries, Keeps::LineTypeAndColour},
};

constexpr std::int32_t kGuideLineState = 0;
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;
constexpr int kFirstPosition = 0;

const SettingsRule *RuleOf(int button) {
  const auto found = std::ranges::find(kRules, button, &SettingsRule::Button);
  return found != kRules.end() ? &*found : nullptr;
}

std::int32_t LineTypeState() {
  return runtime::IsControlValid(C::LineStyleCombo)
             ? static_cast<std::int32_t>(runtime::GetControlState(C::LineStyleCombo))
             : kGuideLineState;
}

// Setting the state from the program raises no change event, so NewLineKind stays.
void SetLineTypeState(std::int32_t state) {
  if (runtime::IsControlValid(C::LineStyleCombo)) {
    runtime::SetControlState(C::LineStyleCombo, state);
  }
}

// The number-position list for the orientation; the fillers also set LineOrientation.
void FillNumberPositionsFor(int orientation) {
  if (orientation == kHorizontal) {
    FillHorizontalNumberPositions(kFirstPosition);
  } else if (orientation == kVertical) {
    FillVerticalNumberPositions(kFirstPosition);
  } else {
    FillObliqueNumberPositions(kFirstPosition);
  }
}

} // namespace

int ToolSettingsRowOf(int button) {
  const SettingsRule *rule = RuleOf(button);
  return rule != nullptr ? rule->Row : -1;
}

void SaveToolSettings(int button) {
  const SettingsRule *rule = RuleOf(button);
  if (rule == nullptr) {
    return;
  }
  auto &row = shell::ToolSettings[static_cast<std::size_t>(rule->Row)];
  switch (rule->What) {
  case Keeps::ColourOnly:
    row[Col::LineStyle] = kGuideLineState;
    row[Col::Colour] = Globals.DrawColour;
    break;
  case Keeps::LineTypeAndColour:
    row[Col::LineStyle] = LineTypeState();
    row[Col::Colour] = Globals.DrawColour;
    break;
  case Keeps::OrientationToo:
    row[Col::LineStyle] = LineTypeState();
    row[Col::Colour] = Globals.DrawColour;
    row[Col::Orientation] = Globals.LineOrientation;
    break;
  case Keeps::OrientationAndNumbers:
    row[Col::Orientation] = Globals.LineOrientation;
    row[Col::Colour] = Globals.DimensionTextPlacement;
    break;
  }
}

void RestoreToolSettings(int button) {
  const SettingsRule *rule = RuleOf(button);
  if (rule == nullptr) {
    return;
  }
  const auto &row = shell::ToolSettings[static_cast<std::size_t>(rule->Row)];
  if (rule->What != Keeps::OrientationAndNumbers) {
    SetLineTypeState(row[Col::LineStyle]);
    Globals.DrawColour = row[Col::Colour];
  }
  if (rule->What == Keeps::OrientationToo || rule->What == Keeps::OrientationAndNumbers) {
    Globals.LineOrientation = static_cast<std::uint8_t>(row[Col::Orientation]);
    FillNumberPositionsFor(Globals.LineOrientation);
  }
  if (rule->What == Keeps::OrientationAndNumbers) {
    Globals.DimensionTextPlacement = static_cast<std::uint8_t>(row[Col::Colour]);
  }
}

} // namespace board
