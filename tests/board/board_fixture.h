#pragma once
// A board in a test window: canvas 124 with the controls the board reads (grade and scale
// combos), the data model reset, a sheet at a zoom level, and helpers that add objects,
// render the page and probe the canvas.
#include "board/render/angle_labels.h"
#include "board/render/board_redraw.h"
#include "board/render/object_drawing.h"
#include "board/render/page_background.h"
#include "board/zoom.h"
#include "runtime/canvas_backing.h"
#include "runtime/colours.h"
#include "runtime/controls.h"
#include "runtime/core/seams.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/numbers.h"

#include <QImage>
#include <gtest/gtest.h>

namespace boardtest {

inline constexpr int kWindow = 77;
inline constexpr int kCanvas = shell::ControlNumbers::BoardCanvas;
inline constexpr int kMenu = shell::MenuNumbers::MainMenu;
inline constexpr QRgb kPaper = 0xFFFFFFFFu;
inline constexpr shell::Colour32 kBlack = static_cast<shell::Colour32>(0xFF000000u);
inline constexpr shell::Colour32 kRed = static_cast<shell::Colour32>(0xFF0000FFu);
inline constexpr shell::Colour32 kGreen = static_cast<shell::Colour32>(0xFF00FF00u);
inline constexpr QRgb kMagentaRgb = 0xFFFF00FFu;

struct SheetChoice {
  int DocumentType = shell::DocumentTypeCodes::A4Landscape;
  int PaperStyle = shell::PaperStyleCodes::BlankDrawingSheet; // no ruling under the probes
  int ZoomLevel = 5;
};

// Puts the sheet into force at its zoom level, a worksheet page 1 shown as one sheet, on
// whichever board canvas exists: the test window's or the whole main window's.
inline void UseSheet(const SheetChoice &sheet) {
  auto &g = shell::Globals;
  g.CurrentPage = 1;
  g.PageCount = 1;
  g.LayerView = -1;
  g.WorkMode = shell::WorkModeCodes::Idle;
  g.DocumentType = sheet.DocumentType;
  g.PaperStyle = sheet.PaperStyle;
  g.RulingClass = shell::RulingClassCodes::NormalPaper;
  g.ZoomLevel = static_cast<float>(sheet.ZoomLevel);
  board::ApplyZoomLevel(sheet.ZoomLevel);
}

class BoardTest : public ::testing::Test {
public:
  void SetUp() override { SetUpBoard({}); }
  void TearDown() override {
    board::DrawnObjectTrace = nullptr;
    runtime::CloseAppWindow(kWindow);
  }

  void SetUpBoard(const SheetChoice &sheet) {
    shell::ResetDataModel();
    runtime::ClearMenuItemChecks(kMenu); // the marks outlive the runtime reset
    board::WhiteVeilImage = 0;
    board::DrawnGroupId = 0;
    board::LastDrawnObjectId = 0;
    board::AngleLabelPosition = {};
    runtime::OpenAppWindow(kWindow, 0, 0, 400, 300, QStringLiteral("Brett"));
    runtime::UseWindowForControls(kWindow);
    runtime::CreateCanvasControl(kCanvas, 0, 0, 100, 100);
    runtime::CreateComboBoxControl(shell::ControlNumbers::GradeCombo, 0, 0, 50, 20);
    runtime::CreateComboBoxControl(shell::ControlNumbers::ScaleCombo, 0, 0, 50, 20);
    for (int entry = 0; entry < 12; ++entry) {
      runtime::AddControlItem(shell::ControlNumbers::GradeCombo, entry, QString::number(entry));
      runtime::AddControlItem(shell::ControlNumbers::ScaleCombo, entry, QString::number(entry));
    }
    runtime::SetControlState(shell::ControlNumbers::GradeCombo, 3);
    UseSheet(sheet);
  }

  void UseSheet(const SheetChoice &sheet) { boardtest::UseSheet(sheet); }

  // Appends a record of the current page and returns it.
  static shell::DrawingObject &Add(std::uint8_t kind, float x1, float y1, float x2 = 0, float y2 = 0,
                                   shell::Colour32 colour = kBlack) {
    runtime::StepToLastElement(shell::ObjectList);
    shell::DrawingObject *object = runtime::AddElementAfterCurrent(shell::ObjectList);
    object->Id = shell::TakeNextObjectId();
    object->Page = 1;
    object->Kind = kind;
    object->X1 = x1;
    object->Y1 = y1;
    object->X2 = x2;
    object->Y2 = y2;
    object->Colour = colour;
    return *object;
  }

  // A full render on a white canvas.
  static void Render() {
    runtime::CanvasBackingImage(kCanvas)->fill(Qt::white);
    shell::Globals.QuickRedraw = 0;
    board::RedrawBoard(kCanvas, shell::BoardSprites);
  }

  static void Check(int item, bool checked = true) { runtime::SetMenuItemChecked(kMenu, item, checked); }

  static const QImage &Canvas() { return *runtime::CanvasBackingImage(kCanvas); }
  static QRgb Pixel(int x, int y) { return Canvas().pixel(x, y); }
  static bool Inked(int x, int y) { return Canvas().pixel(x, y) != kPaper; }
  // The canvas pixel of a stored point at the current zoom.
  static int At(float stored) { return static_cast<int>(stored * shell::Globals.ZoomFactor); }
};

} // namespace boardtest
