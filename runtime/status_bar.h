#pragma once
// Status bars by number: one per window, made of fields that show a text or a picture.
#include "runtime/numbers.h"

#include <QString>

namespace runtime {

// A field of this width takes the room the other fields leave.
constexpr int kStatusFieldRest = -1;

// Returns the new number when `bar` is -1, else 1; 0 when the window does not exist. A
// status bar of the same number, or another one of the window, is replaced.
int CreateStatusBar(int bar, int window);
// Appends a field of the given width in pixels (kStatusFieldRest: the remaining room).
void AddStatusBarField(int bar, int width);
void SetStatusFieldText(int bar, int field, const QString &text);
QString GetStatusFieldText(int bar, int field);
// picture 0 or less clears the field's picture. A picture wider than a field of fixed
// width is shown scaled down to the field's width, its sides kept in proportion.
void SetStatusFieldImage(int bar, int field, int picture);
// The picture number the field shows, or 0.
int GetStatusFieldImage(int bar, int field);
// The height the bar takes at the bottom of its window's client area; 0 for no bar.
int GetStatusBarHeight(int bar);
void DisposeStatusBar(int bar);
bool IsStatusBarValid(int bar);

} // namespace runtime
