#pragma once
// The board text box: its commit and its reopening from the board.

#include "board/tool_frame/tool_descriptor.h"

#include <QStringList>
#include <cstdint>

namespace board {

// The text box as the board's tools are registered (text_box_tool.cpp): working mode 11,
// its tool button and panel, the frame "Textbox".
extern const ToolDescriptor kTextBoxTool;
// Its drag: the frame stays on the sheet, the editor follows it.
void DragTextBox(const BoardInput &input);
// Its release: the text drawn into the frame again, the editor takes the keyboard.
void ReleaseTextBoxEntry(const BoardInput &input);
// "Übernehmen": the text written to the page, then "N E U" offered.
void CommitTextBoxEntry();

// Reopens the board text box with that head id in the text-box tool: the frame where the
// box stands, the box's font, colour and rotation in the tool and its lines in the editor.
// The box's records stay on the page until a commit replaces them.
void OpenTextboxForEditing(std::int32_t id);

// The object search's find of a text box taken up: its font, colour and rotation loaded for
// the editor, its lines drawn over in the pick colour and marked.
TakeUp TakeUpTextBox(const shell::DrawingObject &head);

// The editor's text in the lines the editor shows: a line it wraps at the frame's width is
// as many lines as it is shown in. The preview draws them and the commit stores them.
QStringList TextBoxEditorLines();

// Writes the editor's text to the page as a text box (a head and one record per line), then
// parks the frame and hides the editor; "N E U" brings both back. An empty editor adds
// nothing and says so.
void CommitTextBoxText();

// Whether the tool in use types into the board's text editor: the text box and the picture
// box. The text popup's copy acts on the editor only then.
bool ToolInUseTypesIntoBoardEditor();

} // namespace board
