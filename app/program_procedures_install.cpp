/*
 * Fills the table of function pointers through which lower subsystems call up into the menus, tool
 * bars, worksheet and board.
 */
#include "app/program_procedures_install.h"

#include "app/idle_mode.h"
#include "app/tool_bar_switching.h"
#include "app/worksheet_menus.h"
#include "board/render/board_redraw.h"
#include "shell/program_procedures.h"
#include "worksheet/edited_object.h"
#include "worksheet/menu_choice.h"
#include "worksheet/script_elements.h"
#include "worksheet/script_layout.h"
#include "worksheet/text_box_tool.h"

namespace shell::program {

void InstallProgramProcedures() {
  // The qualified name matters: without shell:: the call would find this very function. Designated
  // initialisers must follow the order in which the structure declares its members, so a new
  // procedure goes in at its declared place.
  shell::InstallProgramProcedures({
      .BuildMinimalMenu = &BuildMinimalMenu,
      .BuildFullWorksheetMenu = &BuildFullWorksheetMenu,
      .EnterIdleMode = &EnterIdleMode,
      .LayoutScriptPages = &worksheet::LayoutScriptPages,
      .ReleaseEditedObject = &worksheet::ReleaseEditedObject,
      .HideStepMoveControls = &HideStepMoveControls,
      .CommitScriptElement = &worksheet::CommitScriptElement,
      .DrawTextboxPreview = &worksheet::DrawTextboxPreview,
      .StartTextboxTool = &worksheet::StartTextboxTool,
      .RefreshBoardFull = &board::RefreshBoardFull,
      .BuildWorksheetMenuForGrade = &worksheet::BuildWorksheetMenuForGrade,
      .ShowTextCalcToolbar = &ShowTextCalcToolbar,
  });
}

} // namespace shell::program
