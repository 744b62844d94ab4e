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
    {u'&', "&amp;"},
    {u'<', "&lt;"},
    {u'>', "&gt;"},
    {u'"', "&quot;"},
    {u'\'', "&#39;"},
}};

// The entity of a letter in the tables, or null when the letter stays as it is.
template <std::size_t... N> const char *EntityOf(QChar letter, const std::array<Replacement, N> &...tables) {
  const char *entity = nullptr;
  const auto look = [&](const auto &table) {
    for (const Replacement &r : table) {
      if (entity == nullptr && letter == QChar(r.Letter)) {
        entity = r.Entity;
      }
    }
  };
  (look(tables), ...);
  return entity;
}

// The plain letters, digits and spaces of ASCII, which no table replaces: most of a text.
bool IsPlain(QChar letter) {
  const char16_t c = letter.unicode();
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ';
}

// One pass over the text, appended to `out`; the entities put in are never looked at
// again, so the "&" they begin with stays as it is. The letters between two replaced ones
// are copied as one piece.
template <std::size_t... N>
void AppendReplaced(QString &out, const QString &text, const std::array<Replacement, N> &...tables) {
  qsizetype kept = 0; // where the letters not yet copied begin
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsPlain(text[i])) {
      continue;
    }
    if (const char *entity = EntityOf(text[i], tables...)) {
      out.append(QStringView(text).sliced(kept, i - kept));
      out += QLatin1String(entity);
      kept = i + 1;
    }
  }
  out.append(QStringView(text).sliced(kept));
}

template <std::size_t... N>
QString ReplaceAll(const QString &text, const std::array<Replacement, N> &...tables) {
  QString out;
  out.reserve(text.size());
  AppendReplaced(out, text, tables...);
  return out;
}

} // namespace

QString HtmlEncodeUmlauts(const QString &text) {
  return ReplaceAll(text, kUmlautEntities);
}

QString EscapeHtml(const QString &text) {
  return ReplaceAll(text, kMarkupEntities);
}

void AppendPageText(QString &out, const QString &text) {
  AppendReplaced(out, text, kMarkupEntities, kUmlautEntities);
}

} // namespace help
