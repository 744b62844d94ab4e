#pragma once
// Pictures of the board saved as files the user names: the format follows the pattern
// chosen in the save dialog, and a saved picture opens in the desktop's viewer.
#include <QString>
#include <array>

namespace board {

// The save dialog's patterns for board pictures and what each one saves.
struct ExportFormat {
  int Format;            // a runtime::ImageFileFormat
  const char *Extension; // lower case, without the dot
};
extern const std::array<ExportFormat, 3> kExportFormats; // BMP, JPEG, PNG
inline constexpr int kFirstExportPattern = 0;
// No picture to export: what making a picture under a free number gives when it fails.
inline constexpr int kNoExportPicture = 0;

// The file a picture chosen as `chosen` with pattern `pattern` is written to: the name
// itself when its extension, in any case, is the pattern's; else the name with "." and the
// pattern's extension appended.
QString ExportFileName(const QString &chosen, int pattern);

// How an export ended.
enum class ExportOutcome { Cancelled, Saved, Failed };

// Asks for the file ("Bitte Datei zum Speichern auswählen", starting in the worksheet
// folder), saves picture `image` (made under a free number) there in the chosen pattern's
// format, tells the user how it went ("Abbruch", "Speichern erfolgreich", "Speichern
// fehlgeschlagen") and opens a saved file with the desktop's opener. kNoExportPicture fails
// without asking.
ExportOutcome SaveExportedPicture(int image);

// The screenshot frame's release: saves the inside of FreeSelectionRect of the board as a
// picture, then returns to the idle mode.
void ExportSelectionAsImage();

} // namespace board
