#pragma once
// The progress label of the splash window during the start-up and the closing sequence.
#include <QString>
#include <QStringList>

namespace shell::program {

// The percentages the start-up shows after "Laderoutinen 00 %", in order.
enum class StartUpProgress : int {
  DisplayScale = 10,
  StartValues = 30,
  FirstFont = 40,
  SecondFont = 50,
  PersonalSettings = 60,
  MainWindow = 70,
  ToolWindows = 80,
  Done = 100,
};

// The percentages of the closing sequence, in order.
enum class ClosingProgress : int {
  Begun = 10,
  PersonalDataSaved = 30,
  WorksheetSaved = 50,
  FirstFontRemoved = 90,
  Done = 100,
};

// Shows "Laderoutinen NN %" or "Schließen wird vorbereitet: NN %" in the progress label;
// without the splash window the text goes nowhere.
void ShowProgress(StartUpProgress step);
void ShowProgress(ClosingProgress step);

// The progress texts shown since the last ForgetProgressShown, oldest first (tests).
QStringList ProgressShown();
void ForgetProgressShown();

} // namespace shell::program
