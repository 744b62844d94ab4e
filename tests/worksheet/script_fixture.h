#pragma once
// A script document as the script tools meet it: an A4 portrait sheet at zoom level 5 (or
// 10), the board's editor, the marker bar's options, the undo buttons and the page label,
// and the element records put into the object list by hand.
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "shell/board_scale.h"
#include "shell/global_tables.h"
#include "shell/object_kinds.h"
#include "shell/script_steps.h"
#include "tests/worksheet/page_window_fixture.h"

#include <vector>

namespace scripttest {

namespace C = shell::ControlNumbers;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr int kScreenDpi = 96;

class ScriptDocumentTest : public pagestest::PageWindowTest {
public:
  using PageWindowTest::Put;

protected:
  void SetUp() override {
    PageWindowTest::SetUp();
    shell::ApplyDisplayScale(kScreenDpi);
    SetZoom(shell::StartZoomLevel);
    Globals.DocumentType = shell::DocumentTypeCodes::Script;
    Globals.CurrentPage = 1;
    Globals.PageCount = 1;
    Globals.SelectedObjectId = -1;
    shell::ResetDeletedGroupIds();
    runtime::CreateEditorControl(C::BoardTextEditor, 0, 0, 300, 100);
    runtime::CreateOptionControl(C::InsertBeforeOption, 0, 0, 20, 20, QStringLiteral("NEU davor"));
    runtime::CreateOptionControl(C::InsertAfterOption, 20, 0, 20, 20, QStringLiteral("NEU danach"));
    runtime::SetControlState(C::InsertAfterOption, 1);
    runtime::CreateButtonControl(C::UndoButton, 0, 0, 20, 20, QString());
    runtime::CreateButtonControl(C::RedoButton, 0, 0, 20, 20, QString());
    runtime::SetControlDisabled(C::UndoButton, true);
    runtime::SetControlDisabled(C::RedoButton, true);
    runtime::CreateContainerControl(C::ScriptMarkerPanel, 0, 0, 100, 20);
    runtime::CreateContainerControl(C::PageNavigator, 0, 0, 100, 20);
    runtime::SetControlHidden(C::PageNavigator, true);
  }

public:
  // The portrait script sheet at a zoom level: 42 by 59.4 cells, a border of 4 cells and
  // margins of 4, 2, 2 and 2 cells.
  static void SetZoom(float level) {
    ASSERT_TRUE(shell::SetZoomScale(level));
    const float cell = Globals.CellPixels;
    Globals.SheetWidth = shell::SheetShortSideCells * cell;
    Globals.SheetHeight = shell::SheetLongSideCells * cell;
    Globals.SheetBorder = shell::WorksheetBorderCells * cell;
    Globals.MarginLeft = shell::PortraitMarginCells.Left * cell;
    Globals.MarginRight = shell::PortraitMarginCells.Right * cell;
    Globals.MarginTop = shell::PortraitMarginCells.Top * cell;
    Globals.MarginBottom = shell::PortraitMarginCells.Bottom * cell;
  }

  // A text element (kinds 100 to 105): its head and one record per line.
  static std::vector<std::int32_t> PutText(std::int32_t head, std::uint8_t kind, int lines) {
    std::vector<std::int32_t> ids{head};
    Put(head, 1, kind, 0, head).Value = static_cast<float>(lines);
    for (int i = 1; i <= lines; ++i) {
      Put(head + i, 1, kind, 0, head).Text = QStringLiteral("Zeile %1").arg(i);
      ids.push_back(head + i);
    }
    return ids;
  }

  static std::vector<std::int32_t> ListIds() {
    std::vector<std::int32_t> ids;
    for (const DrawingObject &record : shell::ObjectList) {
      ids.push_back(record.Id);
    }
    return ids;
  }

  static const DrawingObject *Find(std::int32_t id) {
    for (const DrawingObject &record : shell::ObjectList) {
      if (record.Id == id) {
        return &record;
      }
    }
    return nullptr;
  }

  static std::vector<std::uint8_t> Suppressed() {
    std::vector<std::uint8_t> flags;
    for (const DrawingObject &record : shell::ObjectList) {
      flags.push_back(record.Suppressed);
    }
    return flags;
  }
};

} // namespace scripttest
