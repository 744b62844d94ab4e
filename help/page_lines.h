#pragma once
// The help pages as data: every page is a list of lines, every line a list of pieces.
// Markup pieces are written as they are; text pieces are escaped and get the umlaut
// entities; picture and page pieces become file:// addresses of the program folder.
// The builders below are the line forms from which the page tables are made.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace help {

struct LinePiece {
  enum class Kind {
    Markup,   // literal markup, ASCII
    Text,     // running text, escaped on writing
    Picture,  // path of a picture below the program folder ("Gfx/HTML/Reiter.png")
    PageLink, // file name of another help page
  };
  Kind Kind = Kind::Markup;
  QString Value;
};

using PageLine = std::vector<LinePiece>;

struct HelpPage {
  QString File;
  QString Title;
  std::vector<PageLine> Body;
};

// Font sizes of the pages' font elements.
enum class FontSize { Info = 1, Small = 2, Normal = 3, Large = 4, Huge = 5 };

// Part of a line: text, markup or a run of both.
class Span {
public:
  Span(const char *text);    // running text, UTF-8
  Span(const QString &text); // running text
  Span(std::vector<LinePiece> pieces);
  const std::vector<LinePiece> &pieces() const { return pieces_; }

private:
  std::vector<LinePiece> pieces_;
};
using Spans = std::initializer_list<Span>;

namespace lines {

// Picture paths are relative to the program folder ("Gfx/HTML/Reiter.png").
QString Shot(const char *file); // a picture in Gfx/HTML/
QString Ico(const char *file);  // an icon in Gfx/

// Inline pieces.
Span M(const char *markup);
Span Img(const QString &path);              // <img src="...">
Span ImgHeight(const QString &path, int h); // <img src="..." height= "h">
Span Link(const QString &page, Spans text); // <a href="...">text</a>
Span FontLink(const QString &page, FontSize size, const QString &text);
Span Bold(Spans text);
Span Warn(const QString &text);     // red bold italic warning mark
Span MenuMark(const QString &name); // names of menu items and dialog buttons
Span ButtonMark(const QString &name);
Span Highlight(const QString &text); // yellow
Span RedBold(const QString &text);
Span Pink(const QString &text);

// Whole lines.
PageLine Line(Spans spans);
PageLine Info(const QString &text);
PageLine Heading(const QString &text); // <h2>
PageLine Section(const QString &text); // pink <h3>
PageLine GreySection(const QString &text);
PageLine PageIcon(const QString &path, bool closeParagraph = false);
PageLine Picture(const QString &path); // <img><br></p>
PageLine PictureHeight(const QString &path, int height);
PageLine SpacedPicture(const QString &path); // <br><br> in front
PageLine ShortPicture(const QString &path);  // <img><br>
PageLine Text(Spans spans, FontSize size = FontSize::Normal);
PageLine Paragraph(Spans spans, FontSize size = FontSize::Normal); // ends a paragraph
PageLine BreakText(Spans spans);                                   // a break in front
PageLine BreakParagraph(Spans spans);
PageLine OpenText(Spans spans); // no break: the next line goes on with the sentence
PageLine BoldText(const QString &text, FontSize size = FontSize::Normal);
// "Alternativ" in bold, then the text, after a break.
PageLine Alternatively(const QString &text);
// A bold label followed by the picture of a control bar.
PageLine ControlBar(const QString &label, const QString &picture);
// "Klick auf" in bold, some blanks, a button's picture, and what the button does below.
PageLine ClickLine(const QString &picture, const QString &text, int blanks = 3);
PageLine BackLinkMenu(bool doubleLead = false);
PageLine BackLinkTool();
PageLine ContentsLinkMenu();
PageLine ContentsLinkTool();

// The lines of several parts, one after the other.
std::vector<PageLine> Joined(std::initializer_list<std::vector<PageLine>> parts);

} // namespace lines

// The file:// address of a local file, percent-encoded, "/" separators.
QString FileAddress(const QString &path);

// One line as written, for the given program folder (absolute, "/" separators).
QString RenderPageLine(const PageLine &line, const QString &programFolder);

// Every line of a page file: the head, the title, the body and the end lines.
QStringList RenderHelpPage(const HelpPage &page, const QString &programFolder);

} // namespace help
