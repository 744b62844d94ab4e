#pragma once
// Texts that need a little more room than their control gives: the control's font is set a
// little narrower, step by step, until the text fits, so that no letter is cut and a short
// label does not break onto a second line. Controls whose text fits keep their font as it
// is; the narrowing never goes below kNarrowestStretch.
class QWidget;

namespace runtime {

// Narrowest font width used, in percent of the normal width.
inline constexpr int kNarrowestStretch = 86;

// Sets the font of a label, button, check box or option box as narrow as its text needs
// to fit (normal width when it fits); other widgets are left as they are. Called wherever
// a control's text, font or size changes. A control that is not shown is fitted as it
// shows, before it is painted.
void FitTextToRoom(QWidget *widget);

} // namespace runtime
