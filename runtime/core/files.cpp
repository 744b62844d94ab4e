/*
 * Carries out file and folder operations through Qt, with direct system calls for renames and
 * permissions. Failures come back as false, zero or empty values. Copies and whole-file writes
 * build a temporary file that takes the target's name only at commit, so a failed write leaves an
 * existing target as it was. Folder listings are snapshots kept under numbers in one shared table:
 * a caller begins one, advances it before asking about an entry, and ends it.
 */
#include "runtime/core/files.h"

#include "runtime/core/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace runtime {

namespace {

constexpr qint64 kCopyChunkBytes = 1 << 16;
constexpr mode_t kNewFileMode = 0666; // read and write for all, before the umask
// Strips the file type from st_mode and keeps set-id, sticky and access bits: 0100644 becomes
// 0644.
constexpr mode_t kPermissionBits = 07777;

// Returned by reference so that the setter and GetFreeDiskSpace share one value; an empty value
// means no limit.
std::optional<std::int64_t> &FreeDiskSpaceLimit() {
  static std::optional<std::int64_t> limit;
  return limit;
}
constexpr QChar kSeparator = u'/';
constexpr QChar kExtensionDot = u'.';

// The caller must keep the returned array alive while it uses constData(); as a temporary it lasts
// until the system call has returned.
QByteArray NativePath(const QString &path) {
  return QFile::encodeName(NormaliseSeparators(path));
}

// True when something (a file, folder or dangling link) carries that name.
bool NameIsTaken(const QString &path) {
  // exists() follows links and is false for a dangling one, hence the second test.
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// Copies the bytes of `from` into the open `to`; false on any read or write failure.
bool CopyBytes(QFile &from, QSaveFile &to) {
  QByteArray chunk;
  while (!from.atEnd()) {
    chunk = from.read(kCopyChunkBytes);
    // read() gives an empty chunk both at the end and on failure; only the error state tells them
    // apart.
    if (chunk.isEmpty() && from.error() != QFileDevice::NoError) {
      return false;
    }
    if (chunk.isEmpty()) {
      break;
    }
    if (to.write(chunk) != chunk.size()) {
      return false;
    }
  }
  return from.error() == QFileDevice::NoError;
}

// Best effort: a time that cannot be set is not reported, and the copy still counts as done.
// Setting the time needs an open file, and read-only access leaves the contents alone.
void KeepModificationTime(const QString &path, const QDateTime &time) {
  QFile file(path);
  if (time.isValid() && file.open(QIODevice::ReadOnly)) {
    file.setFileTime(time, QFileDevice::FileModificationTime);
  }
}

// Moves by copying and deleting, for moves across file systems.
bool MoveByCopy(const QString &from, const QString &to) {
  // FileExists limits this to files, so a folder cannot be moved across file systems. A link to a
  // file arrives as a copy of the contents.
  if (!FileExists(from) || !DuplicateFile(from, to)) {
    return false;
  }
  // If the source cannot be deleted, the copy is removed again, so that a failed move does not
  // leave two files.
  if (!QFile::remove(from)) {
    QFile::remove(to);
    return false;
  }
  return true;
}

struct FolderEntry {
  QString Name;
  FolderEntryType Type = FolderEntryType::None;
};

// Later changes on disk do not alter a listing. With three entries Position runs through -1, 0, 1,
// 2 and rests at 3 after the last.
struct FolderListing {
  QList<FolderEntry> Entries;
  qsizetype Position = -1; // index of the current entry; -1 before the first
};

NumberedObjects<FolderListing> &FolderListings() {
  static NumberedObjects<FolderListing> listings;
  return listings;
}

// Null for an unknown number, before the first read and after the last entry. The pointer leads
// into the stored listing, so it must not be kept once that listing is ended.
const FolderEntry *CurrentFolderEntry(int number) {
  const FolderListing *listing = FolderListings().Find(number);
  if (listing == nullptr || listing->Position < 0 || listing->Position >= listing->Entries.size()) {
    return nullptr;
  }
  return &listing->Entries[listing->Position];
}

// As a name filter "*.*" would demand a dot and miss a name such as "README", so it is treated
// like "*".
bool ListsEverything(const QString &pattern) {
  return pattern.isEmpty() || pattern == QStringLiteral("*") || pattern == QStringLiteral("*.*");
}

// Without a separator lastIndexOf gives -1, and adding 1 keeps the whole text. "a/b.txt" gives
// "b.txt"; a path ending in a separator gives an empty name.
QString FileNameOf(const QString &path) {
  const QString normalised = NormaliseSeparators(path);
  return normalised.mid(normalised.lastIndexOf(kSeparator) + 1);
}

} // namespace

bool FileExists(const QString &path) {
  const QFileInfo info(NormaliseSeparators(path));
  return info.isFile();
}

bool FolderExists(const QString &path) {
  const QFileInfo info(NormaliseSeparators(path));
  return info.isDir();
}

// -1 marks a missing file or a folder, so 0 can only mean an empty file.
qint64 GetFileSize(const QString &path) {
  const QFileInfo info(NormaliseSeparators(path));
  return info.isFile() ? info.size() : -1;
}

// Answers for folders too; a missing path gives an invalid time.
QDateTime GetFileModificationTime(const QString &path) {
  const QFileInfo info(NormaliseSeparators(path));
  return info.exists() ? info.lastModified() : QDateTime();
}

// Replaces an existing target. The source may be a link to a file, whose contents are then copied.
bool DuplicateFile(const QString &from, const QString &to) {
  const QString source = NormaliseSeparators(from);
  const QString target = NormaliseSeparators(to);
  if (!QFileInfo(source).isFile()) {
    return false;
  }
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    return false;
  }
  // Read before the commit, then put back on the target, which would otherwise carry the time of
  // copying.
  const QDateTime modified = QFileInfo(source).lastModified();
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) {
    return false;
  }
  // flush() is checked here because QSaveFile::commit() does not notice a failed final
  // flush of its buffer.
  if (!CopyBytes(in, out) || !out.flush()) {
    // After cancelWriting(), commit() discards the temporary file and leaves the target untouched.
    out.cancelWriting();
    out.commit();
    return false;
  }
  in.close();
  if (!out.commit()) {
    return false;
  }
  KeepModificationTime(target, modified);
  return true;
}

bool RemoveFile(const QString &path) {
  const QString file = NormaliseSeparators(path);
  const QFileInfo info(file);
  // A link is removed whatever it points to, even nothing, because only the link itself goes. Real
  // folders and missing names are refused.
  if (!info.isSymLink() && (!info.exists() || info.isDir())) {
    return false;
  }
  return QFile::remove(file);
}

// Within one file system this is a single rename, which also works for folders. Only a move
// between file systems falls back to copying, and then only for files.
bool RenameOrMoveFile(const QString &from, const QString &to, ExistingTarget existing) {
  const QString source = NormaliseSeparators(from);
  const QString target = NormaliseSeparators(to);
  if (source.isEmpty() || target.isEmpty() || !NameIsTaken(source)) {
    return false;
  }
  if (existing == ExistingTarget::Replace) {
    if (std::rename(NativePath(source).constData(), NativePath(target).constData()) == 0) {
      return true;
    }
    return errno == EXDEV && MoveByCopy(source, target);
  }
  // The kernel tests for the target and renames in one step, so a file that appears at the last
  // moment is not overwritten.
  if (::renameat2(AT_FDCWD, NativePath(source).constData(), AT_FDCWD, NativePath(target).constData(),
                  RENAME_NOREPLACE) == 0) {
    return true;
  }
  // Saved at once, because the system calls inside NameIsTaken can change errno.
  const int failure = errno;
  // The name is tested for other errors too, since the plain rename further down would replace an
  // existing target.
  if (failure == EEXIST || NameIsTaken(target)) {
    return false;
  }
  if (failure == EXDEV) {
    return MoveByCopy(source, target);
  }
  if (failure == EINVAL || failure == ENOSYS) {
    // A file system without a "do not replace" rename: check first, then rename.
    return std::rename(NativePath(source).constData(), NativePath(target).constData()) == 0;
  }
  return false;
}

// Gives `path` the mode of the regular file `replaced`, or that of a newly created file when there
// is none. stat() follows links, so a link counts as its target.
bool ApplyReplacedFilePermissions(const QString &path, const QString &replaced) {
  struct stat existing {};
  mode_t mode = 0;
  if (::stat(NativePath(replaced).constData(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    mode = existing.st_mode & kPermissionBits;
  } else {
    // The umask can only be read by setting it; it is set straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this gives 0666 & ~022 = 0644.
    mode = kNewFileMode & ~mask;
  }
  return ::chmod(NativePath(path).constData(), mode) == 0;
}

// The smaller of the real figure and the limit: 5000 bytes free under a limit of 1000 gives 1000.
std::optional<std::int64_t> GetFreeDiskSpace(const QString &folder) {
  const std::optional<std::int64_t> &limit = FreeDiskSpaceLimit();
  const QStorageInfo storage(folder.isEmpty() ? GetWorkingFolder() : NormaliseSeparators(folder));
  if (!storage.isValid() || !storage.isReady() || storage.bytesAvailable() < 0) {
    return limit; // a limit holds also where the real figure is unknown
  }
  const std::int64_t free = storage.bytesAvailable();
  return limit ? std::min(free, *limit) : free;
}

void SetFreeDiskSpaceLimit(std::optional<std::int64_t> bytes) {
  FreeDiskSpaceLimit() = bytes;
}

// An empty file gives an empty array; nothing is returned only on failure.
std::optional<QByteArray> ReadWholeFile(const QString &path) {
  const QString file = NormaliseSeparators(path);
  if (!QFileInfo(file).isFile()) {
    return std::nullopt;
  }
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  QByteArray bytes = in.readAll();
  // readAll() returns what it got even after a read error, so without this test a truncated file
  // would pass as whole.
  if (in.error() != QFileDevice::NoError) {
    return std::nullopt;
  }
  return bytes;
}

// Readers of the path see either the old contents or the complete new ones. The flush is checked
// for the same reason as in DuplicateFile.
bool ReplaceFileAtomically(const QString &path, const QByteArray &bytes) {
  QSaveFile out(NormaliseSeparators(path));
  if (!out.open(QIODevice::WriteOnly)) {
    return false;
  }
  if (out.write(bytes) != bytes.size() || !out.flush()) {
    out.cancelWriting();
    out.commit();
    return false;
  }
  return out.commit();
}

// Makes one level only, so the parent must exist. A folder that is already there counts as
// success.
bool MakeFolder(const QString &path) {
  const QString folder = NormaliseSeparators(path);
  if (folder.isEmpty()) {
    return false;
  }
  const QFileInfo info(folder);
  if (info.isDir()) {
    return true;
  }
  if (NameIsTaken(folder)) {
    return false;
  }
  return QDir().mkdir(folder);
}

bool RemoveFolder(const QString &path) {
  const QString folder = NormaliseSeparators(path);
  // An empty path would make QDir stand for the current folder, which would then be deleted.
  if (folder.isEmpty()) {
    return false;
  }
  const QFileInfo info(folder);
  if (info.isSymLink()) {
    // A link to a folder: remove the link, never what it points to.
    return info.isDir() && QFile::remove(folder);
  }
  // Nothing to remove counts as success, so the call can be repeated.
  if (!info.exists()) {
    return true;
  }
  if (!info.isDir()) {
    return false;
  }
  // Goes on past entries it cannot delete, so after a false result part of the contents may be
  // gone.
  return QDir(folder).removeRecursively();
}

// rmdir() refuses a folder that still has entries. A missing folder counts as removed, but a link
// is refused, even one to an empty folder.
bool RemoveEmptyFolder(const QString &path) {
  const QString folder = NormaliseSeparators(path);
  if (folder.isEmpty()) {
    return false;
  }
  const QFileInfo info(folder);
  if (!info.exists() && !info.isSymLink()) {
    return true;
  }
  return info.isDir() && !info.isSymLink() && QDir().rmdir(folder);
}

// Merges into an existing target and replaces files of the same name. It carries on after a
// failure, so false can mean a partial copy.
bool CopyFolder(const QString &from, const QString &to) {
  const QFileInfo source(NormaliseSeparators(from));
  if (!source.isDir() || to.isEmpty()) {
    return false;
  }
  const QString sourcePath = QDir::cleanPath(source.absoluteFilePath());
  const QString targetPath = QDir::cleanPath(QFileInfo(NormaliseSeparators(to)).absoluteFilePath());
  // Copying a folder into itself would list the new target among the entries and descend into it
  // again and again.
  if (targetPath == sourcePath || IsPathInsideFolder(sourcePath, targetPath)) {
    return false;
  }
  if (!QDir().mkpath(targetPath)) {
    return false;
  }
  bool complete = true;
  // System brings in dangling links and special files, so that the loop sees them and reports the
  // copy as incomplete.
  const QFileInfoList entries =
      QDir(sourcePath)
          .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo &entry : entries) {
    const QString targetEntry = JoinPath(targetPath, entry.fileName());
    if (entry.isDir() && !entry.isSymLink()) {
      // The copy stands left of && so that it runs even when an earlier entry has failed; the
      // other order would skip it.
      complete = CopyFolder(entry.filePath(), targetEntry) && complete;
    } else if (entry.isFile()) {
      complete = DuplicateFile(entry.filePath(), targetEntry) && complete;
    } else {
      complete = false; // links to folders, dangling links and special files are not copied
    }
  }
  return complete;
}

// Returns 0 on failure, in which case no listing is stored. Reading the folder needs read
// permission for the names and execute permission to find each entry's type.
int BeginFolderListing(int number, const QString &folder, const QString &pattern) {
  const std::optional<int> chosen = FolderListings().Choose(number);
  const QString path = NormaliseSeparators(folder);
  const QFileInfo info(path);
  if (!chosen || path.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable()) {
    return 0;
  }
  QDir dir(path);
  if (!ListsEverything(pattern)) {
    // The pattern applies to folder names as well as file names.
    dir.setNameFilters({pattern});
  }
  FolderListing listing;
  const QFileInfoList entries =
      dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  for (const QFileInfo &entry : entries) {
    // isDir() follows links, so a link to a folder is listed as a folder.
    listing.Entries.append(
        {entry.fileName(), entry.isDir() ? FolderEntryType::Folder : FolderEntryType::File});
  }
  FolderListings().Put(*chosen, std::move(listing));
  return CreationResult(number, *chosen);
}

// Must be called before the first entry can be queried. With two entries it gives true, true,
// false, and then stays false because Position no longer moves.
bool ReadNextFolderEntry(int number) {
  FolderListing *listing = FolderListings().Find(number);
  if (listing == nullptr || listing->Position >= listing->Entries.size()) {
    return false;
  }
  ++listing->Position;
  return listing->Position < listing->Entries.size();
}

FolderEntryType GetFolderEntryType(int number) {
  const FolderEntry *entry = CurrentFolderEntry(number);
  return entry == nullptr ? FolderEntryType::None : entry->Type;
}

QString GetFolderEntryName(int number) {
  const FolderEntry *entry = CurrentFolderEntry(number);
  return entry == nullptr ? QString() : entry->Name;
}

void EndFolderListing(int number) {
  FolderListings().Take(number);
}

// Keeps the trailing separator, so this part and GetPathFileName join up to the normalised path:
// "a/b.txt" gives "a/", and "b.txt" gives an empty text.
QString GetPathFolderPart(const QString &path) {
  const QString normalised = NormaliseSeparators(path);
  return normalised.left(normalised.lastIndexOf(kSeparator) + 1);
}

QString GetPathFileName(const QString &path) {
  return FileNameOf(path);
}

// Cuts at the last dot: "a.tar.gz" gives "a.tar", and ".profile" gives an empty stem.
QString GetPathFileStem(const QString &path) {
  const QString name = FileNameOf(path);
  const qsizetype dot = name.lastIndexOf(kExtensionDot);
  return dot < 0 ? name : name.left(dot);
}

// The part after the last dot, without the dot: "a.tar.gz" gives "gz". A name without a dot and
// one that ends in a dot both give an empty text.
QString GetPathExtension(const QString &path) {
  const QString name = FileNameOf(path);
  const qsizetype dot = name.lastIndexOf(kExtensionDot);
  return dot < 0 ? QString() : name.mid(dot + 1);
}

// Ends in a separator so that a name can be appended directly; the root folder already has one.
QString GetWorkingFolder() {
  QString folder = QDir::currentPath();
  if (!folder.endsWith(kSeparator)) {
    folder.append(kSeparator);
  }
  return folder;
}

// Changes the folder of the whole process, and with it the meaning of every relative path.
bool SetWorkingFolder(const QString &path) {
  const QString folder = NormaliseSeparators(path);
  return !folder.isEmpty() && QDir::setCurrent(folder);
}

// An unreadable folder gives nothing, while a folder without files gives an empty list.
std::optional<QStringList> ListFolderFiles(const QString &folder) {
  const int listing = BeginFolderListing(kAnyNumber, folder);
  if (listing == 0) {
    return std::nullopt;
  }
  QStringList files;
  while (ReadNextFolderEntry(listing)) {
    if (GetFolderEntryType(listing) == FolderEntryType::File) {
      files.append(GetFolderEntryName(listing));
    }
  }
  // The listing stays in the shared table until it is ended, so this must follow the loop.
  EndFolderListing(listing);
  return files;
}

// Subfolders are left out. One failed file does not stop the rest; `failed` receives each such
// target. It is not called when the source cannot be listed or the target folder cannot be made.
bool CopyFolderFiles(const QString &from, const QString &to,
                     const std::function<void(const QString &target)> &failed) {
  const std::optional<QStringList> files = ListFolderFiles(from);
  if (!files || !MakeFolder(to)) {
    return false;
  }
  bool copied = true;
  for (const QString &name : *files) {
    const QString target = JoinPath(to, name);
    if (!DuplicateFile(JoinPath(from, name), target)) {
      copied = false;
      // Calling an empty std::function would throw, so the callback may be left out.
      if (failed) {
        failed(target);
      }
    }
  }
  return copied;
}

} // namespace runtime
