// render_pictures: renders the program's pictures from their SVG sources into the program
// folder, as the manifest lists them.
//
//   render_pictures MANIFEST SOURCE_FOLDER PROGRAM_FOLDER
//   render_pictures MANIFEST SOURCE_FOLDER --contact-sheet OUT.png
//
// A source that does not exist is skipped with a message; a source that is not a valid SVG,
// a faulty manifest or a picture that cannot be written stops it with exit status 1.
#include "assets/render/contact_sheet.h"
#include "assets/render/picture_manifest.h"
#include "assets/render/picture_render.h"
#include "runtime/core/numbered.h"
#include "runtime/image_files.h"
#include "runtime/images.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <set>

namespace {

constexpr int kArguments = 4;
constexpr int kContactSheetArguments = 5;
constexpr const char *kContactSheetOption = "--contact-sheet";

void Say(const QString &text) {
  std::fprintf(stderr, "render_pictures: %s\n", qPrintable(text));
}

// Writes one picture through the runtime's picture writers; a PNG with unfiltered rows, which
// the program reads faster (the splash window's logo is read at every start and end).
bool WritePicture(const QImage &picture, const QString &path, int format) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    return false;
  }
  if (format == runtime::ImageFormatPng) {
    return runtime::SaveUnfilteredPng(picture, path);
  }
  const int number = runtime::StoreImage(runtime::kAnyNumber, picture, runtime::kImageDepth32);
  if (number <= 0) {
    return false;
  }
  const bool written = runtime::SaveImageFile(number, path, format);
  runtime::DisposeImage(number);
  return written;
}

int RenderAll(const std::vector<assets::PictureRow> &rows, const QDir &sources, const QDir &programFolder) {
  std::set<QString> missing;
  for (const assets::PictureRow &row : rows) {
    const QString source = sources.filePath(row.Source);
    if (!QFileInfo::exists(source)) {
      missing.insert(row.Source);
      continue;
    }
    const std::optional<QImage> on = assets::RenderSvg(source, row.Size);
    if (!on) {
      Say(QStringLiteral("%1 is not a valid SVG file").arg(source));
      return 1;
    }
    const QImage picture = row.Look == assets::PictureLook::Off ? assets::OffLook(*on) : *on;
    if (!WritePicture(picture, programFolder.filePath(row.Output), row.Format)) {
      Say(QStringLiteral("cannot write %1").arg(programFolder.filePath(row.Output)));
      return 1;
    }
  }
  for (const QString &name : missing) {
    Say(QStringLiteral("skipped, no source yet: %1").arg(name));
  }
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  // Renders off screen only; no display is needed, nor the desktop's runtime folder.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir runtimeFolder;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
  }
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  const bool contactSheet =
      arguments.size() == kContactSheetArguments && arguments[3] == QLatin1String(kContactSheetOption);
  if (arguments.size() != kArguments && !contactSheet) {
    Say(QStringLiteral("usage: render_pictures MANIFEST SOURCE_FOLDER PROGRAM_FOLDER\n"
                       "       render_pictures MANIFEST SOURCE_FOLDER --contact-sheet OUT.png"));
    return 2;
  }
  QFile file(arguments[1]);
  if (!file.open(QIODevice::ReadOnly)) {
    Say(QStringLiteral("cannot read %1").arg(arguments[1]));
    return 1;
  }
  const assets::Manifest manifest = assets::ParseManifest(QString::fromUtf8(file.readAll()));
  if (!manifest.Error.isEmpty()) {
    Say(QStringLiteral("%1: %2").arg(arguments[1], manifest.Error));
    return 1;
  }
  const QDir sources(arguments[2]);
  if (!contactSheet) {
    return RenderAll(manifest.Rows, sources, QDir(arguments[3]));
  }
  std::vector<QString> missing;
  const QImage sheet = assets::MakeContactSheet(manifest.Rows, sources.path(), missing);
  for (const QString &name : missing) {
    Say(QStringLiteral("left off the sheet, no valid source: %1").arg(name));
  }
  if (!WritePicture(sheet, arguments[4], runtime::ImageFormatPng)) {
    Say(QStringLiteral("cannot write %1").arg(arguments[4]));
    return 1;
  }
  return 0;
}
