// Texts a little too wide for their control are set in a narrower font until they fit; a
// text that fits, or fits again, keeps the normal width; the narrowing has a floor.
#include "runtime/controls.h"
#include "runtime/text_fitting.h"
#include "tests/runtime/window_fixture.h"
#include "tests/support/cut_texts.h"

#include <QFontMetrics>
#include <QLabel>
#include <cmath>

namespace {

constexpr int kLabel = 40;
constexpr int kLabelHeight = 16;
const QString kWord = QStringLiteral("Rechenkästchen");

class TextFitting : public testsupport::WindowTest {
protected:
  static QWidget *Label() { return runtime::GetControlHandle(kLabel); }
  static int Stretch() { return Label()->font().stretch(); }
  static bool NormalWidth() { return Stretch() == QFont::AnyStretch || Stretch() == QFont::Unstretched; }
  static std::string Cut() { return testsupport::CutTexts(runtime::GetWindowHandle(kWindow)); }
  // The width the word needs in the control font at its normal width.
  static int NaturalWidth() {
    runtime::CreateLabelControl(kLabel, 0, 0, 400, kLabelHeight, kWord);
    return QFontMetrics(Label()->font()).horizontalAdvance(kWord);
  }
};

TEST_F(TextFitting, ATextALittleTooWideIsNarrowedUntilItFits) {
  const int natural = NaturalWidth();
  struct Case {
    const char *What;
    int Width;
    bool Narrowed;
    bool Fits;
  };
  const Case cases[] = {
      {"room to spare", natural + 2, false, true},
      {"a few pixels short", static_cast<int>(std::ceil(natural * 0.93)), true, true},
      {"half the room", natural / 2, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.What);
    runtime::CreateLabelControl(kLabel, 0, 0, c.Width, kLabelHeight, kWord);
    EXPECT_EQ(!NormalWidth(), c.Narrowed) << Stretch();
    EXPECT_EQ(Cut().empty(), c.Fits) << Cut();
    if (!c.Fits) {
      EXPECT_EQ(Stretch(), runtime::kNarrowestStretch) << "never narrower than the floor";
    }
  }
}

TEST_F(TextFitting, TheNormalWidthComesBackWhenTheTextFitsAgain) {
  const int natural = NaturalWidth();
  const int shortOfRoom = static_cast<int>(std::ceil(natural * 0.93));
  struct Case {
    const char *What;
    void (*Change)(int natural);
  };
  const Case cases[] = {
      {"a shorter text", [](int) { runtime::SetControlText(kLabel, QStringLiteral("Rechen")); }},
      {"a wider control", [](int n) { runtime::SetControlBounds(kLabel, 0, 0, n + 10, kLabelHeight); }},
      {"a smaller font",
       [](int) {
         QFont font = runtime::GetControlHandle(kLabel)->font();
         font.setStretch(QFont::AnyStretch);
         font.setPixelSize(font.pixelSize() / 2);
         runtime::SetControlFont(kLabel, font);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.What);
    runtime::CreateLabelControl(kLabel, 0, 0, shortOfRoom, kLabelHeight, kWord);
    ASSERT_FALSE(NormalWidth());
    c.Change(natural);
    EXPECT_TRUE(NormalWidth()) << Stretch();
    EXPECT_EQ(Cut(), "");
  }
}

// A control changed while it is hidden, or while its window is, is fitted as it shows.
TEST_F(TextFitting, AControlChangedWhileHiddenIsFittedWhenItShows) {
  const int natural = NaturalWidth();
  const int shortOfRoom = static_cast<int>(std::ceil(natural * 0.93));
  struct Case {
    const char *What;
    void (*Hide)(bool hidden);
  };
  const Case cases[] = {
      {"the control hidden", [](bool hidden) { runtime::SetControlHidden(kLabel, hidden); }},
      {"its window hidden", [](bool hidden) { runtime::SetWindowHidden(kWindow, hidden); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.What);
    runtime::CreateLabelControl(kLabel, 0, 0, natural + 10, kLabelHeight, kWord);
    c.Hide(true);
    runtime::SetControlBounds(kLabel, 0, 0, shortOfRoom, kLabelHeight);
    c.Hide(false);
    EXPECT_FALSE(NormalWidth());
    EXPECT_EQ(Cut(), "");
  }
}

// Two short words in a narrow label stay on one line instead of wrapping out of it.
TEST_F(TextFitting, AShortLabelThatWouldWrapStaysOnOneLine) {
  runtime::CreateLabelControl(kLabel, 0, 0, 20, kLabelHeight, QStringLiteral("° bis"));
  EXPECT_EQ(Cut(), "");
}

} // namespace
