// Set-square lines through the worksheet file: the file keeps no mark angles, so reading
// works them out again, and the board draws the same marks as before the save.
#include "board/render/object_drawing.h"
#include "board/tools/instruments/set_square_geometry.h"
#include "board/zoom.h"
#include "runtime/canvas_backing.h"
#include "runtime/draw_target.h"
#include "tests/support/set_square_lines.h"
#include "tests/support/worksheet_fixture.h"

#include <cmath>
#include <vector>

namespace {

using namespace worksheettest;
using board::SetSquareSettings;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr int kWindow = 77;
constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;

class SetSquareMarks : public WorksheetTest {
protected:
  void TearDown() override {
    runtime::CloseAppWindow(kWindow);
    WorksheetTest::TearDown();
  }

  // A landscape drawing sheet at zoom 5 on a board canvas.
  static void ShowBoard() {
    runtime::OpenAppWindow(kWindow, 0, 0, 400, 300, QStringLiteral("Brett"));
    runtime::UseWindowForControls(kWindow);
    runtime::CreateCanvasControl(kCanvas, 0, 0, 100, 100);
    auto &g = Globals;
    g.CurrentPage = 1;
    g.PageCount = 1;
    g.LayerView = -1;
    g.WorkMode = shell::WorkModeCodes::Idle;
    g.DocumentType = shell::DocumentTypeCodes::A4Landscape;
    g.PaperStyle = shell::PaperStyleCodes::BlankDrawingSheet;
    g.ZoomLevel = 5;
    board::ApplyZoomLevel(5);
  }

  // The record drawn alone on a white canvas.
  static QImage Drawn(const DrawingObject &record) {
    shell::ObjectList.items().clear();
    shell::ObjectList.items().push_back(record);
    runtime::StepToFirstElement(shell::ObjectList);
    runtime::CanvasBackingImage(kCanvas)->fill(Qt::white);
    board::DrawObject();
    runtime::EndDrawing();
    return runtime::CanvasBackingImage(kCanvas)->copy();
  }
};

// A set-square line as the tool stores it from a centre at zoom 5, its mark drawn with the
// dimensioning.
DrawingObject Line(std::int32_t id, const SetSquareSettings &s, float cx, float cy) {
  const board::AngleMark mark = board::SetSquareAngleMark(s);
  DrawingObject r = testsupport::SetSquareLineRecord(s, cx, cy, 60);
  r.Id = id;
  r.Page = 1;
  r.Kind = K::SetSquareGuideLine;
  r.Colour = static_cast<shell::Colour32>(0xFFFF0000u);
  r.LabelX = mark.Start;
  r.LabelY = mark.End;
  r.Value = 1.0F;
  r.PageDocType = shell::DocumentTypeCodes::A4Landscape;
  r.PagePaperStyle = shell::PaperStyleCodes::BlankDrawingSheet;
  return r;
}

float Turn(float degrees) {
  const float d = std::fmod(degrees, 360.0F);
  return d < 0 ? d + 360.0F : d;
}

TEST_F(SetSquareMarks, MarksOfEveryCaseSurviveASave) {
  ShowBoard();
  // Every zero side with and without "+180°".
  const SetSquareSettings cases[] = {
      {0, 30, 150, false, false}, {0, 150, 30, true, false},  {200, 20, 160, false, true},
      {200, 160, 20, true, true}, {33, 1, 179, false, false},
  };
  std::vector<DrawingObject> written;
  std::int32_t id = 1;
  for (const SetSquareSettings &s : cases) {
    const auto step = static_cast<float>(id);
    written.push_back(Line(id, s, 300.0F + 150.0F * static_cast<float>(id % 3), 250.0F + 20.0F * step));
    ++id;
  }
  for (const DrawingObject &r : written) {
    shell::ObjectList.items().push_back(r);
  }
  BuildWindowsForOpening();
  const QString path = storageFile(QStringLiteral("Winkel.smz"));
  ASSERT_TRUE(WriteWorksheet(path));
  ASSERT_EQ(ReadWorksheet(path), worksheet::WorksheetFormat::Current);
  const std::vector<DrawingObject> read(shell::ObjectList.begin(), shell::ObjectList.end());
  ASSERT_EQ(read.size(), written.size());
  ShowBoard();
  for (std::size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Turn(read[i].LabelX), Turn(written[i].LabelX));
    EXPECT_EQ(Turn(read[i].LabelY), Turn(written[i].LabelY));
    // The same record with the angles it was made with draws the same pixels; without
    // angles (as a file without the derivation gives) the mark would be lost.
    DrawingObject made = read[i];
    made.LabelX = written[i].LabelX;
    made.LabelY = written[i].LabelY;
    DrawingObject lost = read[i];
    lost.LabelX = 0;
    lost.LabelY = 0;
    const QImage expected = Drawn(made);
    EXPECT_TRUE(Drawn(read[i]) == expected);
    EXPECT_FALSE(Drawn(lost) == expected) << "the probe would see a lost mark";
  }
}

} // namespace
