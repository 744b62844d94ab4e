#include "sheets/three_view_sheets.h"

#include "runtime/controls.h"
#include "runtime/windows.h"
#include "sheets/sheet_properties_window.h"
#include "sheets/three_view_window.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/page_title.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <array>

namespace sheets {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace Doc = shell::DocumentTypeCodes;
using shell::Globals;

// The sheet-properties window for a new page.
constexpr int kNewPageProperties = 0;

// What differs between the three sheets.
struct ThreeViewVariant {
  int DocumentType;
  ThreeViewFormat Format;
  bool PropertiesLoseTopmost; // the hidden sheet-properties window is no longer kept on top
  bool HidesTaskBoxTool;
};

constexpr std::array kVariants{
    ThreeViewVariant{Doc::A4PortraitThreeView, ThreeViewFormat::A4Portrait, false, true},
    ThreeViewVariant{Doc::A4LandscapeThreeView, ThreeViewFormat::A4Landscape, true, false},
    ThreeViewVariant{Doc::A3LandscapeThreeView, ThreeViewFormat::A3Landscape, true, true},
};

} // namespace

void NewThreeViewSheet(int documentType) {
  const auto variant = std::ranges::find(kVariants, documentType, &ThreeViewVariant::DocumentType);
  if (variant == kVariants.end()) {
    return;
  }
  auto &g = Globals;
  runtime::SetControlHidden(C::BoardArea, true);
  g.DocumentType = documentType;
  g.RulingClass = shell::RulingClassCodes::NormalPaper;
  g.PaperStyle = shell::PaperStyleCodes::Plain;
  g.AssignmentOpen = 0;
  OpenThreeViewSetupWindow();
  // Built for the new page without records: "Jetzt zeichnen" stores the page's set-up and
  // shows the window.
  BuildHiddenSheetPropertiesWindow(kNewPageProperties);
  if (variant->PropertiesLoseTopmost) {
    runtime::SetWindowTopmost(W::SheetProperties, false);
  }
  shell::BuildWorksheetMenuForGrade();
  // The rebuilt menu brings the board back; the sheet shows once its set-up is applied.
  runtime::SetControlHidden(C::BoardArea, true);
  g.PageCount += 1;
  g.CurrentPage = static_cast<std::int8_t>(g.PageCount);
  shell::ShowPageTitle();
  runtime::SetControlHidden(C::TextBoxButton, false);
  if (variant->HidesTaskBoxTool) {
    runtime::SetControlHidden(C::TaskBoxButton, true);
  }
  g.TaskNumber = 0;
  runtime::SetWindowHidden(W::ThreeViewSetup, false);
  runtime::SetWindowTopmost(W::ThreeViewSetup, true);
  ShowThreeViewFormatHints(variant->Format);
  runtime::SetWindowDisabled(W::Main, true);
  for (const int control : {C::TextCalcToolBar, C::PageNavigator, C::ToolRow}) {
    runtime::SetControlHidden(control, true);
  }
  runtime::SetControlHidden(C::ThreeViewCreate, false);
}

void NewThreeViewSheetPortrait() {
  NewThreeViewSheet(Doc::A4PortraitThreeView);
}

void NewThreeViewSheetLandscape() {
  NewThreeViewSheet(Doc::A4LandscapeThreeView);
}

} // namespace sheets
