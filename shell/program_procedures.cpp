/*
 * Keeps one process-wide table of callbacks and passes each call on to its entry. Each forwarder
 * tests its own entry when called, so a partly filled table works: filled entries run, empty ones
 * only record their name.
 */
#include "shell/program_procedures.h"

#include "runtime/core/seams.h"

#include <utility>

namespace shell {

namespace {

// The table is built on the first call, so it exists however early a procedure is installed or
// asked for.
ProgramProcedures &Installed() {
  static ProgramProcedures procedures;
  return procedures;
}

// A procedure asked for before the top layer installed it (a subsystem's tests run
// without the top layer) records its name as a seam that was passed through.
void NotInstalled(const char *name) {
  runtime::NotInstalled(name);
}

} // namespace

void InstallProgramProcedures(ProgramProcedures procedures) {
  // The whole table is replaced, not merged: installing a set with only EnterIdleMode filled
  // empties the other eleven entries.
  Installed() = std::move(procedures);
}

void ResetProgramProcedures() {
  Installed() = {};
}

void BuildMinimalMenu() {
  // The reference names the table's own entry, not a copy. A procedure must therefore not install
  // or reset the table while it runs, as that would replace the function object being executed.
  // The same holds for the forwarders below.
  if (const auto &procedure = Installed().BuildMinimalMenu) {
    procedure();
  } else {
    NotInstalled("BuildMinimalMenu");
  }
}

void BuildFullWorksheetMenu() {
  if (const auto &procedure = Installed().BuildFullWorksheetMenu) {
    procedure();
  } else {
    NotInstalled("BuildFullWorksheetMenu");
  }
}

void EnterIdleMode() {
  if (const auto &procedure = Installed().EnterIdleMode) {
    procedure();
  } else {
    NotInstalled("EnterIdleMode");
  }
}

void LayoutScriptPages() {
  if (const auto &procedure = Installed().LayoutScriptPages) {
    procedure();
  } else {
    NotInstalled("LayoutScriptPages");
  }
}

void ReleaseEditedObject() {
  if (const auto &procedure = Installed().ReleaseEditedObject) {
    procedure();
  } else {
    NotInstalled("ReleaseEditedObject");
  }
}

void HideStepMoveControls() {
  if (const auto &procedure = Installed().HideStepMoveControls) {
    procedure();
  } else {
    NotInstalled("HideStepMoveControls");
  }
}

void CommitScriptElement(int mode) {
  if (const auto &procedure = Installed().CommitScriptElement) {
    procedure(mode);
  } else {
    // The mode is dropped here; the seam records only the name.
    NotInstalled("CommitScriptElement");
  }
}

void DrawTextboxPreview() {
  if (const auto &procedure = Installed().DrawTextboxPreview) {
    procedure();
  } else {
    NotInstalled("DrawTextboxPreview");
  }
}

void StartTextboxTool() {
  if (const auto &procedure = Installed().StartTextboxTool) {
    procedure();
  } else {
    NotInstalled("StartTextboxTool");
  }
}

void RefreshBoardFull() {
  if (const auto &procedure = Installed().RefreshBoardFull) {
    procedure();
  } else {
    NotInstalled("RefreshBoardFull");
  }
}

void BuildWorksheetMenuForGrade() {
  if (const auto &procedure = Installed().BuildWorksheetMenuForGrade) {
    procedure();
  } else {
    NotInstalled("BuildWorksheetMenuForGrade");
  }
}

void ShowTextCalcToolbar() {
  if (const auto &procedure = Installed().ShowTextCalcToolbar) {
    procedure();
  } else {
    NotInstalled("ShowTextCalcToolbar");
  }
}

} // namespace shell
