// The pages of the text and picture tools and of the result, task and money boxes.
#include "help/page_table.h"

#include <array>

namespace help {

using namespace lines;

namespace {

// Shared by the pages of the text box and the picture box, so a change of wording shows on both.
// As a plain string it becomes running text in a span, and its umlauts are turned into entities on
// writing.
const char *const kResizeAtRedRectangle = "Stelle den Mauszeiger auf das rote Rechteck, halte die Maustaste "
                                          "gedrückt und bewege die Maus in die gewünschte Richtung.";
// Also shared by these two pages; the result and task boxes are moved differently and use
// MoveTheTask.
const char *const kMoveAtBlueFrame =
    "Stelle den Mauszeiger auf den blauen Rahmen, halte die Maustaste gedrückt "
    "und bewege die Maus in die gewünschte Richtung.";

// "Bewegen der Aufgabe." and its sentence, split over two lines.
std::vector<PageLine> MoveTheTask() {
  // OpenText closes its font element without a break, so the second line goes on with the same
  // sentence; the blank at its start separates "gedrückt" from "und". The result is a list of
  // lines, which Joined can place between other parts.
  return {
      BoldText("Bewegen der Aufgabe."),
      OpenText({"Stelle den Mauszeiger auf die Aufgabe und halte die linke Maustaste gedrückt"}),
      Text({" und bringe die Aufgabe an die gewünschte Stelle."}),
  };
}

// The two lines written with Line and raw markup switch bold on and off around a picture, which
// the ready-made forms do not offer; the tags opened there are closed within the same line. The
// link back is built by hand in the small Info size and has no break after it, because
// ContentsLinkMenu starts with two. PageIcon gets true here so that its line also ends the
// paragraph.
HelpPage FullPageText() {
  return {"fulltext.html",
          "Fliesstext",
          {
              PageIcon(Ico("SText.ico"), true),
              Info("Du befindest dich auf der Infoseite: ganzseitiger Text"),
              Line({M("<h2>"), "Ganzseitiger Text", M("</h2><br>")}),
              Line({Img(Shot("Fulltext.png")), M("<br><br>")}),
              BoldText("Allgemeines zur Bedienung"),
              BreakText({"Am Ende der Zeile springt der Text nicht von selbst in die nächste Zeile.",
                         M("<br>"), "In die nächste Zeile kommst du mit der [Entertaste]."}),
              Text({"Mit den [Pfeil]-Tasten bewegst du dich im Textbereich. Das geht nur, solange dort Text "
                    "steht."}),
              Text({"Mit der Taste [BACK SPACE] löschst du Text."}),
              Line({M("<br><font size=\"3\"><b>"),
                    "Bei den Schreiblinienblättern 1 bis 4 sieht die Werkzeugleiste   ", M("</b>"),
                    Img(Shot("Bedien_VA.png")), M("<br><b>"), "so aus.", M("</b><br></font>")}),
              Text({"Mit den Knöpfen [Schrift] wechselst du zwischen der VA-Schreibschrift und der "
                    "Druckschrift."}),
              Line({Img(Shot("Schrift_VA.png")), M("<br>")}),
              Line({Img(Shot("Schrift_Block.png")), M("<br><br>")}),
              Line({M("<br>"),
                    FontLink("werkzeug.html", FontSize::Info, "ZURÜCK in den Infobereich: Werkzeugleisten")}),
              ContentsLinkMenu(),
          }};
}

// Follows the pattern of PictureBox: general notes, resizing, moving, control bar, links. The
// blanks after the label of the control bar are part of the text and stand between it and the
// picture.
HelpPage TextBox() {
  return {
      "textbox.html",
      "Textbox",
      {
          PageIcon(Ico("InfoReq.ico")),
          Info("Du befindest dich auf der Infoseite: Textbox"),
          Heading("Arbeiten mit der Textbox"),
          Picture(Shot("Textbox.png")),
          BoldText("Allgemeines"),
          Text({"Schriftart, Schriftgröße und Farbe kannst du frei wählen. Allerdings funktioniert nicht "
                "jede Schriftart ohne Probleme."}),
          Text({"Du kannst immer nur eine Schriftart, eine Schriftgröße und eine Farbe zugleich verwenden."}),
          BoldText("Größe der Textbox ändern"),
          Text({kResizeAtRedRectangle}),
          BoldText("Textbox bewegen"),
          Text({kMoveAtBlueFrame}),
          Alternatively(
              "kannst du die Textbox auch direkt mit den Pfeiltasten im Fenster \"Objektsteuerung\" "
              "bewegen."),
          ControlBar("Bedienelemente: Textbox ...   ", Shot("Bedien_Textbox.png")),
          BackLinkTool(),
          ContentsLinkTool(),
      }};
}

// Apart from the general notes and the extra text on the aspect ratio, this runs parallel to
// TextBox, so a change in how boxes are handled usually concerns both pages. Neighbouring string
// literals are joined by the compiler, so a blank at a seam has to be inside one of them.
HelpPage PictureBox() {
  return {"bildbox.html",
          "Bildbox",
          {
              PageIcon(Ico("FolBilder.ico")),
              Info("Du befindest dich auf der Infoseite: Bildbox"),
              Heading("Arbeiten mit der Bildbox"),
              Picture(Shot("Bildbox.png")),
              BoldText("Allgemeines"),
              Text({"Du kannst die Größe von Bildern frei ändern und sie frei platzieren."}),
              Text({"Bilder verdecken nie andere Objekte, sondern nur andere Bilder."}),
              BoldText("Größe der Bildbox ändern"),
              Text({kResizeAtRedRectangle}),
              BoldText("Bildbox bewegen"),
              Text({kMoveAtBlueFrame}),
              Alternatively(
                  "kannst du die Bildbox auch direkt mit den Pfeiltasten im Fenster \"Objektsteuerung\" "
                  "bewegen."),
              ControlBar("Bedienelemente: Bildbox ...   ", Shot("Bedien_Bildbox.png")),
              Text({"Ist das Häkchen bei \"Seitenverhältnis beibehalten\" gesetzt, behält das Bild beim "
                    "Ändern der "
                    "Größe seine Form. Sonst wird das Bild in die Box eingepasst."}),
              BackLinkTool(),
              ContentsLinkTool(),
          }};
}

// The body is joined from three parts because MoveTheTask returns several lines, and a braced list
// of lines has no place for a whole list as one element. The heading is put together from markup
// and text instead of using Heading, since its second half has a yellow background of its own.
HelpPage ResultBox() {
  return {
      "ergebnisbox.html", "Ergebnisbox",
      Joined({
          {
              PageIcon(Ico("Ebox.ico")),
              Info("Du befindest dich auf der Infoseite: Ergebnisbox"),
              Line({M("<h2>"), "Ergebnissbox ", M("<i style=\"background-color:#FFFF00\">"), "mit Lösungsweg",
                    M("</i></h2><br>")}),
              Text({"Hinter dem Bild der Ergebnissbox wird ein roter Balken angezeigt. Er zeigt dir die "
                    "Position."}),
              BoldText("Erlaubte Zeichen"),
              Text({"( ) + - x : 0 1 2 3 4 5 6 7 8 9"}),
              Text({"Das Malzeichen tippst du mit der Taste \"x\"."}),
              Text({"Das Geteiltzeichen tippst du mit der Taste \":\"."}),
              Paragraph({"Hast du die ", Warn("Aufgabe "), "eingetippt,  ",
                         Img(Shot("Ergebnissbox_Eingabe.png")),
                         " schließt du sie mit dem \"=\"-Zeichen ab."}),
              Paragraph({"Das ", Warn("Ergebniss "), Img(Shot("Ergebnissbox_Ergebniss.png")),
                         " wird sofort angehängt."}),
              Paragraph({"Willst du wissen, wie die Aufgabe ", Warn("gelöst "), "wurde, dann klicke auf ",
                         Img(Shot("Ergebnissbox_Btn_Loesungsweg.png")), ". Der Lösungsweg wird angezeigt."}),
              ShortPicture(Shot("Loesungsbox.png")),
          },
          MoveTheTask(),
          {
              BackLinkTool(),
              ContentsLinkTool(),
          },
      })};
}

// One control element of the task box: its button, what it writes, an example.
struct TaskBoxElement {
  // File name for Shot, as is `example`. The upper-case ".PNG" is part of the name and matters
  // where file names are case-sensitive.
  const char *button;
  // Ends with a colon, because the example picture follows directly after it.
  const char *writes;
  const char *example;
  // Must not be null, as its first character is read to tell whether there is a hint.
  const char *hint; // empty when the line has none
};

// The page shows the elements in this order. The first entry has an empty hint, so its line ends
// right after the example picture.
constexpr std::array<TaskBoxElement, 6> kTaskBoxElements{{
    {"Bedien_Aufbox_1K.PNG",
     "schreibt ein Zeichen genau in die Mitte eines Kästchens:", "Bedien_Aufbox_1K_Beispiel.PNG", ""},
    {"Bedien_Aufbox_2K.PNG", "schreibt bis zu zwei Zeichen in ein Kästchen:", "Bedien_Aufbox_2K_Beispiel.PNG",
     "Das passt zum Beispiel für zweistellige Brüche."},
    {"Bedien_Aufbox_3K.PNG", "schreibt bis zu drei Zeichen in ein Kästchen:", "Bedien_Aufbox_3K_Beispiel.PNG",
     "Das passt zum Beispiel für Hochzahlen."},
    {"Bedien_Aufbox_OL.PNG",
     "schreibt ein Zeichen in zwei Kästchen übereinander, beginnend in der ersten Zeile:",
     "Bedien_Aufbox_OL_Beispiel.PNG", "Das passt zum Beispiel für eine ganze Zahl mit einem Bruch."},
    {"Bedien_Aufbox_UL.PNG",
     "schreibt ein Zeichen in zwei Kästchen übereinander, beginnend in der zweiten Zeile:",
     "Bedien_Aufbox_UL_Beispiel.PNG", "Das passt zum Beispiel für eine ganze Zahl mit einem Bruch."},
    {"Bedien_Aufbox_L.PNG", "schreibt zwei Linienzeichen in jedes Kästchen:", "Bedien_Aufbox_L_Beispiel.PNG",
     "Das passt zum Beispiel für lange Bruchstriche."},
}};

// The line is put together in up to three steps, and its font element is opened in the first and
// closed in the last, so the end must be appended whether or not there is a hint. A picture counts
// three pieces: the first step gives 9, the hint adds 2 and the end 1, which makes 12 pieces, or
// 10 for the entry without a hint.
PageLine TaskBoxElementLine(const TaskBoxElement &element) {
  PageLine line = Line(
      {M("<font size=\"3\">"), Img(Shot(element.button)), " ", element.writes, Img(Shot(element.example))});
  // Testing here also leaves out the separating blank, which would otherwise trail behind the
  // picture.
  if (*element.hint != '\0') {
    const PageLine hint = Line({" ", element.hint});
    line.insert(line.end(), hint.begin(), hint.end());
  }
  // The two breaks stand before the closing tag, as in the lines that Paragraph makes, so the
  // elements are spaced like paragraphs.
  const PageLine end = Line({M("<br><br></font>")});
  line.insert(line.end(), end.begin(), end.end());
  return line;
}

// `blanks` separates "Eingabe:" from the keys and is passed as text, so the caller sets the gap:
// one blank for the first button of the example, two for the others. `keys` is shown as it is,
// with its square brackets.
PageLine InputLine(const char *button, const char *blanks, const char *keys) {
  return Line({M("<font size=\"3\">"), "Klick auf ", Img(Shot(button)), " Eingabe:", blanks, keys,
               M("<br><br></font>")});
}

// The body has five parts: the introduction, the control elements, the worked example, the lines
// on moving the task and the links. The example uses buttons that the elements part explains, so
// it has to come after it.
HelpPage TaskBox() {
  // Made before the return, since a braced list cannot hold a loop; Joined then puts these lines
  // between the introduction and the example. A new entry in kTaskBoxElements therefore shows up
  // on the page without a change here.
  std::vector<PageLine> elements;
  for (const TaskBoxElement &element : kTaskBoxElements) {
    elements.push_back(TaskBoxElementLine(element));
  }
  return {
      "aufgabenbox.html", "Aufgabenbox",
      Joined({
          {
              PageIcon(Ico("Rechenbox_.ico")),
              Info("Du befindest dich auf der Infoseite: Aufgabenbox"),
              Line({M("<h2>"), "Aufgabenbox", M("</h2><br>")}),
              ShortPicture(Shot("Aufgabenbox.png")),
              BreakText(
                  {"Die Aufgabenbox dient nur zum Eingeben von Texten, Formeln, Brüchen und Ähnlichem."}),
              Text(
                  {"Hinter dem Platzhalter der Aufgabenbox wird ein roter Balken angezeigt. Er zeigt dir die "
                   "Position."}),
              Line({M("<br><font size=\"3\"><b>"), "Erlaubte Zeichen", M("</b><br></font>")}),
              Paragraph(
                  {"Alle Zeichen sind erlaubt, auch die Sonderzeichen, die du mit einem Klick der rechten "
                   "Maustaste bekommst."}),
              BoldText("Funktionsweise"),
              Text({"Jedes Bedienelement beginnt immer am Anfang der Aufgabenbox."}),
              Paragraph({"Jedes Bedienelement steht für sich und wird von den anderen Funktionen nicht "
                         "beeinflusst."}),
              BoldText("Allgemeines zur Bedienung"),
              Text({"Eine neue Zeile fügst du mit der Taste [ENTER] ein."}),
              Text({"Abstand zwischen Zeichen fügst du mit der Taste [Leerzeichen] ein."}),
              Text({"In der Aufgabenbox bewegst du dich mit den [Pfeil]-Tasten. "}),
              Text({"Zeichen löschst du mit der Taste [BACK SPACE]."}),
              Text({"Wenn du das Bedienelement wechselst, werden die Zeichen der aktuellen Funktion blau "
                    "angezeigt und alle anderen Zeichen grau. "}),
              Line({M("<br><font size=\"3\"><b>"), "Bedienelemente: Aufgabenbox   ", M("</b>"),
                    Img(Shot("Aufgabenbox_Bedienelemente.png")), M("<br><br></font>")}),
          },
          elements,
          {
              BoldText("Beispiel"),
              Line({M("<font size=\"3\">"), "Zwei Drittel plus zwölf Achtel", M("</font><br>")}),
              InputLine("Bedien_Aufbox_1K.PNG", " ",
                        "[2], [Enter], [3], [Leerzeichen], [Leerzeichen], [Leerzeichen], [8]"),
              InputLine("Bedien_Aufbox_2K.PNG", "  ",
                        "[Leerzeichen], [Leerzeichen], [Leerzeichen], [Leerzeichen], [1], [2]"),
              InputLine("Bedien_Aufbox_OL.PNG", "  ", "[-], [+], [-], [=]"),
              Paragraph({"So sieht die Aufgabe jetzt aus: ", Img(Shot("Aufgabenbox_Aufgabe.PNG"))}),
          },
          MoveTheTask(),
          {
              BackLinkTool(),
              ContentsLinkTool(),
          },
      })};
}

// One more than the default of ClickLine. It is used for the three buttons that turn, change and
// remove a box, so their pictures stand behind four blanks instead of three.
constexpr int kMoreBlanks = 4;

// The sections follow the order of work: insert, select, move, turn, change and remove. Selecting
// comes before the last four because the buttons they need are shown once a box is selected. The
// section titles use the size Huge, while the running text keeps the normal size. The capital "G"
// of the file name must match the writing order, since the page table looks names up with case.
HelpPage MoneyBox() {
  return {"Geldbox.html",
          "Geldbox",
          {
              PageIcon(Ico("EuroMinus.ico")),
              Info("Du befindest dich auf der Infoseite: Geldbox"),
              Heading("Arbeiten mit der Geldbox"),
              Picture(Shot("Geldbox_alle.png")),
              BoldText("Geld einfügen", FontSize::Huge),
              ClickLine(Shot("Geldbox_Euro.png"), "Ein Auswahlmenü öffnet sich."),
              Picture(Shot("Geldbox_Auswahlmenu.png")),
              Text({"Sobald du den gewünschten Wert gewählt hast, wird er in das Arbeitsblatt eingefügt."}),
              Text({"Stelle den Mauszeiger in die Geldbox und schiebe sie mit gedrückter Maustaste an die "
                    "gewünschte Stelle."}),
              ClickLine(Shot("Geldbox_Uebernehmen.png"), "Die Geldbox wird gespeichert."),
              Picture(Shot("Geldbox_50e.png")),
              BoldText("Auswahl einer Geldbox", FontSize::Huge),
              ClickLine(Shot("Geldbox_Radiergummi.png"),
                        "Wähle dann im Auswahlfeld, das sich öffnet, den Eintrag \"Geldbox\"."),
              Picture(Shot("Geldbox_Combo.png")),
              Text({"Klicke auf die gewünschte Geldbox. Wenn sie ausgewählt ist, wird sie rosa gefärbt."}),
              Picture(Shot("Geldbox_50e_Auswahl.png")),
              Text({"Sobald sie ausgewählt ist, werden weitere Knöpfe angezeigt."}),
              Picture(Shot("Geldbox_Schalter.png")),
              BoldText("Geldbox bewegen", FontSize::Huge),
              Text({"Stelle den Mauszeiger in die Geldbox, halte die Maustaste gedrückt und bewege die Maus "
                    "in die "
                    "gewünschte Richtung."}),
              Paragraph({"Speichere die neue Position mit einem Klick auf [Übernehmen] im "
                         "Objektsteuerungsfenster."}),
              BoldText("Inhalt der Geldbox wenden", FontSize::Huge),
              ClickLine(Shot("Geldbox_Wenden.png"), "Zeigt die Rückseite der Geldbox.", kMoreBlanks),
              Picture(Shot("Geldbox_50e-wenden.png")),
              BoldText("Inhalt der Geldbox wechseln", FontSize::Huge),
              ClickLine(
                  Shot("Geldbox_Wechseln.png"),
                  "Wechselt den Inhalt der Geldbox in Geld der nächstkleineren Art, also in kleinere Münzen "
                  "oder Scheine.",
                  kMoreBlanks),
              Picture(Shot("Geldbox_50e_gewechselt.png")),
              BoldText("Geldbox entfernen", FontSize::Huge),
              ClickLine(Shot("Geldbox_Delete.png"), "Entfernt die ausgewählte Geldbox.", kMoreBlanks),
              BackLinkTool(),
              ContentsLinkTool(),
          }};
}

} // namespace

// PageList moves the finished pages into the list, whereas a braced list of pages would copy their
// bodies. They are stored in the order of the arguments. A new box page has to be added here and
// to the writing order: missing here, its entry in the table would be empty; missing there, it
// would trip the assertion in BuildTable.
std::vector<HelpPage> BoxHelpPages() {
  return PageList(FullPageText(), TextBox(), PictureBox(), ResultBox(), TaskBox(), MoneyBox());
}

} // namespace help
