#include "worksheet/assignment_archive.h"

#include "runtime/core/archive.h"
#include "runtime/core/files.h"
#include "runtime/core/packed_block_stream.h"
#include "runtime/core/parallel_block_packing.h"
#include "runtime/core/paths.h"
#include "runtime/dialogs.h"
#include "shell/global_state.h"
#include "worksheet/assignment_paths.h"
#include "worksheet/progress_window.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTemporaryFile>
#include <optional>
#include <span>
#include <vector>

namespace worksheet {

namespace {

constexpr int kPackageLevel = 6;
const QString kTemporarySuffix = QStringLiteral(".XXXXXX");
constexpr QChar kHiddenPrefix = u'.';
const QString kUnpackReportTitle = QStringLiteral("Information");
const QString kDamagedText = QStringLiteral("Archiv beschädigt!");
const QString kTooLargeText = QStringLiteral("Archiv zu groß zum Entpacken!");
const QString kNoRoomText = QStringLiteral("Nicht genug freier Speicherplatz!");

// The folder of a path, the working folder for a bare name.
QString FolderOf(const QString &path) {
  const QString folder = runtime::GetPathFolderPart(path);
  return folder.isEmpty() ? runtime::GetWorkingFolder() : folder;
}

QString ArchivePathFor(const QString &path) {
  return AssignmentFile(FolderOf(path), runtime::GetPathFileStem(path), ArchiveExtension);
}

// The files of the picture folder (sub-folders are not packed). False when the folder
// exists but cannot be listed.
bool ListPictureFiles(const QString &folder, QStringList &files) {
  if (folder.isEmpty() || !runtime::FolderExists(folder)) {
    return true;
  }
  const std::optional<QStringList> names = runtime::ListFolderFiles(folder);
  if (!names) {
    return false;
  }
  for (const QString &name : *names) {
    files.append(runtime::JoinPath(folder, name));
  }
  return true;
}

std::span<const std::uint8_t> AsArchiveBytes(const QByteArray &bytes) {
  return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Makes the entry at `index` (in archive order) the current one.
bool StepToArchiveEntry(qsizetype index) {
  runtime::BeginArchiveListing(PackageArchiveNumber);
  for (qsizetype at = 0; at <= index; ++at) {
    if (!runtime::ReadNextArchiveEntry(PackageArchiveNumber)) {
      return false;
    }
  }
  return true;
}

// Where the packed blocks of each file's entry begin, by file name, as the writer told
// them (runtime::GetLastArchiveEntryBlockOffsets).
using BlockOffsetsByName = QHash<QString, std::vector<std::size_t>>;

// True when the archive reads back and the last entry of each file's name holds exactly
// the file's content. An entry whose block offsets are known is decoded on threads.
bool ArchiveHoldsFiles(const QString &archive, const QStringList &files, const BlockOffsetsByName &offsets) {
  if (runtime::OpenArchive(PackageArchiveNumber, archive) == 0) {
    return false;
  }
  QHash<QString, qsizetype> lastEntry; // by name
  qsizetype index = 0;
  runtime::BeginArchiveListing(PackageArchiveNumber);
  for (; runtime::ReadNextArchiveEntry(PackageArchiveNumber); ++index) {
    lastEntry.insert(runtime::GetArchiveEntryName(PackageArchiveNumber), index);
  }
  bool holds = true;
  for (const QString &file : files) {
    const QString name = runtime::GetPathFileName(file);
    const auto found = lastEntry.constFind(name);
    const auto blockOffsets = offsets.constFind(name);
    holds = holds && found != lastEntry.constEnd() && StepToArchiveEntry(*found) &&
            runtime::ArchiveEntryMatchesFile(
                PackageArchiveNumber, file,
                blockOffsets == offsets.constEnd() ? std::span<const std::size_t>() : *blockOffsets);
  }
  runtime::CloseArchive(PackageArchiveNumber);
  return holds;
}

struct UnpackPlace {
  QString Target;
  bool IsPicture = false;
};

// Where an entry of this name is unpacked; nothing when the name is not a plain file name.
std::optional<UnpackPlace> PlaceFor(const QString &name, const QString &folder,
                                    const QString &pictureFolder) {
  if (!runtime::IsSafeFileName(name)) {
    return std::nullopt;
  }
  const bool isPicture =
      !HasExtension(name, WorksheetExtension) && !HasExtension(name, DistributionExtension);
  const QString targetFolder = isPicture ? pictureFolder : folder;
  const QString target = runtime::JoinPath(targetFolder, name);
  if (!runtime::IsPathInsideFolder(targetFolder, target)) {
    return std::nullopt;
  }
  return UnpackPlace{target, isPicture};
}

// The zero-filled placeholder AddFileToPackage writes before a file of this name.
QByteArray PlaceholderFor(const QString &name) {
  return QByteArray(name.size() + 1, '\0');
}

// True when the current entry of the package archive is the placeholder of its name.
bool IsPlaceholderEntry(const QString &name) {
  const QByteArray placeholder = PlaceholderFor(name);
  if (runtime::GetArchiveEntrySize(PackageArchiveNumber) != placeholder.size()) {
    return false;
  }
  return runtime::ReadArchiveEntry(PackageArchiveNumber) == placeholder;
}

// What could not be unpacked, and why: files the archive holds damaged, files that would
// unpack to more than an archive may hold (or the archive itself, when it is refused as a
// whole for its size or its number of entries), and files for which the disk had no room.
struct NotUnpacked {
  QStringList Damaged;
  QStringList TooLarge;
  QStringList NoRoom;
};

void AppendReason(QString &text, const QString &reason, const QStringList &targets) {
  if (targets.isEmpty()) {
    return;
  }
  if (!text.isEmpty()) {
    text += u'\n';
  }
  text += reason;
  for (const QString &target : targets) {
    text += QStringLiteral("\n( ") + target + QStringLiteral(" ) konnte nicht entpackt werden!");
  }
}

// Tells the user which files were not unpacked and why; nothing when every file was.
void ReportNotUnpacked(const NotUnpacked &missing) {
  QString text;
  AppendReason(text, kDamagedText, missing.Damaged);
  AppendReason(text, kTooLargeText, missing.TooLarge);
  AppendReason(text, kNoRoomText, missing.NoRoom);
  if (!text.isEmpty()) {
    runtime::ShowMessageBox(kUnpackReportTitle, text);
  }
}

// The zero-filled placeholder that goes before an entry of `name`.
void AddPlaceholderToPackage(const QString &name) {
  runtime::AddBlockToArchive(PackageArchiveNumber, AsArchiveBytes(PlaceholderFor(name)), name);
}

// The zero-filled placeholder of the worksheet file and its text, packed from memory.
bool AddWorksheetTextToPackage(const QString &path, const WorksheetTextInMemory &text) {
  if (text.Packing == nullptr) {
    return AddFileToPackage(path, text.Text);
  }
  const QString name = runtime::GetPathFileName(path);
  AddPlaceholderToPackage(name);
  // As the archive tells it, the packing of a text of one block is not shown.
  const bool severalBlocks = text.Text.size() > runtime::PackedBlockSize(kPackageLevel);
  std::vector<std::size_t> offsets;
  const QByteArray packed =
      text.Packing->Finish(severalBlocks ? ShowPackingProgress : runtime::PackProgress(), &offsets);
  return runtime::AddPackedBlockStreamToArchive(PackageArchiveNumber, AsArchiveBytes(text.Text), packed,
                                                std::move(offsets), name);
}

// What the listing of an archive being unpacked shows. The writer puts each file in as
// two entries, the zero-filled placeholder of its name and then the file, back to back up
// to the end of the archive; the placeholder is never unpacked.
struct ArchiveListing {
  // The entry of each target that may replace its file, by its index in archive order.
  QHash<QString, int> SoundEntry;
  // The entries run to the end of the archive, and every name written twice began with its
  // placeholder and every placeholder has its file after it.
  bool AddsUp = true;
  // A worksheet file (".smz", ".smv") is among the sound entries.
  bool HoldsWorksheet = false;
};

// A misread header (a byte inserted or lost before it, a size changed) throws the listing
// off its track: it breaks off with an entry cut off by the end of the archive, and the
// complete entry before the break may have read bytes that are not its own (a placeholder
// grown by a byte, the real entry after it lost). Neither can be shown sound.
ArchiveListing ListArchive(const QString &folder, const QString &pictureFolder) {
  struct Name {
    int Entries = 0;
    bool FirstIsPlaceholder = false;
  };
  ArchiveListing listing;
  QHash<QString, Name> names; // by target
  bool brokeOff = false;
  int index = 0;
  int lastComplete = -1;
  std::optional<QString> lastCompleteTarget;
  runtime::BeginArchiveListing(PackageArchiveNumber);
  for (; runtime::ReadNextArchiveEntry(PackageArchiveNumber); ++index) {
    if (!runtime::IsArchiveEntryComplete(PackageArchiveNumber)) {
      brokeOff = true;
      continue;
    }
    lastComplete = index;
    lastCompleteTarget.reset();
    const QString name = runtime::GetArchiveEntryName(PackageArchiveNumber);
    const auto place = PlaceFor(name, folder, pictureFolder);
    if (!place) {
      continue;
    }
    Name &seen = names[place->Target];
    if (++seen.Entries == 1 && IsPlaceholderEntry(name)) {
      seen.FirstIsPlaceholder = true;
      continue;
    }
    listing.SoundEntry.insert(place->Target, index);
    lastCompleteTarget = place->Target;
  }
  if (brokeOff) {
    listing.AddsUp = false;
    if (lastCompleteTarget && listing.SoundEntry.value(*lastCompleteTarget, -1) == lastComplete) {
      listing.SoundEntry.remove(*lastCompleteTarget);
    }
  }
  for (auto name = names.cbegin(); name != names.cend(); ++name) {
    const bool lacksFile = name->FirstIsPlaceholder && name->Entries == 1;
    const bool lacksPlaceholder = !name->FirstIsPlaceholder && name->Entries > 1;
    listing.AddsUp = listing.AddsUp && !lacksFile && !lacksPlaceholder;
  }
  for (auto entry = listing.SoundEntry.cbegin(); entry != listing.SoundEntry.cend(); ++entry) {
    const QString name = runtime::GetPathFileName(entry.key());
    listing.HoldsWorksheet = listing.HoldsWorksheet || HasExtension(name, WorksheetExtension) ||
                             HasExtension(name, DistributionExtension);
  }
  return listing;
}

} // namespace

bool AddFileToPackage(const QString &path, const std::optional<QByteArray> &content) {
  const QString name = runtime::GetPathFileName(path);
  AddPlaceholderToPackage(name);
  return content ? runtime::AddBlockToArchive(PackageArchiveNumber, AsArchiveBytes(*content), name)
                 : runtime::AddFileToArchive(PackageArchiveNumber, path, name);
}

std::unique_ptr<runtime::BlockStreamPackingOnThreads> StartWorksheetTextPacking() {
  return std::make_unique<runtime::BlockStreamPackingOnThreads>(kPackageLevel,
                                                                runtime::AvailablePackingThreads());
}

bool PackWorksheetPackage(const QString &path, const std::optional<WorksheetTextInMemory> &text) {
  const QString archivePath = ArchivePathFor(path);
  // The new archive is written under a temporary name beside the old one; it is removed
  // again unless it is renamed over the old archive.
  QTemporaryFile temporary(
      runtime::JoinPath(runtime::GetPathFolderPart(archivePath),
                        kHiddenPrefix + runtime::GetPathFileName(archivePath) + kTemporarySuffix));
  if (!temporary.open()) {
    return false;
  }
  temporary.close();
  if (runtime::CreateArchive(PackageArchiveNumber, temporary.fileName(), runtime::kBriefLzArchivePacker,
                             kPackageLevel) == 0) {
    return false;
  }
  runtime::SetArchivePackProgress(PackageArchiveNumber, ShowPackingProgress);
  QStringList files = {path};
  bool complete = ListPictureFiles(shell::Globals.PictureFolder, files);
  BlockOffsetsByName offsets;
  for (const QString &file : files) {
    const bool added = file == path && text ? AddWorksheetTextToPackage(path, *text) : AddFileToPackage(file);
    complete = added && complete;
    offsets.insert(runtime::GetPathFileName(file),
                   runtime::GetLastArchiveEntryBlockOffsets(PackageArchiveNumber));
  }
  // The check reads the worksheet file: it must be written completely first.
  const bool closed = runtime::CloseArchive(PackageArchiveNumber);
  if (!closed || !complete || (text && text->FileWritten && !text->FileWritten()) ||
      !ArchiveHoldsFiles(temporary.fileName(), files, offsets) ||
      !runtime::ApplyReplacedFilePermissions(temporary.fileName(), archivePath) ||
      !runtime::RenameOrMoveFile(temporary.fileName(), archivePath, runtime::ExistingTarget::Replace)) {
    return false;
  }
  temporary.setAutoRemove(false);
  for (const QString &file : files) {
    runtime::RemoveFile(file);
  }
  return true;
}

bool ExtractWorksheetPackage(const QString &path) {
  const QString folder = FolderOf(path);
  const QString picturesRoot = runtime::JoinPath(folder, PictureFoldersName);
  const QString pictureFolder = AssignmentPictureFolder(folder, runtime::GetPathFileStem(path));
  runtime::MakeFolder(picturesRoot);
  runtime::MakeFolder(pictureFolder);
  const QDateTime archiveTime = runtime::GetFileModificationTime(path);
  if (runtime::OpenArchive(PackageArchiveNumber, path) == 0) {
    return false;
  }
  if (!runtime::IsArchiveWithinLimits(PackageArchiveNumber)) {
    runtime::CloseArchive(PackageArchiveNumber);
    ReportNotUnpacked({.Damaged = {}, .TooLarge = {path}, .NoRoom = {}});
    return true;
  }
  const ArchiveListing listing = ListArchive(folder, pictureFolder);
  bool whole = listing.AddsUp && listing.HoldsWorksheet;
  NotUnpacked missing;
  int index = 0;
  runtime::BeginArchiveListing(PackageArchiveNumber);
  for (; runtime::ReadNextArchiveEntry(PackageArchiveNumber); ++index) {
    const auto place = PlaceFor(runtime::GetArchiveEntryName(PackageArchiveNumber), folder, pictureFolder);
    if (!place || !listing.SoundEntry.contains(place->Target) ||
        listing.SoundEntry.value(place->Target) != index) {
      continue;
    }
    if (place->IsPicture) {
      shell::Globals.PictureFolder = runtime::JoinPath(pictureFolder, QString());
    }
    // A file changed after the archive was written (quitting without packing) stays.
    const QDateTime existing = runtime::GetFileModificationTime(place->Target);
    if (existing.isValid() && existing > archiveTime) {
      continue;
    }
    if (!runtime::IsArchiveEntryAllowed(PackageArchiveNumber)) {
      missing.TooLarge.append(place->Target);
      continue;
    }
    if (!runtime::ArchiveEntryFitsInto(PackageArchiveNumber, runtime::GetPathFolderPart(place->Target))) {
      missing.NoRoom.append(place->Target);
      continue;
    }
    // An entry whose data does not decode to its size leaves the file as it was.
    whole = runtime::ExtractArchiveEntry(PackageArchiveNumber, place->Target) && whole;
  }
  runtime::CloseArchive(PackageArchiveNumber);
  ReportNotUnpacked(missing);
  return whole;
}

} // namespace worksheet
