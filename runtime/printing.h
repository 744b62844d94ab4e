#pragma once
// Printing through QPrinter.
//
// A job runs: choose a printer (UseDefaultPrinter or AskForPrinter), read the printable
// page size in device pixels (GetPrinterPageWidth, GetPrinterPageHeight), BeginPrintJob,
// draw on GetPrinterDrawTarget / GetPrinterVectorTarget (draw_target.h), StartNewPrintPage
// for every further page, EndPrintJob. The page is a white picture of the printable
// area, whose top-left corner is the origin of all drawing; it goes to the printer 1:1
// at every new page and at the end of the job. A system printer gets the parts of it that
// hold ink (printed_page_parts.h); PDF output is written here, each page as one picture
// with its exact colours (pdf_page_file.h). The runtime adds no margins of its own.
//
// Without a printer on the system, printing writes a PDF file: the default printer is
// then PDF output, and BeginPrintJob asks where to save the file.
//
// Scripted answer of the printer dialog (dialogs.h): a printer name or a path ending in
// ".pdf" (PDF output into that file), optionally followed by "|landscape" or "|portrait"
// and a page size ("|A3", "|A4", "|A5", "|Letter", "|Legal"), e.g. "out.pdf|landscape".
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <optional>

namespace runtime {

// Device pixels per inch of every printed page.
constexpr int kPrintResolution = 300;

// Tests: PDF output chosen from now on prints at this resolution instead (0 goes back to
// kPrintResolution), to show what depends on the printer's pixels and what does not.
void SetPdfResolutionForTests(int dotsPerInch);

// Selects Qt's default printer, or PDF output (A4 portrait) when the system has none.
// Returns 1. The print service is asked for the default printer only when a reader below
// (the page size, the name, "printing to PDF?", the printer dialog, a job) first needs it.
int UseDefaultPrinter();
// How often the print service has been asked for its default printer so far.
int DefaultPrinterQueries();
// What the print dialog shows first: the paper's orientation and, when given, its size.
// The user may change both in the dialog.
struct PrinterPreset {
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
  std::optional<QPageSize::PageSizeId> Size;
};
// The print dialog: 0 when it is cancelled or the chosen printer does not answer, else 1.
// With a preset the printer is set to it before the dialog opens (a scripted answer's own
// options are applied after it).
int AskForPrinter();
int AskForPrinter(const PrinterPreset &preset);
// The printable area of the selected printer's page in device pixels (0 when none).
int GetPrinterPageWidth();
int GetPrinterPageHeight();
// The selected printer's name, or the PDF file (empty while it is not chosen yet).
QString GetPrinterName();
bool IsPrintingToPdf();

// Starts a job of that name on the selected printer (the default printer when none was
// selected) and hands its first page to the drawing layer. PDF output without a file asks
// for one. 0 on failure (also when the file question is cancelled), else 1. A job still
// open is aborted first.
int BeginPrintJob(const QString &jobName);
// Sends the page to the printer and starts a new, white one. 0 when no job is open.
int StartNewPrintPage();
// Sends the last page and ends the job.
void EndPrintJob();
// Ends the job without printing its pages (a PDF file is removed).
void AbortPrintJob();
bool IsPrintJobOpen();

// Every page sent to the printer is handed to the recorder as well (page numbers from 1):
// tests and the scenario runner look at printed pages this way. An empty function stops it.
void SetPrintedPageRecorder(std::function<void(int page, const QImage &picture)> recorder);

} // namespace runtime
