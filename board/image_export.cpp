#include "board/image_export.h"

#include "board/board_copy.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/canvas_state.h"
#include "runtime/core/numbered.h"
#include "runtime/dialogs.h"
#include "runtime/external_programs.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <QFileInfo>
#include <cmath>

namespace board {

const std::array<ExportFormat, 3> kExportFormats{{
    {runtime::ImageFormatBmp, "bmp"},
    {runtime::ImageFormatJpeg, "jpg"},
    {runtime::ImageFormatPng, "png"},
}};

namespace {

const QString kExportTitle = QStringLiteral("Bitte Datei zum Speichern auswählen");
const QString kExportPatterns = QStringLiteral("BMP Format|*.bmp|JPEG Format|*.jpg|PNG Format|*.png");
const QString kOutcomeTitle = QStringLiteral("Information");
const QString kCancelledText = QStringLiteral("Abbruch");
const QString kSavedText = QStringLiteral("Speichern erfolgreich");
const QString kFailedText = QStringLiteral("Speichern fehlgeschlagen");
// The inside of the frame: one pixel in from each of its edges.
constexpr float kFrameEdge = 1;

void Tell(const QString &text) {
  runtime::ShowMessageBox(kOutcomeTitle, text, runtime::MessageOk | runtime::MessageIconInfo);
}

int Rounded(float value) {
  return static_cast<int>(std::lround(value));
}

} // namespace

QString ExportFileName(const QString &chosen, int pattern) {
  const ExportFormat &format = kExportFormats.at(static_cast<std::size_t>(pattern));
  const QString extension = QString::fromLatin1(format.Extension);
  if (QFileInfo(chosen).suffix().toLower() == extension) {
    return chosen;
  }
  return chosen + u'.' + extension;
}

ExportOutcome SaveExportedPicture(int image) {
  if (image == kNoExportPicture || !runtime::IsImageValid(image)) {
    Tell(kFailedText);
    return ExportOutcome::Failed;
  }
  int pattern = kFirstExportPattern;
  const QString chosen = runtime::AskForSaveFile(kExportTitle, shell::Globals.WorksheetFolder,
                                                 kExportPatterns, kFirstExportPattern, &pattern);
  if (chosen.isEmpty()) {
    Tell(kCancelledText);
    return ExportOutcome::Cancelled;
  }
  if (pattern < 0 || pattern >= static_cast<int>(kExportFormats.size())) {
    pattern = kFirstExportPattern;
  }
  const QString path = ExportFileName(chosen, pattern);
  if (!runtime::SaveImageFile(image, path, kExportFormats.at(static_cast<std::size_t>(pattern)).Format)) {
    Tell(kFailedText);
    return ExportOutcome::Failed;
  }
  Tell(kSavedText);
  runtime::RunExternalProgram(path);
  return ExportOutcome::Saved;
}

void ExportSelectionAsImage() {
  int picture = kNoExportPicture;
  if (MakeBoardCopy()) {
    const FrameRect &frame = FreeSelectionRect;
    picture = runtime::CopyImageRegion(shell::ImageNumbers::BoardCopy, runtime::kAnyNumber,
                                       Rounded(frame.X + kFrameEdge), Rounded(frame.Y + kFrameEdge),
                                       Rounded(frame.Width - 2 * kFrameEdge),
                                       Rounded(frame.Height - 2 * kFrameEdge));
  }
  const ExportOutcome outcome = SaveExportedPicture(picture);
  runtime::DisposeImage(shell::ImageNumbers::BoardCopy);
  if (picture != kNoExportPicture) {
    runtime::DisposeImage(picture);
  }
  if (outcome == ExportOutcome::Saved) {
    RefreshBoardFull();
  }
  shell::EnterIdleMode();
}

} // namespace board
