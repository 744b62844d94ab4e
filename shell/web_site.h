#pragma once
// The product's web site that the "Info" menus link to. Its address and name are build
// settings (BRETTOLO_WEB_SITE_ADDRESS, BRETTOLO_WEB_SITE_NAME).
#include <QString>

namespace shell {

// The site's address without a scheme ("www.brettolo.de").
QString WebSiteAddress();
// The page the web-site item opens: the address, with "https://" when it names no scheme.
QString WebSiteUrl();
// The site's name as the full worksheet menu shows it ("Brettolo").
QString WebSiteName();

// The label of the web-site item: the start menu names the address, the full worksheet
// menu the name.
QString WebSiteItemTextWithAddress();
QString WebSiteItemTextWithName();

} // namespace shell
