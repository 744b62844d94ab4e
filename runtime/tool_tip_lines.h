#pragma once
// Tool tips whose lines are made when the tip is first shown: measuring a text for its lines
// loads the tip's font, and most tips of a window are never shown.
#include <QString>
#include <functional>

class QWidget;

namespace runtime::detail {

// From the next time `widget` is asked for its tip on screen (or SettleToolTip is called),
// its tip is finalTip(); until then it keeps the tip it has.
void SetToolTipWhenShown(QWidget *widget, std::function<QString()> finalTip);
// Sets the final tip of `widget` now; a widget without a pending tip keeps its tip.
void SettleToolTip(QWidget *widget);
// Forgets the pending tip of `widget`, whose tip is being set anew.
void DropPendingToolTip(QWidget *widget);

} // namespace runtime::detail
