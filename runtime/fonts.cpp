/*
 * Keeps the program's fonts in a map by number and hands out pointers into it. Sizes arrive in
 * points and are stored as pixels computed from the screen's DPI at the time the font is made.
 * Family names pass through Qt's substitution table, which is filled once before a numbered font
 * is made or a font file registered. Font files are tracked separately by path, so that their
 * families and alias can be withdrawn again.
 */
#include "runtime/fonts.h"

#include "runtime/numbers.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <map>
#include <memory>

namespace runtime {

namespace {

struct Substitution {
  const char *Family;
  const char *Installed;
};

// The Windows families the program names and the free fonts that stand in for them.
constexpr Substitution kSubstitutions[] = {
    {"Courier New", "Liberation Mono"},
    {"Arial", "Liberation Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Comic Sans MS", "Comic Neue"},
};

constexpr const char *kDefaultFamily = "Liberation Sans";
constexpr int kDefaultPixelSize = 16; // the height of the stock system font
// The metric twin of the dialog fonts the windows were laid out for.
constexpr const char *kControlFamily = "Liberation Sans";

// All access to the numbered fonts passes the thread check here. The map owns each QFont through a
// pointer, so adding or removing other numbers does not move a font that a caller holds.
std::map<int, std::unique_ptr<QFont>> &Fonts() {
  RequireGuiThread();
  static std::map<int, std::unique_ptr<QFont>> fonts;
  return fonts;
}

// Alias stays empty when no substitution was added for the file, which tells UnregisterFontFile
// that there is none to remove.
struct RegisteredFile {
  int Id = -1;
  QString Alias;
};

std::map<QString, RegisteredFile> &RegisteredFiles() {
  static std::map<QString, RegisteredFile> files;
  return files;
}

} // namespace

double GetScreenDpi() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) {
    return kFallbackDpi;
  }
  const double dpi = screen->logicalDotsPerInchX();
  return dpi > 0 ? dpi : kFallbackDpi;
}

int PointsToPixels(double points) {
  // For example, 8 points at 96 DPI are 8 x 96 / 72 = 10.67, which gives 11 pixels.
  const double pixels = std::nearbyint(points * GetScreenDpi() / kPointsPerInch);
  // Sizes no glyph can have (and not-a-number) give 0.
  return pixels > 0 && pixels <= kMaxFontPixels ? static_cast<int>(pixels) : 0;
}

void InstallFontSubstitutions() {
  static bool installed = false;
  if (installed) {
    return;
  }
  installed = true;
  for (const Substitution &s : kSubstitutions) {
    QFont::insertSubstitution(QString::fromLatin1(s.Family), QString::fromLatin1(s.Installed));
  }
}

QFont DefaultDrawingFont() {
  InstallFontSubstitutions();
  QFont font(QString::fromLatin1(kDefaultFamily));
  font.setPixelSize(kDefaultPixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QFont DefaultControlFont() {
  QFont font(QString::fromLatin1(kControlFamily));
  font.setPixelSize(PointsToPixels(kControlFontPoints));
  return ControlFontOf(font);
}

QFont ControlFontOf(const QFont &font) {
  QFont shown(font);
  // The NoAntialias bit is cleared before PreferAntialias is set, so the two never stand together;
  // the other strategy bits are kept.
  shown.setStyleStrategy(static_cast<QFont::StyleStrategy>((font.styleStrategy() & ~QFont::NoAntialias) |
                                                           QFont::PreferAntialias));
  return shown;
}

int MakeFont(int requested, const QString &family, double points, int flags) {
  InstallFontSubstitutions();
  if (requested < 0 && requested != kAnyNumber) {
    return 0;
  }
  const int number = requested == kAnyNumber ? NextFreeNumber(Fonts()) : requested;
  const int pixels = PointsToPixels(points);
  // Returning before the map is written leaves a font already held under the requested number in
  // place.
  if (pixels <= 0) {
    return 0;
  }
  auto font = std::make_unique<QFont>(family);
  font->setPixelSize(pixels);
  font->setBold(flags & FontBold);
  font->setItalic(flags & FontItalic);
  font->setUnderline(flags & FontUnderline);
  font->setStrikeOut(flags & FontStrikeOut);
  font->setStyleStrategy((flags & FontHighQuality) ? QFont::PreferAntialias : QFont::NoAntialias);
  // Replaces and destroys a font already held under this number, so pointers that GetFontHandle
  // gave out for it must not be used afterwards.
  Fonts()[number] = std::move(font);
  return CreationResult(requested, number);
}

void DisposeFont(int number) {
  Fonts().erase(number);
}

bool IsFontValid(int number) {
  return Fonts().count(number) != 0;
}

// Unlike IsFontValid, this reports an unknown number, so use IsFontValid merely to ask.
QFont *GetFontHandle(int number) {
  const auto found = Fonts().find(number);
  if (found == Fonts().end()) {
    ReportUnknownNumber("font", number);
    return nullptr;
  }
  return found->second.get();
}

bool RegisterFontFile(const QString &path, const QString &alias) {
  InstallFontSubstitutions();
  // Registering a path again first withdraws its earlier families and alias. If the new attempt
  // then fails, the path is left unregistered.
  UnregisterFontFile(path);
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) {
    return false;
  }
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) {
    // A file that Qt accepted but that yields no family is taken out again, since no entry would
    // remain to remove it by.
    QFontDatabase::removeApplicationFont(id);
    return false;
  }
  RegisteredFile file{id, QString()};
  // An alias that the file already provides as a family needs no substitution. Otherwise requests
  // for the alias are led to the file's first family.
  if (!alias.isEmpty() && !families.contains(alias)) {
    QFont::insertSubstitution(alias, families.first());
    file.Alias = alias;
  }
  // The path text is the key as given, so UnregisterFontFile needs the same spelling.
  RegisteredFiles()[path] = file;
  return true;
}

// A path that was not registered, or was already removed, is ignored.
void UnregisterFontFile(const QString &path) {
  auto found = RegisteredFiles().find(path);
  if (found == RegisteredFiles().end()) {
    return;
  }
  QFontDatabase::removeApplicationFont(found->second.Id);
  if (!found->second.Alias.isEmpty()) {
    QFont::removeSubstitutions(found->second.Alias);
  }
  RegisteredFiles().erase(found);
}

} // namespace runtime
