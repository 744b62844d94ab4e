#include "shell/line_ends.h"

#include <algorithm>

namespace shell {

namespace {

// The character at a 1-based position is a line end; positions outside the text are not.
bool IsLineEndAt(const QString &text, int position) {
  if (position < 1 || position > text.size()) {
    return false;
  }
  const QChar c = text.at(position - 1);
  return c == u'\r' || c == u'\n';
}

} // namespace

int FindNextLineEnd(const QString &text, int position) {
  const auto length = static_cast<int>(text.size());
  if (position > length) {
    return position;
  }
  for (int at = std::max(position + 1, 1); at <= length; ++at) {
    const QChar c = text.at(at - 1);
    if (c == u'\r' || c == u'\n') {
      return at;
    }
  }
  return length;
}

// Walks back from the cursor; once a line end has been stepped over, the next line end
// (or the text's start) is the start of the line the cursor stands in or, from a line's
// start, of the line before.
int FindLineBreak(const QString &text, int position) {
  bool crossed = false;
  for (int at = position; at >= 0; --at) {
    if (crossed || at == 0) {
      if (at == 0) {
        return 0;
      }
      if (IsLineEndAt(text, at)) {
        return at;
      }
    }
    if (IsLineEndAt(text, at - 1)) {
      crossed = true;
    }
  }
  return position;
}

} // namespace shell
