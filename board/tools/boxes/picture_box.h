#pragma once
// The picture box: a picture file or the clipboard's picture placed on the page in a
// resizable frame ("Bildbox"), stored with "Übernehmen" as a PNG file in the worksheet's
// picture folder and named by one picture object; a stored picture reopened to be moved or
// resized.
#include "board/tool_frame/tool_descriptor.h"

#include <QString>
#include <cstdint>

namespace board {

// The picture box as the board's tools are registered (picture_box_tool.cpp): working mode
// 60, its tool button and panel, the frame "Bildbox".
extern const ToolDescriptor kPictureBoxTool;
// The frame of a script graphic cut back to the sheet less its borders (and the picture's
// inset), and the editor put under the frame: after each step that moves or sizes it.
void KeepPictureBoxOnPage();
// Its drag: the frame goes anywhere, the editor under it.
void DragPictureBox(const BoardInput &input);
// Its release: the picture scaled into the frame, the editor under it.
void ReleasePictureBoxEntry(const BoardInput &input);
// The quick redraw while it is placed: the picture, then the frame with its edges.
void DrawPictureBoxEntryFeedback(const shell::BoardSpriteList &sprites);

// Starts the picture box with an empty frame of 6 x 4 cells; with the tool already in use
// it only presses its button again.
void StartPictureBoxTool();

// Reopens the picture object with that id in the picture box, at its place and size; the
// object stays out of view until the box is committed or given up.
void EditPictureBox(std::int32_t id);

// Stores the box's picture in the picture folder and adds its object; the picture that
// was reopened goes. Refused with a message when the box holds no picture.
void CommitPictureBox();

// Takes the picture file at `path` into the box and shows it scaled into the frame; false
// (and the box unchanged) when it cannot be read.
bool TakePictureIntoBox(const QString &path);

// The picture folder's file that a picture record's Text names; empty when the name is not
// usable or would lead out of the folder.
QString PictureFolderFile(const QString &text);

// The object search's find of a picture, lifted as the picture box's board item with its
// file loaded; NextCandidate for a member or a picture whose file cannot be loaded.
TakeUp TakeUpPicture(const shell::DrawingObject &found);

} // namespace board
