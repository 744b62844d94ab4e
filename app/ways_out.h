#pragma once
// The two ways out of the program and the closing sequence they share.
namespace shell::program {

// The close box of the main window: the windows still shown are closed as their own close
// boxes close them, an open worksheet is saved, packed and closed (the backup question
// included) whatever window was shown, the personal data is written, the closing sequence
// runs and the main window is closed.
void QuitByCloseBox();

// The menu item "Beenden": the same as the close box. The worksheet is saved and packed
// into its archive like on every close: a worksheet file saved without packing would be
// overwritten by the archive's older copy at the next opening.
void QuitByMenu();

// The closing sequence, only while no tool action is under way: the progress window, the
// personal data written again, a worksheet still open (its close failed) saved and packed
// once more with the backup question, and the program's fonts removed.
void PrepareShutdown();

} // namespace shell::program
