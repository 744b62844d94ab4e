#pragma once
// Balloon tool tips of the main window's controls: a text, and above it an optional title
// with its icon (an image number, or runtime::ToolTipInfo for the information icon).
#include <QString>
#include <QStringList>

class QFontMetrics;

namespace shell {

// Texts wider than this wrap onto further lines.
inline constexpr int kToolTipMaxWidth = 180;

// The tool tip of `control`. `parent` names the window the tip belongs to; the main window
// passes 0. An empty title gives a tip with the text alone and no icon. Line feeds in the
// text start new lines, with a title as without; an "&" is shown as it is; a line wider than
// kToolTipMaxWidth pixels wraps at the spaces between words.
void SetToolTipText(int parent, int control, const QString &text, const QString &title, int icon);

// The lines a tip shows for `text` in a font of these metrics: one per line feed, each
// wrapped at spaces to at most `maxWidth` pixels (a single word wider than that keeps its
// own line).
QStringList ToolTipLines(const QString &text, const QFontMetrics &metrics, int maxWidth = kToolTipMaxWidth);

} // namespace shell
