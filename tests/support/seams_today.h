#pragma once
// The seams of the tree today: every procedure whose body is not built yet and calls
// runtime::NotBuilt. The seams test checks that the tree holds exactly these; work that fills
// a seam strikes it from here, and a new seam is added here on purpose. A scenario test that
// waits for a procedure may skip only while its seam is listed here.
#include <QStringList>

namespace testsupport {

inline const QStringList &SeamsToday() {
  static const QStringList seams = {
      "BuildScriptMenu",
      "EditScriptElement",
      "EditSelectedCalcBox",
      "OpenPhotoViewer",
      "RenderCoverPage",
      "RenderTableOfContents",
      "StartEmbeddedPictureTool",
      "TakeSheetSetupRecord",
      "TakeUpFoundObject",
      "WrittenCalcHost::BindReturnKey",
      "WrittenCalcHost::CellPixels",
      "WrittenCalcHost::CloseAidWindow",
      "WrittenCalcHost::CloseArithmeticInput",
      "WrittenCalcHost::ControlLeft",
      "WrittenCalcHost::ControlText",
      "WrittenCalcHost::ControlTextColour",
      "WrittenCalcHost::ControlUserData",
      "WrittenCalcHost::ControlWidth",
      "WrittenCalcHost::DisplayScalePercent",
      "WrittenCalcHost::DrawTextIntoActionBox",
      "WrittenCalcHost::FocusControl",
      "WrittenCalcHost::FocusedControl",
      "WrittenCalcHost::HighlightActionBoxCell",
      "WrittenCalcHost::IsAidWindowOpen",
      "WrittenCalcHost::MeasureControl",
      "WrittenCalcHost::RebuildActionBoxImage",
      "WrittenCalcHost::RedrawBoard",
      "WrittenCalcHost::SetControlBackColour",
      "WrittenCalcHost::SetControlBounds",
      "WrittenCalcHost::SetControlHidden",
      "WrittenCalcHost::SetControlMaxLength",
      "WrittenCalcHost::SetControlText",
      "WrittenCalcHost::SetControlTextColour",
      "WrittenCalcHost::SetControlUserData",
      "WrittenCalcHost::SetStatusPicture",
      "WrittenCalcHost::SetStatusText",
      "WrittenCalcHost::ShowMessage",
      "WrittenCalcHost::ShowObjectControlWindow",
      "WrittenCalcHost::ZoomLevel",
  };
  return seams;
}

} // namespace testsupport
