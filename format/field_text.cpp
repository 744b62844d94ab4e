/*
 * Replaces reserved characters one for one, so a text keeps its length.
 */
#include "format/field_text.h"

namespace worksheet {

QString MakeFieldTextSafe(const QString &text) {
  QString safe = text;
  // CR LF becomes two spaces, as each is replaced separately.
  safe.replace(u'\r', LineBreakSubstitute);
  safe.replace(u'\n', LineBreakSubstitute);
  safe.replace(FieldSeparator, FieldSeparatorSubstitute);
  return safe;
}

QString MakeInfoLineSafe(const QString &text) {
  QString safe = MakeFieldTextSafe(text);
  safe.replace(InfoLineEnd, InfoLineEndSubstitute);
  return safe;
}

} // namespace worksheet
