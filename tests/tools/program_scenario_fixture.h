#pragma once
// The real program driven by the scenario runner: a copy of the staged program folder with a
// storage folder and personal data prepared so that no first-start dialog waits, assignments
// written into its "work/" folder with the program's own worksheet writer and archive packer,
// and the `dump objects` lines read back. Every `*_scenarios_test.cpp` of this folder uses it.
#include "format/worksheet_format.h"
#include "runtime/core/codepage.h"
#include "runtime/core/text.h"
#include "runtime/core/textfile.h"
#include "shell/codes.h"
#include "shell/data_model.h"
#include "shell/drawing_object.h"
#include "shell/object_kinds.h"
#include "tests/support/seams_today.h"
#include "tests/support/temp_folder.h"
#include "worksheet/assignment_archive.h"
#include "worksheet/worksheet_data.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <unistd.h>
#include <vector>

namespace scenariotest {

constexpr int kRunTimeoutMs = 150000;
constexpr int kRunnerTimeoutSeconds = 120;
constexpr char kSnapshotVariable[] = "BRETTOLO_SNAPSHOT_DIR";

struct RunResult {
  int ExitCode = -1;
  QString Errors;
};

// The program file is by far the biggest file of the folder and is never written: it is linked
// into the copy where the file system allows (the copy's path stays the program's own, so the
// program still works in the copy), and copied elsewhere. The other files are copied straight
// into place: the copy is thrown away after the test, so it needs neither QFile::copy's
// temporary file nor its flush to the disk, which took most of each test's set-up.
inline bool CopyProgramFile(const QString &source, const QString &target) {
  const QByteArray from = QFile::encodeName(source);
  const QByteArray to = QFile::encodeName(target);
  if (QFileInfo(source).fileName() == QStringLiteral(BRETTOLO_PROGRAM_NAME) &&
      ::link(from.constData(), to.constData()) == 0) {
    return true;
  }
  std::error_code failed;
  return std::filesystem::copy_file(from.constData(), to.constData(), failed);
}

inline bool CopyFolder(const QString &from, const QString &to) {
  QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString source = files.next();
    const QString target = to + source.mid(from.size());
    if (!QDir().mkpath(QFileInfo(target).path()) || !CopyProgramFile(source, target)) {
      return false;
    }
  }
  // Empty folders the program writes into.
  QDirIterator folders(from, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (folders.hasNext()) {
    if (!QDir().mkpath(to + folders.next().mid(from.size()))) {
      return false;
    }
  }
  return true;
}

// One assignment as a scenario opens it: its pages share one sheet set-up.
struct ScenarioAssignment {
  QString Title = QStringLiteral("Quer");
  int DocumentType = shell::DocumentTypeCodes::A4Landscape;
  int PaperStyle = shell::PaperStyleCodes::BlankDrawingSheet;
  int RulingClass = shell::RulingClassCodes::NormalPaper;
  int ScaleIndex = 0; // "M 1:1"
  int UnitIndex = 2;  // "mm"
  int PageCount = 1;
  // Drawn objects; a page of 0 means page 1, an id of 0 the next free id.
  std::vector<shell::DrawingObject> Objects;
  // Files of its picture folder: name and bytes.
  std::vector<std::pair<QString, QByteArray>> Pictures;
};

// One A4 landscape blank drawing sheet in "M 1:1" and "mm", nothing drawn.
inline ScenarioAssignment QuerAssignment() {
  return {};
}

// The script "Script": a script document (A4 portrait pages laid out by the program),
// nothing written yet.
inline ScenarioAssignment ScriptAssignment() {
  ScenarioAssignment script;
  script.Title = QStringLiteral("Script");
  script.DocumentType = shell::DocumentTypeCodes::Script;
  script.PaperStyle = shell::PaperStyleCodes::Plain;
  return script;
}

// A record of `dump objects`: its fields by name.
struct DumpedObject {
  std::map<QString, QString> Fields;
  QString Field(const QString &name) const {
    const auto found = Fields.find(name);
    return found != Fields.end() ? found->second : QString();
  }
  double Number(const QString &name) const { return Field(name).toDouble(); }
  int Integer(const QString &name) const { return Field(name).toInt(nullptr, 0); }
  QString Text() const { return Field(QStringLiteral("Text")); }
};

// The first line of a dump that starts with `prefix`, or an empty text.
inline QString LineStartingWith(const QByteArray &dump, const QString &prefix) {
  for (const QString &line : QString::fromUtf8(dump).split(QLatin1Char('\n'))) {
    if (line.startsWith(prefix)) {
      return line;
    }
  }
  return {};
}

// A sprite's place and size on the canvas, from its line of `dump sprites`, or nothing when
// the dump has no sprite of that name.
inline std::optional<QRectF> SpriteRect(const QByteArray &sprites, QStringView name) {
  const QString line = LineStartingWith(sprites, QStringLiteral("Name=%1 ").arg(name));
  const QRegularExpressionMatch match =
      QRegularExpression(
          QStringLiteral("\\bX=(-?[0-9.e+-]+) Y=(-?[0-9.e+-]+) Width=([0-9.e+-]+) Height=([0-9.e+-]+)"))
          .match(line);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  return QRectF(match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                match.captured(4).toDouble());
}

// The line of `dump controls` for a control, or an empty text.
inline QString ControlLine(const QByteArray &dump, int control) {
  return LineStartingWith(dump, QString::number(control) + QLatin1Char(' '));
}

// The control's place and size in its container, from its line of the controls dump.
inline QRect DumpedBounds(const QByteArray &controls, int control) {
  const QRegularExpressionMatch bounds =
      QRegularExpression(QStringLiteral(" bounds=(-?\\d+),(-?\\d+),(\\d+),(\\d+)"))
          .match(ControlLine(controls, control));
  return bounds.hasMatch() ? QRect(bounds.captured(1).toInt(), bounds.captured(2).toInt(),
                                   bounds.captured(3).toInt(), bounds.captured(4).toInt())
                           : QRect();
}

// A control as `dump controls` gives it: its kind, whether it is hidden, its size, the part of
// it that shows in its window's client area, and the control that holds it.
struct DumpedControl {
  QString Kind;
  int Container = -1; // -1: placed in its window
  bool Hidden = false;
  QSize Size;
  QRect Shown;
};

// The controls of a `dump controls`, by number; a line it cannot read fails the test.
inline std::map<int, DumpedControl> ParseControlsDump(const QByteArray &dump) {
  static const QRegularExpression kLine(QStringLiteral(
      R"(^(\d+) (\w+) .* hidden=(\d) .* bounds=-?\d+,-?\d+,(-?\d+),(-?\d+) shown=(\S*) container=(\d*)$)"));
  std::map<int, DumpedControl> controls;
  for (const QString &line : QString::fromUtf8(dump).split(u'\n', Qt::SkipEmptyParts)) {
    const QRegularExpressionMatch match = kLine.match(line);
    if (!match.hasMatch()) {
      ADD_FAILURE() << "unread line: " << line.toStdString();
      continue;
    }
    DumpedControl control;
    control.Kind = match.captured(2);
    control.Hidden = match.captured(3) == QLatin1String("1");
    control.Size = QSize(match.captured(4).toInt(), match.captured(5).toInt());
    if (const QStringList shown = match.captured(6).split(u','); shown.size() == 4) {
      control.Shown = QRect(shown[0].toInt(), shown[1].toInt(), shown[2].toInt(), shown[3].toInt());
    }
    control.Container = match.captured(7).isEmpty() ? -1 : match.captured(7).toInt();
    controls[match.captured(1).toInt()] = control;
  }
  return controls;
}

// What `dump windows` lists: the numbers of the windows shown, in its order, and the
// active window's number ("none" when no window is active).
struct ShownWindows {
  QList<int> Shown;
  QString Active;
};

inline ShownWindows ParseShownWindows(const QByteArray &dump) {
  static const QRegularExpression kShown(QStringLiteral("^window=(-?\\d+) "));
  static const QRegularExpression kActive(QStringLiteral("^active=(\\S+)"));
  ShownWindows windows;
  for (const QString &line : QString::fromUtf8(dump).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (const QRegularExpressionMatch shown = kShown.match(line); shown.hasMatch()) {
      windows.Shown << shown.captured(1).toInt();
    } else if (const QRegularExpressionMatch active = kActive.match(line); active.hasMatch()) {
      windows.Active = active.captured(1);
    }
  }
  return windows;
}

// What `dump shows` lists: for each program window, how often the program has shown it.
inline std::map<int, int> ParseWindowShows(const QByteArray &dump) {
  static const QRegularExpression kLine(QStringLiteral("^window=(-?\\d+) shows=(\\d+)$"));
  std::map<int, int> shows;
  for (const QString &line : QString::fromUtf8(dump).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (const QRegularExpressionMatch match = kLine.match(line); match.hasMatch()) {
      shows[match.captured(1).toInt()] = match.captured(2).toInt();
    }
  }
  return shows;
}

// The lines of a `dump objects` file.
inline std::vector<DumpedObject> ParseObjectDump(const QByteArray &dump) {
  static const QRegularExpression kField(QStringLiteral(R"((\w+)=("(?:[^"\\]|\\.)*"|\S*))"));
  std::vector<DumpedObject> objects;
  for (const QString &line : QString::fromUtf8(dump).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    DumpedObject object;
    for (auto match = kField.globalMatch(line); match.hasNext();) {
      const auto field = match.next();
      QString value = field.captured(2);
      if (value.startsWith(QLatin1Char('"'))) {
        value = value.mid(1, value.size() - 2)
                    .replace(QLatin1String("\\n"), QLatin1String("\n"))
                    .replace(QLatin1String("\\\\"), QLatin1String("\\"));
      }
      object.Fields[field.captured(1)] = value;
    }
    objects.push_back(std::move(object));
  }
  return objects;
}

// True while a scenario waits for a procedure not built yet: the run reached its seam (the
// lines of `dump seams`) and the seams test still lists it. A seam that is built now, or that
// the run never reached, fails the test: the scenario has to run in full.
inline bool StillWaitsFor(const QString &seam, const QByteArray &seamsDump) {
  if (!testsupport::SeamsToday().contains(seam)) {
    ADD_FAILURE() << seam.toStdString() << " is built now: the scenario that waited for it has to run";
    return false;
  }
  if (!QString::fromUtf8(seamsDump).split(QLatin1Char('\n')).contains(seam)) {
    ADD_FAILURE() << "the scenario waits for " << seam.toStdString() << ", but the run never reached it";
    return false;
  }
  return true;
}

// The one way a scenario test skips: only after its run ended with exit code 0 (a crash,
// another exit code or a failed step fails the test here), and only while the run waits
// for the named seam (StillWaitsFor).
#define SKIP_WHILE_WAITING_FOR(seam, run, seamsDump)                                                         \
  do {                                                                                                       \
    ASSERT_EQ((run).ExitCode, 0) << (run).Errors.toStdString();                                              \
    if (::scenariotest::StillWaitsFor(QStringLiteral(seam), seamsDump)) {                                    \
      GTEST_SKIP() << "waits for " << (seam) << ", which is not built yet";                                  \
    }                                                                                                        \
  } while (false)

class ProgramScenario : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(CopyFolder(QStringLiteral(BRETTOLO_PROGRAM_FOLDER), Program()))
        << "the staged program folder " << BRETTOLO_PROGRAM_FOLDER << " could not be copied";
    ASSERT_TRUE(QDir().mkpath(Storage()));
    // A calculator program of the desktop, so that the calculator's item finds one.
    const QString calculator = temp_.write(QStringLiteral("bin/gnome-calculator"), "#!/bin/sh\n");
    QFile::setPermissions(calculator, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QString Program() const { return temp_.file(QStringLiteral("Brettolo")); }
  QString Storage() const { return temp_.file(QStringLiteral("Ablage")); }
  QString ProgramFile(const QString &relative) const { return Program() + u'/' + relative; }

  void WriteProgramFile(const QString &relative, const QString &text) const {
    temp_.write(QStringLiteral("Brettolo/") + relative, runtime::EncodeWindows1252(text));
  }
  void RecordStorageFolder() const {
    WriteProgramFile(QStringLiteral("system/USB_pfad.txt"), Storage() + QStringLiteral("/\r\n"));
  }
  void WritePersonalData() const {
    WriteProgramFile(QStringLiteral("system/persdat.txt"),
                     QStringLiteral("Ben¶Schule:¶Waldschule¶Klasse:¶4b¶\r\n0¶3¶0¶1¶0¶1¶\r\n"
                                    "Deutsch_Brettolo.txt¶3¶\r\n"));
  }

  // "snap window 0 FILE" into the snapshot folder when one is given, else beside the program.
  QString SnapshotPath(const QString &name) const {
    const QString folder = qEnvironmentVariable(kSnapshotVariable);
    return folder.isEmpty() ? temp_.file(name + QStringLiteral(".png"))
                            : folder + u'/' + name + QStringLiteral(".png");
  }

  // The landscape assignment "Quer" written into a prepared program folder, then the
  // program run with it opened first and the steps after it.
  RunResult RunOnQuer(const QString &steps, const QString &screen = {}) const {
    RecordStorageFolder();
    WritePersonalData();
    WriteAssignment(QStringLiteral("Quer"), QuerAssignment());
    return Run(QStringLiteral("menu 33\nanswer file work/Quer.smzp\n") + steps, screen);
  }

  // `screen` ("800x600") gives the headless display a screen of that size instead of the
  // runner's laptop screen of 1366 x 768.
  RunResult Run(const QString &script, const QString &screen = {}) const {
    const QString scriptPath = temp_.write(QStringLiteral("script.txt"), script.toUtf8());
    QProcess runner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       temp_.file(QStringLiteral("bin")) + u':' + environment.value(QStringLiteral("PATH")));
    runner.setProcessEnvironment(environment);
    QStringList arguments{QStringLiteral("--timeout"), QString::number(kRunnerTimeoutSeconds)};
    if (!screen.isEmpty()) {
      arguments << QStringLiteral("--screen") << screen;
    }
    arguments << ProgramFile(QStringLiteral(BRETTOLO_PROGRAM_NAME)) << Program() << scriptPath;
    runner.start(QStringLiteral(SCENARIO_RUNNER), arguments);
    if (!runner.waitForFinished(kRunTimeoutMs)) {
      runner.kill();
      runner.waitForFinished();
      return {};
    }
    return {runner.exitCode(), QString::fromLocal8Bit(runner.readAllStandardError())};
  }

  QByteArray Read(const QString &name) const { return temp_.read(name); }
  // The worksheets the personal data file lists under "Meine Arbeitsaufträge": the paths of
  // their previews, newest first.
  QStringList RememberedPreviews() const {
    const QStringList lines =
        runtime::DecodeWindows1252(ReadProgramFile(QStringLiteral("system/persdat.txt")))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList previews;
    for (int i = kFirstWorksheetLine; i < lines.size(); ++i) {
      previews << lines[i].section(QChar(0xB6), 0, 0);
    }
    return previews;
  }
  // A file the script wrote, by its path in the script (relative to the program folder).
  QByteArray ReadProgramFile(const QString &relative) const {
    return temp_.read(QStringLiteral("Brettolo/") + relative);
  }
  std::vector<DumpedObject> ReadObjectDump(const QString &relative) const {
    return ParseObjectDump(ReadProgramFile(relative));
  }

  // Writes <program folder>/work/<name>.smzp as the program would have packed it.
  void WriteAssignment(const QString &name, const ScenarioAssignment &assignment) const {
    const QString folder = ProgramFile(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + u'/' + name + QStringLiteral(".smz");
    QStringList lines;
    worksheet::WorksheetHeader header;
    header.Version = QStringLiteral("1");
    header.Date = QStringLiteral("14.12.2026");
    header.Name = QStringLiteral("Ben");
    header.Title = assignment.Title;
    header.DocumentType = assignment.DocumentType;
    header.Owner = QStringLiteral("Ben");
    lines << worksheet::FormatHeaderLine(header) << worksheet::FormatInfoLine({});
    int nextId = 1;
    const auto stored = [&](shell::DrawingObject record, int page) {
      record.Id = record.Id != 0 ? record.Id : nextId;
      nextId = std::max(nextId, record.Id) + 1;
      record.Page = page;
      record.PageDocType = static_cast<std::uint8_t>(assignment.DocumentType);
      record.PagePaperStyle = static_cast<std::uint8_t>(assignment.PaperStyle);
      record.PageRulingClass = static_cast<std::uint8_t>(assignment.RulingClass);
      lines << worksheet::FormatObjectLine(worksheet::ToStoredObject(record));
    };
    namespace K = shell::ObjectKindCodes;
    const auto setup = [](std::uint8_t kind, const QString &text) {
      shell::DrawingObject record;
      record.Kind = kind;
      record.Text = text;
      return record;
    };
    for (int page = 1; page <= assignment.PageCount; ++page) {
      stored(setup(K::SheetSetupTitle, QStringLiteral("Seite %1").arg(page)), page);
      stored(setup(K::SheetSetupDate, header.Date), page);
      stored(setup(K::SheetSetupScale, QString::number(assignment.ScaleIndex)), page);
      shell::DrawingObject unit = setup(K::SheetSetupUnit, QString::number(assignment.UnitIndex));
      (assignment.UnitIndex == 0 ? unit.X1 : assignment.UnitIndex == 1 ? unit.Y1 : unit.X2) = 1;
      stored(unit, page);
    }
    for (const shell::DrawingObject &object : assignment.Objects) {
      stored(object, object.Page != 0 ? object.Page : 1);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    file.close();
    // The packer takes the worksheet and the files of the picture folder.
    const QString pictures = temp_.file(QStringLiteral("pictures-") + name);
    ASSERT_TRUE(QDir().mkpath(pictures));
    for (const auto &[file, bytes] : assignment.Pictures) {
      temp_.write(QStringLiteral("pictures-") + name + u'/' + file, bytes);
    }
    shell::Globals.PictureFolder = pictures + u'/';
    ASSERT_TRUE(worksheet::PackWorksheetPackage(path)) << path.toStdString();
    shell::Globals.PictureFolder.clear();
  }

  testsupport::TempFolder temp_;

private:
  static constexpr int kFirstWorksheetLine = 3; // after the texts, the states and the language file
};

} // namespace scenariotest
