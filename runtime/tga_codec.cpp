// TGA pictures. Qt's reader takes the uncompressed true-colour files of 24 and 32 bits;
// the stb image library takes the kinds Qt's reader refuses (run-length encoded, grey,
// colour-mapped) or misreads (16-bit colours, which it neither scales nor reads as opaque,
// and files with an image id or a colour map before the pixels, which it does not skip).
// Both readers fill missing pixel data with black, so the file's length is checked against
// its header first, and a run-length file whose packets run past its end is refused. stb
// takes a colour map's first index for bytes to skip; a map that does not start at index
// 0 is handed to it as one that does.
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <stb_image.h>

namespace runtime::detail {

namespace {

// The fixed header.
constexpr int kHeaderBytes = 18;
constexpr int kIdLengthAt = 0;
constexpr int kColourMapTypeAt = 1;
constexpr int kImageTypeAt = 2;
constexpr int kMapOriginAt = 3;
constexpr int kMapLengthAt = 5;
constexpr int kMapEntryBitsAt = 7;
constexpr int kWidthAt = 12;
constexpr int kHeightAt = 14;
constexpr int kPixelBitsAt = 16;

constexpr int kNoColourMap = 0;
constexpr int kWithColourMap = 1;
enum ImageType : int { kColourMapped = 1, kTrueColour = 2, kGrey = 3 };
constexpr int kRunLengthFlag = 8; // added to the image type
constexpr qint64 kMaxPacketPixels = 128;
constexpr qint64 kMaxMapEntries = 0xFFFF; // what the header's map length can say
constexpr int kOpaqueColourBits = 24;
constexpr int kAlphaColourBits = 32;

// The footer of version 2 of the format: extension and developer area offsets, signature.
// Qt reads TGA files only with it; the many files written without one get an empty one.
constexpr int kSignatureBytes = 18;
const QByteArray kSignature("TRUEVISION-XFILE.\0", kSignatureBytes);
constexpr int kFooterOffsetBytes = 8;
constexpr int kFooterBytes = kFooterOffsetBytes + kSignatureBytes;

constexpr int kRgbaChannels = 4;
constexpr int kGreyAlphaChannels = 2;

struct Header {
  int ImageType = 0;
  bool RunLength = false;
  int PixelBits = 0;
  qint64 Width = 0;
  qint64 Height = 0;
  qint64 MapStart = 0;  // after the id
  qint64 MapOrigin = 0; // the index of the map's first entry
  qint64 MapLength = 0; // entries in the file
  qint64 MapEntryBytes = 0;
  qint64 DataStart = 0;           // after the id and the colour map
  bool PixelsAfterHeader = false; // no id, no colour map
};

int Byte(const QByteArray &bytes, int at) {
  return static_cast<unsigned char>(bytes[at]);
}

int Word(const QByteArray &bytes, int at) {
  return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}

qint64 BytesOfBits(int bits) {
  return (bits + 7) / 8;
}

// The header of a file of the kinds both readers know. The colour-map type is 0 or 1, a
// second byte no other picture format that stb reads starts with, so stb never takes a
// file that passes here for another format.
std::optional<Header> ReadHeader(const QByteArray &bytes) {
  if (bytes.size() < kHeaderBytes) {
    return std::nullopt;
  }
  const int mapType = Byte(bytes, kColourMapTypeAt);
  const int type = Byte(bytes, kImageTypeAt);
  Header header;
  header.RunLength = type >= kRunLengthFlag;
  header.ImageType = header.RunLength ? type - kRunLengthFlag : type;
  header.PixelBits = Byte(bytes, kPixelBitsAt);
  header.Width = Word(bytes, kWidthAt);
  header.Height = Word(bytes, kHeightAt);
  if ((mapType != kNoColourMap && mapType != kWithColourMap) ||
      (header.ImageType != kColourMapped && header.ImageType != kTrueColour && header.ImageType != kGrey) ||
      header.PixelBits == 0) {
    return std::nullopt;
  }
  header.MapStart = kHeaderBytes + Byte(bytes, kIdLengthAt);
  header.DataStart = header.MapStart;
  header.PixelsAfterHeader = header.DataStart == kHeaderBytes && mapType == kNoColourMap;
  if (mapType == kWithColourMap) {
    header.MapOrigin = Word(bytes, kMapOriginAt);
    header.MapLength = Word(bytes, kMapLengthAt);
    header.MapEntryBytes = BytesOfBits(Byte(bytes, kMapEntryBitsAt));
    header.DataStart += header.MapLength * header.MapEntryBytes;
  }
  return header;
}

// The file with its colour map starting at index 0, as stb reads it: as many empty entries
// as the first index says are put before the map. Nothing when the indices would run past
// what a header can say.
std::optional<QByteArray> WithMapFromIndexZero(const QByteArray &bytes, const Header &header) {
  if (header.MapOrigin == 0) {
    return bytes;
  }
  const qint64 entries = header.MapOrigin + header.MapLength;
  if (entries > kMaxMapEntries) {
    return std::nullopt;
  }
  QByteArray file = bytes;
  qToLittleEndian<quint16>(0, file.data() + kMapOriginAt);
  qToLittleEndian<quint16>(static_cast<quint16>(entries), file.data() + kMapLengthAt);
  file.insert(header.MapStart, QByteArray(header.MapOrigin * header.MapEntryBytes, '\0'));
  return file;
}

// The fewest bytes of pixel data that fill the picture: every pixel, or for run-length
// data one packet (a count byte and one pixel) per 128 pixels.
qint64 MinimumDataBytes(const Header &header) {
  const qint64 pixels = header.Width * header.Height;
  const qint64 pixelBytes = BytesOfBits(header.PixelBits);
  if (header.RunLength) {
    return (pixels + kMaxPacketPixels - 1) / kMaxPacketPixels * (1 + pixelBytes);
  }
  return pixels * pixelBytes;
}

qsizetype EndOfData(const QByteArray &bytes) {
  return bytes.endsWith(kSignature) && bytes.size() >= kHeaderBytes + kFooterBytes
             ? bytes.size() - kFooterBytes
             : bytes.size();
}

std::optional<DecodedPicture> DecodeTrueColourWithQt(const QByteArray &bytes, const Header &header) {
  QByteArray file = bytes;
  if (!bytes.endsWith(kSignature)) {
    file += QByteArray(kFooterOffsetBytes, '\0') + kSignature;
  }
  std::optional<DecodedPicture> picture = DecodeWithQt(file, "tga");
  if (!picture) {
    return std::nullopt;
  }
  // Qt gives every TGA picture an alpha channel; only 32-bit pixels carry one.
  picture->Alpha = header.PixelBits == kAlphaColourBits;
  if (!picture->Alpha) {
    picture->Image = picture->Image.convertToFormat(QImage::Format_RGB32);
  }
  return picture;
}

// stb reads through these callbacks so that a read past the end of the data is seen: stb
// itself hands out zeros there.
struct StbSource {
  const char *Data;
  qsizetype Size;
  qsizetype Position = 0;
  bool Overrun = false;
};

int ReadForStb(void *user, char *buffer, int size) {
  auto *source = static_cast<StbSource *>(user);
  const qsizetype count = std::clamp<qsizetype>(source->Size - source->Position, 0, std::max(size, 0));
  if (count == 0 && size > 0) {
    source->Overrun = true;
  }
  std::memcpy(buffer, source->Data + source->Position, static_cast<size_t>(count));
  source->Position += count;
  return static_cast<int>(count);
}

void SkipForStb(void *user, int count) {
  auto *source = static_cast<StbSource *>(user);
  source->Position = std::clamp<qsizetype>(source->Position + count, 0, source->Size);
}

int AtEndForStb(void *user) {
  const auto *source = static_cast<const StbSource *>(user);
  return source->Position >= source->Size ? 1 : 0;
}

struct StbFree {
  void operator()(stbi_uc *pixels) const { stbi_image_free(pixels); }
};

std::optional<DecodedPicture> DecodeWithStb(const QByteArray &bytes, qsizetype size) {
  StbSource source{bytes.constData(), size};
  const stbi_io_callbacks callbacks{ReadForStb, SkipForStb, AtEndForStb};
  int width = 0;
  int height = 0;
  int channels = 0;
  const std::unique_ptr<stbi_uc, StbFree> pixels(
      stbi_load_from_callbacks(&callbacks, &source, &width, &height, &channels, kRgbaChannels));
  if (!pixels || source.Overrun || !IsImageSizeAllowed(width, height)) {
    return std::nullopt;
  }
  const QImage rgba(pixels.get(), width, height, width * kRgbaChannels, QImage::Format_RGBA8888);
  DecodedPicture picture;
  picture.Alpha = channels == kGreyAlphaChannels || channels == kRgbaChannels;
  picture.Image = rgba.convertToFormat(picture.Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (picture.Image.isNull()) {
    return std::nullopt;
  }
  return picture;
}

} // namespace

std::optional<DecodedPicture> DecodeTga(const QByteArray &bytes) {
  const std::optional<Header> header = ReadHeader(bytes);
  const qsizetype end = EndOfData(bytes);
  if (!header || !IsImageSizeAllowed(header->Width, header->Height) ||
      end - header->DataStart < MinimumDataBytes(*header)) {
    return std::nullopt;
  }
  if (header->ImageType == kTrueColour && !header->RunLength && header->PixelsAfterHeader &&
      (header->PixelBits == kOpaqueColourBits || header->PixelBits == kAlphaColourBits)) {
    return DecodeTrueColourWithQt(bytes, *header);
  }
  const std::optional<QByteArray> file = WithMapFromIndexZero(bytes, *header);
  if (!file) {
    return std::nullopt;
  }
  return DecodeWithStb(*file, end + (file->size() - bytes.size()));
}

} // namespace runtime::detail
