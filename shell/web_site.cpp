/*
 * Supplies the web site's address, URL, name and item texts, all derived from two macros that must
 * expand to string literals.
 */
#include "shell/web_site.h"

namespace shell {

namespace {

const QString kItemPrefix = QStringLiteral("Webside von ");
const QString kSchemeMark = QStringLiteral("://");
const QString kDefaultScheme = QStringLiteral("https://");

} // namespace

QString WebSiteAddress() {
  return QStringLiteral(BRETTOLO_WEB_SITE_ADDRESS);
}

QString WebSiteUrl() {
  const QString address = WebSiteAddress();
  return address.contains(kSchemeMark) ? address : kDefaultScheme + address;
}

QString WebSiteName() {
  return QStringLiteral(BRETTOLO_WEB_SITE_NAME);
}

QString WebSiteItemTextWithAddress() {
  return kItemPrefix + WebSiteAddress();
}

QString WebSiteItemTextWithName() {
  return kItemPrefix + WebSiteName();
}

} // namespace shell
