/*
 * Creates the option panels inside the option bar, either at once or when one of their controls is
 * first needed. Both ways set the start values immediately, so these do not depend on the panels
 * existing. A shared waiting flag links the delayed way to FitOptionPanels: while it is set,
 * fitting is skipped, and the delayed build makes up for it with the bar's width at that moment.
 * The builders run in table order between one pair of begin and end calls.
 */
#include "shell/option_panels.h"

#include "runtime/controls.h"
#include "runtime/first_need.h"
#include "shell/numbers.h"
#include "shell/option_panel_builders.h"

#include <array>
#include <span>

namespace shell {

namespace {

// The empty panel: shown while a tool has no settings, it hides the others.
void BuildEmptyPanel() {
  constexpr int kWidth = 580;
  constexpr int kHeight = 40;
  // Zero means the container could not be made; then there is nothing to hide and the other panels
  // are still built.
  if (runtime::CreateContainerControl(ControlNumbers::EmptyPanel, 0, 0, kWidth, kHeight) != 0) {
    // Starts hidden so that it does not cover the panels made before it.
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

// Whether the panels wait for their first need.
bool &PanelsWait() {
  // Starts false, so fitting works normally unless BuildOptionPanelsOnFirstNeed has set the flag.
  // The function returns a reference, which lets callers set it as well as read it.
  static bool wait = false;
  return wait;
}

// Runs each builder once, with the option bar as parent. It does not check for panels already
// made, so it is meant to run once per option bar.
void MakePanels() {
  // Must be cleared before the delayed build calls FitOptionPanels, which would otherwise return
  // without fitting anything.
  PanelsWait() = false;
  // Without a valid bar the panels would have no parent, so none are built.
  if (!runtime::IsControlValid(ControlNumbers::OptionBar)) {
    return;
  }
  // Makes the bar the parent of what follows, so the panels' places count from its corner. A
  // builder that opens a container of its own must close it again, or the next panels would land
  // inside that one.
  runtime::BeginChildControls(ControlNumbers::OptionBar);
  for (const auto build : kPanelBuilders) {
    build();
  }
  runtime::EndChildControls();
}

// Kept apart from MakePanels because the delayed way needs the values at start but the controls
// only later.
void SetStartValues() {
  panels::SetDrawingPanelStartValues();
  panels::SetArithmeticPanelStartValues();
}

} // namespace

// Gives the control numbers whose first use triggers the delayed build. A numbered control added
// to a panel belongs here too; otherwise code touching it first would not cause the panels to be
// made. Labels created with runtime::kAnyNumber have no fixed number and so cannot be listed. The
// order plays no part in the build, which follows kPanelBuilders.
std::span<const int> OptionPanelControls() {
  // Static storage keeps the returned span valid after the function ends.
  static constexpr std::array kControls{
      ControlNumbers::Add180Check,
      ControlNumbers::AngleAsDimensionCheck,
      ControlNumbers::AnswerBar,
      ControlNumbers::AnswerCaption,
      ControlNumbers::AnswerField,
      ControlNumbers::ArcEndSpin,
      ControlNumbers::ArcOffsetSpin,
      ControlNumbers::ArcStartSpin,
      ControlNumbers::BorrowLendField,
      ControlNumbers::BorrowNewField,
      ControlNumbers::BorrowRow,
      ControlNumbers::BorrowThirdCaption,
      ControlNumbers::BorrowThirdField,
      ControlNumbers::BorrowThirdToLabel,
      ControlNumbers::CarryCaption,
      ControlNumbers::CarryRow,
      ControlNumbers::CarryToAddField,
      ControlNumbers::CharAreaFractionButton,
      ControlNumbers::CharAreaLargeButton,
      ControlNumbers::CharAreaLoweredButton,
      ControlNumbers::CharAreaOneButton,
      ControlNumbers::CharAreaPanel,
      ControlNumbers::CharAreaThreeButton,
      ControlNumbers::CharAreaTwoButton,
      ControlNumbers::ChimneyButton,
      ControlNumbers::CloseObjectButton,
      ControlNumbers::CompassInsertLineButton,
      ControlNumbers::CompassPanel,
      ControlNumbers::CompassRadiusSpin,
      ControlNumbers::ConfirmButton,
      ControlNumbers::ConfirmPanel,
      ControlNumbers::CurveHandleAOption,
      ControlNumbers::CurveHandleAX,
      ControlNumbers::CurveHandleAY,
      ControlNumbers::CurveHandleBOption,
      ControlNumbers::CurveHandleBX,
      ControlNumbers::CurveHandleBXCaption,
      ControlNumbers::CurveHandleBY,
      ControlNumbers::CurveHandleBYCaption,
      ControlNumbers::CurveHandleCOption,
      ControlNumbers::CurveHandleCX,
      ControlNumbers::CurveHandleCY,
      ControlNumbers::CurveHandleDOption,
      ControlNumbers::CurveHandleDX,
      ControlNumbers::CurveHandleDY,
      ControlNumbers::CurveHandlePanel,
      ControlNumbers::CutBackToStepButton,
      ControlNumbers::DeformationCombo,
      ControlNumbers::DeformationSpinX,
      ControlNumbers::DeformationSpinY,
      ControlNumbers::DeleteKindButton,
      ControlNumbers::DeleteObjectButton,
      ControlNumbers::DeleteTextButton,
      ControlNumbers::DimensionNumberField,
      ControlNumbers::DimensionPanel,
      ControlNumbers::DivisionCaption,
      ControlNumbers::DivisionRow,
      ControlNumbers::DivisionSpareLabel,
      ControlNumbers::DoorButton,
      ControlNumbers::EditFoundObjectButton,
      ControlNumbers::EditMarkedObjectButton,
      ControlNumbers::EndReplayButton,
      ControlNumbers::ExchangeFromLabel,
      ControlNumbers::ExchangeMoneyButton,
      ControlNumbers::ExchangeToLabel,
      ControlNumbers::FillColourButton,
      ControlNumbers::FillKindCombo,
      ControlNumbers::FillPictureButton,
      ControlNumbers::FirstStepButton,
      ControlNumbers::FromMarkerDown,
      ControlNumbers::FromMarkerLeft,
      ControlNumbers::FromMarkerPosition,
      ControlNumbers::FromMarkerRight,
      ControlNumbers::FromMarkerUp,
      ControlNumbers::GuideRulerAngleSpin,
      ControlNumbers::GuideRulerTurnPanel,
      ControlNumbers::HideMarkersCheck,
      ControlNumbers::HorizontalRulerSpin,
      ControlNumbers::InsertAfterOption,
      ControlNumbers::InsertBeforeOption,
      ControlNumbers::InsertCurveButton,
      ControlNumbers::KeepAspectCheck,
      ControlNumbers::LastStepButton,
      ControlNumbers::LendFromLabel,
      ControlNumbers::LendToLabel,
      ControlNumbers::LineDirectionLabel,
      ControlNumbers::LineHorizontalButton,
      ControlNumbers::LineLengthLabel,
      ControlNumbers::LineLengthSpin,
      ControlNumbers::LineObliqueButton,
      ControlNumbers::LineVerticalButton,
      ControlNumbers::LoadBoxPictureButton,
      ControlNumbers::MarkerDownButton,
      ControlNumbers::MarkerSwitchButton,
      ControlNumbers::MarkerSwitchLabel,
      ControlNumbers::MarkerUpButton,
      ControlNumbers::MoveLineCheck,
      ControlNumbers::NewTextBoxButton,
      ControlNumbers::NextHitButton,
      ControlNumbers::NextStepButton,
      ControlNumbers::NotedCarryCaption,
      ControlNumbers::NotedCarryField,
      ControlNumbers::NumberPositionCombo,
      ControlNumbers::NumberPositionLabel,
      ControlNumbers::ObjectFillChoices,
      ControlNumbers::ObjectFillPanel,
      ControlNumbers::ObjectKindCombo,
      ControlNumbers::ObjectKindPanel,
      ControlNumbers::PageRulerPanel,
      ControlNumbers::PartialDividendField,
      ControlNumbers::PictureBoxPanel,
      ControlNumbers::PictureFileField,
      ControlNumbers::PreviousStepButton,
      ControlNumbers::QuotientDigitField,
      ControlNumbers::RemoveMarkedObjectButton,
      ControlNumbers::ReplaceNumberCheck,
      ControlNumbers::RoofWindowButton,
      ControlNumbers::RulerDistanceLabel,
      ControlNumbers::RulerInsertLineButton,
      ControlNumbers::RulerNoteLabel,
      ControlNumbers::RulerSwitchButton,
      ControlNumbers::RulerZeroCheck,
      ControlNumbers::ScriptMarkerPanel,
      ControlNumbers::SetSquareAngleLeft,
      ControlNumbers::SetSquareAngleRight,
      ControlNumbers::SetSquareInsertLineButton,
      ControlNumbers::SetSquarePanel,
      ControlNumbers::SetSquarePicture,
      ControlNumbers::SetSquareTurnSpin,
      ControlNumbers::SetSquareZeroLeftOption,
      ControlNumbers::SetSquareZeroRightOption,
      ControlNumbers::SplitRow,
      ControlNumbers::StepReplayPanel,
      ControlNumbers::TakeLineButton,
      ControlNumbers::TaskLineLabel,
      ControlNumbers::TextAngleSpin,
      ControlNumbers::TextBoxPanel,
      ControlNumbers::TextColourButton,
      ControlNumbers::TextFontButton,
      ControlNumbers::ToMarkerDown,
      ControlNumbers::ToMarkerLeft,
      ControlNumbers::ToMarkerPosition,
      ControlNumbers::ToMarkerRight,
      ControlNumbers::ToMarkerUp,
      ControlNumbers::TurnOverMoneyButton,
      ControlNumbers::VerticalRulerSpin,
      ControlNumbers::WindowButton,
      ControlNumbers::WrittenDigitCaption,
      ControlNumbers::WrittenDigitField,
      ControlNumbers::EmptyPanel,
  };
  return kControls;
}

// Builds at once and leaves the waiting flag false. Unlike the delayed way, it does not fit the
// panels to the bar's width itself.
void BuildOptionPanels() {
  SetStartValues();
  MakePanels();
}

// Sets the start values now and leaves the controls to a callback. Until that runs, the panels do
// not exist and calls to FitOptionPanels do nothing.
void BuildOptionPanelsOnFirstNeed() {
  SetStartValues();
  // Set before the callback is registered: MakePanels clears the flag, and setting it afterwards
  // could undo that and block fitting for good.
  PanelsWait() = true;
  const std::span<const int> controls = OptionPanelControls();
  // The numbers are copied out of the span into the request. The callback captures nothing, so it
  // holds no reference to this function's locals when it runs later.
  runtime::BuildOnFirstNeed({{}, {controls.begin(), controls.end()}}, [] {
    MakePanels();
    // Width changes during the wait were skipped, so the present width is read here. If the bar
    // went from 800 to 1000 pixels before the first need, the row is fitted to 1000 straight away.
    FitOptionPanels(runtime::GetControlWidth(ControlNumbers::OptionBar));
  });
}

void FitOptionPanels(int room) {
  // The row to be fitted has not been made yet; the delayed build does the fitting itself once it
  // has.
  if (PanelsWait()) {
    return;
  }
  // Only the split row of the answer bar depends on the room; the other panels keep the places
  // they were built with.
  panels::FitSplitRow(room);
}

} // namespace shell
