#pragma once
// The main window's parts that the pages, layers and the object tree write (page label,
// status bar, board, tree) over the worksheet windows, the top layer's procedures recorded,
// and records put into the object list by hand.
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/seams.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "tests/support/worksheet_fixture.h"

#include <algorithm>

namespace pagestest {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
using shell::DrawingObject;
using shell::Globals;

constexpr int kStatusTextField = 1;

// The main window's page label, status bar, board and tree, on top of the worksheet windows.
class PageWindowTest : public worksheettest::WorksheetTest {
protected:
  void SetUp() override {
    WorksheetTest::SetUp();
    BuildWindowsForOpening();
    ASSERT_NE(runtime::OpenAppWindow(W::Main, 0, 0, 1000, 700, QStringLiteral("Brettolo")), 0);
    runtime::CreateLabelControl(C::PageLabel, 0, 0, 100, 20, QString());
    runtime::CreateScrollAreaControl(C::BoardArea, 0, 20, 800, 600, 1200, 900);
    runtime::BeginChildControls(C::BoardArea);
    runtime::CreateCanvasControl(C::BoardCanvas, 0, 0, 1200, 900);
    runtime::EndChildControls();
    runtime::CreateTreeControl(C::Tree, 800, 20, 200, 600);
    ASSERT_EQ(runtime::CreateStatusBar(C::StatusBar, W::Main), 1);
    runtime::AddStatusBarField(C::StatusBar, 30);
    runtime::AddStatusBarField(C::StatusBar, runtime::kStatusFieldRest);
    shell::ProgramProcedures procedures;
    procedures.EnterIdleMode = [this] { reached_ << QStringLiteral("EnterIdleMode"); };
    procedures.BuildFullWorksheetMenu = [this] { reached_ << QStringLiteral("BuildFullWorksheetMenu"); };
    procedures.BuildMinimalMenu = [this] { reached_ << QStringLiteral("BuildMinimalMenu"); };
    shell::InstallProgramProcedures(std::move(procedures));
    runtime::ClearSeamsHit();
  }
  void TearDown() override {
    shell::ResetProgramProcedures();
    runtime::CloseAppWindow(W::Main);
    WorksheetTest::TearDown();
  }

  static DrawingObject &Put(std::int32_t id, std::int32_t page, std::uint8_t kind, float x1,
                            std::int32_t group = 0, std::int32_t layer = 0) {
    runtime::StepToLastElement(shell::ObjectList);
    DrawingObject &record = *runtime::AddElementAfterCurrent(shell::ObjectList);
    record.Id = id;
    record.GroupId = group;
    record.Page = page;
    record.Layer = layer;
    record.Kind = kind;
    record.X1 = x1;
    record.PageDocType = shell::DocumentTypeCodes::A4Landscape;
    record.PagePaperStyle = shell::PaperStyleCodes::BlankDrawingSheet;
    record.PageRulingClass = shell::RulingClassCodes::NormalPaper;
    Globals.LastObjectId = std::max(Globals.LastObjectId, id);
    return record;
  }

  static QString Title() { return runtime::GetWindowCaption(W::Main); }
  static QString Status() { return runtime::GetStatusFieldText(C::StatusBar, kStatusTextField); }

  QStringList reached_; // the top layer's procedures reached, in order
};

} // namespace pagestest
