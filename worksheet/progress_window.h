#pragma once
// The progress window shown while a worksheet is opened or saved and closed: the splash
// window, kept on top, with a line that says what is being done.
#include <QString>
#include <cstddef>

namespace worksheet {

// Shows the splash window on top, waits a moment so that it is drawn, then shows `text`.
void ShowProgressWindow(const QString &text);
// Says what is being done now.
void SetProgressText(const QString &text);
// Says how far the packing of a file has come, when the progress window is shown.
void ShowPackingProgress(std::size_t packedBlocks, std::size_t blocks);
// Closes the progress window when it is shown.
void CloseProgressWindow();

} // namespace worksheet
