#pragma once
// A board tool in one record: its working modes (the rows of the tool table), its tool
// buttons with how each starts the tool and which settings it keeps, the option panels it
// shows and the sprites it owns with their drag, stowing and step rules. Each tool defines
// its record in its own files (with the controls of its option panel); tool_registry.cpp holds one line per
// tool, and every table the board shares (the tool table, the tool buttons, the option panels, the settings
// rules, the drags, the stowing and step rules, the buttons' starts, the finds' rules and the kinds
// each tool reopens) is built from the records.
#include "board/tool_frame/found_objects.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/step_moves_geometry.h"
#include "shell/board_items.h"

#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace board {

// What the tool row's settings table keeps of a tool when another tool is chosen.
enum class SettingsKept : std::uint8_t {
  Nothing,
  ColourOnly,            // the line type is always "Hilfslinie" again
  LineTypeAndColour,     //
  OrientationToo,        // the marker line
  OrientationAndNumbers, // dimensioning: orientation and number placement, no colour
};

// A tool button: how it starts its tool, and what of the tool row it keeps.
struct ToolButton {
  int Button;
  // The row of the tool settings table and what it keeps; Nothing: the button keeps none.
  int SettingsRow = -1;
  SettingsKept Kept = SettingsKept::Nothing;
  // A press starts the tool (false: the button is only pressed and released with the others).
  bool StartsTool = true;
  bool GreysMenu = true;          // the common items greyed before the start
  bool WritesRestorePoint = true; // the worksheet backed up before the start
  int CurvePoints = 0;            // CurvePointCount set before the starter; 0 leaves it
  // The tool's start; nullptr where the start lives above the board (the program's top
  // layer supplies it by the button).
  ToolProcedure Starter = nullptr;
  // The boxes: choosing the tool leaves its button released (the money button, whose press
  // only offers the pieces).
  bool StaysReleased = false;
};

// What stowing does to the tool's sprite in use while the tool has not just placed it.
enum class SpriteStowing : std::uint8_t { Untouched, Park, SaveHomeAndPark };

// A sprite of the tool: its drag step, stowing and step rule, and what the tool does after
// the sprite was dragged or released.
struct ToolSprite {
  QStringView Name;
  InputProcedure Drag = nullptr; // one drag step of the sprite; nullptr: it is not dragged
  SpriteStowing Stowing = SpriteStowing::Untouched;
  std::optional<StepItem> Step{}; // how the step buttons move it; empty: by its own rule or not
  // After a drag step: the tool redraws the board itself; nullptr: one quick redraw.
  ToolProcedure Dragged = nullptr;
  // After a release: the tool redraws the board itself and says so; nullptr or false: the
  // release's own redraw.
  bool (*Released)() = nullptr;
  // After the step buttons moved the sprite: the tool redraws; nullptr: the step's own rule.
  ToolProcedure Stepped = nullptr;
  // Stowing while this sprite is in use: the tool stows all its sprites its own way, handed
  // whether they keep their places (the curve's handles); nullptr: the rule above alone.
  void (*StowsAll)(bool keep) = nullptr;
  // The full refresh parks the sprite beside the sheet, with the others so marked, while one
  // of them or a mode with ParksCurveHandles is in use (the curve's handles).
  bool ParkedBesideSheet = false;
  // The rules of the page rulers, segment markers, guide rulers, tape measures, set square
  // and compass that the shared drags, steps, stowing, refresh and zoom asked by name:
  // The step buttons move the sprite by the tool's own rule, which redraws; nullptr: by Step.
  void (*StepsItself)(shell::BoardSprite &sprite, StepDirection d, int step) = nullptr;
  // The move to the last click (x, y) by the tool's own rule; nullptr: its top-left corner there.
  void (*MovedToClick)(shell::BoardSprite &sprite, float x, float y) = nullptr;
  // A press on the board while the sprite is in use sets the tool's cursor; nullptr: unchanged.
  ToolProcedure PressCursor = nullptr;
  // One of a pair (the segment markers): while one is in use, stowing saves the homes of both
  // and parks both, and the full refresh moves both right of the sheet and back.
  bool ParkedWithPartner = false;
  // Run by every stowing and every full refresh (before its parking) on the sprite wherever it
  // stands, whichever sprite is in use (the tape measures); nullptr: nothing.
  void (*Stowed)(shell::BoardSprite &sprite) = nullptr;
  void (*ParkedForCache)(shell::BoardSprite &sprite) = nullptr;
  // The View menu item that shows the sprite in every mode (the guide rulers): the full
  // refresh parks it while another sprite is in use, and a zoom keeps its home; 0: none.
  int ShownByMenuItem = 0;
  // After a full refresh while the sprite is in use, the tool redraws itself (the compass's
  // rays); nullptr: the quick redraw its row asks for.
  ToolProcedure Refreshed = nullptr;
  // The boxes' hooks (text box, picture box, calculation boxes, Actionbox, money box):
  // A press on the sprite in use: the box is grabbed (or its corner, to resize it); nullptr:
  // the press only picks it.
  void (*Pressed)(const shell::BoardSprite &sprite, const BoardInput &input) = nullptr;
  // After a resize step of the box: the tool redraws itself; nullptr: the board is redrawn and
  // the text editor put under the box.
  ToolProcedure Resized = nullptr;
  // The quick redraw drew the sprite in use: what the tool draws over it; nullptr: nothing.
  void (*Shown)(const shell::BoardSprite &sprite) = nullptr;
  // Stowing takes the sprite in use from where the tool left it (before it is parked);
  // nullptr: nothing more.
  void (*StowedInUse)(const shell::BoardSprite &sprite) = nullptr;
  // "Abbrechen" drops the box sprite in use (the current sprite, with a picture): the tool lets
  // it go; nullptr: the object taken into the tool is released (except on a script page).
  void (*Dropped)(shell::BoardSprite &sprite) = nullptr;
  // A press of the object search leaves no sprite in use while this one is.
  bool LetGoBySearch = false;
};

// A tool's procedure that takes a drawn object of a kind it reopens back into the tool (the
// hammer, "Objekt bearbeiten"): it reads the record into the tool's settings and starts the
// tool with the record kept hidden (StartToolKeepingReopenedObject); true when the tool is in
// use afterwards, false when it could not start (the record is then shown and released).
using ReopenProcedure = bool (*)(const shell::DrawingObject &record);

// The drawn objects a tool reopens: their kinds and its procedure.
struct ReopenedObjects {
  std::span<const std::uint8_t> Kinds{};
  ReopenProcedure Reopen = nullptr;
};

// The kinds of a tool's table of the kinds it reopens (rows with a Kind), for its descriptor.
template <typename Row, std::size_t N>
consteval std::array<std::uint8_t, N> KindsOfRows(const Row (&rows)[N]) {
  std::array<std::uint8_t, N> kinds{};
  for (std::size_t i = 0; i < N; ++i) {
    kinds[i] = rows[i].Kind;
  }
  return kinds;
}

// A control of the tool's option panel and what a change of it runs.
struct ToolControl {
  int Control;
  ToolProcedure Changed;
};

struct ToolDescriptor {
  std::string_view Name;
  std::span<const ToolRow> Modes{};
  std::span<const ToolButton> Buttons{};
  std::span<const int> OptionPanels{};
  std::span<const ToolSprite> Sprites{};
  std::span<const ToolControl> PanelControls{};
  // What the tool does with its own objects that the search found.
  std::span<const FoundObjectRule> FoundObjects{};
  // The drawn objects it takes back for editing.
  ReopenedObjects Reopens{};
};

// Every registered tool, in the order of tool_registry.cpp.
std::span<const ToolDescriptor *const> RegisteredTools();

// The shared tables, built once from the registered tools.
// Every tool button, the option panels a tool shows.
std::span<const ToolButton> ToolButtons();
std::span<const int> OptionPanels();
// Every tool's panel controls.
std::span<const ToolControl> ToolPanelControls();
// The button's entry, or nullptr for a number that is no tool button.
const ToolButton *FindToolButton(int button);
// The rule of a tool's sprite, or nullptr for a name no tool owns.
const ToolSprite *FindToolSprite(QStringView name);
// Which of an entry's rules answers. Ordinarily the entry's plain rule (EditedInGroupMove
// false). While the tool in use moves found series (the eraser's group move) a rule marked
// EditedInGroupMove outranks it: a found line of a series opens its series for moving, not
// the line in the tool that made it; the plain rule answers only where no tool has one.
enum class FoundRulePrecedence : std::uint8_t { PlainOnly, GroupMoveFirst };
// The tools' rule for the finds of an entry of the object-kind combo by that precedence, or
// nullptr.
const FoundObjectRule *FindFoundObjectRule(int entry,
                                           FoundRulePrecedence precedence = FoundRulePrecedence::PlainOnly);
// The procedure of the tool that reopens an object kind, among the registered tools or the
// ones given, or nullptr: no tool reopens it.
ReopenProcedure FindReopening(std::uint8_t kind,
                              std::span<const ToolDescriptor *const> tools = RegisteredTools());
// Starts the tool of a tool button by its starter, as a tool that hands the board over to
// another does (the money box to the eraser); a button without a starter on the board does
// nothing.
void StartToolOfButton(int button);

} // namespace board
