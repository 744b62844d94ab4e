#include "board/instruments/sprite_dump.h"

#include "runtime/core/text.h"
#include "runtime/scenario.h"

namespace board {

QString DumpSprites(const shell::BoardSpriteList &list) {
  QString text;
  for (const shell::BoardSprite &s : list) {
    text += QStringLiteral("Name=%1 X=%2 Y=%3 Width=%4 Height=%5 HomeX=%6 HomeY=%7\n")
                .arg(s.Name, runtime::FormatFloat(s.X), runtime::FormatFloat(s.Y), runtime::FormatFloat(s.Width),
                     runtime::FormatFloat(s.Height), runtime::FormatFloat(s.HomeX), runtime::FormatFloat(s.HomeY));
  }
  return text;
}

void RegisterSpriteDump() {
  runtime::RegisterScenarioDump(QStringLiteral("sprites"), [] { return DumpSprites(shell::BoardSprites); });
}

} // namespace board
