#pragma once
// The set square and the compass on a test board: the tool frame with both panels, the
// panel controls' events and the tools' records.
#include "runtime/events.h"
#include "shell/drawing_object.h"
#include "shell/board_items.h"
#include "shell/object_lists.h"
#include "shell/option_panel_builders.h"
#include "tests/board/tool_frame_fixture.h"

namespace boardtest {

// The colour the instrument tests draw with: as the drawing colour stores it, and as the
// board's picture shows it.
inline constexpr shell::Colour32 kInstrumentBlue = static_cast<shell::Colour32>(0xFFFF0000u);
inline constexpr QRgb kInstrumentBlueRgb = 0xFF0000FFu;

class InstrumentToolTest : public ToolFrameTest {
public:
  void SetUp() override {
    ToolFrameTest::SetUp();
    runtime::UseWindowForControls(kWindow);
    shell::panels::SetDrawingPanelStartValues();
    shell::panels::BuildSetSquarePanel();
    shell::panels::BuildCompassPanel();
    runtime::ClearEventQueue();
  }
  void TearDown() override {
    runtime::ClearEventQueue();
    ToolFrameTest::TearDown();
  }

  // Makes a control event of that type the current event.
  static void MakeEvent(int control, int type) {
    runtime::ClearEventQueue(); // what the widgets raised on the way is no part of it
    runtime::PostEvent({.Code = runtime::EventControl, .Window = kWindow, .Control = control, .Type = type});
    runtime::PollEvent();
  }
  // Types a text into a control and makes its change event current.
  static void Type(int control, const QString &text) {
    runtime::SetControlText(control, text);
    MakeEvent(control, runtime::ControlChanged);
  }
  static QString Text(int control) { return runtime::GetControlText(control); }
  static bool Enabled(int control) { return !runtime::IsControlDisabled(control); }

  static shell::BoardSprite &Sprite(QStringView name) {
    return *shell::SelectBoardSprite(shell::BoardSprites, name);
  }
  // Writes the canvas to <BRETTOLO_SNAPSHOT_DIR>/<name>.png when that folder is given.
  static void Snapshot(const char *name) {
    const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
    if (!folder.isEmpty()) {
      Canvas().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
  }
  static const shell::DrawingObject &LastObject() { return shell::ObjectList.items().back(); }
  static int CountEditKind(std::uint8_t kind) {
    int n = 0;
    for (const shell::DrawingObject &e : shell::EditList) {
      n += e.Kind == kind ? 1 : 0;
    }
    return n;
  }
};

} // namespace boardtest
