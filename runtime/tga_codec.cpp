// TGA pictures. Qt's reader takes the uncompressed true-colour files of 24 and 32 bits;
// the stb image library takes the kinds Qt's reader refuses (run-length encoded, grey,
// colour-mapped) or misreads (16-bit colours, which it neither scales nor reads as opaque,
// and files with an image id or a colour map before the pixels, which it does not skip).
// Both readers fill missing pixel data with black, so the file's length is checked against
// its header first, and a run-length file whose packets run past its end is refused.
#include "runtime/image_codecs.h"
#include "runtime/images.h"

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
  int imageType = 0;
  bool runLength = false;
  int pixelBits = 0;
  qint64 width = 0;
  qint64 height = 0;
  qint64 dataStart = 0;           // after the id and the colour map
  bool pixelsAfterHeader = false; // no id, no colour map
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
  header.runLength = type >= kRunLengthFlag;
  header.imageType = header.runLength ? type - kRunLengthFlag : type;
  header.pixelBits = Byte(bytes, kPixelBitsAt);
  header.width = Word(bytes, kWidthAt);
  header.height = Word(bytes, kHeightAt);
  if ((mapType != kNoColourMap && mapType != kWithColourMap) ||
      (header.imageType != kColourMapped && header.imageType != kTrueColour && header.imageType != kGrey) ||
      header.pixelBits == 0) {
    return std::nullopt;
  }
  header.dataStart = kHeaderBytes + Byte(bytes, kIdLengthAt);
  header.pixelsAfterHeader = header.dataStart == kHeaderBytes && mapType == kNoColourMap;
  if (mapType == kWithColourMap) {
    header.dataStart += Word(bytes, kMapLengthAt) * BytesOfBits(Byte(bytes, kMapEntryBitsAt));
  }
  return header;
}

// The fewest bytes of pixel data that fill the picture: every pixel, or for run-length
// data one packet (a count byte and one pixel) per 128 pixels.
qint64 MinimumDataBytes(const Header &header) {
  const qint64 pixels = header.width * header.height;
  const qint64 pixelBytes = BytesOfBits(header.pixelBits);
  if (header.runLength) {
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
  picture->alpha = header.pixelBits == kAlphaColourBits;
  if (!picture->alpha) {
    picture->image = picture->image.convertToFormat(QImage::Format_RGB32);
  }
  return picture;
}

// stb reads through these callbacks so that a read past the end of the data is seen: stb
// itself hands out zeros there.
struct StbSource {
  const char *data;
  qsizetype size;
  qsizetype position = 0;
  bool overrun = false;
};

int ReadForStb(void *user, char *buffer, int size) {
  auto *source = static_cast<StbSource *>(user);
  const qsizetype count = std::clamp<qsizetype>(source->size - source->position, 0, std::max(size, 0));
  if (count == 0 && size > 0) {
    source->overrun = true;
  }
  std::memcpy(buffer, source->data + source->position, static_cast<size_t>(count));
  source->position += count;
  return static_cast<int>(count);
}

void SkipForStb(void *user, int count) {
  auto *source = static_cast<StbSource *>(user);
  source->position = std::clamp<qsizetype>(source->position + count, 0, source->size);
}

int AtEndForStb(void *user) {
  const auto *source = static_cast<const StbSource *>(user);
  return source->position >= source->size ? 1 : 0;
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
  if (!pixels || source.overrun || !IsImageSizeAllowed(width, height)) {
    return std::nullopt;
  }
  const QImage rgba(pixels.get(), width, height, width * kRgbaChannels, QImage::Format_RGBA8888);
  DecodedPicture picture;
  picture.alpha = channels == kGreyAlphaChannels || channels == kRgbaChannels;
  picture.image = rgba.convertToFormat(picture.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (picture.image.isNull()) {
    return std::nullopt;
  }
  return picture;
}

} // namespace

std::optional<DecodedPicture> DecodeTga(const QByteArray &bytes) {
  const std::optional<Header> header = ReadHeader(bytes);
  const qsizetype end = EndOfData(bytes);
  if (!header || !IsImageSizeAllowed(header->width, header->height) ||
      end - header->dataStart < MinimumDataBytes(*header)) {
    return std::nullopt;
  }
  if (header->imageType == kTrueColour && !header->runLength && header->pixelsAfterHeader &&
      (header->pixelBits == kOpaqueColourBits || header->pixelBits == kAlphaColourBits)) {
    return DecodeTrueColourWithQt(bytes, *header);
  }
  return DecodeWithStb(bytes, end);
}

} // namespace runtime::detail
