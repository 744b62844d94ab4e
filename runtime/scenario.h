#pragma once
// Scenario scripts: the test machinery that drives the program through its own event
// loop. When the environment variable BRETTOLO_SCENARIO names a script file, the first
// WaitForEvent starts reading it; the program's own code knows nothing of it. The script
// language is described in tests/tools/README.md.
//
// The script is read one line at a time whenever the event queue runs empty: a line that
// raises events (a click, a menu item, typed text, a canvas gesture, a close request)
// hands them to the program, which handles them before the next line is read; dialog
// answers wait in the scripted queue for the dialog they answer (a dialog that finds none
// reads the answer lines that follow at once); snapshots and dumps are taken at once. While a scenario runs,
// dialogs never open a window, external programs are not started (they are logged), and WaitForEvent never
// blocks.
#include <QString>
#include <QStringList>
#include <functional>

namespace runtime {

inline constexpr char kScenarioVariable[] = "BRETTOLO_SCENARIO";

// Exit codes of a program run by a scenario that went wrong.
constexpr int kScenarioScriptError = 3;
constexpr int kScenarioUnansweredDialog = 4;
constexpr int kScenarioNotEnded = 5;
constexpr int kScenarioUnknownNumber = 6;
// A line asked to press a control that no user could press (runtime/control_reach.h).
constexpr int kScenarioRefused = 7;

// The window and the canvas that lines naming none address ("type", "right", "close",
// "quit", "canvas", "snap canvas"). The program sets them (its main window and its
// drawing canvas) before its first wait for an event; without them such lines fail.
struct ScenarioDefaults {
  int Window = -1;
  int Canvas = -1;
};
void SetScenarioDefaults(const ScenarioDefaults &defaults);

// Starts the script named by BRETTOLO_SCENARIO once (at the first wait for an event or the
// first dialog, whichever comes first); does nothing without it. A script
// that goes wrong ends the process with one of the exit codes above and a message on
// the error output.
void StartScenarioFromEnvironment();
// Runs the script lines as the queue asks for them (tests call this directly). Instead of
// ending the process, a failure calls the end handler with the exit code and a message;
// the scenario then stops and WaitForEvent returns EventNone whenever the queue is empty.
// While a scenario runs, an operation on a number that holds no object ends it with
// kScenarioUnknownNumber (runtime/core/numbered.h).
void StartScenario(const QStringList &lines, std::function<void(int code, const QString &message)> onFailure);
// Stops a scenario started in-process and gives WaitForEvent back its blocking wait.
void StopScenario();
bool IsScenarioRunning();

// "dump NAME FILE" writes what the hook of that name returns into FILE. The program
// registers the hooks of its data (for example "objects"); built in are "controls" (every
// control with its kind, window, text, state, hidden and disabled flags), "dialogs" (the
// dialogs shown so far), "windows" (the windows shown and the active one), "launches" (the external programs
// asked for) and "seams" (the procedures not built yet that the program called, runtime/core/seams.h).
void RegisterScenarioDump(const QString &name, std::function<QString()> dump);

} // namespace runtime
