#pragma once
// Readable GoogleTest output for Qt texts ("Übung" instead of a list of 2-byte objects).
#include <QString>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}
