/*
 * Writes a PDF piece by piece as pages arrive, each page carrying at most one image, and notes the
 * byte offset at which every object starts. Open must come first, then AddPage for each page in
 * reading order, then Finish, which adds the objects that depend on the full page list, the
 * cross-reference table and the trailer. A failed write sets a flag that silences later writes and
 * makes Finish discard the file. The file takes its final place through commit, so an unfinished
 * document does not replace an existing one.
 */
#include "runtime/pdf_page_file.h"

#include "runtime/pdf_page_samples.h"

#include <zlib.h>

namespace runtime {

namespace {

// The catalog, the page list and the document information come first in the object
// numbers and last in the file.
constexpr int kCatalogObject = 1;
// Fixed in advance so that a page can name its parent before the page list is written.
constexpr int kPageListObject = 2;
constexpr int kInfoObject = 3;
constexpr qreal kPdfPointsPerInch = 72.0;
// zlib's fastest level, and for indexed samples only runs of repeated bytes: a page's
// samples are long runs of white and of rulings, and that packs them smaller and faster
// than zlib's default search (which the 24-bit samples of a colourful page keep).
constexpr int kCompressionLevel = 1;
// A positive value makes zlib add its own header and checksum, the form FlateDecode expects; a
// negative one would give raw deflate data.
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;
constexpr int kCoordinateDecimals = 4;
// A cross-reference entry is 20 bytes: a 10-digit offset, its generation, "n", a line end.
constexpr int kOffsetDigits = 10;
const QByteArray kHeader = QByteArrayLiteral("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");

// Fixed notation, since PDF numbers have no exponent form. 595.2 is printed as 595.2000 and cut to
// 595.2; 72 goes from 72.0000 through "72." to 72, and the point shields the zeros of a number
// such as 100.
QByteArray Number(qreal value) {
  QByteArray text = QByteArray::number(value, 'f', kCoordinateDecimals);
  while (text.endsWith('0')) {
    text.chop(1);
  }
  if (text.endsWith('.')) {
    text.chop(1);
  }
  return text;
}

QByteArray Reference(int object) {
  return QByteArray::number(object) + " 0 R";
}

// An empty result means failure, as even empty input packs to a few bytes of header and checksum.
QByteArray Compressed(const QByteArray &data, int strategy) {
  z_stream stream{};
  if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, kWindowBits, kMemoryLevel, strategy) != Z_OK) {
    return {};
  }
  QByteArray out;
  // With room for the worst case, a single deflate call with Z_FINISH can complete the stream;
  // anything but Z_STREAM_END counts as failure.
  out.resize(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))));
  stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef *>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  return result == Z_STREAM_END ? out : QByteArray();
}

// A text as a PDF string: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray TextString(const QString &text) {
  // High byte first, to match the mark: "A" becomes <feff0041>. A character beyond 16 bits goes
  // out as its two surrogates.
  QByteArray utf16("\xFE\xFF", 2);
  for (const QChar c : text) {
    utf16.append(static_cast<char>(c.unicode() >> 8));
    utf16.append(static_cast<char>(c.unicode() & 0xFF));
  }
  return '<' + utf16.toHex() + '>';
}

QByteArray ColourSpace(const PdfPageSamples &samples) {
  if (samples.Palette.empty()) {
    return "/DeviceRGB";
  }
  QByteArray table;
  for (const QRgb colour : samples.Palette) {
    table.append(static_cast<char>(qRed(colour)));
    table.append(static_cast<char>(qGreen(colour)));
    table.append(static_cast<char>(qBlue(colour)));
  }
  // The number is the highest index, not the count: black and white give [/Indexed /DeviceRGB 1
  // <000000ffffff>].
  return "[/Indexed /DeviceRGB " + QByteArray::number(samples.Palette.size() - 1) + " <" + table.toHex() +
         ">]";
}

} // namespace

PdfPageFile::~PdfPageFile() {
  // A file still open here was never finished, so it is discarded.
  if (file_.isOpen()) {
    Abandon();
  }
}

bool PdfPageFile::Open(const QString &file, const QString &title) {
  file_.setFileName(file);
  if (!file_.open(QIODevice::WriteOnly)) {
    return false;
  }
  title_ = title;
  position_ = 0;
  failed_ = false;
  offsets_.clear();
  pages_.clear();
  // The order of these three calls is what gives the objects the numbers 1, 2 and 3.
  ReserveObject(); // kCatalogObject
  ReserveObject(); // kPageListObject
  ReserveObject(); // kInfoObject
  Write(kHeader);
  return !failed_;
}

int PdfPageFile::ReserveObject() {
  // Object n keeps its offset at index n - 1. The -1 stands until StartObject, which must run for
  // every reserved number before Finish prints the table.
  offsets_.push_back(-1);
  return static_cast<int>(offsets_.size());
}

void PdfPageFile::StartObject(int number) {
  // Taken before the object's first byte is written, as the table must point at its number.
  offsets_[static_cast<std::size_t>(number - 1)] = position_;
  Write(QByteArray::number(number) + " 0 obj\n");
}

void PdfPageFile::Write(const QByteArray &bytes) {
  if (failed_) {
    return;
  }
  if (file_.write(bytes) != bytes.size()) {
    failed_ = true;
    return;
  }
  // Counts the bytes accepted so far, from which all offsets are taken, so everything in the file
  // has to pass through here.
  position_ += bytes.size();
}

int PdfPageFile::WriteStream(const QByteArray &dictionary, const QByteArray &data) {
  const int number = ReserveObject();
  StartObject(number);
  // The length covers the data alone; the line end before endstream is not part of it. The
  // dictionary text must bring its own final line end.
  Write("<<\n" + dictionary + "/Length " + QByteArray::number(data.size()) + "\n>>\nstream\n");
  Write(data);
  Write("\nendstream\nendobj\n");
  return number;
}

bool PdfPageFile::AddPage(const QImage &page, const PdfPaper &paper) {
  if (!file_.isOpen()) {
    return false;
  }
  const PdfPageSamples samples = EncodePageSamples(page);
  QByteArray resources = "<< >>";
  QByteArray content;
  // A page without samples or a blank one gets no image, just an empty content stream and its
  // paper size.
  if (!samples.Samples.isEmpty() && !IsBlankPage(samples)) {
    const QByteArray compressed =
        Compressed(samples.Samples, samples.Palette.empty() ? Z_DEFAULT_STRATEGY : Z_RLE);
    if (compressed.isEmpty()) {
      // Recorded as well as returned, so Finish discards the document even if the caller goes on.
      failed_ = true;
      return false;
    }
    const int image = WriteStream(
        "/Type /XObject\n/Subtype /Image\n/Width " + QByteArray::number(samples.Width) + "\n/Height " +
            QByteArray::number(samples.Height) + "\n/BitsPerComponent " + QByteArray::number(samples.Bits) +
            "\n/ColorSpace " + ColourSpace(samples) + "\n/Filter /FlateDecode\n",
        compressed);
    resources = "<< /XObject << /Im0 " + Reference(image) + " >> >>";
    // Device pixels to points, the y axis turned up from the paper's bottom edge.
    const qreal scale = kPdfPointsPerInch / paper.DotsPerInch;
    // At 300 dots per inch the scale is 0.24. A picture of 2400 x 3150 pixels is 576 x 756 points;
    // with its origin at (75, 75) on paper 792 points high, left is 18 and bottom is 792 - 18 -
    // 756 = 18.
    const qreal width = samples.Width * scale;
    const qreal height = samples.Height * scale;
    const qreal left = paper.PictureOrigin.x() * scale;
    const qreal bottom = paper.SizeInPoints.height() - paper.PictureOrigin.y() * scale - height;
    // PDF draws an image into a unit square, so the matrix stretches it to its size and moves it
    // into place; q and Q confine the change to this drawing.
    content = "q\n" + Number(width) + " 0 0 " + Number(height) + ' ' + Number(left) + ' ' + Number(bottom) +
              " cm\n/Im0 Do\nQ\n";
  }
  const int contents = WriteStream({}, content);
  const int pageObject = ReserveObject();
  StartObject(pageObject);
  Write("<<\n/Type /Page\n/Parent " + Reference(kPageListObject) + "\n/MediaBox [0 0 " +
        QByteArray::number(paper.SizeInPoints.width()) + ' ' +
        QByteArray::number(paper.SizeInPoints.height()) + "]\n/Resources " + resources + "\n/Contents " +
        Reference(contents) + "\n>>\nendobj\n");
  pages_.push_back(pageObject);
  return !failed_;
}

bool PdfPageFile::Finish() {
  if (!file_.isOpen()) {
    return false;
  }
  StartObject(kCatalogObject);
  Write("<<\n/Type /Catalog\n/Pages " + Reference(kPageListObject) + "\n>>\nendobj\n");
  QByteArray kids;
  for (const int page : pages_) {
    kids += (kids.isEmpty() ? "" : " ") + Reference(page);
  }
  StartObject(kPageListObject);
  Write("<<\n/Type /Pages\n/Kids [" + kids + "]\n/Count " + QByteArray::number(pages_.size()) +
        "\n>>\nendobj\n");
  StartObject(kInfoObject);
  Write("<<\n/Title " + TextString(title_) + "\n>>\nendobj\n");
  // The table's own offset, noted before it is written because startxref has to give it.
  const qint64 table = position_;
  // One more than the objects, for entry 0, the head of the free list.
  QByteArray xref = "xref\n0 " + QByteArray::number(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  for (const qint64 offset : offsets_) {
    // An object right after the 15-byte header gives "0000000015 00000 n " and a line end, 20
    // bytes in all. Readers find an entry by its position, so the width must not vary.
    xref += QByteArray::number(offset).rightJustified(kOffsetDigits, '0') + " 00000 n \n";
  }
  Write(xref);
  Write("trailer\n<<\n/Size " + QByteArray::number(offsets_.size() + 1) + "\n/Root " +
        Reference(kCatalogObject) + "\n/Info " + Reference(kInfoObject) + "\n>>\nstartxref\n" +
        QByteArray::number(table) + "\n%%EOF\n");
  if (failed_) {
    Abandon();
    return false;
  }
  return file_.commit();
}

void PdfPageFile::Abandon() {
  if (file_.isOpen()) {
    file_.cancelWriting();
    // After cancelWriting, commit drops the temporary file and leaves the target as it was.
    file_.commit();
  }
}

} // namespace runtime
