/*
 * Breaks tip texts into lines that fit a pixel width. SetToolTipText gives the runtime a function
 * that calls ToolTipLines, which splits at line ends and has AppendWrapped fill each paragraph's
 * lines word by word.
 */
#include "shell/tool_tips.h"

#include "runtime/controls.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QToolTip>

namespace shell {

namespace {

constexpr QChar kLineFeed = u'\n';
constexpr QChar kSpace = u' ';

void AppendWrapped(const QString &paragraph, const QFontMetrics &metrics, int maxWidth, QStringList &lines) {
  QString line;
  for (const QString &word : paragraph.split(kSpace)) {
    const QString longer = line.isEmpty() ? word : line + kSpace + word;
    // With a limit of 180, a line of 150 that the next word would bring to 190 is closed at 150.
    // An empty line takes any word, however wide.
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > maxWidth) {
      lines.append(line);
      line = word;
    } else {
      line = longer;
    }
  }
  // An empty paragraph splits into one empty word, so blank lines survive.
  lines.append(line);
}

} // namespace

QStringList ToolTipLines(const QString &text, const QFontMetrics &metrics, int maxWidth) {
  // The pair comes first in the pattern, otherwise CR LF would count as two line ends.
  static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
  QStringList lines;
  for (const QString &paragraph : text.split(kLineEnd)) {
    AppendWrapped(paragraph, metrics, maxWidth, lines);
  }
  return lines;
}

void SetToolTipText(int /*parent*/, int control, const QString &text, const QString &title, int icon) {
  // The lines are made in the tip's font when the tip is first shown.
  runtime::SetControlToolTipWithTitle(control, text, title, icon, [](const QString &tipText) {
    return ToolTipLines(tipText, QFontMetrics(QToolTip::font())).join(kLineFeed);
  });
}

} // namespace shell
