#pragma once
// The product's web site behind the menu item that links to it: its address and the name
// the full menu shows, both build settings (BRETTOLO_WEB_SITE_ADDRESS and
// BRETTOLO_WEB_SITE_NAME in CMake).
namespace shell::program {

inline constexpr const char *kWebSiteAddress = BRETTOLO_WEB_SITE_ADDRESS;
inline constexpr const char *kWebSiteName = BRETTOLO_WEB_SITE_NAME;

} // namespace shell::program
