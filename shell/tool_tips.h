#pragma once
// Balloon tool tips of the main window's controls: a text, and above it an optional title
// with its icon (an image number, or runtime::ToolTipInfo for the information icon).
#include <QString>

namespace shell {

// The tool tip of `control`. `parent` names the window the tip belongs to; the main window
// passes 0. An empty title gives a tip with the text alone and no icon. Line feeds in the
// text start new lines.
void SetToolTipText(int parent, int control, const QString &text, const QString &title, int icon);

} // namespace shell
