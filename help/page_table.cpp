/*
 * Collects the pages of the five subject groups and puts them into one fixed writing order. The
 * list of file names is the authority: BuildTable looks up a page for each name, and
 * HelpPageFileNames reads the same list without building a page.
 */
#include "help/page_table.h"

#include "help/help_pages.h"

#include <QHash>
#include <array>
#include <utility>

namespace help {

namespace {

// The order in which the pages are written.
constexpr std::array kWritingOrder{
    "inhalt.html",
    "allgemein.html",
    "menuleiste.html",
    "programm.html",
    "arbeitsauftrag1.html",
    "script.html",
    "arbeitsblatt.html",
    "3Sa.html",
    "transparentfolie.html",
    "bearbeiten.html",
    "stepbystep.html",
    "werkzeug.html",
    "drucken.html",
    "zoom.html",
    "ansicht.html",
    "hilfsmittel.html",
    "orientierung.html",
    "anlegelineal.html",
    "einstellungen.html",
    "info.html",
    "cursor.html",
    "radiergummi.html",
    "farbauswahl.html",
    "linienauswahl.html",
    "hilfslinien.html",
    "marker.html",
    "geo.html",
    "zirkel.html",
    "mass.html",
    "4punkt.html",
    "3punkt.html",
    "actionbox.html",
    "plus.html",
    "minus.html",
    "multi.html",
    "divi.html",
    "ergebnisbox.html",
    "aufgabenbox.html",
    "fulltext.html",
    "textbox.html",
    "bildbox.html",
    "Geldbox.html",
    "fuellfarbe.html",
    "verblinieserie.html",
    "verbserienkurve.html",
};

std::vector<HelpPage> BuildTable() {
  QHash<QString, HelpPage> byFile;
  // Keyed by file name, with case: "Geldbox.html" must be spelled alike in both places. Two pages
  // with one name would leave just the later one.
  for (auto group : {MenuHelpPages, ToolbarHelpPages, DrawingHelpPages, BoxHelpPages, ArithmeticHelpPages}) {
    for (HelpPage &page : group()) {
      QString file = page.File;
      byFile.emplace(std::move(file), std::move(page)); // insert() would copy the page
    }
  }
  std::vector<HelpPage> table;
  table.reserve(kWritingOrder.size());
  for (const char *file : kWritingOrder) {
    // take() yields an empty HelpPage for an unknown name, so each listed name needs its page.
    table.push_back(byFile.take(QString::fromLatin1(file)));
  }
  // Pages left over are missing from the writing order.
  Q_ASSERT(byFile.isEmpty());
  return table;
}

} // namespace

const std::vector<HelpPage> &HelpPageTable() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<HelpPage> table = BuildTable();
  return table;
}

QStringList HelpPageFileNames() {
  QStringList names;
  for (const char *file : kWritingOrder) {
    names << QString::fromLatin1(file);
  }
  return names;
}

} // namespace help
