/*
 * Fills the forwarders' table with this layer's own functions and one from the worksheet
 * subsystem.
 */
#include "shell/program/program_procedures_install.h"

#include "shell/program/idle_mode.h"
#include "shell/program/worksheet_menus.h"
#include "shell/program_procedures.h"
#include "worksheet/edited_object.h"

namespace shell::program {

void InstallProgramProcedures() {
  // Fields not named here stay empty, so their forwarders only record a seam.
  shell::InstallProgramProcedures({
      .BuildMinimalMenu = &BuildMinimalMenu,
      .BuildFullWorksheetMenu = &BuildFullWorksheetMenu,
      .EnterIdleMode = &EnterIdleMode,
      .ReleaseEditedObject = &worksheet::ReleaseEditedObject,
      .HideStepMoveControls = &HideStepMoveControls,
  });
}

} // namespace shell::program
