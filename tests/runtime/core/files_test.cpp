/*
 * Checks path splitting, file and folder operations, numbered folder listings and the working
 * folder. The tests that touch the disk each build a TempFolder of their own, call the runtime
 * functions, then read the folder back through Qt or the fixture, so an operation is judged by its
 * return value and by what it leaves behind. FileSizeLimit and FreeSpaceLimit work by scope:
 * checks after the closing brace run without them. Listing numbers and the working folder outlive
 * a single call, so a test that takes one gives it back before it ends.
 */
#include "runtime/core/files.h"
#include "runtime/core/paths.h"
#include "tests/runtime/file_size_limit.h"
#include "tests/support/free_space_limit.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using runtime::ExistingTarget;
using runtime::FolderEntryType;

// In bytes. The failing writes use 4 * 1000 = 4000 bytes, well past the limit, while contents such
// as "old" stay far below it.
constexpr rlim_t kSmallFileLimit = 1000;

// Hidden entries are included so that a leftover temporary file with a leading dot would show up
// too. Sorting by name lets the callers compare with a fixed list.
QStringList FolderNames(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The folder part keeps its closing slash, so folder and name put together give the path back,
// with backslashes turned into slashes. The extension starts after the last dot of the name:
// "d.tar.gz" splits into "d.tar" and "gz", while the dot in "dir.v2/plain" belongs to the folder
// and yields no extension.
TEST(PathParts, SplitFolderNameStemAndExtension) {
  struct Case {
    const char *Path, *Folder, *Name, *Stem, *Extension;
  };
  const Case cases[] = {
      {"a/b/c.smz", "a/b/", "c.smz", "c", "smz"},
      {"C:\\x\\Übung.smzp", "C:/x/", "Übung.smzp", "Übung", "smzp"},
      {"/abs/d.tar.gz", "/abs/", "d.tar.gz", "d.tar", "gz"},
      {"name", "", "name", "name", ""},
      {"dir.v2/plain", "dir.v2/", "plain", "plain", ""},
      {"folder/", "folder/", "", "", ""},
      {"trailing.", "", "trailing.", "trailing", ""},
      {"", "", "", "", ""},
  };
  for (const Case &c : cases) {
    // The table holds UTF-8 bytes, so names with an umlaut have to be decoded explicitly before
    // the comparison.
    const QString path = QString::fromUtf8(c.Path);
    EXPECT_EQ(runtime::GetPathFolderPart(path), QString::fromUtf8(c.Folder)) << c.Path;
    EXPECT_EQ(runtime::GetPathFileName(path), QString::fromUtf8(c.Name)) << c.Path;
    EXPECT_EQ(runtime::GetPathFileStem(path), QString::fromUtf8(c.Stem)) << c.Path;
    EXPECT_EQ(runtime::GetPathExtension(path), QString::fromUtf8(c.Extension)) << c.Path;
  }
}

// A file is not a folder and a folder is not a file for these two queries. A missing file has size
// -1, which keeps it distinct from an empty file of size 0, and an invalid time.
TEST(Files, ExistenceSizeAndTime) {
  testsupport::TempFolder temp;
  const QString file = temp.write("a.txt", "12345");
  EXPECT_TRUE(runtime::FileExists(file));
  EXPECT_FALSE(runtime::FolderExists(file));
  EXPECT_TRUE(runtime::FolderExists(temp.path()));
  EXPECT_FALSE(runtime::FileExists(temp.path()));
  EXPECT_FALSE(runtime::FileExists(temp.file("missing")));
  EXPECT_EQ(runtime::GetFileSize(file), 5);
  EXPECT_EQ(runtime::GetFileSize(temp.file("missing")), -1);
  EXPECT_TRUE(runtime::GetFileModificationTime(file).isValid());
  EXPECT_FALSE(runtime::GetFileModificationTime(temp.file("missing")).isValid());
}

TEST(Files, DuplicateReplacesTargetAndKeepsTime) {
  testsupport::TempFolder temp;
  const QString source = temp.write("a.smz", "new content");
  const QString target = temp.write("b.smz", "old and longer content");
  // Three days back, so a copy stamped with the time of copying cannot pass for one that kept the
  // source's time.
  const QDateTime past = QDateTime::currentDateTime().addDays(-3);
  {
    // Qt sets file times through an open file. The inner scope closes it again before the copy
    // starts.
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.setFileTime(past, QFileDevice::FileModificationTime));
  }
  ASSERT_TRUE(runtime::DuplicateFile(source, target));
  EXPECT_EQ(temp.read("b.smz"), "new content");
  // Compared in whole seconds, so fractions lost by the file system or the copy do not matter.
  EXPECT_EQ(runtime::GetFileModificationTime(target).toSecsSinceEpoch(), past.toSecsSinceEpoch());
  // Copying onto itself is a success that must not touch the content; emptying the target first
  // would destroy the source as well.
  EXPECT_TRUE(runtime::DuplicateFile(source, source)) << "copy onto itself keeps the file";
  EXPECT_EQ(temp.read("a.smz"), "new content");
  EXPECT_FALSE(runtime::DuplicateFile(temp.file("missing"), target));
  // The parent of this target is a regular file, so nothing can be created there.
  EXPECT_FALSE(runtime::DuplicateFile(source, temp.file("a.smz/inside")));
  EXPECT_FALSE(runtime::DuplicateFile(temp.path(), temp.file("folder-copy")));
  // None of the three failed copies may leave an entry behind, neither "folder-copy" nor a partial
  // file.
  EXPECT_EQ(FolderNames(temp.path()), QStringList({"a.smz", "b.smz"}));
}

TEST(Files, FailedDuplicateLeavesOldTarget) {
  testsupport::TempFolder temp;
  // Written before the limit starts, since the fixture's own 4000 bytes would exceed it too.
  const QString source = temp.write("big.png", QByteArray(4 * kSmallFileLimit, 'x'));
  const QString target = temp.write("old.png", "old");
  {
    // The copy must fail while writing, after the source was opened without trouble. That is the
    // moment at which an in-place overwrite would already have spoiled the old target.
    testsupport::FileSizeLimit limit(kSmallFileLimit);
    EXPECT_FALSE(runtime::DuplicateFile(source, target));
  }
  EXPECT_EQ(temp.read("old.png"), "old");
  EXPECT_EQ(FolderNames(temp.path()), QStringList({"big.png", "old.png"})) << "no temporary file left";
}

// Removing a missing file counts as a failure here, unlike RemoveFolder, which accepts a missing
// folder. A folder is refused even when it is empty.
TEST(Files, RemoveFileOnlyRemovesFiles) {
  testsupport::TempFolder temp;
  const QString file = temp.write("a.txt", "x");
  QDir(temp.path()).mkdir("sub");
  EXPECT_TRUE(runtime::RemoveFile(file));
  EXPECT_FALSE(runtime::FileExists(file));
  EXPECT_FALSE(runtime::RemoveFile(file));
  EXPECT_FALSE(runtime::RemoveFile(temp.file("sub")));
  EXPECT_TRUE(runtime::FolderExists(temp.file("sub")));
}

// Without a third argument an existing target makes the call fail and both files keep their
// content. With Replace the source's content takes over the target's name and the source name
// disappears.
TEST(Files, RenameNeverOverwritesUnlessAsked) {
  testsupport::TempFolder temp;
  const QString a = temp.write("a.smz", "A");
  const QString b = temp.write("b.smz", "B");
  EXPECT_FALSE(runtime::RenameOrMoveFile(a, b));
  EXPECT_EQ(temp.read("a.smz"), "A");
  EXPECT_EQ(temp.read("b.smz"), "B");
  EXPECT_TRUE(runtime::RenameOrMoveFile(a, b, ExistingTarget::Replace));
  EXPECT_FALSE(runtime::FileExists(a));
  EXPECT_EQ(temp.read("b.smz"), "A");
  EXPECT_TRUE(runtime::RenameOrMoveFile(b, temp.file("c.smz")));
  EXPECT_EQ(temp.read("c.smz"), "A");
  EXPECT_FALSE(runtime::RenameOrMoveFile(temp.file("missing"), temp.file("d.smz")));
  EXPECT_FALSE(runtime::RenameOrMoveFile(temp.file("c.smz"), temp.file("nofolder/c.smz")));
  // The move into the missing folder failed without losing its source and without creating
  // "nofolder".
  EXPECT_EQ(FolderNames(temp.path()), QStringList({"c.smz"}));
}

TEST(Files, MoveAcrossFileSystems) {
  // The temporary folder and /dev/shm are different file systems on most machines; the
  // move must then copy and delete.
  if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
    GTEST_SKIP() << "no /dev/shm";
  }
  testsupport::TempFolder temp;
  const QString source = temp.write("a.bin", "payload");
  // The process id keeps test runs going on at the same time from using each other's file.
  const QString target =
      QStringLiteral("/dev/shm/brettolo-move-%1.bin").arg(QCoreApplication::applicationPid());
  // A file left by an earlier run with the same process id would make the move below refuse its
  // target.
  QFile::remove(target);
  ASSERT_TRUE(runtime::RenameOrMoveFile(source, target));
  EXPECT_FALSE(runtime::FileExists(source));
  // With value_or an unreadable target shows up as a failed comparison instead of access to an
  // empty optional.
  EXPECT_EQ(runtime::ReadWholeFile(target).value_or(""), "payload");
  EXPECT_FALSE(runtime::RenameOrMoveFile(temp.write("b.bin", "x"), target)) << "target exists";
  // This file lies outside the TempFolder, so the test has to delete it itself.
  QFile::remove(target);
}

TEST(Files, ReadWholeFile) {
  testsupport::TempFolder temp;
  // The explicit length 3 keeps the zero byte and the "b" after it; without it QByteArray would
  // stop at the first zero.
  EXPECT_EQ(runtime::ReadWholeFile(temp.write("a", QByteArray("a\0b", 3))), QByteArray("a\0b", 3));
  // An empty file gives a value that holds no bytes, whereas a missing file or a folder gives no
  // value at all.
  EXPECT_EQ(runtime::ReadWholeFile(temp.write("empty", "")), QByteArray());
  EXPECT_FALSE(runtime::ReadWholeFile(temp.file("missing")).has_value());
  EXPECT_FALSE(runtime::ReadWholeFile(temp.path()).has_value());
}

// The target need not exist for the first write. The second content is shorter than the first, 3
// bytes after 5, so overwriting in place without truncating would leave "2ndst".
TEST(Files, ReplaceAtomically) {
  testsupport::TempFolder temp;
  const QString path = temp.file("persdat.txt");
  ASSERT_TRUE(runtime::ReplaceFileAtomically(path, "first"));
  EXPECT_EQ(temp.read("persdat.txt"), "first");
  ASSERT_TRUE(runtime::ReplaceFileAtomically(path, "2nd"));
  EXPECT_EQ(temp.read("persdat.txt"), "2nd") << "no tail of the longer content";
  EXPECT_FALSE(runtime::ReplaceFileAtomically(temp.file("persdat.txt/x"), "y")) << "parent is a file";
  {
    // 4000 bytes against a limit of 1000 make the write fail, and the file must still hold the
    // complete earlier content afterwards.
    testsupport::FileSizeLimit limit(kSmallFileLimit);
    EXPECT_FALSE(runtime::ReplaceFileAtomically(path, QByteArray(4 * kSmallFileLimit, 'z')));
  }
  EXPECT_EQ(temp.read("persdat.txt"), "2nd") << "failed write keeps the old file";
  EXPECT_EQ(FolderNames(temp.path()), QStringList({"persdat.txt"})) << "no temporary file left";
}

// A container or chroot may not tell the free space of its file systems; the tests' limit
// must hold there too.
TEST(FreeDiskSpace, TheLimitHoldsAlsoWhereTheRealFigureIsUnknown) {
  testsupport::TempFolder temp;
  const QString unreadable = temp.file("missing/folder"); // no file system answers for it
  constexpr std::int64_t kLimit = 1000;
  EXPECT_FALSE(runtime::GetFreeDiskSpace(unreadable).has_value()) << "nothing to report without a limit";
  {
    // Under the limit an unreadable path reports exactly 1000. A readable one reports at most
    // 1000, because the real free space may be smaller still.
    const testsupport::FreeSpaceLimit limit(kLimit);
    EXPECT_EQ(runtime::GetFreeDiskSpace(unreadable), kLimit);
    const std::optional<std::int64_t> readable = runtime::GetFreeDiskSpace(temp.path());
    ASSERT_TRUE(readable.has_value());
    EXPECT_LE(*readable, kLimit);
  }
  EXPECT_FALSE(runtime::GetFreeDiskSpace(unreadable).has_value()) << "the limit ends with the fixture";
}

// MakeFolder creates a single level: an existing folder is fine, but a missing parent, a file of
// that name or an empty path fails. Both removal functions accept a missing folder and refuse a
// file.
TEST(Folders, MakeAndRemove) {
  testsupport::TempFolder temp;
  const QString folder = temp.file("Brettolo");
  EXPECT_TRUE(runtime::MakeFolder(folder));
  EXPECT_TRUE(runtime::MakeFolder(folder)) << "an existing folder stays";
  EXPECT_FALSE(runtime::MakeFolder(temp.file("a/b"))) << "parent missing";
  EXPECT_FALSE(runtime::MakeFolder(temp.write("file", "x")));
  EXPECT_FALSE(runtime::MakeFolder(""));

  temp.write("Brettolo/x.smb", "1");
  temp.write("Brettolo/sub/deeper/y.png", "2");
  temp.write("Brettolo/.hidden", "3");
  QDir(temp.path()).mkdir("outside");
  temp.write("outside/keep.txt", "keep");
  // The link points to a folder outside the one being removed. Removal must delete the link itself
  // and not descend into "outside".
  ASSERT_TRUE(QFile::link(temp.file("outside"), temp.file("Brettolo/link")));
  EXPECT_TRUE(runtime::RemoveFolder(folder));
  EXPECT_FALSE(runtime::FolderExists(folder));
  EXPECT_EQ(temp.read("outside/keep.txt"), "keep") << "links are not followed";
  EXPECT_TRUE(runtime::RemoveFolder(folder)) << "a missing folder is no error";
  EXPECT_FALSE(runtime::RemoveFolder(temp.file("file")));
  EXPECT_TRUE(runtime::FileExists(temp.file("file")));
  // Qt takes an empty path for the current folder, so this call has to be refused before anything
  // is deleted; the next line checks that the working folder is still there.
  EXPECT_FALSE(runtime::RemoveFolder(""));
  EXPECT_TRUE(runtime::FolderExists(QDir::currentPath()));

  temp.write("full/x.png", "1");
  // Content makes this variant fail, and the file inside must survive the attempt.
  EXPECT_FALSE(runtime::RemoveEmptyFolder(temp.file("full")));
  EXPECT_EQ(temp.read("full/x.png"), "1");
  QDir(temp.path()).mkdir("empty");
  EXPECT_TRUE(runtime::RemoveEmptyFolder(temp.file("empty")));
  EXPECT_FALSE(runtime::FolderExists(temp.file("empty")));
  EXPECT_TRUE(runtime::RemoveEmptyFolder(temp.file("empty"))) << "a missing folder is no error";
  EXPECT_FALSE(runtime::RemoveEmptyFolder(temp.file("file")));
}

// The copy merges into an existing target: files of the same name are replaced, others such as
// "other.png" stay.
TEST(Folders, CopyWithSubFoldersReplacingFiles) {
  testsupport::TempFolder temp;
  temp.write("from/a.png", "A");
  temp.write("from/sub/b.png", "B");
  temp.write("to/a.png", "old");
  temp.write("to/other.png", "O");
  EXPECT_TRUE(runtime::CopyFolder(temp.file("from"), temp.file("to")));
  EXPECT_EQ(temp.read("to/a.png"), "A");
  EXPECT_EQ(temp.read("to/sub/b.png"), "B");
  EXPECT_EQ(temp.read("to/other.png"), "O");
  // Neither "fresh" nor "new" exists yet. CopyFolder creates both levels, which MakeFolder would
  // refuse, and accepts the backslash as a separator.
  EXPECT_TRUE(runtime::CopyFolder(temp.file("from"), temp.file("fresh\\new")));
  EXPECT_EQ(temp.read("fresh/new/sub/b.png"), "B");
  EXPECT_EQ(temp.read("from/a.png"), "A") << "the source stays";

  EXPECT_FALSE(runtime::CopyFolder(temp.file("missing"), temp.file("x")));
  // A copy into its own sub-folder would keep meeting the files it has just written, so it is
  // refused before "inner" is created.
  EXPECT_FALSE(runtime::CopyFolder(temp.file("from"), temp.file("from/sub/inner"))) << "into itself";
  EXPECT_FALSE(runtime::CopyFolder(temp.file("from"), temp.file("from")));
  EXPECT_FALSE(runtime::FolderExists(temp.file("from/sub/inner")));
}

TEST(Folders, FilesOnlyAreListedAndCopiedAndEachFailureIsHeard) {
  testsupport::TempFolder temp;
  temp.write("from/b.png", "B");
  temp.write("from/a.png", "A");
  temp.write("from/sub/c.png", "C");
  // "b.png" was written first, so the expected order shows that the names come sorted; "sub" is
  // left out.
  EXPECT_EQ(runtime::ListFolderFiles(temp.file("from")), QStringList({"a.png", "b.png"}));
  // No value for a missing folder, so callers can tell it from a folder without files.
  EXPECT_FALSE(runtime::ListFolderFiles(temp.file("missing")).has_value());

  QStringList failed;
  const auto hear = [&failed](const QString &target) { failed.append(target); };
  EXPECT_TRUE(runtime::CopyFolderFiles(temp.file("from"), temp.file("to"), hear));
  EXPECT_EQ(temp.read("to/a.png"), "A");
  EXPECT_FALSE(runtime::FolderExists(temp.file("to/sub"))) << "sub-folders are not copied";

  // A folder named "b.png" blocks the file of that name. "a.png" comes before it and can still be
  // copied.
  temp.write("blocked/b.png/inside", "a folder where a file should go");
  EXPECT_FALSE(runtime::CopyFolderFiles(temp.file("from"), temp.file("blocked"), hear));
  EXPECT_EQ(temp.read("blocked/a.png"), "A") << "the copy goes on past a failure";
  // The same callback also served the successful copy above, so a single entry proves that it is
  // called for failures only, with the full target path.
  EXPECT_EQ(failed, QStringList({runtime::JoinPath(temp.file("blocked"), "b.png")}));

  // The callback may be left out.
  EXPECT_FALSE(runtime::CopyFolderFiles(temp.file("missing"), temp.file("made")));
  EXPECT_FALSE(runtime::FolderExists(temp.file("made"))) << "nothing is made for an unreadable source";
}

// The defaulted comparison lets whole listings be compared as vectors, name and type together.
struct Listed {
  QString Name;
  FolderEntryType Type;
  bool operator==(const Listed &) const = default;
};

// Reads on from the listing's present position to its end without ending it, so a number that was
// already read through gives an empty result.
std::vector<Listed> ListAll(int number) {
  std::vector<Listed> result;
  while (runtime::ReadNextFolderEntry(number)) {
    result.push_back({runtime::GetFolderEntryName(number), runtime::GetFolderEntryType(number)});
  }
  return result;
}

TEST(FolderListing, ListsFilesAndFoldersByPattern) {
  testsupport::TempFolder temp;
  temp.write("pics/b.png", "");
  temp.write("pics/a.PNG", "");
  temp.write("pics/noext", "");
  temp.write("pics/.hidden", "");
  temp.write("pics/sub/c.png", "");
  // Entries come sorted by name with hidden ones included. "*.*" matches everything, even "noext"
  // and "sub", which have no dot.
  const std::vector<Listed> all = {{".hidden", FolderEntryType::File},
                                   {"a.PNG", FolderEntryType::File},
                                   {"b.png", FolderEntryType::File},
                                   {"noext", FolderEntryType::File},
                                   {"sub", FolderEntryType::Folder}};
  // For a number given by the caller the result is 1 for success and 0 for failure, whatever the
  // number is; 3 here and 0 further down both give 1.
  ASSERT_EQ(runtime::BeginFolderListing(3, temp.file("pics") + "/", "*.*"), 1);
  EXPECT_EQ(runtime::GetFolderEntryType(3), FolderEntryType::None) << "before the first entry";
  EXPECT_EQ(ListAll(3), all);
  EXPECT_EQ(runtime::GetFolderEntryName(3), QString()) << "after the last entry";
  EXPECT_FALSE(runtime::ReadNextFolderEntry(3));
  runtime::EndFolderListing(3);
  EXPECT_FALSE(runtime::ReadNextFolderEntry(3));

  // With kAnyNumber the result is the number picked, and 0 means failure. The pattern ignores
  // case, so "*.png" finds "a.PNG" as well.
  const int free = runtime::BeginFolderListing(runtime::kAnyNumber, temp.file("pics"), "*.png");
  ASSERT_NE(free, 0);
  const std::vector<Listed> pngs = {{"a.PNG", FolderEntryType::File}, {"b.png", FolderEntryType::File}};
  EXPECT_EQ(ListAll(free), pngs);
  // Started while the first listing is still open, since only then must the two numbers differ.
  // The pattern is left out and falls back to its default.
  const int second = runtime::BeginFolderListing(runtime::kAnyNumber, temp.file("pics"));
  ASSERT_NE(second, 0);
  EXPECT_NE(second, free) << "a free number is not one in use";
  runtime::EndFolderListing(free);
  runtime::EndFolderListing(second);

  ASSERT_EQ(runtime::BeginFolderListing(0, temp.file("pics/sub")), 1);
  // The listing of "pics/sub" on the same number is dropped without being ended first; the result
  // holds "noext" and nothing of "c.png".
  ASSERT_EQ(runtime::BeginFolderListing(0, temp.file("pics"), "no*"), 1) << "a number in use is replaced";
  EXPECT_EQ(ListAll(0), std::vector<Listed>({{"noext", FolderEntryType::File}}));
  runtime::EndFolderListing(0);

  EXPECT_EQ(runtime::BeginFolderListing(1, temp.file("missing")), 0);
  EXPECT_EQ(runtime::BeginFolderListing(1, temp.file("pics/b.png")), 0);
  EXPECT_EQ(runtime::BeginFolderListing(1, ""), 0);
  // The three failed starts leave number 1 without a listing, so there is nothing to read.
  EXPECT_FALSE(runtime::ReadNextFolderEntry(1));
}

TEST(WorkingFolder, GetAndSet) {
  testsupport::TempFolder temp;
  // Kept for restoring at the end: the working folder belongs to the whole process, and the
  // temporary one should not stay current once its fixture goes away.
  const QString before = runtime::GetWorkingFolder();
  EXPECT_TRUE(before.endsWith('/'));
  ASSERT_TRUE(runtime::SetWorkingFolder(temp.path()));
  // The temporary path may contain links, so it is resolved before being compared with the folder
  // reported.
  EXPECT_EQ(runtime::GetWorkingFolder(), QDir(temp.path()).canonicalPath() + "/");
  EXPECT_FALSE(runtime::SetWorkingFolder(temp.file("missing")));
  ASSERT_TRUE(runtime::SetWorkingFolder(before));
  EXPECT_EQ(runtime::GetWorkingFolder(), before);
}

} // namespace
