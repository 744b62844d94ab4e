// Opening a worksheet the way the program does (the main window of the real start-up, a
// worksheet file written by the program's own writer, opened without a dialog, the window's
// events handled afterwards), timed for the same objects placed differently:
// - BM_OpenOnePage/n: n drawn objects on page 1, all of them listed in the object tree;
// - BM_OpenEightPages/n: the same n objects spread over 8 pages, an eighth of them on page 1.
// The whole worksheet is read either way; only page 1's objects fill the object tree. At the
// end the ratios are printed: 4,000 on one page over 4,000 on eight pages (target <= 1.5), and
// 4,000 on one page over 2,000 on one page (target <= 2.2: opening grows linearly), with the
// open time of the 4,000-object page.
#include "app/main_program.h"
#include "bench/program_folder.h"
#include "bench/ratio_reporter.h"
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/list.h"
#include "runtime/core/system.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "worksheet/assignment_window.h"
#include "worksheet/opening.h"
#include "worksheet/worksheet_file.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSpreadPages = 8;
constexpr int kOpenLayers = 3;
constexpr int kSmallPage = 2000;
constexpr int kLargePage = 4000;

void FailOpening(const char *what) {
  std::fprintf(stderr, "worksheet open benchmark: %s\n", what);
  std::exit(EXIT_FAILURE);
}

QTemporaryDir &ProgramRoot() {
  static QTemporaryDir root;
  return root;
}

// Lines, arcs, curves, dimensions, text boxes and guide lines of a technical drawing, all
// within the sheet: kinds of every category the object tree lists.
void FillOpenedWorksheet(int objects, int pages) {
  namespace K = shell::ObjectKindCodes;
  constexpr std::uint8_t kKinds[] = {
      K::WideSolidLine, K::ThinLine,           K::ThinArc, K::WideCurve, K::HorizontalDimensionLine,
      K::TextBox,       K::HorizontalGuideLine};
  runtime::EmptyList(shell::ObjectList);
  for (int i = 0; i < objects; ++i) {
    runtime::StepToLastElement(shell::ObjectList);
    shell::DrawingObject &r = *runtime::AddElementAfterCurrent(shell::ObjectList);
    r.Id = i + 1;
    r.Kind = kKinds[i % std::size(kKinds)];
    r.X1 = 100.0f + static_cast<float>(i % 700) * 1.1f;
    r.Y1 = 120.5f + static_cast<float>(i % 500) * 0.9f;
    r.X2 = r.X1 + 60.25f;
    r.Y2 = r.Y1 + 33.3f;
    if (r.Kind == K::ThinArc) {
      // a circle of 5 to 60 pixels around (X1, Y1), from X2 to Y2 degrees
      r.X3 = r.X1 + 5.0f + static_cast<float>(i % 56);
      r.Y3 = r.Y1;
      r.X2 = static_cast<float>(i % 90);
      r.Y2 = r.X2 + 30.0f + static_cast<float>(i % 300);
    } else if (r.Kind == K::WideCurve) {
      r.X3 = r.X1 - 20.0f;
      r.Y3 = r.Y1 + 15.0f;
      r.X4 = r.X2 + 20.0f;
      r.Y4 = r.Y2 - 15.0f;
    }
    r.Colour = shell::MakeColour(i % 256, 40, 200);
    r.Page = 1 + i % pages;
    r.Layer = i % kOpenLayers;
    r.PageDocType = shell::DocumentTypeCodes::A4Landscape;
    r.PageRulingClass = shell::RulingClassCodes::NormalPaper;
    if (r.Kind == K::TextBox) {
      r.Text = QStringLiteral("Übung %1").arg(i);
    }
  }
}

// The worksheet file of `objects` objects over `pages` pages, written once.
QString WorksheetOf(int objects, int pages) {
  const QString title = QStringLiteral("Objekte%1Seiten%2").arg(objects).arg(pages);
  const QString path = benchsupport::StorageFolderOf(ProgramRoot().path()) + title + QStringLiteral(".smz");
  if (runtime::FileExists(path)) {
    return path;
  }
  worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::OpenedAssignment);
  runtime::SetControlText(shell::ControlNumbers::AssignmentTitle, title);
  shell::Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
  FillOpenedWorksheet(objects, pages);
  if (!worksheet::WriteWorksheetFile(path)) {
    FailOpening("the worksheet cannot be written");
  }
  runtime::EmptyList(shell::ObjectList);
  return path;
}

void OpenTimed(benchmark::State &state, int pages) {
  const int objects = static_cast<int>(state.range(0));
  const QString path = WorksheetOf(objects, pages);
  for (auto _ : state) {
    if (!worksheet::OpenWorksheet(worksheet::OpenModes::Direct, path)) {
      state.SkipWithError("the worksheet did not open");
      return;
    }
    QApplication::processEvents();
  }
  if (runtime::CountListElements(shell::ObjectList) != objects) {
    state.SkipWithError("not every object was read");
  }
  // page 1's objects and the tree's fixed items
  state.counters["tree items"] = runtime::CountControlItems(shell::ControlNumbers::Tree);
}

void BM_OpenOnePage(benchmark::State &state) {
  OpenTimed(state, 1);
}

void BM_OpenEightPages(benchmark::State &state) {
  OpenTimed(state, kSpreadPages);
}

BENCHMARK(BM_OpenOnePage)->Arg(kSmallPage)->Arg(kLargePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEightPages)->Arg(kLargePage)->Unit(benchmark::kMillisecond);

void PrintOpenSummary(const benchsupport::RatioReporter &reporter) {
  const std::string large = "BM_OpenOnePage/" + std::to_string(kLargePage);
  const std::string small = "BM_OpenOnePage/" + std::to_string(kSmallPage);
  const std::string spread = "BM_OpenEightPages/" + std::to_string(kLargePage);
  std::printf("time 4000 on one page / 4000 on eight pages: %s (target <= 1.5)\n",
              reporter.TimeRatioText(large, spread).c_str());
  std::printf("time 4000 on one page / 2000 on one page: %s (target <= 2.2)\n",
              reporter.TimeRatioText(large, small).c_str());
  const auto time = reporter.Time(large);
  std::printf("open time of the 4000-object page: %.0f ms\n", time.value_or(-1));
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (!ProgramRoot().isValid()) {
    FailOpening("no temporary folder");
  }
  benchsupport::PrepareProgramFolder(ProgramRoot().path());
  runtime::SetPausesSkipped(true);
  shell::program::StartUp();
  if (runtime::GetWindowHandle(shell::WindowNumbers::Main) == nullptr) {
    FailOpening("the start-up built no main window");
  }
  return benchsupport::RunBenchmarks(argc, argv, PrintOpenSummary);
}
