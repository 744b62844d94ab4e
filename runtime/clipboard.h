#pragma once
// The system clipboard: text and pictures.
#include <QString>

namespace runtime {

// Puts the text on the clipboard, replacing what it held.
void CopyTextToClipboard(const QString &text);
// The clipboard's text, empty when it holds none.
QString GetClipboardText();
// Puts numbered picture `picture` on the clipboard; false when the number holds none.
bool CopyImageToClipboard(int picture);
// Makes picture `picture` (-1 for a free number) of the given depth (24 or 32) from the
// clipboard's picture. Returns 0 when the clipboard holds no picture, else the new number
// for -1 and a non-zero value otherwise.
int GetClipboardImage(int picture, int depth);
bool ClipboardHasImage();
void ClearClipboard();

} // namespace runtime
