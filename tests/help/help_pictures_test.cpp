// The pictures the help pages show, as the build stages them into the program folder: every
// address of the written pages names a staged file of the right format, and every page shows
// its pictures in the help pane's browser.
#include "help/help_pages.h"
#include "runtime/controls.h"
#include "tests/help/help_page_fixture.h"
#include "tests/support/dialog_script.h"
#include "tests/support/seams_today.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

using helptest::ProgramFolder;

// A picture script that waits for a procedure not built yet ("#> waits-for NAME") makes none
// of its pictures while that procedure is still listed among the seams.
constexpr char kPictureScripts[] = BRETTOLO_SOURCE_DIR "/assets/help_pictures/scripts";

QString StagedFolder() {
  return QDir(QStringLiteral(BRETTOLO_PROGRAM_FOLDER)).absolutePath();
}

// True while `picture` is one the generator leaves out: made by a script that waits for a
// seam the seams list still holds.
bool LeftOutForNow(const QString &picture) {
  static const QRegularExpression kWait(QStringLiteral("^#> waits-for (\\S+)$"),
                                        QRegularExpression::MultilineOption);
  const QRegularExpression makes(QStringLiteral("^#> .* %1$").arg(QRegularExpression::escape(picture)),
                                 QRegularExpression::MultilineOption);
  const QDir scripts(QString::fromLatin1(kPictureScripts));
  for (const QString &name : scripts.entryList({QStringLiteral("*.scenario")}, QDir::Files)) {
    QFile script(scripts.filePath(name));
    if (!script.open(QIODevice::ReadOnly)) {
      continue;
    }
    const QString text = QString::fromUtf8(script.readAll());
    if (!text.contains(makes)) {
      continue;
    }
    for (auto wait = kWait.globalMatch(text); wait.hasNext();) {
      if (testsupport::SeamsToday().contains(wait.next().captured(1))) {
        return true;
      }
    }
  }
  return false;
}

// The pages written into a fresh program folder, with the addresses turned to the staged one.
class HelpPicturesTest : public ::testing::Test {
protected:
  void SetUp() override {
    help::WriteHelpPages();
    for (const QString &file : help::HelpPageFileNames()) {
      pages_[file] = QString::fromLatin1(folder_.read(file))
                         .replace(QStringLiteral("file://") + QDir(folder_.path()).absolutePath() + u'/',
                                  QStringLiteral("file://") + StagedFolder() + u'/');
    }
  }

  // The staged file of every picture address of every page, by page.
  std::map<QString, QStringList> PictureFiles() const {
    static const QRegularExpression kSource(QStringLiteral(R"re(src="([^"]*)")re"));
    std::map<QString, QStringList> files;
    for (const auto &[page, html] : pages_) {
      for (auto match = kSource.globalMatch(html); match.hasNext();) {
        files[page] << QUrl(match.next().captured(1)).toLocalFile();
      }
    }
    return files;
  }

  helptest::SidePanel side_;
  testsupport::ScriptedDialogs dialogs_;
  ProgramFolder folder_;
  std::map<QString, QString> pages_;
};

TEST_F(HelpPicturesTest, EveryPictureAddressNamesAStagedFileOfItsFormat) {
  const QString pictures = StagedFolder() + QStringLiteral("/Gfx/HTML/");
  int checked = 0;
  for (const auto &[page, files] : PictureFiles()) {
    SCOPED_TRACE(page.toStdString());
    for (const QString &file : files) {
      ASSERT_TRUE(file.startsWith(StagedFolder() + QStringLiteral("/Gfx/"))) << file.toStdString();
      const QString name = QFileInfo(file).fileName();
      if (!QFileInfo::exists(file) && LeftOutForNow(name)) {
        continue;
      }
      ASSERT_TRUE(QFileInfo(file).isFile()) << "missing " << file.toStdString();
      // A help picture is a PNG whatever its name's letter case; the icons are ICO files.
      const QByteArray format =
          file.startsWith(pictures) ? "png" : QFileInfo(file).suffix().toLower().toLatin1();
      QImageReader reader(file);
      EXPECT_EQ(reader.format(), format) << file.toStdString();
      const QImage image = reader.read();
      EXPECT_FALSE(image.isNull()) << file.toStdString();
      // A picture smaller than a tool button shows nothing a page can explain.
      EXPECT_GE(std::min(image.width(), image.height()), 8) << file.toStdString();
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
  EXPECT_TRUE(QFileInfo(StagedFolder() + QStringLiteral("/Gfx/box.ico")).isFile());
}

// A picture that the pages show at a height is staged no taller than the greatest height
// they give it: the help pane, which shows the start page's picture at every start, decodes
// no more than it shows.
TEST_F(HelpPicturesTest, APictureShownAtAHeightIsStagedNoTaller) {
  static const QRegularExpression kPicture(QStringLiteral(R"re(<img src="([^"]*)"([^>]*)>)re"));
  static const QRegularExpression kHeight(QStringLiteral(R"re(height\s*=\s*"(\d+)")re"));
  std::map<QString, std::optional<int>> shown; // none: a page shows the picture at its own size
  for (const auto &[page, html] : pages_) {
    for (auto match = kPicture.globalMatch(html); match.hasNext();) {
      const QRegularExpressionMatch picture = match.next();
      const QString file = QUrl(picture.captured(1)).toLocalFile();
      const QRegularExpressionMatch height = kHeight.match(picture.captured(2));
      const std::optional<int> given =
          height.hasMatch() ? std::optional(height.captured(1).toInt()) : std::nullopt;
      const auto known = shown.find(file);
      if (known == shown.end()) {
        shown.emplace(file, given);
      } else if (known->second && (!given || *given > *known->second)) {
        known->second = given;
      }
    }
  }
  int checked = 0;
  for (const auto &[file, height] : shown) {
    if (!height || (!QFileInfo::exists(file) && LeftOutForNow(QFileInfo(file).fileName()))) {
      continue;
    }
    SCOPED_TRACE(file.toStdString());
    const QSize size = QImageReader(file).size();
    ASSERT_TRUE(size.isValid());
    EXPECT_LE(size.height(), *height);
    ++checked;
  }
  // The start page's picture is one of them.
  EXPECT_EQ(shown.at(StagedFolder() + QStringLiteral("/Gfx/HTML/Fenster_Auswahl_Start.png")), 200);
  EXPECT_GT(checked, 0);
}

// Each page in the help pane's browser: every picture it shows resolves to a picture.
TEST_F(HelpPicturesTest, NoPageShowsAMissingPictureInTheHelpPane) {
  QTextBrowser browser;
  int shown = 0;
  for (const auto &[page, html] : pages_) {
    SCOPED_TRACE(page.toStdString());
    browser.setSource(QUrl()); // the page's own address is of no use: its pictures are staged
    browser.setHtml(html);
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFormat format = fragment.fragment().charFormat();
        if (!format.isImageFormat()) {
          continue;
        }
        const QUrl address(format.toImageFormat().name());
        if (!QFileInfo::exists(address.toLocalFile()) && LeftOutForNow(address.fileName())) {
          continue;
        }
        const QVariant data = browser.loadResource(QTextDocument::ImageResource, address);
        const QImage picture =
            data.typeId() == QMetaType::QImage ? data.value<QImage>() : QImage::fromData(data.toByteArray());
        EXPECT_FALSE(picture.isNull()) << address.toString().toStdString();
        ++shown;
      }
    }
  }
  EXPECT_GT(shown, 0);
}

// Every page as the help pane shows it at its width in the main window of 1366 x 768 and in
// the least main window, as a browser lays it out: no picture wider than the pane, every
// heading whole in a block of its own, on as few lines as its text needs at that width and
// with no line taller than a line of large text (no blank band in or after it).
TEST_F(HelpPicturesTest, EveryPageIsLaidOutInThePaneAsABrowserWould) {
  struct Pane {
    const char *Window;
    int Width, Height;
  };
  // A line of large text with its spacing: the headings of the pages are far below this.
  constexpr int kTextLineRoom = 60;
  auto *browser = qobject_cast<QTextBrowser *>(runtime::GetControlHandle(helptest::SidePanel::kPane));
  ASSERT_NE(browser, nullptr);
  runtime::SetControlHidden(helptest::SidePanel::kPane, false);
  for (const Pane &pane : {Pane{"1366 x 768", 408, 596}, Pane{"least window", 246, 428}}) {
    SCOPED_TRACE(pane.Window);
    runtime::SetControlBounds(helptest::SidePanel::kPane, 0, 0, pane.Width, pane.Height);
    for (const auto &[page, html] : pages_) {
      SCOPED_TRACE(page.toStdString());
      QFile file(folder_.page(QStringLiteral("shown-") + page));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(html.toUtf8());
      file.close();
      runtime::SetControlText(helptest::SidePanel::kPane, QStringLiteral("file://") + file.fileName());
      QTextDocument &document = *browser->document();
      document.documentLayout()->documentSize();
      const double room = document.textWidth() - 2 * document.documentMargin();
      for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index) {
          const QTextLine line = layout->lineAt(index);
          EXPECT_LE(line.naturalTextWidth(), room + 1)
              << "wider than the pane: " << block.text().toStdString();
          if (block.blockFormat().headingLevel() > 0) {
            EXPECT_LE(line.height(), kTextLineRoom)
                << "a blank band in: " << block.text().left(60).toStdString();
          }
        }
        if (block.blockFormat().headingLevel() > 0) {
          // The heading alone, laid out at the same width.
          QTextDocument alone;
          alone.setDefaultFont(document.defaultFont());
          alone.setHtml(QStringLiteral("<h%1>%2</h%1>")
                            .arg(block.blockFormat().headingLevel())
                            .arg(block.text().toHtmlEscaped()));
          alone.setTextWidth(document.textWidth());
          alone.documentLayout()->documentSize();
          EXPECT_EQ(layout->lineCount(), alone.firstBlock().layout()->lineCount())
              << "the heading " << block.text().toStdString();
        }
      }
    }
  }
}

} // namespace
