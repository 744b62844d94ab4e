#pragma once
// A program folder with the help pages' folder, made the working folder for one test, and
// the side panel that shows them.
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/windows.h"
#include "tests/support/dialog_script.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace helptest {

// The side panel of the main window as the main window builds it, for as long as it lives:
// the About panel, the info editor, the tree and the instruction text visible, the help
// pane hidden. Writing the help pages shows the pane in it.
class SidePanel {
public:
  static constexpr int kMainWindow = 0;
  static constexpr int kPane = 573;
  static constexpr int kAboutPanel = 454;
  static constexpr int kInfoEditor = 198;
  static constexpr int kTree = 217;
  static constexpr int kInstruction = 541;

  SidePanel() {
    EXPECT_NE(runtime::OpenAppWindow(kMainWindow, 0, 0, kWidth + kWidth, kHeight, QStringLiteral("Brettolo")),
              0);
    runtime::CreateTabPanelControl(kAboutPanel, 0, 0, kWidth, kHeight);
    runtime::CreateEditorControl(kInfoEditor, 0, 0, kWidth, kHeight);
    runtime::CreateTreeControl(kTree, 0, 0, kWidth, kHeight);
    runtime::CreateLabelControl(kInstruction, 0, kHeight, kWidth, kLineHeight, QStringLiteral("Anleitung"));
    runtime::CreateHelpViewControl(kPane, 0, 0, kWidth, kHeight, QString());
    runtime::SetControlHidden(kPane, true);
  }
  ~SidePanel() { runtime::CloseAppWindow(kMainWindow); }
  SidePanel(const SidePanel &) = delete;
  SidePanel &operator=(const SidePanel &) = delete;

private:
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 400;
  static constexpr int kLineHeight = 20;
};

class ProgramFolder {
public:
  // `name` is the program folder's name inside a fresh temporary folder.
  explicit ProgramFolder(const QString &name = QStringLiteral("Brettolo")) : path_(temp_.file(name)) {
    QDir().mkpath(pages());
    previous_ = runtime::GetWorkingFolder();
    EXPECT_TRUE(runtime::SetWorkingFolder(path_));
  }
  ~ProgramFolder() { runtime::SetWorkingFolder(previous_); }
  ProgramFolder(const ProgramFolder &) = delete;
  ProgramFolder &operator=(const ProgramFolder &) = delete;

  QString path() const { return path_; }
  QString pages() const { return path_ + QStringLiteral("/Gfx/HTML/Homepage"); }
  QString page(const QString &file) const { return pages() + QStringLiteral("/") + file; }
  QByteArray read(const QString &file) const {
    QFile in(page(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

private:
  testsupport::TempFolder temp_;
  QString path_;
  QString previous_;
};

// The umlaut entities, spelled out here on their own.
inline QString Entities(QString text) {
  text.replace(QStringLiteral("ä"), QStringLiteral("&auml;"));
  text.replace(QStringLiteral("Ä"), QStringLiteral("&Auml;"));
  text.replace(QStringLiteral("ö"), QStringLiteral("&ouml;"));
  text.replace(QStringLiteral("Ö"), QStringLiteral("&Ouml;"));
  text.replace(QStringLiteral("ü"), QStringLiteral("&uuml;"));
  text.replace(QStringLiteral("Ü"), QStringLiteral("&Uuml;"));
  text.replace(QStringLiteral("ß"), QStringLiteral("&szlig;"));
  return text;
}

// The page files in the order they are written, with their titles and the number of
// their body lines.
struct PageName {
  const char *File;
  const char *Title;
  int BodyLines;
};

inline constexpr PageName kPages[] = {
    {"inhalt.html", "Inhaltsverzeichnis", 17},
    {"allgemein.html", "Allgemein", 24},
    {"menuleiste.html", "Menueleiste", 26},
    {"programm.html", "Menue Programm", 10},
    {"arbeitsauftrag1.html", "Menue Arbeitsauftrag", 25},
    {"script.html", "Menue Script", 25},
    {"arbeitsblatt.html", "Menue Arbeitsblatt", 19},
    {"3Sa.html", "3-Seitenansicht", 16},
    {"transparentfolie.html", "Menue Transparentfolie", 18},
    {"bearbeiten.html", "Menue Bearbeiten", 16},
    {"stepbystep.html", "StepbyStep", 7},
    {"werkzeug.html", "Hilfe Werkzeug", 35},
    {"drucken.html", "Menue Drucken", 9},
    {"zoom.html", "Menue Zoom", 5},
    {"ansicht.html", "Menue Ansicht", 6},
    {"hilfsmittel.html", "Menue Hilfsmittel", 16},
    {"orientierung.html", "Orientierungsfenster", 7},
    {"anlegelineal.html", "Anlegelineale", 12},
    {"einstellungen.html", "Menue Einstellungen", 23},
    {"info.html", "Menue Info", 4},
    {"cursor.html", "Hilfe Cursor", 10},
    {"radiergummi.html", "Radiergummi", 15},
    {"farbauswahl.html", "Farbauswahl", 9},
    {"linienauswahl.html", "Linienauswahl", 6},
    {"hilfslinien.html", "Hilfslinien mit dem Lineal", 16},
    {"marker.html", "Linien mit zwei Markern", 18},
    {"geo.html", "Linien mit dem Geodreieck", 16},
    {"zirkel.html", "Kreisbögen mit dem Zirkel", 17},
    {"mass.html", "Bemaßungslinien", 19},
    {"4punkt.html", "Linien mit dem 4-Punkt-Tool", 16},
    {"3punkt.html", "Linien mit dem 3-Punkt-Tool", 16},
    {"actionbox.html", "Actionbox", 26},
    {"plus.html", "Beispiel plus", 14},
    {"minus.html", "Beispiel minus", 16},
    {"multi.html", "Beispiel mal", 26},
    {"divi.html", "Beispiel teilen", 26},
    {"ergebnisbox.html", "Ergebnisbox", 17},
    {"aufgabenbox.html", "Aufgabenbox", 35},
    {"fulltext.html", "Fliesstext", 14},
    {"textbox.html", "Textbox", 15},
    {"bildbox.html", "Bildbox", 16},
    {"Geldbox.html", "Geldbox", 31},
    {"fuellfarbe.html", "Farbfüllung", 24},
    {"verblinieserie.html", "Verbundene Serienlinien", 19},
    {"verbserienkurve.html", "Verbundene Kurvenlinien", 21},
};

} // namespace helptest
