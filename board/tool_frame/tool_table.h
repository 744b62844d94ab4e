#pragma once
// The board's tools by working mode: one row per mode with the procedures that the canvas
// events, "Übernehmen", "Abbrechen", the quick redraw, the step buttons and the tool row's
// settings (colour, line type) reach. Nothing else decides by the working mode which tool acts.
#include "board/tool_frame/board_input.h"
#include "board/tool_frame/highlight_group.h"
#include "board/tool_frame/sprite_in_use.h"
#include "shell/board_items.h"

#include <array>
#include <cstdint>
#include <span>

namespace board {

using ToolProcedure = void (*)();
// Takes the canvas event's record, made once by the canvas dispatcher.
using InputProcedure = void (*)(const BoardInput &input);
// Draws over the page cache on the board canvas, on which the quick redraw has begun drawing;
// it only reads.
using FeedbackProcedure = void (*)(const shell::BoardSpriteList &sprites);
enum class StepDirection; // board/tools/step_moves_geometry.h
// Moves what the mode moves by one press of a step button, by step board pixels.
using StepProcedure = void (*)(StepDirection direction, int step);
// Takes the line-type list's new state.
using LineTypeProcedure = void (*)(int lineTypeState);
struct SeriesFigure; // board/tools/series_figures.h

struct ToolRow {
  std::uint8_t WorkMode;
  InputProcedure Press = nullptr;   // left button pressed on the canvas
  InputProcedure Move = nullptr;    // mouse moved over the canvas
  InputProcedure Release = nullptr; // left button released
  // What the quick redraw draws over the page cache for the mode (the moved sprites, the
  // guide lines through markers and handles, the previews).
  FeedbackProcedure LiveFeedback = nullptr;
  // The script's current row stays marked under the live feedback; false where a box being
  // placed on the script page covers it.
  bool MarksScriptRow = true;
  // The step buttons: what one step moves.
  StepProcedure StepMove = nullptr;
  // A left release offers "Übernehmen"; false for the frames, whose release ends them.
  bool ReleaseOffersCommit = true;
  ToolProcedure Commit = nullptr; // "Übernehmen"; nullptr: the mode commits nothing
  ToolProcedure Cancel = nullptr; // "Abbrechen", before the board returns to idle mode
  // The tool's gesture record back to its start, run by the tool's start and its cancel
  // (and by every tool's end); nullptr: the mode keeps no gesture between its events.
  ToolProcedure ResetGesture = nullptr;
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
  // The adjustable line width changed, after the board's quick redraw: the tool draws its
  // figure again; nullptr: the next redraw is a full one.
  ToolProcedure LineWidthChanged = nullptr;

  // What the board shows differently while the mode is in use.
  // The objects drawn in the highlight colour.
  HighlightGroup Highlighted = HighlightGroup::None;
  // The full refresh parks the curve handles, not only the sprite in use (the curve tool).
  bool ParksCurveHandles = false;
  // The guide rulers stay where they are when the sprite in use is parked or stowed.
  bool KeepsGuideRulers = false;
  // The full refresh ends with a quick redraw of the sprites; false where the page cache
  // alone is the picture (the eraser, the fill points).
  bool QuickRedrawAfterRefresh = true;
  // The layer view is left undrawn while a selection of the layer is built.
  bool HidesLayerView = false;
  // The tool's reset gives back what the tool changed in the tool row (the timber tool's
  // element types in the line-type list); nullptr: nothing.
  ToolProcedure Leave = nullptr;
  // Dropping the box sprite in use also brings back the tool's own controls (the line
  // series' close button); nullptr: nothing.
  ToolProcedure Discarded = nullptr;
  // Editing a found series opens it for moving instead of in its tool (a group move).
  bool MovesFoundSeries = false;
  // The figure a series tool builds (its commit, its own undo, its closing segment);
  // nullptr: no series tool.
  const SeriesFigure *Figure = nullptr;
  // Drawn last by the quick redraw, over the script row's mark (the frames' rubber band);
  // nullptr: nothing.
  ToolProcedure FeedbackOverRowMark = nullptr;
  // What the tool keeps as the sprite list's current element after a pick, a step, its start
  // or the zoom's rebuild (see sprite_in_use.h): the sprite in use; the marker tools the
  // marker in use or the last sprite; nullptr: nothing, the tool's feedback finds its own
  // sprites.
  ToolProcedure KeepCurrentSprite = KeepSpriteInUseCurrent;
};

// Every working mode's row.
std::span<const ToolRow> ToolTable();
// The row of a working mode, or nullptr for a number that is no working mode.
const ToolRow *FindToolRow(int workMode);

// Whether the tool of a working mode is the one in use: its button pressed again only
// shows it pressed.
bool IsToolInUse(int workMode);
// Whether the board is in its start mode: no tool chosen since the program started, or a
// tool's end went back there. The idle mode is not the start mode.
bool IsBoardInStartMode();

// Runs the ResetGesture of a working mode's row, if it has one.
void ResetToolGesture(int workMode);
// Every tool's gesture back to its start: a tool's start and the return to idle mode end
// whatever gesture was left half done.
void ResetEveryToolGesture();
// The row of the working mode in use, or nullptr.
const ToolRow *ToolRowInUse();
// The objects the tool in use draws in the highlight colour.
HighlightGroup HighlightedGroupInUse();
// Whether the layer view is left undrawn now: while a selection of the layer is built (the
// row's HidesLayerView) or moved.
bool LayerViewLeftUndrawn();

// "Übernehmen": commits what the tool in use has built, by the working mode.
void CommitToolAction();
// "Abbrechen": throws the tool's action away and returns to idle mode.
void CancelToolAction();

} // namespace board
