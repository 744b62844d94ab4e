#pragma once
// The assignment archive <folder>/<name>.smzp: the worksheet file <name>.smz together with
// every picture of its picture folder <folder>/Brettolo-Shots/<name>/. Closing a worksheet
// packs it; opening one unpacks it.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace runtime {
class BlockStreamPackingOnThreads;
} // namespace runtime

namespace worksheet {

// The archive number the package procedures use.
inline constexpr int PackageArchiveNumber = 0;

// The worksheet's text as a save holds it in memory while it packs it.
struct WorksheetTextInMemory {
  QByteArray Text; // what is written to the worksheet file
  // Waits until the file is written (on another thread meanwhile) and tells whether it
  // was; none when it is written already.
  std::function<bool()> FileWritten;
  // The text's blocks, packed while it was formatted (StartWorksheetTextPacking); none
  // to pack them from Text.
  runtime::BlockStreamPackingOnThreads *Packing = nullptr;
};

// A packing of the worksheet text for PackWorksheetPackage, to be fed while the text is
// formatted (FormatWorksheetText's pieces).
std::unique_ptr<runtime::BlockStreamPackingOnThreads> StartWorksheetTextPacking();

// Packs the worksheet file `path` (<folder>/<name>.smz) and every file of
// shell::Globals.PictureFolder into <folder>/<name>.smzp. The archive is written beside
// the target under a temporary name, closed, read back and checked, and only then
// renamed over an existing archive, whose permissions it takes (a new archive gets those
// of a new file under the user's umask); the packed files are deleted after that. True when
// the archive holds every file; on any failure nothing is deleted, an existing archive
// stays as it was, and the result is false. `text`, when given, is what is written to
// `path`: it is packed instead of reading the file again; the check still compares the
// archive with the file. Its FileWritten is called once the archive is written and
// closed, before the check; false throws the new archive away.
bool PackWorksheetPackage(const QString &path,
                          const std::optional<WorksheetTextInMemory> &text = std::nullopt);

// Adds the file under its bare name to the open package archive: first a zero-filled
// placeholder of (name length + 1) bytes, then the file, or `content` when given (the
// file's bytes already in memory). True when the file itself went in.
bool AddFileToPackage(const QString &path, const std::optional<QByteArray> &content = std::nullopt);

// Unpacks the archive `path`: worksheet files (".smz", ".smv") into the archive's folder,
// every other file into <folder>/Brettolo-Shots/<name>/, which becomes
// shell::Globals.PictureFolder. The writer puts each file in after a zero-filled
// placeholder of its name; of entries with one name the last one counts, and the
// placeholder is never unpacked. A file is replaced only by a sound entry of its name:
// complete, decoding to its size, and not the entry before the place where a listing
// thrown off its track (a header misread, an entry cut off, a size past the end) breaks
// off; every other entry leaves an existing file as it is. Entry
// names that are not a plain file name are skipped, and an existing file newer than the
// archive (the state that quitting without packing leaves) is kept. An entry declaring a
// size no archive may hold (more than 256 MiB, or far more than its packed size,
// runtime/core/pack_container.h) is not unpacked, and the user is told which files the
// archive holds damaged; an archive with more entries, or unpacking to more in all, than
// any archive may is not unpacked at all and named as damaged. A file larger than the free
// space of its folder's file system is not unpacked either: the user is told which ones,
// as having no room. False when the archive is damaged: it cannot be read, its listing
// breaks off, a name written twice lacks its placeholder, a placeholder lacks its file, an
// entry does not decode, or it holds no worksheet file.
bool ExtractWorksheetPackage(const QString &path);

} // namespace worksheet
