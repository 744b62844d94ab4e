// The tool-bar legend and the pages of the controls that every tool bar carries.
#include "help/page_table.h"

namespace help {

using namespace lines;

namespace {

// One entry of the tool-bar legend: the button's picture and a link to its page.
PageLine LinkedTool(const QString &picture, const char *page, const char *text) {
  // Only the page name is read as Latin-1, which suits the ASCII file names used here. The text is
  // handed to Link as it is, since texts may hold umlauts that a Latin-1 reading of UTF-8 bytes
  // would garble. The page has to be spelled like the file name its target carries, as cursor.html
  // is in Cursor().
  return Line({Img(picture), M("<br>"), Link(QString::fromLatin1(page), {text}), M("<br><br>")});
}

// An entry whose tool has no page of its own.
PageLine PlainTool(const QString &picture, const char *text) {
  // The font tag opens before the text and closes after the two breaks, so both pieces have to
  // change together; left open, the size could run on into the entries below.
  return Line({Img(picture), M("<br><font size=\"3\">"), text, M("<br><br></font>")});
}

// Builds the legend from top to bottom: the common controls first, then one block for each of the
// three tool bars, opened by a Section call. An entry belongs to the heading above it, so moving a
// tool to another bar means moving its line. A picture doesn't identify a tool: Kurve.ico stands
// both for the 3-point curve (3punkt.html) and for connected curves in series
// (verbserienkurve.html).
HelpPage Toolbars() {
  return {
      "werkzeug.html",
      "Hilfe Werkzeug",
      {
          Info("Du befindest dich im Infobereich (Menü Werkzeugleisten)"),
          SpacedPicture(Shot("Werkzeugleiste.png")),
          Heading("Werkzeugleisten"),
          Text({"Die einzelnen Werkzeuge sind auf drei Werkzeugleisten verteilt."}),
          Text({"Die Bedienelemente unter \"Allgemein\" gibt es in jeder Werkzeugleiste."}),
          GreySection("Allgemein"),
          LinkedTool(Ico("cursor.ico"), "cursor.html", "  Ruheposition"),
          PlainTool(Ico("retour.ico"), "Aktion rückgängig"),
          PlainTool(Ico("vorwarts.ico"), "Aktion wiederherstellen"),
          LinkedTool(Ico("radiergummi.ico"), "radiergummi.html", "  Radiergummi"),
          LinkedTool(Ico("box.ico"), "farbauswahl.html", "  Farbauswahl"),
          LinkedTool(Shot("Linienauswahl.png"), "linienauswahl.html", "  Linienauswahl"),
          Section("Technisches Zeichnen"),
          LinkedTool(Ico("LinealBreit.ico"), "hilfslinien.html",
                     "  Zeichnen von geraden Hilfslinien mit dem Lineal"),
          LinkedTool(Ico("marker.ico"), "marker.html",
                     "  Zeichnen von geraden Linien mit Anfangs- und Endmarker"),
          LinkedTool(Ico("geooben.ico"), "geo.html", "  Zeichnen von Winkellinien mit dem Geodreieck"),
          LinkedTool(Ico("zirkel.ico"), "zirkel.html", "  Zeichnen von Kreisbögen mit dem Zirkel"),
          LinkedTool(Ico("bezier.ico"), "4punkt.html",
                     "  Zeichnen von gebogenen Linien mit dem 4-Punkt-Kurvenwerkzeug"),
          LinkedTool(Ico("Kurve.ico"), "3punkt.html",
                     "  Zeichnen von gebogenen Linien mit dem 3-Punkt-Kurvenwerkzeug"),
          LinkedTool(Ico("mass.ico"), "mass.html", "  Zeichnen von Masslinien"),
          Section("Schreiben und Rechnen"),
          LinkedTool(Ico("InfoReq.ico"), "textbox.html", "  Schreiben in einer Textbox"),
          LinkedTool(Ico("SText.ico"), "fulltext.html", "  Schreiben von ganzseitigem Text"),
          LinkedTool(Ico("Rechenbox_.ico"), "aufgabenbox.html",
                     "  Schreiben von Aufgaben, Formeln und Brüchen"),
          LinkedTool(Ico("Ebox.ico"), "ergebnisbox.html",
                     "  Eingeben einer Aufgabe, und ausrechnen lassen (mit Lösungsweg)."),
          LinkedTool(Ico("Brettolo-Rechner.ico"), "actionbox.html", "  Grundrechenarten live ausrechnen."),
          LinkedTool(Ico("EuroMinus.ico"), "Geldbox.html", "  Üben mit dem Euro."),
          Section("Malen"),
          LinkedTool(Ico("design.ico"), "fuellfarbe.html", "  geschlossene Objekte mit Farbe befüllen"),
          LinkedTool(Ico("Linie_Serie.ico"), "verblinieserie.html", "  verbundene Linien in Serie zeichnen"),
          // Separate lines in series have no page of their own; the page on connected line
          // series explains the same way of drawing.
          LinkedTool(Ico("Linie_Diag.ico"), "verblinieserie.html", "  getrennte Linien in Serie zeichnen"),
          LinkedTool(Ico("Kurve.ico"), "verbserienkurve.html",
                     "  verbundene gebogene Linien in Serie zeichnen"),
          LinkedTool(Ico("FolBilder.ico"), "bildbox.html", "  Bilder hinzufügen"),
          BackLinkMenu(),
          ContentsLinkMenu(),
      }};
}

// The closing links are written out here instead of coming from BackLinkMenu and ContentsLinkMenu,
// so renaming werkzeug.html or inhalt.html means changing them here as well. The list tags around
// the first link open and close within the same Line and have to stay balanced. Spaces next to
// coloured words sit in the neighbouring plain strings; without them "kannst du" and "NUR" would
// run together.
HelpPage Cursor() {
  return {
      "cursor.html",
      "Hilfe Cursor",
      {
          Info("Du befindest dich im Ruhemodus"),
          Heading("Ruhemodus/Aktion abbrechen"),
          Text({"Solange du ein Zeichenwerkzeug benutzt, kannst du ", Pink("NUR"),
                " Einträge aus diesen Menüs wählen:"}),
          Paragraph({"Ansicht, Hilfsmittel, Einstellungen und Info."}),
          Paragraph({"Alle anderen Menüs kannst du ", Pink("NUR"), " im ", Warn("Ruhemodus"), " benutzen."}),
          Paragraph({"Zum Zeichnen wählst du das gewünschte Zeichenwerkzeug aus."}),
          Paragraph({"In den ", Warn("Ruhemodus"),
                     " kommst du mit einem Klick auf den Knopf mit diesem Bild: ", Img(Ico("cursor.ico"))}),
          Line({M("<font size=\"2\"><br>"), Bold({"Was möchtest du als nächstes tun?"}), M("<br></font>")}),
          Line(
              {M("<br><ul><li>"), Link("werkzeug.html", {"Rechnen, zeichnen oder malen?"}), M("</li></ul>")}),
          Line({M("<br><br>"), FontLink("inhalt.html", FontSize::Info, "Inhaltsverzeichnis"), M("<br><br>")}),
      }};
}

// Follows the order in which the eraser is used: choose the object type, click an object, see it
// turn magenta, then pick one of three buttons. The warning has to stay directly below the hammer
// button's text, because it concerns that button alone: the object is already deleted when editing
// begins. Long sentences are split into adjacent literals, which C++ joins without adding
// anything, so a part that continues ends in its own space, as in "hilft " before "nur noch".
HelpPage Eraser() {
  return {"radiergummi.html",
          "Radiergummi",
          {
              PageIcon(Ico("radiergummi.ico")),
              Info("Du befindest dich auf der Infoseite: Radiergummi"),
              Heading("Radiergummi"),
              Picture(Shot("Radiergummi.png")),
              Text({"Der Radiergummi löscht einzelne Objekte oder alle Objekte einer Art."}),
              Paragraph({"Stelle zuerst im Auswahlfeld die ", Warn("Objektart"), " ein. ",
                         Img(Shot("Radiergummi_Combo.png"))}),
              Text({"Klicke mit dem Mauszeiger auf das Objekt, das du löschen willst, und lass die Maustaste "
                    "wieder los."}),
              Text({"Hast du das Objekt getroffen, wird es magenta gefärbt."}),
              BreakParagraph({Bold({"Jetzt kannst du zwischen diesen Möglichkeiten wählen:   "}),
                              Img(Shot("Toolbar_Radiergummi.png"))}),
              Text({"Ein Klick auf den Knopf mit der durchgestrichenen Linie löscht das Objekt."}),
              OpenText({"Ein Klick auf den Knopf mit dem Hammer schaltet in den Bearbeitungsmodus."}),
              Line({M("<br><font size=\"3\">"), Warn("Achtung! "),
                    "Das Objekt selbst ist dann schon gelöscht. Klicke deshalb immer auf [ÜBERNEHMEN]. Sonst "
                    "hilft "
                    "nur noch ein Klick auf [Retour].",
                    M("</font>")}),
              BreakText(
                  {"Ein Klick auf den Knopf [Weiter suchen] färbt das nächste Objekt, das in diesem Bereich "
                   "gefunden wird."}),
              BackLinkTool(),
              ContentsLinkTool(),
          }};
}

// Reached through the legend entry with box.ico, the picture repeated at the top of this page.
// File name and picture are written out in both places, so a change to either has to be made in
// Toolbars() too.
HelpPage ColourPicker() {
  return {"farbauswahl.html",
          "Farbauswahl",
          {
              PageIcon(Ico("box.ico")),
              Info("Du befindest dich auf der Infoseite: Farbauswahl"),
              Heading("Farbauswahl"),
              Picture(Shot("Farbauswahl.png")),
              BoldText("Farbauswahl"),
              Text({"Wähle die gewünschte Farbe aus und bestätige mit [OK]."}),
              Text({"Das Rechteck im Knopf der Farbauswahl bekommt diese Farbe."}),
              BackLinkTool(),
              ContentsLinkTool(),
          }};
}

// Linienauswahl.png is also the button picture in the legend, so replacing that screenshot changes
// both pages. Unlike the eraser and colour pages, this one starts without a PageIcon.
HelpPage LineSelection() {
  return {"linienauswahl.html",
          "Linienauswahl",
          {
              Info("Du befindest dich auf der Infoseite: Linienauswahl"),
              Heading("Linienauswahl"),
              Picture(Shot("Linienauswahl.png")),
              Text({"Klicke auf den Pfeil und wähle die gewünschte Linie aus."}),
              BackLinkTool(),
              ContentsLinkTool(),
          }};
}

} // namespace

// The builders above sit in an unnamed namespace, so their pages leave this file only through this
// list, and a new builder has to be added as an argument. The legend comes first, then four pages
// in the order of its links. C++ doesn't fix which argument is evaluated first; that is harmless
// because no builder uses another's result.
std::vector<HelpPage> ToolbarHelpPages() {
  return PageList(Toolbars(), Cursor(), Eraser(), ColourPicker(), LineSelection());
}

} // namespace help
