#pragma once
// A PDF file of printed page pictures, written page by page.
//
// Each page is a sheet of paper with the page picture on it as one image, 1:1 at the
// printer's resolution, its samples without loss (pdf_page_samples.h) and compressed at a
// level that costs little for the long white and ruled runs of a page. A page holding only
// white gets no image. The file is written as the pages come, beside the named file; Finish
// writes the page list and the cross-reference table that make it a PDF file and only then puts
// it in the named file's place, so a job that stops or fails leaves an earlier file as it was.
#include <QImage>
#include <QPoint>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <vector>

namespace runtime {

struct PdfPaper {
  // The paper's size in points (1/72 inch), as wide and high as it is printed.
  QSize SizeInPoints;
  // Where the page picture's top-left pixel lies, in device pixels from the paper's corner.
  QPoint PictureOrigin;
  int DotsPerInch = 0;
};

class PdfPageFile {
public:
  PdfPageFile() = default;
  PdfPageFile(const PdfPageFile &) = delete;
  PdfPageFile &operator=(const PdfPageFile &) = delete;
  ~PdfPageFile();

  // Starts `file` for a document of that title (an earlier file is replaced at Finish); false
  // when it cannot be written.
  bool Open(const QString &file, const QString &title);
  // Appends a page showing `page` on `paper`; false when the file cannot be written.
  bool AddPage(const QImage &page, const PdfPaper &paper);
  // Writes the end of the file and puts it in place; false when that fails (nothing is replaced).
  bool Finish();
  // Drops the file written so far; an earlier file of that name stays.
  void Abandon();

private:
  int ReserveObject();
  void StartObject(int number);
  void Write(const QByteArray &bytes);
  int WriteStream(const QByteArray &dictionary, const QByteArray &data);

  QSaveFile file_;
  QString title_;
  qint64 position_ = 0;
  bool failed_ = false;
  // The file offset of each object, by number - 1.
  std::vector<qint64> offsets_;
  std::vector<int> pages_;
};

} // namespace runtime
