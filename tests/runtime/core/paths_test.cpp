/*
 * Checks the path functions that work on text: joining, cutting a name down to a harmless file
 * name, and telling whether a path lies inside a folder.
 */
#include "runtime/core/paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, JoinPutsExactlyOneSeparator) {
  struct Case {
    const char *Folder, *Name, *Expected;
  };
  // Surplus slashes at the seam collapse into one and backslashes become slashes. An empty folder
  // adds no slash, so "b" stays relative, while "/" keeps it absolute.
  const Case cases[] = {
      {"a", "b", "a/b"},
      {"a/", "b", "a/b"},
      {"a//", "/b", "a/b"},
      {"C:\\x\\", "y.smz", "C:/x/y.smz"},
      {"", "b", "b"},
      {"/", "b", "/b"},
      {"a", "sub\\c.png", "a/sub/c.png"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(runtime::JoinPath(c.Folder, c.Name), QString::fromUtf8(c.Expected))
        << c.Folder << " + " << c.Name;
  }
}

TEST(Paths, SafeFileNameKeepsOneHarmlessComponent) {
  struct Case {
    const char *Name, *Expected;
  };
  // Only the part after the last separator of either kind survives, then forbidden and control
  // characters and outer blanks and dots are dropped. Names with nothing left, such as "..",
  // become empty.
  const Case cases[] = {
      {"Übung 1.smz", "Übung 1.smz"},
      {"../../etc/passwd", "passwd"},
      {"..\\..\\boot.ini", "boot.ini"},
      {"..", ""},
      {".", ""},
      {"", ""},
      {"a:b*c?d\"e<f>g|h", "abcdefgh"},
      {"tab\there\nnew", "tabherenew"},
      {"  name. ", "name"},
      {"folder/", ""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(runtime::MakeSafeFileName(QString::fromUtf8(c.Name)), QString::fromUtf8(c.Expected)) << c.Name;
  }
  EXPECT_TRUE(runtime::IsSafeFileName("Bild_1.png"));
  EXPECT_FALSE(runtime::IsSafeFileName("a/b"));
  EXPECT_FALSE(runtime::IsSafeFileName(""));
}

// The ".." is resolved before comparing, so the second path counts as /tmp/y/a.png. "/tmp/xy"
// merely begins with the same letters, and a folder is not inside itself.
TEST(Paths, InsideFolder) {
  EXPECT_TRUE(runtime::IsPathInsideFolder("/tmp/x", "/tmp/x/a.png"));
  EXPECT_FALSE(runtime::IsPathInsideFolder("/tmp/x", "/tmp/x/../y/a.png"));
  EXPECT_FALSE(runtime::IsPathInsideFolder("/tmp/x", "/tmp/xy/a.png"));
  EXPECT_FALSE(runtime::IsPathInsideFolder("/tmp/x", "/tmp/x"));
}

} // namespace
