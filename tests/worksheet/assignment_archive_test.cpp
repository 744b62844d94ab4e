/*
 * Packs and unpacks worksheet packages in temporary folders and compares what is on disk
 * afterwards with what has to be there. Archives come from reference data, from the packing under
 * test, from a small writer that takes the entries as given, or from bytes put together by hand so
 * that they can be damaged. Two things steer the results besides the archive: the global picture
 * folder, which packing takes its pictures from and unpacking sets, and modification times, since
 * unpacking keeps a file newer than the archive. So tests that expect a replacement first date the
 * old copy back. Where a message is expected, its button answer is queued before the unpacking
 * starts.
 */
#include "runtime/controls.h"
#include "runtime/core/archive.h"
#include "runtime/core/pack_container.h"
#include "runtime/core/parallel_block_packing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "tests/support/dialog_script.h"
#include "tests/support/free_space_limit.h"
#include "tests/support/temp_folder.h"
#include "worksheet/assignment_archive.h"
#include "worksheet/progress_window.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// Both helpers below work on this one archive number, so each closes what it opened before the
// next archive is opened under it.
constexpr int kArchive = worksheet::PackageArchiveNumber;
// One byte above the bound, the smallest size that has to be refused.
constexpr qint64 kTooLargeForAnEntry = runtime::kMaxArchiveEntryBytes + 1;
// 16 MiB. Files of this size or more are listed without being read, which keeps the sparse giant
// and the 64 MiB picture of the tests below out of memory.
constexpr qint64 kLargestComparedFile = qint64{1} << 24;

// The defaulted comparison lets whole entry lists be checked at once, names, contents and order
// together.
struct Entry {
  QString Name;
  QByteArray Data;
  bool operator==(const Entry &) const = default;
};

// Lists the entries in stored order and keeps repeated names, so a placeholder and the real entry
// after it both show up. An archive that cannot be opened gives an empty list, just like one
// without entries; callers that need the difference check for emptiness.
QList<Entry> ArchiveEntries(const QString &path) {
  QList<Entry> entries;
  if (runtime::OpenArchive(kArchive, path) == 0) {
    return entries;
  }
  while (runtime::ReadNextArchiveEntry(kArchive)) {
    // An entry whose data cannot be read stays in the list as "?", so the damage shows up as a
    // wrong content and not as a missing entry.
    entries.append(
        {runtime::GetArchiveEntryName(kArchive), runtime::ReadArchiveEntry(kArchive).value_or("?")});
  }
  runtime::CloseArchive(kArchive);
  return entries;
}

// Writes names and data exactly as given and adds no placeholders of its own; a test that wants
// them lists them. A failed assertion in here leaves only this helper, not the test that called
// it.
void WriteArchive(const QString &path, const QList<Entry> &entries) {
  ASSERT_EQ(runtime::CreateArchive(kArchive, path), 1);
  for (const Entry &entry : entries) {
    runtime::AddBlockToArchive(kArchive,
                               {reinterpret_cast<const std::uint8_t *>(entry.Data.constData()),
                                static_cast<std::size_t>(entry.Data.size())},
                               entry.Name);
  }
  ASSERT_TRUE(runtime::CloseArchive(kArchive));
}

// The time can only be set on an open file. Call this after the last write to the file, because a
// later write would set the time to now again.
void SetModified(const QString &path, const QDateTime &time) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Every file below the folder, as paths relative to it, with their contents ("?" for huge files).
QMap<QString, QByteArray> FilesBelow(const QString &folder) {
  // The map is sorted by path, so two snapshots can be compared directly. Hidden files are
  // included, so a temporary file left behind is noticed; empty folders do not appear and need a
  // check of their own.
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    // The size is tested first, so a huge file is not even opened. A file that cannot be opened is
    // recorded as "?" too.
    const bool readable = file.size() < kLargestComparedFile && file.open(QIODevice::ReadOnly);
    files.insert(QDir(folder).relativeFilePath(path), readable ? file.readAll() : "?");
  }
  return files;
}

// Gives each test its own folder and fresh global state. The reset matters because packing and
// unpacking work through the global picture folder, and a folder left over from one test would
// lead the next one to pictures that are not its own.
class AssignmentArchive : public ::testing::Test {
protected:
  void SetUp() override { shell::Globals = shell::GlobalState{}; }
  void TearDown() override { shell::Globals = shell::GlobalState{}; }

  // A closed-for-packing assignment: Übung.smz and its picture folder with two pictures
  // and a sub-folder that is not packed.
  void MakeAssignment() {
    temp_.write(QStringLiteral("Übung.smz"), worksheet_);
    temp_.write(QStringLiteral("Brettolo-Shots/Übung/Bild_1.png"), picture_);
    temp_.write(QStringLiteral("Brettolo-Shots/Übung/Foto 2.jpg"), "jpeg bytes");
    temp_.write(QStringLiteral("Brettolo-Shots/Übung/Unterordner/x.png"), "not packed");
    // Packing finds the pictures through this global, not through the worksheet's path. It is
    // written with the closing slash, the form in which unpacking sets it too.
    shell::Globals.PictureFolder = temp_.file(QStringLiteral("Brettolo-Shots/Übung/"));
  }

  testsupport::TempFolder temp_;
  // The same reference files that the unpacking of the reference archive is checked against, so
  // both directions are tested on one content.
  const QByteArray worksheet_ = testsupport::ReadTestData(QStringLiteral("archive/Übung.smz.expected"));
  const QByteArray picture_ = testsupport::ReadTestData(QStringLiteral("archive/Bild_1.png.expected"));
};

// Compares the complete folder after unpacking, so a surplus file, a leftover placeholder or a
// changed archive fails the test as surely as a wrong content does.
TEST_F(AssignmentArchive, UnpacksTheReferenceArchives) {
  struct Case {
    QString Stem;
    QString Picture;
  };
  // Trail's picture is packed in two blocks, the first ending on a full control word.
  const QList<Case> cases = {{QStringLiteral("Übung"), QStringLiteral("Bild_1.png")},
                             {QStringLiteral("Trail"), QStringLiteral("Bild_trail.bmp")}};
  // Each archive gets a folder of its own; in a shared one the first case's files would appear in
  // the second case's comparison.
  for (const Case &c : cases) {
    testsupport::TempFolder temp;
    const QByteArray archiveBytes = testsupport::ReadTestData(QStringLiteral("archive/%1.smzp").arg(c.Stem));
    const QString archive = temp.write(c.Stem + QStringLiteral(".smzp"), archiveBytes);
    worksheet::ExtractWorksheetPackage(archive);
    const QString pictureFolder = QStringLiteral("Brettolo-Shots/%1/").arg(c.Stem);
    const QMap<QString, QByteArray> expected = {
        {c.Stem + QStringLiteral(".smzp"), archiveBytes},
        {c.Stem + QStringLiteral(".smz"),
         testsupport::ReadTestData(QStringLiteral("archive/%1.smz.expected").arg(c.Stem))},
        {pictureFolder + c.Picture,
         testsupport::ReadTestData(QStringLiteral("archive/%1.expected").arg(c.Picture))},
    };
    EXPECT_EQ(FilesBelow(temp.path()), expected) << c.Stem.toStdString();
    EXPECT_EQ(shell::Globals.PictureFolder, temp.file(pictureFolder)) << c.Stem.toStdString();
  }
}

// Packs over an existing archive, looks into the result entry by entry, then unpacks it in the
// same folder. Packing removes the files it packed, so whatever is read back at the end really
// comes from the archive.
TEST_F(AssignmentArchive, PacksAndUnpacksAnAssignment) {
  MakeAssignment();
  temp_.write(QStringLiteral("Übung.smzp"), "old archive");
  ASSERT_TRUE(worksheet::PackWorksheetPackage(temp_.file(QStringLiteral("Übung.smz"))));
  // Only the archive and the sub-folder's file are left; no temporary file.
  EXPECT_EQ(
      FilesBelow(temp_.path()).keys(),
      (QStringList{QStringLiteral("Brettolo-Shots/Übung/Unterordner/x.png"), QStringLiteral("Übung.smzp")}));
  // Each file is stored twice under its name: first a placeholder of zeros, one more than the name
  // has characters, then the real data. "Übung.smz" has 9 characters and gets 10 zeros,
  // "Bild_1.png" has 10 and gets 11. The umlaut counts once here, although it takes two bytes in
  // UTF-8.
  const QList<Entry> expected = {
      {QStringLiteral("Übung.smz"), QByteArray(10, '\0')},  {QStringLiteral("Übung.smz"), worksheet_},
      {QStringLiteral("Bild_1.png"), QByteArray(11, '\0')}, {QStringLiteral("Bild_1.png"), picture_},
      {QStringLiteral("Foto 2.jpg"), QByteArray(11, '\0')}, {QStringLiteral("Foto 2.jpg"), "jpeg bytes"},
  };
  EXPECT_EQ(ArchiveEntries(temp_.file(QStringLiteral("Übung.smzp"))), expected);

  // Emptied so that the folder checked at the end can only have been set by the unpacking.
  shell::Globals.PictureFolder.clear();
  worksheet::ExtractWorksheetPackage(temp_.file(QStringLiteral("Übung.smzp")));
  EXPECT_EQ(temp_.read(QStringLiteral("Übung.smz")), worksheet_);
  EXPECT_EQ(temp_.read(QStringLiteral("Brettolo-Shots/Übung/Bild_1.png")), picture_);
  EXPECT_EQ(temp_.read(QStringLiteral("Brettolo-Shots/Übung/Foto 2.jpg")), "jpeg bytes");
  EXPECT_EQ(shell::Globals.PictureFolder, temp_.file(QStringLiteral("Brettolo-Shots/Übung/")));
}

// Starts each case from the same intact assignment, spoils one thing and expects the packing to
// report failure with the same files still there. This guards the order of steps: the sources may
// go only after the new archive stands in its place.
TEST_F(AssignmentArchive, FailedPackingDeletesNothing) {
  struct Case {
    const char *Name;
    std::function<void(testsupport::TempFolder &)> Spoil;
  };
  const QList<Case> cases = {
      {"worksheet file missing",
       [](testsupport::TempFolder &temp) { QFile::remove(temp.file("Übung.smz")); }},
      {"picture too large for an entry",
       [](testsupport::TempFolder &temp) {
         // Lies in the picture folder, so the packing meets it as one more picture. The file is
         // grown by resizing, not by writing.
         QFile big(temp.file("Brettolo-Shots/Übung/riesig.png"));
         ASSERT_TRUE(big.open(QIODevice::WriteOnly));
         ASSERT_TRUE(big.resize(kTooLargeForAnEntry)); // sparse: takes no disk space
       }},
      {"archive cannot be replaced",
       [](testsupport::TempFolder &temp) {
         // A folder with something in it takes the archive's name, so a finished new archive
         // cannot be moved there. This failure comes last in the packing, when the sources are
         // closest to being removed.
         QFile::remove(temp.file("Übung.smzp"));
         QDir().mkpath(temp.file("Übung.smzp/belegt"));
       }},
  };
  for (const Case &c : cases) {
    testsupport::TempFolder temp;
    temp.write(QStringLiteral("Übung.smz"), worksheet_);
    temp.write(QStringLiteral("Übung.smzp"), "old archive");
    temp.write(QStringLiteral("Brettolo-Shots/Übung/Bild_1.png"), picture_);
    shell::Globals.PictureFolder = temp.file(QStringLiteral("Brettolo-Shots/Übung/"));
    c.Spoil(temp);
    // Taken after the spoiling, so that the spoiled state itself is what has to stay. A temporary
    // archive left behind would add a name to the list.
    const QMap<QString, QByteArray> before = FilesBelow(temp.path());
    EXPECT_FALSE(worksheet::PackWorksheetPackage(temp.file(QStringLiteral("Übung.smz")))) << c.Name;
    EXPECT_EQ(FilesBelow(temp.path()).keys(), before.keys()) << c.Name;
    EXPECT_EQ(temp.read(QStringLiteral("Brettolo-Shots/Übung/Bild_1.png")), picture_) << c.Name;
  }
  // A folder where the archive cannot be created.
  EXPECT_FALSE(worksheet::PackWorksheetPackage(temp_.file(QStringLiteral("fehlt/Übung.smz"))));
}

// The worksheet's text packed from memory is checked against the file on disk: when they
// differ (the file changed after it was written), the check fails, the old archive stays
// and nothing is removed. Large enough for several blocks, so that they are checked on threads.
// The file may be written on another thread while the text is packed: the check waits for
// that write, and a write that failed throws the new archive away.
TEST_F(AssignmentArchive, TextPackedFromMemoryMustBeTheFile) {
  // The loop stops just past 3 * 524288 = 1572864 bytes, so the text ends a little way into a
  // fourth block; the progress text checked below counts the same four. The running size written
  // into each line makes all lines differ, so no two blocks are alike.
  QByteArray text;
  while (text.size() < 3 * 524288) {
    text +=
        "1|0|10|20|30|40|0|0|0|0|0|-16777216|1|" + QByteArray::number(text.size()) + "|0|1|3|1|1|1|0|0|\r\n";
  }
  // The fifth byte from the end is the "|" before the last "0|" and the line end. Replacing it
  // keeps the length, so only a comparison of the bytes can find the difference, and only in the
  // last block.
  QByteArray lateChange = text;
  lateChange[lateChange.size() - 5] = 'X';
  // Before: the file is complete and no callback is handed over. WhenWaitedFor: the callback
  // itself writes the text. Failed: the callback reports false.
  enum class Writing { Before, WhenWaitedFor, Failed };
  struct Case {
    const char *Name;
    QByteArray File; // on disk before the packing
    Writing Write;
    bool PackedAsItCame; // fed to a packing in pieces beforehand, as while it is formatted
    bool Packed;
  };
  // In the cases with a failed write the file on disk does hold the right text. The comparison
  // alone would pass them, so only the callback's false can make the packing fail.
  const Case cases[] = {
      {"the file is the text", text, Writing::Before, false, true},
      {"one byte of the last block differs", lateChange, Writing::Before, false, false},
      {"the file is one byte shorter", text.chopped(1), Writing::Before, false, false},
      {"the text is written only when waited for", "old worksheet", Writing::WhenWaitedFor, false, true},
      {"the write of the text failed", text, Writing::Failed, false, false},
      {"packed as it came, written when waited for", "old worksheet", Writing::WhenWaitedFor, true, true},
      {"packed as it came, one byte of the file differs", lateChange, Writing::Before, true, false},
      {"packed as it came, the write failed", text, Writing::Failed, true, false}};
  for (const Case &c : cases) {
    testsupport::TempFolder temp;
    const QString path = temp.file(QStringLiteral("Übung.smz"));
    temp.write(QStringLiteral("Übung.smz"), c.File);
    temp.write(QStringLiteral("Übung.smzp"), "old archive");
    shell::Globals.PictureFolder.clear();
    const QMap<QString, QByteArray> before = FilesBelow(temp.path());
    int waits = 0;
    // Stands in for a write on another thread. Until it is called the disk still holds "old
    // worksheet", so a packing that compared the file before waiting would wrongly fail.
    const std::function<bool()> fileWritten = [&] {
      ++waits;
      if (c.Write == Writing::WhenWaitedFor) {
        temp.write(QStringLiteral("Übung.smz"), text);
      }
      return c.Write != Writing::Failed;
    };
    // Stays null in the other cases, and the packing then has to pack the text from memory itself.
    const std::unique_ptr<runtime::BlockStreamPackingOnThreads> packing =
        c.PackedAsItCame ? worksheet::StartWorksheetTextPacking() : nullptr;
    if (packing) {
      // The cuts do not fall on block limits: the second piece runs from byte 1000 to 601000 and
      // so crosses the limit at 524288. The blocks must come out right however the text was cut.
      const QByteArray pieces[] = {text.left(1000), text.mid(1000, 600000), text.mid(601000)};
      for (const QByteArray &piece : pieces) {
        // The span points into this array, whose owner is handed along with it: the pieces go out
        // of scope here, while the packing is finished only further below.
        auto owned = std::make_shared<const QByteArray>(piece);
        packing->Append({reinterpret_cast<const std::uint8_t *>(owned->constData()),
                         static_cast<std::size_t>(owned->size())},
                        owned);
      }
    }
    // The window has to be open before the packing starts, since the progress text is read from
    // its label afterwards.
    worksheet::ShowProgressWindow(QStringLiteral("Datei speichern"));
    EXPECT_EQ(
        worksheet::PackWorksheetPackage(
            path,
            worksheet::WorksheetTextInMemory{
                text, c.Write == Writing::Before ? std::function<bool()>() : fileWritten, packing.get()}),
        c.Packed)
        << c.Name;
    // The packing waits exactly once when there is something to wait for, also when that write
    // failed, and not at all for a file that was already written.
    EXPECT_EQ(waits, c.Write == Writing::Before ? 0 : 1) << c.Name;
    // The save window told the packing block by block, up to the last one.
    EXPECT_EQ(runtime::GetControlText(shell::ControlNumbers::ProgressLabel),
              QStringLiteral("Daten in Datei schreiben! Bitte etwas Geduld! (Block 4 von 4)"))
        << c.Name;
    // Closed only after the label was read; the next case opens its own window.
    worksheet::CloseProgressWindow();
    if (c.Packed) {
      EXPECT_FALSE(QFile::exists(path)) << c.Name;
      // The picture folder was cleared, so no pictures follow and the worksheet's real entry is
      // the last one.
      const QList<Entry> entries = ArchiveEntries(temp.file(QStringLiteral("Übung.smzp")));
      ASSERT_FALSE(entries.isEmpty()) << c.Name;
      EXPECT_EQ(entries.back().Data, text) << c.Name;
    } else {
      // Compares contents as well as names: the old archive and the worksheet file must be byte
      // for byte what they were.
      EXPECT_EQ(FilesBelow(temp.path()), before) << c.Name;
    }
  }
}

// Unpacking decides for each file by its modification time against the archive's. The test holds
// both outcomes in one archive, so keeping one picture must not keep the other.
TEST_F(AssignmentArchive, UnpackingKeepsFilesNewerThanTheArchive) {
  const QString archive = temp_.file(QStringLiteral("Übung.smzp"));
  WriteArchive(archive, {{QStringLiteral("Übung.smz"), "packed worksheet"},
                         {QStringLiteral("Bild_1.png"), "packed picture"},
                         {QStringLiteral("Bild_2.png"), "packed second picture"}});
  // The archive is dated a day back, so files written from here on count as newer without further
  // setting.
  const QDateTime archiveTime = QDateTime::currentDateTime().addDays(-1);
  SetModified(archive, archiveTime);
  // Left by quitting without packing: newer than the archive.
  temp_.write(QStringLiteral("Übung.smz"), "newer worksheet");
  temp_.write(QStringLiteral("Brettolo-Shots/Übung/Bild_1.png"), "newer picture");
  // Older than the archive: replaced.
  temp_.write(QStringLiteral("Brettolo-Shots/Übung/Bild_2.png"), "older picture");
  // Dated after its writing and a minute before the archive, which makes it the one file that may
  // be replaced.
  SetModified(temp_.file(QStringLiteral("Brettolo-Shots/Übung/Bild_2.png")), archiveTime.addSecs(-60));

  worksheet::ExtractWorksheetPackage(archive);
  EXPECT_EQ(temp_.read(QStringLiteral("Übung.smz")), "newer worksheet");
  EXPECT_EQ(temp_.read(QStringLiteral("Brettolo-Shots/Übung/Bild_1.png")), "newer picture");
  EXPECT_EQ(temp_.read(QStringLiteral("Brettolo-Shots/Übung/Bild_2.png")), "packed second picture");
}

// Mixes entries whose names would lead out of the target folder, or are no plain file names, with
// one ordinary picture. The bad ones are passed over one by one; the good one after them must
// still be unpacked.
TEST_F(AssignmentArchive, UnpackingSkipsUnsafeNames) {
  // The archive lies one folder down, so that a file written through "../" would still land inside
  // the temporary folder, where the comparison sees it.
  const QString archive = temp_.file(QStringLiteral("box/Übung.smzp"));
  QDir().mkpath(temp_.file(QStringLiteral("box")));
  // Covers steps upwards, an absolute path, both kinds of slash, the two dot names, an empty name,
  // a drive prefix and control characters. Both endings occur because a worksheet goes beside the
  // archive and a picture into its picture folder: "../../boese.png" would end up in "box".
  const QStringList hostile = {
      QStringLiteral("../boese.smz"),
      QStringLiteral("../../boese.png"),
      QStringLiteral("/tmp/boese.smz"),
      QStringLiteral("a/b.png"),
      QStringLiteral("a\\b.png"),
      QStringLiteral(".."),
      QStringLiteral("."),
      QStringLiteral(""),
      QStringLiteral("C:boese.png"),
      QStringLiteral("steuer\x01.png"),
      QStringLiteral("zeile\n.smz"),
  };
  QList<Entry> entries;
  for (const QString &name : hostile) {
    entries.append({name, "hostile"});
  }
  entries.append({QStringLiteral("gut.png"), "fine"});
  WriteArchive(archive, entries);
  const QMap<QString, QByteArray> before = FilesBelow(temp_.path());

  worksheet::ExtractWorksheetPackage(archive);
  QMap<QString, QByteArray> expected = before;
  expected.insert(QStringLiteral("box/Brettolo-Shots/Übung/gut.png"), "fine");
  EXPECT_EQ(FilesBelow(temp_.path()), expected);
  // An absolute path lies outside the folder that was compared, so it needs its own check.
  EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/boese.smz")));
}

// A placeholder must not remain as the file when the real entry after it cannot be unpacked: the
// result has to be no worksheet at all, not one of ten zero bytes.
TEST_F(AssignmentArchive, PlaceholderNeverSurvivesADamagedEntry) {
  // The real entry of "Übung.smz" claims a packed stream with a wrong magic.
  const QString archive = temp_.file(QStringLiteral("Übung.smzp"));
  WriteArchive(archive, {{QStringLiteral("Übung.smz"), QByteArray(10, '\0')}});
  // The broken entry is appended as raw bytes, because the archive writer only produces sound
  // ones.
  QFile file(archive);
  ASSERT_TRUE(file.open(QIODevice::Append));
  const QByteArray name = QStringLiteral("Übung.smz").toUtf8();
  // The header holds the unpacked size at 0, the stored size at 8 and the length of the name at
  // 16, low byte first. All three values fit into one byte here, so the rest stays zero.
  QByteArray header(18, '\0');
  header[0] = 100; // unpacked 100, stored 25
  header[8] = 25;
  header[16] = static_cast<char>(name.size());
  // The 4 bytes of the wrong magic and 21 zeros make up the 25 stored bytes declared above, so the
  // entry is complete and its magic is what gives it away.
  file.write(header + name + "1zla" + QByteArray(21, '\0'));
  file.close();

  worksheet::ExtractWorksheetPackage(archive);
  EXPECT_FALSE(QFile::exists(temp_.file(QStringLiteral("Übung.smz"))));
  EXPECT_TRUE(QDir(temp_.file(QStringLiteral("Brettolo-Shots/Übung"))).exists());
}

// Cuts one archive at different lengths and opens each piece beside an older worksheet. Only where
// the worksheet's entry is complete may the older copy be replaced, even if the picture after it
// is cut.
TEST_F(AssignmentArchive, CutArchiveNeverReplacesAFileWithItsPlaceholder) {
  // A packed assignment cut off inside the worksheet's entry, at each part of it: the
  // older copy on disk stays, and no placeholder is written in its place.
  const QString archive = temp_.file(QStringLiteral("Übung.smzp"));
  WriteArchive(archive, {{QStringLiteral("Übung.smz"), QByteArray(10, '\0')},
                         {QStringLiteral("Übung.smz"), worksheet_},
                         {QStringLiteral("Bild_1.png"), QByteArray(11, '\0')},
                         {QStringLiteral("Bild_1.png"), picture_}});
  const QByteArray whole = temp_.read(QStringLiteral("Übung.smzp"));
  constexpr qint64 kMagic = 4;
  constexpr qint64 kHeader = 18;
  // Counted in UTF-8, as the archive stores it: 10 bytes for the 9 characters, because "Ü" takes
  // two.
  const qint64 nameBytes = QStringLiteral("Übung.smz").toUtf8().size();
  // 4 + 18 + 10 + 10 = 42: magic, then header, name and ten zeros of the placeholder. An archive
  // cut to 42 bytes ends cleanly between two entries and still holds nothing but the placeholder.
  const qint64 realEntry = kMagic + kHeader + nameBytes + 10; // where the worksheet's entry begins
  struct Case {
    const char *Name;
    qint64 Length;
    bool WorksheetWhole; // the worksheet's entry is all there: it replaces the older copy
  };
  const QList<Case> cases = {
      {"inside the placeholder's data", kMagic + kHeader + nameBytes + 5, false},
      {"right after the placeholder", realEntry, false},
      {"inside the header", realEntry + 7, false},
      {"inside the name", realEntry + kHeader + 3, false},
      {"inside the data", realEntry + kHeader + nameBytes + 100, false},
      {"inside the picture's data", whole.size() - 1, true},
  };
  const QByteArray oldWorksheet = "older intact worksheet";
  for (const Case &c : cases) {
    testsupport::TempFolder temp;
    const QString cut = temp.write(QStringLiteral("Übung.smzp"), whole.left(c.Length));
    temp.write(QStringLiteral("Übung.smz"), oldWorksheet);
    // Dated back because the cut archive was just written. A copy newer than the archive would be
    // kept on account of its age, and the test would show nothing about the cut.
    SetModified(temp.file(QStringLiteral("Übung.smz")), QDateTime::currentDateTime().addDays(-1));
    worksheet::ExtractWorksheetPackage(cut);
    EXPECT_EQ(temp.read(QStringLiteral("Übung.smz")), c.WorksheetWhole ? worksheet_ : oldWorksheet) << c.Name;
    // Holds for all the cuts: even the longest lacks the last byte of the picture.
    EXPECT_FALSE(QFile::exists(temp.file(QStringLiteral("Brettolo-Shots/Übung/Bild_1.png")))) << c.Name;
  }
  // Without an older copy: no file at all.
  const QString cut = temp_.write(QStringLiteral("Übung.smzp"), whole.left(realEntry));
  worksheet::ExtractWorksheetPackage(cut);
  EXPECT_FALSE(QFile::exists(temp_.file(QStringLiteral("Übung.smz"))));
}

// Damaged copies of a small assignment, packed as the writer packs it (each file after the
// placeholder of its name), each opened beside older copies of its files: a file changes
// only where a sound entry of its name replaces it, and the damage is told.
TEST_F(AssignmentArchive, DamagedArchiveReplacesOnlyFilesOfSoundEntriesAndSaysSo) {
  const QString worksheetName = QStringLiteral("Übung.smz");
  const QString pictureName = QStringLiteral("Bild_1.png");
  // Forty equal lines, 920 bytes, pack well, so this entry is stored packed while the picture is
  // stored as it is. The assertion below makes sure of it, since the cases rely on having one of
  // each kind.
  const QByteArray text = QByteArray("Zeile mit einer Linie\r\n").repeated(40); // packed
  const QString whole = temp_.file(QStringLiteral("ganz/Übung.smzp"));
  QDir().mkpath(temp_.file(QStringLiteral("ganz")));
  WriteArchive(whole, {{worksheetName, QByteArray(worksheetName.size() + 1, '\0')},
                       {worksheetName, text},
                       {pictureName, QByteArray(pictureName.size() + 1, '\0')},
                       {pictureName, picture_}});
  QFile file(whole);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Reading everything left the position at the end; the entries have to be read from the start.
  ASSERT_TRUE(file.seek(0));
  const auto entries = runtime::ReadPackEntries(file);
  file.close();
  // The cases address entries by position: 0 and 2 are the placeholders of worksheet and picture,
  // 1 and 3 their real data.
  ASSERT_TRUE(entries && entries->size() == 4);
  ASSERT_TRUE(entries->at(1).IsPacked() && !entries->at(3).IsPacked());
  constexpr qint64 kHeader = 18;
  constexpr qint64 kStoredSizeField = 8;
  // Counts back from the data over the name and the header. For the first entry the data begins at
  // 32, so its header is at 32 - 18 - 10 = 4, right behind the magic.
  const auto headerOf = [&](int entry) {
    return entries->at(entry).DataOffset - kHeader - entries->at(entry).Name.toUtf8().size();
  };
  const auto dataOf = [&](int entry) { return entries->at(entry).DataOffset; };

  using Damage = std::function<QByteArray(QByteArray)>;
  // Each kind of damage works on its own copy of the bytes, so one whole archive serves all cases.
  // Inserting or removing a byte shifts everything behind it, while a flip leaves all later
  // entries where they were.
  const auto inserted = [](qint64 at) { return Damage([at](QByteArray b) { return b.insert(at, 'U'); }); };
  const auto removed = [](qint64 at) { return Damage([at](QByteArray b) { return b.remove(at, 1); }); };
  const auto flipped = [](qint64 at) {
    return Damage([at](QByteArray b) {
      b[at] = static_cast<char>(b[at] ^ 0x01);
      return b;
    });
  };
  const auto cut = [](qint64 at) { return Damage([at](const QByteArray &b) { return b.left(at); }); };
  // The two "replaced" fields tell whether the file on disk ends up with the packed content or
  // stays the older copy. Told means that the unpacking returns false.
  struct Case {
    const char *Name;
    Damage Damaged;
    bool WorksheetReplaced;
    bool PictureReplaced;
    bool Told;
  };
  // A shifted byte or a wrong stored size costs the entry it hits and those after it, but not the
  // ones before. A flip in a placeholder or in packed data leaves the later entries usable. A cut
  // before the picture's placeholder goes untold, because what is left ends on a complete file; a
  // cut one entry later is told, because a placeholder then stands without its data.
  const Case cases[] = {
      {"byte inserted in the worksheet's placeholder", inserted(dataOf(0) + 4), false, false, true},
      {"byte removed from the worksheet's placeholder", removed(dataOf(0) + 4), false, false, true},
      {"byte flipped in the worksheet's placeholder", flipped(dataOf(0) + 4), true, true, true},
      {"byte inserted in the picture's placeholder", inserted(dataOf(2) + 4), true, false, true},
      {"byte removed from the picture's placeholder", removed(dataOf(2) + 4), true, false, true},
      {"byte flipped in the picture's placeholder", flipped(dataOf(2) + 4), true, true, true},
      {"byte inserted in the worksheet's header", inserted(headerOf(1) + kStoredSizeField + 1), false, false,
       true},
      {"byte removed from the worksheet's header", removed(headerOf(1) + kStoredSizeField + 1), false, false,
       true},
      {"stored size flipped in the worksheet's header", flipped(headerOf(1) + kStoredSizeField), false, false,
       true},
      {"byte inserted in the picture's header", inserted(headerOf(3) + 3), true, false, true},
      {"byte inserted in the worksheet's data", inserted(dataOf(1) + 30), false, false, true},
      {"byte removed from the worksheet's data", removed(dataOf(1) + 30), false, false, true},
      {"packing mark flipped in the worksheet's data", flipped(dataOf(1)), false, true, true},
      {"byte inserted in the picture's data", inserted(dataOf(3) + 100), true, false, true},
      {"byte removed from the picture's data", removed(dataOf(3) + 100), true, false, true},
      {"cut before the first header", cut(headerOf(0)), false, false, true},
      {"cut before the worksheet's header", cut(headerOf(1)), false, false, true},
      {"cut before the picture's placeholder", cut(headerOf(2)), true, false, false},
      {"cut before the picture's header", cut(headerOf(3)), true, false, true},
      {"cut inside the picture's header", cut(headerOf(3) + 5), true, false, true},
      {"whole", cut(bytes.size()), true, true, false},
  };
  const QByteArray olderWorksheet = "older worksheet";
  const QByteArray olderPicture = "older picture";
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    testsupport::TempFolder temp;
    const QString archive = temp.write(QStringLiteral("Übung.smzp"), c.Damaged(bytes));
    temp.write(worksheetName, olderWorksheet);
    temp.write(QStringLiteral("Brettolo-Shots/Übung/") + pictureName, olderPicture);
    for (const QString &older : {worksheetName, QStringLiteral("Brettolo-Shots/Übung/") + pictureName}) {
      // Both copies must be older than the archive, or they would be kept for their age and the
      // cases expecting a replacement would fail.
      SetModified(temp.file(older), QDateTime::currentDateTime().addDays(-1));
    }
    // The return value is true only when nothing was wrong, even if some of the files could be
    // replaced.
    EXPECT_EQ(worksheet::ExtractWorksheetPackage(archive), !c.Told);
    EXPECT_EQ(temp.read(worksheetName), c.WorksheetReplaced ? text : olderWorksheet);
    EXPECT_EQ(temp.read(QStringLiteral("Brettolo-Shots/Übung/") + pictureName),
              c.PictureReplaced ? picture_ : olderPicture);
  }
}

// Space is judged entry by entry: the 15 bytes of the worksheet fit into the limit of 1000, the
// pictures of 5000 and 6000 bytes do not. The worksheet is therefore unpacked although the
// pictures are left out.
TEST_F(AssignmentArchive, EntriesLargerThanTheFreeSpaceAreNotUnpacked) {
  testsupport::ScriptedDialogs dialogs;
  const QString archive = temp_.file(QStringLiteral("Übung.smzp"));
  WriteArchive(archive, {{QStringLiteral("Übung.smz"), "small worksheet"},
                         {QStringLiteral("Bild_1.png"), QByteArray(5000, 'p')},
                         {QStringLiteral("Bild_2.png"), QByteArray(6000, 'q')}});
  temp_.write(QStringLiteral("Brettolo-Shots/Übung/Bild_1.png"), "older picture");
  // By its age this picture would be replaced, a day old against the archive's one minute, so it
  // can only survive because of the missing space.
  SetModified(temp_.file(QStringLiteral("Brettolo-Shots/Übung/Bild_1.png")),
              QDateTime::currentDateTime().addDays(-1));
  SetModified(archive, QDateTime::currentDateTime().addSecs(-60));
  // Queued beforehand, because the message comes up inside the unpacking and needs its button
  // pressed there.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  const testsupport::FreeSpaceLimit limit(1000);
  worksheet::ExtractWorksheetPackage(archive);

  EXPECT_EQ(temp_.read(QStringLiteral("Übung.smz")), "small worksheet");
  EXPECT_EQ(temp_.read(QStringLiteral("Brettolo-Shots/Übung/Bild_1.png")), "older picture");
  EXPECT_FALSE(QFile::exists(temp_.file(QStringLiteral("Brettolo-Shots/Übung/Bild_2.png"))));
  ASSERT_FALSE(runtime::DialogLog().isEmpty());
  const runtime::DialogRecord &shown = runtime::DialogLog().back();
  EXPECT_EQ(shown.Title, QStringLiteral("Information"));
  // Both pictures are told in a single message: the headline once, then the path and result of
  // each in archive order.
  EXPECT_EQ(shown.Text, QStringLiteral("Nicht genug freier Speicherplatz!\n( ") +
                            temp_.file(QStringLiteral("Brettolo-Shots/Übung/Bild_1.png")) +
                            QStringLiteral(" ) konnte nicht entpackt werden!\n( ") +
                            temp_.file(QStringLiteral("Brettolo-Shots/Übung/Bild_2.png")) +
                            QStringLiteral(" ) konnte nicht entpackt werden!"));
}

TEST_F(AssignmentArchive, EntriesBeyondTheSizeBoundAreNotUnpackedWhileABlankPictureIs) {
  // Bombe.smzp (tests/runtime/core/archive_test.cpp tells how it was made): "Bild_1.bmp"
  // declares 2 GB of zeros in 18 KB, "Bild_2.bmp" 64 MiB in 600 bytes, as tightly as a blank
  // picture of that size packs. The disk has room for both: the archive is what is wrong
  // about the first, and the message says so.
  testsupport::ScriptedDialogs dialogs;
  const QByteArray archiveBytes = testsupport::ReadTestData(QStringLiteral("archive/Bombe.smzp"));
  const QString archive = temp_.write(QStringLiteral("Bombe.smzp"), archiveBytes);
  runtime::QueueButtonAnswer(runtime::ResultOk);
  worksheet::ExtractWorksheetPackage(archive);

  const QMap<QString, QByteArray> expected = {
      {QStringLiteral("Bombe.smzp"), archiveBytes},
      {QStringLiteral("Bombe.smz"), "Arbeitsblatt\r\n"},
      {QStringLiteral("Brettolo-Shots/Bombe/Bild_2.bmp"), "?"}}; // too large to compare here
  // "Bild_1.bmp" is missing from the expected files, so not even an empty or partly written one
  // may be left.
  EXPECT_EQ(FilesBelow(temp_.path()), expected);
  // The comparison above recorded this file only as "?", so its size is what shows that all 64 MiB
  // were unpacked.
  EXPECT_EQ(QFileInfo(temp_.file(QStringLiteral("Brettolo-Shots/Bombe/Bild_2.bmp"))).size(),
            qint64{64} << 20);
  ASSERT_FALSE(runtime::DialogLog().isEmpty());
  EXPECT_EQ(runtime::DialogLog().back().Text,
            QStringLiteral("Archiv zu groß zum Entpacken!\n( ") +
                temp_.file(QStringLiteral("Brettolo-Shots/Bombe/Bild_1.bmp")) +
                QStringLiteral(" ) konnte nicht entpackt werden!"));
}

// A hand-made archive: the worksheet "Viele.smz" stored as it is, then `count` entries
// "Bild_<n>.bmp" each declaring `unpacked` bytes packed into `stored` bytes, every one of a
// size an archive may hold.
QByteArray ArchiveOfManyEntries(int count, std::int64_t unpacked, std::int64_t stored) {
  // Builds the container from magic, headers and data directly, so headers can declare sizes that
  // the data does not bear out. With a count of 0 only the worksheet is in it.
  const QByteArray worksheet = "Arbeitsblatt\r\n";
  QByteArray archive = runtime::kPackContainerMagic;
  archive += *runtime::EncodePackEntryHeader("Viele.smz", worksheet.size(), worksheet.size()) + worksheet;
  // Plain filler, not a packed stream. The archives with such data have to be refused for what
  // their headers declare, before any entry is unpacked.
  const QByteArray data(static_cast<qsizetype>(stored), 'z');
  for (int n = 0; n < count; ++n) {
    archive += *runtime::EncodePackEntryHeader(QByteArray("Bild_") + QByteArray::number(n) + ".bmp", unpacked,
                                               stored) +
               data;
  }
  return archive;
}

// Checks the two bounds that concern the archive as a whole. Passing either one refuses
// everything, including the small worksheet at the front that would be fine by itself, and the
// message names the archive instead of an entry.
TEST_F(AssignmentArchive, ArchivesBeyondTheTotalOrTheEntryCountAreNotUnpackedAtAll) {
  constexpr std::int64_t kLargestEntry = runtime::kMaxArchiveEntryBytes;
  constexpr std::int64_t kTightestStored = kLargestEntry / runtime::kMaxArchivePackingRatio;
  // Proves that a single entry of these sizes is allowed, so the first case can only be refused
  // for the total.
  static_assert(runtime::IsArchiveEntrySizeAllowed(kLargestEntry, kTightestStored));
  // The quotient is how many entries of the largest size fit into the total; one more goes past
  // it.
  constexpr int kEntriesPastTheTotal = runtime::kMaxArchiveUnpackedBytes / kLargestEntry + 1;
  struct Case {
    const char *Name;
    QByteArray Archive;
  };
  // In the second case the worksheet comes on top of the full number of pictures, which makes one
  // entry too many. All the pictures declare 0 bytes, so the total cannot be the reason.
  const Case cases[] = {
      {"entries each allowed, together past the total",
       ArchiveOfManyEntries(kEntriesPastTheTotal, kLargestEntry, kTightestStored)},
      {"more entries than an archive holds", ArchiveOfManyEntries(runtime::kMaxArchiveEntries, 0, 0)},
  };
  for (const Case &c : cases) {
    testsupport::TempFolder temp;
    testsupport::ScriptedDialogs dialogs;
    const QString archive = temp.write(QStringLiteral("Viele.smzp"), c.Archive);
    runtime::QueueButtonAnswer(runtime::ResultOk);
    worksheet::ExtractWorksheetPackage(archive);

    const QMap<QString, QByteArray> expected = {{QStringLiteral("Viele.smzp"), c.Archive}};
    EXPECT_EQ(FilesBelow(temp.path()), expected) << c.Name;
    ASSERT_FALSE(runtime::DialogLog().isEmpty()) << c.Name;
    EXPECT_EQ(runtime::DialogLog().back().Text, QStringLiteral("Archiv zu groß zum Entpacken!\n( ") +
                                                    archive +
                                                    QStringLiteral(" ) konnte nicht entpackt werden!"))
        << c.Name;
  }
  // Within both bounds the same kind of archive is unpacked.
  testsupport::TempFolder temp;
  // Three empty pictures, numbered 0 to 2. This shows that the refusals above come from the bounds
  // and not from the way these archives are built.
  worksheet::ExtractWorksheetPackage(temp.write(QStringLiteral("Viele.smzp"), ArchiveOfManyEntries(3, 0, 0)));
  EXPECT_EQ(temp.read(QStringLiteral("Viele.smz")), "Arbeitsblatt\r\n");
  EXPECT_TRUE(QFile::exists(temp.file(QStringLiteral("Brettolo-Shots/Viele/Bild_2.bmp"))));
}

// A new archive gets the mode that the umask gives any new file; one that replaces an old archive
// takes over the old one's mode. That has to hold even if the archive is first written under
// another name with tighter rights.
TEST_F(AssignmentArchive, PackedArchiveKeepsTheUsualFileMode) {
  struct Case {
    const char *Name;
    std::optional<QFile::Permissions> OldArchive; // nothing: there is none
    mode_t Umask;
    QFile::Permissions Expected;
  };
  // Qt reports the rights of the file's owner a second time as those of the current user, so both
  // flags belong in the expected value.
  const QFile::Permissions ownerRead = QFile::ReadOwner | QFile::ReadUser;
  const QFile::Permissions ownerWrite = QFile::WriteOwner | QFile::WriteUser;
  // Umask 022 leaves 644 and 077 leaves 600. The third case expects 660 under umask 077, which
  // would strip the group's rights from a new file, so they must come from the old archive.
  const QList<Case> cases = {
      {"new archive, umask 022", std::nullopt, 022,
       ownerRead | ownerWrite | QFile::ReadGroup | QFile::ReadOther},
      {"new archive, umask 077", std::nullopt, 077, ownerRead | ownerWrite},
      {"old archive readable by the group", ownerRead | ownerWrite | QFile::ReadGroup | QFile::WriteGroup,
       077, ownerRead | ownerWrite | QFile::ReadGroup | QFile::WriteGroup},
  };
  for (const Case &c : cases) {
    testsupport::TempFolder temp;
    temp.write(QStringLiteral("Übung.smz"), worksheet_);
    const QString archive = temp.file(QStringLiteral("Übung.smzp"));
    if (c.OldArchive) {
      temp.write(QStringLiteral("Übung.smzp"), "old archive");
      ASSERT_TRUE(QFile::setPermissions(archive, *c.OldArchive));
    }
    shell::Globals.PictureFolder.clear();
    // The umask belongs to the whole process. It is changed only around the packing and put back
    // before the assertion, which could leave the test early and pass the tight umask on to later
    // tests.
    const mode_t saved = ::umask(c.Umask);
    const bool packed = worksheet::PackWorksheetPackage(temp.file(QStringLiteral("Übung.smz")));
    ::umask(saved);
    ASSERT_TRUE(packed) << c.Name;
    EXPECT_EQ(QFile::permissions(archive), c.Expected) << c.Name;
  }
}

// A file that is no archive yields no files and stays as it is itself; the picture folder is made
// all the same, so its existence does not mean that anything was unpacked.
TEST_F(AssignmentArchive, UnreadableArchiveLeavesOnlyTheFolders) {
  const QString archive = temp_.write(QStringLiteral("Übung.smzp"), "kein Archiv");
  worksheet::ExtractWorksheetPackage(archive);
  EXPECT_EQ(FilesBelow(temp_.path()).keys(), QStringList{QStringLiteral("Übung.smzp")});
  EXPECT_TRUE(QDir(temp_.file(QStringLiteral("Brettolo-Shots/Übung"))).exists());
}

} // namespace
