#pragma once
// The picture files of the program folder that the main window loads, and the few the menus
// and the splash window load on their own. Paths are relative to the program folder.
#include <array>

namespace shell {

struct ProgramPictureFile {
  int Image;        // picture number (shell::ImageNumbers)
  const char *Path; // relative to the program folder
};

inline constexpr int kProgramPictureCount = 125;

// In the order the main window loads them; four files are loaded under two numbers.
extern const std::array<ProgramPictureFile, kProgramPictureCount> kProgramPictureFiles;

// Loaded by the full menu for its items, each build anew, under a free number.
inline constexpr const char *kScaleCalculatorItemPicture = "Gfx/massstab.ico";
inline constexpr const char *kWebSiteItemPicture = "Gfx/Web.ico";
// The splash window's logo, 320 x 100.
inline constexpr const char *kSplashLogoPicture = "Gfx/Brettolo2.png";

} // namespace shell
