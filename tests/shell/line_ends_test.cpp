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

TEST(FindLineBreak, MovesToTheStartOfTheLineOrOfTheLineBefore) {
  const QString three = QStringLiteral("ab\rcd\ref"); // CRs at 3 and 6, length 8
  const QString crlf = QStringLiteral("ab\r\ncd");    // CR at 3, LF at 4
  const struct {
    QString Text;
    int Position;
    int Expected;
  } cases[] = {
      {three, 8, 6},                      // end of the last line: its start
      {three, 7, 6},                      // inside the last line
      {three, 6, 3},                      // start of the last line: start of the line before
      {three, 5, 3},                      // inside the middle line
      {three, 3, 0},                      // start of the second line: the first line's start
      {three, 2, 0},                      // inside the first line
      {three, 0, 0},     {three, -2, -2}, // below 0: unchanged
      {crlf, 6, 4},                       // after CR LF the line starts behind the LF
      {crlf, 4, 3},                       // from behind CR LF: between the two, as the walk meets the CR
      {QString(), 0, 0}, {QStringLiteral("\r\r"), 2, 1}, // an empty line: back to the line before
      {three, 12, 6},                                    // past the end: the last line's start
  };
  for (const auto &c : cases) {
    EXPECT_EQ(shell::FindLineBreak(c.Text, c.Position), c.Expected)
        << c.Text.toStdString() << " from " << c.Position;
  }
}

} // namespace
