// The help pages' pictures, made from the real program: every script of the scripts folder
// runs in a copy of the staged program folder through the program's scenario mode
// (offscreen), and its picture steps cut the snapshots into the files the help pages show,
// in <program folder>/Gfx/HTML. The pictures the pages name are read from the pages the
// program writes at its start; one that no script makes fails the run. A picture that every
// page shows at a height less than its own is written at the greatest of those heights, so
// that the help pane decodes no more than it shows.
//
//   make_help_pictures PROGRAM_FOLDER SCRIPTS_FOLDER
#include "assets/help_pictures/picture_steps.h"
#include "assets/help_pictures/run_folder.h"
#include "runtime/core/headless_screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kArguments = 3;
constexpr int kMaxParallelRuns = 4;
constexpr int kRunTimeoutMs = 60000;
constexpr char kProgramFile[] = "brettolo";
constexpr char kScenarioVariable[] = "BRETTOLO_SCENARIO";
// A desktop monitor's screen: it holds the main window the scripts size to 1280 x 900, so that
// every control they press shows on it; a script may name its own ("#> screen").
constexpr QSize kScreen(1280, 1024);

void Say(const QString &text) {
  std::fprintf(stderr, "make_help_pictures: %s\n", text.toLocal8Bit().constData());
}

struct ScriptRun {
  QString Script;
  QString Folder;
  QString Platform; // the headless display with the run's screen
  std::unique_ptr<QProcess> Process;
};

QString ReadText(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::unique_ptr<QProcess> StartRun(const ScriptRun &run, const QString &runtimeFolder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), run.Platform);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
  environment.insert(QLatin1String(kScenarioVariable), run.Script);
  auto process = std::make_unique<QProcess>();
  process->setProgram(run.Folder + u'/' + QLatin1String(kProgramFile));
  process->setWorkingDirectory(run.Folder);
  process->setProcessEnvironment(environment);
  process->setProcessChannelMode(QProcess::MergedChannels);
  process->start();
  return process;
}

// The pictures under "Gfx/HTML/" that the written help pages show, each with the greatest
// height a page shows it at (none where a page shows it at its own size).
using ShownHeights = QHash<QString, std::optional<int>>;

// Waits for a run and makes its pictures. Fills `made` and `skipped` with picture names.
bool FinishRun(ScriptRun &run, const QString &pictureFolder, const ShownHeights &shown, QSet<QString> &made,
               QSet<QString> &skipped) {
  const QString name = QFileInfo(run.Script).fileName();
  QProcess &process = *run.Process;
  if (!process.waitForFinished(kRunTimeoutMs)) {
    process.kill();
    process.waitForFinished();
    Say(QStringLiteral("%1 did not end in time").arg(name));
    return false;
  }
  const QString output = QString::fromLocal8Bit(process.readAll());
  const assets::PictureScript script = assets::ReadPictureSteps(ReadText(run.Script));
  for (const QString &error : script.Errors) {
    Say(name + QStringLiteral(", ") + error);
  }
  // A run that reached a procedure not built yet, which its pictures wait for, makes none of
  // them, whether its later lines could be carried out or not.
  for (const QString &seam : script.WaitsFor) {
    if (output.contains(seam + QStringLiteral(" is not built yet"))) {
      Say(QStringLiteral("%1 waits for %2, which is not built yet: its pictures are left out")
              .arg(name, seam));
      // Nor does a picture of an earlier generation stand in for them.
      for (const assets::PictureStep &step : script.Steps) {
        skipped << step.Picture;
        QFile::remove(pictureFolder + u'/' + step.Picture);
      }
      return script.Errors.isEmpty();
    }
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    Say(QStringLiteral("%1 failed (exit code %2):\n%3").arg(name).arg(process.exitCode()).arg(output));
    return false;
  }
  bool all = script.Errors.isEmpty();
  for (const assets::PictureStep &step : script.Steps) {
    const QString error = assets::MakePicture(step, run.Folder, pictureFolder, shown.value(step.Picture));
    if (!error.isEmpty()) {
      Say(name + QStringLiteral(": ") + error);
      all = false;
    }
    made << step.Picture;
  }
  return all;
}

// The pictures the written help pages of a run folder show.
ShownHeights PicturesOfPages(const QString &runFolder) {
  ShownHeights pictures;
  const QDir pages(runFolder + QStringLiteral("/Gfx/HTML/Homepage"));
  for (const QString &page : pages.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    QFile file(pages.filePath(page));
    if (file.open(QIODevice::ReadOnly)) {
      for (const assets::ShownPicture &picture :
           assets::PicturesOfPage(QString::fromLatin1(file.readAll()))) {
        const auto known = pictures.constFind(picture.Name);
        const bool larger = known == pictures.cend() ||
                            (known->has_value() && (!picture.Height || *picture.Height > **known));
        if (larger) {
          pictures.insert(picture.Name, picture.Height);
        }
      }
    }
  }
  return pictures;
}

QStringList Sorted(const QSet<QString> &names) {
  QStringList list(names.begin(), names.end());
  list.sort();
  return list;
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != kArguments) {
    Say(QStringLiteral("usage: make_help_pictures PROGRAM_FOLDER SCRIPTS_FOLDER"));
    return 2;
  }
  const QString programFolder = QFileInfo(arguments[1]).absoluteFilePath();
  const QDir scripts(arguments[2]);
  const QString pictureFolder = programFolder + QStringLiteral("/Gfx/HTML");
  QTemporaryDir work;
  // For a look at a script's snapshots and dumps: the run folders are kept.
  if (qEnvironmentVariableIsSet("BRETTOLO_KEEP_HELP_PICTURE_RUNS")) {
    work.setAutoRemove(false);
    Say(QStringLiteral("the run folders are kept in %1").arg(work.path()));
  }
  if (!work.isValid() || !QDir().mkpath(pictureFolder) ||
      !QDir().mkpath(work.filePath(QStringLiteral("xdg"))) ||
      !QFile::setPermissions(work.filePath(QStringLiteral("xdg")),
                             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
    Say(QStringLiteral("cannot make the working folders"));
    return 1;
  }

  const QString platform = runtime::HeadlessPlatformWithScreen(kScreen, work.path());
  if (platform.isEmpty()) {
    Say(QStringLiteral("cannot write the screen's configuration"));
    return 1;
  }

  // The pictures the pages name, from the pages the program writes at its start.
  const QString runtimeFolder = work.filePath(QStringLiteral("xdg"));
  ScriptRun pagesRun{work.filePath(QStringLiteral("pages.scenario")), work.filePath(QStringLiteral("pages")),
                     platform, nullptr};
  QFile pagesScript(pagesRun.Script);
  if (!pagesScript.open(QIODevice::WriteOnly) || pagesScript.write("quit\n") < 0) {
    Say(QStringLiteral("cannot write %1").arg(pagesRun.Script));
    return 1;
  }
  pagesScript.close();
  if (const QString error = assets::PrepareRunFolder(programFolder, pagesRun.Folder, {}); !error.isEmpty()) {
    Say(error);
    return 1;
  }
  pagesRun.Process = StartRun(pagesRun, runtimeFolder);
  QSet<QString> made;
  QSet<QString> skipped;
  if (!FinishRun(pagesRun, pictureFolder, {}, made, skipped)) {
    return 1;
  }
  const ShownHeights shown = PicturesOfPages(pagesRun.Folder);
  QSet<QString> named;
  for (auto picture = shown.cbegin(); picture != shown.cend(); ++picture) {
    named << picture.key();
  }
  if (named.isEmpty()) {
    Say(QStringLiteral("the program wrote no help pages"));
    return 1;
  }

  std::vector<ScriptRun> runs;
  for (const QString &script : scripts.entryList({QStringLiteral("*.scenario")}, QDir::Files, QDir::Name)) {
    ScriptRun run{scripts.absoluteFilePath(script), work.filePath(QFileInfo(script).baseName()), platform,
                  nullptr};
    if (const QString error = assets::PrepareRunFolder(programFolder, run.Folder, Sorted(named));
        !error.isEmpty()) {
      Say(error);
      return 1;
    }
    if (const std::optional<QSize> screen = assets::ReadPictureSteps(ReadText(run.Script)).Screen) {
      run.Platform = runtime::HeadlessPlatformWithScreen(*screen, run.Folder);
      if (run.Platform.isEmpty()) {
        Say(QStringLiteral("cannot write the screen's configuration of %1").arg(script));
        return 1;
      }
    }
    runs.push_back(std::move(run));
  }
  if (runs.empty()) {
    Say(QStringLiteral("no scripts in %1").arg(scripts.path()));
    return 1;
  }

  // A few runs at a time, each finished in the order started.
  const int parallel = std::clamp(QThread::idealThreadCount(), 1, kMaxParallelRuns);
  bool all = true;
  std::size_t started = 0;
  for (std::size_t finished = 0; finished < runs.size(); ++finished) {
    while (started < runs.size() && started < finished + static_cast<std::size_t>(parallel)) {
      runs[started].Process = StartRun(runs[started], runtimeFolder);
      ++started;
    }
    all = FinishRun(runs[finished], pictureFolder, shown, made, skipped) && all;
  }

  const QStringList missing = Sorted(named - made - skipped);
  const QStringList unnamed = Sorted(made - named);
  if (!missing.isEmpty()) {
    Say(QStringLiteral("no script makes %1").arg(missing.join(QStringLiteral(", "))));
  }
  if (!unnamed.isEmpty()) {
    Say(QStringLiteral("no help page shows %1").arg(unnamed.join(QStringLiteral(", "))));
  }
  std::fprintf(stderr, "make_help_pictures: %lld pictures made, %lld left out\n",
               static_cast<long long>(made.size()), static_cast<long long>(skipped.size()));
  return all && missing.isEmpty() && unnamed.isEmpty() ? 0 : 1;
}
