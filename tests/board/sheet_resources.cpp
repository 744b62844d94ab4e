#include "tests/board/sheet_resources.h"

#include "runtime/controls.h"
#include "runtime/fonts.h"
#include "runtime/image_files.h"
#include "shell/numbers.h"
#include "shell/program_pictures.h"

#include <gtest/gtest.h>
#include <utility>

namespace boardtest {

namespace C = shell::ControlNumbers;

QString ProgramFile(const char *relative) {
  return QStringLiteral(BRETTOLO_PROGRAM_FOLDER "/") + QString::fromUtf8(relative);
}

void MakeSheetStartUpResources() {
  constexpr double kViewMarkPoints = 8;
  runtime::MakeFont(shell::FontNumbers::CourierNew8, QStringLiteral("Courier New"), kViewMarkPoints);
  for (const shell::ProgramPictureFile &picture : shell::kProgramPictureFiles) {
    if (picture.Image == shell::ImageNumbers::ArrowDown || picture.Image == shell::ImageNumbers::ArrowLeft ||
        picture.Image == shell::ImageNumbers::ArrowRight) {
      ASSERT_GT(runtime::LoadImageFile(picture.Image, ProgramFile(picture.Path)), 0) << picture.Path;
    }
  }
}

void MakeTitleBlockFields() {
  const std::pair<int, const char *> fields[] = {
      {C::SheetTitle, "Würfel mit Bohrung"},
      {C::FirstCaption, "Schule:"},
      {C::FirstValue, "Gesamtschule Süd"},
      {C::SecondCaption, "Klasse:"},
      {C::SecondValue, "7b"},
      {C::AssignmentName, "Jörg Weiß"},
      {C::SheetDate, "15.12.2026"},
  };
  for (const auto &[control, text] : fields) {
    runtime::CreateTextFieldControl(control, 0, 0, 50, 20, QString::fromUtf8(text));
  }
  runtime::CreateComboBoxControl(C::UnitCombo, 0, 0, 50, 20);
  runtime::AddControlItem(C::UnitCombo, 0, QStringLiteral("mm"));
  runtime::SetControlState(C::UnitCombo, 0);
  for (const int unit : {C::UnitMetre, C::UnitCentimetre, C::UnitMillimetre}) {
    runtime::CreateOptionControl(unit, 0, 0, 50, 20, QString());
  }
  runtime::SetControlState(C::UnitCentimetre, 1);
}

} // namespace boardtest
