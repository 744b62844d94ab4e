/*
 * Opens web addresses, files and a calculator on behalf of the program. A target is tested in a
 * fixed order: empty, web address, calculator, and last a file on disk. Each request that passes
 * its checks ends as one ExternalLaunch, which goes to the recorder if one is set and otherwise to
 * Qt. The recorder is the only state kept between calls. Results are 1 for a reported success and
 * 0 for everything else.
 */
#include "runtime/external_programs.h"

#include "runtime/dialogs.h"
#include "runtime/core/paths.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace runtime {

namespace {

const QString kCalculatorName = QStringLiteral("calc.exe");
const QString kNoCalculatorTitle = QStringLiteral("Taschenrechner");
const QString kNoCalculatorText =
    QStringLiteral("Es wurde kein Taschenrechner gefunden. Bitte einen Taschenrechner installieren "
                   "(zum Beispiel gnome-calculator oder kcalc).");

std::function<bool(const ExternalLaunch &)> &Recorder() {
  static std::function<bool(const ExternalLaunch &)> recorder;
  return recorder;
}

bool Launch(const ExternalLaunch &launch) {
  if (Recorder()) {
    return Recorder()(launch);
  }
  if (launch.Kind == ExternalLaunch::Kind::OpenUrl) {
    return QDesktopServices::openUrl(QUrl(launch.Target));
  }
  return QProcess::startDetached(launch.Target, launch.Arguments);
}

bool IsWebAddress(const QString &target) {
  static const QStringList kSchemes = {QStringLiteral("http://"), QStringLiteral("https://"),
                                       QStringLiteral("mailto:"), QStringLiteral("www.")};
  return std::any_of(kSchemes.begin(), kSchemes.end(),
                     [&](const QString &scheme) { return target.startsWith(scheme, Qt::CaseInsensitive); });
}

// Compares the whole last path section, so a name that merely ends in the same letters, such as
// "mycalc.exe", does not match.
bool IsCalculator(const QString &target) {
  const QString path = NormaliseSeparators(target);
  return path.section(QLatin1Char('/'), -1).compare(kCalculatorName, Qt::CaseInsensitive) == 0;
}

} // namespace

int StartCalculator() {
  for (const QString &name : kCalculatorPrograms) {
    const QString program = QStandardPaths::findExecutable(name);
    if (!program.isEmpty()) {
      // The first program found decides the result: if it fails to start, 0 is returned without
      // trying the next name or showing the message box.
      return Launch({ExternalLaunch::Kind::StartProgram, program, {}}) ? 1 : 0;
    }
  }
  ShowMessageBox(kNoCalculatorTitle, kNoCalculatorText, MessageOk | MessageIconInfo);
  return 0;
}

int RunExternalProgram(const QString &target) {
  const QString trimmed = target.trimmed();
  if (trimmed.isEmpty()) {
    return 0;
  }
  if (IsWebAddress(trimmed)) {
    const QString address = trimmed.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
                                ? QStringLiteral("https://") + trimmed
                                : trimmed;
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && Launch({ExternalLaunch::Kind::OpenUrl, url.toString(), {}}) ? 1 : 0;
  }
  if (IsCalculator(trimmed)) {
    return StartCalculator();
  }
  // A relative name is resolved against the current directory; an absolute one stays as it is.
  const QString file = QDir::current().absoluteFilePath(NormaliseSeparators(trimmed));
  if (!QFileInfo::exists(file)) {
    return 0;
  }
  return Launch({ExternalLaunch::Kind::OpenUrl, QUrl::fromLocalFile(file).toString(), {}}) ? 1 : 0;
}

void SetExternalLaunchRecorder(std::function<bool(const ExternalLaunch &)> recorder) {
  Recorder() = std::move(recorder);
}

} // namespace runtime
