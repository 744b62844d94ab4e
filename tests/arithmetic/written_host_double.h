/*
 * Stands in for the window the engine talks to: setters write into public members, and a test
 * reads them back after a step. Control state is keyed by control number; a write creates the
 * entry, while reads go through Control(), which gives a default state for a number without one.
 * Type() plays the pupil's edit, and the engine's calls then change the same entries. Drawing,
 * highlighting and messages are appended in call order, so a test can index into them. Nothing is
 * reset between uses except what CloseArithmeticInput() clears, so a test that needs empty logs
 * clears them or assigns a new host.
 */
#pragma once
// The written-calculation engine's host in memory: controls with text, visibility,
// colours, user data, bounds and maximum length; the status bar; the focus; aid windows;
// and a log of every call to the picture, the board, the message boxes and the close.
#include "arithmetic/written_host.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace writtentest {

// The defaults describe a visible, unmarked, empty field with blue text on white. They are also
// what a read of an unknown control returns.
struct ControlState {
  std::string Text;
  bool Hidden = false;
  int TextColour = arithmetic::kFieldBlue;
  int BackColour = arithmetic::kFieldWhite;
  int UserData = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  // Recorded as given; Type() stores a text of whatever length.
  int MaxLength = 0;
};

struct DrawnText {
  int X = 0;
  int Y = 0;
  int FontSize = 0;
  std::string Text;
};

class RecordingHost : public arithmetic::WrittenCalcHost {
public:
  // Zoom 10 on a 96-dpi screen: 30 pixels per cell.
  double Cell = 30;
  double Scale = 0;
  double Zoom = 10;

  std::map<int, ControlState> Controls;
  int Focus = 0;
  int StatusPicture = 0;
  std::string StatusText;
  std::set<int> OpenWindows;
  bool ReturnBound = false;
  // Goes up on each CloseArithmeticInput(), also the one Pupil::Start makes before a task, so
  // tests compare it with a count taken after the start.
  int Closes = 0;
  int Rebuilds = 0;
  int ObjectControlShown = 0;
  std::vector<std::string> Messages; // "title|text"
  std::vector<DrawnText> Drawn;      // texts drawn straight into the picture
  // One entry per call as "x y width height mode", for example "68 8 30 30 0".
  std::vector<std::string> Highlights;

  RecordingHost() {
    using namespace arithmetic;
    // The answer bar as the program makes it (positions inside container 193).
    Controls[ControlCaption] = Bounds(5, 15, 80, 22);
    Controls[ControlAnswer] = Bounds(90, 13, 60, 23);
    Controls[ControlSplitGroup] = Bounds(370, 13, 410, 23);
    Controls[ControlCarryGroup] = Bounds(190, 13, 180, 23);
    Controls[ControlPartialDividend] = Bounds(0, 13, 40, 23);
    Controls[ControlDivisionCaption] = Bounds(40, 13, 60, 23);
    Controls[ControlQuotientDigit] = Bounds(100, 13, 20, 23);
    Controls[ControlBorrowNew].TextColour = kFieldGreen;
    // Hidden from the start, so a later Shown() proves that the engine opened the field. The index
    // keeps the bounds already set for the split and carry groups.
    for (const int hidden : {ControlSplitGroup, ControlCarryGroup, ControlBorrowGroup, ControlDivisionGroup,
                             ControlHintButton, ControlRodsButton, ControlTimesTableButton}) {
      Controls[hidden].Hidden = true;
    }
  }

  // The pupil types into a field: the main loop's edit gives it blue text, a white
  // background, user data 0 and the focus.
  void Type(int control, const std::string &text) {
    // Position and visibility stay as they are. User data 0 matters: a field judged wrong carries
    // 1, and the edit takes that mark away so the next Return judges the new text.
    auto &field = Controls[control];
    field.Text = text;
    field.TextColour = arithmetic::kFieldBlue;
    field.BackColour = arithmetic::kFieldWhite;
    field.UserData = 0;
    Focus = control;
  }

  // Looks at the control's own flag alone, not at a group around it; a control without an entry
  // counts as shown.
  bool Shown(int control) const { return !Control(control).Hidden; }
  const ControlState &Control(int control) const {
    // Static, because a reference to it is returned and has to outlive the call. find() is used
    // since operator[] would insert an entry and is not available on a const map.
    static const ControlState none;
    const auto found = Controls.find(control);
    return found == Controls.end() ? none : found->second;
  }

  double CellPixels() const override { return Cell; }
  double DisplayScalePercent() const override { return Scale; }
  double ZoomLevel() const override { return Zoom; }

  void SetControlText(int control, const std::string &text) override { Controls[control].Text = text; }
  std::string ControlText(int control) const override { return Control(control).Text; }
  void SetControlHidden(int control, bool hidden) override { Controls[control].Hidden = hidden; }
  void SetControlTextColour(int control, int colour) override { Controls[control].TextColour = colour; }
  int ControlTextColour(int control) const override { return Control(control).TextColour; }
  void SetControlBackColour(int control, int colour) override { Controls[control].BackColour = colour; }
  void SetControlUserData(int control, int value) override { Controls[control].UserData = value; }
  int ControlUserData(int control) const override { return Control(control).UserData; }
  void FocusControl(int control) override { Focus = control; }
  int FocusedControl() const override { return Focus; }
  void SetControlBounds(int control, int x, int y, int width, int height) override {
    auto &c = Controls[control];
    // Each bound goes through Keep(), so a call can move a control without giving its size.
    Keep(c.X, x);
    Keep(c.Y, y);
    Keep(c.Width, width);
    Keep(c.Height, height);
  }
  int ControlLeft(int control) const override { return Control(control).X; }
  int ControlWidth(int control) const override { return Control(control).Width; }
  void SetControlMaxLength(int control, int length) override { Controls[control].MaxLength = length; }
  // 7 pixels per character of the longest line, 16 per line, plus the 2-pixel frame.
  void MeasureControl(int control, int &width, int &height, int /*flags*/) override {
    // A two-digit text measures 2 · 7 + 2 = 16 wide and 18 high.
    width = 7 * static_cast<int>(Control(control).Text.size()) + 2;
    height = 16 + 2;
  }

  void SetStatusPicture(int picture) override { StatusPicture = picture; }
  void SetStatusText(const std::string &text) override { StatusText = text; }

  void RebuildActionBoxImage(int /*mode*/) override { ++Rebuilds; }
  void HighlightActionBoxCell(double x, double y, double width, double height, int mode) override {
    // The casts cut fractions off, so the log has whole pixels that compare as plain text.
    Highlights.push_back(std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)) +
                         " " + std::to_string(static_cast<int>(width)) + " " +
                         std::to_string(static_cast<int>(height)) + " " + std::to_string(mode));
  }
  void DrawTextIntoActionBox(int x, int y, int fontSize, const std::string &text) override {
    Drawn.push_back({x, y, fontSize, text});
  }
  void ShowMessage(const std::string &title, const std::string &text) override {
    Messages.push_back(title + "|" + text);
  }
  bool IsAidWindowOpen(int window) const override { return OpenWindows.count(window) > 0; }
  void CloseAidWindow(int window) override { OpenWindows.erase(window); }
  void ShowObjectControlWindow() override { ++ObjectControlShown; }
  void BindReturnKey() override { ReturnBound = true; }

  // The Actionbox side of the close, as far as the answer bar and the status bar show it.
  void CloseSolvedCalculation() override {
    // The shared close below leaves the status bar alone, so picture and text set here are still
    // there afterwards.
    StatusPicture = 259;
    StatusText = "Aufgabe gelöst";
    CloseArithmeticInput();
  }
  void CloseArithmeticInput() override {
    using namespace arithmetic;
    ++Closes;
    OpenWindows.clear();
    for (const int hidden :
         {ControlAnswer, ControlCaption, ControlHintButton, ControlSplitGroup, ControlRodsButton,
          ControlCarryGroup, ControlBorrowGroup, ControlDivisionGroup, ControlTimesTableButton}) {
      Controls[hidden].Hidden = true;
    }
    Controls[ControlCaption].Text.clear();
    // Empty texts matter to the next task: Pupil::Answer takes an empty 517 or 503 in a shown
    // group as a field that is still to be filled.
    for (const int field :
         {ControlPartialDividend, ControlQuotientDigit, ControlAnswer, ControlCarryToAdd, ControlWrittenDigit,
          ControlNotedCarry, ControlBorrowNew, ControlBorrowLend, ControlBorrowThird}) {
      Controls[field].Text.clear();
      Controls[field].UserData = 0;
    }
    ReturnBound = false;
  }

private:
  static ControlState Bounds(int x, int y, int width, int height) {
    ControlState state;
    state.X = x;
    state.Y = y;
    state.Width = width;
    state.Height = height;
    return state;
  }
  // kKeepBound is a marker rather than a coordinate: it leaves the old value in place.
  static void Keep(int &value, int given) {
    if (given != arithmetic::kKeepBound) {
      value = given;
    }
  }
};

} // namespace writtentest
