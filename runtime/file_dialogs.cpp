// The open, save and folder dialogs.
#include "runtime/core/paths.h"
#include "runtime/dialog_stacking.h"
#include "runtime/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <algorithm>

namespace runtime {

namespace {

// An empty folder stays empty, because callers read it as "cancelled"; adding the slash would turn
// it into the root folder.
QString WithTrailingSeparator(const QString &folder) {
  return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The path the user chose in the dialog, empty when cancelled.
QString ChosenPath(QFileDialog &dialog) {
  // Must come before exec(), which does not return until the dialog is closed.
  OpenAboveWindowsKeptOnTop(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return {};
  }
  return NormaliseSeparators(dialog.selectedFiles().front());
}

// `chosenPattern` receives the pattern pair left chosen: the scripted one when the answer
// names one that the dialog offers, else the one shown first.
QString AskForFile(const QString &kind, QFileDialog::AcceptMode mode, const QString &title,
                   const QString &defaultPath, const QString &patterns, int pattern, int &chosenPattern) {
  const QStringList filters = NameFiltersOf(patterns);
  chosenPattern = pattern;
  // A scripted answer ends the call before a dialog is created. An answer that cannot be parsed or
  // has no path becomes the empty string, the same as a cancelled dialog. A pattern number outside
  // the offered filters is ignored while the path still counts: with two filters, "a.txt|5" gives
  // a.txt and leaves chosenPattern at the value passed in.
  if (const auto scripted = ScriptedResult({kind, title, defaultPath}, QString(), [&](const QString &answer) {
        QString path;
        int scriptedPattern = -1;
        if (!ParseFileAnswer(answer, path, scriptedPattern) || path.isEmpty()) {
          return QString();
        }
        if (scriptedPattern >= 0 && scriptedPattern < filters.size()) {
          chosenPattern = scriptedPattern;
        }
        return ScriptedAnswerPath(path);
      })) {
    return *scripted;
  }
  QFileDialog dialog(nullptr, title);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // An index outside the list falls back to the first filter.
    dialog.selectNameFilter(filters.value(pattern, filters.front()));
  }
  const QString start = NormaliseSeparators(defaultPath);
  const QFileInfo info(start);
  // An existing folder is opened as it is. Any other path is split: its folder is opened only if
  // it exists, but its file name is proposed in either case.
  if (!start.isEmpty() && info.isDir()) {
    dialog.setDirectory(start);
  } else if (!start.isEmpty()) {
    if (!info.path().isEmpty() && info.dir().exists()) {
      dialog.setDirectory(info.dir());
    }
    dialog.selectFile(info.fileName());
  }
  const QString chosen = ChosenPath(dialog);
  // The index in filters equals the number of the pattern pair. This also runs after a cancelled
  // dialog. With no filters, indexOf gives -1 and the caller's number stays.
  if (const qsizetype selected = filters.indexOf(dialog.selectedNameFilter()); selected >= 0) {
    chosenPattern = static_cast<int>(selected);
  }
  return chosen;
}

} // namespace

// cleanPath resolves "." and ".." and drops a trailing slash, which is why AskForFolder puts one
// back afterwards.
QString ScriptedAnswerPath(const QString &answer) {
  return QDir::cleanPath(QDir::current().absoluteFilePath(NormaliseSeparators(answer)));
}

// Splits at the last bar, so a path may contain bars itself: "a|b|1" gives path "a|b" and pattern
// 1. Without a bar the whole text is the path and pattern is -1. When the part after the bar is
// not a number the result is false, with path already set and pattern at -1.
bool ParseFileAnswer(const QString &text, QString &path, int &pattern) {
  const qsizetype bar = text.lastIndexOf(QLatin1Char('|'));
  path = bar < 0 ? text : text.left(bar);
  pattern = -1;
  if (bar < 0) {
    return true;
  }
  const QString number = text.mid(bar + 1).trimmed();
  // toInt alone would accept a sign, so "+2" and "-1" are ruled out here; its ok flag catches
  // numbers too large for an int.
  const bool digitsOnly =
      !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
  bool ok = false;
  const int value = number.toInt(&ok);
  if (!digitsOnly || !ok) {
    return false;
  }
  pattern = value;
  return true;
}

QStringList NameFiltersOf(const QString &patterns) {
  const QStringList parts = patterns.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString wildcards = parts[i + 1];
    wildcards.replace(QLatin1Char(';'), QLatin1Char(' '));
    wildcards = wildcards.simplified();
    const QString label = parts[i].trimmed();
    const QString shown = QStringLiteral("(%1)").arg(wildcards);
    // Qt reads the patterns from the last parentheses, so a label that shows them already
    // ("Brettolo (*.smz)") is taken as it is.
    filters.append(label.endsWith(shown) ? label : QStringLiteral("%1 %2").arg(label, shown).trimmed());
  }
  return filters;
}

QString AskForOpenFile(const QString &title, const QString &defaultPath, const QString &patterns,
                       int pattern) {
  int chosenPattern = pattern;
  return AskForFile(QStringLiteral("open"), QFileDialog::AcceptOpen, title, defaultPath, patterns, pattern,
                    chosenPattern);
}

QString AskForSaveFile(const QString &title, const QString &defaultPath, const QString &patterns, int pattern,
                       int *chosenPattern) {
  int chosen = pattern;
  const QString path = AskForFile(QStringLiteral("save"), QFileDialog::AcceptSave, title, defaultPath,
                                  patterns, pattern, chosen);
  // Written after a cancelled dialog too, so the returned path is what tells whether a file was
  // chosen.
  if (chosenPattern != nullptr) {
    *chosenPattern = chosen;
  }
  return path;
}

QString AskForFolder(const QString &title, const QString &startFolder) {
  if (const auto scripted = ScriptedResult(
          {QStringLiteral("folder"), title, startFolder}, QString(), [](const QString &answer) {
            // The empty answer is tested first, since an empty path would resolve to the current
            // folder instead of meaning "cancelled".
            return answer.isEmpty() ? QString() : WithTrailingSeparator(ScriptedAnswerPath(answer));
          })) {
    return *scripted;
  }
  QFileDialog dialog(nullptr, title, NormaliseSeparators(startFolder));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  const QString chosen = ChosenPath(dialog);
  return chosen.isEmpty() ? QString() : WithTrailingSeparator(chosen);
}

} // namespace runtime
