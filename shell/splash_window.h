#pragma once
// The splash window, which also shows the progress of long operations.
namespace shell {

// Opens the splash window with its progress label.
void OpenSplashWindow();

} // namespace shell
