// Which worksheet menu a document gets: by the user's grade, and after a page change by
// the paper of the new page.
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"
#include "tests/support/qt_printers.h"
#include "worksheet/menu_choice.h"

#include <gtest/gtest.h>
#include <ostream>
#include <utility>

namespace {

using shell::Globals;
namespace P = shell::PaperStyleCodes;

// Two recording procedures take the place of the program's menu builders and append a word to
// built_, so the tests see which builder ran and how often without a real menu. The choice depends
// on the grade selected in a combo box and, after a page change, on Globals.PaperStyle as well.
// SetUp therefore opens the window, creates and fills the combo box, and only then does a test
// select a grade.
constexpr int kWindow = shell::WindowNumbers::PersonalSettings;
constexpr int kGradeCombo = shell::ControlNumbers::GradeCombo;

class MenuChoiceTest : public ::testing::Test {
protected:
  void SetUp() override {
    shell::ResetGlobalState();
    ASSERT_NE(runtime::OpenAppWindow(kWindow, 0, 0, 300, 300, QStringLiteral("Einstellungen")), 0);
    runtime::CreateComboBoxControl(kGradeCombo, 5, 205, 295, 20);
    // The position in this list is the grade number used in the cases: 0 is \"2. Klasse\" and 3 is
    // \"ab 5. Klasse\".
    for (const char *grade : {"2. Klasse", "3. Klasse", "4. Klasse", "ab 5. Klasse"}) {
      runtime::AddControlItem(kGradeCombo, -1, QString::fromUtf8(grade));
    }
    shell::ProgramProcedures procedures;
    procedures.BuildMinimalMenu = [this] { built_ += QStringLiteral("minimal"); };
    procedures.BuildFullWorksheetMenu = [this] { built_ += QStringLiteral("full"); };
    shell::InstallProgramProcedures(std::move(procedures));
  }
  void TearDown() override {
    // The installed procedures captured this fixture, so they are removed before it is destroyed.
    shell::ResetProgramProcedures();
    runtime::CloseAppWindow(kWindow);
  }
  QStringList built_;
};

TEST_F(MenuChoiceTest, TheGradeChoosesTheMenuAndTheUnreachableThirdGradeGetsTheFullOne) {
  const std::pair<int, const char *> cases[] = {{0, "minimal"}, {1, "full"}, {2, "full"}, {3, "full"}};
  for (const auto &[grade, menu] : cases) {
    // One fixture serves all four grades, so the words of the previous round have to go.
    built_.clear();
    runtime::SetControlState(kGradeCombo, grade);
    worksheet::BuildWorksheetMenuForGrade();
    EXPECT_EQ(built_, QStringList({menu})) << "grade " << grade;
  }
}

// Before and After are paper styles; an empty Built means that the menu is left as it is.
struct PageChangeCase {
  const char *Name;
  int Grade;
  int Before;
  int After;
  QStringList Built;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const PageChangeCase &value, std::ostream *out) {
  *out << value.Name;
}

class PageChange : public MenuChoiceTest, public ::testing::WithParamInterface<PageChangeCase> {};

TEST_P(PageChange, OnlyANewPaperStyleRebuildsAndLinedPaperGetsTheMinimalMenu) {
  runtime::SetControlState(kGradeCombo, GetParam().Grade);
  // The new paper must be in Globals before the call, as only the old one is passed as an
  // argument.
  Globals.PaperStyle = GetParam().After;
  worksheet::BuildWorksheetMenuForPageChange(GetParam().Before);
  EXPECT_EQ(built_, GetParam().Built);
}

// The grade matters only when the paper has changed to one without lines: from lined to squared,
// grade 3 gets the full menu and grade 0 the minimal one. The case names become part of the test
// names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageChange,
    ::testing::Values(PageChangeCase{"SamePaper", 3, P::Squared, P::Squared, {}},
                      PageChangeCase{"SameLinedPaper", 3, P::LinedClass2, P::LinedClass2, {}},
                      PageChangeCase{"SquaredToLined", 3, P::Squared, P::LinedClass1, {"minimal"}},
                      PageChangeCase{"LinedToOtherRuling", 3, P::LinedClass1, P::LinedClass4, {"minimal"}},
                      PageChangeCase{"LinedToSquared", 3, P::LinedClass3, P::Squared, {"full"}},
                      PageChangeCase{
                          "LinedToSquaredInSecondGrade", 0, P::LinedClass3, P::Squared, {"minimal"}},
                      PageChangeCase{"PlainToDimetric", 3, P::Plain, P::Dimetric7By42, {"full"}}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
