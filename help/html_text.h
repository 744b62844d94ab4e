#pragma once
// Text conversions for the help pages.
#include <QString>

namespace help {

// Replaces the seven German letters "ä", "Ä", "ö", "Ö", "ü", "Ü" and "ß" by their HTML
// entities. No other character changes.
QString HtmlEncodeUmlauts(const QString &text);

// Escapes the characters that would otherwise be read as markup: & < > " and '.
QString EscapeHtml(const QString &text);

// Appends `text` as it stands in a page: escaped first, then with the umlaut entities.
void AppendPageText(QString &out, const QString &text);

} // namespace help
