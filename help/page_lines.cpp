/*
 * Builds the lines of the help pages from spans and turns finished pages into UTF-8 HTML. The
 * builders in the lines namespace nest spans: the pieces of an inner span move into the outer one
 * and at last into a PageLine. Paths and page names stay unresolved in the pieces, so a page table
 * holds nothing that depends on the program folder. HelpPageBytes later walks the lines with a
 * PageFolders, and AppendPageLine decides by the kind of a piece whether it is copied, escaped or
 * made into an address.
 */
#include "help/page_lines.h"

#include "help/help_pages.h"
#include "help/html_text.h"
#include "runtime/core/paths.h"

#include <QUrl>
#include <array>
#include <iterator>

namespace help {

namespace {

// The value reaches the page unescaped, so text that may hold "&" or a quote belongs in a Text
// piece instead.
LinePiece MarkupPiece(const QString &markup) {
  return {LinePiece::Kind::Markup, markup};
}

// The start tag of a font element of each size, by size.
constexpr std::array<const char *, 6> kFontStarts{"",
                                                  R"(<font size="1">)",
                                                  R"(<font size="2">)",
                                                  R"(<font size="3">)",
                                                  R"(<font size="4">)",
                                                  R"(<font size="5">)"};

// The enum value is the index: FontSize::Normal is 3 and picks the element of size 3. The empty
// entry at index 0 keeps the two in step. A new size needs its entry in the table, or the access
// runs past the end.
QString FontStart(FontSize size) {
  return QString::fromLatin1(kFontStarts[static_cast<std::size_t>(size)]);
}

// Appends the pieces of every span to the line.
void Append(PageLine &line, Spans spans) {
  for (const Span &span : spans) {
    span.MoveInto(line);
  }
}

// The inner spans are emptied into the new one, so start, content and end travel as one run of
// pieces and can be wrapped again by an outer call.
Span Wrapped(const QString &start, Spans inner, const QString &end) {
  PageLine pieces{MarkupPiece(start)};
  Append(pieces, inner);
  pieces.push_back(MarkupPiece(end));
  return Span(std::move(pieces));
}

// The lead stands before the font element, while the breaks passed in `end` come before its
// closing tag and so still belong to it.
PageLine FontLine(const QString &lead, FontSize size, Spans spans, const QString &end) {
  PageLine line;
  // Without a lead no piece is made, rather than an empty one.
  if (!lead.isEmpty()) {
    line.push_back(MarkupPiece(lead));
  }
  line.push_back(MarkupPiece(FontStart(size)));
  Append(line, spans);
  line.push_back(MarkupPiece(end));
  return line;
}

// The attributes follow the closing quote of the address directly, so a non-empty value must bring
// its own leading blank, as ImgHeight does.
Span PictureSpan(const QString &path, const QString &attributes) {
  return Span(PageLine{MarkupPiece(QStringLiteral("<img src=\"")),
                       {LinePiece::Kind::Picture, path},
                       MarkupPiece(QStringLiteral("\"") + attributes + QStringLiteral(">"))});
}

} // namespace

// A bare literal in a braced list lands here and becomes Text, so escaping is the default and
// markup has to be asked for with M.
Span::Span(const char *text) : pieces_{{LinePiece::Kind::Text, QString::fromUtf8(text)}} {}
Span::Span(const QString &text) : pieces_{{LinePiece::Kind::Text, text}} {}
Span::Span(std::vector<LinePiece> pieces) : pieces_(std::move(pieces)) {}

void Span::MoveInto(std::vector<LinePiece> &line) const {
  // An empty line takes over the whole vector instead of moving piece by piece. In
  // Line({Img(path), M(...)}) the three pieces of the picture are taken this way, and the one of M
  // is then appended below.
  if (line.empty()) {
    line = std::move(pieces_);
    return;
  }
  line.insert(line.end(), std::make_move_iterator(pieces_.begin()), std::make_move_iterator(pieces_.end()));
  // The strings have been moved from, so the leftover pieces are dropped and a second call would
  // append nothing from them.
  pieces_.clear();
}

namespace lines {

QString Shot(const char *file) {
  return QStringLiteral("Gfx/HTML/") + QString::fromUtf8(file);
}

QString Ico(const char *file) {
  return QStringLiteral("Gfx/") + QString::fromUtf8(file);
}

// Read as Latin-1, unlike the UTF-8 of the text constructor: a letter such as "ü" would come out
// as two wrong characters. Words with umlauts must go in as text.
Span M(const char *markup) {
  return Span(PageLine{MarkupPiece(QString::fromLatin1(markup))});
}

Span Img(const QString &path) {
  return PictureSpan(path, QString());
}

Span ImgHeight(const QString &path, int h) {
  return PictureSpan(path, QStringLiteral(" height= \"%1\"").arg(h));
}

// The page name is a piece of its own between the quotes, so that AppendPageLine can put the
// address there. The link text may be any run of spans, pictures included.
Span Link(const QString &page, Spans text) {
  PageLine pieces{MarkupPiece(QStringLiteral("<a href=\"")),
                  {LinePiece::Kind::PageLink, page},
                  MarkupPiece(QStringLiteral("\">"))};
  Append(pieces, text);
  pieces.push_back(MarkupPiece(QStringLiteral("</a>")));
  return Span(std::move(pieces));
}

// The font element sits inside the link. The result has seven pieces: three up to the end of the
// link's start tag, font start, text, font end and link end.
Span FontLink(const QString &page, FontSize size, const QString &text) {
  return Link(page, {Wrapped(FontStart(size), {text}, QStringLiteral("</font>"))});
}

Span Bold(Spans text) {
  return Wrapped(QStringLiteral("<b>"), text, QStringLiteral("</b>"));
}

Span Warn(const QString &text) {
  return Wrapped(QStringLiteral("<i style=\"font-weight:bold; color:red\">"), {text}, QStringLiteral("</i>"));
}

Span MenuMark(const QString &name) {
  return Wrapped(QStringLiteral("<b style=\"background-color:#00FFFF\">"), {name}, QStringLiteral("</b>"));
}

Span ButtonMark(const QString &name) {
  return Wrapped(QStringLiteral("<b style=\"background-color:#C0C0C0\">"), {name}, QStringLiteral("</b>"));
}

Span Highlight(const QString &text) {
  return Wrapped(QStringLiteral("<b style=\"background-color:#FFFF00\">"), {text}, QStringLiteral("</b>"));
}

Span RedBold(const QString &text) {
  return Wrapped(QStringLiteral("<b style=\"font-weight:bold; color:red\">"), {text}, QStringLiteral("</b>"));
}

Span Pink(const QString &text) {
  return Wrapped(QStringLiteral("<b style=\"background-color:#FFCCCC\">"), {text}, QStringLiteral("</b>"));
}

// The plain way from spans to a line: nothing is put around them, so tags opened in one span must
// be closed by a later one.
PageLine Line(Spans spans) {
  PageLine line;
  Append(line, spans);
  return line;
}

PageLine Info(const QString &text) {
  return FontLine(QString(), FontSize::Info, {text}, QStringLiteral("<br></font>"));
}

PageLine Heading(const QString &text) {
  return Line({Wrapped(QStringLiteral("<h2>"), {text}, "</h2>")});
}

PageLine Section(const QString &text) {
  return Line({Wrapped(QStringLiteral("<h3 style=\"background-color:#FFCCCC\">"), {text}, "</h3>")});
}

PageLine GreySection(const QString &text) {
  return Line({Wrapped(QStringLiteral("<h3 style=\"background-color:#C0C0C0\">"), {text}, "</h3>")});
}

PageLine PageIcon(const QString &path, bool closeParagraph) {
  return Line({Img(path), M(closeParagraph ? "<br></p>" : "<br>")});
}

PageLine Picture(const QString &path) {
  return Line({Img(path), M("<br></p>")});
}

PageLine PictureHeight(const QString &path, int height) {
  return Line({ImgHeight(path, height), M("<br></p>")});
}

PageLine SpacedPicture(const QString &path) {
  return Line({M("<br><br>"), Img(path), M("<br></p>")});
}

PageLine ShortPicture(const QString &path) {
  return Line({Img(path), M("<br>")});
}

PageLine Text(Spans spans, FontSize size) {
  return FontLine(QString(), size, spans, QStringLiteral("<br></font>"));
}

PageLine Paragraph(Spans spans, FontSize size) {
  return FontLine(QString(), size, spans, QStringLiteral("<br><br></font>"));
}

// The break in front is the lead of FontLine and so stands outside the font element; the closing
// break stands inside.
PageLine BreakText(Spans spans) {
  return FontLine(QStringLiteral("<br>"), FontSize::Normal, spans, QStringLiteral("<br></font>"));
}

PageLine BreakParagraph(Spans spans) {
  return FontLine(QStringLiteral("<br>"), FontSize::Normal, spans, QStringLiteral("<br><br></font>"));
}

// With no break at the end, the next line continues the sentence and has to bring the separating
// blank itself.
PageLine OpenText(Spans spans) {
  return FontLine(QString(), FontSize::Normal, spans, QStringLiteral("</font>"));
}

PageLine BoldText(const QString &text, FontSize size) {
  return Text({Bold({text})}, size);
}

PageLine Alternatively(const QString &text) {
  return BreakText({Bold({"Alternativ"}), " ", text});
}

PageLine ControlBar(const QString &label, const QString &picture) {
  return Line({M("<br><font size=\"3\"><b>"), label, M("</b>"), Img(picture), M("<br><br></font>")});
}

// The blanks are text inside the bold element: with the default of 3, "Klick auf" is followed by
// three of them before the picture.
PageLine ClickLine(const QString &picture, const QString &text, int blanks) {
  return Line({M("<br><font size=\"3\"><b>"), QStringLiteral("Klick auf") + QString(blanks, u' '), M("</b>"),
               Img(picture), M("<br>"), "  ", text, M("<br></font>")});
}

// Ends without a break, because ContentsLinkMenu, which can follow it, begins with two.
PageLine BackLinkMenu(bool doubleLead) {
  return Line({M(doubleLead ? "<br><br>" : "<br>"),
               FontLink(QStringLiteral("menuleiste.html"), FontSize::Info,
                        QStringLiteral("ZURÜCK in den Infobereich: Menüleiste"))});
}

// Ends with two breaks, because ContentsLinkTool, which follows it on the pages, has none in
// front. The menu pair spaces the other way round, so the two pairs should not be mixed.
PageLine BackLinkTool() {
  return Line({M("<br>"),
               FontLink(QStringLiteral("werkzeug.html"), FontSize::Small,
                        QStringLiteral("ZURÜCK in den Infobereich der Werkzeugleisten")),
               M("<br><br>")});
}

PageLine ContentsLinkMenu() {
  return Line({M("<br><br>"), FontLink(QStringLiteral("inhalt.html"), FontSize::Info,
                                       QStringLiteral("Inhaltsverzeichnis"))});
}

PageLine ContentsLinkTool() {
  return Line({FontLink(QStringLiteral("inhalt.html"), FontSize::Info, QStringLiteral("Inhaltsverzeichnis")),
               M("<br><br>")});
}

// The parts are copied, since the elements of an initializer list are constant. Their order is the
// order on the page, and an empty part adds nothing.
std::vector<PageLine> Joined(std::initializer_list<std::vector<PageLine>> parts) {
  std::vector<PageLine> all;
  for (const std::vector<PageLine> &part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

} // namespace lines

// The encoded address is pure ASCII, so reading it as Latin-1 loses nothing.
QString FileAddress(const QString &path) {
  return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

namespace {

// A relative path whose address is its own text, with nothing to escape either: names of
// letters, digits and "-._~" (which an address never encodes), none beginning with a dot,
// joined by "/". The pages' pictures and pages are named so.
bool IsPlainPath(const QString &path) {
  // True while no letter of the current name has been read. "Gfx/HTML/Reiter.png" passes;
  // "Gfx//a.png" and "/a.png" fail at a slash that ends an empty name, and "../a.png" fails at its
  // first dot.
  bool segmentStart = true;
  for (const QChar letter : path) {
    const char16_t c = letter.unicode();
    if (c == u'/') {
      if (segmentStart) {
        return false;
      }
      segmentStart = true;
      continue;
    }
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                       c == u'-' || c == u'_' || c == u'~' || (c == u'.' && !segmentStart);
    if (!plain) {
      return false;
    }
    segmentStart = false;
  }
  // Still at the start of a name here means that the path is empty or ends with "/", and neither
  // counts as plain.
  return !segmentStart;
}

// The escaped address of a file in `folder`.
QString EscapedAddress(const QString &folder, const QString &file) {
  // Percent-encoding leaves "&" as it is, so the address still has to be escaped before it goes
  // into an attribute.
  return EscapeHtml(FileAddress(runtime::JoinPath(folder, file)));
}

// The escaped address of any file in `folder` up to the file's name.
QString AddressStart(const QString &folder) {
  // The "x" is neither encoded nor escaped, so it is exactly the last character of the result, and
  // cutting it off leaves the start with its separator.
  const QString probe = QStringLiteral("x");
  QString start = EscapedAddress(folder, probe);
  start.chop(probe.size());
  return start;
}

// A plain path needs just two appends; another one goes through the full conversion. Both ways
// must give the same text, so IsPlainPath may not admit a character that encoding or escaping
// would change.
void AppendAddress(QString &out, const QString &start, const QString &folder, const QString &file) {
  if (IsPlainPath(file)) {
    out += start;
    out += file;
  } else {
    out += EscapedAddress(folder, file);
  }
}

const QLatin1String kLineEnd("\r\n");

// The lines every page begins with.
constexpr const char *kHeadLines[] = {
    R"(<!DOCTYPE HTML PUBLIC"-//W3C//DTD HTML 4.01 Transitional//EN")",
    R"("http://www.w3.org/TR/html4/loose.dtd">)",
    "<html>",
    "<head>",
    R"(<meta http-equiv="content-type" content="text/html; charset=UTF-8">)",
};

} // namespace

// Members are initialised in the order of their declaration. The two address starts read program_
// and pages_, so those must stay declared before them.
PageFolders::PageFolders(const QString &programFolder)
    : program_(programFolder), pages_(HelpPageFolder(programFolder)), pictureStart_(AddressStart(program_)),
      pageStart_(AddressStart(pages_)) {}

void PageFolders::AppendPictureAddress(QString &out, const QString &path) const {
  AppendAddress(out, pictureStart_, program_, path);
}

void PageFolders::AppendPageAddress(QString &out, const QString &page) const {
  AppendAddress(out, pageStart_, pages_, page);
}

void AppendPageLine(QString &out, const PageLine &line, const PageFolders &folders) {
  for (const LinePiece &piece : line) {
    // There is no default case: a new kind needs its own branch, or its pieces would vanish from
    // the page without notice.
    switch (piece.Kind) {
    case LinePiece::Kind::Markup:
      out += piece.Value;
      break;
    case LinePiece::Kind::Text:
      AppendPageText(out, piece.Value);
      break;
    case LinePiece::Kind::Picture:
      folders.AppendPictureAddress(out, piece.Value);
      break;
    case LinePiece::Kind::PageLink:
      folders.AppendPageAddress(out, piece.Value);
      break;
    }
  }
}

// The title goes through AppendPageText like a Text piece, so it may hold umlauts and markup
// characters. The body lines keep the order of page.Body.
QByteArray HelpPageBytes(const HelpPage &page, const PageFolders &folders) {
  QString text;
  for (const char *line : kHeadLines) {
    text += QLatin1String(line);
    text += kLineEnd;
  }
  text += QLatin1String("<title>");
  AppendPageText(text, page.Title);
  text += QLatin1String("</title>");
  text += kLineEnd;
  for (const char *line : {"</head>", "<body>"}) {
    text += QLatin1String(line);
    text += kLineEnd;
  }
  for (const PageLine &line : page.Body) {
    AppendPageLine(text, line, folders);
    text += kLineEnd;
  }
  for (const char *line : {"</body>", "</html>"}) {
    text += QLatin1String(line);
    text += kLineEnd;
  }
  // The encoding has to match the charset that the head lines declare.
  return text.toUtf8();
}

} // namespace help
