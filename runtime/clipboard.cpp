/*
 * Moves text and numbered pictures between the runtime and the system clipboard. The functions
 * reach it through Clipboard(), which gives null while no application object exists; copying and
 * clearing then do nothing, and reads return empty text, false or 0.
 */
#include "runtime/clipboard.h"

#include "runtime/images.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace runtime {

namespace {

QClipboard *Clipboard() {
  return QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

void CopyTextToClipboard(const QString &text) {
  if (QClipboard *clipboard = Clipboard()) {
    clipboard->setText(text);
  }
}

QString GetClipboardText() {
  QClipboard *clipboard = Clipboard();
  return clipboard != nullptr ? clipboard->text() : QString();
}

bool CopyImageToClipboard(int picture) {
  const QImage *image = GetImageHandle(picture);
  QClipboard *clipboard = Clipboard();
  if (image == nullptr || image->isNull() || clipboard == nullptr) {
    return false;
  }
  clipboard->setImage(*image);
  return true;
}

bool ClipboardHasImage() {
  const QClipboard *clipboard = Clipboard();
  const QMimeData *data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  return data != nullptr && data->hasImage();
}

int GetClipboardImage(int picture, int depth) {
  if (!ClipboardHasImage()) {
    return 0;
  }
  // Clipboard() cannot be null here, since ClipboardHasImage has just returned true; the image can
  // still be null when the offered data does not decode.
  QImage image = Clipboard()->image();
  if (image.isNull()) {
    return 0;
  }
  return StoreImage(picture, std::move(image), depth);
}

void ClearClipboard() {
  if (QClipboard *clipboard = Clipboard()) {
    clipboard->clear();
  }
}

} // namespace runtime
