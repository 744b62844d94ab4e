#pragma once
// Scenario scripts: the test machinery that drives the program through its own event
// loop. When the environment variable BRETTOLO_SCENARIO names a script file, the first
// WaitForEvent starts reading it; the program's own code knows nothing of it. The script
// language is described in tests/tools/README.md.
#include <QString>
#include <functional>

namespace runtime {

inline constexpr char kScenarioVariable[] = "BRETTOLO_SCENARIO";

// Exit codes of a program run by a scenario that went wrong.
constexpr int kScenarioScriptError = 3;
constexpr int kScenarioUnansweredDialog = 4;
constexpr int kScenarioNotEnded = 5;

// Starts the script named by BRETTOLO_SCENARIO once; does nothing without it.
void StartScenarioFromEnvironment();
// Runs the script lines as the queue asks for them (tests call this directly).
void StartScenario(const QStringList &lines);
bool IsScenarioRunning();

// "dump NAME FILE" writes what the hook of that name returns into FILE. The program
// registers the hooks of its data (for example "objects").
void RegisterScenarioDump(const QString &name, std::function<QString()> dump);

} // namespace runtime
