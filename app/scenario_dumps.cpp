/*
 * Registers named text dumps of the program's state with the scenario runtime: the drawing
 * objects, the undo and redo items, the status bar and, through the board, the sprites. Each dump
 * written here is a function without captures that reads the live state when it is run and returns
 * it as lines of name=value fields. Field names and their order form the text that a comparison
 * would see, so changing them changes the dump even when the state is the same.
 */
#include "app/scenario_dumps.h"

#include "board/instruments/sprite_dump.h"
#include "runtime/menus.h"
#include "runtime/scenario.h"
#include "runtime/status_bar.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"

#include <QStringList>
#include <utility>

namespace shell::program {

namespace {

// Enough digits that a float reads back as the same value.
constexpr int kFloatDigits = 9;
// The main window's status bar: a picture and a text in its first field, the prompt in its
// second.
constexpr int kStatusFields = 2;

// Nine significant digits can show the rounding of a float: 0.1f is written as 0.100000001.
QString Number(float value) {
  return QString::number(value, 'g', kFloatDigits);
}

// One record becomes one line. The colour is cast to unsigned and padded to eight hex digits, so
// 255 reads 0x000000ff and a negative value shows its bits instead of a minus sign.
QString ObjectLine(const DrawingObject &record) {
  const QStringList fields{
      QStringLiteral("Id=%1").arg(record.Id),
      QStringLiteral("GroupId=%1").arg(record.GroupId),
      QStringLiteral("Kind=%1").arg(record.Kind),
      QStringLiteral("Page=%1").arg(record.Page),
      QStringLiteral("Layer=%1").arg(record.Layer),
      QStringLiteral("X1=") + Number(record.X1),
      QStringLiteral("Y1=") + Number(record.Y1),
      QStringLiteral("X2=") + Number(record.X2),
      QStringLiteral("Y2=") + Number(record.Y2),
      QStringLiteral("X3=") + Number(record.X3),
      QStringLiteral("Y3=") + Number(record.Y3),
      QStringLiteral("X4=") + Number(record.X4),
      QStringLiteral("Y4=") + Number(record.Y4),
      QStringLiteral("IntParam=%1").arg(record.IntParam),
      QStringLiteral("LabelX=") + Number(record.LabelX),
      QStringLiteral("LabelY=") + Number(record.LabelY),
      QStringLiteral("AngleOffset=") + Number(record.AngleOffset),
      QStringLiteral("Colour=0x%1").arg(static_cast<std::uint32_t>(record.Colour), 8, 16, QLatin1Char('0')),
      QStringLiteral("Value=") + Number(record.Value),
      QStringLiteral("Radius=") + Number(record.Radius),
      QStringLiteral("PageDocType=%1").arg(record.PageDocType),
      QStringLiteral("PagePaperStyle=%1").arg(record.PagePaperStyle),
      QStringLiteral("PageRulingClass=%1").arg(record.PageRulingClass),
      QStringLiteral("Suppressed=%1").arg(record.Suppressed),
      QStringLiteral("ViewHidden=%1").arg(record.ViewHidden),
  };
  QString text = record.Text;
  // Backslashes are doubled first; the other way round, the backslash of a newly written \n would
  // be doubled too. A line break in the text thus never splits the record's line.
  text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return fields.join(QLatin1Char(' ')) + QStringLiteral(" Text=\"") + text + QStringLiteral("\"\n");
}

} // namespace

void RegisterProgramScenarioDumps() {
  runtime::RegisterScenarioDump(QStringLiteral("objects"), [] {
    QString dump;
    // Records appear in list order, and an empty list gives an empty dump.
    for (const DrawingObject &record : ObjectList) {
      dump += ObjectLine(record);
    }
    return dump;
  });
  runtime::RegisterScenarioDump(QStringLiteral("history"), [] {
    QString dump;
    for (const auto &[name, item] :
         {std::pair{"undo", ItemNumbers::Undo}, std::pair{"redo", ItemNumbers::Redo}}) {
      // An item the menu does not have counts as disabled, and its state is then not asked for. A
      // menu without Undo therefore gives "undo disabled=1".
      const bool disabled = !runtime::MenuHasItem(MenuNumbers::MainMenu, item) ||
                            runtime::IsMenuItemDisabled(MenuNumbers::MainMenu, item);
      dump += QStringLiteral("%1 disabled=%2\n").arg(QLatin1String(name)).arg(disabled ? 1 : 0);
    }
    return dump;
  });
  // The main window's status bar as the pupil reads it: per field its text and picture.
  runtime::RegisterScenarioDump(QStringLiteral("status"), [] {
    QString dump;
    for (int field = 0; field < kStatusFields; ++field) {
      dump += QStringLiteral("field=%1 text=\"%2\" picture=%3\n")
                  .arg(field)
                  .arg(runtime::GetStatusFieldText(ControlNumbers::StatusBar, field))
                  .arg(runtime::GetStatusFieldImage(ControlNumbers::StatusBar, field));
    }
    return dump;
  });
  board::RegisterSpriteDump();
}

} // namespace shell::program
