#pragma once
// The ways out of the program and the closing sequence they share.
namespace shell::program {

// Whether a way out asks "Soll der Backup-Ordner gelöscht werden?"; without the question
// the backup folder is kept, as the answer "Nein" keeps it.
enum class Asking { BackupQuestion, Nothing };

// The close box of the main window: what the windows still shown hold is taken in as their
// confirmation takes it (without the rest of what their close boxes do), an open worksheet
// is saved, packed and closed (the backup question included) whatever window was shown,
// the personal data is written, the closing sequence runs and the main window is closed.
void QuitByCloseBox();

// The menu item "Beenden": the same as the close box. The worksheet is saved and packed
// into its archive like on every close: a worksheet file saved without packing would be
// overwritten by the archive's older copy at the next opening.
void QuitByMenu();

// The system or the desktop session asked the program to end (a signal, the session's end):
// the close box's way, without any question. Does nothing once the main window is closed.
void QuitAsAsked();

// The display is gone: the open worksheet is saved and packed and the personal data
// written, with nothing shown or asked.
void SaveWithoutTheDisplay();

// The closing sequence, only while no tool action is under way: the progress window, the
// personal data written again, a worksheet still open (its close failed) saved and packed
// once more (with the backup question when asked for), and the program's fonts removed.
void PrepareShutdown(Asking asking = Asking::BackupQuestion);

} // namespace shell::program
