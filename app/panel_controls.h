#pragma once
// The handlers of the main window's panel controls: the board's scroll area, the script
// font buttons, the money and picture-box buttons, the step replay and the text box.
namespace shell::program {

// The board's scroll area moved: while the tapes are kept in view they follow and the board
// is redrawn; nothing else happens.
void FollowBoardScroll();

// The font buttons of the text tool bar: the handwriting font or block letters for the
// full-page text, then the board fonts made anew.
void UseHandwritingFont();
void UseBlockLetters();

// Ends the step replay: the board usable again, every menu item enabled, a full render.
void EndStepReplay();
// Asks before the page is cut back to the replay position.
void CutBackToReplayStep();

// The money button: the money box's help page and the popup of coins and notes.
void ShowMoneyPopup();

// The text box's panel: a new text, a turned text, a font.
void StartNewTextBox();
void TurnTextBoxText();
void ChooseTextBoxFont();
// The editor's text changed.
void PreviewTextBoxText();

// The tabs of the gallery, the side panel and the timber window.
void ShowGalleryTab();
void ShowSidePanelTab();
void ShowTimberTab();

} // namespace shell::program
