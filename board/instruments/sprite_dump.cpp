/*
 * Formats the board's sprites as text lines for the scenario runner, with floats cut to eight
 * significant digits.
 */
#include "board/instruments/sprite_dump.h"

#include "runtime/scenario.h"

namespace board {

namespace {

constexpr int kDigits = 8; // enough to tell 15 from 14.999999

QString Number(float value) {
  return QString::number(static_cast<double>(value), 'g', kDigits);
}

} // namespace

QString DumpSprites(const shell::BoardSpriteList &list) {
  QString text;
  for (const shell::BoardSprite &s : list) {
    // One arg call fills all the places at once, so a name containing %2 stays as it is.
    text += QStringLiteral("Name=%1 X=%2 Y=%3 Width=%4 Height=%5 HomeX=%6 HomeY=%7\n")
                .arg(s.Name, Number(s.X), Number(s.Y), Number(s.Width), Number(s.Height), Number(s.HomeX),
                     Number(s.HomeY));
  }
  return text;
}

void RegisterSpriteDump() {
  // The list is read when the dump runs, not at registration.
  runtime::RegisterScenarioDump(QStringLiteral("sprites"), [] { return DumpSprites(shell::BoardSprites); });
}

} // namespace board
