/*
 * Keeps a single translator for the whole process: loading creates, fills and installs it,
 * unloading takes it out and destroys it. A non-null shared pointer is what marks the German texts
 * as in use.
 */
#include "runtime/standard_dialog_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace runtime {

namespace {

// The catalogue of Qt's widgets and standard buttons, in German.
constexpr char kQtBaseGerman[] = "qtbase_de";

std::unique_ptr<QTranslator> &Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

} // namespace

bool LoadStandardDialogTexts() {
  std::unique_ptr<QTranslator> &installed = Installed();
  if (installed != nullptr) {
    return true;
  }
  if (QCoreApplication::instance() == nullptr) {
    return false;
  }
  auto translator = std::make_unique<QTranslator>();
  // On failure the local translator is destroyed here and the shared pointer stays null, so a
  // later call tries again.
  if (!translator->load(QString::fromLatin1(kQtBaseGerman),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator.get())) {
    return false;
  }
  // Moving the pointer keeps the address Qt holds.
  installed = std::move(translator);
  return true;
}

void UnloadStandardDialogTexts() {
  std::unique_ptr<QTranslator> &installed = Installed();
  if (installed != nullptr && QCoreApplication::instance() != nullptr) {
    QCoreApplication::removeTranslator(installed.get());
  }
  installed.reset();
}

} // namespace runtime
