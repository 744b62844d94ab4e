#include "shell/web_site.h"

namespace shell {

namespace {

const QString kItemPrefix = QStringLiteral("Webside von ");

} // namespace

QString WebSiteAddress() {
  return QStringLiteral(BRETTOLO_WEB_SITE_ADDRESS);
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
