#include "runtime/editor_lines.h"

#include "runtime/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <map>

namespace runtime {

namespace {

// The editor's frame as the style draws it around a text editor.
int EditorFrameWidth() {
  static const int width = [] {
    const QTextEdit probe;
    return probe.frameWidth();
  }();
  return width;
}

// The editor lays out its text as a text document: the tops of two lines of the font.
int LinePitchOf(const QFont &font) {
  QTextDocument document;
  document.setDefaultFont(font);
  document.setPlainText(QStringLiteral("x\nx"));
  const QAbstractTextDocumentLayout *layout = document.documentLayout();
  const QTextBlock first = document.firstBlock();
  return static_cast<int>(
      std::lround(layout->blockBoundingRect(first.next()).top() - layout->blockBoundingRect(first).top()));
}

} // namespace

EditorLines EditorLinesOf(const QFont &font) {
  const QFont shown = ControlFontOf(font);
  // A board draws its text boxes again with each render: the pitch is laid out once a font.
  static std::map<QString, int> pitches;
  auto found = pitches.find(shown.key());
  if (found == pitches.end()) {
    found = pitches.emplace(shown.key(), LinePitchOf(shown)).first;
  }
  return {EditorFrameWidth() + static_cast<int>(std::lround(QTextDocument().documentMargin())),
          found->second};
}

} // namespace runtime
