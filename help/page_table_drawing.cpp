// The pages of the drawing instruments, the curve tools, the series and the fill colour.
#include "help/page_table.h"

namespace help {

using namespace lines;

namespace {

// "Übernehmen" in the window "Objektsteuerung" adds what was drawn.
PageLine Accept(const char *what) {
  // The phrase in `what` lands in the middle of a German sentence, so callers pass it with its
  // article in the accusative and without outer blanks, which the neighbouring strings supply.
  // "den Kreisbogen" gives "... fügt den Kreisbogen in die Zeichnung ein."
  return BreakText({"Ein Klick auf ", ButtonMark("Übernehmen"), " im Fenster ", Bold({"Objektsteuerung"}),
                    " fügt ", what, " in die Zeichnung ein."});
}

// Stands in for Accept() on the series pages and the fill colour page. The sentence names no drawn
// object, so it needs no argument, and the button is written in square brackets as part of the
// plain text.
PageLine BracketAccept() {
  return Paragraph({"Speichere mit einem Klick auf [Übernehmen] im Objektsteuerungsfenster."});
}

// Follows a ClickLine() and finishes the instruction begun there. The tags go through M() while
// the sentence is handed over as text, so tags don't belong in `text`.
PageLine ClosingBreak(const char *text) {
  return Line({M("<br><font size=\"3\">"), text, M("</font><br>")});
}

// One wording for five pages: markers, set square, compass and the two curve tools. The
// dimensioning page leaves it out, which is why it isn't part of TwoMarkerLines().
PageLine ColourAndLineKind() {
  return Text({"Du kannst die Farbe und die Linienart der Linien ändern."});
}

// The lines that the marker page and the dimensioning page share.
std::vector<PageLine> TwoMarkerLines() {
  // A middle part without icon, heading or links, which the callers put around it with Joined().
  // Keep the order of the entries: the sentence starting "Stelle den Mauszeiger" runs on into the
  // next entry, and "Diese Pfeiltasten" refers to the arrow keys named just before it.
  return {
      Paragraph({"Wähle zuerst die ", Warn("Richtung der Linie"),
                 " mit diesen Knöpfen aus: ", Img(Shot("Linienrichtung.png")), " "}),
      Text({"Die Linie liegt immer zwischen den beiden Markern."}),
      Text({"Jeder Marker kann einzeln gesteuert werden."}),
      Paragraph({"Um den ", Warn("Marker zu wechseln"),
                 ", klicke auf diesen Knopf: ", Img(Shot("Marker_umschalten.png")), " "}),
      BoldText("Bewegen der Marker."),
      Text({"Stelle den Mauszeiger auf den Marker und halte die linke Maustaste gedrückt"}),
      Text({"und bringe den Marker an die gewünschte Stelle."}),
      Alternatively("kannst du den Marker auch direkt mit den Pfeiltasten steuern."),
      Text({"Diese Pfeiltasten haben immer die Farbe des Markers, den du gerade benutzt."}),
  };
}

// The braces fill a HelpPage in the order file name, title, lines. The way back is spelled out as
// a link to werkzeug.html with its own breaks, where the other pages here call BackLinkTool(). The
// icon at the top shows the wide ruler, the one in the text the tall ruler.
HelpPage GuideLines() {
  return {
      "hilfslinien.html",
      "Hilfslinien mit dem Lineal",
      {
          PageIcon(Ico("LinealBreit.ico")),
          Info("Du befindest dich auf der Infoseite über Hilfslinien"),
          Heading("Zeichnen von geraden Hilfslinien mit dem Lineal"),
          PictureHeight(Shot("Hilfslineal.png"), 300),
          Text({"Die Hilfslinien gehen über die ganze Länge oder Breite des Blattes."}),
          Text({"Es gibt ein Lineal für waagerechte und eines für senkrechte Linien."}),
          Paragraph({"Um das ", Warn("Lineal zu wechseln"),
                     ", klicke auf diesen Knopf: ", Img(Ico("LinealHoch.ico")), " "}),
          BoldText("Bewegen des Lineals."),
          Text({"Stelle den Mauszeiger auf das Lineal und halte die linke Maustaste gedrückt"}),
          Text({"und bringe das Lineal an die gewünschte Stelle."}),
          Alternatively("kannst du das Lineal auch direkt mit den Pfeilen in der Positionsanzeige steuern."),
          ControlBar("Bedienelemente: Lineal ...   ", Shot("Toolbar_Hilfslineal.png")),
          Text({"Damit du dich besser zurechtfindest, kannst du den Hilfslinien eine andere Farbe geben."}),
          Accept("die Hilfslinie"),
          Line({M("<br>"),
                FontLink("werkzeug.html", FontSize::Info, "ZURÜCK in den Infobereich: Werkzeugleisten"),
                M("<br><br>")}),
          ContentsLinkTool(),
      }};
}

// A braced list can't splice in a vector, so Joined() puts three lists together: 4 opening lines,
// the 9 from TwoMarkerLines() and 5 closing ones, 18 in all. A change to the shared part shows up
// on the dimensioning page too.
HelpPage MarkerLines() {
  return {"marker.html", "Linien mit zwei Markern",
          Joined({
              {
                  PageIcon(Ico("marker.ico")),
                  Info("Du befindest dich auf der Infoseite über Linien"),
                  Heading("Zeichnen von geraden Linien mit Hilfe von zwei Markern"),
                  Picture(Shot("Marker_gerade.png")),
              },
              TwoMarkerLines(),
              {
                  ControlBar("Bedienelemente: Marker ...   ", Shot("Toolbar_Marker.png")),
                  ColourAndLineKind(),
                  Accept("die Linie"),
                  BackLinkTool(),
                  ContentsLinkTool(),
              },
          })};
}

// The steps run in working order: choose the side, set the degrees, move the tool, set the length,
// accept. Geoauswahl.png appears twice because it illustrates both the side and the degrees. The
// blank inside Warn("Winkelseite ") and Warn("Linienlänge ") separates the words, as the span
// after each starts without one.
HelpPage SetSquare() {
  return {"geo.html",
          "Linien mit dem Geodreieck",
          {
              PageIcon(Ico("geooben.ico")),
              Info("Du befindest dich auf der Infoseite über Linien mit dem Geodreieck"),
              Heading("Zeichnen von geraden Linien mit dem Geodreieck"),
              Picture(Shot("Geodreieck.png")),
              Paragraph({"Wähle zuerst die ", Warn("Winkelseite "),
                         "aus, die rote oder die grüne: ", Img(Shot("Geoauswahl.png")), " "}),
              Paragraph({"Um die ", Warn("Gradzahl einzustellen"),
                         ", benutze den roten oder den grünen Regler:", Img(Shot("Geoauswahl.png")), " "}),
              BoldText("Bewegen des Geodreiecks."),
              Text({"Stelle den Mauszeiger auf das Geodreieck und halte die linke Maustaste gedrückt"}),
              Text({"und bringe das Geodreieck an die gewünschte Stelle."}),
              Alternatively("kannst du das Geodreieck auch direkt mit den Pfeiltasten im Fenster "
                            "\"Objektsteuerung\" bewegen."),
              ControlBar("Bedienelemente: Geodreieck ...   ", Shot("Toolbar_Geo.png")),
              Paragraph({"Stelle die ", Warn("Linienlänge "),
                         "in mm ein: ", Img(Shot("Geo_Linienlaenge.png")), " "}),
              ColourAndLineKind(),
              Accept("die Linie"),
              BackLinkTool(),
              ContentsLinkTool(),
          }};
}

// The sentences on the controls come after the ControlBar() line whose picture they explain. The
// range they give for a full circle, 0 to 360, and the limit of 360 degrees for turning the zero
// point are plain text here, so they have to be kept in step with the tool by hand.
HelpPage Compass() {
  return {
      "zirkel.html",
      "Kreisbögen mit dem Zirkel",
      {
          PageIcon(Ico("zirkel.ico")),
          Info("Du befindest dich auf der Infoseite: Kreisbögen mit dem Zirkel"),
          Heading("Zeichnen von Kreisbögen mit dem Zirkel"),
          Picture(Shot("Zirkel.png")),
          BoldText("Bewegen des Zirkels."),
          Text({"Stelle den Mauszeiger auf den Zirkel und halte die linke Maustaste gedrückt"}),
          Text({"und bringe den Zirkel an die gewünschte Stelle."}),
          Alternatively("kannst du den Zirkel auch direkt mit den Pfeiltasten im Fenster \"Objektsteuerung\" "
                        "bewegen."),
          ControlBar("Bedienelemente: Zirkel ...   ", Shot("Toolbar_Zirkel.png")),
          Text({"Mit den Reglern \"von/bis\" stellst du den Anfang und das Ende des Kreisbogens ein."}),
          Text({"Ein ganzer Kreis beginnt bei 0 und endet bei 360."}),
          Text({"Den Radius gibst du in mm an. Du stellst ihn mit den Pfeiltasten ein."}),
          ColourAndLineKind(),
          Text({"Den Nullpunkt kannst du um bis zu 360 Grad drehen."}),
          Accept("den Kreisbogen"),
          BackLinkTool(),
          ContentsLinkTool(),
      }};
}

// Built like MarkerLines() around the same 9 shared lines, with 4 before and 6 after them, 19 in
// all. ControlBar() also serves here for two options of the dimension number, each a sentence with
// its picture. Those sentences end in a blank to keep the picture off the text.
HelpPage Dimensioning() {
  return {"mass.html", "Bemaßungslinien",
          Joined({
              {
                  PageIcon(Ico("mass.ico")),
                  Info("Du befindest dich auf der Infoseite: Bemaßungen"),
                  Heading("Zeichnen von geraden Bemaßungslinien mit Hilfe von zwei Markern"),
                  Picture(Shot("Mass_gerade.png")),
              },
              TwoMarkerLines(),
              {
                  ControlBar("Bedienelemente: Bemaßung ...   ", Shot("Toolbar_Mass.png")),
                  ControlBar("Je nach Richtung der Linie kannst du die Stelle der Maßzahl ändern. ",
                             Shot("Masszahl_plazieren.png")),
                  ControlBar("Setze hier ein Häkchen, wenn du nur die Maßlinie ohne Maßzahl möchtest. ",
                             Shot("Masszahl_keine.png")),
                  Accept("die Maßlinie"),
                  BackLinkTool(),
                  ContentsLinkTool(),
              },
          })};
}

// The two curve tools share every line but the ones that name the tool.
struct CurveTool {
  // All nine members are plain strings filled by position, so two swapped entries would still
  // compile and show up only on the finished page. Links to the page have to use exactly this file
  // name.
  const char *file;
  const char *title;
  // Bare icon file name; CurveToolPage() passes it through Ico().
  const char *icon;
  // The full sentence for the info line, not just the tool's name, because the wording differs
  // from `title`.
  const char *info;
  const char *heading;
  // Bare picture name for Shot(), shown under the heading.
  const char *picture;
  // A whole sentence rather than a word to insert, since the grammar changes with the number of
  // circles: "Mit den Kreisen" against "Mit dem Kreis".
  const char *bendLine;
  // Ends in blanks that set the label apart from the picture after it.
  const char *controlBarLabel;
  const char *controlBar;
};

// Fills the common text with the strings of one tool. `bendLine` has to follow the sentence on the
// squares, since together they explain the parts that the next lines call "Quadrat oder Kreis". A
// tool without both kinds of part would not fit this text.
HelpPage CurveToolPage(const CurveTool &tool) {
  return {
      tool.file,
      tool.title,
      {
          PageIcon(Ico(tool.icon)),
          Info(tool.info),
          Heading(tool.heading),
          Picture(Shot(tool.picture)),
          Text({"Mit den Quadraten legst du den Anfang und das Ende der Linie fest."}),
          Text({tool.bendLine}),
          ControlBar(tool.controlBarLabel, Shot(tool.controlBar)),
          Text({"Ein Teilwerkzeug (Quadrat oder Kreis) wählst du mit einem Klick auf seinen Optionskreis "
                "aus. "}),
          BoldText("Bewegen der Teilwerkzeuge."),
          Text({"Stelle den Mauszeiger auf ein Quadrat oder einen Kreis und halte die linke Maustaste "
                "gedrückt"}),
          Text({"und bringe das Teilwerkzeug an die gewünschte Stelle."}),
          Alternatively("kannst du das Teilwerkzeug auch direkt mit den Pfeiltasten der Positionsanzeigen "
                        "bewegen."),
          ColourAndLineKind(),
          Accept("die Linie"),
          BackLinkTool(),
          ContentsLinkTool(),
      }};
}

// Entries follow the member order of CurveTool. The bend line speaks of circles in the plural.
constexpr CurveTool kFourPointTool{
    "4punkt.html",
    "Linien mit dem 4-Punkt-Tool",
    "bezier.ico",
    "Du befindest dich auf der Infoseite: 4-Punkt-Linienwerkzeug",
    "Zeichnen von gebogenen Linien mit dem 4-Punkt-Linienwerkzeug",
    "4Punkt.png",
    "Mit den Kreisen legst du fest, wie stark die Linie gebogen ist.",
    "Bedienelemente: 4-Punkt-Linienwerkzeug   ",
    "Toolbar_4Punkt.png",
};

// The bend line has a single circle here. The picture is "3-Punkt.png" but the toolbar
// "Toolbar_3Punkt.png", so picture names can't be built from one common stem and are written out
// for each tool. CurveSeries() uses the same icon.
constexpr CurveTool kThreePointTool{
    "3punkt.html",
    "Linien mit dem 3-Punkt-Tool",
    "Kurve.ico",
    "Du befindest dich auf der Infoseite: 3-Punkt-Linienwerkzeug",
    "Zeichnen von gebogenen Linien mit dem 3-Punkt-Linienwerkzeug",
    "3-Punkt.png",
    "Mit dem Kreis legst du fest, wie stark die Linie gebogen ist.",
    "Bedienelemente: 3-Punkt-Linienwerkzeug   ",
    "Toolbar_3Punkt.png",
};

// Keeps the size of topic words in one place. FillColour() overrides it with Huge for its two
// warnings, "WICHTIG" and "ACHTUNG".
PageLine Topic(const char *word, FontSize size = FontSize::Large) {
  return BoldText(word, size);
}

// Text beside the picture of the series button; "diesem Klick" makes sense only next to that
// picture.
const char *const kSeriesStart = "Mit diesem Klick beginnt das Zeichnen.";
// Comes straight after kSeriesStart and describes the same mouse press while it is still held.
const char *const kSeriesDrag =
    "Halte die Maustaste gedrückt und bewege die Maus. Das Ende der Linie folgt der Maus.";
// Used by the callers of SeriesPage() and not by SeriesPage() itself, because its place differs:
// last of two lines for straight series, third of four for curves.
const char *const kSeriesJoin =
    "Egal, wo die Maus vorher war: Die neue Linie beginnt von selbst am Ende der letzten Linie.";
// Must stay directly before kSeriesSaveWhy, whose "So" refers back to this advice.
const char *const kSeriesSaveLate = "Speichere die Linien erst, wenn die gewünschte Kombination fertig ist.";
const char *const kSeriesSaveWhy = "So hast du beim späteren Bearbeiten die ganze Serie beisammen.";
// Introduces the two idea pictures that SeriesPage() places below it.
const char *const kSeriesIdea = "Umrisse von einem Bild abpausen.";

// The pictures of a series page: under the heading, of the series' button, and the two
// beside the idea.
struct SeriesPictures {
  // Like the other three members, a bare file name that SeriesPage() passes through Shot().
  const char *top;
  const char *button;
  const char *idea;
  const char *secondIdea;
};

// The two series pages share every line but those that name the series, show its pictures
// and tell what the mouse does once a line is begun.
struct SeriesTool {
  // Filled by position, with the pictures as a nested brace group in the last place.
  const char *file;
  const char *title;
  const char *icon;
  SeriesPictures pictures;
};

// Places `operation` between the 7 opening lines and the 10 closing ones. The caller's text can
// therefore assume that the reader has just started a line and is still holding the mouse button.
// LineSeries() passes 2 lines and gets 19, CurveSeries() passes 4 and gets 21.
HelpPage SeriesPage(const SeriesTool &tool, const std::vector<PageLine> &operation) {
  // Converted once because the title is used three times: as page title, at the end of the info
  // sentence and as heading. With "Verbundene Serienlinien" the info line reads "Du befindest dich
  // auf der Infoseite: Verbundene Serienlinien".
  const QString title = QString::fromUtf8(tool.title);
  return {tool.file, title,
          Joined({
              {
                  PageIcon(Ico(tool.icon)),
                  Info(QStringLiteral("Du befindest dich auf der Infoseite: ") + title),
                  Heading(title),
                  Picture(Shot(tool.pictures.top)),
                  Topic("Bedienung"),
                  ClickLine(Shot(tool.pictures.button), kSeriesStart),
                  ClosingBreak(kSeriesDrag),
              },
              operation,
              {
                  Topic("Speichern"),
                  Paragraph({kSeriesSaveLate}),
                  Paragraph({kSeriesSaveWhy}),
                  BracketAccept(),
                  Topic("Idee"),
                  Text({kSeriesIdea}),
                  Picture(Shot(tool.pictures.idea)),
                  Picture(Shot(tool.pictures.secondIdea)),
                  BackLinkTool(),
                  ContentsLinkTool(),
              },
          })};
}

// Both arguments are temporaries that live until SeriesPage() has returned, so its references stay
// valid. Releasing the button ends a line here, and the next press starts another.
HelpPage LineSeries() {
  return SeriesPage(
      {"verblinieserie.html",
       "Verbundene Serienlinien",
       "Linie_Serie.ico",
       {"Serie_Zusammen.png", "Serie_Btn.png", "Abpausen.png", "Abpausen_ohneBild.png"}},
      {
          Paragraph(
              {"Wenn du die Maustaste loslässt, ist das Ende der Linie festgelegt. Drückst du sie wieder, "
               "beginnt eine neue Linie."}),
          Paragraph({kSeriesJoin}),
      });
}

// Differs from LineSeries() in the step after the button is released: the line is bent by moving
// the mouse, and another click finishes it. The last paragraph covers the special case of a
// straight line, where that click follows at once.
HelpPage CurveSeries() {
  return SeriesPage(
      {"verbserienkurve.html",
       "Verbundene Kurvenlinien",
       "Kurve.ico",
       {"Serie_Kurve_Blume_farbig.png", "Serie_Kurve_Btn.png", "Serie_Kurve.png", "Serie_Kurve-Blume.png"}},
      {
          Paragraph({"Wenn du die Maustaste loslässt, ist das Ende der Linie festgelegt. Jetzt biegst du die "
                     "Linie, indem du nur die Maus bewegst."}),
          Paragraph({"Ein Mausklick macht die Linie fertig. Drückst du die Maustaste wieder, beginnt die "
                     "nächste Linie."}),
          Paragraph({kSeriesJoin}),
          Paragraph({"Willst du nur eine gerade Linie, klicke am Ende der Linie sofort noch einmal."}),
      });
}

// Hiding the guide lines comes first because the text asks for it before any filling. ClickLine()
// and ClosingBreak() form one instruction, opening the colour choice and then confirming it, so
// they have to stay together.
HelpPage FillColour() {
  return {
      "fuellfarbe.html",
      "Farbfüllung",
      {
          PageIcon(Ico("design.ico")),
          Info("Du befindest dich auf der Infoseite: Farbfüllung"),
          Heading("Farbfüllung"),
          Picture(Shot("Farbfuellung.png")),
          Topic("WICHTIG", FontSize::Huge),
          Paragraph({"Blende zuerst alle Hilfslinien aus: [Ansicht] [Hilfslinien ausblenden]"}),
          Topic("Drucken"),
          Paragraph({"Die Füllfarben sind nur zu sehen, wenn das Arbeitsblatt als Bild gedruckt wird."}),
          Topic("Bedienung"),
          ClickLine(Shot("Btn_Farbe.png"), "Der Klick öffnet die Farbauswahl."),
          ClosingBreak("Wähle die gewünschte Farbe aus und bestätige sie mit [OK]."),
          Paragraph({"Klicke in die Fläche, die gefüllt werden soll."}),
          Topic("ACHTUNG", FontSize::Huge),
          Paragraph({"Auf einem Rechenblatt darfst du die Linien nicht einfärben."}),
          Topic("Speichern"),
          Paragraph({"Du musst nicht nach jeder Füllung speichern, sondern erst, wenn alle Füllungen fertig "
                     "sind."}),
          Topic("Löschen"),
          Paragraph({"Eine Farbe entfernst du, indem du sie mit der Hintergrundfarbe übermalst. "}),
          BracketAccept(),
          Topic("Idee"),
          Text({"Zusammen mit einem Rechenblatt kannst du so einen Mathekasten nachbauen."}),
          Picture(Shot("Farbfuellung_spielen.png")),
          BackLinkTool(),
          ContentsLinkTool(),
      }};
}

} // namespace

// The builders are local to this source, so a new page shows up only when its call is added here.
// They share no changing state, so the order in which the compiler evaluates the arguments doesn't
// matter. CurveToolPage() is called twice, which makes ten pages.
std::vector<HelpPage> DrawingHelpPages() {
  return PageList(GuideLines(), MarkerLines(), SetSquare(), Compass(), Dimensioning(),
                  CurveToolPage(kFourPointTool), CurveToolPage(kThreePointTool), LineSeries(), CurveSeries(),
                  FillColour());
}

} // namespace help
