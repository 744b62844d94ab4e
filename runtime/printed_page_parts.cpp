#include "runtime/printed_page_parts.h"

#include <QRgb>
#include <algorithm>
#include <cstring>

namespace runtime {

namespace {

constexpr QRgb kPaperWhite = 0xFFFFFFFFu;
// The page is 24-bit: its alpha byte does not count.
constexpr QRgb kColourBits = 0x00FFFFFFu;
// The page is looked at in bands of this many rows; a band's ink is sent as runs of
// columns, each cropped to the rows that hold ink.
constexpr int kBandRows = 64;
// White between two runs of a band narrower than this is sent with them: a picture of its
// own costs more than the white columns.
constexpr int kShortestGap = 96;
// How far a part reaches over its ink on every side, so that neighbouring parts overlap.
constexpr int kSeamOverlap = 1;

struct ColumnRun {
  int First = 0;
  int Last = 0;
};

// The runs of inked columns, joined across gaps shorter than kShortestGap.
std::vector<ColumnRun> InkedRuns(const std::vector<char> &inked) {
  std::vector<ColumnRun> runs;
  const int width = static_cast<int>(inked.size());
  for (int x = 0; x < width; ++x) {
    if (!inked[x]) {
      continue;
    }
    if (!runs.empty() && x - runs.back().Last <= kShortestGap) {
      runs.back().Last = x;
    } else {
      runs.push_back({x, x});
    }
  }
  return runs;
}

} // namespace

std::vector<QRect> InkedPageParts(const QImage &page) {
  std::vector<QRect> parts;
  if (page.isNull() || page.format() != QImage::Format_RGB32) {
    if (!page.isNull()) {
      parts.push_back(page.rect()); // not a printer page: sent whole
    }
    return parts;
  }
  const int width = page.width();
  const int height = page.height();
  const std::vector<QRgb> whiteRow(static_cast<std::size_t>(width), kPaperWhite);
  const std::size_t rowBytes = whiteRow.size() * sizeof(QRgb);
  std::vector<char> inked(static_cast<std::size_t>(width));
  for (int bandTop = 0; bandTop < height; bandTop += kBandRows) {
    const int bandEnd = std::min(bandTop + kBandRows, height);
    std::fill(inked.begin(), inked.end(), 0);
    int firstRow = -1;
    int lastRow = -1;
    for (int y = bandTop; y < bandEnd; ++y) {
      const auto *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
      if (std::memcmp(row, whiteRow.data(), rowBytes) == 0) {
        continue;
      }
      firstRow = firstRow < 0 ? y : firstRow;
      lastRow = y;
      for (int x = 0; x < width; ++x) {
        inked[x] |= static_cast<char>((row[x] & kColourBits) != kColourBits);
      }
    }
    if (firstRow < 0) {
      continue;
    }
    for (const ColumnRun &run : InkedRuns(inked)) {
      const QRect part(QPoint(run.First - kSeamOverlap, firstRow - kSeamOverlap),
                       QPoint(run.Last + kSeamOverlap, lastRow + kSeamOverlap));
      parts.push_back(part.intersected(page.rect()));
    }
  }
  return parts;
}

} // namespace runtime
