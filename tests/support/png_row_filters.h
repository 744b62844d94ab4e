#pragma once
// The filter byte that starts each row of an 8-bit, non-interlaced PNG's pixel data, read
// from all its IDAT chunks; empty when the file is not such a PNG or its data does not
// unpack to its rows.
#include <QByteArray>
#include <QtEndian>
#include <vector>
#include <zlib.h>

namespace testsupport {

inline std::vector<int> PngRowFilters(const QByteArray &png) {
  constexpr qsizetype kSignature = 8;
  constexpr qsizetype kChunkFrame = 12; // length, type, CRC
  constexpr int kEightBits = 8;
  int width = 0;
  int height = 0;
  int channels = 0;
  QByteArray packed;
  for (qsizetype at = kSignature; at + kChunkFrame <= png.size();) {
    const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(png.constData() + at));
    const QByteArray type = png.mid(at + 4, 4);
    const char *data = png.constData() + at + 8;
    if (at + kChunkFrame + length > png.size()) {
      return {};
    }
    if (type == "IHDR") {
      width = static_cast<int>(qFromBigEndian<quint32>(data));
      height = static_cast<int>(qFromBigEndian<quint32>(data + 4));
      const int colourType = static_cast<unsigned char>(data[9]);
      channels = colourType == 6 ? 4 : colourType == 2 ? 3 : colourType == 4 ? 2 : 1;
      if (static_cast<unsigned char>(data[8]) != kEightBits || data[12] != 0) {
        return {};
      }
    } else if (type == "IDAT") {
      packed.append(data, length);
    }
    at += kChunkFrame + length;
  }
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels) + 1;
  std::vector<unsigned char> unpacked(rowBytes * static_cast<size_t>(height));
  uLongf unpackedSize = unpacked.size();
  if (unpacked.empty() ||
      uncompress(unpacked.data(), &unpackedSize, reinterpret_cast<const Bytef *>(packed.constData()),
                 static_cast<uLong>(packed.size())) != Z_OK ||
      unpackedSize != unpacked.size()) {
    return {};
  }
  std::vector<int> filters;
  for (int row = 0; row < height; ++row) {
    filters.push_back(unpacked[static_cast<size_t>(row) * rowBytes]);
  }
  return filters;
}

} // namespace testsupport
