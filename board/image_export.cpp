/*
 * Cuts the framed part out of a copy of the board and writes it to a file the user picks.
 * ExportSelectionAsImage makes the picture and owns it; SaveExportedPicture only asks, writes and
 * reports, so the picture is disposed of after it returns, whatever the outcome.
 */
#include "board/image_export.h"

#include "board/board_copy.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/canvas_state.h"
#include "runtime/core/numbered.h"
#include "runtime/core/text.h"
#include "runtime/dialogs.h"
#include "runtime/external_programs.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <QFileInfo>

namespace board {

// The dialog's pattern index is used directly on this table, so its order must match
// kExportPatterns: index 1 is JPEG in both.
const std::array<ExportFormat, 3> kExportFormats{{
    {runtime::ImageFormatBmp, "bmp"},
    {runtime::ImageFormatJpeg, "jpg"},
    {runtime::ImageFormatPng, "png"},
}};

namespace {

const QString kExportTitle = QStringLiteral("Bitte Datei zum Speichern auswählen");
const QString kExportPatterns = QStringLiteral("BMP Format|*.bmp|JPEG Format|*.jpg|PNG Format|*.png");
const QString kExportOutcomeTitle = QStringLiteral("Information");
const QString kExportCancelledText = QStringLiteral("Abbruch");
const QString kExportSavedText = QStringLiteral("Speichern erfolgreich");
const QString kExportFailedText = QStringLiteral("Speichern fehlgeschlagen");
// The inside of the frame: one pixel in from each of its edges.
constexpr float kSelectionFrameEdge = 1;

void TellExportOutcome(const QString &text) {
  runtime::ShowMessageBox(kExportOutcomeTitle, text, runtime::MessageOk | runtime::MessageIconInfo);
}

} // namespace

QString ExportFileName(const QString &chosen, int pattern) {
  // An index outside the table makes at() throw, so callers bring it into range first. With
  // pattern 1, "plan.JPG" stays as it is and "plan.v2" becomes "plan.v2.jpg".
  const ExportFormat &format = kExportFormats.at(static_cast<std::size_t>(pattern));
  const QString extension = QString::fromLatin1(format.Extension);
  if (QFileInfo(chosen).suffix().toLower() == extension) {
    return chosen;
  }
  return chosen + u'.' + extension;
}

ExportOutcome SaveExportedPicture(int image) {
  if (image == kNoExportPicture || !runtime::IsImageValid(image)) {
    TellExportOutcome(kExportFailedText);
    return ExportOutcome::Failed;
  }
  int pattern = kFirstExportPattern;
  const QString chosen = runtime::AskForSaveFile(kExportTitle, shell::Globals.WorksheetFolder,
                                                 kExportPatterns, kFirstExportPattern, &pattern);
  if (chosen.isEmpty()) {
    TellExportOutcome(kExportCancelledText);
    return ExportOutcome::Cancelled;
  }
  // An index outside the table falls back to BMP, which keeps both at() lookups below from
  // throwing.
  if (pattern < 0 || pattern >= static_cast<int>(kExportFormats.size())) {
    pattern = kFirstExportPattern;
  }
  const QString path = ExportFileName(chosen, pattern);
  if (!runtime::SaveImageFile(image, path, kExportFormats.at(static_cast<std::size_t>(pattern)).Format)) {
    TellExportOutcome(kExportFailedText);
    return ExportOutcome::Failed;
  }
  TellExportOutcome(kExportSavedText);
  runtime::RunExternalProgram(path);
  return ExportOutcome::Saved;
}

void ExportSelectionAsImage() {
  // Stays at this value when the board copy fails, so that failure is also reported by
  // SaveExportedPicture.
  int picture = kNoExportPicture;
  if (MakeBoardCopy()) {
    const FrameRect &frame = FreeSelectionRect;
    picture = runtime::CopyImageRegion(shell::ImageNumbers::BoardCopy, runtime::kAnyNumber,
                                       runtime::RoundToInteger(frame.X + kSelectionFrameEdge),
                                       runtime::RoundToInteger(frame.Y + kSelectionFrameEdge),
                                       runtime::RoundToInteger(frame.Width - 2 * kSelectionFrameEdge),
                                       runtime::RoundToInteger(frame.Height - 2 * kSelectionFrameEdge));
  }
  const ExportOutcome outcome = SaveExportedPicture(picture);
  runtime::DisposeImage(shell::ImageNumbers::BoardCopy);
  if (picture != kNoExportPicture) {
    runtime::DisposeImage(picture);
  }
  if (outcome == ExportOutcome::Saved) {
    RefreshBoardFull();
  }
  // Reached after a save, a cancel and a failure alike, so the screenshot mode ends each time.
  shell::EnterIdleMode();
}

} // namespace board
