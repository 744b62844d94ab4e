/*
 * Takes print jobs from the choice of a printer to the finished or abandoned PDF, with queued
 * answers standing in for the user at each dialog. An answer has to be queued before the call that
 * opens its dialog, and answers are used up in order. The fixture's recorder collects each page
 * picture it is handed, so drawn pixels can be checked beside the page count and sizes read from
 * the PDF itself. The last test counts how often the default printer is looked up, which should
 * happen at the first reading and not at the choice.
 */
#include "runtime/draw_target.h"
#include "runtime/printing.h"
#include "runtime/raster_drawing.h"
#include "tests/support/dialog_script.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr runtime::Colour kBlack = 0xFF000000u;
// A4 at the print resolution, from Qt's page size in points (595 x 842).
constexpr int kA4Width = 2479;
// Both sizes agree with 300 dots per inch, the fraction dropped: 595 x 300 / 72 = 2479.2 and 842 x
// 300 / 72 = 3508.3.
constexpr int kA4Height = 3508;

struct PdfPages {
  int Count = 0;
  QStringList MediaBoxes;
};

// The page objects of a PDF as Qt writes it (object dictionaries are not compressed).
PdfPages PagesOf(const QByteArray &pdf) {
  PdfPages pages;
  // Latin-1 turns each byte into one character, so the binary streams in the file cannot upset the
  // conversion.
  const QString text = QString::fromLatin1(pdf);
  // The lookahead leaves out "/Type /Pages", the node that groups the pages and would add to the
  // count.
  static const QRegularExpression kPage(QStringLiteral("/Type\\s*/Page(?!s)"));
  static const QRegularExpression kBox(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
  pages.Count = static_cast<int>(text.count(kPage));
  for (auto it = kBox.globalMatch(text); it.hasNext();) {
    // Runs of white space shrink to one space, so the caller can split the box at single spaces
    // into four numbers.
    pages.MediaBoxes.append(it.next().captured(1).simplified());
  }
  return pages;
}

class PrintingTest : public testing::Test {
protected:
  void SetUp() override {
    runtime::SetPrintedPageRecorder([this](int page, const QImage &picture) {
      pages_.push_back(picture);
      numbers_.push_back(page);
    });
  }
  void TearDown() override {
    // A test stopped by a failed assertion may leave its job open; ending it here keeps it out of
    // the next test.
    runtime::AbortPrintJob();
    // The recorder's lambda holds this fixture and must not outlive it.
    runtime::SetPrintedPageRecorder(nullptr);
  }

  testsupport::TempFolder folder_;
  testsupport::ScriptedDialogs dialogs_;
  // Filled in step with numbers_: the picture at an index has its page number at the same index
  // there.
  std::vector<QImage> pages_;
  std::vector<int> numbers_;
};

TEST_F(PrintingTest, TwoPagesGoIntoThePdfChosenInThePrinterDialog) {
  const QString pdf = folder_.file(QStringLiteral("druck.pdf"));
  runtime::QueueTextAnswer(pdf);
  ASSERT_EQ(runtime::AskForPrinter(), 1);
  EXPECT_TRUE(runtime::IsPrintingToPdf());
  EXPECT_EQ(runtime::GetPrinterName(), pdf);
  EXPECT_EQ(runtime::GetPrinterPageWidth(), kA4Width);
  EXPECT_EQ(runtime::GetPrinterPageHeight(), kA4Height);

  ASSERT_EQ(runtime::BeginPrintJob(QStringLiteral("Arbeitsblatt")), 1);
  EXPECT_TRUE(runtime::IsPrintJobOpen());
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetPrinterDrawTarget()));
  EXPECT_EQ(runtime::GetOutputWidth(), kA4Width);
  // Covers columns 100 to 399 and rows 200 to 249, so (150, 220) is ink on the first page; the
  // second page is probed at the same place.
  runtime::DrawBox(100, 200, 300, 50, kBlack);
  runtime::EndDrawing();
  ASSERT_EQ(runtime::StartNewPrintPage(), 1);
  ASSERT_TRUE(runtime::BeginDrawing(runtime::GetPrinterDrawTarget()));
  EXPECT_EQ(runtime::Point(150, 220), 0xFFFFFFFFu) << "a new page starts white";
  runtime::DrawBox(1000, 3000, 100, 100, kBlack);
  runtime::EndDrawing();
  runtime::EndPrintJob();
  EXPECT_FALSE(runtime::IsPrintJobOpen());
  EXPECT_FALSE(runtime::BeginDrawing(runtime::GetPrinterDrawTarget())) << "the page went with the job";

  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const PdfPages pages = PagesOf(file.readAll());
  EXPECT_EQ(pages.Count, 2);
  ASSERT_EQ(pages.MediaBoxes.size(), 2);
  for (const QString &box : pages.MediaBoxes) {
    const QStringList corners = box.split(QLatin1Char(' '));
    // Guards the indexing below. The box reads left, bottom, right, top, so entries 2 and 3 are
    // the page size when it starts at 0, 0.
    ASSERT_EQ(corners.size(), 4);
    EXPECT_NEAR(corners[2].toDouble(), 595.3, 0.5) << "A4 width in points";
    EXPECT_NEAR(corners[3].toDouble(), 841.9, 0.5) << "A4 height in points";
  }

  ASSERT_EQ(pages_.size(), 2u);
  EXPECT_EQ(numbers_, std::vector<int>({1, 2}));
  EXPECT_EQ(pages_[0].size(), QSize(kA4Width, kA4Height));
  // Each page is probed at both boxes: its own must be black and the other page's white, so ink
  // carried over or put on the wrong page shows up.
  EXPECT_EQ(pages_[0].pixel(150, 220), qRgb(0, 0, 0));
  EXPECT_EQ(pages_[0].pixel(1050, 3050), qRgb(255, 255, 255));
  EXPECT_EQ(pages_[1].pixel(1050, 3050), qRgb(0, 0, 0));
  EXPECT_EQ(pages_[1].pixel(150, 220), qRgb(255, 255, 255));
}

TEST_F(PrintingTest, TheAnswerChoosesOrientationAndPaper) {
  runtime::QueueTextAnswer(folder_.file(QStringLiteral("quer.pdf")) + QStringLiteral("|landscape"));
  ASSERT_EQ(runtime::AskForPrinter(), 1);
  EXPECT_EQ(runtime::GetPrinterPageWidth(), kA4Height) << "a landscape page is wider than high";
  EXPECT_EQ(runtime::GetPrinterPageHeight(), kA4Width);
  runtime::QueueTextAnswer(folder_.file(QStringLiteral("a3.pdf")) + QStringLiteral("|A3|portrait"));
  ASSERT_EQ(runtime::AskForPrinter(), 1);
  // A3 is as wide as A4 is high (297 mm), so the A4 height serves as the expected width.
  EXPECT_EQ(runtime::GetPrinterPageWidth(), kA4Height);
  EXPECT_GT(runtime::GetPrinterPageHeight(), kA4Height);
}

TEST_F(PrintingTest, CancelledOrSilentPrintersGiveZero) {
  runtime::QueueCancelAnswer();
  runtime::QueueTextAnswer(QStringLiteral("Kein solcher Drucker"));
  runtime::QueueTextAnswer(folder_.file(QStringLiteral("x.pdf")) + QStringLiteral("|B9"));
  // The answers are used in queue order: the cancel, the name that matches no printer, then the
  // paper that is not accepted.
  EXPECT_EQ(runtime::AskForPrinter(), 0);
  EXPECT_EQ(runtime::AskForPrinter(), 0);
  EXPECT_EQ(runtime::AskForPrinter(), 0);
  EXPECT_EQ(runtime::StartNewPrintPage(), 0) << "no job";
}

TEST_F(PrintingTest, WithoutASystemPrinterTheJobAsksForThePdfFile) {
  ASSERT_EQ(runtime::UseDefaultPrinter(), 1);
  EXPECT_GT(runtime::GetPrinterPageWidth(), 0);
  EXPECT_GT(runtime::GetPrinterPageHeight(), 0);
  // The rest needs the fallback to PDF output; on a machine with a printer, beginning a job would
  // not ask for a file.
  if (!runtime::IsPrintingToPdf()) {
    GTEST_SKIP() << "this machine has a printer";
  }
  EXPECT_EQ(runtime::GetPrinterPageWidth(), kA4Width) << "A4 portrait";
  EXPECT_EQ(runtime::GetPrinterPageHeight(), kA4Height);
  EXPECT_TRUE(runtime::GetPrinterName().isEmpty()) << "no file chosen yet";
  runtime::QueueCancelAnswer();
  EXPECT_EQ(runtime::BeginPrintJob(QStringLiteral("Titel")), 0) << "no file, no job";
  EXPECT_EQ(runtime::DialogLog().back().Kind, "save");
  EXPECT_TRUE(runtime::DialogLog().back().Text.endsWith(QStringLiteral("/Titel.pdf")));

  const QString pdf = folder_.file(QStringLiteral("abgebrochen.pdf"));
  runtime::QueueTextAnswer(pdf);
  ASSERT_EQ(runtime::BeginPrintJob(QStringLiteral("../../etc/Titel")), 1);
  EXPECT_EQ(runtime::GetPrinterPageWidth(), kA4Width) << "the PDF file's page as announced";
  EXPECT_EQ(runtime::GetPrinterPageHeight(), kA4Height);
  EXPECT_EQ(runtime::GetPrinterName(), pdf);
  EXPECT_TRUE(runtime::DialogLog().back().Text.endsWith(QStringLiteral("/Titel.pdf")))
      << "the job name only proposes a plain file name";
  runtime::AbortPrintJob();
  EXPECT_FALSE(runtime::IsPrintJobOpen());
  EXPECT_FALSE(QFile::exists(pdf)) << "an abandoned job leaves no file";
  // The open page was dropped with the job, so the recorder was not called either.
  EXPECT_TRUE(pages_.empty());
}

// A reader of the chosen printer, its answer as text.
struct PrinterReader {
  const char *Name;
  std::function<QString()> Read;
};

QString PdfOrSystem() {
  return runtime::IsPrintingToPdf() ? QStringLiteral("PDF") : QStringLiteral("system printer");
}

// The printer dialog, cancelled: the printer it starts from.
QString PrinterDialogStart() {
  runtime::QueueCancelAnswer();
  const int chosen = runtime::AskForPrinter();
  return QString::number(chosen) + u' ' + runtime::DialogLog().back().Text;
}

// A job on PDF output asks for its file; cancelled, there is no job.
QString CancelledPdfJob() {
  runtime::QueueCancelAnswer();
  const int begun = runtime::BeginPrintJob(QStringLiteral("Titel"));
  // Result, dialog kind and output are joined into one text that can be compared at once, such as
  // "0 save PDF".
  return QString::number(begun) + u' ' + runtime::DialogLog().back().Kind + u' ' + PdfOrSystem();
}

TEST_F(PrintingTest, TheDefaultPrinterIsAskedForWhenAReaderFirstNeedsItAndAnswersAsChosen) {
  std::vector<PrinterReader> readers{
      {"page width", [] { return QString::number(runtime::GetPrinterPageWidth()); }},
      {"page height", [] { return QString::number(runtime::GetPrinterPageHeight()); }},
      {"name", [] { return runtime::GetPrinterName(); }},
      {"printing to PDF", PdfOrSystem},
      {"printer dialog", PrinterDialogStart},
  };
  runtime::UseDefaultPrinter();
  if (runtime::IsPrintingToPdf()) {
    readers.push_back({"print job", CancelledPdfJob}); // a system printer would print
  }
  // Every answer, read in the table's order right after the choice.
  runtime::UseDefaultPrinter();
  std::vector<QString> answers;
  for (const PrinterReader &reader : readers) {
    answers.push_back(reader.Read());
  }

  for (std::size_t first = 0; first < readers.size(); ++first) {
    const char *name = readers[first].Name;
    const int asked = runtime::DefaultPrinterQueries();
    // Choosing again drops what was read in the round before, so the next reader has to ask anew.
    // Doing it twice shows that repeated choices cost no query either.
    runtime::UseDefaultPrinter();
    runtime::UseDefaultPrinter();
    EXPECT_EQ(runtime::DefaultPrinterQueries(), asked) << "choosing the default printer asks nothing";
    EXPECT_EQ(readers[first].Read(), answers[first]) << name << " read first";
    EXPECT_EQ(runtime::DefaultPrinterQueries(), asked + 1) << name << " asks";
    // Reads everything again, the first reader included: whichever came first, the answers stay
    // the same and come from that one query.
    for (std::size_t i = 0; i < readers.size(); ++i) {
      EXPECT_EQ(readers[i].Read(), answers[i]) << readers[i].Name << " after " << name;
    }
    EXPECT_EQ(runtime::DefaultPrinterQueries(), asked + 1) << "asked once after " << name;
  }
}

} // namespace
