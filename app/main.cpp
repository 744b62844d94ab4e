// The brettolo program: changes into its own folder, which holds everything it reads and
// writes, and runs the main program there.
#include "app/main_program.h"
#include "app/scenario_dumps.h"
#include "app/ways_out.h"
#include "runtime/core/files.h"
#include "runtime/end_requests.h"
#include "runtime/scenario.h"
#include "shell/numbers.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  runtime::SetWorkingFolder(QCoreApplication::applicationDirPath());
  // A signal or the session's end takes the close box's way out, without a question.
  runtime::WatchEndRequests();
  // The display lost, what can be saved without it is saved.
  runtime::SetDisplayLostHandler(shell::program::SaveWithoutTheDisplay);
  runtime::SetScenarioDefaults(
      {.Window = shell::WindowNumbers::Main, .Canvas = shell::ControlNumbers::BoardCanvas});
  shell::program::RegisterProgramScenarioDumps();
  return shell::program::MainProgram();
}
