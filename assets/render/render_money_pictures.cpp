// render_money_pictures: draws the money box's coins and notes, front and back, into the
// program folder's "Gfx/Geldscheine/".
//
//   render_money_pictures FONT_FILE PROGRAM_FOLDER
//
// The figures are written in the font of FONT_FILE. A font that cannot be read or a picture
// that cannot be written stops it with exit status 1.
#include "assets/render/money_pictures.h"
#include "runtime/core/numbered.h"
#include "runtime/image_files.h"
#include "runtime/images.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kArguments = 3;

void Say(const QString &text) {
  std::fprintf(stderr, "render_money_pictures: %s\n", qPrintable(text));
}

bool WritePicture(const QImage &picture, const QString &path) {
  const int number = runtime::StoreImage(runtime::kAnyNumber, picture, runtime::kImageDepth32);
  if (number <= 0) {
    return false;
  }
  const bool written = runtime::SaveImageFile(number, path, runtime::ImageFormatPng);
  runtime::DisposeImage(number);
  return written;
}

bool WriteBothSides(const QDir &folder, const char *stem, const auto &draw) {
  for (const assets::MoneySide side : {assets::MoneySide::Front, assets::MoneySide::Back}) {
    const QString path = folder.filePath(assets::MoneyPictureName(stem, side));
    if (!WritePicture(draw(side), path)) {
      Say(QStringLiteral("cannot write %1").arg(path));
      return false;
    }
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  // Draws off screen only; no display is needed, nor the desktop's runtime folder.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir runtimeFolder;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
  }
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != kArguments) {
    Say(QStringLiteral("usage: render_money_pictures FONT_FILE PROGRAM_FOLDER"));
    return 2;
  }
  const int font = QFontDatabase::addApplicationFont(arguments[1]);
  const QStringList families = font < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(font);
  if (families.isEmpty()) {
    Say(QStringLiteral("cannot read the font %1").arg(arguments[1]));
    return 1;
  }
  const QString family = families.front();
  const QDir folder(QDir(arguments[2]).filePath(QString::fromLatin1(assets::kMoneyPictureFolder)));
  if (!QDir().mkpath(folder.path())) {
    Say(QStringLiteral("cannot make %1").arg(folder.path()));
    return 1;
  }
  for (const assets::MoneyCoin &coin : assets::MoneyCoins()) {
    if (!WriteBothSides(folder, coin.Stem,
                        [&](assets::MoneySide side) { return assets::DrawMoneyCoin(coin, side, family); })) {
      return 1;
    }
  }
  for (const assets::MoneyNote &note : assets::MoneyNotes()) {
    if (!WriteBothSides(folder, note.Stem,
                        [&](assets::MoneySide side) { return assets::DrawMoneyNote(note, side, family); })) {
      return 1;
    }
  }
  return 0;
}
