// The seams of the tree: every procedure whose body is not built yet calls
// runtime::NotBuilt, and the tree holds exactly the seams of tests/support/seams_today.h.
#include "runtime/core/seams.h"
#include "tests/support/seams_today.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>

namespace {

const QStringList &kSeamsToday = testsupport::SeamsToday();

// The program's source folders (the tests, tools and build folders are not searched).
const QStringList kSourceFolders = {"runtime",    "shell", "worksheet",   "board", "sheets",
                                    "arithmetic", "help",  "iconextract", "app"};

struct TreeSeams {
  QStringList Called;   // names passed to NotBuilt
  QStringList Unmarked; // files with a "not yet built" body that does not call NotBuilt
};

TreeSeams SeamsOfTree() {
  static const QRegularExpression kCall(QStringLiteral(R"re(\bNotBuilt\("([\w:]+)"[,)])re"));
  static const QRegularExpression kSilent(QStringLiteral(R"re(^\s*// not yet built\s*$)re"),
                                          QRegularExpression::MultilineOption);
  TreeSeams seams;
  const QString root = QStringLiteral(BRETTOLO_SOURCE_DIR);
  for (const QString &folder : kSourceFolders) {
    QDirIterator files(root + "/" + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      if (file.fileName().endsWith("core/seams.h") || file.fileName().endsWith("core/seams.cpp") ||
          !file.open(QIODevice::ReadOnly)) {
        continue;
      }
      const QString text = QString::fromUtf8(file.readAll());
      for (auto match = kCall.globalMatch(text); match.hasNext();) {
        seams.Called.append(match.next().captured(1));
      }
      if (kSilent.match(text).hasMatch()) {
        seams.Unmarked.append(file.fileName().mid(root.size() + 1));
      }
    }
  }
  seams.Called.sort();
  return seams;
}

TEST(Seams, TheTreeHoldsExactlyTheKnownSeams) {
  const TreeSeams seams = SeamsOfTree();
  EXPECT_EQ(seams.Called, kSeamsToday) << "a seam was filled (strike it from kSeamsToday) or added";
  QStringList distinct = seams.Called;
  EXPECT_EQ(distinct.removeDuplicates(), 0) << "two seams share a name";
  EXPECT_TRUE(seams.Unmarked.isEmpty()) << "silent seams in: " << seams.Unmarked.join(", ").toStdString();
}

TEST(Seams, RecordsEachSeamOnceAndSorted) {
  runtime::ClearSeamsHit();
  runtime::NotBuilt("RedrawBoard");
  runtime::NotBuilt("ApplyZoomLevel");
  runtime::NotBuilt("RedrawBoard");
  EXPECT_EQ(runtime::SeamsHit(), QStringList({"ApplyZoomLevel", "RedrawBoard"}));
  runtime::ClearSeamsHit();
  EXPECT_TRUE(runtime::SeamsHit().isEmpty());
}

TEST(Seams, KeepsTheCallsWithArgumentsInOrderAndTheirNamesOnce) {
  runtime::ClearSeamsHit();
  runtime::NotBuilt("PrintScript", QStringLiteral("1"));
  runtime::NotBuilt("NavigateLayers", QStringLiteral("2"));
  runtime::NotBuilt("PrintScript", QStringLiteral("0"));
  EXPECT_EQ(runtime::SeamCallsHit(), QStringList({"PrintScript(1)", "NavigateLayers(2)", "PrintScript(0)"}));
  EXPECT_EQ(runtime::SeamsHit(), QStringList({"NavigateLayers", "PrintScript"}));
  runtime::ClearSeamsHit();
  EXPECT_TRUE(runtime::SeamCallsHit().isEmpty());
}

// A procedure that is not built and a built one that the process did not install are both
// recorded once, and the log says which of the two is missing.
TEST(Seams, TheLogSaysWhetherAProcedureIsUnbuiltOrNotInstalled) {
  struct Case {
    void (*Record)(const char *);
    const char *Name;
    std::string Logged;
  };
  const Case cases[] = {
      {&runtime::NotBuilt, "ShowPreview", "Brettolo: ShowPreview is not built yet\n"},
      {&runtime::NotInstalled, "EnterIdleMode", "Brettolo: EnterIdleMode is not installed in this process\n"},
  };
  for (const Case &c : cases) {
    runtime::ClearSeamsHit();
    testing::internal::CaptureStderr();
    c.Record(c.Name);
    c.Record(c.Name);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Logged);
    EXPECT_EQ(runtime::SeamsHit(), QStringList({c.Name}));
  }
  runtime::ClearSeamsHit();
}

} // namespace
