// What every page must say: its fixed titles, headings, link texts, labels and pictures,
// in the order they stand on the page.
#include "help/help_pages.h"
#include "tests/help/help_page_fixture.h"
#include "tests/support/qt_printers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using helptest::Entities;

// Builders of the expected pieces, written out from the pages' description.
QString Info(const char *text) {
  // The text is decoded from UTF-8, so the literals in this source must be compiled as UTF-8, or
  // an umlaut as in "Menüleiste" would no longer match the page. The break stands inside the font
  // element, before its closing tag, and the piece has to match in that exact order.
  return QStringLiteral("<font size=\"1\">%1<br></font>").arg(QString::fromUtf8(text));
}
// Builds a level two heading with no attributes. Pages whose heading holds further markup or is
// followed directly by a break, such as ergebnisbox.html or fulltext.html, write the whole heading
// out through S instead.
QString H2(const char *text) {
  return QStringLiteral("<h2>%1</h2>").arg(QString::fromUtf8(text));
}
// Matches an h3 bar in #FFCCCC. Pink uses the same colour on a b element, so the two are not
// interchangeable: swapping them changes the tag that is searched for and the piece is not found.
QString Section(const char *text) {
  return QStringLiteral("<h3 style=\"background-color:#FFCCCC\">%1</h3>").arg(QString::fromUtf8(text));
}
// The same h3 bar as Section but in #C0C0C0. The colour is part of the piece, so script.html,
// which mixes both kinds, is also checked for which heading carries which colour.
QString Grey(const char *text) {
  return QStringLiteral("<h3 style=\"background-color:#C0C0C0\">%1</h3>").arg(QString::fromUtf8(text));
}
// Bold text in a font element, with the break after the closing b and before the closing font tag.
// Size 3 is the default; callers pass 2, 4 or 5 where the page uses another size. Text that is
// bold in the middle of a line, without this font element and break around it, has to be written
// with S.
QString Bold(const char *text, int size = 3) {
  // The size is filled in first and the text second. A number cannot bring in a new placeholder,
  // so the second call still finds %2 as the lowest one left. Bold("Idee", 4) gives <font
  // size="4"><b>Idee</b><br></font>.
  return QStringLiteral("<font size=\"%1\"><b>%2</b><br></font>").arg(size).arg(QString::fromUtf8(text));
}
// Red emphasis on an i element. Some callers pass a trailing blank, as in "Trennbalken ", because
// the blank stands before the closing tag on the page; dropping it would make the search fail.
QString Warn(const char *text) {
  return QStringLiteral("<i style=\"font-weight:bold; color:red\">%1</i>").arg(QString::fromUtf8(text));
}
// Inline b element on #00FFFF. The match includes the closing tag directly after the text, so
// Menu("mm") finds that label alone and not a longer word that starts with the same letters.
QString Menu(const char *text) {
  return QStringLiteral("<b style=\"background-color:#00FFFF\">%1</b>").arg(QString::fromUtf8(text));
}
// Same background colour as Grey, but on an inline b element instead of an h3 heading. Accept
// builds on it.
QString Button(const char *text) {
  return QStringLiteral("<b style=\"background-color:#C0C0C0\">%1</b>").arg(QString::fromUtf8(text));
}
// Inline counterpart of Section: the colour is the same, the tag is b. cursor.html expects it
// twice with the text "NUR", and the second entry has to be found behind the first.
QString Pink(const char *text) {
  return QStringLiteral("<b style=\"background-color:#FFCCCC\">%1</b>").arg(QString::fromUtf8(text));
}
// Carries the same style text as Warn but on a b element, so a page that changes from i to b needs
// the other builder here.
QString RedBold(const char *text) {
  return QStringLiteral("<b style=\"font-weight:bold; color:red\">%1</b>").arg(QString::fromUtf8(text));
}
// The end of a picture address in Gfx/HTML/ and in Gfx/.
QString Pic(const char *file) {
  // The address in front of /Gfx/ depends on where the program folder lies, so the piece starts
  // only at the fixed part. The leading slash and the closing quote enclose the whole file name:
  // Pic("Zoom.png") cannot match a longer name that merely contains it. Attributes behind the
  // quote go unchecked unless the caller appends them, as with height= "200".
  return QStringLiteral("/Gfx/HTML/%1\"").arg(QString::fromUtf8(file));
}
// Pictures directly in Gfx/. An Icon piece cannot match a picture in the HTML subfolder, because
// the file name has to follow /Gfx/ at once. Case counts, since the search in ExpectInOrder is
// case sensitive.
QString Icon(const char *file) {
  return QStringLiteral("/Gfx/%1\"").arg(QString::fromUtf8(file));
}
// The end of a link: target page and link text.
QString Link(const char *page, const char *text) {
  // Both values go into one arg call, which replaces %1 and %2 together, so neither value is
  // scanned again for placeholders. The piece ties the target to its text: a right text on a wrong
  // page does not match. The folder before /Gfx/ is left out, as in Pic.
  return QStringLiteral("/Gfx/HTML/Homepage/%1\">%2</a>")
      .arg(QString::fromUtf8(page), QString::fromUtf8(text));
}
QString FontLink(const char *page, int size, const char *text) {
  // The calls fill the lowest placeholder left, so their order must stay page, size, text. As the
  // page name goes in first, it must not contain a percent sign followed by a digit.
  return QStringLiteral("/Gfx/HTML/Homepage/%1\"><font size=\"%2\">%3</font></a>")
      .arg(QString::fromUtf8(page))
      .arg(size)
      .arg(QString::fromUtf8(text));
}
// Return link in size 1 to the menu bar page. Pages that lead back elsewhere, such as
// stepbystep.html, which returns to bearbeiten.html, spell out their own FontLink.
QString BackMenu() {
  return FontLink("menuleiste.html", 1, "ZURÜCK in den Infobereich: Menüleiste");
}
// Return link of the tool pages, in size 2 and with two breaks that must follow at once.
// hilfslinien.html and fulltext.html have this link in size 1 with another text, so they do not
// use this helper.
QString BackTool() {
  return FontLink("werkzeug.html", 2, "ZURÜCK in den Infobereich der Werkzeugleisten") +
         QStringLiteral("<br><br>");
}
QString ContentsMenu() {
  return QStringLiteral("<br><br><a href=\"file://");
}
// The tail of the contents link. It is kept apart from ContentsMenu so that pages with other
// markup before the link can use it alone, and so that an ending can be appended to it.
QString ContentsEnd() {
  return FontLink("inhalt.html", 1, "Inhaltsverzeichnis");
}
// The contents link joined to the closing body tag. Being one piece, it allows nothing between the
// link, the two breaks and </body>. fulltext.html has no breaks there and therefore builds its own
// ending from ContentsEnd.
QString ContentsTool() {
  return ContentsEnd() + QStringLiteral("<br><br>\r\n</body>");
}
// The blank after </b> belongs to the piece. allgemein.html expects the same opening without that
// blank and so writes it out with S.
QString Alternativ() {
  return QStringLiteral("<br><font size=\"3\"><b>Alternativ</b> ");
}
// Joins the button label to the words behind it, so the sentence is checked across the tag
// boundary. Pages that show the label in another form, such as [Übernehmen] in Geldbox.html, use
// S.
QString Accept() {
  return Button("Übernehmen") + QStringLiteral(" im Fenster <b>Objektsteuerung</b>");
}
// Takes a fragment as it stands, markup or plain words. Short fragments such as "<br>" or "="
// match the next place where they occur, so they prove little by themselves; their use is to move
// the search position on for the entries behind them.
QString S(const char *text) {
  return QString::fromUtf8(text);
}

struct PageContents {
  // Name of the page file, handed to folder_.read and shown in failure messages. The pointer is
  // not owned and must outlive the entry, which holds for the string literals used here.
  const char *File;
  // Separate entries may have any text between them, while parts joined with + must touch. An
  // entry repeated in the list asks for a further occurrence, not for the same one again: geo.html
  // lists Geoauswahl.png twice because the picture has to appear at two places.
  QStringList Pieces; // in page order
};

// Holds the 41 pages whose pieces are listed by hand. The four worked examples are missing here
// because WorkedExampleContents derives theirs, and the test joins both groups. The order of the
// pages has no effect; the order of the pieces within a page does.
std::vector<PageContents> ExpectedContents() {
  // Texts are written with plain umlauts and ß, as ExpectInOrder sends every piece through
  // Entities before it searches. Apart from that they must equal the page character for character,
  // including spelling, runs of blanks, \r\n and the case of endings such as .PNG. A change of
  // wording in a page therefore needs the same change here.
  return {
      {"inhalt.html",
       {H2("Inhaltsverzeichnis"), S("<br><ul><li><a href="),
        Link("allgemein.html", "Allgemeines") + "</ul></li>", Link("menuleiste.html", "Menüleiste") + "\r\n",
        Link("programm.html", "Programm") + "</li>", Link("arbeitsauftrag1.html", "Arbeitsauftrag"),
        Link("script.html", "Scriptseiten"), Link("arbeitsblatt.html", "Arbeitsblatt"),
        Link("transparentfolie.html", "Transparentfolien"), Link("bearbeiten.html", "Bearbeiten"),
        Link("werkzeug.html", "Werkzeugleisten"), Link("drucken.html", "Drucken"), Link("zoom.html", "Zoom"),
        Link("ansicht.html", "Ansicht"), Link("hilfsmittel.html", "Hilfsmittel"),
        Link("einstellungen.html", "Einstellungen"),
        Link("info.html", "Info") + "</li>\r\n</li>\r\n</body>"}},
      {"allgemein.html",
       {Info("Du befindest dich auf der Infoseite: Allgemein"), H2("Das Auswahlfenster"),
        Pic("Fenster_Auswahl_Start.png") + " height= \"200\"><br></p>",
        Warn("Trennbalken ") + "<img src=", Pic("Splitter.png"), Bold("Bewegen des Trennbalkens."),
        Bold("Navigieren im Arbeits-/Infobereich"), S("<br><font size=\"3\"><b>Alternativ</b>"),
        FontLink("menuleiste.html", 3, "Menüleiste") + "<br><br><img", Pic("Menuleiste1.png"),
        S("<br><font size=\"3\"><b>Register   </b><br><br></font><img"), Pic("Reiter.png"),
        Bold("Leere Blätter"), Bold("Meine Arbeitsaufträge"), Bold("Beispiele"),
        S("<br><a href=") /* the contents link */, ContentsEnd() + "<br><br>\r\n</body>"}},
      {"menuleiste.html",
       {Info("Du befindest dich auf der Infoseite (Menüleiste)"),
        H2("Menüleiste"),
        S("<b>Allgemeines: </b>"),
        Bold("Menüleiste zu Beginn.", 2),
        S("<br><img src="),
        Pic("Menuleiste1.png") + "><br></p>",
        Bold("Menüleiste während der Bearbeitung", 2),
        Pic("Menuleiste2.png"),
        Bold("Menüleiste im Script-Modus", 2),
        Pic("Menuleiste3.png"),
        FontLink("programm.html", 2, "Programm") + "<br>",
        FontLink("arbeitsauftrag1.html", 2, "Arbeitsauftrag"),
        FontLink("script.html", 2, "Scriptseiten"),
        FontLink("arbeitsblatt.html", 2, "Arbeitsblatt"),
        FontLink("transparentfolie.html", 2, "Transparentfolie"),
        FontLink("bearbeiten.html", 2, "Bearbeiten"),
        FontLink("werkzeug.html", 2, "Werkzeugleisten"),
        FontLink("drucken.html", 2, "Drucken"),
        FontLink("zoom.html", 2, "Zoom"),
        FontLink("ansicht.html", 2, "Ansicht"),
        FontLink("hilfsmittel.html", 2, "Hilfsmittel"),
        FontLink("einstellungen.html", 2, "Einstellungen"),
        FontLink("info.html", 2, "Info"),
        ContentsEnd() + "<br><br>\r\n</body>"}},
      {"programm.html",
       {Info("Du befindest dich auf der Infoseite: Programm"), S("<br><br><img src="), Pic("Programm.png"),
        Section("Persönliche Einstellungen"), Pic("Pers_Einstellungen.png"), Section("Beenden"), BackMenu(),
        ContentsMenu(), ContentsEnd()}},
      {"arbeitsauftrag1.html",
       {Info("Du befindest dich auf der Infoseite (Menü Arbeitauftrag)"),
        Pic("Arbeitsauftrag.png"),
        S("<font size=\"3\">oder <br></font>"),
        Pic("Arbeitsauftrag2.png"),
        Section("Neuer Arbeitsauftrag"),
        S("[Arbeitsauftrag]"),
        Menu("Neuer Arbeitsauftrag"),
        Menu("Arbeitsauftrag anlegen"),
        FontLink("arbeitsblatt.html", 3, "siehe Menü Arbeitsblatt") + "<br>",
        Pic("Fenster_Arbeitsauftrag.png") + " height= \"300\"><br></p>",
        RedBold("Die Schnellvariante:"),
        S("[Leere Blätter]"),
        Pic("Leereblaetter.png") + " height= \"200\"><br></p>",
        Section("Neuer Arbeitsauftrag-(Skript)"),
        S("[Arbeitsauftrag]"),
        Menu("Neuer Arbeitsauftrag-(Script)"),
        Menu("Arbeitsauftrag anlegen"),
        FontLink("script.html", 3, "siehe Menü Script") + "<br>",
        Section("Arbeitsauftrag öffnen"),
        Menu("Arbeitsauftrag öffnen"),
        RedBold("Die Schnellvariante:"),
        S("[Meine Arbeitsblätter]"),
        Section("Wiederherstellen") + "\r\n<br><a href=",
        BackMenu(),
        ContentsMenu(),
        ContentsEnd()}},
      {"script.html",
       {Icon("S-Text.ico") + "><br></p>",
        Info("Du befindest dich auf der Infoseite: Scriptseiten"),
        H2("Arbeiten mit den Script-Tools"),
        Grey("Allgemein"),
        S("<br></font><font size=\"3\">"),
        Grey("Menü Scriptseiten"),
        Pic("Script_Neu.png"),
        Section("Neu"),
        Icon("Kapitel.ico") + "><font size=\"3\">  ",
        Icon("Abschnitt.ico"),
        Icon("S-Text.ico"),
        S("Texttool"),
        Icon("S-Kasten-Text.ico"),
        S("Merksatztool"),
        Icon("Zitat.ico"),
        S("Zitattool"),
        Icon("Fussnote.ico"),
        S("Fußnotentool"),
        Icon("S-BildText.ico"),
        S("Grafiktool"),
        S("<br>"),
        Icon("Rechenbox_.ico"),
        S("Formeltool"),
        Section("Zeilenabstand verringern"),
        S("<font size=\"3\">  "),
        Section("Inhaltsverzeichnis"),
        Section("Deckblatt"),
        BackMenu(),
        ContentsMenu(),
        ContentsEnd()}},
      {"arbeitsblatt.html",
       {Info("Du befindest dich auf der Infoseite: Arbeitsblatt"), Pic("Arbeitsblatt_Neu.png"),
        Section("Neu"), Pic("arbeitsblatt_benennen.png"), S(" <br></font>"), Menu("3-Seitenansicht"),
        FontLink("3Sa.html", 2, "Hier klicken für weitere Informationen") + "<br>",
        Section("Aktuelle Seite löschen"), Section("Aktuelle Seite kopieren"), Section("Eigenschaften"),
        S("Arbeitsblatt benennen"), Section("Einzelschritte/Zurücksetzen auf ..."), BackMenu(),
        ContentsMenu(), ContentsEnd()}},
      {"3Sa.html",
       {Icon("3S.ico") + "><br>\r\n", Info("Du befindest dich auf der Infoseite: 3-Seitenansicht"),
        H2("Arbeitsblatt 3-Seitenansicht"), Pic("Arbeitsblatt_3Sa.png") + " height= \"400\"><br></p>",
        Bold("Blatteinteilung"), S("\r\n<br><font size=\"3\">"),
        Pic("3-Seitenansicht.png") + "><br><br></font>", S("[Jetzt zeichnen]"),
        FontLink("arbeitsblatt.html", 2, "ZURÜCK in den Infobereich: Arbeitsblatt") + "<br><br>",
        ContentsTool()}},
      {"transparentfolie.html",
       {Info("Du befindest dich auf der Infoseite: Transparentfolie"), Pic("Transparentfolie.png"),
        Warn("Anzahl der Transparentfolien"), Pic("Hinweis_Transparentfolie.png"), Section("Neu"),
        Section("Löschen"), Section("Nur aktuelle Transparentfolie anzeigen"),
        Section("NUR Arbeitsblatt anzeigen"), Section("Arbeitsblatt mit allen Transparentfolien anzeigen"),
        BackMenu(), ContentsMenu(), ContentsEnd()}},
      {"bearbeiten.html",
       {Info("Du befindest dich auf der Infoseite: Bearbeiten"), Pic("Bearbeiten.png"),
        Section("Aktion rückgängig"), Section("Letzte Rückgängig-Aktion wiederherstellen"),
        Section("Screenshot: freie Auswahl"), Section("HOW TO Photo erstellen"), Warn("Anleitung HOWTO"),
        Pic("cameraRed.png"), S("Step by Step"), S("<br><a href="),
        FontLink("stepbystep.html", 2, "Klick für weitere Informationen") + "\r\n<br><br><a href=",
        BackMenu(), ContentsMenu(), ContentsEnd()}},
      {"stepbystep.html",
       {Info("Du befindest dich auf der Infoseite: Step by Step"), Pic("StepbyStep.png"),
        Pic("movestepbystep.png"), Pic("anderestepbystep.png"), S("Hilfsmittel"),
        FontLink("bearbeiten.html", 1, "ZURÜCK in den Infobereich: Bearbeiten"), ContentsMenu(),
        ContentsEnd()}},
      {"werkzeug.html",
       {Info("Du befindest dich im Infobereich (Menü Werkzeugleisten)"),
        Pic("Werkzeugleiste.png"),
        H2("Werkzeugleisten"),
        S("Allgemein"),
        Grey("Allgemein"),
        Icon("cursor.ico") + "><br><a href=",
        Link("cursor.html", "  Ruheposition") + "<br><br>",
        Icon("retour.ico") + "><br><font size=\"3\">Aktion rückgängig<br><br></font>",
        Icon("vorwarts.ico") + "><br><font size=\"3\">Aktion wiederherstellen<br><br></font>",
        Icon("radiergummi.ico"),
        Link("radiergummi.html", "  Radiergummi"),
        Icon("box.ico"),
        Link("farbauswahl.html", "  Farbauswahl"),
        Pic("Linienauswahl.png"),
        Link("linienauswahl.html", "  Linienauswahl"),
        Section("Technisches Zeichnen"),
        Icon("LinealBreit.ico"),
        Link("hilfslinien.html", "  Zeichnen von geraden Hilfslinien mit dem Lineal"),
        Icon("marker.ico"),
        Link("marker.html", "  Zeichnen von geraden Linien mit Anfangs- und Endmarker"),
        Icon("geooben.ico"),
        Link("geo.html", "  Zeichnen von Winkellinien mit dem Geodreieck"),
        Icon("zirkel.ico"),
        Link("zirkel.html", "  Zeichnen von Kreisbögen mit dem Zirkel"),
        Icon("bezier.ico"),
        Link("4punkt.html", "  Zeichnen von gebogenen Linien mit dem 4-Punkt-Kurvenwerkzeug"),
        Icon("Kurve.ico"),
        Link("3punkt.html", "  Zeichnen von gebogenen Linien mit dem 3-Punkt-Kurvenwerkzeug"),
        Icon("mass.ico"),
        Link("mass.html", "  Zeichnen von Masslinien"),
        Section("Schreiben und Rechnen"),
        Icon("InfoReq.ico"),
        Link("textbox.html", "  Schreiben in einer Textbox"),
        Icon("SText.ico"),
        Link("fulltext.html", "  Schreiben von ganzseitigem Text"),
        Icon("Rechenbox_.ico"),
        Link("aufgabenbox.html", "  Schreiben von Aufgaben, Formeln und Brüchen"),
        Icon("Ebox.ico"),
        Link("ergebnisbox.html", "  Eingeben einer Aufgabe, und ausrechnen lassen (mit Lösungsweg)."),
        Icon("Brettolo-Rechner.ico"),
        Link("actionbox.html", "  Grundrechenarten live ausrechnen."),
        Icon("EuroMinus.ico"),
        Link("Geldbox.html", "  Üben mit dem Euro."),
        Section("Malen"),
        Icon("design.ico"),
        Link("fuellfarbe.html", "  geschlossene Objekte mit Farbe befüllen"),
        Icon("Linie_Serie.ico"),
        Link("verblinieserie.html", "  verbundene Linien in Serie zeichnen"),
        Icon("Linie_Diag.ico"),
        Link("verblinieserie.html", "  getrennte Linien in Serie zeichnen"),
        Icon("Kurve.ico"),
        Link("verbserienkurve.html", "  verbundene gebogene Linien in Serie zeichnen"),
        Icon("FolBilder.ico"),
        Link("bildbox.html", "  Bilder hinzufügen"),
        BackMenu(),
        ContentsMenu(),
        ContentsEnd()}},
      {"drucken.html",
       {Info("Du befindest dich auf der Infoseite: Drucken"), Pic("Drucken.png"), Menu("unbedingt"),
        Menu("Hoch/Querformat "), FontLink("ansicht.html", 3, "zum Menü Ansicht") + "\r\n<br><br><a href=",
        BackMenu(), ContentsMenu(), ContentsEnd()}},
      {"zoom.html",
       {Info("Du befindest dich auf der Infoseite: Zoom"), Pic("Zoom.png"), S("Zoom +200%"), BackMenu(),
        ContentsMenu(), ContentsEnd()}},
      {"ansicht.html",
       {Info("Du befindest dich auf der Infoseite: Ansicht"), Pic("Ansicht.png"), BackMenu(), ContentsMenu(),
        ContentsEnd()}},
      {"hilfsmittel.html",
       {Info("Du befindest dich auf der Infoseite: Hilfsmittel"), Pic("Hilfsmittel.png"),
        Section("Orientierungsfenster"),
        FontLink("orientierung.html", 3, "zum Infobereich: Orientierungsfenster"), Section("Taschenrechner"),
        Section("Umrechner"), Menu("mm"), S("="), Pic("Umrechner.png"), Section("Photobetrachter"),
        FontLink("stepbystep.html", 3, "zum Infobereich: Photobetrachter"), Section("Anlegelineale"),
        FontLink("anlegelineal.html", 3, "zum Infobereich: Anlegelineale"), S("\r\n<br><br><a href="),
        BackMenu(), ContentsMenu(), ContentsEnd()}},
      {"orientierung.html",
       {Info("Du befindest dich auf der Infoseite: Orientierungsfenster"), H2("Orientierungsfenster"),
        Pic("Orientierung.png"), BackMenu(), ContentsMenu(), ContentsEnd()}},
      {"anlegelineal.html",
       {Info("Du befindest dich auf der Infoseite: Anlegelineale"), H2("Anlegelineale"),
        Pic("Anlegelineale.png"), Warn("Auswahl"), Pic("btn_anlegelineale.png"), S("Zeichnen"),
        Bold("Bewegen der Lineale."), S("<br>"), BackMenu(), ContentsMenu(), ContentsEnd()}},
      {"einstellungen.html",
       {Info("Du befindest dich auf der Infoseite: Einstellungen"),
        Pic("Einstellungen.png"),
        H2("Einstellungen"),
        Section("Blickrichtungspfeil setzen"),
        Warn("links/rechts") + "<img src=",
        Pic("Blickrichtungspfeil.png"),
        Section("Bemaßung"),
        Bold("Maßlinienbegrenzung"),
        Pic("Masslinienbegrenzung.png"),
        S("<font size=\"3\">Pfeil  <img src="),
        Pic("Mass_Pfeilstrich.png"),
        S("<font size=\"3\">Schrägstrich  <img src="),
        Pic("Mass_Schraegstrich.png"),
        S("<font size=\"3\">Punkt  <img src="),
        Pic("Mass_Punkt.png"),
        Bold("Bemaßungsart"),
        Pic("Bemassungsart.png"),
        Section("Objektlinienbemaßung anzeigen"),
        Pic("MitMassbezeichnung.png"),
        Section("Seitenlineale immer im Sichtbereich"),
        BackMenu(),
        ContentsMenu(),
        ContentsEnd()}},
      {"info.html",
       {Info("Du befindest dich auf der Infoseite: Info"), Pic("Info.png"), BackMenu(), ContentsMenu(),
        ContentsEnd()}},
      {"cursor.html",
       {Info("Du befindest dich im Ruhemodus"), H2("Ruhemodus/Aktion abbrechen"), Pink("NUR"), S("Ansicht"),
        S("Hilfsmittel"), S("Einstellungen"), S("Info"), Pink("NUR"), Warn("Ruhemodus"), Warn("Ruhemodus"),
        Icon("cursor.ico"), S("<font size=\"2\"><br><b>Was möchtest du als nächstes tun?</b>"),
        S("<br><ul><li><a href="), Link("werkzeug.html", "Rechnen, zeichnen oder malen?") + "</li></ul>",
        ContentsMenu(), ContentsEnd() + "<br><br>\r\n</body>"}},
      {"radiergummi.html",
       {Icon("radiergummi.ico") + "><br>\r\n", Info("Du befindest dich auf der Infoseite: Radiergummi"),
        H2("Radiergummi"), Pic("Radiergummi.png") + "><br></p>", Warn("Objektart"),
        Pic("Radiergummi_Combo.png"), S("<br><font size=\"3\"><b>"), S("   </b><img src="),
        Pic("Toolbar_Radiergummi.png"), S("</font>\r\n"), S("<br><font size=\"3\">") + Warn("Achtung! "),
        S("[ÜBERNEHMEN]"), S("[Retour]"), S("</font>\r\n<br>"), S("[Weiter suchen]"), BackTool(),
        ContentsTool()}},
      {"farbauswahl.html",
       {Icon("box.ico") + "><br>\r\n", Info("Du befindest dich auf der Infoseite: Farbauswahl"),
        H2("Farbauswahl"), Pic("Farbauswahl.png"), Bold("Farbauswahl"), S("[OK]"), BackTool(),
        ContentsTool()}},
      {"linienauswahl.html",
       {Info("Du befindest dich auf der Infoseite: Linienauswahl"), H2("Linienauswahl"),
        Pic("Linienauswahl.png"), BackTool(), ContentsTool()}},
      {"hilfslinien.html",
       {Icon("LinealBreit.ico") + "><br>", Info("Du befindest dich auf der Infoseite über Hilfslinien"),
        H2("Zeichnen von geraden Hilfslinien mit dem Lineal"),
        Pic("Hilfslineal.png") + " height= \"300\"><br></p>", Warn("Lineal zu wechseln"),
        Icon("LinealHoch.ico"), Bold("Bewegen des Lineals."), Alternativ(),
        S("<br><font size=\"3\"><b>Bedienelemente: Lineal ...   </b><img src="),
        Pic("Toolbar_Hilfslineal.png") + "><br><br></font>", Accept(),
        FontLink("werkzeug.html", 1, "ZURÜCK in den Infobereich: Werkzeugleisten") + "<br><br>",
        ContentsTool()}},
      {"marker.html",
       {Icon("marker.ico"), Info("Du befindest dich auf der Infoseite über Linien"),
        H2("Zeichnen von geraden Linien mit Hilfe von zwei Markern"), Pic("Marker_gerade.png"),
        Warn("Richtung der Linie"), Pic("Linienrichtung.png"), Warn("Marker zu wechseln"),
        Pic("Marker_umschalten.png"), Bold("Bewegen der Marker."), Alternativ(),
        S("<b>Bedienelemente: Marker ...   </b>"), Pic("Toolbar_Marker.png"), Accept(), BackTool(),
        ContentsTool()}},
      {"geo.html",
       {Icon("geooben.ico"), Info("Du befindest dich auf der Infoseite über Linien mit dem Geodreieck"),
        H2("Zeichnen von geraden Linien mit dem Geodreieck"), Pic("Geodreieck.png"), Warn("Winkelseite "),
        Pic("Geoauswahl.png"), Warn("Gradzahl einzustellen"), S(":<img src="), Pic("Geoauswahl.png"),
        Bold("Bewegen des Geodreiecks."), Alternativ(), S("Objektsteuerung"),
        S("<b>Bedienelemente: Geodreieck ...   </b>"), Pic("Toolbar_Geo.png"), Warn("Linienlänge "),
        Pic("Geo_Linienlaenge.png"), Accept(), BackTool(), ContentsTool()}},
      {"zirkel.html",
       {Icon("zirkel.ico"), Info("Du befindest dich auf der Infoseite: Kreisbögen mit dem Zirkel"),
        H2("Zeichnen von Kreisbögen mit dem Zirkel"), Pic("Zirkel.png"), Bold("Bewegen des Zirkels."),
        Alternativ(), S("Objektsteuerung"), S("<b>Bedienelemente: Zirkel ...   </b>"),
        Pic("Toolbar_Zirkel.png"), S("von/bis"), Accept(), BackTool(), ContentsTool()}},
      {"mass.html",
       {Icon("mass.ico"), Info("Du befindest dich auf der Infoseite: Bemaßungen"),
        H2("Zeichnen von geraden Bemaßungslinien mit Hilfe von zwei Markern"), Pic("Mass_gerade.png"),
        Warn("Richtung der Linie"), Pic("Linienrichtung.png"), Warn("Marker zu wechseln"),
        Pic("Marker_umschalten.png"), Bold("Bewegen der Marker."), Alternativ(),
        S("<b>Bedienelemente: Bemaßung ...   </b>"), Pic("Toolbar_Mass.png"), Pic("Masszahl_plazieren.png"),
        Pic("Masszahl_keine.png"), Accept(), BackTool(), ContentsTool()}},
      {"4punkt.html",
       {Icon("bezier.ico"), Info("Du befindest dich auf der Infoseite: 4-Punkt-Linienwerkzeug"),
        H2("Zeichnen von gebogenen Linien mit dem 4-Punkt-Linienwerkzeug"), Pic("4Punkt.png"),
        S("<b>Bedienelemente: 4-Punkt-Linienwerkzeug   </b>"), Pic("Toolbar_4Punkt.png"), S(" <br></font>"),
        Bold("Bewegen der Teilwerkzeuge."), Alternativ(), Accept(), BackTool(), ContentsTool()}},
      {"3punkt.html",
       {Icon("Kurve.ico"), Info("Du befindest dich auf der Infoseite: 3-Punkt-Linienwerkzeug"),
        H2("Zeichnen von gebogenen Linien mit dem 3-Punkt-Linienwerkzeug"), Pic("3-Punkt.png"),
        S("<b>Bedienelemente: 3-Punkt-Linienwerkzeug   </b>"), Pic("Toolbar_3Punkt.png"), S(" <br></font>"),
        Bold("Bewegen der Teilwerkzeuge."), Alternativ(), Accept(), BackTool(), ContentsTool()}},
      {"actionbox.html",
       {Icon("Brettolo-Rechner.ico"),
        Info("Du befindest dich auf der Infoseite: Actionbox"),
        S("<h2>Actionbox</h2><b style=\"background-color:#FFFF00\">Eine Simulation des schriftlichen "
          "Rechnens</b><br>"),
        Pic("Actionbox.png"),
        Bold("Actionbox-Grundrechenarten"),
        Bold("Erlaubte Zeichen"),
        S("<font size=\"3\">+ - x : 0 1 2 3 4 5 6 7 8 9<br></font>"),
        Warn("Aufgabe "),
        S(",  <img src="),
        Pic("Actionbox_Eingabe.png"),
        Menu("Aktiv-Rechenmodus"),
        S("+ 100%"),
        Bold("Allgemeines"),
        S("[ENTER]"),
        Warn("fehlerhaft "),
        Pic("Divi_Fehler.png"),
        S("\r\n<br><img src="),
        Icon("plus.ico") + "><a href=",
        FontLink("plus.html", 3, "     Beispiel anzeigen") + "<br><br>\r\n<img src=",
        Icon("minus.ico"),
        FontLink("minus.html", 3, "     Beispiel anzeigen"),
        Icon("multi.ico"),
        FontLink("multi.html", 3, "     Beispiel anzeigen"),
        Icon("divi.ico"),
        FontLink("divi.html", 3, "     Beispiel anzeigen"),
        Warn("Aufgabe "),
        Pic("Plus_komplett.png"),
        S("Übernahme"),
        Bold("Bewegen der Aufgabe."),
        S("</font>\r\n<font size=\"3\"> "),
        BackTool(),
        ContentsTool()}},
      {"ergebnisbox.html",
       {Icon("Ebox.ico"), Info("Du befindest dich auf der Infoseite: Ergebnisbox"),
        S("<h2>Ergebnissbox <i style=\"background-color:#FFFF00\">mit Lösungsweg</i></h2><br>"),
        S("Ergebnissbox"), Bold("Erlaubte Zeichen"),
        S("<font size=\"3\">( ) + - x : 0 1 2 3 4 5 6 7 8 9<br></font>"), Warn("Aufgabe "),
        Pic("Ergebnissbox_Eingabe.png"), Warn("Ergebniss ") + "<img src=", Pic("Ergebnissbox_Ergebniss.png"),
        Warn("gelöst "), Pic("Ergebnissbox_Btn_Loesungsweg.png"), S("Lösungsweg"),
        Pic("Loesungsbox.png") + "><br>\r\n", Bold("Bewegen der Aufgabe."),
        S("</font>\r\n<font size=\"3\"> "), BackTool(), ContentsTool()}},
      {"aufgabenbox.html",
       {Icon("Rechenbox_.ico"),
        Info("Du befindest dich auf der Infoseite: Aufgabenbox"),
        S("<h2>Aufgabenbox</h2><br>"),
        Pic("Aufgabenbox.png") + "><br>\r\n<br><font size=\"3\">",
        S("<br><font size=\"3\"><b>Erlaubte Zeichen</b><br></font>"),
        Bold("Funktionsweise"),
        Bold("Allgemeines zur Bedienung"),
        S("[ENTER]"),
        S("[Leerzeichen]"),
        S("[Pfeil]"),
        S("[BACK SPACE]"),
        S("<br><font size=\"3\"><b>Bedienelemente: Aufgabenbox   </b><img src="),
        Pic("Aufgabenbox_Bedienelemente.png") + "><br><br></font>",
        S("<font size=\"3\"><img src="),
        Pic("Bedien_Aufbox_1K.PNG"),
        Pic("Bedien_Aufbox_1K_Beispiel.PNG") + "><br><br></font>",
        Pic("Bedien_Aufbox_2K.PNG"),
        Pic("Bedien_Aufbox_2K_Beispiel.PNG"),
        Pic("Bedien_Aufbox_3K.PNG"),
        Pic("Bedien_Aufbox_3K_Beispiel.PNG"),
        S("Hochzahlen"),
        Pic("Bedien_Aufbox_OL.PNG"),
        Pic("Bedien_Aufbox_OL_Beispiel.PNG"),
        Pic("Bedien_Aufbox_UL.PNG"),
        Pic("Bedien_Aufbox_UL_Beispiel.PNG"),
        Pic("Bedien_Aufbox_L.PNG"),
        Pic("Bedien_Aufbox_L_Beispiel.PNG"),
        Bold("Beispiel"),
        S("<font size=\"3\">Zwei Drittel plus zwölf Achtel</font><br>"),
        S("<font size=\"3\">Klick auf <img src="),
        Pic("Bedien_Aufbox_1K.PNG") +
            "> Eingabe: [2], [Enter], [3], [Leerzeichen], [Leerzeichen], [Leerzeichen], [8]<br><br></font>",
        Pic("Bedien_Aufbox_2K.PNG") +
            "> Eingabe:  [Leerzeichen], [Leerzeichen], [Leerzeichen], [Leerzeichen], [1], [2]<br><br></font>",
        Pic("Bedien_Aufbox_OL.PNG") + "> Eingabe:  [-], [+], [-], [=]<br><br></font>",
        Pic("Aufgabenbox_Aufgabe.PNG"),
        Bold("Bewegen der Aufgabe."),
        S("</font>\r\n<font size=\"3\"> "),
        BackTool(),
        ContentsTool()}},
      {"fulltext.html",
       {Icon("SText.ico") + "><br></p>", Info("Du befindest dich auf der Infoseite: ganzseitiger Text"),
        S("<h2>Ganzseitiger Text</h2><br>"), Pic("Fulltext.png") + "><br><br>\r\n",
        Bold("Allgemeines zur Bedienung"), S("<br><font size=\"3\">"), S("[Entertaste]"), S("[Pfeil]"),
        S("[BACK SPACE]"), S("   </b><img src="), Pic("Bedien_VA.png") + "><br><b>so aus.</b><br></font>",
        S("[Schrift]"), Pic("Schrift_VA.png") + "><br>\r\n", Pic("Schrift_Block.png") + "><br><br>\r\n",
        FontLink("werkzeug.html", 1, "ZURÜCK in den Infobereich: Werkzeugleisten") + "\r\n<br><br><a href=",
        ContentsEnd() + "\r\n</body>"}},
      {"textbox.html",
       {Icon("InfoReq.ico"), Info("Du befindest dich auf der Infoseite: Textbox"),
        H2("Arbeiten mit der Textbox"), Pic("Textbox.png"), Bold("Allgemeines"),
        Bold("Größe der Textbox ändern"), Bold("Textbox bewegen"), Alternativ(), S("Objektsteuerung"),
        S("<b>Bedienelemente: Textbox ...   </b>"), Pic("Bedien_Textbox.png"), BackTool(), ContentsTool()}},
      {"bildbox.html",
       {Icon("FolBilder.ico"), Info("Du befindest dich auf der Infoseite: Bildbox"),
        H2("Arbeiten mit der Bildbox"), Pic("Bildbox.png"), Bold("Allgemeines"),
        Bold("Größe der Bildbox ändern"), Bold("Bildbox bewegen"), Alternativ(),
        S("<b>Bedienelemente: Bildbox ...   </b>"), Pic("Bedien_Bildbox.png"),
        S("Seitenverhältnis beibehalten"), BackTool(), ContentsTool()}},
      {"Geldbox.html",
       {Icon("EuroMinus.ico"),
        Info("Du befindest dich auf der Infoseite: Geldbox"),
        H2("Arbeiten mit der Geldbox"),
        Pic("Geldbox_alle.png"),
        Bold("Geld einfügen", 5),
        S("<br><font size=\"3\"><b>Klick auf   </b><img src="),
        Pic("Geldbox_Euro.png") + "><br>  ",
        Pic("Geldbox_Auswahlmenu.png"),
        S("<b>Klick auf   </b>"),
        Pic("Geldbox_Uebernehmen.png"),
        Pic("Geldbox_50e.png"),
        Bold("Auswahl einer Geldbox", 5),
        S("<b>Klick auf   </b>"),
        Pic("Geldbox_Radiergummi.png"),
        S("Geldbox"),
        Pic("Geldbox_Combo.png"),
        S("rosa"),
        Pic("Geldbox_50e_Auswahl.png"),
        Pic("Geldbox_Schalter.png"),
        Bold("Geldbox bewegen", 5),
        S("[Übernehmen]"),
        S("Objektsteuerungsfenster"),
        Bold("Inhalt der Geldbox wenden", 5),
        S("<b>Klick auf    </b><img src="),
        Pic("Geldbox_Wenden.png"),
        Pic("Geldbox_50e-wenden.png"),
        Bold("Inhalt der Geldbox wechseln", 5),
        S("<b>Klick auf    </b>"),
        Pic("Geldbox_Wechseln.png"),
        Pic("Geldbox_50e_gewechselt.png"),
        Bold("Geldbox entfernen", 5),
        S("<b>Klick auf    </b>"),
        Pic("Geldbox_Delete.png"),
        BackTool(),
        ContentsTool()}},
      {"fuellfarbe.html",
       {Icon("design.ico"),
        Info("Du befindest dich auf der Infoseite: Farbfüllung"),
        H2("Farbfüllung"),
        Pic("Farbfuellung.png"),
        Bold("WICHTIG", 5),
        S("[Ansicht] [Hilfslinien ausblenden]"),
        Bold("Drucken", 4),
        Bold("Bedienung", 4),
        S("<b>Klick auf   </b><img src="),
        Pic("Btn_Farbe.png"),
        S("Farbauswahl"),
        S("[OK]"),
        S("</font><br>"),
        Bold("ACHTUNG", 5),
        S("Rechenblatt"),
        Bold("Speichern", 4),
        Bold("Löschen", 4),
        S(" <br><br></font>"),
        S("[Übernehmen]"),
        S("Objektsteuerungsfenster"),
        Bold("Idee", 4),
        Pic("Farbfuellung_spielen.png"),
        BackTool(),
        ContentsTool()}},
      {"verblinieserie.html",
       {Icon("Linie_Serie.ico"), Info("Du befindest dich auf der Infoseite: Verbundene Serienlinien"),
        H2("Verbundene Serienlinien"), Pic("Serie_Zusammen.png"), Bold("Bedienung", 4),
        S("<b>Klick auf   </b><img src="), Pic("Serie_Btn.png") + "><br>  ", S("</font><br>"),
        Bold("Speichern", 4), S("[Übernehmen]"), S("Objektsteuerungsfenster"), Bold("Idee", 4),
        Pic("Abpausen.png"), Pic("Abpausen_ohneBild.png"), BackTool(), ContentsTool()}},
      {"verbserienkurve.html",
       {Icon("Kurve.ico"), Info("Du befindest dich auf der Infoseite: Verbundene Kurvenlinien"),
        H2("Verbundene Kurvenlinien"), Pic("Serie_Kurve_Blume_farbig.png"), Bold("Bedienung", 4),
        S("<b>Klick auf   </b><img src="), Pic("Serie_Kurve_Btn.png") + "><br>  ", S("</font><br>"),
        Bold("Speichern", 4), S("[Übernehmen]"), S("Objektsteuerungsfenster"), Bold("Idee", 4),
        Pic("Serie_Kurve.png"), Pic("Serie_Kurve-Blume.png"), BackTool(), ContentsTool()}},
  };
}

// The four worked examples share one plan; their steps are counted out here.
struct WorkedExample {
  // Page file, taken over unchanged as the File of the resulting PageContents.
  const char *File;
  // Goes into both the info line and the heading, so "Plusaufgabe" yields the heading "Plusaufgabe
  // aktiv lösen".
  const char *Name;
  // File name in Gfx/, passed to the function Icon. The member shares the function's name, but
  // outside the struct the plain name still means the function.
  const char *Icon;
  // Number of steps, counted from 1. The last one shows the solved picture in place of a numbered
  // one, so Steps = 4 means three numbered pictures and one solved picture.
  int Steps;
  // Start of the step pictures' names: "Plus" leads to Plus1.png and Plus_geloest.png. The aid
  // picture is not derived from it and is given in full below.
  const char *Prefix;
  // The step after whose picture the aid is shown. It must lie between 1 and Steps; with another
  // value the loop would never add the aid pieces and the aid would go unchecked.
  int AidStep;
  // Red word that introduces the aid. The trailing blank is part of it, because Warn sets the
  // closing tag directly behind the text.
  const char *AidWord;
  // Picture in Gfx/HTML/ expected right after the word, ahead of the aid's own picture.
  const char *AidButton;
  // Picture of the opened aid, also in Gfx/HTML/. Its tag has to end in "><br></p>", so no size
  // attribute may stand behind the address.
  const char *AidPicture;
};

// The values are assigned by position, so a new field in WorkedExample has to be added to each row
// at the same place. The row for plus.html means three steps with Plus1.png, Plus2.png and
// Plus_geloest.png, and the aid between the second picture and the heading of step 3.
constexpr WorkedExample kWorkedExamples[] = {
    {"plus.html", "Plusaufgabe", "plus.ico", 3, "Plus", 2, "Mathekasten ", "Btn_Mathekasten.png",
     "Plus_Mathekasten.png"},
    {"minus.html", "Minusaufgabe", "minus.ico", 4, "Minus", 2, "Mathekasten ", "Btn_Mathekasten.png",
     "Minus_Mathekasten.png"},
    {"multi.html", "Malaufgabe", "multi.ico", 9, "Mal", 3, "Mathekasten ", "Btn_Mathekasten.png",
     "Mal_Mathekasten.png"},
    {"divi.html", "Geteiltaufgabe", "divi.ico", 9, "Divi", 1, "Hilfefenster ", "Btn_Hilfe_Divi.png",
     "Divi_Hilfe.png"},
};

// Unrolls one row of kWorkedExamples into the flat list that ExpectInOrder needs: three opening
// pieces, two per step, four for the aid and two at the end. For plus.html that is 3 + 6 + 4 + 2 =
// 15 pieces, for multi.html 3 + 18 + 4 + 2 = 27.
PageContents WorkedExampleContents(const WorkedExample &example) {
  const QString name = QString::fromLatin1(example.Name);
  // The icon, the info line and the heading open the page. The icon comes first, so an info line
  // standing above it would be reported as out of order.
  PageContents page{
      example.File,
      {Icon(example.Icon) + "><br>\r\n",
       QStringLiteral("<font size=\"1\">Du befindest dich auf der Infoseite: %1<br></font>").arg(name),
       QStringLiteral("<h2>%1 aktiv lösen</h2>\r\n").arg(name)}};
  const QString prefix = QString::fromLatin1(example.Prefix);
  // Starts at 1 because the step number is printed in the heading and used in the picture name,
  // and runs up to and including Steps.
  for (int step = 1; step <= example.Steps; ++step) {
    // Ends in "<img src=", so the heading must be followed directly by a picture. The variable
    // folder part comes next, and the following piece resumes at /Gfx/HTML/.
    page.Pieces << QStringLiteral("<font size=\"3\"><b>Schritt %1</b><br></font>\r\n<img src=").arg(step);
    // Picks the solved picture on the last step. For multi.html, steps 1 to 8 give Mal1.png to
    // Mal8.png and step 9 gives Mal_geloest.png; a Mal9.png is never expected.
    const QString picture = step == example.Steps ? prefix + QStringLiteral("_geloest.png")
                                                  : prefix + QString::number(step) + QStringLiteral(".png");
    // Written out instead of using Pic because the name is already a QString, while Pic takes a
    // const char pointer. The tail also fixes that the tag ends right behind the address and that
    // the line ends there.
    page.Pieces << QStringLiteral("/Gfx/HTML/%1\"><br></p>\r\n").arg(picture);
    // The aid pieces are added after the picture of their step and before the next heading, which
    // is the order on the page. In divi.html this happens at step 1, so Divi_Hilfe.png has to
    // stand between Divi1.png and "Schritt 2". In the appending chain + binds tighter than <<, so
    // the last picture and its tail form one piece.
    if (step == example.AidStep) {
      page.Pieces << Warn(example.AidWord) << Pic(example.AidButton) << S("<br><br></font>\r\n")
                  << Pic(example.AidPicture) + "><br></p>";
    }
  }
  // Two pieces: the link back to the actionbox page with its breaks and line end, then the
  // contents link with the end of the body. The text of this link has no blank behind the colon,
  // unlike that of BackMenu.
  page.Pieces << FontLink("actionbox.html", 2, "ZURÜCK in den Infobereich:Actionbox") + "<br><br>\r\n"
              << ContentsTool();
  return page;
}

// GoogleTest creates a new fixture object for each test, so the pages are written anew every time
// and no test depends on what another one left behind.
class PageContentsTest : public ::testing::Test {
protected:
  // Runs after the members below have been constructed and before the test body. The helpers thus
  // already exist when the pages are written, and the tests can read the files at once.
  void SetUp() override { help::WriteHelpPages(); }
  helptest::SidePanel side_;
  testsupport::ScriptedDialogs dialogs_;
  // Declared last, so it is constructed after side_ and dialogs_ and destroyed before them. The
  // tests read the written pages through it.
  helptest::ProgramFolder folder_;
};

// Walks the text once from front to back and looks for each piece behind the end of the one
// before. It returns void because the ASSERT macros of GoogleTest require that. A failed ASSERT
// leaves only this function: the remaining pieces of the page are skipped, as they would have no
// valid start, while the calling test goes on with the next page.
void ExpectInOrder(const QString &file, const QString &text, const QStringList &pieces) {
  // End of the last match, and so the earliest place for the next one. In "abcabc" the piece "bc"
  // is found at 1, which sets from to 3; a second "bc" is found at 4, and a third would fail.
  qsizetype from = 0;
  for (const QString &piece : pieces) {
    // The page holds entities where the list has plain letters, so the piece is converted before
    // the search. The converted form also appears in the failure message, which can then be
    // compared directly with the file.
    const QString wanted = Entities(piece);
    // Taking the first match leaves the most text for the pieces that follow, so an early hit on a
    // common fragment cannot make a correctly ordered page fail.
    const qsizetype at = text.indexOf(wanted, from);
    // indexOf returns -1 when nothing is found from this position on. That covers both cases in
    // the message, since a piece that stands only before the previous match is not seen either.
    ASSERT_GE(at, 0) << file.toStdString() << ": missing, or out of order: " << wanted.toStdString();
    // Uses the length of the converted piece, not of the listed one: a single ß takes up seven
    // characters as &szlig;. With the shorter length the next search would begin inside the match
    // just made.
    from = at + wanted.size();
  }
}

// Combines the hand-written lists with the derived ones and checks each page on its own, so one
// run can report a first deviation for several pages.
TEST_F(PageContentsTest, EveryPageHasItsFixedLinesInOrder) {
  std::vector<PageContents> pages = ExpectedContents();
  for (const WorkedExample &example : kWorkedExamples) {
    pages.push_back(WorkedExampleContents(example));
  }
  // Stops before a page is read if the lists and helptest::kPages differ in number, here 41 + 4 =
  // 45 entries. A page added to kPages therefore needs its pieces here or a row in
  // kWorkedExamples. The names themselves are not compared.
  ASSERT_EQ(pages.size(), std::size(helptest::kPages));
  for (const PageContents &page : pages) {
    const QString file = QString::fromLatin1(page.File);
    // Adds the page's name to failures reported within this pass of the loop. The check for empty
    // text below depends on it, as its own message does not say which page is meant.
    SCOPED_TRACE(page.File);
    const QString text = QString::fromUtf8(folder_.read(file));
    // Standing in the test body itself, this ASSERT ends the whole test, unlike the one in
    // ExpectInOrder, which gives up only the current page. It also separates an empty page from
    // one that merely lacks its first piece.
    ASSERT_FALSE(text.isEmpty());
    ExpectInOrder(file, text, page.Pieces);
  }
}

// Checks the titles of the pages in kPages, which ExpectedContents does not cover, first through
// Entities and then for two pages against results written out by hand.
TEST_F(PageContentsTest, TitlesCarryTheirEntities) {
  for (const helptest::PageName &page : helptest::kPages) {
    const QString text = QString::fromUtf8(folder_.read(QString::fromLatin1(page.File)));
    // Includes the lines around the title, so it must stand on a line of its own and be followed
    // at once by the end of the head and the start of the body. An additional line between them
    // would make the search fail.
    const QString title = QStringLiteral("\r\n<title>%1</title>\r\n</head>\r\n<body>\r\n")
                              .arg(Entities(QString::fromUtf8(page.Title)));
    // EXPECT instead of ASSERT, so the loop goes on and every page with a wrong title is listed in
    // the same run.
    EXPECT_TRUE(text.contains(title)) << page.File;
  }
  // The loop above takes its expected titles from Entities, so a mistake shared by that helper and
  // the page writer would cancel out there. These spelled-out titles, one for ß and one for ö, do
  // not depend on the helper.
  EXPECT_TRUE(QString::fromUtf8(folder_.read("mass.html")).contains("<title>Bema&szlig;ungslinien</title>"));
  EXPECT_TRUE(QString::fromUtf8(folder_.read("zirkel.html"))
                  .contains("<title>Kreisb&ouml;gen mit dem Zirkel</title>"));
}

// Texts that are not labels still pass through both conversions: quotes become entities.
TEST_F(PageContentsTest, QuotedTextIsEscaped) {
  // The piece list of zoom.html names this text without its quotes, so the form of the quotes is
  // checked here alone.
  const QString zoom = QString::fromUtf8(folder_.read("zoom.html"));
  EXPECT_TRUE(zoom.contains("&quot;Zoom +200%&quot;"));
  // The positive check would also pass if the page held the text a second time with raw quotes;
  // this one rules that out.
  EXPECT_FALSE(zoom.contains("\"Zoom +200%\""));
}

// Every page has exactly the lines its description counts: head, title, head end, body
// start, body and end lines.
TEST_F(PageContentsTest, EveryPageHasItsNumberOfLines) {
  // Lines outside the body, the same number for each page. With a BodyLines of 20, for example,
  // the file has to contain 30 line ends.
  constexpr int kFrameLines = 10;
  for (const helptest::PageName &page : helptest::kPages) {
    // Kept as raw bytes, because the count depends on the exact line ends and needs no decoding.
    const QByteArray bytes = folder_.read(QString::fromLatin1(page.File));
    // Counts pairs of \r\n rather than lines: text after the last pair adds nothing, and a lone \n
    // is not counted. A line that is added to a page, dropped from it or ended differently changes
    // the sum, even where the piece lists allow a gap.
    EXPECT_EQ(bytes.count("\r\n"), page.BodyLines + kFrameLines) << page.File;
  }
}

} // namespace
