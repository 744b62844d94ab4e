// A worksheet of each paper style and document type, written with the program's own writer,
// opened as the program opens it and shown on the board at every zoom level: the canvas has
// the sheet's size, the grey band, the ruling or grid, the frame and the title block where
// the page has them. With $BRETTOLO_SNAPSHOT_DIR set, each board is written there as PNG.
#include "board/zoom.h"
#include "paper/drawing_area.h"
#include "paper/sheet_background.h"
#include "runtime/canvas_backing.h"
#include "runtime/fonts.h"
#include "sheets/sheet_properties_window.h"
#include "sheets/three_view_window.h"
#include "shell/object_kinds.h"
#include "tests/worksheet/assignment_fixture.h"
#include "worksheet/worksheet_ui.h"

#include <QDir>
#include <QImage>
#include <cmath>

namespace worksheettest {
namespace {

namespace D = shell::DocumentTypeCodes;
namespace P = shell::PaperStyleCodes;
namespace K = shell::ObjectKindCodes;

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kPaleYellow = qRgb(246, 228, 164);
constexpr QRgb kLightGold = qRgb(241, 215, 124);
constexpr QRgb kDarkGold = qRgb(223, 181, 28);
constexpr QRgb kSalmon = qRgb(237, 183, 167);
constexpr QRgb kTeal = qRgb(20, 157, 179);

// What the page shows besides the sheet: the ruling the probe looks for, and whether the
// frame and the title block are drawn.
enum class Ruling { None, Grid, LinedSalmon, LinedTeal, LinedBoxes, LinedWide };

struct SheetCase {
  const char *Name;
  int DocumentType;
  int PaperStyle;
  Ruling Ruled;
  bool Framed;
  bool TitleBlock;
};

const SheetCase kCases[] = {
    {"a4_landscape_plain", D::A4Landscape, P::Plain, Ruling::None, true, false},
    {"a4_landscape_squared", D::A4Landscape, P::Squared, Ruling::Grid, false, false},
    {"a4_landscape_millimetre", D::A4Landscape, P::Millimetre, Ruling::Grid, true, true},
    {"a4_landscape_dimetric_7_42", D::A4Landscape, P::Dimetric7By42, Ruling::Grid, true, true},
    {"a4_landscape_dimetric_42_7", D::A4Landscape, P::Dimetric42By7, Ruling::Grid, true, true},
    {"a4_landscape_isometric", D::A4Landscape, P::Isometric, Ruling::Grid, true, true},
    {"a4_landscape_planometric", D::A4Landscape, P::Planometric, Ruling::Grid, true, true},
    {"a4_landscape_cabinet_0_45", D::A4Landscape, P::Cabinet0By45, Ruling::Grid, true, true},
    {"a4_landscape_cabinet_45_0", D::A4Landscape, P::Cabinet45By0, Ruling::Grid, true, true},
    {"a4_landscape_lined_1", D::A4Landscape, P::LinedClass1, Ruling::LinedSalmon, false, false},
    {"a4_landscape_lined_2", D::A4Landscape, P::LinedClass2, Ruling::LinedTeal, false, false},
    {"a4_landscape_lined_3", D::A4Landscape, P::LinedClass3, Ruling::LinedBoxes, false, false},
    {"a4_landscape_lined_4", D::A4Landscape, P::LinedClass4, Ruling::LinedWide, false, false},
    {"a4_landscape_blank", D::A4Landscape, P::BlankDrawingSheet, Ruling::None, true, true},
    {"a4_landscape_squared_5mm", D::A4Landscape, P::Squared5mm, Ruling::Grid, true, true},
    {"a4_portrait_squared", D::A4Portrait, P::Squared, Ruling::Grid, false, false},
    {"a4_portrait_millimetre", D::A4Portrait, P::Millimetre, Ruling::Grid, true, true},
    {"a4_portrait_isometric", D::A4Portrait, P::Isometric, Ruling::Grid, true, true},
    {"a4_portrait_lined_1", D::A4Portrait, P::LinedClass1, Ruling::LinedSalmon, false, false},
    {"a4_portrait_blank", D::A4Portrait, P::BlankDrawingSheet, Ruling::None, true, true},
    {"a4_landscape_three_view", D::A4LandscapeThreeView, P::BlankDrawingSheet, Ruling::None, true, true},
    {"a3_landscape_blank", D::A3LandscapeBlank, P::BlankDrawingSheet, Ruling::None, true, true},
    {"a3_landscape_dimetric_7_42", D::A3LandscapeBlank, P::Dimetric7By42, Ruling::Grid, true, true},
    {"a3_landscape_three_view", D::A3LandscapeThreeView, P::Millimetre, Ruling::Grid, true, true},
    {"a4_portrait_three_view", D::A4PortraitThreeView, P::Cabinet45By0, Ruling::Grid, true, true},
};

bool IsRulingColour(QRgb colour) {
  return colour == kPaleYellow || colour == kLightGold || colour == kDarkGold;
}

int Px(float value) {
  return static_cast<int>(std::nearbyint(value));
}

class OpenedSheetLook : public AssignmentFolder, public ::testing::WithParamInterface<SheetCase> {
protected:
  void SetUp() override {
    AssignmentFolder::SetUp();
    namespace C = shell::ControlNumbers;
    runtime::UseWindowForControls(shell::WindowNumbers::Main);
    runtime::CreateScrollAreaControl(C::BoardArea, 0, 40, 700, 600, 2000, 2000);
    runtime::CreateComboBoxControl(C::GradeCombo, 0, 0, 50, 20);
    runtime::AddControlItem(C::GradeCombo, -1, QStringLiteral("2. Klasse"));
    runtime::AddControlItem(C::GradeCombo, -1, QStringLiteral("ab 5. Klasse"));
    runtime::SetControlState(C::GradeCombo, 1);
    // What the main window brings along for three-view sheets: the ruler field and the
    // font of the viewing-direction marks.
    runtime::CreateTextFieldControl(worksheet::WorksheetControls::HorizontalRulerField, 0, 0, 40, 20,
                                    QString());
    runtime::MakeFont(shell::FontNumbers::CourierNew8, QStringLiteral("Courier New"), 8);
    sheets::DrawSheetBackground(); // the first call makes the canvas, as the main window does
    sheets::OpenSheetPropertiesWindow(1);
    runtime::SetWindowHidden(shell::WindowNumbers::SheetProperties, true);
    sheets::OpenThreeViewSetupWindow();
  }

  // Writes "<name>.smz" with one page of the case's document type and paper style that
  // carries a title and a date, and returns its path.
  QString WriteSheet(const SheetCase &sheet) {
    runtime::EmptyList(shell::ObjectList);
    const auto add = [&sheet](std::int32_t id, std::uint8_t kind, const QString &text) {
      runtime::StepToLastElement(shell::ObjectList);
      shell::DrawingObject *record = runtime::AddElementAfterCurrent(shell::ObjectList);
      record->Id = id;
      record->Page = 1;
      record->Kind = kind;
      record->Text = text;
      record->PageDocType = static_cast<std::uint8_t>(sheet.DocumentType);
      record->PagePaperStyle = static_cast<std::uint8_t>(sheet.PaperStyle);
      record->PageRulingClass = shell::RulingClassCodes::NormalPaper;
    };
    add(1, K::SheetSetupTitle, QStringLiteral("Haus am See"));
    add(2, K::SheetSetupDate, QStringLiteral("14.12.2026"));
    runtime::SetControlText(shell::ControlNumbers::AssignmentTitle, QString::fromUtf8(sheet.Name));
    runtime::SetControlText(shell::ControlNumbers::AssignmentName, QStringLiteral("Jana Özdemir"));
    Globals.DocumentType = sheet.DocumentType;
    const QString path =
        worksheet::AssignmentFile(Folder(), QString::fromUtf8(sheet.Name), worksheet::WorksheetExtension);
    EXPECT_TRUE(worksheet::WriteWorksheetFile(path));
    runtime::EmptyList(shell::ObjectList);
    return path;
  }

  static const QImage &Board() { return *runtime::CanvasBackingImage(shell::ControlNumbers::BoardCanvas); }

  // True when a pixel within one pixel of (x, y) has the colour: the probes sit on lines
  // two pixels wide whose rounding may put them one pixel either way.
  static bool NearPixelIs(int x, int y, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (Board().valid(x + dx, y + dy) && Board().pixel(x + dx, y + dy) == colour) {
          return true;
        }
      }
    }
    return false;
  }

  // A point on the first line of the page's ruling.
  static QPoint RulingProbe(Ruling ruled) {
    const sheets::SheetDrawingArea area = sheets::DrawingArea;
    const float c = Globals.CellPixels;
    switch (ruled) {
    case Ruling::Grid: { // a vertical line near the left edge, clear of the frame
      const int style = Globals.PaperStyle;
      const int offset = style == P::Millimetre                                   ? Px(c / 5) - 1
                         : style == P::Dimetric7By42 || style == P::Dimetric42By7 ? 5 * Px(c / 5)
                                                                                  : Px(c);
      return {Px(area.Left + offset), Px(area.Top + area.Height * 0.5f)};
    }
    case Ruling::LinedBoxes: // the top edge of the first box
      return {Px(area.Left) + 1, Px(area.Top + c + Px(2 * c + 6 * c / 15))};
    case Ruling::LinedWide: // the first line
      return {Px(area.Left) + 1, Px(area.Top + Px(2 * c))};
    default: // the sheet's corner in the margin, coloured on lined paper of classes 1 and 2
      return {Px(Globals.SheetBorder / 2) + 1, Px(Globals.SheetBorder / 2) + 1};
    }
  }

  // A point on the title block's first line: the strip's line 11 mm in, the portrait
  // band's top line, the A3 block's top line.
  static QPoint TitleBlockProbe(int documentType) {
    const float c = Globals.CellPixels;
    const float h = Globals.SheetBorder / 2;
    if (documentType == D::A4Landscape || documentType == D::A4LandscapeThreeView) {
      return {Px(Globals.SheetBorder + 11 * c / 5), Px(Globals.MarginTop + h + 5 * c)};
    }
    if (documentType == D::A4Portrait || documentType == D::A4PortraitThreeView) {
      return {Px(h + Globals.MarginLeft + 5 * c), Px(h + Globals.SheetHeight - Globals.MarginBottom - 6 * c)};
    }
    return {Px(Globals.SheetWidth - 30 * c), Px(Globals.SheetHeight - 36 * c / 5)};
  }
};

TEST_P(OpenedSheetLook, TheOpenedPageIsDrawnAtEveryZoom) {
  const SheetCase &sheet = GetParam();
  ASSERT_TRUE(Open(worksheet::OpenModes::Direct, WriteSheet(sheet)));
  ASSERT_EQ(Globals.DocumentType, sheet.DocumentType);
  ASSERT_EQ(Globals.PaperStyle, sheet.PaperStyle);
  const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
  for (const int level : {5, 10, 20}) {
    SCOPED_TRACE(level);
    board::ApplyZoomLevel(level);
    const float h = Globals.SheetBorder / 2;
    ASSERT_EQ(Board().size(), QSize(Px(Globals.SheetWidth + h), Px(Globals.SheetHeight + h)));
    // The band left of and above the sheet carries the tape measures now.
    EXPECT_NE(Board().pixel(1, 1), qRgb(255, 255, 255)) << "the band left of and above the sheet";

    const QPoint ruling = RulingProbe(sheet.Ruled);
    const QRgb atRuling = Board().pixel(ruling);
    switch (sheet.Ruled) {
    case Ruling::None:
      EXPECT_EQ(atRuling, qRgb(255, 255, 255)) << "the sheet is white";
      break;
    case Ruling::LinedSalmon:
      EXPECT_EQ(atRuling, kSalmon);
      break;
    case Ruling::LinedTeal:
      EXPECT_EQ(atRuling, kTeal);
      break;
    default:
      EXPECT_TRUE(IsRulingColour(atRuling))
          << "ruling at " << ruling.x() << ", " << ruling.y() << ": " << std::hex << atRuling;
      break;
    }

    const int frameLeft = Px(h + Globals.MarginLeft);
    const int frameTop = Px(Globals.MarginTop + h);
    EXPECT_EQ(NearPixelIs(frameLeft, frameTop, kBlack), sheet.Framed) << "the frame's top left corner";
    const QPoint title = TitleBlockProbe(sheet.DocumentType);
    EXPECT_EQ(NearPixelIs(title.x(), title.y(), kBlack), sheet.TitleBlock) << "the title block's first line";

    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      EXPECT_TRUE(Board().save(QDir(folder).filePath(
          QStringLiteral("sheet_%1_zoom%2.png").arg(QString::fromUtf8(sheet.Name)).arg(level))));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPaperStyleAndDocumentType, OpenedSheetLook, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SheetCase> &info) {
                           return std::string(info.param.Name);
                         });

} // namespace
} // namespace worksheettest
