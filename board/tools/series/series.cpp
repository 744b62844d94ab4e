/*
 * Starts the three series tools through one shared routine, StartSeriesTool, fed by a constant
 * record per tool. The routine either confirms a tool that is already running or resets the shared
 * tool state, switches the work mode and sets up the controls, instruction text, markers and help
 * page. The order counts: the general reset comes before the new mode is written, and the gesture
 * reset after it, because it is chosen by that mode. Drawing and storing the segments happen
 * elsewhere.
 */
#include "board/tools/series/series.h"

#include "arithmetic/written_host.h"
#include "board/board_globals.h"
#include "board/line_type_combo.h"
#include "board/object_control_window.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/series/series_settings.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/status_bar.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <QStringList>
#include <array>
#include <optional>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace S = LineTypeStates;
using shell::Globals;

constexpr qint64 kPressed = 1;
constexpr qint64 kReleased = 0;
constexpr int kIconField = 0;

// What the three starters differ in.
struct SeriesToolStart {
  // Serves twice: IsToolInUse checks it to recognise a repeated click, and a fresh start writes it
  // to the global work mode.
  std::uint8_t WorkMode;
  int Button;
  int StatusImage;
  std::optional<help::HelpPlace> HelpPage; // the single lines have none
  bool ShowsSeriesPanel;
  // A plain pointer with a count, because the text arrays differ in length (12, 11 and 14 lines)
  // and so in type. The arrays have static storage, so the pointer stays valid for the whole run.
  const char *const *Lines;
  std::size_t LineCount;
};

// Label texts: the heading and the line that discards the action are each followed by an
// empty line.
constexpr std::array kLineSeriesLines{"L I N I E N S E R I E:",
                                      "",
                                      "Den Cursor in den gewünschten Bereich setzen.",
                                      "Linke Mousetaste drücken und Mouse bewegen.",
                                      "Am gewünschten Ende die Mousetaste loslassen.",
                                      "Jetzt wieder linke Mousetaste gedrückt halten",
                                      "und neue Linie ziehen usw.",
                                      "Das Linienende ist gleich neuer Linienanfang.",
                                      "Sind alle Linien fertig, dann entweder",
                                      "Aktion verwerfen per Klick auf [Abbrechen]",
                                      "",
                                      "Dauerhaftes speichern per Klick auf den Schalter [Übernehmen]."};
// Unlike the two connected series, this text has no line saying that a segment's end is the next
// one's start.
constexpr std::array kSingleLinesLines{"E I N Z E L L I N I E N:",
                                       "",
                                       "Den Cursor in den gewünschten Bereich setzen.",
                                       "Linke Mousetaste drücken und Mouse bewegen.",
                                       "Am gewünschten Ende die Mousetaste loslassen.",
                                       "Jetzt wieder linke Mousetaste gedrückt halten",
                                       "und neue Linie ziehen usw.",
                                       "Sind alle Linien fertig, dann entweder",
                                       "Aktion verwerfen per Klick auf den Schalter [Abbrechen]",
                                       "",
                                       "Dauerhaftes speichern per Klick auf den Schalter [Übernehmen]."};
// Describes two drags per segment: the first places the straight line, the second bends it.
constexpr std::array kCurveSeriesLines{"K U R V E N S E R I E:",
                                       "",
                                       "Den Cursor in den gewünschten Bereich setzen.",
                                       "Linke Mousetaste drücken = Beginn der Linie.",
                                       "Mouse bewegen = Linie wird positioniert.",
                                       "Am gewünschten Ende die Mousetaste loslassen.",
                                       "Jetzt wieder linke Mousetaste gedrückt halten",
                                       "und die gerade Linie biegen.",
                                       "Wenn angepasst, die Mousetaste loslassen.",
                                       "Das Linienende ist gleich neuer Linienanfang.",
                                       "Sind alle Linien fertig, dann entweder",
                                       "Aktion verwerfen per Klick auf [Abbrechen]",
                                       "",
                                       "Dauerhaftes speichern per Klick auf den Schalter [Übernehmen]."};

const SeriesToolStart kLineSeriesStart{
    M::LineSeries, C::LineSeriesButton,     shell::ImageNumbers::LineOblique, help::HelpPlace::LineSeriesTool,
    true,          kLineSeriesLines.data(), kLineSeriesLines.size()};
// Single lines are not a connected figure, so the panel that goes with closing an object stays out
// of their start.
const SeriesToolStart kSingleLinesStart{
    M::SingleLines, C::SingleLineButton,      shell::ImageNumbers::LineOblique, std::nullopt,
    false,          kSingleLinesLines.data(), kSingleLinesLines.size()};
const SeriesToolStart kCurveSeriesStart{
    M::CurveSeries, C::CurveSeriesButton,     shell::ImageNumbers::Curve, help::HelpPlace::CurveSeriesTool,
    true,           kCurveSeriesLines.data(), kCurveSeriesLines.size()};

// The step-move controls of the object-control window that a series shows.
constexpr std::array kStepControls{C::ObjectControlApplyButton,
                                   C::StepMoveLeft,
                                   C::StepMoveUp,
                                   C::StepMoveDown,
                                   C::StepMoveRight,
                                   C::StepLabel,
                                   C::StepThirtyButton,
                                   C::StepOneButton,
                                   C::StepWidthLabel,
                                   C::StepSpin};
constexpr std::array kStepButtons{C::PreviousStepButton, C::FirstStepButton, C::NextStepButton,
                                  C::LastStepButton};

using toolcontrols::Enable;
using toolcontrols::Show;
using toolcontrols::ShowAndEnable;

// Takes one of two paths. If the tool's mode is already in use, it presses the button and shows
// the help page again; otherwise it does the full start. Controls whose presence is not certain
// are checked with IsControlValid before they are touched.
void StartSeriesTool(const SeriesToolStart &tool) {
  shell::RestrictMenusForTool();
  if (IsToolInUse(tool.WorkMode)) {
    if (runtime::IsControlValid(tool.Button)) {
      runtime::SetControlState(tool.Button, kPressed);
    }
    if (tool.HelpPage) {
      help::ShowHelpPageOf(*tool.HelpPage);
    }
    // Leaving here keeps a series under construction: the resets of the tool state, markers and
    // gesture below are not reached.
    return;
  }
  arithmetic::WrittenHost().CloseArithmeticInput();
  ResetToolState();
  Globals.ToolStepUndo = 1;
  SelectToolButton(tool.Button);
  Globals.WorkMode = tool.WorkMode;
  ShowAndEnable(C::LineStyleCombo);
  ShowAndEnable(C::ColourButton);
  // The width fields matter just for the adjustable line type. Show and Enable both get the flag,
  // so with another type selected the fields are hidden and disabled rather than left over from an
  // earlier tool.
  const bool adjustable = SeriesLineTypeState() == S::Adjustable;
  Show(C::LineWidthWhole, adjustable);
  Enable(C::LineWidthWhole, adjustable);
  Show(C::LineWidthTenths, adjustable);
  Enable(C::LineWidthTenths, adjustable);
  Globals.ActiveSpriteName.clear();
  shell::EnableCommonMenuItems();

  QStringList lines;
  for (std::size_t line = 0; line < tool.LineCount; ++line) {
    // The texts contain umlauts, which take two bytes in UTF-8; a Latin-1 conversion would turn
    // each into two wrong characters.
    lines.append(QString::fromUtf8(tool.Lines[line]));
  }
  if (runtime::IsControlValid(C::InstructionLabel)) {
    // An empty entry in the array becomes a blank line, since joining puts a line break on both
    // sides of it.
    runtime::SetControlText(C::InstructionLabel, lines.join(QLatin1Char('\n')));
    runtime::SetControlHidden(C::InstructionLabel, false);
  }

  // Both markers go back to their default, so the first segment does not pick up an end point left
  // by an earlier tool.
  MarkerFrom = {};
  MarkerTo = {};
  // Needs the new WorkMode set above; called before that assignment, it would be given the
  // previous tool's mode.
  ResetToolGesture(Globals.WorkMode);
  if (runtime::IsControlValid(C::RulerSwitchButton)) {
    runtime::SetControlState(C::RulerSwitchButton, kReleased);
  }
  // Hide first, then show the series' own selection. Swapped, the hide could take away controls
  // that were just shown.
  shell::HideStepMoveControls();
  ShowObjectControls(kStepControls);
  for (const int control : kStepButtons) {
    // These buttons are just enabled here; their visibility is not changed.
    Enable(control);
  }
  // For the connected series this shows the same three controls that CommitSeriesLines hides again
  // for a closable figure. A new tool with a closable figure should keep the two in step.
  if (tool.ShowsSeriesPanel) {
    Show(C::ObjectFillPanel);
    Show(C::CloseObjectButton);
    Show(C::ObjectFillChoices);
  }
  if (runtime::IsControlValid(C::StatusBar)) {
    runtime::SetStatusFieldImage(C::StatusBar, kIconField, tool.StatusImage);
  }
  if (tool.HelpPage) {
    help::ShowHelpPageOf(*tool.HelpPage);
  }
}

} // namespace

void StartLineSeriesTool() {
  StartSeriesTool(kLineSeriesStart);
}

void StartSingleLinesTool() {
  StartSeriesTool(kSingleLinesStart);
}

void StartCurveSeriesTool() {
  StartSeriesTool(kCurveSeriesStart);
}

} // namespace board
