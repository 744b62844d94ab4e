#pragma once
// The items of the board's popup menus: the text popup's editing items and special
// characters, the picture-element layouts of script pages, and the coins and notes of the
// money box. Each handler acts on the current menu event.

namespace shell::program {

// The money code of a coin or note item (401 "1 ct" is 1, 415 "500 €" is 15).
int MoneyCodeOfItem(int item);

void CutInEditor();          // "Ausschneiden"
void CopyInEditor();         // "Kopieren", in the text box and the picture caption
void PasteInEditor();        // "Einfügen", then the editor's font again
void SelectAllInEditor();    // "Alles auswählen"
void UndoInFocusedControl(); // "Rückgängig"
void InsertSpecialCharacter();
void PlaceSinglePicture(); // "einzelnes Bild"
void PlaceTwoPictures();   // "zwei Bilder nebeneinander"
void TakeMoneyPiece();

} // namespace shell::program
