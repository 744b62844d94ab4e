#include "help/page_lines.h"

#include "help/help_pages.h"
#include "help/html_text.h"
#include "runtime/core/paths.h"

#include <QUrl>

namespace help {

namespace {

LinePiece MarkupPiece(const QString &markup) {
  return {LinePiece::Kind::Markup, markup};
}

QString FontStart(FontSize size) {
  return QStringLiteral("<font size=\"%1\">").arg(static_cast<int>(size));
}

// Appends the pieces of every span to the line.
void Append(PageLine &line, Spans spans) {
  for (const Span &span : spans) {
    line.insert(line.end(), span.pieces().begin(), span.pieces().end());
  }
}

Span Wrapped(const QString &start, Spans inner, const QString &end) {
  PageLine pieces{MarkupPiece(start)};
  Append(pieces, inner);
  pieces.push_back(MarkupPiece(end));
  return Span(std::move(pieces));
}

PageLine FontLine(const QString &lead, FontSize size, Spans spans, const QString &end) {
  PageLine line{MarkupPiece(lead + FontStart(size))};
  Append(line, spans);
  line.push_back(MarkupPiece(end));
  return line;
}

Span PictureSpan(const QString &path, const QString &attributes) {
  return Span(PageLine{MarkupPiece(QStringLiteral("<img src=\"")),
                       {LinePiece::Kind::Picture, path},
                       MarkupPiece(QStringLiteral("\"") + attributes + QStringLiteral(">"))});
}

} // namespace

Span::Span(const char *text) : pieces_{{LinePiece::Kind::Text, QString::fromUtf8(text)}} {}
Span::Span(const QString &text) : pieces_{{LinePiece::Kind::Text, text}} {}
Span::Span(std::vector<LinePiece> pieces) : pieces_(std::move(pieces)) {}

namespace lines {

QString Shot(const char *file) {
  return QStringLiteral("Gfx/HTML/") + QString::fromUtf8(file);
}

QString Ico(const char *file) {
  return QStringLiteral("Gfx/") + QString::fromUtf8(file);
}

Span M(const char *markup) {
  return Span(PageLine{MarkupPiece(QString::fromLatin1(markup))});
}

Span Img(const QString &path) {
  return PictureSpan(path, QString());
}

Span ImgHeight(const QString &path, int h) {
  return PictureSpan(path, QStringLiteral(" height= \"%1\"").arg(h));
}

Span Link(const QString &page, Spans text) {
  PageLine pieces{MarkupPiece(QStringLiteral("<a href=\"")),
                  {LinePiece::Kind::PageLink, page},
                  MarkupPiece(QStringLiteral("\">"))};
  Append(pieces, text);
  pieces.push_back(MarkupPiece(QStringLiteral("</a>")));
  return Span(std::move(pieces));
}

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

PageLine BreakText(Spans spans) {
  return FontLine(QStringLiteral("<br>"), FontSize::Normal, spans, QStringLiteral("<br></font>"));
}

PageLine BreakParagraph(Spans spans) {
  return FontLine(QStringLiteral("<br>"), FontSize::Normal, spans, QStringLiteral("<br><br></font>"));
}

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

PageLine ClickLine(const QString &picture, const QString &text, int blanks) {
  return Line({M("<br><font size=\"3\"><b>"), QStringLiteral("Klick auf") + QString(blanks, u' '), M("</b>"),
               Img(picture), M("<br>"), "  ", text, M("<br></font>")});
}

PageLine BackLinkMenu(bool doubleLead) {
  return Line({M(doubleLead ? "<br><br>" : "<br>"),
               FontLink(QStringLiteral("menuleiste.html"), FontSize::Info,
                        QStringLiteral("ZURÜCK in den Infobereich: Menüleiste"))});
}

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

std::vector<PageLine> Joined(std::initializer_list<std::vector<PageLine>> parts) {
  std::vector<PageLine> all;
  for (const std::vector<PageLine> &part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

} // namespace lines

QString FileAddress(const QString &path) {
  return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

QString RenderPageLine(const PageLine &line, const QString &programFolder) {
  QString out;
  for (const LinePiece &piece : line) {
    switch (piece.Kind) {
    case LinePiece::Kind::Markup:
      out += piece.Value;
      break;
    case LinePiece::Kind::Text:
      out += HtmlPageText(piece.Value);
      break;
    case LinePiece::Kind::Picture:
      out += EscapeHtml(FileAddress(runtime::JoinPath(programFolder, piece.Value)));
      break;
    case LinePiece::Kind::PageLink:
      out += EscapeHtml(FileAddress(runtime::JoinPath(HelpPageFolder(programFolder), piece.Value)));
      break;
    }
  }
  return out;
}

QStringList RenderHelpPage(const HelpPage &page, const QString &programFolder) {
  QStringList out{
      QStringLiteral("<!DOCTYPE HTML PUBLIC\"-//W3C//DTD HTML 4.01 Transitional//EN\""),
      QStringLiteral("\"http://www.w3.org/TR/html4/loose.dtd\">"),
      QStringLiteral("<html>"),
      QStringLiteral("<head>"),
      QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">"),
      QStringLiteral("<title>") + HtmlPageText(page.Title) + QStringLiteral("</title>"),
      QStringLiteral("</head>"),
      QStringLiteral("<body>"),
  };
  for (const PageLine &line : page.Body) {
    out << RenderPageLine(line, programFolder);
  }
  out << QStringLiteral("</body>") << QStringLiteral("</html>");
  return out;
}

} // namespace help
