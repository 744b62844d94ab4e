#pragma once
// The selection of objects on the board: choosing the copies (all of the page, or those a
// dragged rectangle holds), the magenta frame around them, and the two commits of
// "Übernehmen", the pasted copies and the repositioned objects; the deletion of the selection.
#include "board/tools/selection/selection_frame_geometry.h"
#include "shell/drawing_object.h"
#include "shell/object_lists.h"

#include <functional>
#include <vector>

namespace board {

// The frame and its measures as the program's globals hold them (SelectionBoxLeft ...
// Bottom in canvas pixels; the sheet, cell and zoom of the board).
SelectionExtent CurrentSelectionFrame();
SelectionMeasures CurrentSelectionMeasures();

// Empties SelectionList and copies into it, in list order, every selectable record of the
// current page and layer that `takes` accepts; then everything but "Einfügen" is enabled
// and the frame shown.
void SelectObjects(const std::function<bool(const shell::DrawingObject &)> &takes);
// Selects the objects whose first point lies in FreeSelectionRect.
void SelectObjectsInRectangle();

// Redraws the board quickly, puts the frame around SelectionList, draws it and enters the
// selection frame's working mode.
void ShowSelectionFrame();

// The selection frame on the target the caller opened: a magenta column every nine pixels
// and the outline. An empty frame draws nothing.
void DrawSelectionFrame(const SelectionExtent &frame);
// The paste preview's hatch on the target the caller opened: magenta rows and columns every
// three pixels and the outline.
void HatchSelectionFrame(const SelectionExtent &frame);
// The paste preview's hatch of the current frame on the board canvas.
void HatchSelectionFrameOnBoard();

// The records a paste makes of the copies, in order: new ids from LastObjectId on, each
// member under its own head's new id (0 when its head was not selected), on the current page
// and layer with the current document type.
std::vector<shell::DrawingObject> MakePastedRecords(const shell::ObjectRecordList &copies);

// Writes the repositioned content to the page.
void CommitRepositionedSelection();
// Writes the pasted objects to the page.
void CommitPastedSelection();
// Deletes the selected objects from the current page as one undo step ("Löschen"); their
// copies stay in SelectionList.
void DeleteSelectedObjects();

} // namespace board
