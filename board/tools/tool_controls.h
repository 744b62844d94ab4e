#pragma once
// The tools' short hands for the controls of their panels: each does nothing when the control
// does not exist (tests build only part of the main window), and a missing control reads as 0.
#include "runtime/controls.h"
#include "runtime/core/text.h"

#include <QString>
#include <QtGlobal>

namespace board::toolcontrols {

inline bool Valid(int control) {
  return runtime::IsControlValid(control);
}

// A spin's whole number.
inline int SpinNumber(int spin) {
  return Valid(spin) ? static_cast<int>(runtime::ParseInteger(runtime::GetControlText(spin))) : 0;
}

inline void Show(int control, bool shown = true) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, !shown);
  }
}

inline void Enable(int control, bool enabled = true) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlDisabled(control, !enabled);
  }
}

inline void ShowAndEnable(int control) {
  Show(control);
  Enable(control);
}

inline void SetState(int control, qint64 state) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlState(control, state);
  }
}

inline qint64 StateOf(int control) {
  return runtime::IsControlValid(control) ? runtime::GetControlState(control) : 0;
}

inline void SetText(int control, const QString &text) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlText(control, text);
  }
}

} // namespace board::toolcontrols
