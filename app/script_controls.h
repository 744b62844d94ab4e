#pragma once
// The handlers of the script page's controls: the element buttons of the script tool bar,
// the row marker and the picture-choice window.
namespace shell::program {

// The element buttons. Every element but a chapter needs a chapter in the script first.
void PlaceChapter();
void PlaceSection();
void PlaceTextBlock();
void PlaceKeySentence();
void PlaceQuotation();
void PlaceFootnote();
void OfferPictureLayouts();
void PlaceFormula();

// The row marker: up, down, edit the marked element, remove it.
void MoveMarkerUp();
void MoveMarkerDown();
void EditMarkedElement();
void RemoveMarkedElement();

// The picture-choice window: the two pictures, the commit of a new element, cancel.
void LoadFirstChoicePicture();
void LoadSecondChoicePicture();
void CommitPictureChoice();
void CancelPictureChoice();

} // namespace shell::program
