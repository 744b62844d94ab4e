#pragma once
// Starting other programs, never through a shell.
//
// RunExternalProgram takes what the program names: a web address ("http://", "https://",
// "mailto:", or "www." without a scheme) opens in the desktop's browser; the Windows
// calculator (any path ending in "calc.exe") starts the first calculator program found
// in PATH, or says in a message box that there is none; anything else is a file, which
// opens with the program the desktop associates with it.
#include <QString>
#include <QStringList>
#include <functional>

namespace runtime {

// Calculator programs searched for in PATH, in this order.
inline const QStringList kCalculatorPrograms = {
    QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
    QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"),
};

// Returns 1 when the program or opener started, else 0.
int RunExternalProgram(const QString &target);

// Starts the first calculator program found in PATH, without a shell; when there is none,
// a message box says so. 1 when a calculator started, else 0.
int StartCalculator();

// What RunExternalProgram hands to the system: a URL for the desktop's opener, or a
// program file with its arguments.
struct ExternalLaunch {
  enum class Kind { OpenUrl, StartProgram };
  Kind Kind = Kind::OpenUrl;
  QString Target; // the URL (file:// for files) or the program's path
  QStringList Arguments;
};

// Tests and scenarios: launches go to the recorder instead of the system; its result is
// the launch's success. An empty function hands them to the system again.
void SetExternalLaunchRecorder(std::function<bool(const ExternalLaunch &)> recorder);

} // namespace runtime
