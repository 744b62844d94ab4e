#include "shell/option_panels.h"

#include "runtime/controls.h"
#include "shell/numbers.h"
#include "shell/option_panel_builders.h"

#include <array>

namespace shell {

namespace {

// The empty panel: shown while a tool has no settings, it hides the others.
void BuildEmptyPanel() {
  constexpr int kWidth = 580;
  constexpr int kHeight = 40;
  if (runtime::CreateContainerControl(ControlNumbers::EmptyPanel, 0, 0, kWidth, kHeight) != 0) {
    runtime::SetControlHidden(ControlNumbers::EmptyPanel, true);
  }
}

// The panels in the order they are made; later panels lie above earlier ones.
constexpr std::array kPanelBuilders = {
    panels::BuildStepReplayPanel, panels::BuildCurveHandlePanel,
    panels::BuildPageRulerPanel,  panels::BuildScriptMarkerPanel,
    panels::BuildPictureBoxPanel, panels::BuildTextBoxPanel,
    panels::BuildObjectFillPanel, panels::BuildGuideRulerTurnPanel,
    panels::BuildConfirmPanel,    panels::BuildSetSquarePanel,
    panels::BuildObjectKindPanel, panels::BuildDimensionPanel,
    panels::BuildCompassPanel,    BuildEmptyPanel,
    panels::BuildCharAreaPanel,   panels::BuildAnswerBar,
};

} // namespace

void BuildOptionPanels() {
  if (!runtime::IsControlValid(ControlNumbers::OptionBar)) {
    return;
  }
  runtime::BeginChildControls(ControlNumbers::OptionBar);
  for (const auto build : kPanelBuilders) {
    build();
  }
  runtime::EndChildControls();
}

} // namespace shell
