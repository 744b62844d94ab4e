#pragma once
// The main window as far as the option panels need it: window 0 with the splitter and the
// option bar below it where the main window puts them, the shipped language texts, the two
// fonts the panels use, and a picture of its own colour under every number a panel shows.
// Then the option panels and the calculation button column are built.
#include "runtime/control_registry.h"
#include "runtime/controls.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/language_texts.h"
#include "shell/numbers.h"
#include "shell/option_panels.h"
#include "tests/shell/program_folder_fixture.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace shelltest {

namespace cn = shell::ControlNumbers;
namespace img = shell::ImageNumbers;
using runtime::ControlKind;
using K = runtime::ControlKind;

// Whether a control stands hidden after construction, as the tables write it.
constexpr bool kHidden = true;
constexpr bool kShown = false;

// One control as the panels must hold it after construction.
struct ExpectedControl {
  int Number;
  int Container;
  ControlKind Kind;
  int X, Y, W, H;
  bool Hidden = false;
  const char *Text = nullptr; // nullptr: the text is not checked (pictures, combo boxes)
  int CaptionRow = 0;         // the caption is this language-file row's
};

// A label without a number of its own, found by its text inside its container.
struct ExpectedFreeLabel {
  int Container;
  const char *Text;
  int X, Y, W, H;
};

// A balloon tool tip: a text and title written here, or those of a language-file row.
struct ExpectedTip {
  int Number;
  const char *Text = nullptr;
  const char *Title = nullptr;
  int LangRow = 0;
};

struct ExpectedPictures {
  int Number;
  int Released;
  int Pressed;
};

class OptionPanelsTest : public ProgramFolderTest {
protected:
  static constexpr int kWindowWidth = 1280;
  static constexpr int kWindowHeight = 800;
  static constexpr int kBarGap = 5;
  static constexpr int kBarHeight = 40;
  static constexpr int kBelowBar = 80;
  // Margins of a printer page, so that the ranges that count them show it.
  static constexpr float kMarginLeft = 37.8F;
  static constexpr float kMarginTop = 18.9F;

  void SetUp() override {
    ProgramFolderTest::SetUp();
    stageLanguageFile();
    shell::LoadLanguageFile(QStringLiteral("Deutsch_Brettolo.txt"));
    shell::Globals.MarginLeft = kMarginLeft;
    shell::Globals.MarginTop = kMarginTop;
    runtime::MakeFont(shell::FontNumbers::ComicSans10Bold, QStringLiteral("Comic Sans MS"), 10,
                      runtime::FontBold);
    runtime::MakeFont(shell::FontNumbers::CourierNew7, QStringLiteral("Courier New"), 7);
    for (int picture = kFirstPicture; picture <= kLastPicture; ++picture) {
      runtime::MakeImage(picture, kPictureSize, kPictureSize);
      runtime::GetImageHandle(picture)->fill(PictureColour(picture));
    }
  }

  void TearDown() override {
    runtime::CloseAppWindow(shell::WindowNumbers::Main);
    ProgramFolderTest::TearDown();
  }

  // Window 0 with the splitter and the option bar as the main window makes them, then the
  // panels and the column.
  void build() {
    const int height = kWindowHeight - runtime::GetMenuBarHeight() - kBelowBar;
    ASSERT_NE(runtime::OpenAppWindow(shell::WindowNumbers::Main, 0, 0, kWindowWidth, kWindowHeight,
                                     QStringLiteral("Brettolo")),
              0);
    const int first = runtime::CreateContainerControl(runtime::kAnyNumber, 0, 0, 10, 10);
    const int second = runtime::CreateContainerControl(runtime::kAnyNumber, 0, 0, 10, 10);
    runtime::CreateSplitterControl(cn::Splitter, kSplitterLeft, kSplitterTop, kWindowWidth, height, first,
                                   second, runtime::SplitterSideBySide | runtime::SplitterSeparator);
    runtime::CreateContainerControl(cn::OptionBar, 0, kSplitterTop + height + kBarGap, kWindowWidth,
                                    kBarHeight);
    shell::BuildOptionPanels();
    shell::BuildCalcButtonColumn();
  }

  // The container that holds the control, or -1.
  static int containerOf(int control) {
    const QWidget *widget = runtime::GetControlHandle(control);
    const runtime::Control *parent =
        widget != nullptr ? runtime::ControlOfWidget(widget->parentWidget()) : nullptr;
    return parent != nullptr ? parent->number() : -1;
  }

  static QString lang(int row, int column) { return shell::GetLangText(row, column); }

  static void expectControls(std::span<const ExpectedControl> table) {
    for (const ExpectedControl &e : table) {
      SCOPED_TRACE(testing::Message() << "control " << e.Number);
      const runtime::Control *control = runtime::FindControl(e.Number);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->kind(), e.Kind);
      EXPECT_EQ(containerOf(e.Number), e.Container);
      EXPECT_EQ(runtime::GetControlLeft(e.Number), e.X);
      EXPECT_EQ(runtime::GetControlTop(e.Number), e.Y);
      EXPECT_EQ(runtime::GetControlWidth(e.Number), e.W);
      EXPECT_EQ(runtime::GetControlHeight(e.Number), e.H);
      EXPECT_EQ(runtime::IsControlHidden(e.Number), e.Hidden);
      if (e.CaptionRow != 0) {
        EXPECT_FALSE(lang(e.CaptionRow, shell::LangColumn::Caption).isEmpty());
        EXPECT_EQ(runtime::GetControlText(e.Number), lang(e.CaptionRow, shell::LangColumn::Caption));
      } else if (e.Text != nullptr) {
        EXPECT_EQ(runtime::GetControlText(e.Number), QString::fromUtf8(e.Text));
      }
    }
  }

  static void expectFreeLabels(std::span<const ExpectedFreeLabel> table) {
    for (const ExpectedFreeLabel &e : table) {
      SCOPED_TRACE(testing::Message() << "label \"" << e.Text << "\" in " << e.Container);
      const QWidget *container = runtime::GetControlHandle(e.Container);
      ASSERT_NE(container, nullptr);
      const QString text = QString::fromUtf8(e.Text);
      int found = 0;
      for (const QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const runtime::Control *control = runtime::ControlOfWidget(child);
        if (control != nullptr && control->kind() == ControlKind::Label && control->text() == text) {
          ++found;
          EXPECT_EQ(child->geometry(), QRect(e.X, e.Y, e.W, e.H));
          EXPECT_FALSE(child->isHidden());
        }
      }
      EXPECT_EQ(found, 1);
    }
  }

  // Each line of the text and the title stand in the tool tip.
  static void expectToolTips(std::span<const ExpectedTip> table) {
    for (const ExpectedTip &e : table) {
      SCOPED_TRACE(testing::Message() << "tool tip of " << e.Number);
      const QWidget *widget = runtime::GetControlHandle(e.Number);
      ASSERT_NE(widget, nullptr);
      const QString tip = widget->toolTip();
      if (e.Text == nullptr && e.LangRow == 0) {
        EXPECT_TRUE(tip.isEmpty()) << tip.toStdString();
        continue;
      }
      const QString text =
          e.LangRow != 0 ? lang(e.LangRow, shell::LangColumn::TipText) : QString::fromUtf8(e.Text);
      const QString title =
          e.LangRow != 0 ? lang(e.LangRow, shell::LangColumn::TipTitle) : QString::fromUtf8(e.Title);
      ASSERT_FALSE(text.isEmpty());
      ASSERT_FALSE(title.isEmpty());
      // What the tip shows, with its wrapping undone.
      const QString shown = QTextDocumentFragment::fromHtml(tip).toPlainText().simplified();
      EXPECT_TRUE(shown.contains(title.simplified()))
          << shown.toStdString() << "\nlacks " << title.toStdString();
      for (const QString &line : text.split(u'\n')) {
        EXPECT_TRUE(shown.contains(line.simplified()))
            << shown.toStdString() << "\nlacks " << line.toStdString();
      }
    }
  }

  static void expectPictures(std::span<const ExpectedPictures> table) {
    for (const ExpectedPictures &e : table) {
      SCOPED_TRACE(testing::Message() << "pictures of " << e.Number);
      EXPECT_EQ(runtime::GetControlAttribute(e.Number, runtime::ImageButtonReleasedPicture), e.Released);
      EXPECT_EQ(runtime::GetControlAttribute(e.Number, runtime::ImageButtonPressedPicture), e.Pressed);
    }
  }

  static int nearest(float value) { return static_cast<int>(std::nearbyint(value)); }

  static QColor PictureColour(int picture) { return QColor::fromRgb(picture % 256, picture / 256, 77); }

  static constexpr int kFirstPicture = 218;
  static constexpr int kLastPicture = 366;
  static constexpr int kPictureSize = 16;
  static constexpr int kSplitterLeft = 30;
  static constexpr int kSplitterTop = 30;
};

} // namespace shelltest
