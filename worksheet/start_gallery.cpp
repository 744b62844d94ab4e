#include "worksheet/start_gallery.h"

#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/paths.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/personal_data.h"
#include "shell/tool_tips.h"
#include "worksheet/assignment_paths.h"
#include "worksheet/gallery_pictures.h"
#include "worksheet/recent_worksheets.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace worksheet {

namespace {

namespace C = shell::ControlNumbers;
namespace Windows = shell::WindowNumbers;
namespace Images = shell::ImageNumbers;

// How many previews each build disposes of, counted from the first: more than a gallery
// ever shows.
constexpr int kDisposedByTemplateBuild = 51;
constexpr int kDisposedByRecentBuild = 60;
constexpr int kDisposedByEmptyBuild = 50;

// Templates offered by the grade combo's state ("2. Klasse" … "ab 5. Klasse"); a combo
// without a valid selection offers them all.
constexpr int kAllTemplates = static_cast<int>(kTemplatePictures.size());
constexpr int kTemplateCountsByGrade[] = {2, 5, kAllTemplates, kAllTemplates};

// For each preview control of the user's tab, counted from the first, the entry it shows.
std::vector<int> ShownEntries;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ExamplesFolder() {
  return runtime::GetWorkingFolder() + Text(kExamplesFolderName) + u'/';
}

// The file behind a preview: the picture's folder and name with another extension.
QString FileBeside(const QString &picture, const QString &extension) {
  return AssignmentFile(runtime::GetPathFolderPart(picture), runtime::GetPathFileStem(picture), extension);
}

// The pictures of the previews disposed by the build under way, kept until the new previews
// have loaded: a new picture then replaces the old under its number and reuses its memory.
std::vector<int> StalePictures;

void DisposePreviews(int count) {
  for (int control = C::FirstDynamicControl; control < C::FirstDynamicControl + count; ++control) {
    if (runtime::IsControlValid(control)) {
      runtime::DisposeControl(control);
      StalePictures.push_back(control);
    }
  }
  shell::Globals.NextDynamicControl = C::FirstDynamicControl;
}

// Disposes the old pictures no new preview has replaced.
void DisposeStalePictures() {
  for (const int picture : StalePictures) {
    if (picture >= shell::Globals.NextDynamicControl) {
      runtime::DisposeImage(picture);
    }
  }
  StalePictures.clear();
}

// Places the previews row by row: the loaded picture under NextDynamicControl becomes the
// next control, a new row (after the first) sets the scroll area's inner height.
class PreviewRows {
public:
  void Place() {
    if (column_ == kPreviewsPerRow) {
      ++row_;
      column_ = 0;
      x_ = 0;
      runtime::SetControlAttribute(C::GalleryArea, runtime::ScrollAreaInnerHeight,
                                   kPreviewPitch * row_ + kGalleryInnerHeightBase);
    }
    x_ = AddPreviewImageControl(row_, x_);
    ++column_;
  }

private:
  int row_ = 0;
  int column_ = 0;
  int x_ = 0;
};

// The preview placed last is ready: its worksheet, its tool tip, enabled; the next number.
void FinishPreview(const QString &worksheet, const QString &title, const QString &text, int icon) {
  auto &g = shell::Globals;
  shell::SetGalleryPath(g.NextDynamicControl, worksheet);
  shell::SetToolTipText(Windows::Main, g.NextDynamicControl, text, title, icon);
  runtime::SetControlDisabled(g.NextDynamicControl, false);
  ++g.NextDynamicControl;
}

int TemplateCount() {
  const auto grade = runtime::GetControlState(C::GradeCombo);
  if (grade < 0 || grade >= static_cast<qint64>(std::size(kTemplateCountsByGrade))) {
    return kAllTemplates;
  }
  return kTemplateCountsByGrade[grade];
}

// Tabs 0 and 2: the pictures listed in ExamplePaths, each with the tool tip of its row.
void BuildPictureGallery(int tab) {
  int count = 0;
  if (tab == GalleryTabs::Templates) {
    ListTemplatePictures();
    count = TemplateCount();
  } else {
    ListExamplePictures();
    count = static_cast<int>(kExamplePictures.size());
  }
  DisposePreviews(kDisposedByTemplateBuild);
  runtime::SetWindowDisabled(Windows::Main, true);
  PreviewRows rows;
  for (int i = 1; i <= count; ++i) {
    const QString picture = shell::TableEntry(shell::ExamplePaths, i);
    if (runtime::LoadImageFile(shell::Globals.NextDynamicControl, picture) == 0) {
      continue;
    }
    rows.Place();
    const QString worksheet = FileBeside(picture, DistributionExtension);
    if (tab == GalleryTabs::Templates) {
      const TemplatePicture &row = kTemplatePictures[static_cast<std::size_t>(i - 1)];
      FinishPreview(worksheet, Text(row.Title), Text(row.Text), Images::SheetIcon);
    } else {
      FinishPreview(worksheet, Text(kExampleToolTipTitle), QStringLiteral("[") + worksheet + u']',
                    Images::SheetIcon);
    }
  }
  DisposeStalePictures();
  runtime::SetWindowDisabled(Windows::Main, false);
  runtime::SetControlHidden(C::GalleryArea, false);
}

// The window lays the splitter's panes out anew when its position moves and comes back.
void LayOutSplitterPanes() {
  if (!runtime::IsControlValid(C::Splitter)) {
    return;
  }
  const qint64 position = runtime::GetControlState(C::Splitter);
  runtime::SetControlState(C::Splitter, position + 1);
  runtime::SetControlState(C::Splitter, position);
}

} // namespace

void ListTemplatePictures() {
  const QString folder = ExamplesFolder();
  int index = 1;
  for (const TemplatePicture &row : kTemplatePictures) {
    shell::SetTableEntry(shell::ExamplePaths, index++, folder + Text(row.File));
  }
}

void ListExamplePictures() {
  const QString folder = ExamplesFolder();
  int index = 1;
  for (const std::string_view file : kExamplePictures) {
    shell::SetTableEntry(shell::ExamplePaths, index++, folder + Text(file));
  }
}

// The list of the user's worksheets reaches the personal data file whenever it changes, so
// that an end of the program that no way out sees (a crash, a kill) loses none of it.
template <typename Change> void ChangeMyWorksheets(Change change) {
  const std::vector<QString> before = shell::MyWorksheetPaths;
  const std::int32_t count = shell::MyWorksheetCount;
  change(shell::MyWorksheetPaths, shell::MyWorksheetCount);
  if (shell::MyWorksheetPaths != before || shell::MyWorksheetCount != count) {
    shell::SavePersonalData();
  }
}

int AddPreviewImageControl(int row, int x) {
  const int control = shell::Globals.NextDynamicControl;
  runtime::BeginChildControls(C::GalleryArea);
  runtime::CreateImageControl(control, x + kPreviewLeft, kPreviewPitch * row + kPreviewTop, kPreviewSide,
                              kPreviewSide, control);
  runtime::EndChildControls();
  shell::SetGalleryPath(control, QString()); // grows the table before the number is used
  return x + kPreviewPitch;
}

void BuildRecentWorksheetPreviews() {
  const auto &paths = shell::MyWorksheetPaths;
  const int count = shell::MyWorksheetCount;
  ShownEntries.clear();
  if (count <= 0) {
    DisposePreviews(kDisposedByEmptyBuild);
    DisposeStalePictures();
    return;
  }
  DisposePreviews(kDisposedByRecentBuild);
  runtime::SetWindowDisabled(Windows::Main, true);
  PreviewRows rows;
  for (int entry = 1; entry <= std::min(count, kShownRecentWorksheets); ++entry) {
    const QString preview = shell::TableEntry(paths, entry);
    if (preview.isEmpty()) {
      continue;
    }
    if (runtime::LoadImageFile(shell::Globals.NextDynamicControl, preview) == 0) {
      ChangeMyWorksheets([entry](std::vector<QString> &list, std::int32_t &) {
        shell::SetTableEntry(list, entry, QString());
      });
      continue;
    }
    rows.Place();
    ShownEntries.push_back(entry);
    const QString worksheet = FileBeside(preview, WorksheetExtension);
    FinishPreview(worksheet, QStringLiteral("Arbeitsblatt"), QStringLiteral("[") + worksheet + u']',
                  Images::Portrait);
  }
  DisposeStalePictures();
  runtime::SetWindowDisabled(Windows::Main, false);
  runtime::SetControlHidden(C::GalleryArea, false);
  if (count >= kMaxRecentWorksheets) {
    runtime::ShowMessageBox(QStringLiteral("Vorschau ist voll"),
                            QStringLiteral("Bitte nicht mehr benötigte Vorschaubilder löschen!"));
  }
}

void BuildStartGallery(int tab) {
  if (tab == GalleryTabs::MyWorksheets) {
    BuildRecentWorksheetPreviews();
  } else if (tab == GalleryTabs::Templates || tab == GalleryTabs::Examples) {
    BuildPictureGallery(tab);
  }
  // Each tab opens at its start, where its first (for the user's tab: its newest) preview is;
  // the scroll another tab left would hide it.
  if (runtime::IsControlValid(C::GalleryArea)) {
    runtime::SetControlAttribute(C::GalleryArea, runtime::ScrollAreaX, 0);
    runtime::SetControlAttribute(C::GalleryArea, runtime::ScrollAreaY, 0);
  }
  // The tab above the gallery names what it shows, whoever asked for the build.
  if (runtime::IsControlValid(C::StartTabs)) {
    runtime::SetControlState(C::StartTabs, tab);
  }
  LayOutSplitterPanes();
}

void RemoveRecentFileEntry(int control, int tab) {
  const int shown = control - C::FirstDynamicControl;
  if (shown >= 0 && shown < static_cast<int>(ShownEntries.size()) &&
      control < shell::Globals.NextDynamicControl) {
    ChangeMyWorksheets([entry = ShownEntries[static_cast<std::size_t>(shown)]](std::vector<QString> &list,
                                                                               std::int32_t &count) {
      TakeOutRecentWorksheet(list, count, entry);
    });
  }
  BuildStartGallery(tab);
}

QString WorksheetPreviewPath(const QString &worksheetPath) {
  const QString name = runtime::MakeSafeFileName(runtime::GetPathFileStem(worksheetPath));
  if (name.isEmpty()) {
    return {};
  }
  return AssignmentFile(runtime::GetPathFolderPart(worksheetPath), name, PreviewExtension);
}

void SaveWorksheetThumbnail() {
  const auto &g = shell::Globals;
  const QString preview = WorksheetPreviewPath(g.WorksheetPath);
  const QImage *board = runtime::CanvasPictureUpToDate(C::BoardCanvas);
  if (preview.isEmpty() || board == nullptr) {
    return;
  }
  const int picture = Images::BoardCopy;
  const int width = static_cast<int>(std::lround(g.SheetWidth));
  const int height = static_cast<int>(std::lround(g.SheetHeight));
  if (runtime::MakeImage(picture, width, height, runtime::kImageDepth32) == 0) {
    return;
  }
  if (!runtime::BeginDrawing(runtime::GetImageDrawTarget(picture))) {
    runtime::DisposeImage(picture);
    return;
  }
  const int corner = -static_cast<int>(std::lround(g.SheetBorder / 2));
  runtime::DrawImageAt(board, corner, corner);
  runtime::EndDrawing();
  if (g.SheetHeight < g.SheetWidth) {
    runtime::ScaleImage(picture, kPreviewSide, kPreviewShortSide);
  } else {
    runtime::ScaleImage(picture, kPreviewShortSide, kPreviewSide);
  }
  runtime::SaveImageFile(picture, preview, runtime::ImageFormatPng);
  runtime::DisposeImage(picture);
  ChangeMyWorksheets([&preview](std::vector<QString> &list, std::int32_t &count) {
    PutRecentWorksheetFirst(list, count, preview);
  });
}

void ForgetMyWorksheetPreview(const QString &preview) {
  ChangeMyWorksheets([&preview](std::vector<QString> &list, std::int32_t &) {
    std::ranges::replace(list, preview, QString());
  });
}

} // namespace worksheet
