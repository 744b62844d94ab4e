// Each board tool's live preview as the program shows it, at zoom 5 and 20, compared with
// golden pictures in tests/data/preview_golden/ (see the README there): the landscape sheet
// "Quer" opened, the zoom chosen, the tool taken up and moved as a pupil does it (a drag held
// down, or the tool's panel fields set), and the board canvas snapped while the preview shows.
//
// After an intended change of a preview, write the pictures anew and look at each one before
// committing it:
//
//   BRETTOLO_UPDATE_GOLDEN=1 build/tests/tools/test_program_scenarios --gtest_filter='*PreviewGolden*'
#include "shell/numbers.h"
#include "tests/board/golden_pictures.h"
#include "tests/tools/program_scenario_fixture.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;

const QString kPreviewGoldenFolder = QStringLiteral(BRETTOLO_SOURCE_DIR "/tests/data/preview_golden");
// The zoom levels and the menu items that choose them.
struct PreviewZoom {
  int Level;
  int MenuItem;
};
constexpr PreviewZoom kPreviewZooms[] = {{5, shell::ItemNumbers::Zoom5}, {20, shell::ItemNumbers::Zoom20}};

// The board scrolled to its top left corner, where the drags below are made: at zoom 20 the
// view stands elsewhere, and a pupil scrolls there first.
const QString kViewAtTopLeft = QStringLiteral("scroll 464 0 0\n");

// A drag held down after the case's steps: the preview shows while the button is down.
const QString kHeldDrag =
    kViewAtTopLeft + QStringLiteral("canvas down 120 100\ncanvas move 200 140\ncanvas move 330 210\n");

struct PreviewCase {
  const char *Name; // the golden picture is Name + "_zoom" + level + ".png"
  const char *Steps;
  bool HeldDrag = false; // kHeldDrag follows the steps
  // When set, a drag held down from this point of the instrument, in canvas pixels at zoom
  // 5 (scaled with the zoom), by kInstrumentDragSteps.
  int GrabX = 0;
  int GrabY = 0;
  // When set, steps that follow the others, made for the zoom's scale over zoom 5.
  QString (*ScaledSteps)(int scale) = nullptr;
};

// The three-point curve's handles put in place by their fields, in canvas pixels at zoom 5
// scaled with the zoom: A and D on the sheet right of the margin's tool space, C above them.
QString ThreePointCurvePlaces(int scale) {
  return QStringLiteral("button 428\nset 469 %1\nset 470 %2\nbutton 417\nset 473 %3\nset 474 %4\n"
                        "button 420\nset 477 %5\nset 478 %6\n")
      .arg(170 * scale)
      .arg(200 * scale)
      .arg(300 * scale)
      .arg(100 * scale)
      .arg(500 * scale)
      .arg(200 * scale);
}

// The moves of an instrument dragged and held, from its grab point, in pixels at zoom 5.
constexpr int kInstrumentDragSteps[][2] = {{20, 10}, {45, 25}};

// How far from the view's top left corner the board is scrolled to show an instrument's grab point.
constexpr int kGrabPointInView = 200;

// The instrument's drag at the zoom level: the board scrolled to show the grab point, then the
// press and the moves scaled with the zoom.
QString InstrumentDrag(int grabX, int grabY, int level) {
  const int scale = level / kPreviewZooms[0].Level;
  QString drag = QStringLiteral("scroll 464 %1 %2\ncanvas down %3 %4\n")
                     .arg(std::max(0, grabX * scale - kGrabPointInView))
                     .arg(std::max(0, grabY * scale - kGrabPointInView))
                     .arg(grabX * scale)
                     .arg(grabY * scale);
  for (const auto &step : kInstrumentDragSteps) {
    drag +=
        QStringLiteral("canvas move %1 %2\n").arg((grabX + step[0]) * scale).arg((grabY + step[1]) * scale);
  }
  return drag;
}

// The line tools stand in the paint bar (menu 108).
const PreviewCase kPreviewCases[] = {
    {"single_line", "menu 108\nbutton 439\n", true},
    // The second segment of a series held after the first was drawn.
    {"line_series", "menu 108\nbutton 438\nscroll 464 0 0\ncanvas down 100 100\ncanvas move 200 100\n"
                    "canvas up 200 100\ncanvas down 10 10\ncanvas move 260 190\n"},
    {"curve_series", "menu 108\nbutton 427\n", true},
    {"three_point_curve", "", false, 0, 0, ThreePointCurvePlaces},
    {"four_point_curve", "button 426\n"},
    {"marker_line", "button 437\n"},
    {"set_square", "button 423\nset 484 30\n"},
    {"compass", "button 450\nset 487 90\n"},
    {"dimension", "button 436\nbutton 54\nbutton 400\nbutton 400\nbutton 400\nbutton 400\nbutton 400\n"},
    {"guide_lines", "button 429\nspin 479 down 50\n"},
    // The guide rulers shown by the View menu (which shows their buttons), taken up and dragged.
    {"horizontal_guide_ruler", "menu 62\nbutton 430\n", false, 500, 225},
    {"vertical_guide_ruler", "menu 63\nbutton 431\n", false, 195, 300},
    {"turnable_guide_ruler", "menu 67\nbutton 432\n", false, 530, 583},
    {"selection_frame", "button 419\n", true},
    {"eraser", "button 442\n", true},
    {"text_box", "button 447\n", true},
    {"picture_box", "button 451\n", true},
    {"task_box", "menu 102\nbutton 443\n", true},
    {"action_box", "menu 102\nbutton 414\n", true},
};

using PreviewParam = std::tuple<PreviewCase, PreviewZoom>;

// The case's name in gtest's messages.
void PrintTo(const PreviewCase &preview, std::ostream *out) {
  *out << preview.Name;
}
void PrintTo(const PreviewZoom &zoom, std::ostream *out) {
  *out << "zoom " << zoom.Level;
}

std::string PreviewName(const PreviewParam &param) {
  return std::string(std::get<0>(param).Name) + "_zoom" + std::to_string(std::get<1>(param).Level);
}

class PreviewGolden : public ProgramScenario, public ::testing::WithParamInterface<PreviewParam> {};

TEST_P(PreviewGolden, TheToolsLivePreviewShowsAsItsGoldenPicture) {
  const auto &[preview, zoom] = GetParam();
  const RunResult run =
      RunOnQuer(QStringLiteral("menu %1\n").arg(zoom.MenuItem) + QString::fromUtf8(preview.Steps) +
                (preview.HeldDrag ? kHeldDrag : QString()) +
                (preview.GrabX > 0 ? InstrumentDrag(preview.GrabX, preview.GrabY, zoom.Level) : QString()) +
                (preview.ScaledSteps != nullptr ? preview.ScaledSteps(zoom.Level / kPreviewZooms[0].Level)
                                                : QString()) +
                QStringLiteral("snap canvas preview.png\n"
                               "quit\n"
                               "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QImage canvas(ProgramFile(QStringLiteral("preview.png")));
  ASSERT_FALSE(canvas.isNull()) << "the canvas was not snapped";
  goldentest::ExpectGoldenPicture(canvas, kPreviewGoldenFolder,
                                  QString::fromStdString(PreviewName(GetParam())) + QStringLiteral(".png"));
}

INSTANTIATE_TEST_SUITE_P(Tools, PreviewGolden,
                         ::testing::Combine(::testing::ValuesIn(kPreviewCases),
                                            ::testing::ValuesIn(kPreviewZooms)),
                         [](const ::testing::TestParamInfo<PreviewParam> &info) {
                           return PreviewName(info.param);
                         });

} // namespace
