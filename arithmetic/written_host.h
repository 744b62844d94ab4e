#pragma once
// What the written-calculation engine asks of the program around it: the answer bar under
// the board, the status bar, the Actionbox picture on the board, message boxes, the aid
// windows, the Return binding and the close. The Actionbox side implements it on the real
// runtime; the tests implement it in memory and record every call.
//
// Contract for the implementation:
//  - Controls are addressed by their numbers (AnswerControls). Texts are UTF-8. Colours of
//    controls are 0xBBGGRR (0xFF0000 blue, 0x0000FF red). "Editing" a field by the pupil
//    (the main loop's job, not the engine's) sets its text colour blue, its background
//    white and its user data 0.
//  - Every call returns at once; nothing waits for the pupil.
//  - The cells to draw are WrittenGlobals().ActionBoxCells; RebuildActionBoxImage draws all
//    of them afresh (mode 2 also stores the unzoomed coordinates back into the cells).
//  - CloseArithmeticInput is the host's part of ending a calculation: the
//    return to zoom 5 with the rebuild in mode 2, closing windows 11 and 13, emptying,
//    hiding and recolouring the answer bar, and removing the Return binding. The engine
//    clears its own state right after the call (ClearWrittenCalcState); a host that closes
//    for reasons of its own (another tool starts) calls ClearWrittenCalcState itself.
//  - CloseSolvedCalculation closes a calculation worked to its end: status bar
//    "Aufgabe gelöst" (field 0 picture 259) when the Actionbox is the item in use, then
//    CloseArithmeticInput. Only the engine's close of a solved task calls it.
// The program does not install its host yet: until it does, every method of this base class
// is a seam that records itself under the method's name and answers empty, zero or false.
#include <string>

namespace arithmetic {

// Numbers of the controls, windows and pictures the engine touches.
enum AnswerControls : int {
  ControlHintButton = 50,       // image button "Hilfe": shows WrittenCalcPrompt
  ControlTimesTableButton = 26, // "1x1 Tabelle"
  ControlRodsButton = 95,       // "Bausteine"
  ControlNotedCarry = 501,      // the carry noted (container 155)
  ControlPartialDividend = 502, // division (container 160)
  ControlWrittenDigit = 503,    // the digit written (container 155)
  ControlAnswer = 504,          // the answer field
  ControlBorrowLend = 505,      // subtraction (container 172)
  ControlQuotientDigit = 508,   // division (container 160)
  ControlBorrowThird = 514,     // subtraction, kept hidden (container 172)
  ControlCarryToAdd = 517,      // multiplication (container 156)
  ControlBorrowNew = 518,       // subtraction (container 172)
  ControlDivisionCaption = 534, // " : " divisor " = " (container 160)
  ControlCaption = 537,         // caption of the answer row
  ControlDivisionSpare = 554,   // hidden label of container 160
  ControlTaskLine = 563,        // label above the answer row
  ControlSplitGroup = 155,      // " Geschrieben wird die " 503 ", angemerkt wird die " 501
  ControlCarryGroup = 156,      // "plus angemerkt ist " 517
  ControlBorrowGroup = 172,
  ControlDivisionGroup = 160,
  ControlBoardScrollArea = 464,
  ControlAnswerBar = 193,    // container of the whole answer bar
  ControlExchangeFrom = 567, // "aus " d " - " s " wird " (container 172)
  ControlExchangeTo = 568,   // "-" s (container 172)
  ControlLendFrom = 539,     // " aus " l " - " s " wird " (container 172)
  ControlLendTo = 540,       // "-" s (container 172)
};

enum AidWindows : int {
  WindowMathKit = 11, // math kit or solution box
  WindowTimesTable = 13,
};

// Pictures of status-bar field 0.
enum StatusPictures : int {
  PictureProduct = 318,
  PictureMinus = 319,
  PicturePlus = 320,
  PictureDivision = 321,
  PictureCheckProduct = 355, // the division's check multiplication
};

// Control colours (0xBBGGRR).
inline constexpr int kFieldBlue = 0xFF0000;
inline constexpr int kFieldRed = 0x0000FF;
inline constexpr int kFieldGreen = 0x9900;
inline constexpr int kFieldLightYellow = 0x88FFFF;
inline constexpr int kFieldWhite = 0xFFFFFF;
inline constexpr int kLabelBlack = 0x000000;

// SetControlBounds leaves a coordinate given as this value unchanged.
inline constexpr int kKeepBound = -65535;

class WrittenCalcHost {
public:
  virtual ~WrittenCalcHost() = default;

  // Board metrics: pixels per grid cell at the current zoom (C), the display scale in
  // percent, and the zoom level (5, 10 or 20).
  virtual double CellPixels() const;
  virtual double DisplayScalePercent() const;
  virtual double ZoomLevel() const;

  // Answer-bar controls.
  virtual void SetControlText(int control, const std::string &text);
  virtual std::string ControlText(int control) const;
  virtual void SetControlHidden(int control, bool hidden);
  virtual void SetControlTextColour(int control, int colour);
  virtual int ControlTextColour(int control) const;
  virtual void SetControlBackColour(int control, int colour);
  virtual void SetControlUserData(int control, int value);
  virtual int ControlUserData(int control) const;
  virtual void FocusControl(int control);
  virtual int FocusedControl() const;
  // Position and size inside container 193; kKeepBound leaves a value as it is.
  virtual void SetControlBounds(int control, int x, int y, int width, int height);
  virtual int ControlLeft(int control) const;
  virtual int ControlWidth(int control) const;
  virtual void SetControlMaxLength(int control, int length);
  // The size in pixels that the control's text needs (labels: lines split at "\r", "\n"
  // removed; flag 0x20000 adds the sunken border, otherwise 2 pixels each way).
  virtual void MeasureControl(int control, int &width, int &height, int flags);

  // Status bar 496: field 0 a picture, field 1 the prompt.
  virtual void SetStatusPicture(int picture);
  virtual void SetStatusText(const std::string &text);

  // The Actionbox picture on the board.
  virtual void RebuildActionBoxImage(int mode);
  virtual void HighlightActionBoxCell(double x, double y, double width, double height, int mode);
  // Draws one text straight into the picture (no cell is added): font 214 for size 11,
  // font 215 otherwise, opaque blue on transparent white.
  virtual void DrawTextIntoActionBox(int x, int y, int fontSize, const std::string &text);
  // Redraws the board in quick mode.
  virtual void RedrawBoard();

  // A message box with a title ("Lösung", "Hilfe").
  virtual void ShowMessage(const std::string &title, const std::string &text);

  // Aid windows 11 and 13, and the object-control window 10.
  virtual bool IsAidWindowOpen(int window) const;
  virtual void CloseAidWindow(int window);
  virtual void ShowObjectControlWindow();

  // Return in window 0 arrives as the engine's HandleCalcReturnKey from now on.
  virtual void BindReturnKey();

  // The host's part of ending a calculation (see above).
  virtual void CloseArithmeticInput();
  // The same for a calculation worked to its end, which the host may report as solved; by
  // default the plain close.
  virtual void CloseSolvedCalculation();
};

// The host the engine talks to; nullptr installs the default, whose methods are seams.
void SetWrittenCalcHost(WrittenCalcHost *host);
WrittenCalcHost &WrittenHost();

} // namespace arithmetic
