#pragma once
// A printed page picture as the samples of one PDF image, without loss.
//
// A page holds few colours: the paper's white and the inks of its rulings and objects. Up to
// 256 of them, the page is written as indices into a table of its exact colours, packed into
// 1, 2, 4 or 8 bits per pixel (a PDF Indexed image); with more, as 8-bit red, green and blue.
// Either way every pixel decodes to the colour it has on the page: what is printed is the
// page picture itself, only smaller to compress.
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <vector>

namespace runtime {

struct PdfPageSamples {
  int Width = 0;
  int Height = 0;
  // Bits per sample: 1, 2, 4 or 8 for indices into Palette, 8 per channel without one.
  int Bits = 8;
  // The page's colours (alpha ignored) in the order they first appear; empty for RGB samples.
  std::vector<QRgb> Palette;
  // Height rows of BytesPerRow bytes each, every row starting on a byte; packed samples fill
  // each byte from its most significant bit.
  QByteArray Samples;
  int BytesPerRow = 0;
};

// The samples of `page` (any format; printer pages are RGB32).
PdfPageSamples EncodePageSamples(const QImage &page);

// The colour of pixel (x, y) as the samples give it back: the decoding a PDF reader does.
QRgb DecodedSample(const PdfPageSamples &samples, int x, int y);

// Whether the samples are of a page holding white only.
bool IsBlankPage(const PdfPageSamples &samples);

} // namespace runtime
