/*
 * Opens a borderless, centred window with the version, the logo and a progress label. The label
 * and the logo image have fixed numbers: the label can be addressed from elsewhere, and the image
 * is reused at later openings.
 */
#include "shell/splash_window.h"

#include "runtime/controls.h"
#include "runtime/core/numbered.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_folder.h"
#include "shell/program_pictures.h"

namespace shell {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kVersionTop = 20;
// The rows stack without overlap: version 20 to 40, logo 40 to 140, progress 150 to 170, within a
// height of 180.
constexpr int kLineHeight = 20;
constexpr int kLogoTop = 40;
constexpr int kLogoHeight = 100;
constexpr int kProgressLeft = 10;
constexpr int kProgressTop = 150;
constexpr int kProgressWidth = 300;
constexpr int kProgressBackground = 0x00FF00; // green

} // namespace

void OpenSplashWindow() {
  if (runtime::OpenAppWindow(WindowNumbers::Splash, 0, 0, kWidth, kHeight, QStringLiteral("Über..."),
                             runtime::WindowBorderless | runtime::WindowCentred |
                                 runtime::WindowShowsProgress) == 0) {
    // Without a window there is nothing to hold the controls below.
    return;
  }
  runtime::CreateLabelControl(runtime::kAnyNumber, 0, kVersionTop, kWidth, kLineHeight,
                              QStringLiteral("VersNr. ") + Globals.VersionText, runtime::LabelCentred);
  // Read at the first opening and kept: the window opens again for the progress of opening and
  // closing worksheets and of the closing sequence.
  constexpr int kLogo = ImageNumbers::SplashLogo;
  // The file is read only when the number holds no image yet. After a failed read the control gets
  // image 0, and the next opening tries again.
  const bool logoRead =
      runtime::IsImageValid(kLogo) || runtime::LoadImageFile(kLogo, ProgramFile(kSplashLogoPicture)) != 0;
  runtime::CreateImageControl(runtime::kAnyNumber, 0, kLogoTop, kWidth, kLogoHeight, logoRead ? kLogo : 0);
  runtime::CreateLabelControl(ControlNumbers::ProgressLabel, kProgressLeft, kProgressTop, kProgressWidth,
                              kLineHeight, QStringLiteral("Laderoutinen 00 %"));
  runtime::SetControlColour(ControlNumbers::ProgressLabel, runtime::ColourBackground, kProgressBackground);
  runtime::SetWindowTopmost(WindowNumbers::Splash, true);
  // Disabled, so it takes no mouse or keyboard input.
  runtime::SetWindowDisabled(WindowNumbers::Splash, true);
}

} // namespace shell
