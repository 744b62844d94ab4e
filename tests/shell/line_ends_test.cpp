#include "shell/line_ends.h"

#include <gtest/gtest.h>

namespace {

TEST(FindNextLineEnd, MovesToTheNextLineEndAfterThePosition) {
  const QString text = QStringLiteral("ab\rcd");   // CR at 3, length 5
  const QString crlf = QStringLiteral("ab\r\ncd"); // CR at 3, LF at 4
  const struct {
    QString Text;
    int Position;
    int Expected;
  } cases[] = {
      {text, 1, 3},
      {text, 3, 5}, // on a line end: on to the next one, here the text end
      {text, 5, 5},
      {text, 7, 7}, // past the end: unchanged
      {text, 0, 3},
      {text, -4, 3}, // from the start
      {QString(), 0, 0},
      {crlf, 0, 3},
      {crlf, 3, 4}, // from the CR itself to the LF
      {QStringLiteral("a\nb"), 1, 2},
      {QStringLiteral("\r"), 0, 1},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(shell::FindNextLineEnd(c.Text, c.Position), c.Expected)
        << c.Text.toStdString() << " from " << c.Position;
  }
}

} // namespace
