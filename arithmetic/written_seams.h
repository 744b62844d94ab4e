#pragma once
// Engines of the written subtraction and division that the dispatcher and the Return
// handling call. Not yet built: each does nothing so far.
namespace arithmetic {

// The subtraction branch of SetUpWrittenAddSub: every stage of an operation "-" except
// the one-digit result (stage 14), including the rebuild at the start of a stage-7 call.
void SetUpWrittenSubtraction(int width);
// The written division, called with the work width at every dispatch.
void SetUpWrittenDivision(int width);

// Answer checks of the other operations.
void DrawSubtractionEntries();
void DrawSubtractionEntriesIfChanged();
void SubmitColumnEntry();
void CheckDivisionAnswer();

} // namespace arithmetic
