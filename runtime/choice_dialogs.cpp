// The colour and font dialogs.
#include "runtime/control_registry.h"
#include "runtime/dialog_stacking.h"
#include "runtime/dialogs.h"
#include "runtime/fonts.h"

#include <QColorDialog>
#include <QFontDialog>

namespace runtime {

namespace {

constexpr int kColourMask = 0xFFFFFF;
// Lies outside the range 0 to 0xFFFFFF, so a cancelled dialog cannot be mistaken for a colour,
// black (0) included.
constexpr int kColourCancelled = -1;
constexpr int kHexBase = 16;

struct StyleWord {
  const char *Word;
  int Flag;
};
// Used both to write and to read font texts, so the two stay in step. Words must be lower case,
// because ParseFontChoice lowers its input before comparing.
constexpr StyleWord kStyleWords[] = {
    {"bold", FontBold},
    {"italic", FontItalic},
    {"underline", FontUnderline},
    {"strikeout", FontStrikeOut},
};
constexpr int kFontStyleMask = FontBold | FontItalic | FontUnderline | FontStrikeOut;

QString ColourText(int colour) {
  return QtColourOfControl(colour).name().toUpper();
}

QFont QtFontOf(const FontChoice &font) {
  QFont qt(font.Family);
  // A size of 0 or less, such as the -1 Qt reports for a font sized in pixels, leaves Qt's default
  // size.
  if (font.Size > 0) {
    qt.setPointSize(font.Size);
  }
  qt.setBold((font.Style & FontBold) != 0);
  qt.setItalic((font.Style & FontItalic) != 0);
  qt.setUnderline((font.Style & FontUnderline) != 0);
  qt.setStrikeOut((font.Style & FontStrikeOut) != 0);
  return qt;
}

FontChoice ChoiceOf(const QFont &qt) {
  FontChoice font;
  font.Family = qt.family();
  font.Size = qt.pointSize();
  font.Style = (qt.bold() ? FontBold : 0) | (qt.italic() ? FontItalic : 0) |
               (qt.underline() ? FontUnderline : 0) | (qt.strikeOut() ? FontStrikeOut : 0);
  return font;
}

} // namespace

// Reads "#RRGGBB", converted to a control colour, or a plain number, taken as a control colour
// unconverted. On failure `colour` keeps its value.
bool ParseColourAnswer(const QString &text, int &colour) {
  const QString trimmed = text.trimmed();
  bool ok = false;
  if (trimmed.startsWith(QLatin1Char('#'))) {
    const int rgb = trimmed.mid(1).toInt(&ok, kHexBase);
    // The length test refuses short forms: "#FFF" is valid hex but has 4 characters, not 7.
    if (!ok || trimmed.size() != 7) {
      return false;
    }
    colour = ControlColourOf(QColor::fromRgb(static_cast<QRgb>(rgb)));
    return true;
  }
  // Base 0 lets the prefix choose the base: "255" and "0xFF" both give 255, while "010" is octal
  // and gives 8.
  const int value = trimmed.toInt(&ok, 0);
  if (!ok || value < 0 || value > kColourMask) {
    return false;
  }
  colour = value;
  return true;
}

// Family, size and style words joined by commas, the words in table order: Arial, 12, italic and
// bold give "Arial,12,bold,italic".
QString FontChoiceText(const FontChoice &font) {
  QStringList parts{font.Family, QString::number(font.Size)};
  for (const StyleWord &style : kStyleWords) {
    if (font.Style & style.Flag) {
      parts.append(QLatin1String(style.Word));
    }
  }
  return parts.join(QLatin1Char(','));
}

// Reads the form FontChoiceText writes, allowing spaces around parts and any letter case in style
// words. The result is built in `parsed` and handed over only when every part is valid, so
// AskForFont can pass its caller's font directly.
bool ParseFontChoice(const QString &text, FontChoice &font) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() < 2 || parts[0].trimmed().isEmpty()) {
    return false;
  }
  bool ok = false;
  FontChoice parsed;
  parsed.Family = parts[0].trimmed();
  parsed.Size = parts[1].trimmed().toInt(&ok);
  if (!ok || parsed.Size <= 0) {
    return false;
  }
  for (int i = 2; i < parts.size(); ++i) {
    const QString word = parts[i].trimmed().toLower();
    const auto *found =
        std::find_if(std::begin(kStyleWords), std::end(kStyleWords),
                     [&](const StyleWord &style) { return word == QLatin1String(style.Word); });
    // An unknown word fails the whole text, and so does an empty one: "Arial,12," is refused for
    // its trailing comma.
    if (found == std::end(kStyleWords)) {
      return false;
    }
    parsed.Style |= found->Flag;
  }
  font = parsed;
  return true;
}

// The answer is written as "#RRGGBB", the form ParseColourAnswer converts back, under the same
// "colour" kind that AskForColour asks with.
void QueueColourAnswer(int colour) {
  QueueDialogAnswer({DialogAnswer::Kind::Text, ResultOk, ColourText(colour), QStringLiteral("colour")});
}

void QueueFontAnswer(const FontChoice &font) {
  QueueDialogAnswer({DialogAnswer::Kind::Text, ResultOk, FontChoiceText(font), QStringLiteral("font")});
}

// A scripted result is returned before any dialog is built; an answer that does not parse counts
// as cancelled.
int AskForColour(int colour) {
  const QString title = QStringLiteral("Farbe");
  if (const auto scripted = ScriptedResult(
          {QStringLiteral("colour"), title, ColourText(colour)}, kColourCancelled, [](const QString &answer) {
            int chosen = kColourCancelled;
            return ParseColourAnswer(answer, chosen) ? chosen : kColourCancelled;
          })) {
    return *scripted;
  }
  QColorDialog dialog(QtColourOfControl(colour));
  dialog.setWindowTitle(title);
  OpenAboveWindowsKeptOnTop(dialog);
  if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) {
    return kColourCancelled;
  }
  return ControlColourOf(dialog.selectedColor());
}

// `font` supplies the initial selection and is overwritten only on success; after a cancel or an
// unreadable scripted answer it is unchanged.
bool AskForFont(FontChoice &font) {
  const QString title = QStringLiteral("Schriftart");
  if (const auto scripted =
          ScriptedResult({QStringLiteral("font"), title, FontChoiceText(font)}, false,
                         [&font](const QString &answer) { return ParseFontChoice(answer, font); })) {
    return *scripted;
  }
  QFontDialog dialog(QtFontOf(font));
  dialog.setWindowTitle(title);
  OpenAboveWindowsKeptOnTop(dialog);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  font = ChoiceOf(dialog.selectedFont());
  font.Style &= kFontStyleMask;
  return true;
}

} // namespace runtime
