#include "shell/program/program_procedures_install.h"

#include "shell/program/worksheet_menus.h"
#include "shell/program_procedures.h"

namespace shell::program {

void InstallProgramProcedures() {
  shell::InstallProgramProcedures({
      .BuildMinimalMenu = &BuildMinimalMenu,
      .BuildFullWorksheetMenu = &BuildFullWorksheetMenu,
  });
}

} // namespace shell::program
