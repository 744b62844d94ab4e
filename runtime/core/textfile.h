#pragma once
// Text files addressed by number (the program uses file 2 for nearly everything).
//
// Lines are written with CR LF; on reading CR, LF and CR LF all end a line, and a UTF-8
// byte-order mark at the start of a file is skipped. Files are written without a
// byte-order mark. The encoding is chosen per line read or written: UTF-8 (the default)
// or the system's 8-bit code page, Windows-1252.
//
// Opening returns as every creating operation does (runtime/core/numbered.h): 0 on
// failure, the free number it chose for kAnyNumber, else 1, so
// `if (OpenFileForWriting(2, path) == 0)` tests for failure. Opening under a number in
// use closes the file open there first.
//
// Writes are checked: every open file keeps an error flag, set by the first write that
// fails. WriteTextLine returns false once the flag is set, and CloseOpenedFile returns
// false when any write, the final flush or the close failed, so no failure is lost
// (writes are buffered: a full disk may only show at the close).
#include "runtime/core/numbered.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace runtime {

enum class TextEncoding {
  Utf8,
  Windows1252, // the system's 8-bit code page
};

// Opens an existing file for reading lines.
int OpenFileForReading(int number, const QString &path);
// Creates the file, or empties an existing one, for writing lines.
int OpenFileForWriting(int number, const QString &path);
// Opens the file keeping its content, creating it when missing; lines are read from the
// start and written at the end.
int OpenFileForUpdate(int number, const QString &path);
// Opens a new content for the file that replaces it as a whole when it is closed: the
// lines go to a temporary file in the same folder, and CloseOpenedFile renames it over
// the file only when every write succeeded. Until then, and after any failure, the old
// file stays as it was.
int OpenFileForReplacing(int number, const QString &path);

// The next line without its line end; an empty text at the end of the file or for a file
// that is not open for reading.
QString ReadTextLine(int number, TextEncoding encoding = TextEncoding::Utf8);
// True when no line is left to read (also for a number that is not open).
bool IsEndOfFile(int number);

// Writes the text followed by CR LF. Characters that Windows-1252 cannot hold are
// written as "?". False when the file is not open for writing or a write failed.
bool WriteTextLine(int number, const QString &text, TextEncoding encoding = TextEncoding::Utf8);
// The line end WriteTextLine writes.
inline constexpr std::string_view kTextLineEnd = "\r\n";
// The bytes WriteTextLine writes for `text`: the encoded text and CR LF.
QByteArray EncodeTextLine(const QString &text, TextEncoding encoding = TextEncoding::Utf8);
// Writes bytes as they are, for lines encoded beforehand (EncodeTextLine). False as
// WriteTextLine is.
bool WriteTextBytes(int number, const QByteArray &bytes);

// Closes the file and frees its number. True when everything written reached the file
// (always true for a file only read); false on any write, flush or close failure, or
// when the number was not open.
bool CloseOpenedFile(int number);

// Every line of a file, as ReadTextLine reads them; nothing when it cannot be read.
std::optional<QStringList> ReadTextFileLines(const QString &path, TextEncoding encoding = TextEncoding::Utf8);

} // namespace runtime
