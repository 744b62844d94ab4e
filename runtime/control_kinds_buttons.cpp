// Labels, buttons, image buttons, check and option boxes, text fields and editors.
#include "runtime/control_registry.h"
#include "runtime/controls.h"
#include "runtime/editor_menus.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>

namespace runtime {

namespace {

// A label reads its flags once, in the constructor, and connects no signal of its QLabel.
class LabelControl : public Control {
public:
  LabelControl(int number, int window, QWidget *parent, const QString &text, int flags)
      : Control(number, window, ControlKind::Label), label_(new QLabel(text, parent)) {
    adopt(label_);
    // Without a flag the text is left-aligned and vertically centred. The centred bit is tested
    // first, so it wins when the right bit is set as well.
    Qt::Alignment align = Qt::AlignVCenter | Qt::AlignLeft;
    if (flags & LabelCentred) {
      align = Qt::AlignCenter;
    } else if (flags & LabelRight) {
      align = Qt::AlignVCenter | Qt::AlignRight;
    }
    label_->setAlignment(align);
    // As a static text: lines wrap at word boundaries within the label's width.
    label_->setWordWrap(true);
    if (flags & LabelBorder) {
      label_->setFrameShape(QFrame::Box);
    }
  }
  QString text() const override { return label_->text(); }
  void setText(const QString &text) override { label_->setText(text); }

private:
  QLabel *label_;
};

class ButtonControl : public Control {
public:
  ButtonControl(int number, int window, QWidget *parent, const QString &text, int flags)
      : Control(number, window, ControlKind::Button), button_(new QPushButton(text, parent)) {
    adopt(button_);
    // Qt ignores setChecked on a button that is not checkable, so without the toggle flag setState
    // changes nothing and state stays 0.
    button_->setCheckable((flags & ButtonToggle) != 0);
    // In a dialog a push button is auto-default unless told otherwise, and Enter would then press
    // it when it has the focus.
    button_->setAutoDefault(false);
    // Qt emits clicked for a click but not for setChecked, so setState raises no event from here.
    // Passing context() as the receiver ends the connection when that object is destroyed, which
    // matters because the lambda holds this.
    QObject::connect(button_, &QPushButton::clicked, context(), [this] { raise(ControlLeftClick); });
  }
  QString text() const override { return button_->text(); }
  void setText(const QString &text) override { button_->setText(text); }
  qint64 state() const override { return button_->isChecked() ? 1 : 0; }
  void setState(qint64 state) override { button_->setChecked(state != 0); }

private:
  QPushButton *button_;
};

// A text shown as a link: underlined, with the pointing hand; a click raises one control
// event, as a button's does.
class LinkControl : public Control {
public:
  LinkControl(int number, int window, QWidget *parent, const QString &text)
      : Control(number, window, ControlKind::Link), button_(new QPushButton(text, parent)) {
    adopt(button_);
    button_->setFlat(true);
    button_->setAutoDefault(false);
    button_->setCursor(Qt::PointingHandCursor);
    // font() gives a copy, so the underline takes effect only once the font is set back on the
    // button.
    QFont font = button_->font();
    font.setUnderline(true);
    button_->setFont(font);
    QObject::connect(button_, &QPushButton::clicked, context(), [this] { raise(ControlLeftClick); });
  }
  QString text() const override { return button_->text(); }
  void setText(const QString &text) override { button_->setText(text); }

private:
  QPushButton *button_;
};

// Which picture shows depends on the checked state, the two picture numbers and the button's size.
// A method that changes one of these therefore ends in showPicture, which works the icon out
// afresh.
class ImageButtonControl : public Control {
public:
  ImageButtonControl(int number, int window, QWidget *parent, int picture, int flags)
      : Control(number, window, ControlKind::ImageButton), button_(new QToolButton(parent)),
        released_(picture), pressed_(picture) {
    adopt(button_);
    // The comparison with the whole mask asks for every bit of ImageButtonToggle; a flag value
    // that shares only some of its bits does not make a toggle.
    button_->setCheckable((flags & ImageButtonToggle) == ImageButtonToggle);
    button_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Qt has already flipped a checkable button when clicked arrives, so showPicture picks the
    // picture of the new state before the program hears of the click.
    QObject::connect(button_, &QToolButton::clicked, context(), [this] {
      showPicture();
      raise(ControlLeftClick);
    });
    showPicture();
  }
  qint64 state() const override { return button_->isChecked() ? 1 : 0; }
  void setState(qint64 state) override {
    button_->setChecked(state != 0);
    showPicture();
  }
  qint64 attribute(int attribute) const override {
    return attribute == ImageButtonReleasedPicture  ? released_
           : attribute == ImageButtonPressedPicture ? pressed_
                                                    : 0;
  }
  // Both numbers start as the constructor's picture, so a toggle looks the same in either state
  // until one of them is set here.
  void setAttribute(int attribute, qint64 value) override {
    if (attribute == ImageButtonReleasedPicture) {
      released_ = static_cast<int>(value);
    } else if (attribute == ImageButtonPressedPicture) {
      pressed_ = static_cast<int>(value);
    }
    showPicture();
  }
  void placed() override { showPicture(); }

private:
  // The icon is limited to the button's size in each direction and is never asked to be larger
  // than the picture. A 64x32 picture in a 40x40 button gives an icon size of 40x32, in which Qt
  // draws it at 40x20 to keep its proportions. A null picture empties the icon and leaves the icon
  // size as it was.
  void showPicture() {
    const QPixmap pixmap = PictureOf(button_->isChecked() ? pressed_ : released_);
    button_->setIcon(QIcon(pixmap));
    if (!pixmap.isNull()) {
      button_->setIconSize(pixmap.size().boundedTo(button_->size()));
    }
  }

  QToolButton *button_;
  int released_;
  int pressed_;
};

// Check and option boxes set their text as close to the box as the desktop's own boxes
// do: the windows give the text only that much room.
class BoxStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  // Only the gap between box and text is replaced; other metrics come from the wrapped style, so
  // the boxes otherwise measure as the application's style has them.
  int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
    constexpr int kBoxTextSpacing = 3;
    if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) {
      return kBoxTextSpacing;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// One box style for every box, ending with the application.
QStyle *TheBoxStyle() {
  // The QPointer turns null when the application deletes the style, so a later call makes a new
  // one instead of returning a dangling pointer.
  static QPointer<BoxStyle> style;
  if (style == nullptr) {
    // QProxyStyle takes ownership of the style it wraps. A second instance is therefore created by
    // name, and the application's own style keeps its owner.
    style = new BoxStyle(QStyleFactory::create(QApplication::style()->name()));
    // QWidget::setStyle does not take ownership, so the application has to be the owner here; no
    // single box may delete a style the others share.
    style->setParent(qApp);
  }
  return style;
}

class CheckBoxControl : public Control {
public:
  CheckBoxControl(int number, int window, QWidget *parent, const QString &text)
      : Control(number, window, ControlKind::CheckBox), box_(new QCheckBox(text, parent)) {
    adopt(box_);
    box_->setStyle(TheBoxStyle());
    QObject::connect(box_, &QCheckBox::clicked, context(), [this] { raise(ControlLeftClick); });
  }
  QString text() const override { return box_->text(); }
  void setText(const QString &text) override { box_->setText(text); }
  qint64 state() const override { return box_->isChecked() ? 1 : 0; }
  void setState(qint64 state) override { box_->setChecked(state != 0); }

private:
  QCheckBox *box_;
};

// Options of one group exclude each other; the runtime does the excluding itself so that
// the program can also clear every option of a group.
class OptionControl : public Control {
public:
  OptionControl(int number, int window, QWidget *parent, const QString &text, int group)
      : Control(number, window, ControlKind::Option), option_(new QRadioButton(text, parent)) {
    adopt(option_);
    option_->setStyle(TheBoxStyle());
    OptionGroup = group;
    // Qt would otherwise make all radio buttons under one parent exclude each other, whatever
    // their group, and would not let the last checked one be cleared.
    option_->setAutoExclusive(false);
    // With Qt's exclusion off, a click on a set option has already cleared it when this runs. It
    // is set again first, then the others are released, and only then is the event raised, so the
    // program finds the group settled. Setting it again does not re-enter this handler, as
    // setChecked emits no clicked.
    QObject::connect(option_, &QRadioButton::clicked, context(), [this] {
      if (!option_->isChecked()) {
        // A click on a set option keeps it set, as with any option box.
        ProgramChangeScope quiet;
        option_->setChecked(true);
      }
      ReleaseOtherOptions(*this);
      raise(ControlLeftClick);
    });
  }
  QString text() const override { return option_->text(); }
  void setText(const QString &text) override { option_->setText(text); }
  qint64 state() const override { return option_->isChecked() ? 1 : 0; }
  // State 0 clears this option alone and may leave its group with none chosen; any other value
  // sets it and releases the others.
  void setState(qint64 state) override {
    option_->setChecked(state != 0);
    if (state != 0) {
      ReleaseOtherOptions(*this);
    }
  }

private:
  QRadioButton *option_;
};

// Centring wins when both bits are set, as for labels.
Qt::Alignment TextAlignment(int flags) {
  if (flags & TextFieldCentred) {
    return Qt::AlignCenter;
  }
  return (flags & TextFieldRight) ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter);
}

class TextFieldControl : public Control {
public:
  TextFieldControl(int number, int window, QWidget *parent, const QString &text, int flags)
      : Control(number, window, ControlKind::TextField), field_(new QLineEdit(text, parent)) {
    adopt(field_);
    field_->setAlignment(TextAlignment(flags));
    field_->setReadOnly((flags & TextFieldReadOnly) != 0);
    field_->setFrame((flags & TextFieldBorderless) == 0);
    if (flags & TextFieldPassword) {
      field_->setEchoMode(QLineEdit::Password);
    }
    // The pattern admits digits only, with no sign or decimal point, and also the empty text, so
    // the field can be emptied. The field is the validator's parent and deletes it.
    if (flags & TextFieldNumeric) {
      field_->setValidator(
          new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field_));
    }
    // textEdited is not emitted by setText, so neither setText nor typeText raises ControlChanged
    // through this connection.
    QObject::connect(field_, &QLineEdit::textEdited, context(), [this] { raise(ControlChanged); });
  }
  QString text() const override { return field_->text(); }
  void setText(const QString &text) override { field_->setText(text); }
  // Puts the text in as if typed, replacing what was there. QLineEdit::setText does not turn away
  // text the validator refuses, so the validator is asked first: in a numeric field "12a" returns
  // false and leaves the field unchanged, while "12" goes in. The copy is needed because validate
  // takes its arguments by reference and may alter them.
  bool typeText(const QString &text) override {
    QString typed = text;
    int position = static_cast<int>(typed.size());
    if (field_->validator() != nullptr &&
        field_->validator()->validate(typed, position) == QValidator::Invalid) {
      return false;
    }
    field_->setText(typed);
    return true;
  }
  qint64 attribute(int attribute) const override {
    return attribute == TextFieldMaxLength ? field_->maxLength() : 0;
  }
  // Zero or a negative value restores 32767, the length QLineEdit starts with. Qt cuts text
  // already in the field when it is longer than the new limit.
  void setAttribute(int attribute, qint64 value) override {
    if (attribute == TextFieldMaxLength) {
      constexpr int kUnlimited = 32767;
      field_->setMaxLength(value > 0 ? static_cast<int>(value) : kUnlimited);
    }
  }
  void editorCommand(int command) override {
    switch (command) {
    case EditorCut:
      field_->cut();
      break;
    case EditorCopy:
      field_->copy();
      break;
    case EditorPaste:
      field_->paste();
      break;
    case EditorClear:
      // del() removes the selection or, when there is none, the character to the right of the
      // cursor.
      field_->del();
      break;
    case EditorUndo:
      field_->undo();
      break;
    case EditorSelectAll:
      field_->selectAll();
      break;
    default:
      break;
    }
  }
  // The end is exclusive, and a negative one means the end of the text. QLineEdit wants a length,
  // so from 3 to -1 in a text of 10 characters becomes start 3, length 7.
  void setSelection(int from, int to) override {
    const int end = to < 0 ? static_cast<int>(field_->text().size()) : to;
    field_->setSelection(from, end - from);
  }
  QString selectedText() const override { return field_->selectedText(); }
  void insertText(const QString &text) override { field_->insert(text); }

private:
  QLineEdit *field_;
};

// The rich-text editor: plain text in lines, with font and colour for the whole text.
class EditorControl : public Control {
public:
  EditorControl(int number, int window, QWidget *parent, int flags)
      : Control(number, window, ControlKind::Editor), editor_(new QTextEdit(parent)),
        centred_((flags & EditorCentred) != 0) {
    adopt(editor_);
    // Pasted or dropped formatted text arrives as plain text.
    editor_->setAcceptRichText(false);
    editor_->setReadOnly((flags & EditorReadOnly) != 0);
    if (flags & EditorBorderless) {
      editor_->setFrameShape(QFrame::NoFrame);
    }
    applyAlignment();
    // Unlike a text field's textEdited, textChanged also fires for changes made by code, such as
    // those of setText, addItem and setColour, so raise is reached for these too. Connecting last
    // keeps the constructor's own alignment from doing so.
    QObject::connect(editor_, &QTextEdit::textChanged, context(), [this] { raise(ControlChanged); });
  }
  QString text() const override { return editor_->toPlainText(); }
  void setText(const QString &text) override {
    editor_->setPlainText(text);
    // The new text comes in as fresh paragraphs without the centring, so it has to be applied
    // again.
    applyAlignment();
  }
  // An item is a paragraph of the document, not a line as wrapped on screen. An empty document
  // still has one block, so the count is never 0.
  int countItems() const override { return editor_->document()->blockCount(); }
  QString itemText(int line) const override { return editor_->document()->findBlockByNumber(line).text(); }
  // Each paragraph in the lines the editor breaks it into at its width; a line broken at
  // blanks leaves them behind, as the editor shows no blank at the start of the next line.
  QStringList shownLines() const override {
    QTextDocument *document = editor_->document();
    // The layout of the whole text at the editor's width, made now if it is not yet.
    document->documentLayout()->documentSize();
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      const QTextLayout *layout = block.layout();
      const int count = layout != nullptr ? layout->lineCount() : 0;
      // A paragraph without laid-out lines is given whole, so each paragraph yields at least one
      // entry.
      if (count == 0) {
        lines.append(block.text());
        continue;
      }
      for (int i = 0; i < count; ++i) {
        const QTextLine line = layout->lineAt(i);
        // Line positions count from the start of the paragraph. If "one two three" breaks before
        // "three", the first line covers "one two " and is returned as "one two", the second as
        // "three". The last line of a paragraph keeps its trailing blanks, since no break follows
        // them.
        QString text = block.text().mid(line.textStart(), line.textLength());
        if (i + 1 < count) {
          while (!text.isEmpty() && text.back().isSpace()) {
            text.chop(1);
          }
        }
        lines.append(text);
      }
    }
    return lines;
  }
  // The selection runs from the start of the block to its end without the paragraph break, so the
  // insertion replaces this line and leaves its neighbours alone. A newline within the text splits
  // it into further lines.
  void setItemText(int line, const QString &text) override {
    QTextCursor cursor(editor_->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
  }
  // An empty document takes the text as its whole content, because a newline added on either side
  // would leave a blank line. With lines "a" and "b", adding "x" at 1 puts "x" and a newline
  // before "b"; adding it at 2 or beyond puts a newline and "x" after "b". The picture and level
  // are ignored.
  void addItem(int line, const QString &text, int, int) override {
    const int count = countItems();
    if (count == 1 && editor_->document()->isEmpty()) {
      editor_->setPlainText(text);
    } else if (line >= count) {
      QTextCursor cursor(editor_->document());
      cursor.movePosition(QTextCursor::End);
      cursor.insertText(QStringLiteral("\n") + text);
    } else {
      QTextCursor cursor(editor_->document()->findBlockByNumber(line));
      cursor.insertText(text + QStringLiteral("\n"));
    }
    applyAlignment();
  }
  void removeItem(int line) override {
    QTextCursor cursor(editor_->document()->findBlockByNumber(line));
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.removeSelectedText();
    if (line == 0) {
      cursor.deleteChar();
    }
  }
  void clearItems() override { editor_->clear(); }
  void setColour(int kind, int colour) override {
    Control::setColour(kind, colour);
    if (kind == ColourText) {
      QTextCursor all(editor_->document());
      all.select(QTextCursor::Document);
      QTextCharFormat format;
      format.setForeground(QtColourOfControl(colour));
      // Merging changes only the foreground of the existing text and leaves its font and other
      // properties as they are.
      all.mergeCharFormat(format);
    }
  }
  void editorCommand(int command) override {
    switch (command) {
    case EditorCut:
      editor_->cut();
      break;
    case EditorCopy:
      editor_->copy();
      break;
    case EditorPaste:
      editor_->paste();
      break;
    case EditorClear:
      // Only a selection is removed; without one the text stays as it is, whereas a text field
      // would lose a character.
      editor_->textCursor().removeSelectedText();
      break;
    case EditorUndo:
      editor_->undo();
      break;
    case EditorSelectAll:
      editor_->selectAll();
      break;
    default:
      break;
    }
  }
  // The first setPosition places both anchor and cursor at the start; the later moves keep the
  // anchor and so stretch the selection. Positions count each paragraph break as one character,
  // and a negative end selects to the end of the document.
  void setSelection(int from, int to) override {
    QTextCursor cursor(editor_->document());
    cursor.setPosition(from);
    if (to < 0) {
      cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    } else {
      cursor.setPosition(to, QTextCursor::KeepAnchor);
    }
    editor_->setTextCursor(cursor);
  }
  QString selectedText() const override {
    // Qt separates paragraphs in a cursor's selected text with U+2029; turning these into newlines
    // matches what text() returns.
    return editor_->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  }
  void insertText(const QString &text) override { editor_->insertPlainText(text); }

private:
  // Centring belongs to each paragraph's format, not to the editor, so it is merged into all
  // blocks again after text is set or a line is added. The merge touches the alignment only.
  void applyAlignment() {
    if (!centred_) {
      return;
    }
    QTextCursor all(editor_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(format);
  }

  QTextEdit *editor_;
  // Kept from the flags because the alignment is applied again throughout the control's life.
  bool centred_;
};

} // namespace

// The control classes are local to this source file, so other files create them through these Make
// functions and hold them as ControlPtr.
ControlPtr MakeLabelControl(int number, int window, QWidget *parent, const QString &text, int flags) {
  return std::make_unique<LabelControl>(number, window, parent, text, flags);
}

ControlPtr MakeButtonControl(int number, int window, QWidget *parent, const QString &text, int flags) {
  return std::make_unique<ButtonControl>(number, window, parent, text, flags);
}

ControlPtr MakeLinkControl(int number, int window, QWidget *parent, const QString &text) {
  return std::make_unique<LinkControl>(number, window, parent, text);
}

ControlPtr MakeImageButtonControl(int number, int window, QWidget *parent, int picture, int flags) {
  return std::make_unique<ImageButtonControl>(number, window, parent, picture, flags);
}

ControlPtr MakeCheckBoxControl(int number, int window, QWidget *parent, const QString &text) {
  return std::make_unique<CheckBoxControl>(number, window, parent, text);
}

ControlPtr MakeOptionControl(int number, int window, QWidget *parent, const QString &text, int group) {
  return std::make_unique<OptionControl>(number, window, parent, text, group);
}

ControlPtr MakeTextFieldControl(int number, int window, QWidget *parent, const QString &text, int flags) {
  return std::make_unique<TextFieldControl>(number, window, parent, text, flags);
}

ControlPtr MakeEditorControl(int number, int window, QWidget *parent, int flags) {
  return std::make_unique<EditorControl>(number, window, parent, flags);
}

// Does nothing for a control whose handle is not a QTextEdit, as the cast then gives null. The
// policy is set on the viewport too, since that child widget is the one that receives the mouse
// events over the text. PreventContextMenu, unlike NoContextMenu, does not pass the request on to
// the parent, and right-button events still reach the widget.
void LeaveEditorMenuToProgram(int control) {
  if (auto *editor = qobject_cast<QTextEdit *>(GetControlHandle(control))) {
    editor->setContextMenuPolicy(Qt::PreventContextMenu);
    editor->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
  }
}

} // namespace runtime
