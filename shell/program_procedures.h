#pragma once
// The procedures of the program's top layer (app: the main window, its menus, the
// event loop) that the subsystems below it call. The top layer sees every subsystem, so the
// subsystems cannot link it; they call these forwarders instead, and the top layer installs
// the procedures once at start-up. A procedure not installed records its seam and does
// nothing, so a subsystem's tests run without the top layer.
#include <functional>

namespace shell {

struct ProgramProcedures {
  std::function<void()> BuildMinimalMenu;
  std::function<void()> BuildFullWorksheetMenu;
  std::function<void()> EnterIdleMode;
  std::function<void()> LayoutScriptPages;
  std::function<void()> ReleaseEditedObject;
  std::function<void()> HideStepMoveControls;
  std::function<void(int)> CommitScriptElement;
  std::function<void()> DrawTextboxPreview;
  std::function<void()> StartTextboxTool;
  std::function<void()> RefreshBoardFull;
  std::function<void()> BuildWorksheetMenuForGrade;
  std::function<void()> ShowTextCalcToolbar;
};

// Replaces the installed procedures (tests install doubles; an empty entry falls back to
// the seam).
void InstallProgramProcedures(ProgramProcedures procedures);
// Back to nothing installed.
void ResetProgramProcedures();

// Forwarders, named as the procedures they reach.
void BuildMinimalMenu();
void BuildFullWorksheetMenu();
void EnterIdleMode();
void LayoutScriptPages();
void ReleaseEditedObject();
void HideStepMoveControls();
void CommitScriptElement(int mode);
void DrawTextboxPreview();
void StartTextboxTool();
void RefreshBoardFull();
void BuildWorksheetMenuForGrade();
void ShowTextCalcToolbar();

} // namespace shell
