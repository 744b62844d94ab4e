#pragma once
// The board's tools by working mode: one row per mode with the procedures that the canvas
// events, "Übernehmen", "Abbrechen", the quick redraw and the tool row's settings (colour,
// line type) reach. Nothing else decides by the working mode which tool acts.
#include <array>
#include <cstdint>
#include <span>

namespace board {

using ToolProcedure = void (*)();
// Takes the line-type list's new state.
using LineTypeProcedure = void (*)(int lineTypeState);

struct ToolRow {
  std::uint8_t WorkMode;
  ToolProcedure Press = nullptr;   // left button pressed on the canvas
  ToolProcedure Move = nullptr;    // mouse moved over the canvas
  ToolProcedure Release = nullptr; // left button released
  ToolProcedure Commit = nullptr;  // "Übernehmen"; nullptr: the mode commits nothing
  ToolProcedure Cancel = nullptr;  // "Abbrechen", before the board returns to idle mode
  // The figure under construction drawn over the quick redraw (the series' lines, fill
  // points and curves); nullptr: the mode has none.
  ToolProcedure FigurePreview = nullptr;
  // Drawn between the two segment markers over the quick redraw; nullptr: no marker tool.
  ToolProcedure MarkerPreview = nullptr;
  // The draw colour changed: the tool redraws its preview, and the orientation picture
  // follows; nullptr: the tool keeps its preview as it is (the fill points keep their colours).
  ToolProcedure ColourChanged = nullptr;
  // A line type other than "Hilfslinie" chosen; nullptr: nothing of the tool changes.
  LineTypeProcedure LineTypeChanged = nullptr;
  // "Hilfslinie" chosen; nullptr: nothing of the tool changes.
  ToolProcedure GuideLineChosen = nullptr;
};

// Every working mode's row.
std::span<const ToolRow> ToolTable();
// The row of a working mode, or nullptr for a number that is no working mode.
const ToolRow *FindToolRow(int workMode);

// Numbers that look like working modes but have no row on purpose: 7 would be typing
// full-page text, which no tool button starts (the sheet set-up writes that text itself).
inline constexpr std::array<std::uint8_t, 1> kModesWithoutToolRow{7};

// "Übernehmen": commits what the tool in use has built, by the working mode.
void CommitToolAction();
// "Abbrechen": throws the tool's action away and returns to idle mode.
void CancelToolAction();

} // namespace board
