#pragma once
// The splash window 4, which also shows the progress of long operations.
namespace shell {

// Opens window 4 with its progress label 557.
void OpenSplashWindow();

} // namespace shell
