#pragma once
// The menu items of the main window that are sequences of their own rather than one call:
// the A3 sheets, the layer items, the clipboard picture and the edit items that work on
// the selection.
#include <QString>

namespace shell::program {

// "3-Seitenansicht im Querformat": a new DIN A3 three-view page; the three-view set-up
// window is shown topmost over the disabled main window.
void AddThreeViewA3Sheet();
// "Leere Seite im Querformat": a new blank DIN A3 page with the limits of its sheet.
void AddBlankA3Sheet();

// "NEU": a new layer above the others becomes the current one.
void AddLayer();
// "Transparentfolie undurchsichtig anzeigen": toggles the opaque view; on the sheet itself
// (layer 0) nothing happens.
void ToggleOpaqueLayerView();
// "NUR Arbeitsblatt anzeigen": the sheet without its layers.
void ShowSheetOnly();
// The layer navigation items: first, next, previous and last layer.
void GoToFirstLayer();
void GoToNextLayer();
void GoToPreviousLayer();
void GoToLastLayer();

// "Grafik aus der Zwischenablage einfügen": the clipboard's picture is saved into the
// worksheet's picture folder and placed with the picture-box tool.
void PasteClipboardPicture();
// The file name (without ".png") a pasted picture taken at `seconds` gets in `folder`:
// "Bild_" + seconds, or with "_2", "_3", ... when that picture exists already.
QString FreePictureName(const QString &folder, qint64 seconds);

// The edit items on the selection; with an empty selection they do nothing.
void CopySelection();
void CutSelection();
void PasteSelection();
void DeleteSelection();
void RepositionSelection();

} // namespace shell::program
