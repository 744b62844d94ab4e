// The panels of the step-through replay, the script marker, the picture box, the text box,
// the fill and deformation of objects, and the choice of objects by kind.
#include "tests/shell/option_panels_fixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace shelltest;

// Compares the panels with one table of parent, kind, place, visibility and text. Several controls
// share a place and start hidden: DeleteObjectButton, DeleteTextButton and DeleteKindButton at
// 435, or FillColourButton and FillPictureButton at 130. Code that shows one of them has to keep
// the others at that place hidden, or they overlap.
TEST_F(OptionPanelsTest, ObjectPanelsHoldTheirControlsInPlace) {
  // Creates the controls; the lookups by number below have nothing to find before it.
  build();
  const int st = cn::StepReplayPanel;
  const int m = cn::ScriptMarkerPanel;
  const int pb = cn::PictureBoxPanel;
  const int tb = cn::TextBoxPanel;
  const int f = cn::ObjectFillChoices;
  // This panel is 820 wide, against 580 for most of the others, because its last button starts at
  // 745 and is 70 wide, which ends at 815.
  const int k = cn::ObjectKindPanel;
  const ExpectedControl table[] = {
      {st, cn::OptionBar, K::Container, 10, 0, 580, 40, kHidden},
      {cn::FirstStepButton, st, K::ImageButton, 0, 0, 25, 25},
      {cn::PreviousStepButton, st, K::ImageButton, 30, 0, 75, 25},
      {cn::NextStepButton, st, K::ImageButton, 110, 0, 75, 25},
      {cn::LastStepButton, st, K::ImageButton, 190, 0, 25, 25},
      {cn::CutBackToStepButton, st, K::Button, 250, 0, 250, 25, kShown, nullptr, 27},
      {cn::EndReplayButton, st, K::Button, 500, 0, 60, 25, kShown, nullptr, 28},

      {m, cn::OptionBar, K::Container, 0, 0, 580, 40, kHidden},
      {cn::MarkerUpButton, m, K::ImageButton, 90, 5, 25, 25},
      {cn::MarkerDownButton, m, K::ImageButton, 115, 5, 25, 25},
      {cn::InsertBeforeOption, m, K::Option, 160, 8, 80, 20, kShown, "NEU davor"},
      {cn::InsertAfterOption, m, K::Option, 240, 8, 80, 20, kShown, "NEU danach"},
      {cn::EditMarkedObjectButton, m, K::ImageButton, 340, 5, 50, 26},
      {cn::RemoveMarkedObjectButton, m, K::ImageButton, 390, 5, 50, 26},

      {pb, cn::OptionBar, K::Container, 0, 0, 610, 40, kHidden},
      {cn::KeepAspectCheck, pb, K::CheckBox, 30, 15, 180, 20, kShown, "Seitenverhältnis beibehalten"},
      {cn::PictureFileField, pb, K::TextField, 210, 15, 250, 20, kShown, ""},
      {cn::LoadBoxPictureButton, pb, K::Button, 460, 12, 120, 26, kShown, "Bild laden"},

      {tb, cn::OptionBar, K::Container, 0, 0, 580, 40, kHidden},
      {cn::TextAngleSpin, tb, K::Spin, 85, 10, 55, 19, kShown, "0"},
      {cn::TextFontButton, tb, K::Button, 145, 5, 140, 30, kShown, "Schriftart"},
      {cn::TextColourButton, tb, K::ImageButton, 290, 16, 140, 20},
      {cn::NewTextBoxButton, tb, K::Button, 435, 5, 140, 30, kShown, "N E U"},

      // The inner container is hidden, the close button beside it is not.
      {cn::ObjectFillPanel, cn::OptionBar, K::Container, 0, 0, 580, 40, kHidden},
      {f, cn::ObjectFillPanel, K::Container, 0, 0, 480, 40, kHidden},
      {cn::CloseObjectButton, cn::ObjectFillPanel, K::Button, 485, 14, 90, 25, kShown, "Objekt schließen"},
      {cn::FillKindCombo, f, K::ComboBox, 10, 15, 115, 25, kShown, "KEINE"},
      {cn::FillColourButton, f, K::ImageButton, 130, 14, 25, 25, kHidden},
      {cn::FillPictureButton, f, K::Button, 130, 14, 100, 25, kHidden, "Bild laden"},
      {cn::DeformationCombo, f, K::ComboBox, 232, 14, 123, 25, kShown, "KEINE"},
      {cn::DeformationSpinX, f, K::Spin, 355, 14, 60, 25, kHidden, "0"},
      {cn::DeformationSpinY, f, K::Spin, 420, 14, 60, 25, kHidden, "0"},

      {k, cn::OptionBar, K::Container, 0, 0, 820, 40, kHidden},
      {cn::ObjectKindCombo, k, K::ComboBox, 115, 5, 315, 25, kShown, "einzelne Linie/einzelner Vektor"},
      {cn::DeleteObjectButton, k, K::ImageButton, 435, 5, 70, 26, kHidden},
      {cn::EditFoundObjectButton, k, K::ImageButton, 505, 5, 70, 26, kHidden},
      {cn::NextHitButton, k, K::Button, 575, 5, 100, 26, kHidden, "nächster TREFFER"},
      {cn::DeleteTextButton, k, K::ImageButton, 435, 5, 70, 26, kHidden},
      {cn::DeleteKindButton, k, K::Button, 435, 5, 140, 30, kHidden, "Löschen ausführen"},
      {cn::WindowButton, k, K::Button, 675, 5, 70, 26, kHidden, "Fenster"},
      {cn::DoorButton, k, K::Button, 745, 5, 70, 26, kHidden, "Tür"},
      {cn::RoofWindowButton, k, K::Button, 675, 5, 70, 26, kHidden, "Dachfenster"},
      {cn::ChimneyButton, k, K::Button, 745, 5, 70, 26, kHidden, "Kamin"},
      {cn::TurnOverMoneyButton, k, K::Button, 645, 5, 70, 26, kHidden, "Wenden"},
      {cn::ExchangeMoneyButton, k, K::Button, 715, 5, 70, 26, kHidden, "Wechseln"},
  };
  // Widths have to add up when a row is changed: the second deformation spin ends at 420 + 60 =
  // 480, exactly the width of the inner fill container, and the close button beside it starts at
  // 485.
  expectControls(table);

  const ExpectedFreeLabel labels[] = {
      {m, "        Marker:", 10, 8, 80, 18}, {tb, "Text drehen:", 5, 15, 80, 20},
      {tb, "Schriftfarbe", 290, 0, 140, 18}, {f, "Hintergrundfüllung", 10, 0, 115, 15},
      {f, "Verformung", 232, 0, 123, 15},    {k, "Objektart auswählen", 0, 10, 115, 20},
  };
  // These labels have no control number in the table, so parent, text and place are all there is
  // to describe them. The blanks in front of "Marker:" are part of the text.
  expectFreeLabels(labels);

  // Both picture columns hold the same number in each row. The marker buttons are no mirrored
  // pair: up has ArrowUp, down has InsertMarkerDown. Hammer and DeleteText each serve two buttons,
  // so a new picture for one of those numbers changes both.
  const ExpectedPictures pictures[] = {
      {cn::FirstStepButton, img::FirstStep, img::FirstStep},
      {cn::PreviousStepButton, img::Back, img::Back},
      {cn::NextStepButton, img::Forward, img::Forward},
      {cn::LastStepButton, img::LastStep, img::LastStep},
      {cn::MarkerUpButton, img::ArrowUp, img::ArrowUp},
      {cn::MarkerDownButton, img::InsertMarkerDown, img::InsertMarkerDown},
      {cn::EditMarkedObjectButton, img::Hammer, img::Hammer},
      {cn::RemoveMarkedObjectButton, img::DeleteText, img::DeleteText},
      {cn::TextColourButton, img::TextColourSwatch, img::TextColourSwatch},
      {cn::FillColourButton, img::FillColourSwatch, img::FillColourSwatch},
      {cn::DeleteObjectButton, img::DeleteObject, img::DeleteObject},
      {cn::EditFoundObjectButton, img::Hammer, img::Hammer},
      {cn::DeleteTextButton, img::DeleteText, img::DeleteText},
  };
  expectPictures(pictures);
}

TEST_F(OptionPanelsTest, ObjectControlsStartWithTheirSettings) {
  build();
  // The four step buttons start disabled, while the button that cuts back to a step is enabled
  // from the start. Code that begins a replay has to enable the four itself.
  for (const int step :
       {cn::FirstStepButton, cn::PreviousStepButton, cn::NextStepButton, cn::LastStepButton}) {
    EXPECT_TRUE(runtime::IsControlDisabled(step)) << step;
  }
  EXPECT_FALSE(runtime::IsControlDisabled(cn::CutBackToStepButton));
  // For an option or a check box the value is 1 or 0; for a combo box it is the index of the
  // chosen item.
  struct State {
    int Number;
    qint64 Value;
  };
  // The two insert options are alternatives, so exactly one of them starts set, the one for
  // inserting after the marker. Index 0 in the fill and deformation combos is "KEINE", which
  // agrees with their colour, picture and spin controls starting hidden.
  const State states[] = {
      {cn::InsertAfterOption, 1}, {cn::InsertBeforeOption, 0}, {cn::KeepAspectCheck, 1},
      {cn::FillKindCombo, 0},     {cn::DeformationCombo, 0},   {cn::ObjectKindCombo, 0},
  };
  for (const State &e : states) {
    EXPECT_EQ(runtime::GetControlState(e.Number), e.Value) << "state of " << e.Number;
  }
  EXPECT_EQ(runtime::GetControlColour(cn::ObjectKindCombo, runtime::ColourText), 0x0000FF);
  EXPECT_EQ(runtime::GetControlColour(cn::TextFontButton, runtime::ColourText), 0x000000);
  EXPECT_TRUE(runtime::GetControlHandle(cn::ObjectKindCombo)->font().bold());
  // Only the font family is compared; a different size would pass here.
  EXPECT_EQ(runtime::GetControlHandle(cn::TextFontButton)->font().family(),
            runtime::GetFontHandle(shell::FontNumbers::CourierNew7)->family());

  // The picture field can only be filled by the program.
  const auto *pictureField = qobject_cast<const QLineEdit *>(runtime::GetControlHandle(cn::PictureFileField));
  // The cast gives null if the control is some other widget, so the test stops here before the
  // pointer is used.
  ASSERT_NE(pictureField, nullptr);
  EXPECT_TRUE(pictureField->isReadOnly());

  // The order counts as much as the words, since the state of a combo box is an index: 2 means
  // "Grafik" here and "Spiegeln vertikal" in the deformations.
  const QStringList fills = {"KEINE", "Farbe", "Grafik", "Liniengradient", "Kreisgradient"};
  const QStringList deformations = {"KEINE",     "Spiegeln horizontal", "Spiegeln vertikal",
                                    "Skalieren", "Verzerren",           "Drehen"};
  for (const auto &[combo, items] :
       {std::pair{cn::FillKindCombo, fills}, {cn::DeformationCombo, deformations}}) {
    // Stops the test on a wrong count, so the loop never asks for an item beyond the end. The
    // equal count also catches extra items that the loop would not reach.
    ASSERT_EQ(runtime::CountControlItems(combo), items.size());
    for (int i = 0; i < items.size(); ++i) {
      EXPECT_EQ(runtime::GetControlItemText(combo, i), items[i]) << combo << " item " << i;
    }
  }
}

// The deletion of all objects of a kind goes by the index of the item chosen: the 25
// items keep their order, and the single-object items and the money box show pictures.
TEST_F(OptionPanelsTest, ObjectKindComboListsTheKindsInOrderWithTheirPictures) {
  build();
  struct Item {
    const char *Text;
    int Picture; // 0: none
  };
  // Counting from 0, "alle Hilfslinien" is item 7 and "einzelne Geldbox" item 21, which stands
  // after "alle Geldboxen" and not with the other single objects. Putting it at their end would
  // make it item 7 and move the "alle" items up by one, so that a choice would delete a different
  // kind.
  const Item items[] = {
      {"einzelne Linie/einzelner Vektor", img::LineHorizontal},
      {"einzelne Textbox", img::TextBox},
      {"einzelne Bemaßung", img::Dimension},
      {"einzelne Aufgabenbox", img::TaskBox},
      {"einzelne Ergebnisbox", img::ResultBox},
      {"einzelne Actionbox", img::ActionBox},
      {"einzelne Bildbox", img::PictureBox},
      {"alle Hilfslinien", 0},
      {"alle dünnen Linien", 0},
      {"alle Volllinien", 0},
      {"alle Strichlinien", 0},
      {"alle Strichpunktlinien", 0},
      {"alle Strichzweipunktlinien", 0},
      {"alle Linien mit einstellbarer Dicke", 0},
      {"alle Masslinien", 0},
      {"alle Textfelder", 0},
      {"alle Aufgaben/Formeln", 0},
      {"alle Ergebnissboxen", 0},
      {"alle Actionboxen", 0},
      {"alle Bilder", 0},
      {"alle Geldboxen", 0},
      {"einzelne Geldbox", img::Money},
      {"alle Füllfarben", 0},
      {"Holzwand", 0},
      {"Dachtraufe", 0},
  };
  // The widget itself is needed because the icons are read from the combo box, while count and
  // texts come through the runtime calls.
  const auto *combo = qobject_cast<const QComboBox *>(runtime::GetControlHandle(cn::ObjectKindCombo));
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(runtime::CountControlItems(cn::ObjectKindCombo), static_cast<int>(std::size(items)));
  for (int i = 0; i < static_cast<int>(std::size(items)); ++i) {
    SCOPED_TRACE(testing::Message() << "item " << i);
    // The expected texts are char literals with umlauts, such as "alle dünnen Linien", so they are
    // decoded as UTF-8 before the comparison.
    EXPECT_EQ(runtime::GetControlItemText(cn::ObjectKindCombo, i), QString::fromUtf8(items[i].Text));
    const QIcon icon = combo->itemIcon(i);
    // Works in both directions: an item with picture 0 must have no icon, and one with a number
    // must have one. Stopping here keeps the pixel check below from reading an empty image.
    ASSERT_EQ(icon.isNull(), items[i].Picture == 0);
    if (items[i].Picture != 0) {
      const QImage shown = icon.pixmap(kPictureSize).toImage();
      // One pixel in the middle stands for the whole picture. It is compared with the colour the
      // fixture gives for that picture number, so a picture mixed up with one of another colour is
      // noticed.
      EXPECT_EQ(shown.pixelColor(kPictureSize / 2, kPictureSize / 2), PictureColour(items[i].Picture));
    }
  }
}

// Tips come in three forms in this table: text with a title, a number in place of both, as for the
// four step buttons, and a row with the control alone, which expects no tip at all.
TEST_F(OptionPanelsTest, ObjectControlsCarryTheirToolTips) {
  build();
  // Members left out of a row are zero or null by the rules of aggregate initialisation. That is
  // what makes a row with only a control number mean "no tip", so giving such a button a tip also
  // means filling in its row.
  const ExpectedTip tips[] = {
      {cn::FirstStepButton, nullptr, nullptr, 23},
      {cn::PreviousStepButton, nullptr, nullptr, 24},
      {cn::NextStepButton, nullptr, nullptr, 25},
      {cn::LastStepButton, nullptr, nullptr, 26},
      {cn::MarkerUpButton, "Aktivierungsmarker nach oben bewegen", "Aktivierungsmarker"},
      {cn::MarkerDownButton, "Einfügemarker nach unten bewegen", "Einfügemarker"},
      {cn::InsertBeforeOption, "Fügt ein neues Objekt vor dem Marker ein", "Einfügen davor"},
      {cn::InsertAfterOption, "Fügt ein neues Objekt nach dem Marker ein", "Einfügen danach"},
      {cn::EditMarkedObjectButton, "Es wird in Objektmodus geschaltet.", "Objekt bearbeiten"},
      {cn::RemoveMarkedObjectButton, "Das Objekt wird entfernt.", "Objekt entfernen"},
      {cn::TextAngleSpin, "Text um ...° drehen.", "Textbox"},
      {cn::TextFontButton, "Schriftart und -größe ändern.", "Textbox"},
      {cn::TextColourButton, "Schriftfarbe ändern.", "Textbox"},
      {cn::NewTextBoxButton, "Eine neue Textbox erstellen.", "Textbox"},
      {cn::FillKindCombo, "Hier kann eine Hintergrundfüllung ausgewählt werden.", "Objektfüllung"},
      {cn::FillColourButton, "Füllfarbe auswählen", "Füllfarbe"},
      {cn::DeformationCombo, "Hier kann das Objekt gespiegelt, skaliert, verzerrt oder gedreht werden.",
       "Verformung"},
      {cn::ObjectKindCombo, "Hier kann eine ganze Gruppe von Objekten auf einmal gelöscht werden.",
       "Objekte löschen"},
      {cn::DeleteObjectButton, "Das Objekt wird entfernt.", "Objekt löschen"},
      {cn::EditFoundObjectButton, "Es wird in Objektmodus geschaltet.", "Objekt bearbeiten"},
      {cn::NextHitButton, "Falls ein nichtgewünschtes Objekt aktiviert ist, dann hier klicken.",
       "Weitersuchen"},
      {cn::DeleteTextButton, "Der Text wird entfernt.", "Text löschen"},
      {cn::WindowButton, "Ein Fenster einfügen", "Fenster"},
      {cn::DoorButton, "Eine Tür einfügen", "Tür"},
      {cn::RoofWindowButton, "Ein Dachfenster einfügen", "Dachfenster"},
      {cn::ChimneyButton, "Einen Kamin einfügen", "Kamin"},
      {cn::TurnOverMoneyButton, "Die andere Seite der Münze/Note wird angezeigt.", "Andere Seite anzeigen"},
      {cn::ExchangeMoneyButton, "Die Münze/Note wird gewechselt", "Geld wechseln"},
      // Without a tool tip
      {cn::CutBackToStepButton},
      {cn::KeepAspectCheck},
      {cn::LoadBoxPictureButton},
      {cn::FillPictureButton},
      {cn::DeleteKindButton},
      {cn::CloseObjectButton},
  };
  expectToolTips(tips);
}

} // namespace
