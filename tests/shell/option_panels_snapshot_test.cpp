// Each option panel shown in the option bar as a pupil sees it, and the calculation button
// column: no text may be cut. With BRETTOLO_SNAPSHOT_DIR set, the views are written there
// as PNG files to be looked at.
#include "tests/shell/option_panels_fixture.h"
#include "tests/support/cut_texts.h"

#include <QDir>
#include <QImage>

namespace {

using namespace shelltest;

struct ShownPanel {
  const char *Name;
  int Panel;
  int Inner = 0; // a sub-panel shown inside it, or 0
};

constexpr ShownPanel kShownPanels[] = {
    {"step_replay", cn::StepReplayPanel},
    {"curve_handles", cn::CurveHandlePanel},
    {"page_ruler", cn::PageRulerPanel},
    {"script_marker", cn::ScriptMarkerPanel},
    {"picture_box", cn::PictureBoxPanel},
    {"text_box", cn::TextBoxPanel},
    {"object_fill", cn::ObjectFillPanel},
    {"object_fill_choices", cn::ObjectFillPanel, cn::ObjectFillChoices},
    {"guide_ruler_turn", cn::GuideRulerTurnPanel},
    {"confirm", cn::ConfirmPanel},
    {"set_square", cn::SetSquarePanel},
    {"object_kind", cn::ObjectKindPanel},
    {"dimension", cn::DimensionPanel},
    {"compass", cn::CompassPanel},
    {"char_areas", cn::CharAreaPanel},
    {"answer_bar", cn::AnswerBar},
    {"answer_bar_carry", cn::AnswerBar, cn::CarryRow},
    {"answer_bar_split", cn::AnswerBar, cn::SplitRow},
    {"answer_bar_borrow", cn::AnswerBar, cn::BorrowRow},
    {"answer_bar_division", cn::AnswerBar, cn::DivisionRow},
};

void Save(QWidget *widget, const QString &name) {
  const QString folder = qEnvironmentVariable("BRETTOLO_SNAPSHOT_DIR");
  if (folder.isEmpty()) {
    return;
  }
  QDir().mkpath(folder);
  const QImage shown = widget->grab().toImage();
  EXPECT_TRUE(shown.save(QDir(folder).filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

TEST_F(OptionPanelsTest, EachPanelShowsItsTextsUncut) {
  build();
  runtime::SetWindowHidden(shell::WindowNumbers::Main, false);
  QWidget *bar = runtime::GetControlHandle(cn::OptionBar);
  ASSERT_NE(bar, nullptr);
  for (const ShownPanel &shown : kShownPanels) {
    SCOPED_TRACE(shown.Name);
    runtime::SetControlHidden(shown.Panel, false);
    if (shown.Inner != 0) {
      runtime::SetControlHidden(shown.Inner, false);
    }
    EXPECT_EQ(testsupport::CutTexts(runtime::GetControlHandle(shown.Panel)), "");
    Save(bar, QStringLiteral("option_panel_") + QString::fromLatin1(shown.Name));
    if (shown.Inner != 0) {
      runtime::SetControlHidden(shown.Inner, true);
    }
    runtime::SetControlHidden(shown.Panel, true);
  }
  // The calculation button column with every button shown
  for (const int button : {cn::WrittenCalcHelpButton, cn::SolutionPathButton, cn::TimesTableButton,
                           cn::BuildingBlocksButton, cn::CalcButtonColumn}) {
    runtime::SetControlHidden(button, false);
  }
  Save(runtime::GetControlHandle(cn::CalcButtonColumn), QStringLiteral("calc_button_column"));
}

} // namespace
