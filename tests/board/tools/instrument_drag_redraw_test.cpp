// Dragging an instrument repaints only what the drag changed: after a run of drag steps of
// each instrument tool the canvas is, pixel for pixel, what the same board shows when the
// whole canvas is drawn again from a fresh render.
#include "board/render/sprite_move_redraw.h"
#include "board/tool_frame/board_events.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/guides/guide_ruler_tool.h"
#include "board/tools/instruments/compass.h"
#include "board/tools/instruments/compass_rays.h"
#include "board/tools/instruments/set_square.h"
#include "board/tools/lines/dimension_line.h"
#include "board/tools/lines/marker_line.h"
#include "board/tools/series/series.h"
#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/core/text.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/option_panel_builders.h"
#include "tests/board/tools/instrument_tool_fixture.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <climits>
#include <cstring>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using boardtest::InstrumentToolTest;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;
namespace Names = shell::BoardItemNames;

struct InstrumentDrag {
  const char *Tool;
  std::function<void()> Start;
  QStringView Dragged;
};

// An instrument taken up and put at the same place on the sheet at every zoom.
void PutOnTheSheet(QStringView instrument, QPointF stored) {
  const auto zoom = static_cast<float>(Globals.ZoomFactor);
  InstrumentToolTest::Marker(instrument).X = static_cast<float>(stored.x()) * zoom;
  InstrumentToolTest::Marker(instrument).Y = static_cast<float>(stored.y()) * zoom;
}

constexpr QPointF kSetSquareOnTheSheet{100, 60}; // its middle
constexpr QPointF kCompassOnTheSheet{120, 90};

void SetSquareOnTheSheet() {
  board::ActivateSetSquareTool();
  PutOnTheSheet(Names::SetSquare, kSetSquareOnTheSheet);
}

// The compass's rays go with it.
void CompassOnTheSheet() {
  board::ActivateCompassTool();
  PutOnTheSheet(Names::Compass, kCompassOnTheSheet);
  board::PlaceCompassRays();
}

// A guide ruler taken up and shown on the sheet by the View menu at a home; it stays shown.
std::function<void()> ShownGuideRuler(int button, QStringView name, void (*toggle)(), float homeX,
                                      float homeY) {
  return [=] {
    board::ActivateGuideRulerTool(button);
    InstrumentToolTest::Marker(name).HomeX = homeX;
    InstrumentToolTest::Marker(name).HomeY = homeY;
    toggle();
  };
}

const InstrumentDrag kInstrumentDrags[] = {
    {"set square", board::ActivateSetSquareTool, Names::SetSquare},
    {"compass", board::ActivateCompassTool, Names::Compass},
    {"horizontal guide ruler",
     ShownGuideRuler(C::GuideRulerHorizontalButton, Names::HorizontalGuideRuler,
                     board::ToggleHorizontalGuideRuler, 200, 300),
     Names::HorizontalGuideRuler},
    {"vertical guide ruler",
     ShownGuideRuler(C::GuideRulerVerticalButton, Names::VerticalGuideRuler, board::ToggleVerticalGuideRuler,
                     300, 100),
     Names::VerticalGuideRuler},
    {"turnable guide ruler",
     ShownGuideRuler(C::GuideRulerObliqueButton, Names::RotatableGuideRuler, board::ToggleRotatableGuideRuler,
                     120, 100),
     Names::RotatableGuideRuler},
    {"line", board::ActivateMarkerLineTool, Names::SegmentStartMarker},
    {"dimension", board::ActivateDimensionLineTool, Names::SegmentStartMarker},
};

// Steps of the mouse while the button is held: small and large, and back over the way
// already gone, so that old and new places overlap and lie apart.
constexpr QRgb kColourBits = 0x00FFFFFFu;

const QPoint kDragSteps[] = {{3, 1}, {1, 4}, {-2, -2}, {40, 25}, {-7, 3}, {0, -30}, {-45, 10}, {6, 6}};

class InstrumentDragRedraw : public InstrumentToolTest {
public:
  void SetUp() override {
    InstrumentToolTest::SetUp();
    runtime::UseWindowForControls(boardtest::kWindow);
    shell::panels::BuildGuideRulerTurnPanel();
    shell::panels::SetDrawingPanelStartValues();
    shell::panels::BuildDimensionPanel();
    for (const int item : {Items::ShowHorizontalGuideRuler, Items::ShowVerticalGuideRuler,
                           Items::ShowRotatableGuideRuler, Items::DimensionAsBoard, Items::ReadingMethod2}) {
      runtime::AddMenuItem(item, QString::number(item));
    }
    // Measured lengths are written beside the line while it is dragged.
    Check(Items::DimensionAsBoard);
    // A page with ink under the instruments, so that a stale pixel shows.
    for (int i = 0; i < 12; ++i) {
      const float y = 60.0F + 25.0F * static_cast<float>(i);
      Add(K::WideSolidLine, 40, y, 800, y + 40 * static_cast<float>(i % 3), boardtest::kRed);
      Add(K::ThinLine, 60.0F + 60.0F * static_cast<float>(i), 40, 90.0F + 55.0F * static_cast<float>(i), 560);
    }
  }

  // A canvas point on a drawn pixel of the sprite, near its middle, for the press to pick it.
  static QPoint GrabPoint(const shell::BoardSprite &sprite) {
    const QImage &picture = *runtime::GetImageHandle(sprite.Image);
    const QPoint middle(picture.width() / 2, picture.height() / 2);
    QPoint best(-1, -1);
    int bestDistance = INT_MAX;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const int distance = (QPoint(x, y) - middle).manhattanLength();
        if (qAlpha(picture.pixel(x, y)) != 0 && distance < bestDistance) {
          best = {x, y};
          bestDistance = distance;
        }
      }
    }
    return best + QPoint(runtime::RoundToInteger(sprite.X), runtime::RoundToInteger(sprite.Y));
  }

  // The board area over the canvas, showing a small part of the sheet.
  static constexpr int kViewWidth = 260;
  static constexpr int kViewHeight = 180;
  void MakeSmallBoardArea() {
    const QRect whole = Canvas().rect();
    runtime::CreateScrollAreaControl(C::BoardArea, 0, 0, kViewWidth, kViewHeight, whole.width(),
                                     whole.height());
  }

  static void Send(int type, QPoint at) {
    runtime::ClearEventQueue();
    runtime::PostEvent({.Code = runtime::EventControl,
                        .Window = boardtest::kWindow,
                        .Control = boardtest::kCanvas,
                        .Type = type,
                        .MouseX = at.x(),
                        .MouseY = at.y()});
    ASSERT_EQ(runtime::PollEvent(), runtime::EventControl);
    board::HandleBoardCanvasEvent();
  }

  // How many pixels of `part` differ between the two pictures, and the first that does.
  static std::pair<int, QPoint> Differences(const QImage &a, const QImage &b, const QRect &part) {
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = part.top(); y <= part.bottom(); ++y) {
      for (int x = part.left(); x <= part.right(); ++x) {
        if (a.pixel(x, y) != b.pixel(x, y)) {
          first = differing++ == 0 ? QPoint(x, y) : first;
        }
      }
    }
    return {differing, first};
  }
};

TEST_F(InstrumentDragRedraw, AfterDragStepsTheCanvasEqualsTheWholeCanvasDrawnAgain) {
  for (const InstrumentDrag &c : kInstrumentDrags) {
    SCOPED_TRACE(c.Tool);
    Globals.WorkMode = shell::WorkModeCodes::Idle;
    c.Start();
    board::RefreshBoardFull();
    QPoint mouse = GrabPoint(Marker(c.Dragged));
    ASSERT_GE(mouse.x(), 0) << "the sprite has no drawn pixel";
    Send(runtime::CanvasLeftButtonDown, mouse);
    ASSERT_EQ(Globals.ActiveSpriteName, c.Dragged);
    const QPointF start(Marker(c.Dragged).X, Marker(c.Dragged).Y);
    for (const QPoint step : kDragSteps) {
      mouse += step;
      Send(runtime::CanvasMouseMove, mouse);
    }
    EXPECT_NE(QPointF(Marker(c.Dragged).X, Marker(c.Dragged).Y), start) << "the drag moved nothing";
    const QImage afterSteps = Canvas().copy();
    Snapshot(c.Tool);
    // The same board drawn again whole: a fresh render into the page cache, and the last
    // step once more over all of it.
    board::RefreshBoardFull();
    Send(runtime::CanvasMouseMove, mouse);
    const QImage whole = Canvas().copy();
    ASSERT_EQ(afterSteps.size(), whole.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        if (afterSteps.pixel(x, y) != whole.pixel(x, y)) {
          first = differing++ == 0 ? QPoint(x, y) : first;
        }
      }
    }
    EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
    Send(runtime::CanvasLeftButtonUp, mouse);
    board::CancelToolAction();
  }
}

// The instrument being dragged is on the canvas after the steps: of the sprite's drawn
// pixels (all translucent or coloured on a white or inked sheet) most show something else
// than the page cache under them.
TEST_F(InstrumentDragRedraw, TheDraggedInstrumentStaysInSight) {
  for (const InstrumentDrag &c : kInstrumentDrags) {
    SCOPED_TRACE(c.Tool);
    Globals.WorkMode = shell::WorkModeCodes::Idle;
    c.Start();
    board::RefreshBoardFull();
    QPoint mouse = GrabPoint(Marker(c.Dragged));
    Send(runtime::CanvasLeftButtonDown, mouse);
    for (const QPoint step : kDragSteps) {
      mouse += step;
      Send(runtime::CanvasMouseMove, mouse);
    }
    const shell::BoardSprite &sprite = Marker(c.Dragged);
    const QImage &picture = *runtime::GetImageHandle(sprite.Image);
    const QImage &cache = *runtime::GetImageHandle(shell::ImageNumbers::PageCache);
    const QImage &canvas = Canvas();
    const QPoint corner(runtime::RoundToInteger(sprite.X), runtime::RoundToInteger(sprite.Y));
    int drawn = 0;
    int shown = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QPoint at = corner + QPoint(x, y);
        if (qAlpha(picture.pixel(x, y)) == 0 || !canvas.rect().contains(at) || !cache.rect().contains(at)) {
          continue;
        }
        ++drawn;
        shown += (canvas.pixel(at) & kColourBits) != (cache.pixel(at) & kColourBits) ? 1 : 0;
      }
    }
    ASSERT_GT(drawn, 0) << "the instrument lies off the canvas";
    EXPECT_GT(shown, drawn / 2) << shown << " of " << drawn << " drawn pixels show";
    Send(runtime::CanvasLeftButtonUp, mouse);
    board::CancelToolAction();
  }
}

// The board area shows a small part of the sheet: a drag step draws only there and leaves
// the rest of the canvas behind. What scrolls into sight afterwards, brought up to date as
// the canvas does before it shows a part, and the picture read whole, are pixel for pixel
// what the same step shows when it draws the whole canvas.
TEST_F(InstrumentDragRedraw, WhatScrollsIntoSightAfterDragStepsEqualsTheWholeCanvasDrawnAgain) {
  const QRect whole = Canvas().rect();
  MakeSmallBoardArea();
  const auto scrollTo = [&](QPoint corner) {
    runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaX, corner.x());
    runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaY, corner.y());
    const QPoint at(static_cast<int>(runtime::GetControlAttribute(C::BoardArea, runtime::ScrollAreaX)),
                    static_cast<int>(runtime::GetControlAttribute(C::BoardArea, runtime::ScrollAreaY)));
    return QRect(at, QSize(kViewWidth, kViewHeight)) & whole;
  };
  for (const InstrumentDrag &c : kInstrumentDrags) {
    SCOPED_TRACE(c.Tool);
    runtime::SetControlHidden(C::BoardArea, false);
    Globals.WorkMode = shell::WorkModeCodes::Idle;
    // An instrument opens in the part shown: the view stands at the sheet's start, away from
    // the far corner scrolled to below.
    scrollTo(QPoint(0, 0));
    c.Start();
    board::RefreshBoardFull();
    QPoint mouse = GrabPoint(Marker(c.Dragged));
    const QRect view = scrollTo(mouse - QPoint(kViewWidth / 2, kViewHeight / 2));
    Send(runtime::CanvasLeftButtonDown, mouse);
    for (const QPoint step : kDragSteps) {
      mouse += step;
      Send(runtime::CanvasMouseMove, mouse);
    }
    ASSERT_FALSE(runtime::GetCanvasStaleRegion(boardtest::kCanvas).isEmpty()) << "the whole canvas was drawn";
    const QImage afterSteps = Canvas().copy();
    // Scrolled to the far corner of the sheet, then the picture read whole.
    const QRect scrolled = scrollTo(QPoint(whole.width(), whole.height()));
    ASSERT_FALSE(scrolled.intersects(view));
    runtime::RefreshStaleCanvas(boardtest::kCanvas, scrolled);
    const QImage inSight = Canvas().copy();
    const QImage readWhole = runtime::CanvasPictureUpToDate(boardtest::kCanvas)->copy();
    // The same step once more with no area to limit the redraw: the whole canvas drawn from
    // the same page cache (a full refresh would move the tape measures to where the area is
    // scrolled now; the first test checks the cache against a fresh render).
    runtime::SetControlHidden(C::BoardArea, true);
    Send(runtime::CanvasMouseMove, mouse);
    const QImage redrawn = Canvas().copy();
    for (const auto &[name, picture, part] :
         {std::tuple{"shown while dragging", afterSteps, view},
          std::tuple{"scrolled into sight", inSight, scrolled}, std::tuple{"read whole", readWhole, whole}}) {
      const auto [differing, first] = Differences(picture, redrawn, part);
      EXPECT_EQ(differing, 0) << name << ": first at " << first.x() << "," << first.y();
    }
    Send(runtime::CanvasLeftButtonUp, mouse);
    board::CancelToolAction();
  }
}

// What a drag sequence does between two looks at the canvas.
enum class DragDoing { Move, Turn, Scroll, NewPageCache };
struct DragAction {
  DragDoing Doing = DragDoing::Move;
  QPoint By;           // the mouse's move (at zoom 5; scaled with the zoom), or the scroll
  bool Looked = false; // the canvas is compared after this action
  bool Cheap = false;  // ... and most of the view was left as it was
};
constexpr DragAction Moved(int dx, int dy, bool looked = false, bool cheap = false) {
  return {.Doing = DragDoing::Move, .By = {dx, dy}, .Looked = looked, .Cheap = cheap};
}

struct DragSequence {
  const char *Name;
  int Zoom;
  std::function<void()> Start;
  QStringView Dragged;
  std::vector<DragAction> Actions;
};

// Small steps, large ones, out of the view and back; a turn of the set square, a scroll and
// a page cache made anew, each after steps not looked at: they redraw the whole view from
// what the steps before reported drawn. The first looks come after a few steps: the picture
// is blended by its runs from its second blend on.
const std::vector<DragAction> kSetSquareActions = {
    Moved(3, 1),
    Moved(1, 4),
    Moved(-2, -2, true, true),
    Moved(1, 1),
    Moved(2, -1, true, true),
    Moved(40, 25, true),
    Moved(-41, -24),
    Moved(0, 1, true),
    Moved(300, 0, true), // out of the view
    Moved(-300, 0, true),
    Moved(1, 1),
    Moved(2, 1),
    {.Doing = DragDoing::Turn, .By = {}},
    Moved(2, 2),
    Moved(-1, 1),
    Moved(1, -2, true), // a turned instrument's edges and preview line cross many rows
    Moved(1, 1),
    {.Doing = DragDoing::Scroll, .By = {30, -20}, .Looked = true},
    Moved(2, 1),
    Moved(1, 2, true),
    Moved(-1, 1),
    {.Doing = DragDoing::NewPageCache, .By = {}, .Looked = true},
    Moved(2, 2),
    Moved(-1, 1, true),
};
const std::vector<DragAction> kInstrumentActions = {
    Moved(3, 1),        Moved(1, 4),         Moved(-2, -2, true), Moved(5, 1),
    Moved(2, -1, true), Moved(40, 25, true), Moved(-41, -24),     Moved(0, 1, true),
};

// The compass's arc is drawn after it: the steps restore only the ring the last arc
// covered, not the square around it, and the compass's rays (lines across the ring) whole.
const std::vector<DragAction> kCompassActions = {
    Moved(3, 1),
    Moved(1, 4),
    Moved(-2, -2, true, true),
    Moved(5, 1),
    Moved(2, -1, true, true),
    Moved(0, 1, true, true),
    Moved(40, 25, true),
    Moved(-41, -24),
    Moved(1, 1),
    Moved(-1, 2, true, true),
};

const DragSequence kDragSequences[] = {
    {"set square at zoom 5", 5, SetSquareOnTheSheet, Names::SetSquare, kSetSquareActions},
    {"set square at zoom 20", 20, SetSquareOnTheSheet, Names::SetSquare, kSetSquareActions},
    {"compass at zoom 20", 20, board::ActivateCompassTool, Names::Compass, kInstrumentActions},
    // The ring lies partly in the view.
    {"compass at zoom 10", 10, CompassOnTheSheet, Names::Compass, kCompassActions},
    {"horizontal guide ruler at zoom 20", 20,
     ShownGuideRuler(C::GuideRulerHorizontalButton, Names::HorizontalGuideRuler,
                     board::ToggleHorizontalGuideRuler, 200, 300),
     Names::HorizontalGuideRuler, kInstrumentActions},
    // Far larger than the view on every side: its rows' runs begin and end outside it.
    {"turnable guide ruler at zoom 20", 20,
     ShownGuideRuler(C::GuideRulerObliqueButton, Names::RotatableGuideRuler, board::ToggleRotatableGuideRuler,
                     120, 100),
     Names::RotatableGuideRuler, kInstrumentActions},
    {"line markers at zoom 5", 5, board::ActivateMarkerLineTool, Names::SegmentStartMarker,
     kInstrumentActions},
};

// Where, within `part`, two pictures of the same size differ; `a` is read with the bits of
// `set` set (the alpha of a 32-bit picture shown on the 24-bit canvas).
std::vector<QPoint> DifferingPixels(const QImage &a, const QImage &b, const QRect &part, QRgb set = 0) {
  std::vector<QPoint> differing;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
    const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
    for (int x = part.left(); x <= part.right(); ++x) {
      if ((rowA[x] | set) != rowB[x]) {
        differing.emplace_back(x, y);
      }
    }
  }
  return differing;
}

// After each looked-at action of a drag, the canvas is what the quick redraw of the same
// state draws when it draws the whole view again; the damage the canvas reports covers every
// pixel of the view drawn over the page cache (the next step restores it); and a small step
// of an instrument larger than the view leaves most of the view as it was.
TEST_F(InstrumentDragRedraw, EachDragStepDrawsWhatTheWholeViewDrawnAgainShows) {
  // The area scrolls over any sheet: the part it shows is cut to the canvas.
  constexpr int kAnyCanvasSide = 20000;
  runtime::CreateScrollAreaControl(C::BoardArea, 0, 0, kViewWidth, kViewHeight, kAnyCanvasSide,
                                   kAnyCanvasSide);
  runtime::SetControlHidden(C::BoardArea, false);
  const auto scrollTo = [](QPoint corner) {
    runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaX, corner.x());
    runtime::SetControlAttribute(C::BoardArea, runtime::ScrollAreaY, corner.y());
  };
  const auto shown = [] {
    const QPoint at(static_cast<int>(runtime::GetControlAttribute(C::BoardArea, runtime::ScrollAreaX)),
                    static_cast<int>(runtime::GetControlAttribute(C::BoardArea, runtime::ScrollAreaY)));
    return QRect(at, QSize(kViewWidth, kViewHeight)) & Canvas().rect();
  };
  // No paint of the window brings a part left behind up to date between the steps.
  runtime::SetWindowHidden(boardtest::kWindow, true);
  for (const DragSequence &sequence : kDragSequences) {
    SCOPED_TRACE(sequence.Name);
    boardtest::UseSheet(
        {.PaperStyle = shell::PaperStyleCodes::BlankDrawingSheet, .ZoomLevel = sequence.Zoom});
    Globals.WorkMode = shell::WorkModeCodes::Idle;
    sequence.Start();
    board::RefreshBoardFull();
    QPoint mouse = GrabPoint(Marker(sequence.Dragged));
    ASSERT_GE(mouse.x(), 0) << "the sprite has no drawn pixel";
    scrollTo(mouse - QPoint(kViewWidth / 2, kViewHeight / 2));
    Send(runtime::CanvasLeftButtonDown, mouse);
    ASSERT_EQ(Globals.ActiveSpriteName, sequence.Dragged);
    ASSERT_FALSE(shown().isEmpty()) << "the grabbed point lies off the sheet";
    int index = 0;
    for (const DragAction &action : sequence.Actions) {
      SCOPED_TRACE(index++);
      const QPoint by = action.By * sequence.Zoom / 5;
      switch (action.Doing) {
      case DragDoing::Move:
        mouse += by;
        break;
      case DragDoing::Turn:
        runtime::SetControlText(C::SetSquareTurnSpin, QStringLiteral("30"));
        board::TurnSetSquare();
        break;
      case DragDoing::Scroll:
        scrollTo(shown().topLeft() + by);
        break;
      case DragDoing::NewPageCache:
        Add(K::ThinLine, 10, 10, 900, 700);
        board::RefreshBoardFull();
        break;
      }
      Send(runtime::CanvasMouseMove, mouse);
      if (!action.Looked) {
        continue;
      }
      const QImage stepped = Canvas().copy();
      const qint64 redrawn = board::PixelsRedrawnByMove();
      const QRect view = shown();
      if (action.Cheap) {
        EXPECT_GE(redrawn, 0) << "the step drew the whole view";
        EXPECT_LT(redrawn * 2, static_cast<qint64>(view.width()) * view.height())
            << "the step drew " << redrawn << " pixels";
      }
      // The same state drawn over the whole view: the canvas written outside the drawing
      // layer, so that no frame before counts.
      static_cast<void>(runtime::CanvasBackingImage(boardtest::kCanvas)->bits());
      Send(runtime::CanvasMouseMove, mouse);
      const QImage again = Canvas().copy();
      const std::vector<QPoint> differing = DifferingPixels(stepped, again, view);
      EXPECT_TRUE(differing.empty()) << differing.size() << " pixels differ, the first at "
                                     << differing.front().x() << "," << differing.front().y();
    }
    Send(runtime::CanvasLeftButtonUp, mouse);
    board::CancelToolAction();
  }
}

// The segment previews of the series are drawn over the quick redraw after it: the redraw
// under them covers the whole canvas, or a part brought up to date later (scrolled into
// sight, the picture read whole) would lack the preview.
TEST_F(InstrumentDragRedraw, ASegmentPreviewLeavesNoPartOfTheCanvasBehind) {
  MakeSmallBoardArea();
  runtime::SetControlHidden(C::BoardArea, false);
  const QPoint press(kViewWidth / 2, kViewHeight / 2);
  using Starter = void (*)();
  for (const auto &[name, start] :
       {std::pair<const char *, Starter>{"line series", board::StartLineSeriesTool},
        std::pair<const char *, Starter>{"curve series", board::StartCurveSeriesTool}}) {
    SCOPED_TRACE(name);
    Globals.WorkMode = shell::WorkModeCodes::Idle;
    start();
    board::RefreshBoardFull();
    Send(runtime::CanvasLeftButtonDown, press);
    Send(runtime::CanvasMouseMove, press + QPoint(40, 30));
    EXPECT_TRUE(runtime::GetCanvasStaleRegion(boardtest::kCanvas).isEmpty());
    Send(runtime::CanvasLeftButtonUp, press + QPoint(40, 30));
    board::CancelToolAction();
  }
}

} // namespace
