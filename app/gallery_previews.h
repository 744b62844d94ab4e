#pragma once
// The previews of the start gallery: a double click opens the worksheet a preview shows, a
// right click on one of the user's own worksheets offers to take it off the list.
#include <QString>
#include <cstdint>
#include <functional>

namespace shell::program {

// Handles the control event of the gallery preview `control` (left double click or right
// click; other event types do nothing).
void HandleGalleryPreview(int control, int eventType);

// The procedures a preview starts. An empty entry is the program's own procedure; tests
// install recording doubles.
struct GalleryPreviewProcedures {
  std::function<bool(std::uint8_t mode, const QString &path)> OpenWorksheet;
  std::function<void(int mode)> BuildHiddenAssignmentEditor;
  std::function<void()> ApplyAssignmentData;
  std::function<void()> NewThreeViewSheetPortrait;
  std::function<void()> NewThreeViewSheetLandscape;
  std::function<void(int control, int mode)> RemoveRecentFileEntry;
};
void InstallGalleryPreviewProcedures(GalleryPreviewProcedures procedures);

// The file name of a gallery path: what follows its last "/" or "\".
QString GalleryFileName(const QString &path);

} // namespace shell::program
