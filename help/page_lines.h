#pragma once
// The help pages as data: every page is a list of lines, every line a list of pieces.
// Markup pieces are written as they are; text pieces are escaped and get the umlaut
// entities; picture and page pieces become file:// addresses of the program folder.
// The builders below are the line forms from which the page tables are made.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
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

// Part of a line: text, markup or a run of both. A span is made for the one builder call
// it is handed to, in a braced list, whose elements are constant: the builder takes its
// pieces over.
class Span {
public:
  Span(const char *text);    // running text, UTF-8
  Span(const QString &text); // running text
  Span(std::vector<LinePiece> pieces);
  // Moves the pieces to the end of `line`.
  void MoveInto(std::vector<LinePiece> &line) const;

private:
  mutable std::vector<LinePiece> pieces_;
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

// The pages, moved into one list (a braced list would copy each).
template <typename... Pages> std::vector<HelpPage> PageList(Pages &&...pages) {
  std::vector<HelpPage> list;
  list.reserve(sizeof...(pages));
  (list.push_back(std::forward<Pages>(pages)), ...);
  return list;
}

} // namespace lines

// The file:// address of a local file, percent-encoded, "/" separators.
QString FileAddress(const QString &path);

// Where the pages' pictures and links point for one program folder (absolute, "/"
// separators): the folder, and the escaped address of a file in the folder and in the
// pages' folder up to the file's name, which the addresses of every page share.
class PageFolders {
public:
  explicit PageFolders(const QString &programFolder);

  // Appends the escaped address of `path` (relative to the program folder) or of the page
  // `page`.
  void AppendPictureAddress(QString &out, const QString &path) const;
  void AppendPageAddress(QString &out, const QString &page) const;

private:
  QString program_;
  QString pages_;
  QString pictureStart_;
  QString pageStart_;
};

// Appends one line as written.
void AppendPageLine(QString &out, const PageLine &line, const PageFolders &folders);

// The page file: the head, the title, the body and the end lines, each ended by CR LF, in
// UTF-8.
QByteArray HelpPageBytes(const HelpPage &page, const PageFolders &folders);

} // namespace help
