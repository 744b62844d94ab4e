#pragma once
// The code tables of the working mode and of the current page's sheet.
#include <array>
#include <cstdint>

namespace shell {

// Values of WorkMode. No other value is ever stored.
namespace WorkModeCodes {
inline constexpr std::uint8_t NoTool = 0;       // start and reset
inline constexpr std::uint8_t ObjectSearch = 1; // eraser: a click picks the object under the mouse
inline constexpr std::uint8_t SetSquare = 2;
inline constexpr std::uint8_t Compass = 3;
inline constexpr std::uint8_t MarkerLine = 4; // straight line between the two markers
inline constexpr std::uint8_t Dimension = 6;
inline constexpr std::uint8_t FullPageText = 7; // typing full-page text; no tool button starts it
inline constexpr std::uint8_t TaskBoxEntry = 8;
inline constexpr std::uint8_t Timber = 9;
inline constexpr std::uint8_t Idle = 10;
inline constexpr std::uint8_t TextBoxEntry = 11; // board text box or script text element
inline constexpr std::uint8_t Curve = 14;        // three- or four-point curve
inline constexpr std::uint8_t GuideRulers = 18;
// 20 to 28: deleting the lines of one line-kind group, entry 7 to 15 of the object-kind combo;
// the group's objects are drawn in the highlight colour.
inline constexpr std::uint8_t DeleteGuideLines = 20;
inline constexpr std::uint8_t DeleteThinLines = 21;
inline constexpr std::uint8_t DeleteSolidLines = 22;
inline constexpr std::uint8_t DeleteDashedLines = 23;
inline constexpr std::uint8_t DeleteDashDotLines = 24;
inline constexpr std::uint8_t DeleteDashDoubleDotLines = 25;
inline constexpr std::uint8_t DeleteThickLines = 26;
inline constexpr std::uint8_t DeleteDimensions = 27;
inline constexpr std::uint8_t DeleteTextFields = 28;
inline constexpr std::uint8_t DeleteLineGroupFirst = DeleteGuideLines;
inline constexpr std::uint8_t DeleteLineGroupLast = DeleteTextFields;
inline constexpr int DeleteLineGroupEntryOffset = 13; // mode = offset + combo entry
inline constexpr std::uint8_t EditListGroupMove = 29; // moving or duplicating a group in the EditList
inline constexpr std::uint8_t SeriesMove = 30;        // picked series opened for moving and restyling
inline constexpr std::uint8_t SolutionPathDrawing = 41;
inline constexpr std::uint8_t ActionBoxTaskEntry = 42;
inline constexpr std::uint8_t ResultBoxEntry = 43;
inline constexpr std::uint8_t WrittenArithmetic = 45;
inline constexpr std::uint8_t LayerMove = 46;
inline constexpr std::uint8_t SelectionMoving = 47; // a built selection being moved: no tool row
inline constexpr std::uint8_t ColourFill = 48;
inline constexpr std::uint8_t LineSeries = 49;
inline constexpr std::uint8_t SingleLines = 50;
inline constexpr std::uint8_t CurveSeries = 59;
inline constexpr std::uint8_t PictureBox = 60;
inline constexpr std::uint8_t MoneyBox = 70;
inline constexpr std::uint8_t SelectionFrame = 98;  // reposition, free selection, paste
inline constexpr std::uint8_t ScreenshotFrame = 99; // "Screenshot: freie Auswahl"
} // namespace WorkModeCodes

// A tool action is under way in every mode but 0 and 10.
constexpr bool IsToolActionMode(int workMode) {
  return workMode != WorkModeCodes::NoTool && workMode != WorkModeCodes::Idle;
}

// The line and curve series can hold an object reopened from the board for editing, which
// the return to idle mode gives back.
constexpr bool MayHoldReopenedSeries(int workMode) {
  return workMode == WorkModeCodes::LineSeries || workMode == WorkModeCodes::CurveSeries;
}

// The boxes typed into on the board that offer the symbol popup: the text and picture boxes
// edit in the board's text editor, the task box takes the symbols as keys.
constexpr bool IsBoxEntryMode(int workMode) {
  return workMode == WorkModeCodes::TaskBoxEntry || workMode == WorkModeCodes::TextBoxEntry ||
         workMode == WorkModeCodes::PictureBox;
}
constexpr bool EditsInBoardEditor(int workMode) {
  return workMode == WorkModeCodes::TextBoxEntry || workMode == WorkModeCodes::PictureBox;
}
// The task box takes the symbols into its typed fields, not into an editor.
constexpr bool TypesIntoCalcBoxFields(int workMode) {
  return workMode == WorkModeCodes::TaskBoxEntry;
}
// The board text box on a sheet shows its live preview over the board.
constexpr bool ShowsTextBoxPreview(int workMode) {
  return workMode == WorkModeCodes::TextBoxEntry;
}

// A calculation box is being typed on the board: its texts and anchor are the pupil's.
constexpr bool IsCalcBoxTyped(int workMode) {
  return workMode == WorkModeCodes::TaskBoxEntry || workMode == WorkModeCodes::ResultBoxEntry ||
         workMode == WorkModeCodes::ActionBoxTaskEntry;
}

// The board waits for a tool or a frame: the orientation window is offered, and the return
// to idle mode has no tool to end.
constexpr bool IsIdleMode(int workMode) {
  return workMode == WorkModeCodes::Idle;
}

// The timber tool keeps its own window, hidden while the menus are restricted and when the
// tool ends.
constexpr bool HasTimberWindow(int workMode) {
  return workMode == WorkModeCodes::Timber;
}

// The eraser marks the objects it found; the return to idle mode clears the marks.
constexpr bool LeavesSearchMarks(int workMode) {
  return workMode == WorkModeCodes::ObjectSearch;
}

// The picture box reopened from the board edits the moved object (MovedObjectId); every
// other editor holds the edited one (EditedObjectId).
constexpr bool EditsMovedObject(int workMode) {
  return workMode == WorkModeCodes::PictureBox;
}

// Values of DocumentType: sheet format and orientation of the current page.
namespace DocumentTypeCodes {
inline constexpr int NoSheet = 0; // start screen
inline constexpr int A4Landscape = 1;
inline constexpr int A4Portrait = 2;
inline constexpr int A4LandscapeThreeView = 3;
inline constexpr int A3LandscapeBlank = 4;
inline constexpr int A3LandscapeThreeView = 5;
inline constexpr int A4PortraitThreeView = 8;
inline constexpr int Script = 9; // only read from worksheet files
} // namespace DocumentTypeCodes

// Values of ScriptElementKind: the kind of script element being made. A text element's
// records are of object kind 100 + its code.
namespace ScriptElementKindCodes {
inline constexpr int Chapter = 0;     // "Kapitel"
inline constexpr int Section = 1;     // "Abschnitt (Überschrift)"
inline constexpr int Text = 2;        // "Textblock"
inline constexpr int KeySentence = 3; // "Merksatz"
inline constexpr int Quotation = 4;   // "Zitat"
inline constexpr int Footnote = 5;    // "Fußnote"
inline constexpr int Graphic = 6;     // "Grafik": one picture or two side by side
inline constexpr int Caption = 7;     // only as the lines under a picture
inline constexpr int Formula = 8;     // "Aufgabe/Formel": a task box
} // namespace ScriptElementKindCodes

// The script elements made in the board's text editor, chapter to footnote.
constexpr bool IsScriptTextElementKind(int kind) {
  return kind >= ScriptElementKindCodes::Chapter && kind <= ScriptElementKindCodes::Footnote;
}

// Three-view sheets: A4 landscape, A3 landscape and A4 portrait.
constexpr bool IsThreeViewSheet(int documentType) {
  return documentType == DocumentTypeCodes::A4LandscapeThreeView ||
         documentType == DocumentTypeCodes::A3LandscapeThreeView ||
         documentType == DocumentTypeCodes::A4PortraitThreeView;
}

// Values of PaperStyle: ruling or projection grid of the current page.
namespace PaperStyleCodes {
inline constexpr int Plain = 0;
inline constexpr int Squared = 1;
inline constexpr int Millimetre = 2;
inline constexpr int Dimetric7By42 = 3;
inline constexpr int Dimetric42By7 = 4;
inline constexpr int Isometric = 5;
inline constexpr int Planometric = 6;
inline constexpr int Cabinet0By45 = 7;
inline constexpr int Cabinet45By0 = 8;
inline constexpr int LinedClass1 = 9; // lined paper of ruling class n is style 8 + n
inline constexpr int LinedClass2 = 10;
inline constexpr int LinedClass3 = 11;
inline constexpr int LinedClass4 = 12;
inline constexpr int BlankDrawingSheet = 13;
inline constexpr int Squared5mm = 14;
} // namespace PaperStyleCodes

// Values of RulingClass.
namespace RulingClassCodes {
inline constexpr int None = 0; // start screen
inline constexpr int Class1 = 1;
inline constexpr int Class2 = 2;
inline constexpr int Class3 = 3;
inline constexpr int Class4 = 4;
inline constexpr int NormalPaper = 5; // set with every paper style the menus offer
} // namespace RulingClassCodes

constexpr bool IsLinedPaperStyle(int paperStyle) {
  return paperStyle >= PaperStyleCodes::LinedClass1 && paperStyle <= PaperStyleCodes::LinedClass4;
}

// Lined paper style of ruling class 1 to 4.
constexpr int LinedPaperStyleForClass(int rulingClass) {
  return PaperStyleCodes::LinedClass1 - RulingClassCodes::Class1 + rulingClass;
}

// The paper styles that the sheet menus offer, with their item numbers in the portrait and
// the landscape sheet menu.
struct PaperStyleMenuEntry {
  int PaperStyle;
  const char *Label; // UTF-8
  int PortraitItem;
  int LandscapeItem;
};

inline constexpr std::array<PaperStyleMenuEntry, 9> PaperStyleMenuEntries{{
    {PaperStyleCodes::Millimetre, "Milimeterpapier", 73, 173},
    {PaperStyleCodes::Dimetric7By42, "Dimetrische Ansicht (7°/42°)", 81, 181},
    {PaperStyleCodes::Dimetric42By7, "Dimetrische Ansicht (42°/7°)", 93, 193},
    {PaperStyleCodes::Isometric, "Isometrische Ansicht (30°/30°)", 82, 182},
    {PaperStyleCodes::Planometric, "Planometrische Projektion (45°/45°)", 83, 183},
    {PaperStyleCodes::Cabinet0By45, "Kabinett-Projektion (0°/45°)", 84, 184},
    {PaperStyleCodes::Cabinet45By0, "Kabinett-Projektion (45°/0°)", 86, 186},
    {PaperStyleCodes::BlankDrawingSheet, "Leeres Blatt", 74, 174},
    {PaperStyleCodes::Squared5mm, "Kariert 5 mm", 78, 178},
}};

} // namespace shell
