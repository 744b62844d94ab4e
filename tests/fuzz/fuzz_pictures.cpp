// The picture decoders on any bytes: the kind of file its first bytes say (PNG, JPEG, TIFF,
// BMP, icon), and the same bytes as a TGA file, which has no signature, when they say none
// or an icon's.
//
// The target takes only small pictures: its own size limit below stands in for the
// program's (runtime/image_size_limit.cpp is not built into it), so a decoder gives up as
// soon as it has read a larger size, and an input declaring a huge valid picture costs no
// more than a small one. The decoders' work on what lies within the limit is the same.
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <QCoreApplication>
#include <cstdint>
#include <memory>

namespace runtime {

bool IsImageSizeAllowed(qint64 width, qint64 height) {
  constexpr qint64 kFuzzMaxSide = 1024;
  constexpr qint64 kFuzzMaxPixels = 256 * 256;
  return width > 0 && height > 0 && width <= kFuzzMaxSide && height <= kFuzzMaxSide &&
         width * height <= kFuzzMaxPixels;
}

} // namespace runtime

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  // Qt's icon and TGA readers are plugins, found through the application.
  static const std::unique_ptr<QCoreApplication> application =
      std::make_unique<QCoreApplication>(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace runtime::detail;
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const PictureKind kind = KindOfPicture(bytes, QStringLiteral("bild"));
  DecodePicture(bytes, kind);
  if (kind == PictureKind::Unknown || kind == PictureKind::Ico) {
    DecodePicture(bytes, PictureKind::Tga);
  }
  return 0;
}
