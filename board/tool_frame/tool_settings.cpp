/*
 * Keeps a separate set of line settings for each tool button that has one, in the rows of
 * shell::ToolSettings. The button's descriptor supplies both the row number and the Kept rule, and
 * saving and restoring follow the same rule, so a change to one needs the matching change in the
 * other. The live values come from the line-type list and Globals, and go back there on restore.
 */
#include "board/tool_frame/tool_settings.h"

#include "board/tool_frame/tool_descriptor.h"
#include "board/tools/lines/dimension_line.h"
#include "runtime/controls.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Col = shell::ToolSettingsColumn;
using shell::Globals;

constexpr std::int32_t kGuideLineState = 0;
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;
constexpr int kFirstPosition = 0;

// The button's settings rule, by its tool's descriptor; nullptr where it keeps none.
const ToolButton *RuleOf(int button) {
  const ToolButton *rule = FindToolButton(button);
  return rule != nullptr && rule->Kept != SettingsKept::Nothing ? rule : nullptr;
}

// A missing list reads as state 0, so saving at that moment stores 0 as the row's line type.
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
  const ToolButton *rule = RuleOf(button);
  return rule != nullptr ? rule->SettingsRow : -1;
}

void SaveToolSettings(int button) {
  const ToolButton *rule = RuleOf(button);
  if (rule == nullptr) {
    return;
  }
  // SettingsRow must be a real row here: the cast would turn -1 into a huge index.
  auto &row = shell::ToolSettings[static_cast<std::size_t>(rule->SettingsRow)];
  switch (rule->Kept) {
  case SettingsKept::Nothing:
    break;
  case SettingsKept::ColourOnly:
    // Writes 0 whatever the list shows, so a later restore sets the list to 0 for these tools.
    row[Col::LineStyle] = kGuideLineState;
    row[Col::Colour] = Globals.DrawColour;
    break;
  case SettingsKept::LineTypeAndColour:
    row[Col::LineStyle] = LineTypeState();
    row[Col::Colour] = Globals.DrawColour;
    break;
  case SettingsKept::OrientationToo:
    row[Col::LineStyle] = LineTypeState();
    row[Col::Colour] = Globals.DrawColour;
    row[Col::Orientation] = Globals.LineOrientation;
    break;
  case SettingsKept::OrientationAndNumbers:
    row[Col::Orientation] = Globals.LineOrientation;
    // The Colour column holds the text placement for this rule, not a colour. The LineStyle column
    // is left as it was, and the draw colour is not saved.
    row[Col::Colour] = Globals.DimensionTextPlacement;
    break;
  }
}

void RestoreToolSettings(int button) {
  const ToolButton *rule = RuleOf(button);
  if (rule == nullptr) {
    return;
  }
  const auto &row = shell::ToolSettings[static_cast<std::size_t>(rule->SettingsRow)];
  // Without this test a stored placement, say 2, would be loaded as the draw colour.
  if (rule->Kept != SettingsKept::OrientationAndNumbers) {
    SetLineTypeState(row[Col::LineStyle]);
    Globals.DrawColour = row[Col::Colour];
  }
  if (rule->Kept == SettingsKept::OrientationToo || rule->Kept == SettingsKept::OrientationAndNumbers) {
    Globals.LineOrientation = static_cast<std::uint8_t>(row[Col::Orientation]);
    // Orientation 0 fills the horizontal list, 1 the vertical one, and another value such as 2 the
    // oblique one.
    FillNumberPositionsFor(Globals.LineOrientation);
  }
  if (rule->Kept == SettingsKept::OrientationAndNumbers) {
    Globals.DimensionTextPlacement = static_cast<std::uint8_t>(row[Col::Colour]);
  }
}

} // namespace board
