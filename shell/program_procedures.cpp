#include "shell/program_procedures.h"

#include "runtime/core/seams.h"

#include <utility>

namespace shell {

namespace {

ProgramProcedures &Installed() {
  static ProgramProcedures procedures;
  return procedures;
}

void Call(const std::function<void()> &procedure, const char *name) {
  if (procedure) {
    procedure();
  } else {
    runtime::NotBuilt(name);
  }
}

} // namespace

void InstallProgramProcedures(ProgramProcedures procedures) {
  Installed() = std::move(procedures);
}

void ResetProgramProcedures() {
  Installed() = {};
}

void BuildMinimalMenu() {
  Call(Installed().BuildMinimalMenu, "BuildMinimalMenu");
}

void BuildFullWorksheetMenu() {
  Call(Installed().BuildFullWorksheetMenu, "BuildFullWorksheetMenu");
}

} // namespace shell
