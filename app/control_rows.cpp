/*
 * Turns a table of control descriptions into live controls. CreateControlRows walks the rows in
 * order: each control is made first, then gets its colours, font and tool tip, and its start state
 * last. A row with a fixed number is addressed by that number afterwards, a row with kAnyNumber by
 * the number its creation returned. A control that could not be made is skipped and the rest of
 * the table still runs.
 */
#include "app/control_rows.h"

#include "runtime/controls.h"
#include "runtime/core/numbered.h"
#include "runtime/fonts.h"
#include "shell/language_texts.h"
#include "shell/tool_tips.h"

namespace shell::program {

namespace {

// Tool tips of the main window belong to no parent window.
constexpr int kNoParent = 0;

// Returns what the creation call returned, with 0 meaning that no control was made. The caption
// comes from the language texts when CaptionLangRow is set, otherwise from the row's own UTF-8
// text.
int CreateRowControl(const ControlRow &row) {
  const QString text = row.CaptionLangRow != 0 ? GetLangText(row.CaptionLangRow, LangColumn::Caption)
                                               : QString::fromUtf8(row.Text);
  switch (row.Kind) {
  case RowKind::ToggleImageButton: {
    const int made = runtime::CreateImageButtonControl(row.Number, row.X, row.Y, row.W, row.H, row.Picture,
                                                       runtime::ImageButtonToggle);
    // The attributes need the number the control is addressed by: a row numbered 50 uses 50
    // whatever nonzero value came back, a kAnyNumber row uses the returned one.
    const int number = row.Number == runtime::kAnyNumber ? made : row.Number;
    if (made != 0) {
      runtime::SetControlAttribute(number, runtime::ImageButtonReleasedPicture, row.Picture);
      runtime::SetControlAttribute(number, runtime::ImageButtonPressedPicture, row.PressedPicture);
    }
    return made;
  }
  case RowKind::ImageButton:
    return runtime::CreateImageButtonControl(row.Number, row.X, row.Y, row.W, row.H, row.Picture);
  case RowKind::PushButton:
    return runtime::CreateButtonControl(row.Number, row.X, row.Y, row.W, row.H, text);
  case RowKind::Label:
    return runtime::CreateLabelControl(row.Number, row.X, row.Y, row.W, row.H, text, row.Flags);
  case RowKind::ComboBox:
    return runtime::CreateComboBoxControl(row.Number, row.X, row.Y, row.W, row.H, row.Flags);
  case RowKind::Spin: {
    const int made = runtime::CreateSpinControl(row.Number, row.X, row.Y, row.W, row.H, row.Minimum,
                                                row.Maximum, row.Flags);
    if (made != 0) {
      runtime::SetControlText(row.Number == runtime::kAnyNumber ? made : row.Number, text);
    }
    return made;
  }
  }
  // Reached only for a Kind outside the enumeration; the 0 makes the caller skip the row.
  return 0;
}

void SetRowToolTip(int control, const RowTip &tip) {
  const bool fromLanguage = tip.LangRow != 0;
  const QString text =
      fromLanguage ? GetLangText(tip.LangRow, LangColumn::TipText) : QString::fromUtf8(tip.Text);
  switch (tip.Kind) {
  case TipKind::None:
    return;
  case TipKind::Plain:
    runtime::SetControlToolTip(control, text);
    return;
  case TipKind::Balloon:
    SetToolTipText(kNoParent, control, text,
                   fromLanguage ? GetLangText(tip.LangRow, LangColumn::TipTitle)
                                : QString::fromUtf8(tip.Title),
                   tip.Icon);
    return;
  }
}

// The flags are tested one by one, so they combine: AfterPressed with AfterDisabled is 0x1 | 0x2 =
// 3 and gives a pressed control that is also disabled. AfterPressed and AfterFirstItem both write
// the control's state; with both set, the later 0 would win.
void ApplyAfterCreation(int control, int after) {
  if (after & AfterPressed) {
    runtime::SetControlState(control, 1);
  }
  if (after & AfterFirstItem) {
    runtime::SetControlState(control, 0);
  }
  if (after & AfterDisabled) {
    runtime::SetControlDisabled(control, true);
  }
  if (after & AfterHidden) {
    runtime::SetControlHidden(control, true);
  }
}

} // namespace

void CreateControlRows(std::span<const ControlRow> rows) {
  for (const ControlRow &row : rows) {
    const int made = CreateRowControl(row);
    if (made == 0) {
      continue;
    }
    const int control = row.Number == runtime::kAnyNumber ? made : row.Number;
    // kNoColour is -1, so black, which is 0, can still be asked for.
    if (row.TextColour != kNoColour) {
      runtime::SetControlColour(control, runtime::ColourText, row.TextColour);
    }
    if (row.BackColour != kNoColour) {
      runtime::SetControlColour(control, runtime::ColourBackground, row.BackColour);
    }
    if (row.FontFamily != nullptr) {
      const int font =
          runtime::MakeFont(runtime::kAnyNumber, QString::fromUtf8(row.FontFamily), row.FontPoints);
      // Without a font handle the control keeps the font it was created with.
      if (const QFont *handle = runtime::GetFontHandle(font)) {
        runtime::SetControlFont(control, *handle);
      }
    }
    SetRowToolTip(control, row.Tip);
    ApplyAfterCreation(control, row.After);
  }
}

} // namespace shell::program
