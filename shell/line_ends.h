#pragma once
// Cursor moves in texts typed onto the board, whose lines end in CR or LF.
#include <QString>

namespace shell {

// Positions count characters from 1. Returns the position of the first CR or LF after
// `position` (the character at `position` itself is not examined, so a cursor on a line
// end moves on to the next one), the text length when none follows, and `position`
// itself when it lies past the end. Position 0 examines the text from its start.
int FindNextLineEnd(const QString &text, int position);

// The Up key's move: from inside a line to the start of that line, from the start of a
// line to the start of the line before, from the first line to 0. `position` counts the
// characters before the cursor; below 0 it comes back unchanged.
int FindLineBreak(const QString &text, int position);

} // namespace shell
