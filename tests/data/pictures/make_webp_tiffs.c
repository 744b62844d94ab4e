/* Writes the WebP-coded TIFF fixtures of this folder (tests/data/README.md) with libtiff:
 *   cc make_webp_tiffs.c -o make_webp_tiffs -ltiff && ./make_webp_tiffs
 * Encoding a picture of 4096 x 4096 or more takes seconds, too long for a test to make its own. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <tiffio.h>

enum { kGrey = 200, kCutBytes = 26 };

static void SetTags(TIFF *tiff, uint32_t side) {
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, side);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, side);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_WEBP);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, side);
}

/* One grey strip of side x side pixels. */
static int WriteGrey(const char *path, uint32_t side, int lossless, int level) {
  TIFF *tiff = TIFFOpen(path, "w");
  if (!tiff) {
    return 0;
  }
  SetTags(tiff, side);
  TIFFSetField(tiff, TIFFTAG_WEBP_LOSSLESS, lossless);
  TIFFSetField(tiff, TIFFTAG_WEBP_LEVEL, level);
  unsigned char *row = malloc(side * 3);
  memset(row, kGrey, side * 3);
  int ok = 1;
  for (uint32_t y = 0; y < side && ok; ++y) {
    ok = TIFFWriteScanline(tiff, row, y, 0) == 1;
  }
  free(row);
  TIFFClose(tiff);
  return ok;
}

/* The first file's strip without its last bytes, as the only strip of a new file. */
static int WriteCut(const char *from, const char *path, uint32_t side) {
  TIFF *whole = TIFFOpen(from, "r");
  if (!whole) {
    return 0;
  }
  const tmsize_t size = (tmsize_t)TIFFGetStrileByteCount(whole, 0);
  unsigned char *strip = malloc((size_t)size);
  const int read = TIFFReadRawStrip(whole, 0, strip, size) == size;
  TIFFClose(whole);
  TIFF *tiff = read ? TIFFOpen(path, "w") : NULL;
  int ok = tiff != NULL;
  if (ok) {
    SetTags(tiff, side);
    ok = TIFFWriteRawStrip(tiff, 0, strip, size - kCutBytes) == size - kCutBytes;
    TIFFClose(tiff);
  }
  free(strip);
  return ok;
}

int main(void) {
  const int ok = WriteGrey("webp_verlustfrei_8192.tif", 8192, 1, 75) &&
                 WriteCut("webp_verlustfrei_8192.tif", "webp_abgeschnitten.tif", 8192) &&
                 remove("webp_verlustfrei_8192.tif") == 0 && WriteGrey("webp_verlustfrei.tif", 4096, 1, 75) &&
                 WriteGrey("webp_verlustbehaftet.tif", 4096, 0, 1);
  if (!ok) {
    fprintf(stderr, "make_webp_tiffs: a file could not be written\n");
  }
  return ok ? 0 : 1;
}
