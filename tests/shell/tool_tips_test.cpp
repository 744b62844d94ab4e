// Balloon tool tips: lines, wrapping at 180 pixels, titles and "&".
#include "runtime/controls.h"
#include "runtime/windows.h"
#include "shell/tool_tips.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kWindow = 1;
constexpr int kButton = 700;

class ToolTips : public ::testing::Test {
protected:
  // A failed assertion here keeps the test body from running without a button. The button call
  // names no window, so the window has to be opened first.
  void SetUp() override {
    ASSERT_NE(runtime::OpenAppWindow(kWindow, 0, 0, 200, 100, QStringLiteral("Tipps")), 0);
    runtime::CreateButtonControl(kButton, 0, 0, 60, 20, QStringLiteral("Knopf"));
  }
  void TearDown() override { runtime::CloseAppWindow(kWindow); }

  // The tip as it is shown: its lines of plain text.
  static QStringList ShownLines() { return LinesOf(runtime::GetControlHandle(kButton)->toolTip()); }

  // Lets Qt turn the tip's markup into plain text, so the tests compare what a reader sees:
  // "&amp;" becomes "&", and breaks become line feeds. A tip without markup passes through the
  // same way.
  static QStringList LinesOf(const QString &tip) {
    QTextDocument document;
    document.setHtml(tip);
    // an icon shows as the object character
    QStringList lines = document.toPlainText().remove(QChar::ObjectReplacementCharacter).split(u'\n');
    // Removing the icon's character can leave blanks beside the title, which would break the
    // comparison.
    for (QString &line : lines) {
      line = line.trimmed();
    }
    return lines;
  }
};

TEST_F(ToolTips, LineFeedsStartNewLinesWithAndWithoutATitle) {
  const QString text = QStringLiteral("Erste Zeile\nZweite Zeile\nDritte & letzte");
  struct Case {
    QString Title;
    QStringList Shown;
  };
  // The texts hold a bare "&" in a line and in a title. It has to show once, neither swallowed as
  // a shortcut mark nor shown as an entity.
  const Case kCases[] = {
      {QString(), {"Erste Zeile", "Zweite Zeile", "Dritte & letzte"}},
      {QStringLiteral("Zirkel & Co"), {"Zirkel & Co", "Erste Zeile", "Zweite Zeile", "Dritte & letzte"}},
  };
  for (const Case &c : kCases) {
    shell::SetToolTipText(0, kButton, text, c.Title, runtime::ToolTipInfo);
    EXPECT_EQ(ShownLines(), c.Shown) << c.Title.toStdString();
  }
}

TEST_F(ToolTips, AnEmptyTitleGivesTheTextWithoutTitleOrIcon) {
  // Unless its angle brackets are escaped, "<Text>" would be read as a tag and vanish from the
  // shown line.
  shell::SetToolTipText(0, kButton, QStringLiteral("Nur <Text>"), QString(), runtime::ToolTipInfo);
  // The raw markup is searched as well, because ShownLines drops icons and cannot tell bold text
  // from plain.
  const QString tip = runtime::GetControlHandle(kButton)->toolTip();
  EXPECT_FALSE(tip.contains(QStringLiteral("<img")));
  EXPECT_FALSE(tip.contains(QStringLiteral("<b>")));
  EXPECT_EQ(ShownLines(), QStringList{QStringLiteral("Nur <Text>")});
}

TEST_F(ToolTips, TextsWiderThanTheBalloonWrapBetweenWords) {
  // Widths depend on the tool tip font of the machine, so the test fixes no line breaks and
  // compares each line with the limit. The two assertions below make sure that both texts really
  // are too wide; otherwise nothing would have to wrap.
  const QFontMetrics metrics(QToolTip::font());
  const QString sentence = QStringLiteral(
      "Setzt eine Aufgabenbox auf das Blatt. Die Aufgabe eintippen und mit dem = Zeichen beenden.");
  const QString longWord = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichen");
  ASSERT_GT(metrics.horizontalAdvance(sentence), shell::kToolTipMaxWidth);
  ASSERT_GT(metrics.horizontalAdvance(longWord), shell::kToolTipMaxWidth);

  const QStringList lines =
      shell::ToolTipLines(sentence + u'\n' + longWord + QStringLiteral(" am Ende"), metrics);
  // The sentence gives at least two lines, the long word one and "am Ende" one. The last two are
  // checked on their own, so everything before them belongs to the sentence.
  ASSERT_GE(lines.size(), 4);
  // Joining with single blanks gives the sentence back only if the lines broke at blanks and kept
  // every word.
  EXPECT_EQ(lines.mid(0, lines.size() - 2).join(u' '), sentence) << "the words stay in order, nothing lost";
  for (const QString &line : lines.mid(0, lines.size() - 2)) {
    EXPECT_LE(metrics.horizontalAdvance(line), shell::kToolTipMaxWidth) << line.toStdString();
  }
  EXPECT_EQ(lines.at(lines.size() - 2), longWord) << "a word too wide keeps a line of its own";
  EXPECT_EQ(lines.last(), QStringLiteral("am Ende"));

  EXPECT_EQ(shell::ToolTipLines(QStringLiteral("Kurz"), metrics), QStringList{QStringLiteral("Kurz")});
  shell::SetToolTipText(0, kButton, sentence, QStringLiteral("Aufgabenbox"), runtime::ToolTipInfo);
  // Dropping the first line, the title, leaves the wrapped text alone.
  EXPECT_EQ(ShownLines().mid(1), shell::ToolTipLines(sentence, metrics));
}

// The lines are made when the tip is first shown; a tip set anew before that is what shows.
TEST_F(ToolTips, ATipShownForTheFirstTimeShowsItsWrappedLines) {
  const QString sentence = QStringLiteral(
      "Setzt eine Aufgabenbox auf das Blatt. Die Aufgabe eintippen und mit dem = Zeichen beenden.");
  const QStringList wrapped = shell::ToolTipLines(sentence, QFontMetrics(QToolTip::font()));
  // If the sentence fitted on one line, the cases below could not tell a wrapped tip from an
  // unwrapped one.
  ASSERT_GT(wrapped.size(), 1);
  struct Case {
    const char *What;
    std::function<void()> SetAnew; // after the wrapped tip, before it shows
    QStringList Shown;
  };
  // The first case changes nothing and must show the title above the wrapped lines. The other two
  // replace the tip before it shows, and the lines of the old tip must not come back over the new
  // one.
  const Case kCases[] = {
      {"wrapped tip", [] {}, QStringList{QStringLiteral("Aufgabenbox")} + wrapped},
      {"plain tip set after it",
       [] { runtime::SetControlToolTip(kButton, QStringLiteral("Neuer Tipp")); },
       {QStringLiteral("Neuer Tipp")}},
      {"titled tip set after it",
       [] {
         runtime::SetControlToolTipWithTitle(kButton, QStringLiteral("Neu"), QStringLiteral("Titel"),
                                             runtime::ToolTipInfo);
       },
       {QStringLiteral("Titel"), QStringLiteral("Neu")}},
  };
  QWidget *button = runtime::GetControlHandle(kButton);
  for (const Case &c : kCases) {
    shell::SetToolTipText(0, kButton, sentence, QStringLiteral("Aufgabenbox"), runtime::ToolTipInfo);
    c.SetAnew();
    // The event asks for the tip as a resting mouse would, at a point inside the button of 60 by
    // 20. It is sent and not posted, so the button has handled it before the next line reads the
    // tip.
    QHelpEvent request(QEvent::ToolTip, QPoint(1, 1), button->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(button, &request);
    EXPECT_EQ(LinesOf(button->toolTip()), c.Shown) << c.What;
    // Takes the tip off the screen so that the next case starts with none showing.
    QToolTip::hideText();
  }
}

} // namespace
