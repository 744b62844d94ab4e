#include "shell/tool_tips.h"

#include "runtime/controls.h"

namespace shell {

void SetToolTipText(int /*parent*/, int control, const QString &text, const QString &title, int icon) {
  runtime::SetControlToolTipWithTitle(control, text, title, icon);
}

} // namespace shell
