#include "arithmetic/written_host.h"

#include "runtime/core/seams.h"

namespace arithmetic {

// Each method below waits for the program's own host: the Actionbox side, which draws on the
// real answer bar, status bar and board. Until it is installed the engine's calls land here.

double WrittenCalcHost::CellPixels() const {
  // not yet built: pixels per grid cell of the board at the current zoom
  runtime::NotBuilt("WrittenCalcHost::CellPixels");
  return 0;
}

double WrittenCalcHost::DisplayScalePercent() const {
  // not yet built: the display scale in percent
  runtime::NotBuilt("WrittenCalcHost::DisplayScalePercent");
  return 0;
}

double WrittenCalcHost::ZoomLevel() const {
  // not yet built: the board's zoom level
  runtime::NotBuilt("WrittenCalcHost::ZoomLevel");
  return 0;
}

void WrittenCalcHost::SetControlText(int /*control*/, const std::string & /*text*/) {
  // not yet built: writes the text of an answer-bar control
  runtime::NotBuilt("WrittenCalcHost::SetControlText");
}

std::string WrittenCalcHost::ControlText(int /*control*/) const {
  // not yet built: reads the text of an answer-bar control
  runtime::NotBuilt("WrittenCalcHost::ControlText");
  return {};
}

void WrittenCalcHost::SetControlHidden(int /*control*/, bool /*hidden*/) {
  // not yet built: shows or hides an answer-bar control
  runtime::NotBuilt("WrittenCalcHost::SetControlHidden");
}

void WrittenCalcHost::SetControlTextColour(int /*control*/, int /*colour*/) {
  // not yet built: colours the text of an answer-bar control
  runtime::NotBuilt("WrittenCalcHost::SetControlTextColour");
}

int WrittenCalcHost::ControlTextColour(int /*control*/) const {
  // not yet built: the text colour of an answer-bar control
  runtime::NotBuilt("WrittenCalcHost::ControlTextColour");
  return 0;
}

void WrittenCalcHost::SetControlBackColour(int /*control*/, int /*colour*/) {
  // not yet built: colours the background of an answer-bar control
  runtime::NotBuilt("WrittenCalcHost::SetControlBackColour");
}

void WrittenCalcHost::SetControlUserData(int /*control*/, int /*value*/) {
  // not yet built: stores the user data of an answer-bar control
  runtime::NotBuilt("WrittenCalcHost::SetControlUserData");
}

int WrittenCalcHost::ControlUserData(int /*control*/) const {
  // not yet built: the user data of an answer-bar control
  runtime::NotBuilt("WrittenCalcHost::ControlUserData");
  return 0;
}

void WrittenCalcHost::FocusControl(int /*control*/) {
  // not yet built: gives an answer-bar control the keyboard focus
  runtime::NotBuilt("WrittenCalcHost::FocusControl");
}

int WrittenCalcHost::FocusedControl() const {
  // not yet built: the control that has the keyboard focus
  runtime::NotBuilt("WrittenCalcHost::FocusedControl");
  return 0;
}

void WrittenCalcHost::SetControlBounds(int /*control*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/) {
  // not yet built: places an answer-bar control inside the answer bar
  runtime::NotBuilt("WrittenCalcHost::SetControlBounds");
}

int WrittenCalcHost::ControlLeft(int /*control*/) const {
  // not yet built: the left edge of an answer-bar control
  runtime::NotBuilt("WrittenCalcHost::ControlLeft");
  return 0;
}

int WrittenCalcHost::ControlWidth(int /*control*/) const {
  // not yet built: the width of an answer-bar control
  runtime::NotBuilt("WrittenCalcHost::ControlWidth");
  return 0;
}

void WrittenCalcHost::SetControlMaxLength(int /*control*/, int /*length*/) {
  // not yet built: limits the characters an answer field takes
  runtime::NotBuilt("WrittenCalcHost::SetControlMaxLength");
}

void WrittenCalcHost::MeasureControl(int /*control*/, int &width, int &height, int /*flags*/) {
  // not yet built: measures the size the text of an answer-bar control needs
  runtime::NotBuilt("WrittenCalcHost::MeasureControl");
  width = 0;
  height = 0;
}

void WrittenCalcHost::SetStatusPicture(int /*picture*/) {
  // not yet built: the picture of the status bar's first field
  runtime::NotBuilt("WrittenCalcHost::SetStatusPicture");
}

void WrittenCalcHost::SetStatusText(const std::string & /*text*/) {
  // not yet built: the prompt in the status bar
  runtime::NotBuilt("WrittenCalcHost::SetStatusText");
}

void WrittenCalcHost::RebuildActionBoxImage(int /*mode*/) {
  // not yet built: draws the Actionbox picture afresh from its cells
  runtime::NotBuilt("WrittenCalcHost::RebuildActionBoxImage");
}

void WrittenCalcHost::HighlightActionBoxCell(double /*x*/, double /*y*/, double /*width*/, double /*height*/,
                                             int /*mode*/) {
  // not yet built: marks a cell of the Actionbox picture
  runtime::NotBuilt("WrittenCalcHost::HighlightActionBoxCell");
}

void WrittenCalcHost::DrawTextIntoActionBox(int /*x*/, int /*y*/, int /*fontSize*/,
                                            const std::string & /*text*/) {
  // not yet built: writes a text straight into the Actionbox picture
  runtime::NotBuilt("WrittenCalcHost::DrawTextIntoActionBox");
}

void WrittenCalcHost::RedrawBoard() {
  // not yet built: redraws the board in quick mode for the written calculation
  runtime::NotBuilt("WrittenCalcHost::RedrawBoard");
}

void WrittenCalcHost::ShowMessage(const std::string & /*title*/, const std::string & /*text*/) {
  // not yet built: shows a message box with a title
  runtime::NotBuilt("WrittenCalcHost::ShowMessage");
}

bool WrittenCalcHost::IsAidWindowOpen(int /*window*/) const {
  // not yet built: whether the math kit or the times table is open
  runtime::NotBuilt("WrittenCalcHost::IsAidWindowOpen");
  return false;
}

void WrittenCalcHost::CloseAidWindow(int /*window*/) {
  // not yet built: closes the math kit or the times table
  runtime::NotBuilt("WrittenCalcHost::CloseAidWindow");
}

void WrittenCalcHost::ShowObjectControlWindow() {
  // not yet built: shows the object-control window
  runtime::NotBuilt("WrittenCalcHost::ShowObjectControlWindow");
}

void WrittenCalcHost::BindReturnKey() {
  // not yet built: lets Return in the main window reach the written calculation
  runtime::NotBuilt("WrittenCalcHost::BindReturnKey");
}

void WrittenCalcHost::CloseArithmeticInput() {
  // not yet built: the host's part of ending a written calculation or box entry
  runtime::NotBuilt("WrittenCalcHost::CloseArithmeticInput");
}

void WrittenCalcHost::CloseSolvedCalculation() {
  CloseArithmeticInput();
}

} // namespace arithmetic
