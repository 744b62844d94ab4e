#pragma once
// Every place of the program that puts a help page into the help pane, and the page it
// shows. Where one action shows several pages in a row, the page that stays is listed.
// Pages that no place shows are reached through the links of other pages only.
#include <QString>
#include <span>

namespace help {

enum class HelpPlace {
  StartUp,               // WriteHelpPages, right after writing the page
  HelpMenuItem,          // menu item 59 "Hilfe" (ShowHelpContents)
  StartMode,             // EnterStartMode: start menu bar without an open worksheet
  FullWorksheetMenu,     // end of BuildFullWorksheetMenu
  ToolBarItem,           // menu items 101, 102 and 108 of "Werkzeugleisten", after switching
  IdleMode,              // EnterIdleMode, document type other than 9
  ReducedWorksheetMenu,  // end of BuildReducedWorksheetMenu
  MinimalMenu,           // end of BuildMinimalMenu
  IdleModeScript,        // EnterIdleMode while the document type is 9 (script)
  ScriptMenu,            // BuildScriptMenu
  NewScriptAssignment,   // ApplyAssignmentData after creating an assignment of type 9
  AssignmentFileCreated, // end of CreateAssignmentFile
  NewAssignment,         // ApplyAssignmentData after creating an assignment of another type
  LayerCountInfo,        // ShowLayerCountInfo, also menu item 249
  LayerMenuItem,         // menu items 247, 248, 250-253, 259, and 255 on a transparent layer
  EditMenuItem,          // menu items 213, 256, 257
  LineStyleChanged,      // change of the line-style combo box 143
  MoneyBoxButton,        // click on the money-box button 65, before its popup menu
  MoneyBoxObjectKind,    // object-kind combo box 144 set to entry 21 "einzelne Geldbox"
  EraserOnMoneyBoxes,    // ActivateEraserTool with the eraser active and combo box 144 on 21
  EraserTool,            // ActivateEraserTool starting the eraser
  ColourSwatch,          // ShowColourSwatch
  SetSquareTool,         // ActivateSetSquareTool
  CompassTool,           // ActivateCompassTool
  MarkerLineTool,        // ActivateMarkerLineTool
  DimensionLineTool,     // ActivateDimensionLineTool
  GuideLineTool,         // StartGuideLineTool
  ThreePointCurveTool,   // StartCurveTool with button 428
  FourPointCurveTool,    // StartCurveTool with button 426
  LineSeriesTool,        // StartLineSeriesTool
  CurveSeriesTool,       // StartCurveSeriesTool
  FillColourTool,        // ActivateFillColourTool
  FullPageTextTool,      // StartFullPageTextTool when the tool starts
  TextboxTool,           // StartTextboxTool
  PictureBoxTool,        // StartPictureBoxTool
  TaskBoxTool,           // ActivateCalcBoxTool, task box (working mode 8)
  ResultBoxTool,         // ActivateCalcBoxTool, result box (working mode 43)
  ActionBoxTool,         // ActivateCalcBoxTool, action box (working mode 42)
  WrittenAddition,       // StartWrittenCalculation, operator "+"
  WrittenSubtraction,    // StartWrittenCalculation, operator "-"
  WrittenMultiplication, // StartWrittenCalculation, operator "·"
  WrittenDivision,       // StartWrittenCalculation, operator ":"
};

struct HelpPagePlace {
  HelpPlace Place;
  const char *Page;
};

// The table of places, one row per place.
std::span<const HelpPagePlace> HelpPagePlaces();

// The page that a place shows.
QString HelpPageOf(HelpPlace place);

// Shows the page of a place in the help pane (ShowHelpPage).
void ShowHelpPageOf(HelpPlace place);

} // namespace help
