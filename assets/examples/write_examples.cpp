// The asset generator of the start gallery: writes the templates' and examples' worksheets
// (distribution copies, ".smv") with the worksheet writer and their preview pictures,
// rendered off screen by the board renderer and scaled as a closing worksheet's preview is,
// into <program folder>/Beispiele.
#include "assets/examples/example_sheets.h"
#include "board/render/board_redraw.h"
#include "board/zoom.h"
#include "format/worksheet_format.h"
#include "runtime/canvas_backing.h"
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/list.h"
#include "runtime/core/textfile.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/data_model.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/program_procedures.h"
#include "worksheet/assignment_paths.h"
#include "worksheet/cover_page.h"
#include "worksheet/gallery_pictures.h"
#include "worksheet/script_layout.h"
#include "worksheet/start_gallery.h"
#include "worksheet/worksheet_data.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <utility>

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;

constexpr int kArguments = 2;
constexpr int kWindowWidth = 400;
constexpr int kWindowHeight = 300;
constexpr int kComboEntries = 12;
constexpr int kZoomLevel = 5;
constexpr int kScaleIndex = 0; // "M 1:1"
constexpr int kUnitIndex = 2;  // "mm"
const QString kDate = QStringLiteral("01.09.2026");
const QString kOwner = QStringLiteral("Brettolo");

void Say(const QString &text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// The board as the program has it: the canvas and the combos the renderer reads.
void BuildBoard() {
  shell::ResetDataModel();
  runtime::OpenAppWindow(shell::WindowNumbers::Main, 0, 0, kWindowWidth, kWindowHeight,
                         QStringLiteral("Brettolo"));
  runtime::UseWindowForControls(shell::WindowNumbers::Main);
  runtime::CreateCanvasControl(C::BoardCanvas, 0, 0, kWindowWidth, kWindowHeight);
  for (const int combo : {C::GradeCombo, C::ScaleCombo}) {
    runtime::CreateComboBoxControl(combo, 0, 0, kWindowWidth, kWindowHeight);
    for (int entry = 0; entry < kComboEntries; ++entry) {
      runtime::AddControlItem(combo, entry, QString::number(entry));
    }
  }
  runtime::SetControlState(C::GradeCombo, 3); // "ab 5. Klasse"
  runtime::SetControlState(C::ScaleCombo, kScaleIndex);
  // The title field of the assignment data, which a script's cover page shows.
  runtime::CreateTextFieldControl(C::AssignmentTitle, 0, 0, kWindowWidth, kWindowHeight, QString());
  runtime::SetControlHidden(C::AssignmentTitle, true);
}

void Append(shell::DrawingObject record, const assets::ExampleSheet &sheet) {
  record.Id = shell::TakeNextObjectId();
  record.Page = 1;
  record.PageDocType = static_cast<std::uint8_t>(sheet.DocumentType);
  record.PagePaperStyle = static_cast<std::uint8_t>(sheet.PaperStyle);
  record.PageRulingClass = static_cast<std::uint8_t>(sheet.RulingClass);
  shell::AppendObjectWithoutUndo(record);
}

shell::DrawingObject SetupRecord(std::uint8_t kind, const QString &text) {
  shell::DrawingObject record;
  record.Kind = kind;
  record.Text = text;
  return record;
}

// Page 1 with its set-up records (title, date, scale, unit) and the drawing.
void FillObjectList(const assets::ExampleSheet &sheet) {
  shell::EmptyAllObjectLists();
  Append(SetupRecord(K::SheetSetupTitle, sheet.Title), sheet);
  Append(SetupRecord(K::SheetSetupDate, kDate), sheet);
  Append(SetupRecord(K::SheetSetupScale, QString::number(kScaleIndex)), sheet);
  shell::DrawingObject unit = SetupRecord(K::SheetSetupUnit, QString::number(kUnitIndex));
  unit.X2 = 1; // the "mm" option
  Append(unit, sheet);
  for (const shell::DrawingObject &object : sheet.Drawing) {
    Append(object, sheet);
  }
}

// Renders page 1 and writes the preview beside the worksheet's path.
void RenderPreview(const assets::ExampleSheet &sheet, const QString &worksheetPath) {
  auto &g = shell::Globals;
  g.CurrentPage = 1;
  g.PageCount = 1;
  g.LayerView = -1;
  g.WorkMode = shell::WorkModeCodes::Idle;
  g.DocumentType = sheet.DocumentType;
  g.PaperStyle = sheet.PaperStyle;
  g.RulingClass = sheet.RulingClass;
  g.ZoomLevel = static_cast<float>(kZoomLevel);
  board::ApplyZoomLevel(kZoomLevel);
  g.ViewDividerX = assets::StoredX(sheet.ViewDivider.X);
  g.ViewDividerY = assets::StoredY(sheet.ViewDivider.Y);
  runtime::EmptyList(shell::BoardSprites); // no instrument lies on a preview
  runtime::CanvasBackingImage(C::BoardCanvas)->fill(Qt::white);
  g.QuickRedraw = 0;
  board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  if (sheet.DocumentType == shell::DocumentTypeCodes::Script) {
    // A script's preview is its cover page, as the closing of a script leaves it.
    runtime::SetControlText(C::AssignmentTitle, sheet.Title);
    worksheet::RenderCoverPage(worksheet::kCoverForPreview);
  }
  g.WorksheetPath = worksheetPath;
  worksheet::SaveWorksheetThumbnail();
}

// The distribution copy: header, assignment line and the object lines.
bool WriteWorksheet(const assets::ExampleSheet &sheet, const QString &path) {
  if (runtime::OpenFileForWriting(worksheet::WorksheetFileNumber, path) == 0) {
    return false;
  }
  worksheet::WorksheetHeader header;
  header.Version = shell::Globals.VersionText;
  header.Date = kDate;
  header.Distribution = true;
  header.Title = sheet.Title;
  header.DocumentType = sheet.DocumentType;
  header.Owner = kOwner;
  bool written = runtime::WriteTextLine(worksheet::WorksheetFileNumber, worksheet::FormatHeaderLine(header));
  written = runtime::WriteTextLine(worksheet::WorksheetFileNumber, worksheet::FormatInfoLine({})) && written;
  for (const shell::DrawingObject &record : shell::ObjectList) {
    written = runtime::WriteTextLine(worksheet::WorksheetFileNumber,
                                     worksheet::FormatObjectLine(worksheet::ToStoredObject(record))) &&
              written;
  }
  return runtime::CloseOpenedFile(worksheet::WorksheetFileNumber) && written;
}

bool Generate(const assets::ExampleSheet &sheet, const QString &folder) {
  const QString worksheetPath =
      worksheet::AssignmentFile(folder, sheet.Stem, worksheet::DistributionExtension);
  const QString picture = worksheet::AssignmentFile(folder, sheet.Stem, worksheet::PreviewExtension);
  FillObjectList(sheet);
  QFile::remove(picture);
  RenderPreview(sheet, worksheetPath);
  if (!QFileInfo::exists(picture)) {
    Say(QStringLiteral("the preview %1 was not written").arg(picture));
    return false;
  }
  if (sheet.WritesWorksheet && !WriteWorksheet(sheet, worksheetPath)) {
    Say(QStringLiteral("the worksheet %1 was not written").arg(worksheetPath));
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir runtimeFolder;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
  }
  QApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != kArguments) {
    Say(QStringLiteral("usage: write_examples PROGRAM_FOLDER"));
    return 2;
  }
  const QString folder =
      arguments[1] + u'/' +
      QString::fromUtf8(worksheet::kExamplesFolderName.data(), worksheet::kExamplesFolderName.size()) + u'/';
  if (!QDir().mkpath(folder)) {
    Say(QStringLiteral("cannot make %1").arg(folder));
    return 1;
  }
  // The zoom lays out a script's pages through the procedure the program installs at its
  // start; the generator installs the one it reaches.
  shell::ProgramProcedures procedures;
  procedures.LayoutScriptPages = &worksheet::LayoutScriptPages;
  shell::InstallProgramProcedures(std::move(procedures));
  BuildBoard();
  bool all = true;
  for (const auto &sheets : {assets::TemplateSheets(), assets::ExampleSheets()}) {
    for (const assets::ExampleSheet &sheet : sheets) {
      all = Generate(sheet, folder) && all;
    }
  }
  runtime::CloseAppWindow(shell::WindowNumbers::Main);
  return all ? 0 : 1;
}
