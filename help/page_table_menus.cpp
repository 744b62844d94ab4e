// The entry pages and the pages of the menus.
#include "help/page_table.h"

namespace help {

using namespace lines;

namespace {

// One entry of the list in Contents(), with a break before it. Latin-1 is enough for `page`, since
// the file names passed in are plain ASCII. An umlaut there would be two bytes in UTF-8 and turn
// into two wrong characters.
PageLine ContentsListLink(const char *page, const char *text) {
  return Line({M("<br><li>"), Link(QString::fromLatin1(page), {text}), M("</li>")});
}

// The link text is decoded as UTF-8 so that it may hold umlauts, while the ASCII file name goes
// through Latin-1. The break at the end puts each menu on its own line.
PageLine MenuBarLink(const char *page, const char *text) {
  return Line({FontLink(QString::fromLatin1(page), FontSize::Small, QString::fromUtf8(text)), M("<br>")});
}

// A line of bold size-2 text that names one of the menu bar pictures.
PageLine MenuBarCaption(const char *text) {
  // Stands directly above the BreakPicture() it names. The font is closed again within the line,
  // so the small size doesn't carry over to what follows.
  return Line({M("<font size=\"2\"><b>"), text, M("</b><br></font>")});
}

// Expects a path that has already been through Shot(), unlike DimensionEnd(), which takes the bare
// file name.
PageLine BreakPicture(const QString &path) {
  return Line({M("<br>"), Img(path), M("<br></p>")});
}

// The same frame as BreakPicture() with a set height, for window pictures that would take up too
// much of the page. AssignmentMenu() uses 300 for one and 200 for the other.
PageLine BreakPictureHeight(const QString &path, int height) {
  return Line({M("<br>"), ImgHeight(path, height), M("<br></p>")});
}

// The contents link of the entry pages.
PageLine EntryContentsLink() {
  // Closes General() and MenuBar(), which have no link back to a menu, in place of
  // ContentsLinkMenu(). The target has to match the file name that Contents() gives its page.
  return Line({M("<br>"),
               FontLink(QStringLiteral("inhalt.html"), FontSize::Info, QStringLiteral("Inhaltsverzeichnis")),
               M("<br><br>")});
}

// A text line whose text ends with a blank before the break.
PageLine TextBlank(const char *text) {
  // The blank is a markup piece of its own, so the sentence passed in can end at its full stop.
  // WorksheetMenu() uses this for four of its lines.
  return Text({text, M(" ")});
}

// Takes a list of spans instead of one string because a description may hold markup of its own, as
// the one for the picture tool does with its line break. The result is a single line made of icon,
// opening font tag, description and closing tag, with the pieces joined by hand below.
PageLine ScriptToolLine(const char *icon, Spans text) {
  // The font tag opened here stays open until the last piece is added, so the whole description
  // gets size 3.
  PageLine line = Line({Img(Ico(icon)), M("<font size=\"3\">  ")});
  // The spans arrive as a finished list and can't be spliced into the braces above. They are
  // turned into pieces separately and then copied over.
  const PageLine rest = Line(text);
  // Has to run before the closing piece is added, or the description would end up behind the end
  // of its font tag.
  line.insert(line.end(), rest.begin(), rest.end());
  // Built directly as a LinePiece because it is appended to a finished line. The kind Markup marks
  // it as tags and not as text to be shown. The double break leaves an empty line before the next
  // tool.
  line.push_back({LinePiece::Kind::Markup, QStringLiteral("<br><br></font>")});
  return line;
}

// Matches ScriptToolLine() in font, indent and trailing breaks but has no icon, so the menu
// entries without a tool line up with the tool descriptions on the same page.
PageLine ScriptMenuText(const char *text) {
  return Line({M("<font size=\"3\">  "), text, M("<br><br></font>")});
}

// The starting point that the contents links lead to. Each target must equal the file name in the
// builder of its page: "zoom.html" here is the first string in ZoomMenu(). Pages that belong to a
// menu, such as 3Sa.html or stepbystep.html, are not listed, since they are reached from the page
// of that menu. The 13 menu entries have the same order as the links in MenuBar(), so a new menu
// belongs in both.
HelpPage Contents() {
  return {"inhalt.html",
          "Inhaltsverzeichnis",
          {
              Heading("Inhaltsverzeichnis"),
              Line({M("<br><ul><li>"), Link("allgemein.html", {"Allgemeines"}), M("</ul></li>")}),
              Line({M("<br><ul><li>"), Link("menuleiste.html", {"Menüleiste"})}),
              Line({M("<br><ul><li>"), Link("programm.html", {"Programm"}), M("</li>")}),
              ContentsListLink("arbeitsauftrag1.html", "Arbeitsauftrag"),
              ContentsListLink("script.html", "Scriptseiten"),
              ContentsListLink("arbeitsblatt.html", "Arbeitsblatt"),
              ContentsListLink("transparentfolie.html", "Transparentfolien"),
              ContentsListLink("bearbeiten.html", "Bearbeiten"),
              ContentsListLink("werkzeug.html", "Werkzeugleisten"),
              ContentsListLink("drucken.html", "Drucken"),
              ContentsListLink("zoom.html", "Zoom"),
              ContentsListLink("ansicht.html", "Ansicht"),
              ContentsListLink("hilfsmittel.html", "Hilfsmittel"),
              ContentsListLink("einstellungen.html", "Einstellungen"),
              ContentsListLink("info.html", "Info"),
              Line({M("</li>")}),
          }};
}

// Explains the start window from the outside in: its two areas, the bar between them, scrolling,
// the menu bar and then the tabs. The three bold titles after the picture Reiter.png are the names
// of the tabs, each followed by what a click there does. The blank in Warn("Trennbalken ") keeps
// the word off the picture that follows it in the same sentence.
HelpPage General() {
  return {"allgemein.html",
          "Allgemein",
          {
              Info("Du befindest dich auf der Infoseite: Allgemein"),
              Heading("Das Auswahlfenster"),
              PictureHeight(Shot("Fenster_Auswahl_Start.png"), 200),
              Text({"Das Fenster ist in zwei Bereiche geteilt."}),
              Text({"Der linke Bereich ist der Auswahl- und Arbeitsbereich."}),
              Text({"Der rechte Bereich ist der Infobereich."}),
              Paragraph({"Wie breit die beiden Bereiche sind, kannst du mit dem ", Warn("Trennbalken "),
                         Img(Shot("Splitter.png")), " ändern."}),
              BoldText("Bewegen des Trennbalkens."),
              Text({"Stelle den Mauszeiger auf den Trennbalken und halte die linke Maustaste gedrückt."}),
              Text({"Ziehe den Trennbalken an die gewünschte Stelle."}),
              BoldText("Navigieren im Arbeits-/Infobereich"),
              Text({"Stelle den Mauszeiger auf die Bildlaufleiste und halte die linke Maustaste gedrückt."}),
              Text({"Ziehe die Bildlaufleiste an die gewünschte Stelle."}),
              BreakText({Bold({"Alternativ"}),
                         " kannst du dich auch mit den Pfeiltasten in der Bildlaufleiste bewegen."}),
              Line({M("<br>"), FontLink("menuleiste.html", FontSize::Normal, "Menüleiste"), M("<br><br>"),
                    Img(Shot("Menuleiste1.png")), M("<br>")}),
              Line({M("<br><font size=\"3\"><b>"), "Register   ", M("</b><br><br></font>"),
                    Img(Shot("Reiter.png")), M("<br>")}),
              BoldText("Leere Blätter"),
              Text({"Ein Klick auf eines der Blätter legt sofort einen neuen Arbeitsauftrag an."}),
              BoldText("Meine Arbeitsaufträge"),
              Text({"Ein Klick auf eines der Blätter öffnet den Arbeitsauftrag."}),
              Text({"Die Arbeitsaufträge sind danach sortiert, wann zuletzt an ihnen gearbeitet wurde."}),
              BoldText("Beispiele"),
              Text({"Ein Klick auf eines der Blätter öffnet den Beispiel-Arbeitsauftrag."}),
              EntryContentsLink(),
          }};
}

// Shows the menu bar in its three states, each as a caption directly followed by its picture,
// because the entries change with what the user is doing. Below come links to the same 13 menus as
// in Contents(), under shorter or equal names and in the same order. The first picture,
// Menuleiste1.png, also appears in General(), so replacing it changes both pages.
HelpPage MenuBar() {
  return {"menuleiste.html",
          "Menueleiste",
          {
              Info("Du befindest dich auf der Infoseite (Menüleiste)"),
              Heading("Menüleiste"),
              Line({M("<br><font size=\"3\"><b>"), "Allgemeines: ", M("</b><br></font>")}),
              Text({"Die Beschreibungen beziehen sich auf die Einträge der Menüleiste."}),
              Text({"Diese Einträge sind nicht immer alle vorhanden."}),
              Paragraph({"Die Einträge passen sich an das an, was du gerade machst."}),
              MenuBarCaption("Menüleiste zu Beginn."),
              BreakPicture(Shot("Menuleiste1.png")),
              MenuBarCaption("Menüleiste während der Bearbeitung"),
              BreakPicture(Shot("Menuleiste2.png")),
              MenuBarCaption("Menüleiste im Script-Modus"),
              BreakPicture(Shot("Menuleiste3.png")),
              MenuBarLink("programm.html", "Programm"),
              MenuBarLink("arbeitsauftrag1.html", "Arbeitsauftrag"),
              MenuBarLink("script.html", "Scriptseiten"),
              MenuBarLink("arbeitsblatt.html", "Arbeitsblatt"),
              MenuBarLink("transparentfolie.html", "Transparentfolie"),
              MenuBarLink("bearbeiten.html", "Bearbeiten"),
              MenuBarLink("werkzeug.html", "Werkzeugleisten"),
              MenuBarLink("drucken.html", "Drucken"),
              MenuBarLink("zoom.html", "Zoom"),
              MenuBarLink("ansicht.html", "Ansicht"),
              MenuBarLink("hilfsmittel.html", "Hilfsmittel"),
              MenuBarLink("einstellungen.html", "Einstellungen"),
              MenuBarLink("info.html", "Info"),
              EntryContentsLink(),
          }};
}

// Shows the pattern of the menu pages: an info line, a picture of the open menu, a Section() for
// each entry with its text, then the link back and the link to the contents. The sentence on the
// school type tells users why functions may be missing from their program.
HelpPage ProgramMenu() {
  return {"programm.html",
          "Menue Programm",
          {
              Info("Du befindest dich auf der Infoseite: Programm"),
              SpacedPicture(Shot("Programm.png")),
              Section("Persönliche Einstellungen"),
              Text({"Hier trägst du deinen Namen, deine Schule und deine Klasse ein."}),
              Text({"Du kannst auch die Schulart wählen. Je niedriger die Schulart ist, desto weniger "
                    "Funktionen bietet das Programm an."}),
              BreakPicture(Shot("Pers_Einstellungen.png")),
              Section("Beenden"),
              Text({"Das Programm wird beendet."}),
              BackLinkMenu(),
              ContentsLinkMenu(),
          }};
}

// The menu can look two ways, so two pictures stand at the top with "oder" between them. The
// sections for a normal and a script assignment share their wording up to the button
// "Arbeitsauftrag anlegen". After that they part, the first leading to the worksheet page and the
// second to the script page. The file name ends in 1, and the links in Contents() and MenuBar()
// have to be spelled that way too.
HelpPage AssignmentMenu() {
  return {"arbeitsauftrag1.html",
          "Menue Arbeitsauftrag",
          {
              Info("Du befindest dich auf der Infoseite (Menü Arbeitauftrag)"),
              SpacedPicture(Shot("Arbeitsauftrag.png")),
              Line({M("<font size=\"3\">"), "oder ", M("<br></font>")}),
              SpacedPicture(Shot("Arbeitsauftrag2.png")),
              Section("Neuer Arbeitsauftrag"),
              Text({"Klicke im Menü [Arbeitsauftrag] auf ", MenuMark("Neuer Arbeitsauftrag"), "."}),
              Text({"Mache im neuen Fenster alle nötigen Angaben und klicke auf ",
                    MenuMark("Arbeitsauftrag anlegen"), "."}),
              Text({"Im nächsten Schritt wählst du ein Arbeitsblatt aus."}),
              Line({FontLink("arbeitsblatt.html", FontSize::Normal, "siehe Menü Arbeitsblatt"), M("<br>")}),
              BreakPictureHeight(Shot("Fenster_Arbeitsauftrag.png"), 300),
              Text({RedBold("Die Schnellvariante:"),
                    " Doppelklicke im Register [Leere Blätter] auf das gewünschte Arbeitsblatt."}),
              BreakPictureHeight(Shot("Leereblaetter.png"), 200),
              Section("Neuer Arbeitsauftrag-(Skript)"),
              Text({"Klicke im Menü [Arbeitsauftrag] auf ", MenuMark("Neuer Arbeitsauftrag-(Script)"), "."}),
              Text({"Mache im neuen Fenster alle nötigen Angaben und klicke auf ",
                    MenuMark("Arbeitsauftrag anlegen"), "."}),
              Text({"Ein Script bietet keine Arbeitsblätter an."}),
              Text({"Seine Seiten werden erzeugt, und ihr Inhalt wird automatisch angepasst."}),
              Line({FontLink("script.html", FontSize::Normal, "siehe Menü Script"), M("<br>")}),
              Section("Arbeitsauftrag öffnen"),
              Text({"Klicke im Menü [Arbeitsauftrag] auf ", MenuMark("Arbeitsauftrag öffnen"), "."}),
              Text({"Wähle im Dateifenster die gewünschte Datei aus."}),
              Text({RedBold("Die Schnellvariante:"),
                    " Doppelklicke im Register [Meine Arbeitsblätter] auf das gewünschte Arbeitsblatt."}),
              Section("Wiederherstellen"),
              BackLinkMenu(),
              ContentsLinkMenu(),
          }};
}

// Has two levels of titles: GreySection() for the two parts of the page and Section() for the menu
// entries inside the second. The introduction is a single Line() with four font blocks, so its
// four paragraphs count as one page line. The eight tools each get their icon through
// ScriptToolLine(), while the remaining entries use ScriptMenuText(). S-Text.ico serves both as
// the page icon and for the text tool.
HelpPage Script() {
  return {
      "script.html",
      "Menue Script",
      {
          PageIcon(Ico("S-Text.ico"), true),
          Info("Du befindest dich auf der Infoseite: Scriptseiten"),
          Heading("Arbeiten mit den Script-Tools"),
          GreySection("Allgemein"),
          Line({M("<font size=\"3\">"), "Ein Script ist wie ein Buch aufgebaut.", M("<br></font>"),
                M("<font size=\"3\">"), "Du kannst es in Kapitel und Abschnitte einteilen.", M("<br></font>"),
                M("<font size=\"3\">"),
                "Die Formatierung ist fest vorgegeben: Vom Kapitel an wird die Schrift nach unten hin "
                "kleiner. "
                "So kannst du dich ganz auf den Inhalt konzentrieren.",
                M("<br></font>"), M("<font size=\"3\">"),
                "Auf Wunsch werden ein Inhaltsverzeichnis und ein Deckblatt erzeugt.", M("<br></font>")}),
          GreySection("Menü Scriptseiten"),
          SpacedPicture(Shot("Script_Neu.png")),
          Section("Neu"),
          ScriptToolLine("Kapitel.ico", {"Ein Kapitel beginnt immer auf einer neuen Seite. Ein Script sollte "
                                         "immer mit einem Kapitel beginnen."}),
          ScriptToolLine("Abschnitt.ico", {"Ein Abschnitt ist eine Überschrift."}),
          ScriptToolLine("S-Text.ico",
                         {"Mit dem Texttool schreibst du normalen Text unter eine Überschrift."}),
          ScriptToolLine("S-Kasten-Text.ico", {"Mit dem Merksatztool schreibst du Text in fetter Schrift."}),
          ScriptToolLine("Zitat.ico", {"Mit dem Zitattool schreibst du Text in schräger Schrift."}),
          ScriptToolLine("Fussnote.ico", {"Mit dem Fußnotentool schreibst du Text in kleiner Schrift."}),
          ScriptToolLine("S-BildText.ico",
                         {"Mit dem Grafiktool fügst du Bilder in das Script ein. Du kannst ihre Größe "
                          "ändern, und sie werden automatisch platziert.",
                          M("<br>"), "Direkt unter das Bild kannst du Text in kleiner Schrift schreiben."}),
          ScriptToolLine("Rechenbox_.ico", {"Mit dem Formeltool schreibst du Aufgaben, Formeln und Brüche."}),
          BoldText("Die Werkzeugleiste enthält dieselben Einträge wie diese Menüpunkte."),
          Section("Zeilenabstand verringern"),
          ScriptMenuText("Mit einem Häkchen wird der Zeilenabstand von 2 auf 1,5 verringert."),
          Section("Inhaltsverzeichnis"),
          ScriptMenuText("Zeigt das Inhaltsverzeichnis in einem eigenen Fenster."),
          Section("Deckblatt"),
          ScriptMenuText("Zeigt das Deckblatt in einem eigenen Fenster."),
          BackLinkMenu(),
          ContentsLinkMenu(),
      }};
}

// The three-view sheet is the exception among the worksheets because it asks for more details
// first. The text therefore points to 3Sa.html, and ThreeViewSheet() links back here.
// AssignmentMenu() also sends readers to this page for choosing a sheet, so its file name is used
// from several places.
HelpPage WorksheetMenu() {
  return {
      "arbeitsblatt.html",
      "Menue Arbeitsblatt",
      {
          Info("Du befindest dich auf der Infoseite: Arbeitsblatt"),
          SpacedPicture(Shot("Arbeitsblatt_Neu.png")),
          Section("Neu"),
          Text({"Wähle mit einem Mausklick das gewünschte Arbeitsblatt aus."}),
          Text({"Ein neues Fenster öffnet sich. Dort gibst du dem Arbeitsblatt einen Namen."}),
          SpacedPicture(Shot("arbeitsblatt_benennen.png")),
          TextBlank("Jetzt kannst du das Arbeitsblatt bearbeiten."),
          Text({"Eine Ausnahme ist das Arbeitsblatt ", MenuMark("3-Seitenansicht"), "."}),
          Line({FontLink("3Sa.html", FontSize::Small, "Hier klicken für weitere Informationen"), M("<br>")}),
          Section("Aktuelle Seite löschen"),
          TextBlank("Das aktuelle Arbeitsblatt wird entfernt."),
          Section("Aktuelle Seite kopieren"),
          TextBlank("Das aktuelle Arbeitsblatt wird kopiert und als letzte Seite angehängt."),
          Section("Eigenschaften"),
          TextBlank("Das Fenster \"Arbeitsblatt benennen\" öffnet sich. Dort kannst du die Angaben ändern."),
          Section("Einzelschritte/Zurücksetzen auf ..."),
          Text({"Du kannst das Arbeitsblatt Schritt für Schritt, in zeitlicher Reihenfolge, auf einen "
                "früheren Stand zurücksetzen."}),
          BackLinkMenu(),
          ContentsLinkMenu(),
      }};
}

// Follows the order in which the sheet is set up: units and scale, largest measurements, creating
// the sheet, checking the axes, drawing. The colours of the lines are explained first because the
// axes mentioned later are the turquoise ones. As this page belongs to the worksheet menu, the way
// back is written out as a link to arbeitsblatt.html instead of using BackLinkMenu().
HelpPage ThreeViewSheet() {
  return {
      "3Sa.html",
      "3-Seitenansicht",
      {
          PageIcon(Ico("3S.ico")),
          Info("Du befindest dich auf der Infoseite: 3-Seitenansicht"),
          Heading("Arbeitsblatt 3-Seitenansicht"),
          PictureHeight(Shot("Arbeitsblatt_3Sa.png"), 400),
          BoldText("Blatteinteilung"),
          Text({"Die roten Linien trennen die Ansichten sichtbar voneinander."}),
          Text({"Die türkisen Linien zeigen, wo jede Ansicht beginnt."}),
          Text({"Diese Linien, die Zeichenachsen, werden automatisch berechnet. Dafür braucht das Programm "
                "einige Angaben."}),
          BreakText({"Deshalb öffnet sich zuerst ein besonderes Fenster."}),
          Line({Img(Shot("3-Seitenansicht.png")), M("<br><br></font>")}),
          Text({"Stelle die Einheiten und den Maßstab ein."}),
          Text({"Für Länge, Breite und Höhe werden die größten Werte erwartet."}),
          Text({"Wenn alle Angaben gemacht sind, kann das Zeichenblatt erstellt werden."}),
          Text({"Jetzt kannst du die Zeichenachsen noch einmal prüfen. Wenn sie stimmen, klicke auf "
                "[Jetzt zeichnen]."}),
          Line({M("<br>"),
                FontLink("arbeitsblatt.html", FontSize::Small, "ZURÜCK in den Infobereich: Arbeitsblatt"),
                M("<br><br>")}),
          ContentsLinkTool(),
      }};
}

// The display entries are easy to mix up, so their texts are worded against each other. With the
// tick just the current layer is shown. Without it the other layers stay visible but pale. The two
// last entries show the sheet alone or the sheet with all its layers. The first of these entries
// needs a layer to have been selected before, and the text says so ahead of the explanation.
HelpPage TransparentLayer() {
  return {
      "transparentfolie.html",
      "Menue Transparentfolie",
      {
          Info("Du befindest dich auf der Infoseite: Transparentfolie"),
          SpacedPicture(Shot("Transparentfolie.png")),
          Text({"Ein Arbeitsblatt kann mehrere Transparentfolien haben. So kannst du zum Beispiel einzelne "
                "Objekte getrennt voneinander konstruieren und sie auch getrennt drucken."}),
          Paragraph({"Unten links im Fenster zeigt ein Hinweis die ", Warn("Anzahl der Transparentfolien"),
                     " des Arbeitsblatts an. ", Img(Shot("Hinweis_Transparentfolie.png"))}),
          Section("Neu"),
          Text({"Eine Transparentfolie wird über das Arbeitsblatt gelegt. Sein Hintergrund sieht jetzt "
                "milchig aus."}),
          Section("Löschen"),
          Text({"Die aktuelle Transparentfolie wird gelöscht."}),
          Section("Nur aktuelle Transparentfolie anzeigen"),
          Text({"Das geht nur, wenn du vorher zu einer Transparentfolie gewechselt hast."}),
          Text({"Mit einem Häkchen wird nur die aktuelle Transparentfolie angezeigt."}),
          Text({"Ohne Häkchen wird die aktuelle Transparentfolie deutlich angezeigt und die anderen "
                "Transparentfolien blass und milchig."}),
          Section("NUR Arbeitsblatt anzeigen"),
          Text({"Wenn es Transparentfolien gibt, wird nur der Inhalt des Arbeitsblatts angezeigt."}),
          Section("Arbeitsblatt mit allen Transparentfolien anzeigen"),
          Text({"Der ganze Inhalt wird angezeigt."}),
          BackLinkMenu(),
          ContentsLinkMenu(),
      }};
}

// The photo section builds up to the window "Step by Step": what is photographed, where the photos
// are kept, which button shows that there are any, and the link to the page on that window. That
// link ends without a break of its own, and BackLinkMenu() gets true right after it. PrintMenu()
// and AidsMenu() also end their text with such a link and pass true as well, while the pages
// ending in text or a picture pass nothing.
HelpPage EditMenu() {
  return {
      "bearbeiten.html",
      "Menue Bearbeiten",
      {
          Info("Du befindest dich auf der Infoseite: Bearbeiten"),
          SpacedPicture(Shot("Bearbeiten.png")),
          Section("Aktion rückgängig"),
          Text({"Jede Aktion seit dem Start des Programms kann rückgängig gemacht werden."}),
          Section("Letzte Rückgängig-Aktion wiederherstellen"),
          Text({"Alles, was du seit dem Start des Programms rückgängig gemacht hast, kann wiederhergestellt "
                "werden."}),
          Section("Screenshot: freie Auswahl"),
          Text({"Ziehe einen Rechteckrahmen auf. Der Bereich darin wird als Bild fotografiert."}),
          Section("HOW TO Photo erstellen"),
          Text({"Ein Foto des Arbeitsblatts wird gemacht, zusammen mit den Werkzeugen, die gerade benutzt "
                "werden."}),
          Text(
              {"Diese Fotos werden mit dem Arbeitsauftrag gespeichert und können als Anleitung weitergegeben "
               "werden."}),
          Paragraph({"Wenn ein Arbeitsauftrag eine ", Warn("Anleitung HOWTO"),
                     " enthält, zeigt dies der Knopf ", Img(Shot("cameraRed.png")), " an."}),
          Text({"Ein Klick auf diesen Knopf öffnet das Fenster \"Step by Step\"."}),
          Line({M("<br>"), FontLink("stepbystep.html", FontSize::Small, "Klick für weitere Informationen")}),
          BackLinkMenu(true),
          ContentsLinkMenu(),
      }};
}

// Both EditMenu() and AidsMenu() link here, but the way back leads to bearbeiten.html in either
// case. The text also covers the difference between the two routes: the button for choosing
// another guide exists only when the window was opened from the menu "Hilfsmittel". The button
// pictures sit inside the sentences, so the blanks around them belong to the strings before and
// after.
HelpPage StepByStep() {
  return {
      "stepbystep.html",
      "StepbyStep",
      {
          Info("Du befindest dich auf der Infoseite: Step by Step"),
          SpacedPicture(Shot("StepbyStep.png")),
          Paragraph({"Mit den beiden Knöpfen ", Img(Shot("movestepbystep.png")),
                     " blätterst du in der Anleitung vorwärts und rückwärts."}),
          Paragraph({"Dieser Knopf ", Img(Shot("anderestepbystep.png")), " zeigt eine andere Anleitung an."}),
          Text({"Diesen Knopf gibt es nur, wenn das Fenster über das Menü \"Hilfsmittel\" geöffnet wurde."}),
          Line({M("<br>"),
                FontLink("bearbeiten.html", FontSize::Info, "ZURÜCK in den Infobereich: Bearbeiten")}),
          ContentsLinkMenu(),
      }};
}

// A printout follows the settings of the view menu, which is why the page sends readers on to
// ansicht.html. MenuMark() is used here to stress words and not to name menu entries.
// "Hoch/Querformat " carries its own blank because the string after it begins directly with
// "einstellen".
HelpPage PrintMenu() {
  return {"drucken.html",
          "Menue Drucken",
          {
              Info("Du befindest dich auf der Infoseite: Drucken"),
              SpacedPicture(Shot("Drucken.png")),
              Text({"Es wird immer nur die aktuelle Seite gedruckt."}),
              Text({"Für Zeichnungen ist der maßstabsgetreue Ausdruck die beste Wahl."}),
              Text({"Der Ausdruck sieht so aus wie die Ansicht auf dem Bildschirm, also so, wie es im Menü "
                    "\"Ansicht\" eingestellt ist."}),
              Text({"Im Fenster des gewählten Druckers musst du ", MenuMark("unbedingt"), " das richtige ",
                    MenuMark("Hoch/Querformat "), "einstellen."}),
              Line({M("<br>"), FontLink("ansicht.html", FontSize::Normal, "zum Menü Ansicht")}),
              BackLinkMenu(true),
              ContentsLinkMenu(),
          }};
}

// The number of zoom steps and the name of the largest one are fixed in this sentence, so a change
// to the zoom menu has to be repeated here by hand.
HelpPage ZoomMenu() {
  return {
      "zoom.html",
      "Menue Zoom",
      {
          Info("Du befindest dich auf der Infoseite: Zoom"),
          SpacedPicture(Shot("Zoom.png")),
          Text({"Es gibt nur 3 Zoomstufen. Für genaue Zeichnungen ist \"Zoom +200%\" am besten geeignet."}),
          BackLinkMenu(),
          ContentsLinkMenu(),
      }};
}

// The counterpart to PrintMenu(): that page says the printout looks like the screen, this one says
// that the choices made here also set what the screen shows. The guide lines serve as the example
// of something wanted while drawing but rarely on paper. A change to how the two depend on each
// other touches both texts.
HelpPage ViewMenu() {
  return {"ansicht.html",
          "Menue Ansicht",
          {
              Info("Du befindest dich auf der Infoseite: Ansicht"),
              SpacedPicture(Shot("Ansicht.png")),
              Text({"Was du in diesem Menü auswählst, bestimmt auch die Ansicht auf dem Bildschirm."}),
              Text({"Hilfslinien zum Beispiel braucht man auf dem Ausdruck meistens nicht."}),
              BackLinkMenu(),
              ContentsLinkMenu(),
          }};
}

// A hub as much as a description. The calculator and the converter are explained on the spot,
// while the orientation window, the photo viewer and the rulers each have just a link to their own
// page. The photo viewer leads to stepbystep.html, the same page that EditMenu() links to. For the
// converter the text asks for the original size in millimetres, and the scale is the one set in
// the converter itself.
HelpPage AidsMenu() {
  return {
      "hilfsmittel.html",
      "Menue Hilfsmittel",
      {
          Info("Du befindest dich auf der Infoseite: Hilfsmittel"),
          SpacedPicture(Shot("Hilfsmittel.png")),
          Section("Orientierungsfenster"),
          Line({FontLink("orientierung.html", FontSize::Normal, "zum Infobereich: Orientierungsfenster")}),
          Section("Taschenrechner"),
          Text({"Der Taschenrechner des Computers wird gestartet."}),
          Section("Umrechner"),
          Text({"Dieser Rechner rechnet ein Maß in Originalgröße in den Maßstab um, der im Rechner "
                "eingestellt ist."}),
          Text({"Gib das Maß in Originalgröße in Millimetern (", MenuMark("mm"),
                ") ein und klicke auf den Knopf mit dem \"=\"-Zeichen."}),
          SpacedPicture(Shot("Umrechner.png")),
          Section("Photobetrachter"),
          Line({FontLink("stepbystep.html", FontSize::Normal, "zum Infobereich: Photobetrachter")}),
          Section("Anlegelineale"),
          Line({FontLink("anlegelineal.html", FontSize::Normal, "zum Infobereich: Anlegelineale")}),
          BackLinkMenu(true),
          ContentsLinkMenu(),
      }};
}

// Reached from AidsMenu() under the file name orientierung.html. The text starts with the problem,
// losing the overview at a high zoom, because the window is of use mainly then. It shows the whole
// sheet together with the tool in use.
HelpPage OrientationWindow() {
  return {"orientierung.html",
          "Orientierungsfenster",
          {
              Info("Du befindest dich auf der Infoseite: Orientierungsfenster"),
              Heading("Orientierungsfenster"),
              SpacedPicture(Shot("Orientierung.png")),
              Text({"Bei einer hohen Zoomstufe verliert man im Arbeitsbereich leicht den Überblick."}),
              Text({"Das Orientierungsfenster zeigt das ganze Arbeitsblatt mit dem Werkzeug, das du gerade "
                    "benutzt."}),
              BackLinkMenu(),
              ContentsLinkMenu(),
          }};
}

// In the part on moving a ruler, one Text() holds two sentences parted by a break. The second of
// them has no full stop, since it runs on into the next Text(). The two entries must therefore
// stay next to each other. The step of clicking the button comes first because the ruler has to be
// active, shown by the colour orange, before it is dragged.
HelpPage GuideRulers() {
  return {
      "anlegelineal.html",
      "Anlegelineale",
      {
          Info("Du befindest dich auf der Infoseite: Anlegelineale"),
          Heading("Anlegelineale"),
          SpacedPicture(Shot("Anlegelineale.png")),
          Text({"Es gibt drei verschiedene Anlegelineale. Keines von ihnen hat eine eigene Funktion."}),
          Text({"Mit ihnen kannst du zum Beispiel einen neuen Messpunkt markieren. So lassen sich die Maße "
                "einer Skizze leichter prüfen."}),
          Text({"Das drehbare Lineal hat keine Skala. Mit ihm lässt sich das Geodreieck leichter "
                "verschieben."}),
          Paragraph({"Je nach ", Warn("Auswahl"), " werden die Knöpfe ", Img(Shot("btn_anlegelineale.png")),
                     " in die Werkzeugleiste \"Zeichnen\" gesetzt."}),
          BoldText("Bewegen der Lineale."),
          Text({"Klicke auf den passenden Knopf. Das graue Lineal darauf ist jetzt orange.", M("<br>"),
                "Stelle den Mauszeiger auf das Lineal und halte die linke Maustaste gedrückt"}),
          Text({"und bringe das Lineal an die gewünschte Stelle."}),
          BackLinkMenu(),
          ContentsLinkMenu(),
      }};
}

// One kind of line end: its name, two blanks and a small picture on the same line. The blanks are
// a markup piece between the two. Callers pass the bare file name, as Shot() is applied here, so
// DimensionEnd("Punkt", "Mass_Punkt.png") is enough.
PageLine DimensionEnd(const char *name, const char *picture) {
  return Text({name, M("  "), Img(Shot(picture))});
}

// Under "Bemaßung" the page goes one level deeper, with BoldText() titles for the line ends and
// for the kind of dimensioning. The numbers in the sentences are typed in: "Es gibt 3 Arten"
// matches the three DimensionEnd() lines below it, so adding a line end means changing the
// sentence too. Two of the texts stress that something is a mere aid, the view arrow and the red
// measurement on a line, so that nobody expects the arrow on the printout.
HelpPage SettingsMenu() {
  return {"einstellungen.html",
          "Menue Einstellungen",
          {
              Info("Du befindest dich auf der Infoseite: Einstellungen"),
              SpacedPicture(Shot("Einstellungen.png")),
              Heading("Einstellungen"),
              Section("Blickrichtungspfeil setzen"),
              Paragraph({"Den Blickrichtungspfeil kannst du auf beide Seiten setzen, ", Warn("links/rechts"),
                         Img(Shot("Blickrichtungspfeil.png"))}),
              Text({"Der Pfeil ist nur eine Hilfe.", M("<br>"), "Er wird auch nicht gedruckt."}),
              Section("Bemaßung"),
              BoldText("Maßlinienbegrenzung"),
              SpacedPicture(Shot("Masslinienbegrenzung.png")),
              Text({"Wie die Enden der Maßlinien aussehen, kannst du jederzeit ändern. Es gibt 3 Arten."}),
              DimensionEnd("Pfeil", "Mass_Pfeilstrich.png"),
              DimensionEnd("Schrägstrich", "Mass_Schraegstrich.png"),
              DimensionEnd("Punkt", "Mass_Punkt.png"),
              BoldText("Bemaßungsart"),
              SpacedPicture(Shot("Bemassungsart.png")),
              Text({"Die Bemaßungsart kannst du jederzeit ändern. Es gibt 2 Arten."}),
              Section("Objektlinienbemaßung anzeigen"),
              SpacedPicture(Shot("MitMassbezeichnung.png")),
              Text({"Wenn du dies einschaltest, steht das Maß einer Linie in Rot in ihrer Mitte. Es wird nur "
                    "vorübergehend angezeigt und ist nur eine Hilfe."}),
              Section("Seitenlineale immer im Sichtbereich"),
              Text({"Wenn du dies einschaltest, wandern die Seitenlineale mit und bleiben immer sichtbar."}),
              BackLinkMenu(),
              ContentsLinkMenu(),
          }};
}

// The picture of the menu carries the whole content, so there are no sections between it and the
// two links. The page still needs to exist because Contents() and MenuBar() both link to
// info.html.
HelpPage InfoMenu() {
  return {"info.html",
          "Menue Info",
          {
              Info("Du befindest dich auf der Infoseite: Info"),
              SpacedPicture(Shot("Info.png")),
              BackLinkMenu(),
              ContentsLinkMenu(),
          }};
}

} // namespace

// Together with DrawingHelpPages() the way to the pages from outside, since the builders
// themselves are local to this source. A page whose call is left out here would leave the links to
// it without a target, even though its builder still compiles. The 19 calls follow the order of
// the contents list, with the pages that belong to a menu placed after it: ThreeViewSheet() after
// WorksheetMenu(), StepByStep() after EditMenu(), OrientationWindow() and GuideRulers() after
// AidsMenu().
std::vector<HelpPage> MenuHelpPages() {
  return PageList(Contents(), General(), MenuBar(), ProgramMenu(), AssignmentMenu(), Script(),
                  WorksheetMenu(), ThreeViewSheet(), TransparentLayer(), EditMenu(), StepByStep(),
                  PrintMenu(), ZoomMenu(), ViewMenu(), AidsMenu(), OrientationWindow(), GuideRulers(),
                  SettingsMenu(), InfoMenu());
}

} // namespace help
