/*
 * Tears the runtime down in one fixed order. For tests it also clears scripts, handlers and held
 * buttons: a scenario and an open drawing end first, then the same end routine runs.
 */
#include "runtime/runtime_end.h"

#include "runtime/core/numbered.h"
#include "runtime/core/seams.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/end_requests.h"
#include "runtime/event_injection.h"
#include "runtime/events.h"
#include "runtime/first_need.h"
#include "runtime/menu_registry.h"
#include "runtime/printing.h"
#include "runtime/scenario.h"
#include "runtime/standard_dialog_texts.h"
#include "runtime/window_registry.h"
#include "runtime/windows.h"

#include <QCoreApplication>

namespace runtime {

void EndRuntime() {
  NoteRuntimeEnded();
  ForgetFirstNeeds();
  AbortPrintJob();
  DisposeAllMenus();
  for (const int window : AppWindowNumbers()) {
    CloseAppWindow(window);
  }
  // Objects given to deleteLater go only when their event is delivered, and no event loop need run
  // after this. Without an application object there is nothing to deliver.
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ClearEventQueue();
  UnloadStandardDialogTexts();
}

void ResetRuntimeForTests() {
  StopScenario();
  SetScenarioDefaults({});
  if (IsDrawing()) {
    EndDrawing();
  }
  EndRuntime();
  ReleaseInjectedButtons();
  ResetDialogScript();
  SetUnansweredDialogHandler(nullptr);
  SetUnknownNumberHandler(nullptr);
  ClearSeamsHit();
}

} // namespace runtime
