// The size of picture the program takes (images.h), apart from the pictures' store so that a
// test program of the decoders alone can set a limit of its own.
#include "runtime/images.h"

namespace runtime {

bool IsImageSizeAllowed(qint64 width, qint64 height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

} // namespace runtime
