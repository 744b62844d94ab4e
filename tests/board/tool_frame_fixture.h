#pragma once
// The tool frame on a test board: the line-type list with its width spins, the colour
// buttons with their swatch pictures, the tool buttons, a main menu with the undo items,
// the object-control window, and fakes for the program's procedures that record their
// calls. The board's seams record themselves (runtime::SeamsHit).
#include "board/line_type_combo.h"
#include "board/object_control_window.h"
#include "runtime/core/seams.h"
#include "runtime/images.h"
#include "shell/program_procedures.h"
#include "tests/board/board_fixture.h"
#include "tests/support/dialog_script.h"

#include <QStringList>
#include <array>
#include <memory>

namespace boardtest {

namespace C = shell::ControlNumbers;

// The tool row's toggle buttons, written out here on purpose: SelectToolButton releases the
// buttons of its own list, and a test that took that list could not see a button it forgets.
inline constexpr std::array kFrameToolButtons{C::FillButton,
                                              C::TextBoxButton,
                                              C::TaskBoxButton,
                                              C::ResultBoxButton,
                                              C::SolutionPathButton,
                                              C::ActionBoxButton,
                                              C::GuideLinesButton,
                                              C::SetSquareButton,
                                              C::CompassButton,
                                              C::MarkerLineButton,
                                              C::EraserButton,
                                              C::DimensionButton,
                                              C::FourPointCurveButton,
                                              C::SelectionButton,
                                              C::GuideRulerHorizontalButton,
                                              C::GuideRulerVerticalButton,
                                              C::GuideRulerObliqueButton,
                                              C::LineSeriesButton,
                                              C::SingleLineButton,
                                              C::ThreePointCurveButton,
                                              C::PictureBoxButton,
                                              C::CurveSeriesButton,
                                              C::MoneyButton};

// Where the segment markers stand at home on the test board.
inline constexpr float kStartMarkerHomeX = 360;
inline constexpr float kEndMarkerHomeX = 180;
inline constexpr float kMarkerHomeY = 75;

class ToolFrameTest : public BoardTest {
public:
  void SetUp() override {
    BoardTest::SetUp();
    dialogs_ = std::make_unique<testsupport::ScriptedDialogs>();
    Calls().clear();
    shell::ProgramProcedures fakes;
    fakes.EnterIdleMode = [] { Calls().append("EnterIdleMode"); };
    fakes.ReleaseEditedObject = [] { Calls().append("ReleaseEditedObject"); };
    fakes.HideStepMoveControls = [] { Calls().append("HideStepMoveControls"); };
    shell::InstallProgramProcedures(fakes);
    runtime::MakeImage(shell::ImageNumbers::ColourSwatch, 16, 16);
    runtime::MakeImage(shell::ImageNumbers::FillColourSwatch, 16, 16);
    runtime::MakeImage(shell::ImageNumbers::TextColourSwatch, 100, 16);
    runtime::UseWindowForControls(kWindow);
    runtime::CreateMenuBar(kMenu, kWindow);
    runtime::AddMenuTitle(QStringLiteral("Bearbeiten"));
    for (const int item : {shell::ItemNumbers::UndoAction, shell::ItemNumbers::RedoAction,
                           shell::ItemNumbers::Zoom5, shell::ItemNumbers::PrintToScale}) {
      runtime::AddMenuItem(item, QString::number(item));
    }
    runtime::CreateComboBoxControl(C::LineStyleCombo, 0, 0, 200, 20);
    board::FillLineTypeCombo();
    runtime::CreateSpinControl(C::LineWidthWhole, 0, 0, 40, 20, 0, 200);
    runtime::CreateSpinControl(C::LineWidthTenths, 0, 0, 40, 20, 0, 9);
    runtime::CreateComboBoxControl(C::NumberPositionCombo, 0, 0, 100, 20);
    // Read by the quick redraw of the curve and timber tools.
    runtime::CreateCheckBoxControl(C::MoveLineCheck, 0, 0, 50, 20, QString());
    runtime::CreateComboBoxControl(C::TimberWidthCombo, 0, 0, 50, 20);
    runtime::CreateImageButtonControl(C::ColourButton, 0, 0, 30, 30, shell::ImageNumbers::ColourSwatch);
    runtime::CreateImageButtonControl(C::FillColourButton, 0, 0, 30, 30,
                                      shell::ImageNumbers::FillColourSwatch);
    runtime::CreateImageButtonControl(C::TextColourButton, 0, 0, 30, 30,
                                      shell::ImageNumbers::TextColourSwatch);
    runtime::CreateComboBoxControl(C::FillKindCombo, 0, 0, 100, 20);
    for (const char *entry : {"KEINE", "Farbe", "Grafik"}) {
      runtime::AddControlItem(C::FillKindCombo, -1, QString::fromUtf8(entry));
    }
    for (const int button : kFrameToolButtons) {
      runtime::CreateImageButtonControl(button, 0, 0, 30, 30, 0, runtime::ImageButtonToggle);
    }
    runtime::CreateImageButtonControl(C::UndoButton, 0, 0, 20, 15, 0);
    runtime::CreateImageButtonControl(C::RedoButton, 0, 0, 20, 15, 0);
    board::OpenObjectControlWindow();
    runtime::ClearDialogLog();
    runtime::ClearSeamsHit();
  }

  void TearDown() override {
    runtime::CloseAppWindow(shell::WindowNumbers::ObjectControl);
    runtime::CloseAppWindow(shell::WindowNumbers::Orientation);
    shell::ResetProgramProcedures();
    dialogs_.reset();
    BoardTest::TearDown();
  }

  // The program procedures called, in order.
  static QStringList &Calls() {
    static QStringList calls;
    return calls;
  }

  // The seams (sorted) and then the program procedures (in order) reached since the last
  // call, without the object painters' seams that any redraw reaches; then forgets them.
  static QStringList TakeReached() {
    QStringList reached = runtime::SeamsHit();
    reached.removeIf([](const QString &name) {
      return name.startsWith(QStringLiteral("Draw")) && !name.endsWith(QStringLiteral("Preview"));
    });
    reached += Calls();
    runtime::ClearSeamsHit();
    Calls().clear();
    return reached;
  }

  static QRgb SwatchPixel(int image, int x, int y) { return runtime::GetImageHandle(image)->pixel(x, y); }

  // Both segment markers stand at their home on the test board, and the start marker is the
  // one in use.
  static void ExpectMarkersAtHome() {
    namespace Names = shell::BoardItemNames;
    EXPECT_FLOAT_EQ(Marker(Names::SegmentStartMarker).X, kStartMarkerHomeX);
    EXPECT_FLOAT_EQ(Marker(Names::SegmentStartMarker).Y, kMarkerHomeY);
    EXPECT_FLOAT_EQ(Marker(Names::SegmentEndMarker).X, kEndMarkerHomeX);
    EXPECT_FLOAT_EQ(Marker(Names::SegmentEndMarker).Y, kMarkerHomeY);
    EXPECT_EQ(shell::Globals.ActiveSpriteName, Names::SegmentStartMarker);
  }

  // The marker (or other sprite) of that name, found without moving the list's current
  // item; a failure when the board has none.
  static shell::BoardSprite &Marker(QStringView name) {
    for (shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name == name) {
        return sprite;
      }
    }
    ADD_FAILURE() << "no marker " << name.toString().toStdString();
    static shell::BoardSprite none;
    return none;
  }

  // The marker-line tool's row: its panel, the arrows of both markers, the switch and the
  // three line directions, the step spin and the menu items the tool greys.
  static void CreateMarkerLineControls() {
    runtime::UseWindowForControls(kWindow);
    // A test that built the dimension tool's panel has these in it already.
    if (!runtime::IsControlValid(C::DimensionPanel)) {
      runtime::CreateContainerControl(C::DimensionPanel, 0, 0, 580, 40);
      runtime::CreateCheckBoxControl(C::HideMarkersCheck, 0, 0, 50, 20, QStringLiteral("Marker ausblenden"));
      runtime::CreateImageButtonControl(C::MarkerSwitchButton, 0, 0, 20, 20, 0, runtime::ImageButtonToggle);
      for (const int arrow : {C::FromMarkerLeft, C::FromMarkerUp, C::FromMarkerDown, C::FromMarkerRight,
                              C::ToMarkerLeft, C::ToMarkerUp, C::ToMarkerDown, C::ToMarkerRight}) {
        runtime::CreateImageButtonControl(arrow, 0, 0, 20, 20, 0);
      }
      for (const int button : {C::LineHorizontalButton, C::LineVerticalButton, C::LineObliqueButton}) {
        runtime::CreateImageButtonControl(button, 0, 0, 20, 20, 0, runtime::ImageButtonToggle);
      }
    }
    if (!runtime::IsControlValid(C::StepSpin)) {
      runtime::CreateSpinControl(C::StepSpin, 0, 0, 40, 20, 1, 999);
    }
    for (const int item :
         {shell::ItemNumbers::Zoom10, shell::ItemNumbers::Zoom20, shell::ItemNumbers::PrintSheet}) {
      runtime::AddMenuItem(item, QString::number(item));
    }
    runtime::AddMenuItem(shell::ItemNumbers::ReadingMethod2, QStringLiteral("Methode 2"));
  }

  // Every board item goes, with its picture.
  static void DisposeBoardSprites() {
    for (const shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Image > 0 && runtime::IsImageValid(sprite.Image)) {
        runtime::DisposeImage(sprite.Image);
      }
    }
    runtime::EmptyList(shell::BoardSprites);
  }

  static shell::BoardSprite &AddSprite(QStringView name, float x, float y, int image = 0) {
    runtime::StepToLastElement(shell::BoardSprites);
    shell::BoardSprite *sprite = runtime::AddElementAfterCurrent(shell::BoardSprites);
    sprite->Name = name.toString();
    sprite->X = x;
    sprite->Y = y;
    sprite->Image = image;
    return *sprite;
  }

private:
  std::unique_ptr<testsupport::ScriptedDialogs> dialogs_;
};

} // namespace boardtest
