/*
 * Keeps one string, created on first use and shared by reference.
 */
#include "arithmetic/shell_links.h"

namespace arithmetic {

QString &TermText() {
  static QString text;
  return text;
}

} // namespace arithmetic
