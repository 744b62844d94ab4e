// The panels of the step-through replay, the script marker, the picture box, the text box,
// the fill and deformation of objects, and the choice of objects by kind (with the buttons
// of the timber house and the money box).
#include "runtime/controls.h"
#include "shell/numbers.h"
#include "shell/option_panel_builders.h"
#include "shell/panel_table.h"

namespace shell::panels {

namespace {

namespace cn = ControlNumbers;
namespace img = ImageNumbers;
namespace fonts = FontNumbers;
using enum PanelKind;
using runtime::ToolTipInfo;

// Shared by the script marker, text box and object fill panels; the other builders here pass a
// place of their own.
constexpr Bounds kPanelPlace{0, 0, 580, 40};
constexpr int kChecked = 1;
constexpr int kSelected = 1;
// Item indexes count from 0, so a combo box with this state starts on the first entry of its
// table.
constexpr int kFirstItem = 0;
constexpr int kBlack = 0x000000;
// Colour values hold red in the lowest byte, the reverse of the usual web notation; 0xFF0000 would
// be blue here.
constexpr int kRed = 0x0000FF;

} // namespace

// Lays out four picture buttons for moving through the steps, then the buttons for cutting back
// and for ending the replay. The four start disabled, so code that starts a replay has to enable
// those that apply; the last two carry no such option.
void BuildStepReplayPanel() {
  // The array is filled anew on each call, so LangTip and LangCaption run when the panel is built
  // and not at program start. The other builders here hold their texts as literals.
  const PanelControl rows[] = {
      {cn::FirstStepButton,
       ImageButton,
       {0, 0, 25, 25},
       {},
       LangTip(23, ToolTipInfo),
       {.Picture = img::FirstStep, .Disabled = true}},
      {cn::PreviousStepButton,
       ImageButton,
       {30, 0, 75, 25},
       {},
       LangTip(24, ToolTipInfo),
       {.Picture = img::Back, .Disabled = true}},
      {cn::NextStepButton,
       ImageButton,
       {110, 0, 75, 25},
       {},
       LangTip(25, ToolTipInfo),
       {.Picture = img::Forward, .Disabled = true}},
      {cn::LastStepButton,
       ImageButton,
       {190, 0, 25, 25},
       {},
       LangTip(26, ToolTipInfo),
       {.Picture = img::LastStep, .Disabled = true}},
      {cn::CutBackToStepButton, Button, {250, 0, 250, 25}, LangCaption(27)},
      {cn::EndReplayButton, Button, {500, 0, 60, 25}, LangCaption(28)},
  };
  // Begins 10 pixels further right than the shared place. The last button ends at 500 + 60 = 560,
  // inside the width of 580.
  constexpr Bounds kStepReplayPlace{10, 0, 580, 40};
  BuildPanel(cn::StepReplayPanel, kStepReplayPlace, rows);
}

// Lays out the two marker buttons, the choice of where a new object goes, and the edit and remove
// buttons for the marked object. Only InsertAfterOption starts with kSelected, so insertion begins
// as "after the marker"; giving the state to InsertBeforeOption as well would leave the start
// choice unclear.
void BuildScriptMarkerPanel() {
  const PanelControl rows[] = {
      {runtime::kAnyNumber, Label, {10, 8, 80, 18}, "        Marker:"},
      {cn::MarkerUpButton,
       ImageButton,
       {90, 5, 25, 25},
       {},
       {"Aktivierungsmarker nach oben bewegen", "Aktivierungsmarker", img::ArrowUp},
       {.Picture = img::ArrowUp}},
      {cn::MarkerDownButton,
       ImageButton,
       {115, 5, 25, 25},
       {},
       {"Einfügemarker nach unten bewegen", "Einfügemarker", img::InsertMarkerDown},
       {.Picture = img::InsertMarkerDown}},
      {cn::InsertBeforeOption,
       Option,
       {160, 8, 80, 20},
       "NEU davor",
       {"Fügt ein neues Objekt vor dem Marker ein", "Einfügen davor", img::ArrowUp}},
      {cn::InsertAfterOption,
       Option,
       {240, 8, 80, 20},
       "NEU danach",
       {"Fügt ein neues Objekt nach dem Marker ein", "Einfügen danach", img::InsertMarkerDown},
       {.State = kSelected}},
      {cn::EditMarkedObjectButton,
       ImageButton,
       {340, 5, 50, 26},
       {},
       {"Es wird in Objektmodus geschaltet.", "Objekt bearbeiten", img::Hammer},
       {.Picture = img::Hammer}},
      {cn::RemoveMarkedObjectButton,
       ImageButton,
       {390, 5, 50, 26},
       {},
       {"Das Objekt wird entfernt.", "Objekt entfernen", img::DeleteText},
       {.Picture = img::DeleteText}},
  };
  BuildPanel(cn::ScriptMarkerPanel, kPanelPlace, rows);
}

// Joins three controls edge to edge: the check box ends at 30 + 180 = 210, where the file field
// starts, and the field ends at 210 + 250 = 460, where the button starts. Widening one means
// moving those to its right. The field is read-only, so the user cannot type a file name into it,
// and the aspect check starts ticked.
void BuildPictureBoxPanel() {
  const PanelControl rows[] = {
      {cn::KeepAspectCheck,
       CheckBox,
       {30, 15, 180, 20},
       "Seitenverhältnis beibehalten",
       {},
       {.State = kChecked}},
      {cn::PictureFileField, TextField, {210, 15, 250, 20}, "", {}, {.Flags = runtime::TextFieldReadOnly}},
      {cn::LoadBoxPictureButton, Button, {460, 12, 120, 26}, "Bild laden"},
  };
  // The button ends at 460 + 120 = 580, which leaves 30 pixels free at the right edge.
  constexpr Bounds kPictureBoxPlace{0, 0, 610, 40};
  BuildPanel(cn::PictureBoxPanel, kPictureBoxPlace, rows);
}

// Lays out the angle, font, colour and "new" controls for text boxes. The angle spin takes 0 to
// 360 with both ends allowed, so code reading it can meet 0 and 360 for the same direction.
void BuildTextBoxPanel() {
  // Title and icon are shared by the tool tips of all four controls that have one, so they change
  // together here.
  constexpr const char *kTitle = "Textbox";
  constexpr int kIcon = img::TextBox;
  const PanelControl rows[] = {
      {runtime::kAnyNumber, Label, {5, 15, 80, 20}, "Text drehen:", {}, {.Flags = runtime::LabelRight}},
      {cn::TextAngleSpin,
       Spin,
       {85, 10, 55, 19},
       "0",
       {"Text um ...° drehen.", kTitle, kIcon},
       {.Flags = runtime::SpinNumeric, .Minimum = 0, .Maximum = 360}},
      {cn::TextFontButton,
       Button,
       {145, 5, 140, 30},
       "Schriftart",
       {"Schriftart und -größe ändern.", kTitle, kIcon},
       {.TextColour = kBlack, .Font = fonts::CourierNew7}},
      {runtime::kAnyNumber, Label, {290, 0, 140, 18}, "Schriftfarbe", {}, {.Flags = runtime::LabelCentred}},
      {cn::TextColourButton,
       ImageButton,
       {290, 16, 140, 20},
       {},
       {"Schriftfarbe ändern.", kTitle, kIcon},
       {.Picture = img::TextColourSwatch}},
      {cn::NewTextBoxButton,
       Button,
       {435, 5, 140, 30},
       "N E U",
       {"Eine neue Textbox erstellen.", kTitle, kIcon}},
  };
  BuildPanel(cn::TextBoxPanel, kPanelPlace, rows);
}

// Builds two levels: an outer container holding the close button, and inside it a second container
// with the fill and deformation choices. With a container of their own, the choices can be hidden
// or shown as one without touching the close button. The outer container is made by hand because
// BuildPanel is used only for the inner one.
void BuildObjectFillPanel() {
  // The first entry means no fill. It is the start item, which is why the colour and picture
  // buttons below both start hidden.
  static constexpr ComboItem kFillKinds[] = {
      {"KEINE"}, {"Farbe"}, {"Grafik"}, {"Liniengradient"}, {"Kreisgradient"},
  };
  // The first entry means no deformation and is the start item, so both deformation spins start
  // hidden too.
  static constexpr ComboItem kDeformations[] = {
      {"KEINE"}, {"Spiegeln horizontal"}, {"Spiegeln vertikal"}, {"Skalieren"}, {"Verzerren"}, {"Drehen"},
  };
  // The colour button and the picture button share the corner 130, 14, so only one of them may be
  // visible at a time. The deformation combo ends at 232 + 123 = 355, exactly where the first spin
  // begins.
  const PanelControl choices[] = {
      {runtime::kAnyNumber,
       Label,
       {10, 0, 115, 15},
       "Hintergrundfüllung",
       {},
       {.Flags = runtime::LabelCentred}},
      {cn::FillKindCombo,
       ComboBox,
       {10, 15, 115, 25},
       {},
       {"Hier kann eine Hintergrundfüllung ausgewählt werden.", "Objektfüllung", ToolTipInfo},
       {.Items = kFillKinds, .State = kFirstItem}},
      {cn::FillColourButton,
       ImageButton,
       {130, 14, 25, 25},
       {},
       {"Füllfarbe auswählen", "Füllfarbe", img::FillColourSwatch},
       {.Picture = img::FillColourSwatch, .Hidden = true}},
      {cn::FillPictureButton, Button, {130, 14, 100, 25}, "Bild laden", {}, {.Hidden = true}},
      // The deformation list reaches to the spins: "Spiegeln horizontal" fits its field whole.
      {runtime::kAnyNumber, Label, {232, 0, 123, 15}, "Verformung", {}, {.Flags = runtime::LabelCentred}},
      {cn::DeformationCombo,
       ComboBox,
       {232, 14, 123, 25},
       {},
       {"Hier kann das Objekt gespiegelt, skaliert, verzerrt oder gedreht werden.", "Verformung",
        ToolTipInfo},
       {.Items = kDeformations, .State = kFirstItem}},
      {cn::DeformationSpinX,
       Spin,
       {355, 14, 60, 25},
       "0",
       {},
       {.Flags = runtime::SpinNumeric, .Minimum = 0, .Maximum = 200, .Hidden = true}},
      {cn::DeformationSpinY,
       Spin,
       {420, 14, 60, 25},
       "0",
       {},
       {.Flags = runtime::SpinNumeric, .Minimum = 0, .Maximum = 200, .Hidden = true}},
  };
  // Kept apart from the choices because it goes straight into the outer container. Its x of 485
  // lies just right of the inner container, which ends at 480.
  const PanelControl closing[] = {
      {cn::CloseObjectButton, Button, {485, 14, 90, 25}, "Objekt schließen"},
  };
  // A result of 0 means no container was made. Returning here, before BeginChildControls, keeps
  // the begin and end calls paired.
  if (runtime::CreateContainerControl(cn::ObjectFillPanel, kPanelPlace.X, kPanelPlace.Y, kPanelPlace.W,
                                      kPanelPlace.H) == 0) {
    return;
  }
  // From here to EndChildControls new controls become children of the outer panel, so the places
  // below count from its corner.
  runtime::BeginChildControls(cn::ObjectFillPanel);
  constexpr Bounds kChoicesPlace{0, 0, 480, 40};
  BuildPanel(cn::ObjectFillChoices, kChoicesPlace, choices);
  // The reach comes from the closing row alone, which is enough because that row lies to the right
  // of the choices. As placed, the button ends at 485 + 90 = 575, within the 580 of the panel.
  const int reach = CreatePanelControls(closing);
  runtime::EndChildControls();
  WidenToReach(cn::ObjectFillPanel, reach);
  // The outer panel did not go through BuildPanel, so its hidden start state is set here.
  runtime::SetControlHidden(cn::ObjectFillPanel, true);
}

// Lays out the object-kind list and the buttons that act on the kind or object found. An entry
// inserted in the middle of the list would shift the later indexes: "einzelne Geldbox" is 21 now
// and would become 22, so new entries belong at the end unless the tools change too.
void BuildObjectKindPanel() {
  // The object-kind tools read the index of the item chosen: the order is fixed.
  static constexpr ComboItem kObjectKinds[] = {
      {"einzelne Linie/einzelner Vektor", img::LineHorizontal},
      {"einzelne Textbox", img::TextBox},
      {"einzelne Bemaßung", img::Dimension},
      {"einzelne Aufgabenbox", img::TaskBox},
      {"einzelne Ergebnisbox", img::ResultBox},
      {"einzelne Actionbox", img::ActionBox},
      {"einzelne Bildbox", img::PictureBox},
      {"alle Hilfslinien"},
      {"alle dünnen Linien"},
      {"alle Volllinien"},
      {"alle Strichlinien"},
      {"alle Strichpunktlinien"},
      {"alle Strichzweipunktlinien"},
      {"alle Linien mit einstellbarer Dicke"},
      {"alle Masslinien"},
      {"alle Textfelder"},
      {"alle Aufgaben/Formeln"},
      {"alle Ergebnissboxen"},
      {"alle Actionboxen"},
      {"alle Bilder"},
      {"alle Geldboxen"},
      {"einzelne Geldbox", img::Money},
      {"alle Füllfarben"},
      {"Holzwand"},
      {"Dachtraufe"},
  };
  // Every button starts hidden, and several share a place, so code that shows one must hide its
  // rivals. DeleteKindButton covers 435 to 575, the same stretch as DeleteObjectButton and
  // EditFoundObjectButton together (70 + 70). The window and door buttons lie exactly under the
  // roof window and chimney buttons, and the two money buttons, from 645 to 785, also cross that
  // stretch.
  const PanelControl rows[] = {
      {runtime::kAnyNumber,
       Label,
       {0, 10, 115, 20},
       "Objektart auswählen",
       {},
       {.Flags = runtime::LabelRight}},
      {cn::ObjectKindCombo,
       ComboBox,
       {115, 5, 315, 25},
       {},
       {"Hier kann eine ganze Gruppe von Objekten auf einmal gelöscht werden.", "Objekte löschen",
        ToolTipInfo},
       {.Flags = runtime::ComboBoxPictures,
        .Items = kObjectKinds,
        .State = kFirstItem,
        .TextColour = kRed,
        .Font = fonts::ComicSans10Bold}},
      {cn::DeleteObjectButton,
       ImageButton,
       {435, 5, 70, 26},
       {},
       {"Das Objekt wird entfernt.", "Objekt löschen", img::DeleteObject},
       {.Picture = img::DeleteObject, .Hidden = true}},
      {cn::EditFoundObjectButton,
       ImageButton,
       {505, 5, 70, 26},
       {},
       {"Es wird in Objektmodus geschaltet.", "Objekt bearbeiten", img::Hammer},
       {.Picture = img::Hammer, .Hidden = true}},
      {cn::NextHitButton,
       Button,
       {575, 5, 100, 26},
       "nächster TREFFER",
       {"Falls ein nichtgewünschtes Objekt aktiviert ist, dann hier klicken.", "Weitersuchen",
        img::DeleteObject},
       {.Hidden = true}},
      {cn::DeleteTextButton,
       ImageButton,
       {435, 5, 70, 26},
       {},
       {"Der Text wird entfernt.", "Text löschen", img::DeleteText},
       {.Picture = img::DeleteText, .Hidden = true}},
      {cn::DeleteKindButton, Button, {435, 5, 140, 30}, "Löschen ausführen", {}, {.Hidden = true}},
      {cn::WindowButton,
       Button,
       {675, 5, 70, 26},
       "Fenster",
       {"Ein Fenster einfügen", "Fenster", ToolTipInfo},
       {.Hidden = true}},
      {cn::DoorButton,
       Button,
       {745, 5, 70, 26},
       "Tür",
       {"Eine Tür einfügen", "Tür", ToolTipInfo},
       {.Hidden = true}},
      {cn::RoofWindowButton,
       Button,
       {675, 5, 70, 26},
       "Dachfenster",
       {"Ein Dachfenster einfügen", "Dachfenster", ToolTipInfo},
       {.Hidden = true}},
      {cn::ChimneyButton,
       Button,
       {745, 5, 70, 26},
       "Kamin",
       {"Einen Kamin einfügen", "Kamin", ToolTipInfo},
       {.Hidden = true}},
      {cn::TurnOverMoneyButton,
       Button,
       {645, 5, 70, 26},
       "Wenden",
       {"Die andere Seite der Münze/Note wird angezeigt.", "Andere Seite anzeigen", ToolTipInfo},
       {.Hidden = true}},
      {cn::ExchangeMoneyButton,
       Button,
       {715, 5, 70, 26},
       "Wechseln",
       {"Die Münze/Note wird gewechselt", "Geld wechseln", ToolTipInfo},
       {.Hidden = true}},
  };
  // Wider than the shared place because the rightmost buttons, door and chimney, end at 745 + 70 =
  // 815.
  constexpr Bounds kObjectKindPlace{0, 0, 820, 40};
  BuildPanel(cn::ObjectKindPanel, kObjectKindPlace, rows);
}

} // namespace shell::panels
