/*
 * Keeps open text files in one table keyed by number and reads or writes them line by line. Each
 * opening function checks path and number, opens the device and passes a filled record to one
 * registering step, which closes whatever held the number before. Reading works on a copy of the
 * bytes taken at opening, while writing goes to the device, so written lines are not seen by later
 * reads under that number. A written file has to be closed through CloseOpenedFile for its last
 * flush to be checked and for a replacement to take effect.
 */
#include "runtime/core/textfile.h"

#include "runtime/core/codepage.h"
#include "runtime/core/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace runtime {

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray kLineEnd(kTextLineEnd.data(), static_cast<qsizetype>(kTextLineEnd.size()));
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

struct OpenTextFile {
  QByteArray Content; // what is read: the whole file as it was when opened
  qsizetype Position = 0;
  std::unique_ptr<QFile> File;         // writing in place
  std::unique_ptr<QSaveFile> SaveFile; // writing a replacement
  // Set by the first write that falls short and not cleared again, so later writes are skipped and
  // the close reports false.
  bool Failed = false;

  // Null for a file opened by OpenFileForReading, which sets neither device; the other opening
  // functions set exactly one.
  QFileDevice *Writer() const { return File ? static_cast<QFileDevice *>(File.get()) : SaveFile.get(); }
};

NumberedObjects<OpenTextFile> &OpenFiles() {
  static NumberedObjects<OpenTextFile> files;
  return files;
}

qsizetype StartAfterByteOrderMark(const QByteArray &content) {
  return content.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

// Reads the line starting at `position` and moves `position` past its line end.
QByteArray TakeLine(const QByteArray &content, qsizetype &position) {
  qsizetype end = position;
  // CR and LF bytes do not occur inside a multi-byte UTF-8 character, so lines can be cut before
  // decoding. In "a\r\nb" the line is "a" and the position moves from 0 to 3, past both bytes of
  // the line end.
  while (end < content.size() && content[end] != kCarriageReturn && content[end] != kLineFeed) {
    ++end;
  }
  QByteArray line = content.mid(position, end - position);
  if (end < content.size()) {
    const char terminator = content[end];
    ++end;
    if (terminator == kCarriageReturn && end < content.size() && content[end] == kLineFeed) {
      ++end;
    }
  }
  position = end;
  return line;
}

QString Decode(const QByteArray &bytes, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
}

QByteArray Encode(const QString &text, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? text.toUtf8() : EncodeWindows1252(text);
}

int Register(int number, OpenTextFile file) {
  const std::optional<int> chosen = OpenFiles().Choose(number);
  if (!chosen) {
    return 0;
  }
  // Closing flushes the old file, or settles its replacement, before the new record takes the
  // number.
  if (OpenFiles().Find(*chosen) != nullptr) {
    CloseOpenedFile(*chosen);
  }
  file.Position = StartAfterByteOrderMark(file.Content);
  OpenFiles().Put(*chosen, std::move(file));
  return CreationResult(number, *chosen);
}

bool IsUsablePath(const QString &path) {
  return !path.isEmpty() && !QFileInfo(path).isDir();
}

} // namespace

int OpenFileForReading(int number, const QString &path) {
  const QString file = NormaliseSeparators(path);
  if (!IsUsablePath(file) || !OpenFiles().Choose(number)) {
    return 0;
  }
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) {
    return 0;
  }
  OpenTextFile opened;
  opened.Content = in.readAll();
  // readAll() returns what it got even when reading fails midway, so without this test a partial
  // file would pass as the whole one.
  if (in.error() != QFileDevice::NoError) {
    return 0;
  }
  return Register(number, std::move(opened));
}

int OpenFileForWriting(int number, const QString &path) {
  const QString file = NormaliseSeparators(path);
  // The number is checked before opening because the opening itself empties the file: an unusable
  // number must not cost the content.
  if (!IsUsablePath(file) || !OpenFiles().Choose(number)) {
    return 0;
  }
  OpenTextFile opened;
  opened.File = std::make_unique<QFile>(file);
  if (!opened.File->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return 0;
  }
  return Register(number, std::move(opened));
}

int OpenFileForUpdate(int number, const QString &path) {
  const QString file = NormaliseSeparators(path);
  if (!IsUsablePath(file) || !OpenFiles().Choose(number)) {
    return 0;
  }
  OpenTextFile opened;
  opened.File = std::make_unique<QFile>(file);
  if (!opened.File->open(QIODevice::ReadWrite)) {
    return 0;
  }
  opened.Content = opened.File->readAll(); // leaves the file positioned at its end
  if (opened.File->error() != QFileDevice::NoError) {
    return 0;
  }
  return Register(number, std::move(opened));
}

int OpenFileForReplacing(int number, const QString &path) {
  const QString file = NormaliseSeparators(path);
  if (!IsUsablePath(file) || !OpenFiles().Choose(number)) {
    return 0;
  }
  OpenTextFile opened;
  opened.SaveFile = std::make_unique<QSaveFile>(file);
  if (!opened.SaveFile->open(QIODevice::WriteOnly)) {
    return 0;
  }
  return Register(number, std::move(opened));
}

QString ReadTextLine(int number, TextEncoding encoding) {
  OpenTextFile *file = OpenFiles().Find(number);
  if (file == nullptr || file->Position >= file->Content.size()) {
    return {};
  }
  return Decode(TakeLine(file->Content, file->Position), encoding);
}

bool IsEndOfFile(int number) {
  const OpenTextFile *file = OpenFiles().Find(number);
  return file == nullptr || file->Position >= file->Content.size();
}

bool WriteTextLine(int number, const QString &text, TextEncoding encoding) {
  return WriteTextBytes(number, EncodeTextLine(text, encoding));
}

QByteArray EncodeTextLine(const QString &text, TextEncoding encoding) {
  return Encode(text, encoding) + kLineEnd;
}

bool WriteTextBytes(int number, const QByteArray &bytes) {
  OpenTextFile *file = OpenFiles().Find(number);
  if (file == nullptr || file->Writer() == nullptr) {
    return false;
  }
  // After a failed write nothing more is sent to the device, so no later line can follow a gap.
  if (!file->Failed) {
    file->Failed = file->Writer()->write(bytes) != bytes.size();
  }
  return !file->Failed;
}

bool CloseOpenedFile(int number) {
  // The record leaves the table first, so the number is free whatever the outcome, and the devices
  // are destroyed on return.
  std::optional<OpenTextFile> file = OpenFiles().Take(number);
  if (!file) {
    return false;
  }
  QFileDevice *writer = file->Writer();
  if (writer == nullptr) {
    return true;
  }
  // The flush is checked here: neither QFile::close() nor QSaveFile::commit() reports a
  // failed flush of the last buffered bytes.
  bool complete = !file->Failed && writer->flush();
  if (file->SaveFile) {
    if (!complete) {
      // After this, commit() discards the temporary file and returns false, leaving the old file
      // in place.
      file->SaveFile->cancelWriting();
    }
    return file->SaveFile->commit() && complete;
  }
  file->File->close();
  return complete && file->File->error() == QFileDevice::NoError;
}

std::optional<QStringList> ReadTextFileLines(const QString &path, TextEncoding encoding) {
  const QString name = NormaliseSeparators(path);
  if (!IsUsablePath(name)) {
    return std::nullopt;
  }
  QFile in(name);
  if (!in.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  const QByteArray content = in.readAll();
  if (in.error() != QFileDevice::NoError) {
    return std::nullopt;
  }
  QStringList lines;
  qsizetype position = StartAfterByteOrderMark(content);
  // A line end at the very end adds no empty line: "a\r\n" gives one line, "a\r\n\r\n" gives two,
  // the second empty.
  while (position < content.size()) {
    lines.append(Decode(TakeLine(content, position), encoding));
  }
  return lines;
}

} // namespace runtime
