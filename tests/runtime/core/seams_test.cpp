// The seams of the tree: every procedure whose body is not built yet calls
// runtime::NotBuilt. The list below is the set of seams today; work that fills a seam
// strikes it from the list, and a new seam has to be added here on purpose.
#include "runtime/core/seams.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QStringList kSeamsToday = {
    "AddPortraitPage",
    "ApplyThreeViewSetup",
    "BuildInstrumentImages",
    "BuildScriptMenu",
    "BuildTextContextMenu",
    "CreateScaleCalculatorWindow",
    "DiscardCurrentBoxSprite",
    "DrawBoxOrTextObject",
    "DrawCalcBoxText",
    "DrawFullPageText",
    "DrawLiveMeasureText",
    "DrawMoneyPieceObject",
    "DrawPictureObject",
    "DrawScriptElementObject",
    "FillLineTypeCombo",
    "FillObjectTreeAssignment",
    "GoToFirstPage",
    "OpenObjectControlWindow",
    "ParkGuideRulersAndTapes",
    "ReleaseEditedObject",
    "RenderCoverPage",
    "ResetToolState",
    "SelectToolButton",
    "SetCompassEndRay",
    "SetCompassStartRay",
    "ShowLayerCountInfo",
    "StowToolSprites",
    "TakeSheetSetupRecord",
    "UpdateOrientationThumbnail",
};

// The program's source folders (the tests, tools and build folders are not searched).
const QStringList kSourceFolders = {"runtime",    "shell", "worksheet",   "board", "sheets",
                                    "arithmetic", "help",  "iconextract", "app"};

struct TreeSeams {
  QStringList called;   // names passed to NotBuilt
  QStringList unmarked; // files with a "not yet built" body that does not call NotBuilt
};

TreeSeams SeamsOfTree() {
  static const QRegularExpression kCall(QStringLiteral(R"re(\bNotBuilt\("(\w+)"\))re"));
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
        seams.called.append(match.next().captured(1));
      }
      if (kSilent.match(text).hasMatch()) {
        seams.unmarked.append(file.fileName().mid(root.size() + 1));
      }
    }
  }
  seams.called.sort();
  return seams;
}

TEST(Seams, TheTreeHoldsExactlyTheKnownSeams) {
  const TreeSeams seams = SeamsOfTree();
  EXPECT_EQ(seams.called, kSeamsToday) << "a seam was filled (strike it from kSeamsToday) or added";
  QStringList distinct = seams.called;
  EXPECT_EQ(distinct.removeDuplicates(), 0) << "two seams share a name";
  EXPECT_TRUE(seams.unmarked.isEmpty()) << "silent seams in: " << seams.unmarked.join(", ").toStdString();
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

} // namespace
