#pragma once
// The records of a board text box and the frame it is reopened in: pure functions on plain
// values.
#include "shell/drawing_object.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace board {

// A text box as the tool holds it when "Übernehmen" is pressed.
struct TextBoxEntry {
  float X = 0; // the frame on the canvas, in pixels
  float Y = 0;
  float Width = 0;
  float Height = 0;
  int ZoomFactor = 1; // 1, 2 or 4 at zoom levels 5, 10 and 20
  QString FontName;
  int FontSize = 0;  // points at the current zoom
  int FontStyle = 0; // TextStyleFlags
  int Rotation = 0;  // whole degrees, counter-clockwise
  shell::Colour32 Colour = 0;
  QStringList Lines; // the editor's lines, in order
};

// The head and one record per line, in that order, kind 27. `blank` is the head's record
// as NewObjectRecord made it (id, page, layer and page codes); the lines take the ids after
// it. Sizes are stored at zoom level 5, the colour opaque.
std::vector<shell::DrawingObject> MakeTextBoxRecords(const TextBoxEntry &entry,
                                                     const shell::DrawingObject &blank);

// Where a stored text box is reopened: its frame on the canvas, half a cell taller than
// stored so that the last line has room, and its font size at the zoom (at least the smallest
// a text box is drawn with).
struct ReopenedTextBox {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
  int FontSize = 0;
  int FontStyle = 0;
};
ReopenedTextBox ReopenedTextBoxFrame(const shell::DrawingObject &head, int zoomFactor, float cellPixels);

} // namespace board
