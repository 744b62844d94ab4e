// PDF output of printed pages: every page picture reaches the file pixel for pixel, at its
// place on the paper, in a file a reader can follow.
#include "runtime/draw_target.h"
#include "runtime/pdf_page_file.h"
#include "runtime/pdf_page_samples.h"
#include "runtime/printing.h"
#include "tests/support/dialog_script.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <vector>
#include <zlib.h>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kOpaque = 0xFF000000u;
// Leaves spare bits at the end of a row at every packed depth: 13 pixels take 13 bits in 2 bytes,
// 26 bits in 4 bytes or 52 bits in 7 bytes. Decoding that ran on across rows would shift the
// picture.
constexpr int kOddWidth = 13;
constexpr int kSmallHeight = 5;
constexpr int kDotsPerInch = 300;
constexpr int kCoarseDotsPerInch = 100;
constexpr double kPointsPerInch = 72.0;
// A4 landscape in points, as Qt rounds it.
constexpr int kPaperWidth = 842;
constexpr int kPaperHeight = 595;

QImage WhitePage(int width, int height) {
  QImage page(width, height, QImage::Format_RGB32);
  // QImage leaves new pixels uninitialised, so without this the page would hold arbitrary colours.
  page.fill(kWhite);
  return page;
}

// A page of `colours` colours (white among them), spread so that every column and row
// changes colour.
QImage PageOfColours(int colours, int width = kOddWidth, int height = kSmallHeight) {
  // The page must have at least `colours` pixels, or some colours never appear and the expected
  // sample width no longer fits: 13 x 5 gives 65 pixels, enough for 17 colours, while 257 need the
  // 32 x 9 page with 288.
  QImage page = WhitePage(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int n = (x + y * width) % colours;
      // Red and blue together identify n, so no two colours coincide. Blue matters from 256 on: n
      // = 1 gives (1, 7, 0) and n = 257 gives (1, 7, 1).
      page.setPixel(x, y, n == 0 ? kWhite : qRgb(n % 256, (n * 7) % 256, n / 256));
    }
  }
  return page;
}

// The samples decoded as a PDF reader does: rows start on a byte, packed samples fill a
// byte from its most significant bit.
QImage DecodedPicture(int width, int height, int bits, const std::vector<QRgb> &palette,
                      const QByteArray &samples) {
  QImage picture(width, height, QImage::Format_RGB32);
  // An empty palette means three bytes of RGB per pixel; otherwise the row is rounded up to whole
  // bytes, so 13 pixels of 2 bits give (26 + 7) / 8 = 4.
  const int bytesPerRow = palette.empty() ? width * 3 : (width * bits + 7) / 8;
  // Samples of the wrong length give a null picture, which SamePixels then finds unequal to any
  // real page. The check also keeps the row pointers below inside the data.
  if (samples.size() != static_cast<qsizetype>(bytesPerRow) * height) {
    return {};
  }
  for (int y = 0; y < height; ++y) {
    const auto *row = reinterpret_cast<const unsigned char *>(samples.constData()) + y * bytesPerRow;
    for (int x = 0; x < width; ++x) {
      if (palette.empty()) {
        picture.setPixel(x, y, qRgb(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]));
        continue;
      }
      const int bit = x * bits;
      // For x = 5 at 2 bits: bit is 10, so byte 1 is read, shifted right by 8 - 2 - 2 = 4 and
      // masked with 3. At 8 bits the shift is 0 and the whole byte is the index.
      const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
      if (index >= palette.size()) {
        return {};
      }
      picture.setPixel(x, y, palette[index]);
    }
  }
  return picture;
}

// Same colours everywhere; the alpha byte of a 24-bit picture does not count.
bool SamePixels(const QImage &a, const QImage &b) {
  // Must come first, because the loops below read both pictures with the size of a.
  if (a.size() != b.size()) {
    return false;
  }
  // Bringing both to 32 bits lets a page in another format, such as RGB888, be compared with a
  // decoded one, and makes the cast of the rows to QRgb valid.
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < a.height(); ++y) {
    const auto *rowA = reinterpret_cast<const QRgb *>(first.constScanLine(y));
    const auto *rowB = reinterpret_cast<const QRgb *>(second.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if ((rowA[x] | kOpaque) != (rowB[x] | kOpaque)) {
        return false;
      }
    }
  }
  return true;
}

struct SamplesCase {
  const char *Name;
  QImage Page;
  // Bits per palette index when Indexed is true, per colour component when it is false.
  int Bits;
  bool Indexed;
};

TEST(PdfPageSamplesTest, EveryPageDecodesToItsOwnPixelsInTheNarrowestSamples) {
  QImage otherAlpha = PageOfColours(2);
  // Pixel (3, 2) has n = (3 + 2 * 13) % 2 = 1, so it was coloured and now turns white with alpha
  // 0. If alpha counted, this would be a third colour and the page would need 2 bits instead of 1.
  otherAlpha.setPixel(3, 2, 0x00FFFFFFu);
  // The counts sit on both sides of the limits: 2 colours fit 1 bit, 3 and 4 need 2, 16 fit 4, 17
  // need 8, and 257 no longer fit a palette of 256 and go out as plain RGB.
  const std::vector<SamplesCase> cases = {
      {"two colours, a width not filling the last byte", PageOfColours(2), 1, true},
      {"white with another alpha byte is white", otherAlpha, 1, true},
      {"three colours", PageOfColours(3), 2, true},
      {"four colours", PageOfColours(4), 2, true},
      {"sixteen colours", PageOfColours(16), 4, true},
      {"seventeen colours", PageOfColours(17), 8, true},
      {"a full palette", PageOfColours(256, 32, 9), 8, true},
      {"one colour too many for a palette", PageOfColours(257, 32, 9), 8, false},
      {"a page of another format", PageOfColours(5).convertToFormat(QImage::Format_RGB888), 4, true},
  };
  for (const SamplesCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const runtime::PdfPageSamples samples = runtime::EncodePageSamples(c.Page);
    EXPECT_EQ(samples.Bits, c.Bits);
    EXPECT_EQ(!samples.Palette.empty(), c.Indexed);
    EXPECT_FALSE(runtime::IsBlankPage(samples));
    const QImage decoded =
        DecodedPicture(samples.Width, samples.Height, samples.Bits, samples.Palette, samples.Samples);
    EXPECT_TRUE(SamePixels(decoded, c.Page));
  }
  EXPECT_TRUE(runtime::IsBlankPage(runtime::EncodePageSamples(WhitePage(kOddWidth, kSmallHeight))));
}

// One image of a PDF file as the tests read it back.
struct PdfImage {
  QImage Picture;
  // Left empty by ImageOf, since the image object does not know its place; ReadPages fills it in
  // from the page's content stream.
  QString Placement; // the content stream's "w 0 0 h x y cm"
};

struct PdfPageRecord {
  QString MediaBox;
  std::vector<PdfImage> Images;
};

QByteArray Inflated(const QByteArray &data, qsizetype size) {
  QByteArray out(size, Qt::Uninitialized);
  // Goes into uncompress as the room available and comes back as the bytes written.
  uLongf length = static_cast<uLongf>(size);
  const int result =
      uncompress(reinterpret_cast<Bytef *>(out.data()), &length,
                 reinterpret_cast<const Bytef *>(data.constData()), static_cast<uLong>(data.size()));
  // Data that is damaged, too long or too short all ends as an empty array, so the uninitialised
  // buffer is only handed out when it has been filled completely.
  return result == Z_OK && static_cast<qsizetype>(length) == size ? out : QByteArray();
}

// The object `number` of the file, found through the cross-reference table.
QByteArray ObjectAt(const QByteArray &pdf, int number, const std::vector<qint64> &offsets) {
  // Object numbers start at 1. A reference whose pattern did not match arrives here as 0, and the
  // empty result makes the checks on the object fail instead of reading out of range.
  if (number < 1 || number > static_cast<int>(offsets.size())) {
    return {};
  }
  const qint64 start = offsets[static_cast<std::size_t>(number - 1)];
  const qint64 end = pdf.indexOf("endobj", start);
  const QByteArray object = pdf.mid(start, end - start);
  // The object has to begin exactly at its table offset with its own number, so a wrong offset in
  // the cross-reference table shows up as an empty object.
  return object.startsWith(QByteArray::number(number) + " 0 obj") ? object : QByteArray();
}

QByteArray StreamOf(const QByteArray &object) {
  static const QRegularExpression kLength(QStringLiteral("/Length (\\d+)"));
  const QRegularExpressionMatch length = kLength.match(QString::fromLatin1(object));
  // The 7 skips "stream" and its line feed. The end is taken from /Length and not searched for,
  // because compressed bytes may contain any sequence.
  const qsizetype start = object.indexOf("stream\n") + 7;
  return length.hasMatch() ? object.mid(start, length.captured(1).toInt()) : QByteArray();
}

int Field(const QString &dictionary, const QString &name) {
  const QRegularExpression field(QStringLiteral("/%1 (\\d+)").arg(name));
  // Gives 0 when the entry is absent or not a plain number, since an empty capture converts to 0.
  return field.match(dictionary).captured(1).toInt();
}

PdfImage ImageOf(const QByteArray &object) {
  // Cut off before the stream, so the patterns below cannot match inside the compressed samples.
  const QString dictionary = QString::fromLatin1(object.left(object.indexOf("stream\n")));
  const int width = Field(dictionary, QStringLiteral("Width"));
  const int height = Field(dictionary, QStringLiteral("Height"));
  const int bits = Field(dictionary, QStringLiteral("BitsPerComponent"));
  std::vector<QRgb> palette;
  static const QRegularExpression kIndexed(QStringLiteral("\\[/Indexed /DeviceRGB (\\d+) <([0-9a-f]*)>\\]"));
  const QRegularExpressionMatch indexed = kIndexed.match(dictionary);
  if (indexed.hasMatch()) {
    const QByteArray table = QByteArray::fromHex(indexed.captured(2).toLatin1());
    // Three bytes make one colour; an incomplete rest at the end is dropped and then shows in the
    // count checked below.
    for (qsizetype i = 0; i + 2 < table.size(); i += 3) {
      palette.push_back(qRgb(static_cast<unsigned char>(table[i]), static_cast<unsigned char>(table[i + 1]),
                             static_cast<unsigned char>(table[i + 2])));
    }
    // PDF states the highest index, not the number of colours: a palette of three colours says 2
    // and carries 18 hex digits.
    EXPECT_EQ(static_cast<int>(palette.size()), indexed.captured(1).toInt() + 1);
  } else {
    EXPECT_TRUE(dictionary.contains(QStringLiteral("/ColorSpace /DeviceRGB")));
  }
  EXPECT_TRUE(dictionary.contains(QStringLiteral("/Filter /FlateDecode")));
  const int bytesPerRow = palette.empty() ? width * 3 : (width * bits + 7) / 8;
  // The expected size follows from the dictionary alone, so samples that disagree with the stated
  // width, height or depth come back empty and lead to a null picture.
  const QByteArray samples = Inflated(StreamOf(object), static_cast<qsizetype>(bytesPerRow) * height);
  return {DecodedPicture(width, height, bits, palette, samples), {}};
}

// The pages of a file written by PdfPageFile, read from its trailer on.
std::vector<PdfPageRecord> ReadPages(const QByteArray &pdf) {
  std::vector<PdfPageRecord> pages;
  EXPECT_TRUE(pdf.startsWith("%PDF-1.4\n"));
  EXPECT_TRUE(pdf.endsWith("%%EOF\n"));
  const qint64 startxref = pdf.lastIndexOf("startxref\n");
  // The 10 skips "startxref" and its line feed; the line after it holds the byte offset of the
  // table.
  const qint64 table = pdf.mid(startxref + 10).split('\n').front().toLongLong();
  // The reader expects a single section starting at object 0. Returning here keeps the line access
  // below from running on something that is no table.
  if (!pdf.mid(table).startsWith("xref\n0 ")) {
    ADD_FAILURE() << "startxref does not lead to the cross-reference table";
    return pages;
  }
  const QList<QByteArray> lines = pdf.mid(table).split('\n');
  // The line after "xref" reads "0 count", where count includes the entry for object 0.
  const int count = lines[1].split(' ')[1].toInt();
  std::vector<qint64> offsets;
  for (int i = 1; i < count; ++i) {
    // lines[2] is the entry of object 0, so object i stands at lines[2 + i], and its first ten
    // digits are the offset. It lands at offsets[i - 1], as ObjectAt expects.
    offsets.push_back(lines[2 + i].left(10).toLongLong());
  }
  static const QRegularExpression kRoot(QStringLiteral("/Root (\\d+) 0 R"));
  static const QRegularExpression kPages(QStringLiteral("/Pages (\\d+) 0 R"));
  static const QRegularExpression kReference(QStringLiteral("(\\d+) 0 R"));
  const QString trailer = QString::fromLatin1(pdf.mid(pdf.lastIndexOf("trailer")));
  // From here each step follows a reference, as a reader would: trailer to catalog, catalog to
  // page list, page list to pages. A broken link gives an empty object and so no pages, which the
  // callers notice by the page count.
  const QByteArray catalog = ObjectAt(pdf, kRoot.match(trailer).captured(1).toInt(), offsets);
  const QByteArray pageList =
      ObjectAt(pdf, kPages.match(QString::fromLatin1(catalog)).captured(1).toInt(), offsets);
  const QString kids = QString::fromLatin1(pageList.mid(pageList.indexOf("/Kids")));
  // Reading stops at the closing bracket, so references in later entries of the page list are not
  // taken for pages. The order of the kids is the order of the result.
  for (auto kid = kReference.globalMatch(kids.left(kids.indexOf(QLatin1Char(']')))); kid.hasNext();) {
    const QString page = QString::fromLatin1(ObjectAt(pdf, kid.next().captured(1).toInt(), offsets));
    // The line feed belongs to the pattern: without it "/Type /Pages" would pass as well.
    EXPECT_TRUE(page.contains(QStringLiteral("/Type /Page\n")));
    PdfPageRecord record;
    record.MediaBox = QRegularExpression(QStringLiteral("/MediaBox \\[([^\\]]*)\\]")).match(page).captured(1);
    const int contents =
        QRegularExpression(QStringLiteral("/Contents (\\d+) 0 R")).match(page).captured(1).toInt();
    // The content stream is matched as plain text, without inflating; a compressed one would leave
    // every Placement empty.
    const QString content = QString::fromLatin1(StreamOf(ObjectAt(pdf, contents, offsets)));
    static const QRegularExpression kImage(QStringLiteral("/XObject << /Im0 (\\d+) 0 R >>"));
    const QRegularExpressionMatch image = kImage.match(page);
    // A page without this entry keeps an empty Images list, which is how the tests recognise a
    // white page.
    if (image.hasMatch()) {
      record.Images.push_back(ImageOf(ObjectAt(pdf, image.captured(1).toInt(), offsets)));
      record.Images.back().Placement =
          QRegularExpression(QStringLiteral("q\\n(.*) cm\\n/Im0 Do\\nQ")).match(content).captured(1);
    }
    pages.push_back(record);
  }
  return pages;
}

// Where a picture of that size lies 1:1 at kDotsPerInch from the paper's top-left corner.
QString PlacementAtTopLeft(QSize picture, QPoint origin = {}, int dotsPerInch = kDotsPerInch) {
  const double scale = kPointsPerInch / dotsPerInch;
  const auto number = [](double value) {
    // Four decimals are always written first, so only zeros behind the point are cut: 9.6000
    // becomes 9.6 and 600.0000 becomes 600. The results are compared as text, so this must match
    // the number format of the file.
    return QString::number(value, 'f', 4).remove(QRegularExpression("\\.?0+$"));
  };
  // PDF measures y upwards from the bottom edge, so the lower edge of the picture is counted down
  // from the paper height. A 40 x 30 picture at 300 dots per inch gives "9.6 0 0 7.2 0 587.8"; an
  // origin of (12, 34) moves it to x 2.88 and y 579.64.
  return QStringLiteral("%1 0 0 %2 %3 %4")
      .arg(number(picture.width() * scale), number(picture.height() * scale), number(origin.x() * scale),
           number(kPaperHeight - origin.y() * scale - picture.height() * scale));
}

TEST(PdfPageFileTest, PagesKeepTheirPicturesAtTheirPlacesAndAWhitePageHasNone) {
  testsupport::TempFolder folder;
  const QString file = folder.file(QStringLiteral("seiten.pdf"));
  // Three colours go through a palette and 300 through plain RGB, so both forms of the samples are
  // read back from a file.
  const QImage inked = PageOfColours(3, 40, 30);
  const QImage many = PageOfColours(300, 40, 30);
  const runtime::PdfPaper paper{{kPaperWidth, kPaperHeight}, {}, kDotsPerInch};
  // The paper size is in points, but the origin is in pixels of the stated resolution, which is
  // why PlacementAtTopLeft scales it.
  const runtime::PdfPaper withMargin{{kPaperWidth, kPaperHeight}, {12, 34}, kDotsPerInch};
  runtime::PdfPageFile pdf;
  ASSERT_TRUE(pdf.Open(file, QStringLiteral("Übung")));
  ASSERT_TRUE(pdf.AddPage(inked, paper));
  ASSERT_TRUE(pdf.AddPage(WhitePage(40, 30), paper));
  ASSERT_TRUE(pdf.AddPage(many, withMargin));
  ASSERT_TRUE(pdf.Finish());

  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  // The digits start with the byte order mark feff, followed by 00dc for the capital U with umlaut
  // and one group of four for each further letter.
  EXPECT_TRUE(bytes.contains("/Title <feff00dc00620075006e0067>")) << "the title in UTF-16";
  const std::vector<PdfPageRecord> pages = ReadPages(bytes);
  ASSERT_EQ(pages.size(), 3u);
  for (const PdfPageRecord &page : pages) {
    EXPECT_EQ(page.MediaBox, QStringLiteral("0 0 842 595"));
  }
  ASSERT_EQ(pages[0].Images.size(), 1u);
  EXPECT_TRUE(SamePixels(pages[0].Images[0].Picture, inked));
  EXPECT_EQ(pages[0].Images[0].Placement, PlacementAtTopLeft(inked.size()));
  EXPECT_TRUE(pages[1].Images.empty()) << "white paper needs no picture";
  ASSERT_EQ(pages[2].Images.size(), 1u);
  EXPECT_TRUE(SamePixels(pages[2].Images[0].Picture, many));
  EXPECT_EQ(pages[2].Images[0].Placement, PlacementAtTopLeft(many.size(), {12, 34}));
}

TEST(PdfPageFileTest, AFileThatCannotBeWrittenFailsAndAnAbandonedOneIsGone) {
  testsupport::TempFolder folder;
  runtime::PdfPageFile missingFolder;
  // Nothing creates the subfolder, so opening fails, and AddPage on the same object has to fail
  // too instead of accepting pages that go nowhere.
  EXPECT_FALSE(missingFolder.Open(folder.file(QStringLiteral("fehlt/seiten.pdf")), QString()));
  EXPECT_FALSE(missingFolder.AddPage(WhitePage(4, 4), {{kPaperWidth, kPaperHeight}, {}, kDotsPerInch}));

  const QString file = folder.file(QStringLiteral("halb.pdf"));
  {
    runtime::PdfPageFile pdf;
    ASSERT_TRUE(pdf.Open(file, QString()));
    ASSERT_TRUE(pdf.AddPage(PageOfColours(2), {{kPaperWidth, kPaperHeight}, {}, kDotsPerInch}));
    pdf.Abandon();
    EXPECT_FALSE(QFile::exists(file));
    // An object can be opened again after Abandon. This second job is left open on purpose, so
    // that the end of the block, and not a call, has to remove the file.
    ASSERT_TRUE(pdf.Open(file, QString()));
  }
  EXPECT_FALSE(QFile::exists(file)) << "a file never finished is removed";

  // A job into an earlier file that stops keeps the earlier file; a finished one replaces it.
  const QString earlier = folder.file(QStringLiteral("frueher.pdf"));
  {
    // The block closes the file, so its text is on disk before the first job opens the same path.
    QFile old(earlier);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("frueher");
  }
  // Reads the file anew at each call; a missing file gives an empty array, which equals neither of
  // the expected contents.
  const auto contents = [&earlier] {
    QFile read(earlier);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
  };
  {
    runtime::PdfPageFile pdf;
    ASSERT_TRUE(pdf.Open(earlier, QString()));
    ASSERT_TRUE(pdf.AddPage(PageOfColours(2), {{kPaperWidth, kPaperHeight}, {}, kDotsPerInch}));
    pdf.Abandon();
  }
  EXPECT_EQ(contents(), QByteArray("frueher")) << "a stopped job leaves the earlier file";
  {
    runtime::PdfPageFile pdf;
    ASSERT_TRUE(pdf.Open(earlier, QString()));
  }
  EXPECT_EQ(contents(), QByteArray("frueher")) << "an unfinished job leaves the earlier file";
  {
    runtime::PdfPageFile pdf;
    ASSERT_TRUE(pdf.Open(earlier, QString()));
    // Even a job without any page finishes into a PDF file, and only Finish puts it in the place
    // of the earlier one.
    ASSERT_TRUE(pdf.Finish());
  }
  EXPECT_TRUE(contents().startsWith("%PDF")) << "a finished job replaces it";
  // The one file left is the replaced earlier one; the other path was already gone, and none of
  // the stopped jobs may have left anything beside it.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";
}

// A print job into a PDF file: what the file shows is the page the recorder saw.
TEST(PdfPageFileTest, APrintJobsPdfShowsEachRecordedPagePixelForPixel) {
  testsupport::TempFolder folder;
  testsupport::ScriptedDialogs dialogs;
  std::vector<QImage> recorded;
  // copy() takes the pixels out of the runtime's page, so painting on that page later cannot
  // change what was recorded.
  runtime::SetPrintedPageRecorder([&recorded](int, const QImage &page) { recorded.push_back(page.copy()); });
  const QString file = folder.file(QStringLiteral("druck.pdf"));
  // a coarser printer keeps the pages small; the placement follows its resolution
  runtime::SetPdfResolutionForTests(kCoarseDotsPerInch);
  // Must be queued before AskForPrinter, which takes its answer from the script. Landscape is
  // needed because PlacementAtTopLeft counts from the landscape height of 595 points.
  runtime::QueueTextAnswer(file + QStringLiteral("|landscape"));
  ASSERT_EQ(runtime::AskForPrinter(), 1);
  ASSERT_EQ(runtime::BeginPrintJob(QStringLiteral("Seiten")), 1);
  const std::vector<std::function<void(QImage &)>> inks = {
      [](QImage &page) { page.fill(kWhite); },
      [](QImage &page) {
        page.fill(kWhite);
        for (int y = 100; y < 140; ++y) {
          for (int x = 200; x < 300; ++x) {
            // Five reds and three greens make 15 colours; with white and the corner pixel the page
            // has 17.
            page.setPixel(x, y, qRgb(x % 5 * 60, y % 3 * 80, 16));
          }
        }
        // A single pixel in the last corner shows that the picture reaches the file up to its
        // final row and column.
        page.setPixel(page.width() - 1, page.height() - 1, qRgb(1, 2, 3));
      },
      [](QImage &page) {
        page.fill(kWhite);
        for (int x = 0; x < 600; ++x) {
          // All 600 pixels differ: where red repeats after 256 steps, green has moved on by 85 or
          // 86. The page therefore has too many colours for a palette.
          page.setPixel(x, 50 + x % 7, qRgb(x % 256, x / 3 % 256, 200));
        }
      },
  };
  for (std::size_t i = 0; i < inks.size(); ++i) {
    // Fetched anew for each page rather than kept across StartNewPrintPage.
    QImage *page = runtime::GetPrinterPageImage();
    ASSERT_NE(page, nullptr);
    inks[i](*page);
    // No new page after the last one, or the job would end with a fourth, white page; EndPrintJob
    // closes the third.
    if (i + 1 < inks.size()) {
      ASSERT_EQ(runtime::StartNewPrintPage(), 1);
    }
  }
  runtime::EndPrintJob();
  // The recorder refers to the local vector, so it has to be taken out before the test ends.
  runtime::SetPrintedPageRecorder(nullptr);
  runtime::SetPdfResolutionForTests(0);

  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const std::vector<PdfPageRecord> pages = ReadPages(written.readAll());
  ASSERT_EQ(pages.size(), 3u);
  ASSERT_EQ(recorded.size(), 3u);
  EXPECT_TRUE(pages[0].Images.empty());
  // Starts at 1 because the white first page has no picture in the file, although the recorder saw
  // it; so the same index still means the same page in both lists.
  for (std::size_t i = 1; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(pages[i].Images.size(), 1u);
    EXPECT_TRUE(SamePixels(pages[i].Images[0].Picture, recorded[i]));
    EXPECT_EQ(pages[i].Images[0].Placement, PlacementAtTopLeft(recorded[i].size(), {}, kCoarseDotsPerInch));
  }
}

} // namespace
