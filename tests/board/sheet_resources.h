#pragma once
// What the main window makes at start-up and the sheet painters read, for the board tests that
// draw whole sheets: the view marks' font, the arrows of the three-view sheets and the fields
// of the title block, filled in as a teacher would.
#include <QString>

namespace boardtest {

// A file of the staged program folder.
QString ProgramFile(const char *relative);

// Makes the view marks' font and loads the arrows of the three-view sheets; a picture that
// cannot be loaded fails the calling test.
void MakeSheetStartUpResources();

// Makes the controls the title block reads, filled in.
void MakeTitleBlockFields();

} // namespace boardtest
