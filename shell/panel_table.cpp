/*
 * Turns table rows into controls. BuildPanel opens a container, CreatePanelControls works out each
 * row's place and text, picks the creator for its kind and applies the settings, and the reach it
 * returns widens the container before it is hidden. The order of the rows matters, because a row
 * may take its x from the control made before it.
 */
#include "shell/panel_table.h"

#include "runtime/fonts.h"
#include "shell/language_texts.h"
#include "shell/tool_tips.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace shell::panels {

namespace {

// The main window's tool tips belong to no other window.
constexpr int kMainWindowParent = 0;

using Creator = int (*)(const PanelControl &, const QString &);

int CreateLabel(const PanelControl &row, const QString &text) {
  const Bounds &b = row.Place;
  return runtime::CreateLabelControl(row.Number, b.X, b.Y, b.W, b.H, text, row.More.Flags);
}

int CreateButton(const PanelControl &row, const QString &text) {
  const Bounds &b = row.Place;
  return runtime::CreateButtonControl(row.Number, b.X, b.Y, b.W, b.H, text, row.More.Flags);
}

// Picture kinds ignore the text; the parameter is there so that the function fits Creator.
int CreateImageButton(const PanelControl &row, const QString &) {
  const Bounds &b = row.Place;
  return runtime::CreateImageButtonControl(row.Number, b.X, b.Y, b.W, b.H, row.More.Picture, row.More.Flags);
}

// Passes the toggle flag in place of the row's own flags, so More.Flags has no effect on this
// kind.
int CreateToggleImageButton(const PanelControl &row, const QString &) {
  const Bounds &b = row.Place;
  return runtime::CreateImageButtonControl(row.Number, b.X, b.Y, b.W, b.H, row.More.Picture,
                                           runtime::ImageButtonToggle);
}

int CreateCheckBox(const PanelControl &row, const QString &text) {
  const Bounds &b = row.Place;
  return runtime::CreateCheckBoxControl(row.Number, b.X, b.Y, b.W, b.H, text);
}

int CreateOption(const PanelControl &row, const QString &text) {
  const Bounds &b = row.Place;
  return runtime::CreateOptionControl(row.Number, b.X, b.Y, b.W, b.H, text);
}

int CreateTextField(const PanelControl &row, const QString &text) {
  const Bounds &b = row.Place;
  return runtime::CreateTextFieldControl(row.Number, b.X, b.Y, b.W, b.H, text, row.More.Flags);
}

// The starting text is not passed here; ApplySettings puts it in once the control exists.
int CreateSpin(const PanelControl &row, const QString &) {
  const Bounds &b = row.Place;
  return runtime::CreateSpinControl(row.Number, b.X, b.Y, b.W, b.H, row.More.Minimum, row.More.Maximum,
                                    row.More.Flags);
}

int CreateComboBox(const PanelControl &row, const QString &) {
  const Bounds &b = row.Place;
  return runtime::CreateComboBoxControl(row.Number, b.X, b.Y, b.W, b.H, row.More.Flags);
}

int CreateImage(const PanelControl &row, const QString &) {
  const Bounds &b = row.Place;
  return runtime::CreateImageControl(row.Number, b.X, b.Y, b.W, b.H, row.More.Picture, row.More.Flags);
}

// Indexed by PanelKind.
constexpr std::array<Creator, 10> kCreators = {
    CreateLabel,  CreateButton,    CreateImageButton, CreateToggleImageButton, CreateCheckBox,
    CreateOption, CreateTextField, CreateSpin,        CreateComboBox,          CreateImage,
};

// A spin's starting text also sets its value to the whole number it shows, so that the
// first step goes on from the number shown ("360" steps to 359 or 361, not to 1).
void SetSpinText(int control, const QString &text) {
  bool ok = false;
  // Text that is no plain number, such as "7,5" with a comma, leaves ok false, and then only the
  // text is set.
  const double value = text.toDouble(&ok);
  if (ok) {
    runtime::SetControlState(control, std::lround(value));
  }
  // Set after the state, so that the field shows the table's own wording: "2.5" stays as text
  // beside a value rounded to 3.
  runtime::SetControlText(control, text);
}

void ApplySettings(int control, const PanelControl &row, const QString &text) {
  const PanelSettings &more = row.More;
  if (row.Kind == PanelKind::ToggleImageButton) {
    runtime::SetControlAttribute(control, runtime::ImageButtonReleasedPicture, more.Picture);
    runtime::SetControlAttribute(control, runtime::ImageButtonPressedPicture, more.PressedPicture);
  }
  for (const ComboItem &item : more.Items) {
    runtime::AddControlItem(control, -1, QString::fromUtf8(item.Text), item.Picture);
  }
  if (row.Kind == PanelKind::Spin && !text.isEmpty()) {
    SetSpinText(control, text);
  }
  // Follows the items, because a combo's state selects one of them. Zero is a real value here;
  // only kUnset (-1) leaves the state alone.
  if (more.State != kUnset) {
    runtime::SetControlState(control, more.State);
  }
  if (more.Font != kUnset) {
    // A font number without a font leaves the control with the font it was made with.
    if (const QFont *font = runtime::GetFontHandle(more.Font)) {
      runtime::SetControlFont(control, *font);
    }
  }
  if (more.TextColour != kUnset) {
    runtime::SetControlColour(control, runtime::ColourText, more.TextColour);
  }
  if (more.Background != kUnset) {
    runtime::SetControlColour(control, runtime::ColourBackground, more.Background);
  }
  if (more.MaxLength != kUnset) {
    runtime::SetControlAttribute(control, runtime::TextFieldMaxLength, more.MaxLength);
  }
  // isEmpty asks whether a text is named, not what it resolves to, so a language row with empty
  // cells still passes.
  if (!row.Tip.Text.isEmpty() || !row.Tip.Title.isEmpty()) {
    SetToolTipText(kMainWindowParent, control, row.Tip.Text.resolve(), row.Tip.Title.resolve(), row.Tip.Icon);
  }
  if (more.Disabled) {
    runtime::SetControlDisabled(control, true);
  }
  if (more.Hidden) {
    runtime::SetControlHidden(control, true);
  }
}

} // namespace

// A language row wins over a literal, and row 0 means that none is named. The cell is looked up at
// each call, so a control shows the language texts as they were when it was made.
QString PanelText::resolve() const {
  if (LangRow != 0) {
    return GetLangText(LangRow, LangColumn);
  }
  return Literal != nullptr ? QString::fromUtf8(Literal) : QString();
}

PanelTip LangTip(int row, int icon) {
  return {{row, LangColumn::TipText}, {row, LangColumn::TipTitle}, icon};
}

PanelText LangCaption(int row) {
  return {row, LangColumn::Caption};
}

int CreatePanelControls(std::span<const PanelControl> rows) {
  int last = 0;  // the control made by the row before, 0 for none
  int reach = 0; // the right edge of the controls made so far
  for (const PanelControl &row : rows) {
    PanelControl placed = row;
    if (row.Place.X == kAfterPrevious) {
      // Uses the finished control's measured place, not the table's: one at x 10 that is 80 wide
      // puts the next at 95. With no control before it the row starts at 0.
      placed.Place.X =
          last != 0 ? runtime::GetControlLeft(last) + runtime::GetControlWidth(last) + kAfterPreviousGap : 0;
    }
    const QString text = row.Text.resolve();
    // The kind is the index into kCreators, so a new PanelKind needs its creator at the same
    // position there; at() throws for a kind past the end.
    const int made = kCreators.at(static_cast<std::size_t>(row.Kind))(placed, text);
    if (made == 0) {
      // Forgets the previous control as well, so a following kAfterPrevious row starts at x 0.
      last = 0;
      continue;
    }
    // A row with kAnyNumber learns its control's number only from the creator's result.
    last = row.Number == runtime::kAnyNumber ? made : row.Number;
    ApplySettings(last, row, text);
    // Measured from the control, since an image takes its picture's size whatever width the row
    // gives.
    reach = std::max(reach, runtime::GetControlLeft(last) + runtime::GetControlWidth(last));
  }
  return reach;
}

void PlaceControl(int control, const Bounds &place) {
  runtime::SetControlBounds(control, place.X, place.Y, place.W, place.H);
}

// Only ever widens: with a reach of 340 a container 300 wide grows to 340, and one 400 wide stays
// as it is.
void WidenToReach(int container, int reach) {
  if (reach > runtime::GetControlWidth(container)) {
    runtime::SetControlBounds(container, runtime::kKeepCoordinate, runtime::kKeepCoordinate, reach,
                              runtime::kKeepCoordinate);
  }
}

void BuildPanel(int number, Bounds place, std::span<const PanelControl> rows) {
  // Without the container the rows must not be made, or they would land in the surrounding parent.
  if (runtime::CreateContainerControl(number, place.X, place.Y, place.W, place.H) == 0) {
    return;
  }
  runtime::BeginChildControls(number);
  const int reach = CreatePanelControls(rows);
  // Must pair with BeginChildControls, or controls made later would still go into this panel.
  runtime::EndChildControls();
  WidenToReach(number, reach);
  runtime::SetControlHidden(number, true);
}

} // namespace shell::panels
