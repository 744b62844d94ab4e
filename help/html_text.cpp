#include "help/html_text.h"

#include <array>
#include <utility>

namespace help {

namespace {

struct Replacement {
  char16_t Letter;
  const char *Entity;
};

constexpr std::array<Replacement, 7> kUmlautEntities{{
    {u'ä', "&auml;"},
    {u'Ä', "&Auml;"},
    {u'ö', "&ouml;"},
    {u'Ö', "&Ouml;"},
    {u'ü', "&uuml;"},
    {u'Ü', "&Uuml;"},
    {u'ß', "&szlig;"},
}};

constexpr std::array<Replacement, 5> kMarkupEntities{{
    {u'&', "&amp;"}, // first, so that the other entities keep their "&"
    {u'<', "&lt;"},
    {u'>', "&gt;"},
    {u'"', "&quot;"},
    {u'\'', "&#39;"},
}};

template <std::size_t N> QString ReplaceAll(QString text, const std::array<Replacement, N> &table) {
  for (const Replacement &r : table) {
    text.replace(QChar(r.Letter), QLatin1String(r.Entity));
  }
  return text;
}

} // namespace

QString HtmlEncodeUmlauts(const QString &text) {
  return ReplaceAll(text, kUmlautEntities);
}

QString EscapeHtml(const QString &text) {
  return ReplaceAll(text, kMarkupEntities);
}

QString HtmlPageText(const QString &text) {
  return HtmlEncodeUmlauts(EscapeHtml(text));
}

} // namespace help
