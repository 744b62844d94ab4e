#pragma once
// The builders of the single option panels; BuildOptionPanels calls them in the main
// window's order inside the option bar.

namespace shell::panels {

// The start values the panels stand for, set at start whenever the panels are made, and what
// they take from the start's sheet, kept for when they are made.
void SetDrawingPanelStartValues();
void SetArithmeticPanelStartValues();

// Drawing instruments
void BuildCurveHandlePanel();
void BuildPageRulerPanel();
void BuildGuideRulerTurnPanel();
void BuildConfirmPanel();
void BuildSetSquarePanel();
void BuildDimensionPanel();
void BuildCompassPanel();
// The fields that hold a place on the board (the curve handles' x and y) take their ranges
// from the sheet, orientation and zoom in force: the panel is built with them and each change
// of the three fits them again.
void FitSheetFieldRanges();

// Objects, pictures, texts and the step-through replay
void BuildStepReplayPanel();
void BuildScriptMarkerPanel();
void BuildPictureBoxPanel();
void BuildTextBoxPanel();
void BuildObjectFillPanel();
void BuildObjectKindPanel();

// Task-box character areas and the answer bar of the written arithmetic
void BuildCharAreaPanel();
void BuildAnswerBar();
// Fits the answer bar's row of the written digit and the noted carry into `room` pixels of the
// option bar, where the arithmetic placed it: as built when it fits; else its two sentences as
// wide as their texts, each field right after its sentence.
void FitSplitRow(int room);

} // namespace shell::panels
