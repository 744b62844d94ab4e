// Pictures of every paper style for looking at: with BRETTOLO_SNAPSHOT_DIR set, the sheet
// of each paper style and document type is rendered at zoom level 5 as the board's page
// background does it (background, title block, frame) and written there as PNG.
#include "paper/sheet_background.h"
#include "paper/sheet_frame.h"
#include "paper/title_block.h"
#include "tests/paper/paper_fixture.h"

#include <QDir>

namespace {

using namespace papertest;

// Fills the text fields and unit options once, then paints six sheet types in each style from
// Plain to Squared5mm. A pass draws the background, then the title block where the sheet has one,
// then the frame, and saves the canvas last. Nothing here compares pixels: the checks cover the
// setup, the folder and the saving, so a wrong picture shows only to the eye.
class PaperSnapshotsTest : public PaperTest {};

TEST_F(PaperSnapshotsTest, EveryPaperStyleIsWrittenAsPictureWhenAFolderIsGiven) {
  const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
  // An unset variable and one set to nothing both read as empty, so both skip the test.
  if (folder.isEmpty()) {
    GTEST_SKIP() << "BRETTOLO_SNAPSHOT_DIR not set";
  }
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::pair<int, const char *> fields[] = {
      {C::SheetTitle, "Haus am See"}, {C::AssignmentName, "Anna Berg"}, {C::FirstCaption, "Schule:"},
      {C::FirstValue, "Nordschule"},  {C::SecondCaption, "Klasse:"},    {C::SecondValue, "4b"},
      {C::SheetDate, "01.02.2026"},   {C::ScaleCombo, "M 1:1"},         {C::UnitCombo, "mm"}};
  for (const auto &[control, text] : fields) {
    ASSERT_EQ(runtime::CreateTextFieldControl(control, 0, 30, 100, 18, QString::fromUtf8(text)), 1);
  }
  for (const int option : {C::UnitMetre, C::UnitCentimetre, C::UnitMillimetre}) {
    ASSERT_EQ(runtime::CreateOptionControl(option, 0, 50, 50, 18, QStringLiteral("u")), 1);
  }
  // The A3 sheet takes its unit from these options, not from the unit field filled above.
  runtime::SetControlState(C::UnitCentimetre, 1);
  // Without an open assignment the title block is left out.
  shell::Globals.AssignmentOpen = 1;
  shell::Globals.ViewDividerX = 450;
  shell::Globals.ViewDividerY = 300;
  struct Sheet {
    int Type;
    const char *Name;
  };
  const Sheet sheets[] = {{D::A4Landscape, "a4quer"},
                          {D::A4Portrait, "a4hoch"},
                          {D::A3LandscapeBlank, "a3"},
                          {D::A4LandscapeThreeView, "dreitafel_a4quer"},
                          {D::A3LandscapeThreeView, "dreitafel_a3"},
                          {D::A4PortraitThreeView, "dreitafel_a4hoch"}};
  for (const Sheet &sheet : sheets) {
    for (int style = P::Plain; style <= P::Squared5mm; ++style) {
      UseSheet(sheet.Type, style);
      sheets::DrawSheetBackground();
      // Three-view sheets ask for the block on every style; DrawTitleBlock still draws nothing on
      // some of them, such as lined class 2.
      const bool titleBlock = shell::IsThreeViewSheet(sheet.Type) ||
                              (style >= P::Millimetre && style <= P::Cabinet45By0) ||
                              style == P::BlankDrawingSheet || style == P::Squared5mm;
      if (titleBlock) {
        sheets::DrawTitleBlock(board::BoardDrawStyle());
      }
      runtime::SetDrawingMode(runtime::DrawingModeDefault);
      sheets::DrawSheetFrame(board::BoardDrawStyle().Sheet);
      // The style is padded to two digits so that names sort in style order: style 3 on the first
      // sheet gives a4quer_stil03.png.
      const QString file =
          QStringLiteral("%1/%2_stil%3.png").arg(folder, sheet.Name).arg(style, 2, 10, QLatin1Char('0'));
      EXPECT_TRUE(Canvas().save(file)) << file.toStdString();
    }
  }
}

} // namespace
