// The page set-up records in the full render: each restores its sheet set-up controls and
// draws nothing; the task number and the stored page title stay as opening the worksheet
// left them.
#include "runtime/controls.h"
#include "shell/global_state.h"
#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"

#include <array>

namespace {

using boardtest::BoardTest;
using shell::DrawingObject;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;

constexpr std::array kTextFields{C::SheetTitle,         C::BodyLength,         C::BodyWidth,
                                 C::BodyHeight,         C::BodyLengthDecimals, C::BodyWidthDecimals,
                                 C::BodyHeightDecimals, C::SheetDate};
constexpr std::array kUnitOptions{C::UnitMetre, C::UnitCentimetre, C::UnitMillimetre};
constexpr int kEntries = 6;

class SheetSetupRecords : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    for (const int field : kTextFields) {
      runtime::CreateTextFieldControl(field, 0, 0, 50, 20, QString());
    }
    runtime::CreateLabelControl(C::PageTitleLabel, 0, 0, 50, 20, QString());
    runtime::CreateComboBoxControl(C::UnitCombo, 0, 0, 50, 20);
    for (int entry = 0; entry < kEntries; ++entry) {
      runtime::AddControlItem(C::UnitCombo, -1, QString::number(entry));
      runtime::AddControlItem(C::ScaleCombo, -1, QString::number(entry));
    }
    for (const int option : kUnitOptions) {
      runtime::CreateOptionControl(option, 0, 0, 50, 20, QString());
    }
  }

  // The four records of page 1 as the page set-up writes them.
  static void AddSetupRecords(const QString &unitIndex, std::array<float, 3> unitOptions, float decimal) {
    DrawingObject &title = Add(K::SheetSetupTitle, 0, 0);
    title.Text = QStringLiteral("Werkstück");
    title.X3 = 7; // the task number opening the worksheet takes
    Add(K::SheetSetupDate, 0, 0).Text = QStringLiteral("16.12.2026");
    DrawingObject &body = Add(K::SheetSetupScale, 120.4F, 80.6F, 45);
    body.Text = QStringLiteral("3");
    body.Y3 = decimal;
    body.X4 = 12;
    body.Y4 = 0;
    body.Y2 = 210;
    body.IntParam = 300;
    body.X3 = 33;
    DrawingObject &unit = Add(K::SheetSetupUnit, unitOptions[0], unitOptions[1], unitOptions[2]);
    unit.Text = unitIndex;
  }
};

TEST_F(SheetSetupRecords, TheFullRenderRestoresTheSetupControlsButNotTheTaskNumber) {
  AddSetupRecords(QStringLiteral("1"), {0, 1, 0}, 5);
  Globals.TaskNumber = 12;
  Globals.StoredPageTitle = QStringLiteral("alt");
  Render();
  EXPECT_EQ(runtime::GetControlText(C::SheetTitle), QStringLiteral("Werkstück"));
  EXPECT_EQ(runtime::GetControlText(C::PageTitleLabel), QStringLiteral("Werkstück"));
  EXPECT_EQ(runtime::GetControlState(C::ScaleCombo), 3);
  EXPECT_EQ(runtime::GetControlText(C::BodyLength), QStringLiteral("120"));
  EXPECT_EQ(runtime::GetControlText(C::BodyWidth), QStringLiteral("81"));
  EXPECT_EQ(runtime::GetControlText(C::BodyHeight), QStringLiteral("45"));
  EXPECT_EQ(runtime::GetControlText(C::BodyLengthDecimals), QStringLiteral("5"));
  EXPECT_EQ(runtime::GetControlText(C::BodyWidthDecimals), QStringLiteral("12"));
  EXPECT_EQ(runtime::GetControlText(C::BodyHeightDecimals), QStringLiteral("0"));
  EXPECT_FLOAT_EQ(Globals.ViewDividerY, 210);
  EXPECT_FLOAT_EQ(Globals.ViewDividerX, 300);
  EXPECT_FLOAT_EQ(Globals.MitreLineExtent, 33);
  EXPECT_EQ(runtime::GetControlState(C::UnitCombo), 1);
  EXPECT_EQ(runtime::GetControlState(C::UnitMetre), 0);
  EXPECT_EQ(runtime::GetControlState(C::UnitCentimetre), 1);
  EXPECT_EQ(runtime::GetControlState(C::UnitMillimetre), 0);
  EXPECT_EQ(runtime::GetControlText(C::SheetDate), QStringLiteral("16.12.2026"));
  EXPECT_EQ(Globals.TaskNumber, 12);
  EXPECT_EQ(Globals.StoredPageTitle, QStringLiteral("alt"));
}

// Under "m" one stored digit is shown as two: "05" was typed, 5 stored; a typed "5" was
// made "50" before it was stored and comes back as "50".
TEST_F(SheetSetupRecords, MetreDecimalsComeBackAsTwoDigitsAndAnIndexBelowZeroSelectsNoUnit) {
  struct Case {
    const char *Name;
    QString UnitIndex;
    std::array<float, 3> Options;
    float Stored;
    QString Shown;
    qint64 UnitState;
  };
  const Case cases[] = {
      {"m, stored 5", QStringLiteral("0"), {1, 0, 0}, 5, QStringLiteral("05"), 0},
      {"m, stored 50", QStringLiteral("0"), {1, 0, 0}, 50, QStringLiteral("50"), 0},
      {"cm, stored 5", QStringLiteral("1"), {0, 1, 0}, 5, QStringLiteral("5"), 1},
      {"no unit", QStringLiteral("-1"), {0, 0, 0}, 5, QStringLiteral("5"), -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    shell::ObjectList.items().clear();
    runtime::SetControlState(C::UnitCombo, 2);
    AddSetupRecords(c.UnitIndex, c.Options, c.Stored);
    Render();
    EXPECT_EQ(runtime::GetControlText(C::BodyLengthDecimals), c.Shown);
    EXPECT_EQ(runtime::GetControlState(C::UnitCombo), c.UnitState);
  }
}

} // namespace
