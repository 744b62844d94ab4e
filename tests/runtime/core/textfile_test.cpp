/*
 * Exercises the numbered text files of the runtime on real files in a temporary folder. A file is
 * opened under a number for reading, writing, update or replacing, then read or written line by
 * line through that number, and closed. Opening reports failure as 0, writing and closing as
 * false. The result of the close matters, because buffered lines may reach the disk only then. The
 * open numbers outlive a single call, so each test closes the files it opened.
 */
#include "runtime/core/textfile.h"
#include "tests/runtime/file_size_limit.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using runtime::TextEncoding;

// The tests share this number, so a file left open under it would still be there for the next
// test.
constexpr int kFile = 2;
constexpr rlim_t kSmallFileLimit = 1000;

QStringList ReadAllLines(int number, TextEncoding encoding = TextEncoding::Utf8) {
  QStringList lines;
  // The end is tested before each read, because a read past the end gives empty text that looks
  // like an empty line. A number with nothing open counts as at its end, so the loop stops there
  // too.
  while (!runtime::IsEndOfFile(number)) {
    lines.append(runtime::ReadTextLine(number, encoding));
  }
  return lines;
}

TEST(TextFile, AcceptsEveryLineEnd) {
  struct Case {
    QByteArray Bytes;
    QStringList Lines;
  };
  // In "a\r\r\nb" the first CR ends "a" and the CR LF pair ends an empty line. A line end at the
  // very end of the file opens no further line. The UTF-8 mark is dropped, and its literal is
  // split from "erste" because the e would otherwise be read as another hex digit of \xBF.
  const Case cases[] = {
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"\n\r", {"", ""}},
      {"", {}},
      {"\xEF\xBB\xBF"
       "erste|Zeile|\r\nzweite",
       {"erste|Zeile|", "zweite"}},
      {"\xEF\xBB\xBF", {}},
  };
  testsupport::TempFolder temp;
  for (const Case &c : cases) {
    const QString path = temp.write("lines.txt", c.Bytes);
    ASSERT_EQ(runtime::OpenFileForReading(kFile, path), 1);
    EXPECT_EQ(ReadAllLines(kFile), c.Lines) << c.Bytes.toStdString();
    EXPECT_EQ(runtime::ReadTextLine(kFile), QString()) << "past the end";
    EXPECT_TRUE(runtime::CloseOpenedFile(kFile));
    // Reading by path must cut the same bytes into the same lines as reading by number.
    EXPECT_EQ(runtime::ReadTextFileLines(path), c.Lines);
  }
}

TEST(TextFile, WritesCrLfInBothEncodingsWithoutMark) {
  testsupport::TempFolder temp;
  const QString path = temp.file("persdat.txt");
  ASSERT_EQ(runtime::OpenFileForWriting(kFile, path), 1);
  EXPECT_TRUE(runtime::WriteTextLine(kFile, QString::fromUtf8("Jörg¶Schule:¶€¶")));
  // The encoding is chosen for each line, so one file can mix both.
  EXPECT_TRUE(
      runtime::WriteTextLine(kFile, QString::fromUtf8("Jörg¶Schule:¶€¶π"), TextEncoding::Windows1252));
  EXPECT_TRUE(runtime::WriteTextLine(kFile, ""));
  EXPECT_TRUE(runtime::CloseOpenedFile(kFile));
  // The ö is C3 B6 in UTF-8 and F6 in Windows-1252, the euro sign E2 82 AC and 80. The π does not
  // exist in Windows-1252 and becomes a question mark.
  EXPECT_EQ(temp.read("persdat.txt"), "J\xC3\xB6rg\xC2\xB6Schule:\xC2\xB6\xE2\x82\xAC\xC2\xB6\r\n"
                                      "J\xF6rg\xB6Schule:\xB6\x80\xB6?\r\n"
                                      "\r\n");

  ASSERT_EQ(runtime::OpenFileForReading(kFile, path), 1);
  EXPECT_EQ(runtime::ReadTextLine(kFile), QString::fromUtf8("Jörg¶Schule:¶€¶"));
  // Each line is read in the encoding it was written in; the lost π stays a question mark.
  EXPECT_EQ(runtime::ReadTextLine(kFile, TextEncoding::Windows1252), QString::fromUtf8("Jörg¶Schule:¶€¶?"));
  EXPECT_EQ(runtime::ReadTextLine(kFile), "");
  EXPECT_TRUE(runtime::IsEndOfFile(kFile));
  EXPECT_FALSE(runtime::WriteTextLine(kFile, "x")) << "opened for reading";
  EXPECT_TRUE(runtime::CloseOpenedFile(kFile));
  EXPECT_FALSE(runtime::CloseOpenedFile(kFile)) << "already closed";
}

TEST(TextFile, WritingEmptiesUpdateKeeps) {
  testsupport::TempFolder temp;
  const QString path = temp.write("a.txt", "old line one\r\nold line two\r\n");
  ASSERT_EQ(runtime::OpenFileForWriting(kFile, path), 1);
  EXPECT_TRUE(runtime::WriteTextLine(kFile, "new"));
  EXPECT_TRUE(runtime::CloseOpenedFile(kFile));
  EXPECT_EQ(temp.read("a.txt"), "new\r\n");

  ASSERT_EQ(runtime::OpenFileForUpdate(kFile, path), 1);
  // Update reads from the start of the file, yet a written line goes to the end and leaves the old
  // content in place.
  EXPECT_EQ(runtime::ReadTextLine(kFile), "new");
  EXPECT_TRUE(runtime::WriteTextLine(kFile, "appended"));
  EXPECT_TRUE(runtime::CloseOpenedFile(kFile));
  EXPECT_EQ(temp.read("a.txt"), "new\r\nappended\r\n");

  const QString created = temp.file("Backup-x.temp.smz");
  ASSERT_EQ(runtime::OpenFileForUpdate(kFile, created), 1) << "update creates a missing file";
  EXPECT_TRUE(runtime::IsEndOfFile(kFile));
  EXPECT_TRUE(runtime::CloseOpenedFile(kFile));
  EXPECT_EQ(temp.read("Backup-x.temp.smz"), "");
}

TEST(TextFile, FreeNumbersAndReplacedNumbers) {
  testsupport::TempFolder temp;
  const QString a = temp.write("a.txt", "A\n");
  const QString b = temp.write("b.txt", "B\n");
  // kAnyNumber lets the runtime pick a free number, which the caller must keep; 0 would mean that
  // the open failed.
  const int first = runtime::OpenFileForReading(runtime::kAnyNumber, a);
  const int second = runtime::OpenFileForReading(runtime::kAnyNumber, b);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  EXPECT_NE(first, second);
  // Reading the second file first shows that the two numbers do not disturb each other.
  EXPECT_EQ(runtime::ReadTextLine(second), "B");
  EXPECT_EQ(runtime::ReadTextLine(first), "A");
  EXPECT_TRUE(runtime::CloseOpenedFile(first));
  EXPECT_TRUE(runtime::CloseOpenedFile(second));

  ASSERT_EQ(runtime::OpenFileForWriting(kFile, temp.file("c.txt")), 1);
  EXPECT_TRUE(runtime::WriteTextLine(kFile, "written before the number was reused"));
  ASSERT_EQ(runtime::OpenFileForReading(kFile, a), 1) << "closes the file open under that number";
  EXPECT_EQ(runtime::ReadTextLine(kFile), "A");
  EXPECT_TRUE(runtime::CloseOpenedFile(kFile));
  // Reusing the number closed the earlier file properly, so its buffered line was written out and
  // not lost.
  EXPECT_EQ(temp.read("c.txt"), "written before the number was reused\r\n");
  EXPECT_EQ(runtime::OpenFileForReading(-5, a), 0);
}

TEST(TextFile, OpenFailures) {
  testsupport::TempFolder temp;
  // A plain file named "file" makes the path "file/below" impossible, since it cannot serve as a
  // folder.
  const QString file = temp.write("file", "x");
  EXPECT_EQ(runtime::OpenFileForReading(kFile, temp.file("missing")), 0);
  EXPECT_EQ(runtime::OpenFileForReading(kFile, temp.path()), 0);
  EXPECT_EQ(runtime::OpenFileForReading(kFile, ""), 0);
  EXPECT_EQ(runtime::OpenFileForWriting(kFile, temp.file("file/below")), 0);
  EXPECT_EQ(runtime::OpenFileForWriting(kFile, temp.path()), 0);
  EXPECT_EQ(runtime::OpenFileForUpdate(kFile, temp.file("missing/x.txt")), 0);
  EXPECT_EQ(runtime::OpenFileForReplacing(kFile, temp.file("file/below")), 0);
  EXPECT_FALSE(runtime::ReadTextFileLines(temp.file("missing")).has_value());
  // After the failed opens the number holds no file: it counts as at its end, so a read loop stops
  // at once, and writing is refused.
  EXPECT_TRUE(runtime::IsEndOfFile(kFile));
  EXPECT_FALSE(runtime::WriteTextLine(kFile, "nothing open"));
}

TEST(TextFile, FailedWritesAreReported) {
  // A full device: the buffered line fails at the close, a long line at once.
  ASSERT_EQ(runtime::OpenFileForWriting(kFile, "/dev/full"), 1);
  EXPECT_TRUE(runtime::WriteTextLine(kFile, "short, still in the buffer"));
  EXPECT_FALSE(runtime::CloseOpenedFile(kFile));

  ASSERT_EQ(runtime::OpenFileForWriting(kFile, "/dev/full"), 1);
  // A line of 1048576 characters is too long to wait in the buffer, so the write itself meets the
  // full device.
  EXPECT_FALSE(runtime::WriteTextLine(kFile, QString(1 << 20, u'x')));
  // The failure sticks to the open file: later writes and the close report it as well.
  EXPECT_FALSE(runtime::WriteTextLine(kFile, "later lines fail too"));
  EXPECT_FALSE(runtime::CloseOpenedFile(kFile));
}

TEST(TextFile, ReplacingKeepsTheOldFileUntilAllIsWritten) {
  testsupport::TempFolder temp;
  const QString path = temp.write("Arbeit.smz", "old\r\n");
  ASSERT_EQ(runtime::OpenFileForReplacing(kFile, path), 1);
  EXPECT_TRUE(runtime::WriteTextLine(kFile, "new"));
  EXPECT_EQ(temp.read("Arbeit.smz"), "old\r\n") << "not yet closed";
  EXPECT_TRUE(runtime::CloseOpenedFile(kFile));
  EXPECT_EQ(temp.read("Arbeit.smz"), "new\r\n");

  ASSERT_EQ(runtime::OpenFileForReplacing(kFile, path), 1);
  {
    // The limit holds only inside this block, so the close has to happen within it.
    testsupport::FileSizeLimit limit(kSmallFileLimit);
    for (int line = 0; line < 100; ++line) {
      // The result is ignored on purpose, because the buffer decides which line fails first. The
      // lines come to 100 times 26 bytes, 2600 in all against a limit of 1000, and the close gives
      // the verdict.
      runtime::WriteTextLine(kFile, "a line that will not fit");
    }
    EXPECT_FALSE(runtime::CloseOpenedFile(kFile));
  }
  EXPECT_EQ(temp.read("Arbeit.smz"), "new\r\n");
  // Hidden files are listed too, so a leftover whose name starts with a dot would be noticed.
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Arbeit.smz"}))
      << "no temporary file left";
}

} // namespace
