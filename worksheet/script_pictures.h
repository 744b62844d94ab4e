#pragma once
// Picture elements of script pages: one picture in the picture box with its caption typed
// under it, or two pictures side by side chosen in the picture-choice window with a common
// caption.
#include <QRect>
#include <QString>
#include <QStringList>

namespace worksheet {

// Starts placing a picture element on a script page: `layout` 1 one picture, 2 two
// pictures side by side.
void StartEmbeddedPictureTool(int layout);

// Opens the picture-choice window ("Bildauswahl") for two pictures, topmost, with the main
// window disabled until it is closed by "Abbrechen" or "Ü B E R N E H M E N". `mode` is
// always 0.
void OpenPictureChoiceWindow(int mode);

// The picture-choice window opened on a pair of pictures being edited: both pictures
// loaded from the picture folder, their file names in the path fields and the caption
// lines in the caption editor. A picture that cannot be read leaves its slot as a new
// window has it.
void OpenPictureChoiceWindowOn(const QString &firstPath, const QString &secondPath,
                               const QStringList &caption);

// The board's caption editor made anew at `place` on the board canvas, in the caption font,
// holding `text`, focused.
void PlaceCaptionEditor(const QRect &place, const QString &text);

// The board's caption editor made anew under the picture box's frame, as wide as the frame
// and `heightCells` high, in the caption font, holding `text`.
void PlaceCaptionEditorUnderPictureBox(float heightCells, const QString &text);

} // namespace worksheet
