// The action box page and its four worked examples of written arithmetic.
#include "help/page_table.h"

#include <array>

namespace help {

using namespace lines;

namespace {

// Without the leading break, M gets an empty string and its piece writes nothing. The label is
// wrapped in a font element inside the link, and the two breaks at the end set the next example
// apart.
PageLine ExampleLink(const char *icon, const char *page, bool leadingBreak = false) {
  return Line(
      {M(leadingBreak ? "<br>" : ""), Img(Ico(icon)),
       Link(QString::fromLatin1(page), {M("<font size=\"3\">"), "     Beispiel anzeigen", M("</font>")}),
       M("<br><br>")});
}

// The file names handed to ExampleLink must be those of kWorkedExamples, or the links lead
// nowhere. The first of the four links asks for the leading break, which sets the group off from
// the paragraph above.
HelpPage ActionBox() {
  return {
      "actionbox.html",
      "Actionbox",
      {
          PageIcon(Ico("Brettolo-Rechner.ico")),
          Info("Du befindest dich auf der Infoseite: Actionbox"),
          Line({M("<h2>"), "Actionbox", M("</h2>"), Highlight("Eine Simulation des schriftlichen Rechnens"),
                M("<br>")}),
          Picture(Shot("Actionbox.png")),
          BoldText("Actionbox-Grundrechenarten"),
          Text({"Hinter dem Bild der Actionbox wird ein roter Balken angezeigt. Er zeigt dir die Position."}),
          BoldText("Erlaubte Zeichen"),
          Text({"+ - x : 0 1 2 3 4 5 6 7 8 9"}),
          Text({"Das Malzeichen tippst du mit der Taste \"x\"."}),
          Text({"Das Geteiltzeichen tippst du mit der Taste \":\"."}),
          Paragraph({"Hast du die ", Warn("Aufgabe "), "eingetippt,  ", Img(Shot("Actionbox_Eingabe.png")),
                     " schließt du sie mit dem \"=\"-Zeichen ab."}),
          Text({"Das Programm schaltet jetzt in den ", MenuMark("Aktiv-Rechenmodus"),
                " und stellt die Zoomstufe auf \"+ 100%\"."}),
          Text({"Jetzt beginnt das Ausrechnen der Aufgabe."}),
          BoldText("Allgemeines"),
          Text({"Jede Eingabe schließt du mit der Taste [ENTER] ab."}),
          Paragraph({"Ist eine Eingabe ", Warn("fehlerhaft "), ",  ", Img(Shot("Divi_Fehler.png")),
                     " wird sie rot angezeigt."}),
          ExampleLink("plus.ico", "plus.html", true),
          ExampleLink("minus.ico", "minus.html"),
          ExampleLink("multi.ico", "multi.html"),
          ExampleLink("divi.ico", "divi.html"),
          Paragraph({"Ist die ", Warn("Aufgabe "), "gelöst,  ", Img(Shot("Plus_komplett.png")),
                     " kannst du sie vor der Übernahme noch verschieben."}),
          BoldText("Bewegen der Aufgabe."),
          OpenText({"Stelle den Mauszeiger auf die Aufgabe und halte die linke Maustaste gedrückt"}),
          Text({" und bringe die Aufgabe an die gewünschte Stelle."}),
          BackLinkTool(),
          ContentsLinkTool(),
      }};
}

// One worked example: numbered steps with a picture each and an aid behind one step.
struct WorkedExample {
  // Serves as the key in the page table too, so it must also stand in the writing order.
  const char *File;
  const char *Title;
  const char *Name; // the page name of the info line
  const char *Heading;
  const char *Icon;
  // At least 1. The last step is the one that shows the solved task.
  int Steps;
  // Start of the picture names: "Plus" with three steps needs Plus1.png, Plus2.png and
  // Plus_geloest.png.
  const char *PicturePrefix;
  // Counted from 1 and at most Steps; with another value the loop would never reach it and the aid
  // would be left out.
  int AidStep;
  const char *AidArticle; // the article before the aid's name
  const char *AidName;    // the aid's red word, with its trailing blank
  // A file name without its folder, which Shot puts in front; the same holds for AidPicture.
  const char *AidButton;
  const char *AidPicture;
};

// The order here is the order within the group; where the pages end up is settled by the writing
// order of the page table.
constexpr std::array<WorkedExample, 4> kWorkedExamples{{
    {"plus.html", "Beispiel plus", "Plusaufgabe", "Plusaufgabe aktiv lösen", "plus.ico", 3, "Plus", 2, "den ",
     "Mathekasten ", "Btn_Mathekasten.png", "Plus_Mathekasten.png"},
    {"minus.html", "Beispiel minus", "Minusaufgabe", "Minusaufgabe aktiv lösen", "minus.ico", 4, "Minus", 2,
     "den ", "Mathekasten ", "Btn_Mathekasten.png", "Minus_Mathekasten.png"},
    {"multi.html", "Beispiel mal", "Malaufgabe", "Malaufgabe aktiv lösen", "multi.ico", 9, "Mal", 3, "den ",
     "Mathekasten ", "Btn_Mathekasten.png", "Mal_Mathekasten.png"},
    {"divi.html", "Beispiel teilen", "Geteiltaufgabe", "Geteiltaufgabe aktiv lösen", "divi.ico", 9, "Divi", 1,
     "das ", "Hilfefenster ", "Btn_Hilfe_Divi.png", "Divi_Hilfe.png"},
}};

// The picture of a step; the last step shows the solved task.
QString StepPicture(const WorkedExample &example, int step) {
  const QString prefix = QStringLiteral("Gfx/HTML/") + QString::fromLatin1(example.PicturePrefix);
  // For "Minus" with 4 steps, steps 1 to 3 give Minus1.png to Minus3.png and step 4 gives
  // Minus_geloest.png, so no Minus4.png is needed.
  if (step == example.Steps) {
    return prefix + QStringLiteral("_geloest.png");
  }
  return prefix + QString::number(step) + QStringLiteral(".png");
}

// Three lines at the top, two for each step, two for the aid and three at the end: the plus page
// with 3 steps has 3 + 6 + 2 + 3 = 14 lines, the division page with 9 steps has 26.
HelpPage WorkedExamplePage(const WorkedExample &example) {
  std::vector<PageLine> body{
      PageIcon(Ico(example.Icon)),
      Info(QStringLiteral("Du befindest dich auf der Infoseite: ") + QString::fromUtf8(example.Name)),
      Heading(example.Heading),
  };
  for (int step = 1; step <= example.Steps; ++step) {
    body.push_back(BoldText(QStringLiteral("Schritt ") + QString::number(step)));
    body.push_back(Picture(StepPicture(example, step)));
    // The aid comes after the picture of its step, so the reader sees the step first. Article and
    // red word follow each other without a separator, which is why both strings carry their own
    // trailing blank.
    if (step == example.AidStep) {
      body.push_back(
          Paragraph({"Wenn du Hilfe brauchst, kannst du ", example.AidArticle, Warn(example.AidName),
                     "mit einem Klick auf ", Img(Shot(example.AidButton)), " öffnen."}));
      body.push_back(Picture(Shot(example.AidPicture)));
    }
  }
  body.push_back(Text({"Sobald die Aufgabe gelöst ist, wird die Zoomstufe wieder auf normal gestellt."}));
  // Written out here because BackLinkTool leads to the tool bar page, while these examples belong
  // to the action box. It ends with two breaks like BackLinkTool, since ContentsLinkTool brings
  // none in front.
  body.push_back(
      Line({M("<br>"), FontLink("actionbox.html", FontSize::Small, "ZURÜCK in den Infobereich:Actionbox"),
            M("<br><br>")}));
  body.push_back(ContentsLinkTool());
  return {example.File, example.Title, std::move(body)};
}

} // namespace

// The action box page comes first, then one page per table entry, five in total.
std::vector<HelpPage> ArithmeticHelpPages() {
  std::vector<HelpPage> pages;
  pages.push_back(ActionBox());
  for (const WorkedExample &example : kWorkedExamples) {
    pages.push_back(WorkedExamplePage(example));
  }
  return pages;
}

} // namespace help
