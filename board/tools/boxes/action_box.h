#pragma once
// The Actionbox on the board: the start of a written calculation, the host through which the
// written-calculation engine reaches the answer bar, the status bar, the box's picture and
// the board, and the host's close of a calculation.
#include "arithmetic/written_host.h"
#include "board/tool_frame/tool_descriptor.h"
#include "shell/board_items.h"

#include <string>

namespace board {

// The Actionbox as the board's tools are registered (action_box_tool.cpp): working mode 45,
// its tool button and its sprite.
extern const ToolDescriptor kActionBoxTool;
// Its drag: within the margins, the tool's anchor with it.
void DragActionBox(const BoardInput &input);
// Its release: the box snaps onto the grid.
void ReleaseActionBoxEntry(const BoardInput &input);
// The quick redraw while a calculation is written: only the box.
void DrawActionBoxEntryFeedback(const shell::BoardSpriteList &sprites);
// "Übernehmen": a box taken from the board goes back to its new place; else the new box.
void CommitActionBoxEntry();

// The zoom level in force when a finished calculation returned the board to zoom 5.
inline int ZoomBeforeCalc = 0;

// Starts the written calculation of the checked task in TermText: working mode 45, the
// answer bar and the aid buttons shown, the cursor keys unbound and Return bound, the
// calculator icon left where the box was typed, the engine's reset and first step, and the
// help page of the operator. While a calculation runs it only presses the tool button again.
void StartWrittenCalculation();

// The board item that shows the calculation: the "Actionbox", or before its first picture
// the calculator icon "Rechenbox"; the list's end when there is neither.
shell::BoardSpriteList::iterator FindActionBoxSprite();

// Composes the calculator icon over the picture's top-left corner, its alpha with the
// picture's, so that it shows whole on the translucent box.
void DrawCalculatorIconOver(int image);

// The engine's host on the program's runtime.
class ActionBoxHost : public arithmetic::WrittenCalcHost {
public:
  double CellPixels() const override;
  double DisplayScalePercent() const override;
  double ZoomLevel() const override;

  void SetControlText(int control, const std::string &text) override;
  std::string ControlText(int control) const override;
  void SetControlHidden(int control, bool hidden) override;
  void SetControlTextColour(int control, int colour) override;
  int ControlTextColour(int control) const override;
  void SetControlBackColour(int control, int colour) override;
  void SetControlUserData(int control, int value) override;
  int ControlUserData(int control) const override;
  void FocusControl(int control) override;
  int FocusedControl() const override;
  void SetControlBounds(int control, int x, int y, int width, int height) override;
  int ControlLeft(int control) const override;
  int ControlWidth(int control) const override;
  void SetControlMaxLength(int control, int length) override;
  void MeasureControl(int control, int &width, int &height, int flags) override;

  void SetStatusPicture(int picture) override;
  void SetStatusText(const std::string &text) override;

  void RebuildActionBoxImage(int mode) override;
  void HighlightActionBoxCell(double x, double y, double width, double height, int mode) override;
  void DrawTextIntoActionBox(int x, int y, int fontSize, const std::string &text) override;
  void RedrawBoard() override;

  void ShowMessage(const std::string &title, const std::string &text) override;

  bool IsAidWindowOpen(int window) const override;
  void CloseAidWindow(int window) override;
  void ShowObjectControlWindow() override;

  void BindReturnKey() override;

  void CloseArithmeticInput() override;
  void CloseSolvedCalculation() override;
};

// Installs the Actionbox host for the engine (once at start-up; tests install it too).
void InstallActionBoxHost();

} // namespace board
