/*
 * Encodes archive entry headers and reads an archive's entries back by walking from header to
 * header. The reader takes the header length from the magic, then reads each header and name and
 * seeks past the data. One running offset is checked against the file size along the way, and a
 * damaged entry ends the walk as the last one listed.
 */
#include "runtime/core/pack_container.h"

#include <QtEndian>
#include <array>
#include <cstring>
#include <limits>

namespace runtime {

namespace {

constexpr qint64 kEntryHeaderBytes = 18;
constexpr qint64 kOldEntryHeaderBytes = 24;
constexpr qint64 kStoredSizeOffset = 8;
constexpr qint64 kNameLengthOffset = 16;
constexpr qint64 kMaxNameBytes = std::numeric_limits<qint16>::max();

} // namespace

std::optional<QByteArray> EncodePackEntryHeader(const QByteArray &utf8Name, std::int64_t unpackedSize,
                                                std::int64_t storedSize) {
  // Checked before the cast to 16 bits below: 32767 still fits, while 32768 would turn negative
  // and the reader would take the entry as cut.
  if (utf8Name.size() > kMaxNameBytes) {
    return std::nullopt;
  }
  QByteArray header(kEntryHeaderBytes, '\0');
  qToLittleEndian<qint64>(unpackedSize, header.data());
  qToLittleEndian<qint64>(storedSize, header.data() + kStoredSizeOffset);
  qToLittleEndian<qint16>(static_cast<qint16>(utf8Name.size()), header.data() + kNameLengthOffset);
  return header + utf8Name;
}

std::optional<QList<PackEntry>> ReadPackEntries(QIODevice &file) {
  const qint64 fileSize = file.size();
  if (!file.seek(0)) {
    return std::nullopt;
  }
  const QByteArray magic = file.read(kPackContainerMagicBytes);
  qint64 headerBytes = 0;
  if (magic == QByteArrayView(kPackContainerMagic)) {
    headerBytes = kEntryHeaderBytes;
  } else if (magic == QByteArrayView(kOldPackContainerMagic)) {
    headerBytes = kOldEntryHeaderBytes;
  } else {
    return std::nullopt;
  }
  QList<PackEntry> entries;
  const auto appendCut = [&entries](const QString &name) {
    PackEntry cut;
    cut.Name = name;
    cut.Complete = false;
    entries.append(cut);
  };
  qint64 at = kPackContainerMagicBytes;
  while (at < fileSize && entries.size() <= kMaxArchiveEntries) {
    const QByteArray header = file.read(headerBytes);
    // The loop runs while at least one byte is left, so even a single stray byte after the last
    // entry is listed as a cut entry.
    if (header.size() != headerBytes) {
      appendCut({});
      break;
    }
    PackEntry entry;
    entry.UnpackedSize = qFromLittleEndian<qint64>(header.constData());
    entry.StoredSize = qFromLittleEndian<qint64>(header.constData() + kStoredSizeOffset);
    const qint16 nameBytes = qFromLittleEndian<qint16>(header.constData() + kNameLengthOffset);
    at += headerBytes;
    // Every size is checked against what is left of the file before anything is read.
    if (nameBytes < 0 || nameBytes > fileSize - at) {
      appendCut({});
      break;
    }
    const QByteArray name = file.read(nameBytes);
    if (name.size() != nameBytes) {
      appendCut({});
      break;
    }
    entry.Name = QString::fromUtf8(name);
    at += nameBytes;
    // Compared with the bytes left, because adding a huge StoredSize to the offset could overflow.
    // With 100 bytes in the file and data starting at 40, 60 passes and 61 is cut.
    if (entry.StoredSize < 0 || entry.UnpackedSize < 0 || entry.StoredSize > fileSize - at) {
      appendCut(entry.Name);
      break;
    }
    entry.DataOffset = at;
    at += entry.StoredSize;
    entries.append(entry);
    if (!file.seek(at)) {
      break;
    }
  }
  return entries;
}

} // namespace runtime
