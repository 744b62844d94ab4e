#pragma once
// Why a print cannot go ahead: the messages of worksheet and script printing alike, each in
// a message box titled "Drucken".
#include "runtime/dialogs.h"

#include <QString>

namespace sheets {

inline QString NoPrinterMessage() {
  return QStringLiteral("Kein Druckerkontakt");
}
inline QString NotPortraitMessage() {
  return QStringLiteral("Das Papierformat ist nicht auf Hochformat eingestellt!");
}
inline QString NotLandscapeMessage() {
  return QStringLiteral("Das Papierformat ist nicht auf Querformat eingestellt!");
}

inline void ShowPrintMessage(const QString &text) {
  runtime::ShowMessageBox(QStringLiteral("Drucken"), text);
}

} // namespace sheets
