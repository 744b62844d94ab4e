#pragma once
// Texts made fit for one field of the worksheet text format, which has no quoting and no
// escape: no field may hold the field separator "|" or a line break, and no line of the
// info text the info line end "¶". Whoever takes a text into a field (the writer, the
// windows whose fields the file carries, the page set-up records) makes it safe with these.
#include <QChar>
#include <QString>

namespace worksheet {

inline constexpr QChar FieldSeparator = u'|';
inline constexpr QChar InfoLineEnd = u'\u00B6'; // "¶"

// What is put in place of characters the format cannot hold.
inline constexpr QChar FieldSeparatorSubstitute = u'/';
inline constexpr QChar LineBreakSubstitute = u' ';
inline constexpr QChar InfoLineEndSubstitute = u' ';

// A text made fit for one field: "|" becomes "/", CR and LF become spaces.
QString MakeFieldTextSafe(const QString &text);
// The same for one line of the info text, where "¶" also becomes a space.
QString MakeInfoLineSafe(const QString &text);

} // namespace worksheet
