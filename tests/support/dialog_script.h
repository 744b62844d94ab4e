#pragma once
// Test fixture: every dialog is answered from the script; a dialog without an answer
// fails the test with its title and text. Unused answers fail the test too.
#include "runtime/dialogs.h"

#include <gtest/gtest.h>

namespace testsupport {

class ScriptedDialogs {
public:
  ScriptedDialogs() {
    runtime::ResetDialogScript();
    runtime::SetDialogScriptMode(true);
    runtime::SetUnansweredDialogHandler([](const runtime::DialogRecord &d) {
      ADD_FAILURE() << "unanswered " << d.Kind.toStdString() << " dialog \"" << d.Title.toStdString()
                    << "\": " << d.Text.toStdString();
    });
  }
  ~ScriptedDialogs() {
    EXPECT_EQ(runtime::PendingDialogAnswers(), 0) << "scripted dialog answers left unused";
    runtime::ResetDialogScript();
    runtime::SetUnansweredDialogHandler(nullptr);
  }
  ScriptedDialogs(const ScriptedDialogs &) = delete;
  ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;
};

} // namespace testsupport
