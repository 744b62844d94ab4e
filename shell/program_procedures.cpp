#include "shell/program_procedures.h"

#include "runtime/core/seams.h"

#include <utility>

namespace shell {

namespace {

ProgramProcedures &Installed() {
  static ProgramProcedures procedures;
  return procedures;
}

} // namespace

void InstallProgramProcedures(ProgramProcedures procedures) {
  Installed() = std::move(procedures);
}

void ResetProgramProcedures() {
  Installed() = {};
}

void BuildMinimalMenu() {
  if (const auto &procedure = Installed().BuildMinimalMenu) {
    procedure();
  } else {
    runtime::NotBuilt("BuildMinimalMenu");
  }
}

void BuildFullWorksheetMenu() {
  if (const auto &procedure = Installed().BuildFullWorksheetMenu) {
    procedure();
  } else {
    runtime::NotBuilt("BuildFullWorksheetMenu");
  }
}

} // namespace shell
