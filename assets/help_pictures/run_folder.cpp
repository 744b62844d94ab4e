/*
 * Builds a folder the program can be run in: a copy of the program folder, 1x1 pictures in place
 * of the help pictures, two settings files and three packed one-page assignments. The copy comes
 * first, because the later steps write into its folders and replace files it may have brought
 * along. The first step that fails ends the work with an error text, and what was written up to
 * then stays. WriteAssignment hands the packer its picture folder through shell::Globals, which
 * the whole process shares, so two preparations must not run at once in one process.
 */
#include "assets/help_pictures/run_folder.h"

#include "format/worksheet_format.h"
#include "runtime/core/codepage.h"
#include "shell/codes.h"
#include "shell/data_model.h"
#include "shell/drawing_object.h"
#include "shell/object_kinds.h"
#include "worksheet/assignment_archive.h"
#include "worksheet/worksheet_data.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <iterator>
#include <unistd.h>

namespace assets {

namespace {

constexpr char kProgramFile[] = "brettolo";
const QString kDate = QStringLiteral("01.09.2026");
const QString kPupil = QStringLiteral("Ben");

// The program file is by far the biggest file and is never written: linked, not copied.
bool CopyFile(const QString &source, const QString &target) {
  // A hard link makes both names stand for the same file, so writing to it in the run folder would
  // change the program folder too. Where linking fails, for example across file systems, the plain
  // copy below takes over. QFile::copy does not overwrite: a target that exists makes it fail, so
  // the run folder must not hold these files yet.
  if (QFileInfo(source).fileName() == QLatin1String(kProgramFile) &&
      ::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0) {
    return true;
  }
  return QFile::copy(source, target);
}

// The pictures of "Gfx/HTML/" itself (not of its sub-folders) are the generator's own output.
bool IsHelpPicture(const QString &relative) {
  // The path is what follows the program folder's name, so that name must come without a slash at
  // its end. "/Gfx/HTML/a.png" has the path "/Gfx/HTML" and is left out; "/Gfx/HTML/sub/a.png" is
  // copied.
  return QFileInfo(relative).path() == QLatin1String("/Gfx/HTML");
}

// Works in two passes: folders first, so that empty ones, and "Gfx/HTML" without its pictures,
// exist in the copy too, then the files.
bool CopyFolder(const QString &from, const QString &to) {
  QDirIterator folders(from, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (folders.hasNext()) {
    if (!QDir().mkpath(to + folders.next().mid(from.size()))) {
      return false;
    }
  }
  QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString source = files.next();
    if (IsHelpPicture(source.mid(from.size()))) {
      continue;
    }
    // Hidden folders are not listed by the first pass, so the folder of a hidden folder's file is
    // made here. mkpath also succeeds on a folder that exists.
    if (!QDir().mkpath(QFileInfo(to + source.mid(from.size())).path()) ||
        !CopyFile(source, to + source.mid(from.size()))) {
      return false;
    }
  }
  return true;
}

// Makes the folders on the way and replaces an existing file, unlike CopyFile. A partial write
// counts as failure.
bool WriteFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
         file.write(bytes) == bytes.size();
}

// Fills in what differs between the setup records; WriteAssignment adds the number and the page
// fields, which they have in common.
shell::DrawingObject SetupRecord(std::uint8_t kind, const QString &text) {
  shell::DrawingObject record;
  record.Kind = kind;
  record.Text = text;
  return record;
}

// One empty page of an assignment in "work/", packed as the program packs it.
struct Assignment {
  const char *Name;
  int DocumentType;
  int PaperStyle;
};

// "Quer": an A4 landscape blank drawing sheet in "M 1:1" and "mm"; "Blatt": an A4 landscape
// plain page, for boxes that stand where a drawing sheet has its title block; "Script": a
// script document with nothing written yet.
constexpr Assignment kAssignments[] = {
    {"Quer", shell::DocumentTypeCodes::A4Landscape, shell::PaperStyleCodes::BlankDrawingSheet},
    {"Blatt", shell::DocumentTypeCodes::A4Landscape, shell::PaperStyleCodes::Plain},
    {"Script", shell::DocumentTypeCodes::Script, shell::PaperStyleCodes::Plain},
};

// Writes a header line, an info line and four setup records as a worksheet file, then lets the
// packer work on that file. The file and its picture folder must both exist before the packer is
// called.
bool WriteAssignment(const QString &runFolder, const Assignment &assignment) {
  namespace K = shell::ObjectKindCodes;
  const QString name = QString::fromLatin1(assignment.Name);
  const QString path = runFolder + QStringLiteral("/work/") + name + QStringLiteral(".smz");
  worksheet::WorksheetHeader header;
  header.Version = QStringLiteral("1");
  header.Date = kDate;
  header.Name = kPupil;
  header.Title = name;
  header.DocumentType = assignment.DocumentType;
  header.Owner = kPupil;
  QStringList lines{worksheet::FormatHeaderLine(header), worksheet::FormatInfoLine({})};
  shell::DrawingObject unit = SetupRecord(K::SheetSetupUnit, QStringLiteral("2"));
  unit.X2 = 1; // the "mm" option
  int id = 1;
  // The records are taken by value because the elements of a braced list are const. They get the
  // numbers 1 to 4 in the order title, date, scale, unit.
  for (shell::DrawingObject record :
       {SetupRecord(K::SheetSetupTitle, QStringLiteral("Seite 1")), SetupRecord(K::SheetSetupDate, kDate),
        SetupRecord(K::SheetSetupScale, QStringLiteral("0")), unit}) {
    record.Id = id++;
    record.Page = 1;
    record.PageDocType = static_cast<std::uint8_t>(assignment.DocumentType);
    record.PagePaperStyle = static_cast<std::uint8_t>(assignment.PaperStyle);
    record.PageRulingClass = static_cast<std::uint8_t>(shell::RulingClassCodes::NormalPaper);
    lines << worksheet::FormatObjectLine(worksheet::ToStoredObject(record));
  }
  const QString pictures = runFolder + QStringLiteral("/work/pictures-") + name;
  // join() puts line ends between the lines only, so the last line gets its own here.
  if (!WriteFile(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) ||
      !QDir().mkpath(pictures)) {
    return false;
  }
  // The packer takes the worksheet and the files of the picture folder, which is empty.
  shell::Globals.PictureFolder = pictures + u'/';
  const bool packed = worksheet::PackWorksheetPackage(path);
  // The result is kept in `packed` first, so that the global is emptied after a failure as well
  // and no later code finds this run's folder in it.
  shell::Globals.PictureFolder.clear();
  return packed;
}

} // namespace

QString PrepareRunFolder(const QString &programFolder, const QString &runFolder,
                         const QStringList &blankPictures) {
  if (!CopyFolder(programFolder, runFolder)) {
    return QStringLiteral("the program folder %1 cannot be copied to %2").arg(programFolder, runFolder);
  }
  QImage blank(1, 1, QImage::Format_ARGB32);
  blank.fill(Qt::transparent);
  for (const QString &picture : blankPictures) {
    // QImage::save makes no folders; "Gfx/HTML" has to come from the copied program folder. The
    // format is given, so the ending of the name does not decide it.
    if (!blank.save(runFolder + QStringLiteral("/Gfx/HTML/") + picture, "PNG")) {
      return QStringLiteral("the empty picture %1 cannot be written").arg(picture);
    }
  }
  const QString storage = runFolder + QStringLiteral("/Ablage/");
  // The chain stops at the first part that fails. Both settings files are written in Windows-1252,
  // where "¶" is one byte instead of the two it takes in UTF-8; the worksheets of WriteAssignment
  // are UTF-8.
  const bool prepared =
      QDir().mkpath(storage) && QDir().mkpath(runFolder + QStringLiteral("/shots")) &&
      WriteFile(runFolder + QStringLiteral("/system/USB_pfad.txt"),
                runtime::EncodeWindows1252(storage + QStringLiteral("\r\n"))) &&
      WriteFile(
          runFolder + QStringLiteral("/system/persdat.txt"),
          runtime::EncodeWindows1252(QStringLiteral("Ben¶Schule:¶Waldschule¶Klasse:¶4b¶\r\n0¶3¶0¶1¶0¶1¶\r\n"
                                                    "Deutsch_Brettolo.txt¶3¶\r\n"))) &&
      std::all_of(std::begin(kAssignments), std::end(kAssignments),
                  [&](const Assignment &assignment) { return WriteAssignment(runFolder, assignment); });
  return prepared ? QString() : QStringLiteral("the run folder %1 cannot be prepared").arg(runFolder);
}

} // namespace assets
