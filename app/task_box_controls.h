#pragma once
// The main window's controls of the calculation boxes: the layer buttons of the task box,
// the answer fields of the written calculation (a change resets a field marked wrong, the
// focus of some fields marks the Actionbox) and the aid buttons beside the board. Each
// handler acts on the current control event.
namespace shell::program {

void ChooseTaskBoxLayer();
void HandleAnswerFieldEvent();
void ShowWrittenCalcHint();    // "Hilfe"
void ShowStepTimesTable();     // "1x1 Tabelle"
void ShowStepBuildingBlocks(); // "Bausteine"

} // namespace shell::program
