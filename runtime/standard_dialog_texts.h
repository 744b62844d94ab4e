#pragma once
// The German texts of Qt's own dialogs and buttons ("Ja", "Nein", "Abbrechen", "Suchen in").
namespace runtime {

// Loads Qt's German translation of its standard dialogs and buttons from Qt's translations
// folder (Debian's qt6-translations-l10n) and installs it for the whole program. Without
// that file the dialogs keep Qt's English texts and nothing is reported; the result says
// whether the German texts are in use. A second call changes nothing.
bool LoadStandardDialogTexts();
// Goes back to Qt's English texts.
void UnloadStandardDialogTexts();

} // namespace runtime
