// One drag step of each instrument tool on an A3 landscape sheet with a page of lines: at
// zoom level 20 against the same step at zoom level 5, in the same run. A step is one mouse
// move over the board canvas while the instrument is held (its drag, the quick redraw and
// whatever the tool draws after it), alternately a few pixels forth and back.
// Target: a step at zoom level 20 takes at most 2 x the step at zoom level 5 (and at most
// 8 ms; the absolute times stand in the table). As in the program, the canvas is the size of
// the sheet inside the board area, a scroll area scrolled so that the grabbed point lies in
// the middle of what the area shows.
// At the end the ratios (zoom 20 time / zoom 5 time) are printed.
#include "bench/ratio_reporter.h"
#include "board/line_type_combo.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/board_events.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/guides/guide_ruler_tool.h"
#include "board/tools/instruments/compass.h"
#include "board/tools/instruments/set_square.h"
#include "board/tools/lines/dimension_line.h"
#include "board/tools/lines/marker_line.h"
#include "board/zoom.h"
#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/events.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/data_model.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/option_panel_builders.h"

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <benchmark/benchmark.h>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace Names = shell::BoardItemNames;
namespace Items = shell::ItemNumbers;

constexpr int kCanvas = C::BoardCanvas;
constexpr int kWindow = 1;
constexpr int kMenu = shell::MenuNumbers::MainMenu;
constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 800;
// The board area of the program's main window in a window of that size, below the row of
// the tools' option panels and controls (the program's option bar): nothing of them lies
// over the board area, so a step repaints only the board canvas, as in the program.
constexpr int kAreaWidth = 900;
constexpr int kAreaHeight = 700;
constexpr int kOptionBarHeight = 40;
constexpr int kScrollStep = 40;
constexpr int kSmallZoom = 5;
constexpr int kLargeZoom = 20;
constexpr int kComboEntries = 12;
constexpr int kGradeEntry = 3;
constexpr int kSpinMost = 999;
constexpr int kPageLines = 200;
// The mouse moves this far each step, at zoom level 5 (scaled with the zoom).
constexpr int kStepPixels = 2;
constexpr shell::Colour32 kInk = static_cast<shell::Colour32>(0xFF402010u);

struct Tool {
  const char *Name;
  void (*Start)();
  QStringView Dragged;
};

// Where the guide rulers are shown, in stored (zoom 5) pixels.
constexpr float kGuideRulerHomeX = 200;
constexpr float kGuideRulerHomeY = 300;
constexpr float kTurnableRulerHomeX = 120;
constexpr float kTurnableRulerHomeY = 100;

void SetHome(QStringView name, float x, float y) {
  shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, name);
  if (sprite != nullptr) {
    sprite->HomeX = x;
    sprite->HomeY = y;
  }
}

// A guide ruler shown on the sheet by the View menu, then taken up with its tool button, as
// the pupil does it.
void ShowGuideRuler(int button, QStringView name, int item, void (*toggle)(), float x, float y) {
  if (runtime::GetMenuItemChecked(kMenu, item)) {
    toggle(); // parked, to be shown at the home set next
  }
  SetHome(name, x, y);
  toggle();
  board::ActivateGuideRulerTool(button);
}
void StartHorizontalGuideRuler() {
  ShowGuideRuler(C::GuideRulerHorizontalButton, Names::HorizontalGuideRuler, Items::ShowHorizontalGuideRuler,
                 board::ToggleHorizontalGuideRuler, kGuideRulerHomeX, kGuideRulerHomeY);
}
void StartTurnableGuideRuler() {
  ShowGuideRuler(C::GuideRulerObliqueButton, Names::RotatableGuideRuler, Items::ShowRotatableGuideRuler,
                 board::ToggleRotatableGuideRuler, kTurnableRulerHomeX, kTurnableRulerHomeY);
}

// Each row begins with no guide ruler shown: one left shown by an earlier row would be drawn
// in every step of the rows after it, under their instrument.
void HideGuideRulers() {
  const std::pair<int, void (*)()> shownBy[] = {
      {Items::ShowHorizontalGuideRuler, board::ToggleHorizontalGuideRuler},
      {Items::ShowRotatableGuideRuler, board::ToggleRotatableGuideRuler},
  };
  for (const auto &[item, toggle] : shownBy) {
    if (runtime::GetMenuItemChecked(kMenu, item)) {
      toggle();
    }
  }
}

const Tool kTools[] = {
    {"GuideRuler", StartHorizontalGuideRuler, Names::HorizontalGuideRuler},
    {"TurnableGuideRuler", StartTurnableGuideRuler, Names::RotatableGuideRuler},
    {"SetSquare", board::ActivateSetSquareTool, Names::SetSquare},
    {"Line", board::ActivateMarkerLineTool, Names::SegmentStartMarker},
    {"Dimension", board::ActivateDimensionLineTool, Names::SegmentStartMarker},
    {"Compass", board::ActivateCompassTool, Names::Compass},
};

void UseSheet(int zoom);

// The window with the board canvas and the controls the tools read, made once.
void MakeWindow() {
  static bool made = false;
  if (made) {
    return;
  }
  made = true;
  shell::ResetDataModel();
  runtime::OpenAppWindow(kWindow, 0, 0, kWindowWidth, kWindowHeight, QStringLiteral("Brett"));
  runtime::UseWindowForControls(kWindow);
  runtime::CreateScrollAreaControl(C::BoardArea, 0, kOptionBarHeight, kAreaWidth, kAreaHeight, kWindowWidth,
                                   kWindowHeight, kScrollStep, runtime::ScrollAreaFlat);
  runtime::BeginChildControls(C::BoardArea);
  runtime::CreateCanvasControl(kCanvas, 0, 0, kWindowWidth, kWindowHeight);
  runtime::EndChildControls();
  for (const int combo : {C::GradeCombo, C::ScaleCombo}) {
    runtime::CreateComboBoxControl(combo, 0, 0, 50, 20);
    for (int entry = 0; entry < kComboEntries; ++entry) {
      runtime::AddControlItem(combo, entry, QString::number(entry));
    }
  }
  runtime::SetControlState(C::GradeCombo, kGradeEntry);
  runtime::CreateComboBoxControl(C::LineStyleCombo, 0, 0, 200, 20);
  board::FillLineTypeCombo();
  runtime::CreateSpinControl(C::LineWidthWhole, 0, 0, 40, 20, 0, kSpinMost);
  runtime::CreateSpinControl(C::LineWidthTenths, 0, 0, 40, 20, 0, 9);
  runtime::CreateCheckBoxControl(C::MoveLineCheck, 0, 0, 50, 20, QString());
  runtime::CreateComboBoxControl(C::UnitCombo, 0, 0, 50, 20);
  for (const char *unit : {"m", "cm", "mm", "k.A."}) {
    runtime::AddControlItem(C::UnitCombo, -1, QString::fromUtf8(unit));
  }
  runtime::CreateMenuBar(kMenu, kWindow);
  runtime::AddMenuTitle(QStringLiteral("Ansicht"));
  for (const int item : {Items::ShowHorizontalGuideRuler, Items::ShowVerticalGuideRuler,
                         Items::ShowRotatableGuideRuler, Items::DimensionAsBoard, Items::ReadingMethod2}) {
    runtime::AddMenuItem(item, QString::number(item));
  }
  // Measured lengths are written beside the line while it is dragged.
  runtime::SetMenuItemChecked(kMenu, Items::DimensionAsBoard, true);
  shell::panels::BuildSetSquarePanel();
  shell::panels::BuildCompassPanel();
  shell::panels::BuildGuideRulerTurnPanel();
  shell::panels::BuildDimensionPanel();
  if (!runtime::IsControlValid(C::StepSpin)) {
    runtime::CreateSpinControl(C::StepSpin, 0, 0, 40, 20, 1, kSpinMost);
  }
  // The instruments are first made at zoom level 5, as at the program's start: their homes
  // are kept in zoom-5 pixels, so instruments first made at another level would start that
  // level's factor too far out (a row run alone would drag a marker outside the sheet).
  UseSheet(kSmallZoom);
}

void AddLine(float x1, float y1, float x2, float y2) {
  runtime::StepToLastElement(shell::ObjectList);
  shell::DrawingObject *line = runtime::AddElementAfterCurrent(shell::ObjectList);
  line->Id = shell::TakeNextObjectId();
  line->Page = 1;
  line->Kind = K::WideSolidLine;
  line->Colour = kInk;
  line->X1 = x1;
  line->Y1 = y1;
  line->X2 = x2;
  line->Y2 = y2;
}

// An A3 landscape sheet of squared paper at the zoom level with a page of lines, rendered.
void UseSheet(int zoom) {
  runtime::EmptyList(shell::ObjectList);
  auto &g = shell::Globals;
  g.CurrentPage = 1;
  g.PageCount = 1;
  g.LayerView = -1;
  g.WorkMode = shell::WorkModeCodes::Idle;
  g.DocumentType = shell::DocumentTypeCodes::A3LandscapeBlank;
  g.PaperStyle = shell::PaperStyleCodes::Squared;
  g.RulingClass = shell::RulingClassCodes::NormalPaper;
  g.ZoomLevel = static_cast<float>(zoom);
  board::ApplyZoomLevel(zoom);
  for (int i = 0; i < kPageLines; ++i) {
    const float t = static_cast<float>(i);
    AddLine(60 + 5 * t, 80, 1100 - 4 * t, 760);
  }
  board::RefreshBoardFull();
}

void Send(int type, QPoint at) {
  runtime::ClearEventQueue();
  runtime::PostEvent({.Code = runtime::EventControl,
                      .Window = kWindow,
                      .Control = kCanvas,
                      .Type = type,
                      .MouseX = at.x(),
                      .MouseY = at.y()});
  if (runtime::PollEvent() == runtime::EventControl) {
    board::HandleBoardCanvasEvent();
  }
}

// A canvas point on a drawn pixel of the sprite, nearest its middle.
QPoint GrabPoint(const shell::BoardSprite &sprite) {
  const QImage &picture = *runtime::GetImageHandle(sprite.Image);
  const QPoint middle(picture.width() / 2, picture.height() / 2);
  QPoint best(-1, -1);
  int bestDistance = INT_MAX;
  for (int y = 0; y < picture.height(); ++y) {
    const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const int distance = (QPoint(x, y) - middle).manhattanLength();
      if (qAlpha(row[x]) != 0 && distance < bestDistance) {
        best = {x, y};
        bestDistance = distance;
      }
    }
  }
  if (best.x() < 0) {
    std::fprintf(stderr, "the sprite %s has no drawn pixel\n", qPrintable(sprite.Name));
    std::abort();
  }
  return best + QPoint(static_cast<int>(sprite.X), static_cast<int>(sprite.Y));
}

// Scrolls the board area so that the canvas point lies in the middle of what it shows.
void ScrollToShow(QPoint at) {
  runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaX,
                               at.x() + runtime::GetControlLeft(kCanvas) - kAreaWidth / 2);
  runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaY,
                               at.y() + runtime::GetControlTop(kCanvas) - kAreaHeight / 2);
}

// The part of the canvas the board area shows.
QRect ShownPart() {
  const QPoint scrolled(static_cast<int>(runtime::GetControlAttribute(C::BoardArea, runtime::ScrollAreaX)),
                        static_cast<int>(runtime::GetControlAttribute(C::BoardArea, runtime::ScrollAreaY)));
  const QPoint canvasAt(runtime::GetControlLeft(kCanvas), runtime::GetControlTop(kCanvas));
  return QRect(scrolled - canvasAt, QSize(kAreaWidth, kAreaHeight));
}

// The drawn pixels of the sprite in the shown part of the canvas, and how many of them show
// something else than the page cache under them: an instrument on the canvas changes most
// of its pixels (all are translucent or coloured), one left out of the drawing none.
struct ShownPixels {
  int Drawn = 0;
  int Changed = 0;
};
ShownPixels InstrumentPixelsShown(const shell::BoardSprite &sprite) {
  constexpr QRgb kColourBits = 0x00FFFFFFu;
  ShownPixels pixels;
  const QImage *picture = runtime::GetImageHandle(sprite.Image);
  const QImage *canvas = runtime::CanvasBackingImage(kCanvas);
  const QImage *cache = runtime::GetImageHandle(shell::ImageNumbers::PageCache);
  if (picture == nullptr || canvas == nullptr || cache == nullptr) {
    return pixels;
  }
  const QPoint corner(static_cast<int>(std::lround(sprite.X)), static_cast<int>(std::lround(sprite.Y)));
  const QRect part = QRect(corner, picture->size()) & ShownPart() & canvas->rect() & cache->rect();
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const auto *drawn = reinterpret_cast<const QRgb *>(picture->constScanLine(y - corner.y()));
    const auto *shown = reinterpret_cast<const QRgb *>(canvas->constScanLine(y));
    const auto *under = reinterpret_cast<const QRgb *>(cache->constScanLine(y));
    for (int x = part.left(); x <= part.right(); ++x) {
      if (qAlpha(drawn[x - corner.x()]) != 0) {
        ++pixels.Drawn;
        pixels.Changed += (shown[x] & kColourBits) != (under[x] & kColourBits) ? 1 : 0;
      }
    }
  }
  return pixels;
}

void BM_DragStep(benchmark::State &state, const Tool &tool, int zoom) {
  MakeWindow();
  HideGuideRulers();
  UseSheet(zoom);
  // Taken up afresh at this zoom level, as from the tool button with no tool in use.
  shell::Globals.WorkMode = shell::WorkModeCodes::Idle;
  shell::Globals.ActiveSpriteName.clear();
  tool.Start();
  board::RefreshBoardFull();
  const shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, tool.Dragged);
  if (sprite == nullptr) {
    state.SkipWithError("no such sprite");
    return;
  }
  const QPointF start(sprite->X, sprite->Y);
  QPoint mouse = GrabPoint(*sprite);
  ScrollToShow(mouse);
  Send(runtime::CanvasLeftButtonDown, mouse);
  const int step = kStepPixels * zoom / kSmallZoom;
  int direction = 1;
  for (auto _ : state) {
    mouse += QPoint(direction * step, direction * step);
    direction = -direction;
    Send(runtime::CanvasMouseMove, mouse);
  }
  // A step that moved nothing would time a redraw of an instrument standing still.
  const QPointF before(sprite->X, sprite->Y);
  mouse += QPoint(direction * step, direction * step);
  Send(runtime::CanvasMouseMove, mouse);
  if (QPointF(sprite->X, sprite->Y) == before) {
    state.SkipWithError("the instrument did not move");
  }
  // A step that did not draw the instrument would time a redraw without it.
  const ShownPixels shown = InstrumentPixelsShown(*sprite);
  state.counters["shown_pixels"] = shown.Changed;
  if (shown.Drawn == 0 || shown.Changed <= shown.Drawn / 2) {
    state.SkipWithError("the instrument is not on the canvas after the steps");
  }
  Send(runtime::CanvasLeftButtonUp, mouse);
  board::CancelToolAction();
  // The instrument goes back where the tool put it: dragged far away, it would lie over the
  // point where the next tool's instrument is grabbed.
  if (shell::BoardSprite *moved = shell::SelectBoardSprite(shell::BoardSprites, tool.Dragged)) {
    moved->X = static_cast<float>(start.x());
    moved->Y = static_cast<float>(start.y());
  }
}

std::string BenchName(const Tool &tool, int zoom) {
  return std::string("BM_DragStep/") + tool.Name + "/" + std::to_string(zoom);
}

void PrintSummary(const benchsupport::RatioReporter &reporter) {
  std::printf("time of a drag step at zoom 20 / zoom 5 on A3 (target <= 2):");
  for (const Tool &tool : kTools) {
    std::printf(" %s %s", tool.Name,
                reporter
                    .TimeRatioText(BenchName(tool, kLargeZoom) + "/process_time",
                                   BenchName(tool, kSmallZoom) + "/process_time")
                    .c_str());
  }
  std::printf("\n");
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  for (const Tool &tool : kTools) {
    for (const int zoom : {kSmallZoom, kLargeZoom}) {
      benchmark::RegisterBenchmark(BenchName(tool, zoom).c_str(), BM_DragStep, tool, zoom)
          ->Unit(benchmark::kMillisecond)
          ->MeasureProcessCPUTime();
    }
  }
  return benchsupport::RunBenchmarks(argc, argv, PrintSummary);
}
