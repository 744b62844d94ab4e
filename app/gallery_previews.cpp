#include "app/gallery_previews.h"

#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "sheets/three_view_sheets.h"
#include "shell/data_model.h"
#include "worksheet/assignment_window.h"
#include "worksheet/opening.h"
#include "worksheet/start_gallery.h"

#include <algorithm>

namespace shell::program {

namespace {

namespace C = ControlNumbers;

// The tabs of the gallery.
constexpr int kTemplatesTab = 0;
constexpr int kMyWorksheetsTab = 1;
constexpr int kExamplesTab = 2;

// The mode of OpenWorksheet for a worksheet chosen in the gallery.
constexpr std::uint8_t kOpenFromGallery = 2;
// The mode of RemoveRecentFileEntry for a preview of the gallery.
constexpr int kRemoveFromGallery = 1;

// The two gallery templates that start a new three-view assignment instead of opening.
const QString kThreeViewPortrait = QStringLiteral("3SA-Hoch.smv");
const QString kThreeViewLandscape = QStringLiteral("3SA-quer.smv");

GalleryPreviewProcedures &Installed() {
  static GalleryPreviewProcedures procedures;
  return procedures;
}

// The installed procedure, or the program's own.
template <typename Procedure, typename Own> Procedure Use(const Procedure &installed, Own own) {
  return installed ? installed : Procedure(own);
}

QString GalleryPathOf(int control) {
  if (control < 0 || control >= static_cast<int>(GalleryPaths.size())) {
    return {};
  }
  return GalleryPaths[static_cast<std::size_t>(control)];
}

// The new assignment is made at once with the title its window holds: the window is built
// for that, and never shown.
void StartThreeViewAssignment(const std::function<void()> &newSheet) {
  const GalleryPreviewProcedures &p = Installed();
  Globals.AssignmentFileState = 0;
  Use(p.BuildHiddenAssignmentEditor,
      worksheet::BuildHiddenAssignmentEditor)(worksheet::AssignmentEditorModes::NewAssignment);
  Use(p.ApplyAssignmentData, worksheet::ApplyAssignmentData)();
  newSheet();
  Globals.TemplateFlag = 0;
}

void OpenPreview(int control) {
  const auto tab = runtime::GetControlState(C::StartTabs);
  Globals.TemplateFlag = tab == kTemplatesTab || tab == kExamplesTab ? 2 : 0;
  const QString path = GalleryPathOf(control);
  const QString name = GalleryFileName(path);
  if (name == kThreeViewPortrait) {
    StartThreeViewAssignment(Use(Installed().NewThreeViewSheetPortrait, sheets::NewThreeViewSheetPortrait));
  } else if (name == kThreeViewLandscape) {
    StartThreeViewAssignment(Use(Installed().NewThreeViewSheetLandscape, sheets::NewThreeViewSheetLandscape));
  } else {
    Use(Installed().OpenWorksheet, worksheet::OpenWorksheet)(kOpenFromGallery, path);
  }
  runtime::SetControlHidden(C::Splitter, false);
}

void OfferRemoval(int control) {
  if (runtime::GetControlState(C::StartTabs) != kMyWorksheetsTab) {
    return;
  }
  if (runtime::ShowMessageBox(QStringLiteral("Entfernen"),
                              QStringLiteral("Soll das Vorschaubild entfernt werden?"),
                              runtime::MessageYesNo | runtime::MessageIconQuestion) == runtime::ResultYes) {
    Use(Installed().RemoveRecentFileEntry, worksheet::RemoveRecentFileEntry)(control, kRemoveFromGallery);
  }
}

} // namespace

void InstallGalleryPreviewProcedures(GalleryPreviewProcedures procedures) {
  Installed() = std::move(procedures);
}

QString GalleryFileName(const QString &path) {
  const auto cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(cut + 1);
}

void HandleGalleryPreview(int control, int eventType) {
  if (eventType == EventTypes::LeftDoubleClick) {
    OpenPreview(control);
  } else if (eventType == EventTypes::RightClick) {
    OfferRemoval(control);
  }
}

} // namespace shell::program
