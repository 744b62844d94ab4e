// Writing the help pages: file set and format, addresses, loading into a browser, and
// pages that cannot be written.
#include "help/help_pages.h"
#include "help/html_text.h"
#include "runtime/dialogs.h"
#include "tests/help/help_page_fixture.h"
#include "tests/support/qt_printers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using helptest::kPages;
using helptest::ProgramFolder;

// Runs the help page writer against a temporary program folder and checks the files it leaves, the
// addresses in them, how a text browser reads them and what is reported when writing fails. The
// expected names and titles come from kPages, a list kept apart from the writer's own. In each
// page test a ProgramFolder must be built before WriteHelpPages is called, since it creates the
// pages' folder and makes the program folder the working folder. Tests that expect a message also
// queue its answer first, and then read the dialog log. Two tests need no folder and check the
// text encoding alone.
QStringList ExpectedFileNames() {
  QStringList names;
  for (const helptest::PageName &page : kPages) {
    names << QString::fromLatin1(page.File);
  }
  return names;
}

// The values of every src and href attribute of a page, with the markup escapes undone.
QStringList AttributeValues(const QString &html, const QString &attribute) {
  QStringList values;
  // The value ends at the first double quote, which is enough because a quote inside a value is
  // written as &quot;.
  const QRegularExpression pattern(attribute + QStringLiteral("=\"([^\"]*)\""));
  for (auto it = pattern.globalMatch(html); it.hasNext();) {
    QString value = it.next().captured(1);
    value.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    value.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    value.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    value.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The ampersand has to come last: &amp;lt; stands for the text &lt;, and undoing &amp; first
    // would let the step for &lt; turn it into a bare <.
    value.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    values << value;
  }
  return values;
}

// The third case holds markup, quotes and other non-ASCII letters, which must all pass unchanged:
// the function works on finished lines, so escaping here would destroy their tags.
TEST(HtmlText, EncodeUmlautsChangesTheSevenLettersOnly) {
  const struct {
    const char *Text;
    const char *Encoded;
  } cases[] = {
      {"äÄöÖüÜß", "&auml;&Auml;&ouml;&Ouml;&uuml;&Uuml;&szlig;"},
      {"Bemaßungslinien", "Bema&szlig;ungslinien"},
      {"<b>a & b</b> \"c\" 'd' é €", "<b>a & b</b> \"c\" 'd' é €"},
      {"", ""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(help::HtmlEncodeUmlauts(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Encoded)) << c.Text;
  }
}

// The text is appended to a line that already holds a tag, and that tag must stay as it is. In the
// opposite order the ampersand of &ouml; would itself be escaped, and the page would show the
// entity's letters instead of ö.
TEST(HtmlText, PageTextIsEscapedBeforeTheUmlautsAreEncoded) {
  QString line = QStringLiteral("<b>");
  help::AppendPageText(line, QString::fromUtf8("Größe & <Maß> \"x\" 'y'"));
  EXPECT_EQ(line, QStringLiteral("<b>Gr&ouml;&szlig;e &amp; &lt;Ma&szlig;&gt; &quot;x&quot; &#39;y&#39;"));
}

// The panel is a member because writing the pages also shows the help pane, whose controls must
// exist by then. A folder declared in a test body is destroyed before these members, so the
// working folder is back in place when the window closes.
class WriteHelpPagesTest : public ::testing::Test {
protected:
  helptest::SidePanel side_;
  testsupport::ScriptedDialogs dialogs_;
};

TEST_F(WriteHelpPagesTest, WritesTheFortyFivePagesWithTheirExactNames) {
  ProgramFolder folder;
  help::WriteHelpPages();
  // Compared unsorted, so the order of writing is checked too. The folder listing below is sorted
  // on both sides, as it can only tell which files exist; a leftover extra file would fail it.
  EXPECT_EQ(help::HelpPageFileNames(), ExpectedFileNames());
  QStringList written = QDir(folder.pages()).entryList(QDir::Files);
  QStringList expected = ExpectedFileNames();
  written.sort();
  expected.sort();
  EXPECT_EQ(written, expected);
  EXPECT_TRUE(runtime::DialogLog().isEmpty());
}

// Every file is UTF-8 without byte-order mark, has CR LF line ends, the head and end
// lines, and holds nothing but ASCII even when the program folder's name does not.
TEST_F(WriteHelpPagesTest, FilesHaveHeadEndLinesAndAsciiContent) {
  // Each special character of the name can break an address in its own way: Ü is not ASCII, the
  // space and # must be percent-encoded, and & must be escaped in markup.
  ProgramFolder folder(QString::fromUtf8("Übungen & Co #1"));
  help::WriteHelpPages();
  const QStringList head{
      "<!DOCTYPE HTML PUBLIC\"-//W3C//DTD HTML 4.01 Transitional//EN\"",
      "\"http://www.w3.org/TR/html4/loose.dtd\">",
      "<html>",
      "<head>",
      "<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">",
  };
  for (const QString &file : ExpectedFileNames()) {
    SCOPED_TRACE(file.toStdString());
    const QByteArray bytes = folder.read(file);
    // Also catches a file that is missing or cannot be read: read() then gives an empty array,
    // which would pass the checks on line ends and ASCII below.
    ASSERT_TRUE(bytes.endsWith("\r\n</body>\r\n</html>\r\n"));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    // Both counts are needed. In "a\r\r\n" the one LF matches the one CR LF, but there are two
    // CRs, so only this check fails.
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    for (const char byte : bytes) {
      // Without the cast a signed char holding 0xC3 would be negative and pass as less than 0x80.
      ASSERT_LT(static_cast<unsigned char>(byte), 0x80);
    }
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(0, head.size()), head);
  }
}

// Picture and link addresses are file:// URLs of the program folder that resolve to the
// right files, with the folder's name percent-encoded in every kind of line; every link
// reaches a written page under its exact name.
TEST_F(WriteHelpPagesTest, AddressesAreFileUrlsOfTheProgramFolder) {
  ProgramFolder folder(QString::fromUtf8("Übungen & Co #1"));
  help::WriteHelpPages();
  const QStringList pages = ExpectedFileNames();
  const QString gfx = QDir(folder.path()).absolutePath() + QStringLiteral("/Gfx/");
  int links = 0;
  for (const QString &file : pages) {
    SCOPED_TRACE(file.toStdString());
    const QString html = QString::fromLatin1(folder.read(file));
    // The entity form in a page would mean that the folder's name went through the umlaut encoding
    // instead of being percent-encoded.
    EXPECT_FALSE(html.contains(QStringLiteral("&Uuml;bungen")));
    for (const QString &src : AttributeValues(html, QStringLiteral("src"))) {
      // Strict mode rejects a raw space or a stray percent sign, which the default mode would
      // quietly repair.
      const QUrl url(src, QUrl::StrictMode);
      ASSERT_TRUE(url.isValid() && url.isLocalFile()) << src.toStdString();
      EXPECT_TRUE(url.toLocalFile().startsWith(gfx)) << src.toStdString();
      // Ü is C3 9C in UTF-8 and becomes %C3%9C, the space %20 and # %23. The ampersand may stand
      // in a path as it is; its markup escape was already undone by AttributeValues.
      EXPECT_TRUE(src.contains(QStringLiteral("/%C3%9Cbungen%20&%20Co%20%231/Gfx/"))) << src.toStdString();
    }
    for (const QString &href : AttributeValues(html, QStringLiteral("href"))) {
      const QUrl url(href, QUrl::StrictMode);
      ASSERT_TRUE(url.isValid() && url.isLocalFile()) << href.toStdString();
      const QFileInfo target(url.toLocalFile());
      EXPECT_EQ(target.absolutePath(), QDir(folder.pages()).absolutePath());
      // This comparison heeds letter case, so a link to 3sa.html fails even on a file system where
      // the check for the file would find 3Sa.html.
      EXPECT_TRUE(pages.contains(target.fileName())) << "link to an unwritten page: " << href.toStdString();
      EXPECT_TRUE(target.isFile());
      ++links;
    }
  }
  // Keeps the test from passing when no link was found at all.
  EXPECT_GT(links, 0);
}

// A stand-alone picture line and a line that holds a link and a picture carry the
// program folder the same way.
TEST_F(WriteHelpPagesTest, PlainAndEncodedLinesCarryTheFolderAlike) {
  ProgramFolder folder(QString::fromUtf8("Maß ü"));
  help::WriteHelpPages();
  const QStringList lines = QString::fromLatin1(folder.read("allgemein.html")).split(QStringLiteral("\r\n"));
  const QString encodedFolder = QStringLiteral("/Ma%C3%9F%20%C3%BC/Gfx/HTML/");
  int checked = 0;
  for (const QString &line : lines) {
    if (line.contains(QStringLiteral("Fenster_Auswahl_Start.png")) ||
        line.contains(QStringLiteral("Reiter.png")) || line.contains(QStringLiteral("Menuleiste1.png"))) {
      EXPECT_TRUE(line.contains(encodedFolder)) << line.toStdString();
      ++checked;
    }
  }
  // An exact count, so that a picture missing from the page fails the test instead of leaving its
  // line unchecked.
  EXPECT_EQ(checked, 3);
}

// Each page opens in the help view's browser: its title decoded, its pictures and links
// resolving to the files of the program folder.
TEST_F(WriteHelpPagesTest, EveryPageLoadsIntoATextBrowser) {
  ProgramFolder folder(QString::fromUtf8("Übungen & Co #1"));
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The folder Gfx/HTML exists already, because ProgramFolder creates the pages' folder beneath
  // it.
  ASSERT_TRUE(picture.save(folder.path() + QStringLiteral("/Gfx/HTML/Reiter.png")));
  help::WriteHelpPages();

  // Static because the message handler is a plain function pointer, so the lambda can capture
  // nothing. Cleared because the list outlives a single run of the test.
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtInfoMsg) {
          warnings << message;
        }
      });
  QTextBrowser browser;
  for (const helptest::PageName &page : kPages) {
    SCOPED_TRACE(page.File);
    browser.setSource(QUrl::fromLocalFile(folder.page(QString::fromLatin1(page.File))));
    // The file holds entities such as Kreisb&ouml;gen, while the browser hands back the decoded
    // title, so it is compared with the plain text of kPages.
    EXPECT_EQ(browser.documentTitle(), QString::fromUtf8(page.Title));
    EXPECT_FALSE(browser.toPlainText().trimmed().isEmpty());
  }
  const QString general = QString::fromLatin1(folder.read("allgemein.html"));
  const QStringList sources = AttributeValues(general, QStringLiteral("src"));
  const auto reiter = std::find_if(sources.begin(), sources.end(), [](const QString &src) {
    return src.endsWith(QStringLiteral("/Reiter.png"));
  });
  ASSERT_NE(reiter, sources.end());
  // Shows that the percent-encoded address leads back to the real file: the resource is null when
  // nothing can be read there.
  EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, QUrl(*reiter)).isNull());

  // The legend's links reach the line choice and money box pages.
  browser.setSource(QUrl::fromLocalFile(folder.page("werkzeug.html")));
  const QString legend = QString::fromLatin1(folder.read("werkzeug.html"));
  for (const QString &href : AttributeValues(legend, QStringLiteral("href"))) {
    // Each call replaces the page in the browser. The links were taken from the file beforehand,
    // so the loop does not depend on what is shown.
    browser.setSource(QUrl(href));
    EXPECT_FALSE(browser.documentTitle().isEmpty()) << href.toStdString();
  }
  qInstallMessageHandler(previous);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QStringLiteral("\n")).toStdString();
}

TEST_F(WriteHelpPagesTest, EveryRunRewritesEveryPageAlike) {
  ProgramFolder folder;
  help::WriteHelpPages();
  const QByteArray first = folder.read("zirkel.html");
  QFile edited(folder.page("zirkel.html"));
  ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
  edited.write("edited by hand");
  // Puts the edit on disk before the second run, which would otherwise find an empty file, since
  // opening truncated it.
  edited.close();
  help::WriteHelpPages();
  EXPECT_EQ(folder.read("zirkel.html"), first);
}

// The old modification time serves as a marker: any rewrite, even with the same bytes, would
// replace it with the present time.
TEST_F(WriteHelpPagesTest, APageThatIsAlreadyRightIsLeftAsItIs) {
  ProgramFolder folder;
  help::WriteHelpPages();
  const QDateTime longAgo(QDate(2000, 1, 1), QTime(12, 0));
  QFile page(folder.page("zirkel.html"));
  // Opened for reading as well, because opening for writing alone would empty the page, and it
  // would no longer be already right.
  ASSERT_TRUE(page.open(QIODevice::ReadWrite));
  ASSERT_TRUE(page.setFileTime(longAgo, QFileDevice::FileModificationTime));
  page.close();
  help::WriteHelpPages();
  EXPECT_EQ(QFileInfo(folder.page("zirkel.html")).lastModified(), longAgo);
}

// Without the pages' folder nothing is written, nothing is created, and one message says so.
TEST_F(WriteHelpPagesTest, MissingFolderIsReportedOnce) {
  ProgramFolder folder;
  // Removes only the innermost folder, which ProgramFolder has just made; Gfx/HTML above it stays.
  ASSERT_TRUE(QDir(folder.pages()).removeRecursively());
  runtime::QueueButtonAnswer(runtime::ResultOk);
  help::WriteHelpPages();
  EXPECT_FALSE(QFileInfo::exists(folder.pages()));
  // Stops the test here if the log is empty, as front() below needs an entry. One entry also shows
  // that the message does not come once per page.
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog().front().Kind, QStringLiteral("message"));
  EXPECT_EQ(runtime::DialogLog().front().Title, QStringLiteral("Hilfeseiten nicht geschrieben!"));
  EXPECT_TRUE(runtime::DialogLog().front().Text.contains(QStringLiteral("Gfx/HTML/Homepage")));
}

// Pages that cannot be written are named together, in writing order; the rest are written.
TEST_F(WriteHelpPagesTest, UnwrittenPagesAreNamedInOneMessage) {
  ProgramFolder folder;
  // Listed in the order of kPages. Sorted by name, Geldbox.html would come before werkzeug.html,
  // so the check of the message tells writing order from alphabetical order.
  const QStringList blocked{"3Sa.html", "werkzeug.html", "Geldbox.html"};
  for (const QString &name : blocked) {
    // A folder under the page's name cannot be opened as a file, and the folder inside keeps it
    // from being removed as an empty one could be.
    ASSERT_TRUE(QDir().mkpath(folder.page(name) + QStringLiteral("/inside")));
  }
  runtime::QueueButtonAnswer(runtime::ResultOk);
  help::WriteHelpPages();
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_TRUE(
      runtime::DialogLog().front().Text.endsWith(QStringLiteral("3Sa.html, werkzeug.html, Geldbox.html")))
      << runtime::DialogLog().front().Text.toStdString();
  for (const QString &file : ExpectedFileNames()) {
    // Works both ways: a blocked name must still be a folder, and every other page must be there,
    // including those that come after a blocked one.
    EXPECT_EQ(QFileInfo(folder.page(file)).isFile(), !blocked.contains(file)) << file.toStdString();
  }
}

} // namespace
