#include "iconextract/icon_bitmap.h"
#include "iconextract/save_file_type_icons.h"
#include "tests/support/dialog_script.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <map>

namespace {

using testsupport::TempFolder;

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
  ScopedEnvironment(const char *name, const QString &value)
      : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name_, value.toLocal8Bit());
  }
  ~ScopedEnvironment() {
    if (wasSet_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment &) = delete;
  ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
  const char *name_;
  bool wasSet_;
  QByteArray old_;
};

// Colours of the fixture theme's icons.
constexpr QRgb kTopRed = qRgb(0xFF, 0x00, 0x00);
constexpr QRgb kBottomBlue = qRgb(0x00, 0x00, 0xFF);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kAnyFile = qRgb(0x40, 0x80, 0xC0);
constexpr QRgb kPackage = qRgb(0xFF, 0x80, 0x00);
constexpr QRgb kTextKind = qRgb(0x00, 0xA0, 0x00);
constexpr QRgb kDashShortened = qRgb(0xFF, 0x00, 0xFF);
constexpr QRgb kPicture = qRgb(0x00, 0xFF, 0xFF);

// MIME types in source form: globs, explicit icons and the patterns that are no
// extension or no safe file name.
const char *const kPackageXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="text/plain"><glob pattern="*.txt"/></mime-type>
  <mime-type type="text/x-fixture-rare"><glob pattern="*.txt" weight="10"/></mime-type>
  <mime-type type="application/x-netcdf"><glob pattern="*.cdf"/><glob pattern="*.CDF"/></mime-type>
  <mime-type type="application/x-fixture-kind">
    <glob pattern="*.kind"/><generic-icon name="package-x-generic"/>
  </mime-type>
  <mime-type type="text/x-fixture-dash-name"><glob pattern="*.dash"/></mime-type>
  <mime-type type="audio/x-fixture-none"><glob pattern="*.none"/></mime-type>
  <mime-type type="application/x-fixture-odd">
    <glob pattern="*.a:b"/><glob pattern="*.x/../escape"/><glob pattern="*.[ch]"/>
    <glob pattern="README"/><glob pattern="*~"/><glob pattern="*."/>
  </mime-type>
</mime-info>
)";

// A second data folder with a compiled database; its source file is stale and unused.
const char *const kGlobs2 = "# compiled\n"
                            "60:image/x-fixture-picture:*.fxp\n"
                            "60:image/x-fixture-picture:*.txt\n"
                            "50:video/x-fixture-clip:*.clip:cs\n";
const char *const kCompiledIcons = "image/x-fixture-picture:fixture-picture\n";
const char *const kCompiledGenericIcons = "video/x-fixture-clip:package-x-generic\n";
const char *const kStalePackageXml = R"(<?xml version="1.0"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="text/x-stale"><glob pattern="*.stale"/></mime-type>
</mime-info>
)";

const char *const kThemeIndex = "[Icon Theme]\nName=Hicolor\nDirectories=16x16/mimetypes\n\n"
                                "[16x16/mimetypes]\nSize=16\nContext=MimeTypes\nType=Threshold\n";

QImage SolidIcon(QRgb colour) {
  QImage icon(iconextract::kIconSize, iconextract::kIconSize, QImage::Format_ARGB32);
  icon.fill(colour);
  return icon;
}

// Top half red, bottom half blue, the left column transparent.
QImage HalvesIcon() {
  QImage icon = SolidIcon(kTopRed);
  for (int y = 0; y < iconextract::kIconSize; ++y) {
    for (int x = 0; x < iconextract::kIconSize; ++x) {
      if (x == 0) {
        icon.setPixel(x, y, qRgba(0, 0, 0, 0));
      } else if (y >= iconextract::kIconSize / 2) {
        icon.setPixel(x, y, kBottomBlue);
      }
    }
  }
  return icon;
}

// A desktop made of files: data folders with a MIME database and an icon theme, and an
// empty working folder. The XDG variables point at it while the object lives.
class FixtureDesktop {
public:
  explicit FixtureDesktop(bool withTheme = true)
      : home_("XDG_DATA_HOME", root_.file("home")),
        dirs_("XDG_DATA_DIRS", root_.file("system") + ":" + root_.file("compiled")) {
    root_.write("system/mime/packages/fixture.xml", kPackageXml);
    root_.write("compiled/mime/globs2", kGlobs2);
    root_.write("compiled/mime/icons", kCompiledIcons);
    root_.write("compiled/mime/generic-icons", kCompiledGenericIcons);
    root_.write("compiled/mime/packages/stale.xml", kStalePackageXml);
    QDir().mkpath(work());
    if (withTheme) {
      root_.write("system/icons/hicolor/index.theme", kThemeIndex);
      AddIcon("text-plain", HalvesIcon());
      AddIcon("application-x-generic", SolidIcon(kAnyFile));
      AddIcon("package-x-generic", SolidIcon(kPackage));
      AddIcon("text-x-generic", SolidIcon(kTextKind));
      AddIcon("text-x-fixture-dash", SolidIcon(kDashShortened));
      AddIcon("fixture-picture", SolidIcon(kPicture));
    }
  }

  QString work() const { return root_.file("work"); }
  QString icons() const { return root_.file("work/FileIcons"); }
  void MakeIconFolder() const { QDir().mkpath(icons()); }

  QStringList Entries(const QString &folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

private:
  void AddIcon(const QString &name, const QImage &icon) const {
    const QString folder = root_.file("system/icons/hicolor/16x16/mimetypes");
    QDir().mkpath(folder);
    ASSERT_TRUE(icon.save(folder + "/" + name + ".png", "PNG"));
  }

  TempFolder root_;
  ScopedEnvironment home_;
  ScopedEnvironment dirs_;
};

const QStringList kExpectedFiles = {".CDF.ico",  ".ab.ico",   ".clip.ico", ".dash.ico", ".fxp.ico",
                                    ".kind.ico", ".none.ico", ".txt.ico",  "escape.ico"};

QImage ReadIcon(const QString &path) {
  QImage picture;
  picture.load(path, "BMP");
  return picture;
}

TEST(SaveFileTypeIcons, WritesOneBitmapPerExtensionAndReportsSuccess) {
  testsupport::ScriptedDialogs dialogs;
  FixtureDesktop desktop;
  desktop.MakeIconFolder();
  runtime::QueueButtonAnswer(runtime::ResultOk);

  int shown = 0;
  const auto report = iconextract::SaveFileTypeIcons(desktop.work(), [&](const QImage &) { ++shown; });

  // Not ".cdf" (but ".CDF"), no stale source glob, no pattern that is no plain extension;
  // unsafe names reduced to one name inside the folder.
  EXPECT_EQ(desktop.Entries(desktop.icons()), kExpectedFiles);
  EXPECT_EQ(desktop.Entries(desktop.work()), QStringList{"FileIcons"});
  for (const QString &name : kExpectedFiles) {
    EXPECT_EQ(QFileInfo(desktop.icons() + "/" + name).size(), 822) << name.toStdString();
  }
  EXPECT_FALSE(report.FolderMissing);
  EXPECT_EQ(report.Written, kExpectedFiles.size());
  EXPECT_EQ(report.Failed, 0);
  EXPECT_EQ(shown, kExpectedFiles.size());
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog()[0].Title, "Erledigt");
  EXPECT_EQ(runtime::DialogLog()[0].Text,
            "Aktion erfolgreich beendet\nGespeicherte Symbole: 9, fehlgeschlagen: 0");
}

TEST(SaveFileTypeIcons, IconFileIsAByteExact24BitBitmapOfTheIconOnWhite) {
  testsupport::ScriptedDialogs dialogs;
  FixtureDesktop desktop;
  desktop.MakeIconFolder();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  iconextract::SaveFileTypeIcons(desktop.work());

  QFile file(desktop.icons() + "/.txt.ico");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_EQ(bytes.size(), 822);
  const QByteArray header = QByteArray::fromHex("424d"     // "BM"
                                                "36030000" // file size 822
                                                "00000000" // reserved
                                                "36000000" // pixel rows at 54
                                                "28000000" // information header of 40
                                                "10000000" // width 16
                                                "10000000" // height 16, bottom-up
                                                "0100"
                                                "1800"     // 1 plane, 24 bits
                                                "00000000" // no compression
                                                "00030000" // 768 bytes of pixels
                                                "00000000"
                                                "00000000"
                                                "00000000"
                                                "00000000");
  EXPECT_EQ(bytes.left(iconextract::kBitmapHeaderSize).toHex(), header.toHex());

  // The first stored row is the bottom one (blue), the last the top one (red); the
  // transparent left column shows the white background. Pixels are blue, green, red.
  constexpr int kStride = 48;
  const QByteArray bottomRow = bytes.mid(iconextract::kBitmapHeaderSize, kStride);
  const QByteArray topRow = bytes.mid(bytes.size() - kStride, kStride);
  EXPECT_EQ(bottomRow.left(6).toHex(), QByteArray("ffffffff0000"));
  EXPECT_EQ(topRow.left(6).toHex(), QByteArray("ffffff0000ff"));
}

// Which icon each extension gets: the type's own, else its kind's, else a generic file
// icon; never a theme icon that only matches a shortened name.
TEST(SaveFileTypeIcons, IconFollowsTheTypeThenItsKindThenAGenericFileIcon) {
  testsupport::ScriptedDialogs dialogs;
  FixtureDesktop desktop;
  desktop.MakeIconFolder();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  iconextract::SaveFileTypeIcons(desktop.work());

  const std::map<QString, QRgb> cases = {
      {".txt.ico", kBottomBlue}, // own icon; a less important folder's claim loses
      {".fxp.ico", kPicture},    // own icon named in a compiled database
      {".kind.ico", kPackage},   // generic icon named in the source file
      {".clip.ico", kPackage},   // generic icon named in a compiled database
      {".dash.ico", kTextKind},  // default generic icon "text-x-generic"
      {".none.ico", kAnyFile},   // no icon of the type or its kind
      {".CDF.ico", kAnyFile},
  };
  for (const auto &[name, colour] : cases) {
    const QImage picture = ReadIcon(desktop.icons() + "/" + name);
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    EXPECT_EQ(picture.pixel(8, 8), colour) << name.toStdString();
  }
}

TEST(SaveFileTypeIcons, ThemeWithoutAnyMatchingIconStillGivesAFileIcon) {
  testsupport::ScriptedDialogs dialogs;
  FixtureDesktop desktop(false);
  desktop.MakeIconFolder();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  iconextract::SaveFileTypeIcons(desktop.work());

  const QImage picture = ReadIcon(desktop.icons() + "/.txt.ico");
  ASSERT_EQ(picture.size(), QSize(16, 16));
  bool drawn = false;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      drawn = drawn || picture.pixel(x, y) != kWhite;
    }
  }
  EXPECT_TRUE(drawn) << "the built-in file icon should be drawn";
}

TEST(SaveFileTypeIcons, MissingIconFolderIsReportedAndNothingIsWritten) {
  for (const bool folderIsAFile : {false, true}) {
    SCOPED_TRACE(folderIsAFile ? "FileIcons is a file" : "no FileIcons");
    testsupport::ScriptedDialogs dialogs;
    FixtureDesktop desktop;
    if (folderIsAFile) {
      QFile file(desktop.icons());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList before = desktop.Entries(desktop.work());
    runtime::QueueButtonAnswer(runtime::ResultOk);

    int shown = 0;
    const auto report = iconextract::SaveFileTypeIcons(desktop.work(), [&](const QImage &) { ++shown; });

    EXPECT_TRUE(report.FolderMissing);
    EXPECT_EQ(report.Written, 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(desktop.Entries(desktop.work()), before);
    ASSERT_EQ(runtime::DialogLog().size(), 1);
    EXPECT_EQ(runtime::DialogLog()[0].Title, "Fehler");
    EXPECT_TRUE(runtime::DialogLog()[0].Text.startsWith("Der Ordner \"FileIcons\" fehlt im Arbeitsordner"));
    EXPECT_TRUE(runtime::DialogLog()[0].Text.endsWith("Es wurden keine Symbole gespeichert."));
  }
}

TEST(SaveFileTypeIcons, FailedFileIsCountedAndSuccessIsNotClaimed) {
  testsupport::ScriptedDialogs dialogs;
  FixtureDesktop desktop;
  desktop.MakeIconFolder();
  // A folder where one icon file should go cannot be replaced by a file.
  QDir().mkpath(desktop.icons() + "/.txt.ico");
  runtime::QueueButtonAnswer(runtime::ResultOk);

  const auto report = iconextract::SaveFileTypeIcons(desktop.work());

  EXPECT_EQ(report.Written, kExpectedFiles.size() - 1);
  EXPECT_EQ(report.Failed, 1);
  EXPECT_EQ(QFileInfo(desktop.icons() + "/.fxp.ico").size(), 822);
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog()[0].Title, "Erledigt");
  EXPECT_EQ(runtime::DialogLog()[0].Text,
            "Nicht alle Symbole konnten gespeichert werden.\nGespeicherte Symbole: 8, fehlgeschlagen: 1");
}

} // namespace
