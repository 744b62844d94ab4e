#pragma once
// The whole run of the icon tool: the icon of every registered file-name extension is
// saved as "FileIcons/<extension>.ico" in the working folder, then the user is told how
// it went.
#include <QImage>
#include <QString>
#include <functional>

namespace iconextract {

// The folder, inside the working folder, that receives the icons. The tool does not
// create it: its presence is the user's consent to fill it.
inline const QString kIconFolderName = QStringLiteral("FileIcons");
inline const QString kIconFileSuffix = QStringLiteral(".ico");

// Extensions that never get an icon file.
inline const QString kSkippedExtension = QStringLiteral(".cdf");

struct IconRunReport {
  bool FolderMissing = false;
  int Written = 0;
  int Failed = 0;
};

// Called with each icon picture just before it is saved (the tool's window shows it).
using IconShownHandler = std::function<void(const QImage &)>;

// Runs the tool in the given working folder and shows the closing message box.
IconRunReport SaveFileTypeIcons(const QString &workFolder, const IconShownHandler &onIconShown = {});

} // namespace iconextract
