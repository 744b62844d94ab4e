#include "shell/line_ends.h"

#include <algorithm>

namespace shell {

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

} // namespace shell
