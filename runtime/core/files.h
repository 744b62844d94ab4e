#pragma once
// Files and folders: copying, moving, removing, folder listings by number, path parts
// and the working folder. Paths use "/" internally; a "\" in a path is taken as a
// separator too. Every operation reports failure by its result and never throws.
#include "runtime/core/numbered.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace runtime {

// ---- Single files -------------------------------------------------------------------

// True when the path names a file (or a link to one).
bool FileExists(const QString &path);
// True when the path names a folder (or a link to one).
bool FolderExists(const QString &path);
// Size of the file in bytes, or -1 when there is no such file.
qint64 GetFileSize(const QString &path);
// Last modification time of a file or folder; an invalid QDateTime when it does not exist.
QDateTime GetFileModificationTime(const QString &path);

// Copies the file `from` to `to`, replacing an existing `to`. The copy is written to a
// temporary file beside `to` and renamed over it only when complete, so a failed copy
// leaves an existing `to` unchanged. The copy keeps the modification time of `from`.
bool DuplicateFile(const QString &from, const QString &to);

// Deletes one file. False when it does not exist, is a folder or cannot be deleted.
bool RemoveFile(const QString &path);

enum class ExistingTarget {
  Keep,    // fail when `to` exists (the default: nothing is ever overwritten silently)
  Replace, // replace an existing file `to` in one step
};

// Renames or moves a file (across file systems too, by copy and delete). With
// ExistingTarget::Keep it fails when `to` already exists; with Replace an existing file
// `to` is replaced atomically on the same file system.
bool RenameOrMoveFile(const QString &from, const QString &to, ExistingTarget existing = ExistingTarget::Keep);

// Reads a whole file; nothing when it cannot be opened or read completely.
std::optional<QByteArray> ReadWholeFile(const QString &path);

// Writes `bytes` as the new content of `path` all at once: they go to a temporary file in
// the same folder, which is flushed to disk, closed, checked and then renamed over
// `path`. On any failure `path` keeps its old content (or stays missing) and no temporary
// file remains. The file's permissions are kept.
bool ReplaceFileAtomically(const QString &path, const QByteArray &bytes);

// Gives the file `path` the permissions of `replaced`, the file it is about to replace,
// or when there is no such file those a newly created file gets under the user's umask
// (read and write as far as the umask allows). For files written under a temporary name,
// which the system creates readable by the owner only.
bool ApplyReplacedFilePermissions(const QString &path, const QString &replaced);

// ---- File systems -------------------------------------------------------------------

// The bytes the user may still write on the file system that holds `folder` (the working
// folder for ""); nothing when it cannot be found out.
std::optional<std::int64_t> GetFreeDiskSpace(const QString &folder);
// Tests: reports at most `bytes` as free on every file system, also where the real figure
// cannot be read (nothing: the real figure).
void SetFreeDiskSpaceLimit(std::optional<std::int64_t> bytes);

// ---- Folders ------------------------------------------------------------------------

// Creates one folder (its parent must exist). True when the folder exists afterwards:
// an existing folder is left as it is. False when a file of that name is in the way.
bool MakeFolder(const QString &path);

// Deletes a folder with all its files and sub-folders (links are removed, never
// followed). True when no folder of that name remains (a missing folder is no error);
// false for an empty path, a path naming a file, or when something could not be removed.
bool RemoveFolder(const QString &path);

// Deletes a folder only when it is empty. True when no folder of that name remains.
bool RemoveEmptyFolder(const QString &path);

// Copies the contents of folder `from`, sub-folders included, into folder `to`, which is
// created when missing; files of the same names in `to` are replaced. False when `from`
// is no folder, `to` lies inside `from`, or any file or folder could not be copied (the
// copy goes on with the other entries).
bool CopyFolder(const QString &from, const QString &to);

// ---- Folder listings ----------------------------------------------------------------

enum class FolderEntryType {
  None = 0, // no current entry
  File = 1,
  Folder = 2,
};

// Starts a listing of `folder` (files and sub-folders, hidden ones too, "." and ".."
// never) under a listing number, or kAnyNumber for a free one. `pattern` selects names
// as a wildcard ("*", "?"), matched without regard to case; "*.*", "*" and an empty
// pattern list every entry. Entries come in name order. Returns 0 when the folder cannot
// be read, else the listing's number for kAnyNumber and 1 for a given number (as every
// creating operation, runtime/core/numbered.h). A listing under a number in use replaces it.
int BeginFolderListing(int number, const QString &folder, const QString &pattern = QStringLiteral("*.*"));
// Steps to the next entry; false when there is none (or no such listing).
bool ReadNextFolderEntry(int number);
// Type and bare name of the current entry (None and "" before the first or after the last).
FolderEntryType GetFolderEntryType(int number);
QString GetFolderEntryName(int number);
// Ends the listing and frees its number.
void EndFolderListing(int number);

// The bare names of the files (not the sub-folders) of `folder`, in name order; nothing
// when the folder cannot be read.
std::optional<QStringList> ListFolderFiles(const QString &folder);

// Copies the files (not the sub-folders) of `from` into `to`, which is made when missing;
// files of the same names are replaced. The copy goes on past a file that cannot be
// copied, and `failed` (when given) hears the target path of each. True when every file
// was copied; false too when `from` cannot be read (nothing is made then) or `to` cannot
// be made.
bool CopyFolderFiles(const QString &from, const QString &to,
                     const std::function<void(const QString &target)> &failed = {});

// ---- Path parts ---------------------------------------------------------------------
// All accept "\" as separator and return "/" separators.

// The folder part with its trailing "/" ("a/b/c.smz" -> "a/b/"), "" for a bare name.
QString GetPathFolderPart(const QString &path);
// The name after the last separator ("a/b/c.smz" -> "c.smz").
QString GetPathFileName(const QString &path);
// The name without its extension ("a/b/c.smz" -> "c", "d.tar.gz" -> "d.tar").
QString GetPathFileStem(const QString &path);
// The extension without its dot ("a/b/c.smz" -> "smz"), "" when the name has no dot.
QString GetPathExtension(const QString &path);

// ---- Working folder -----------------------------------------------------------------

// The process's current folder, absolute, with a trailing "/".
QString GetWorkingFolder();
// Changes the current folder; false when that is not possible.
bool SetWorkingFolder(const QString &path);

} // namespace runtime
