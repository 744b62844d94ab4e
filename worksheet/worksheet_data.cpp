#include "worksheet/worksheet_data.h"

#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/core/list.h"
#include "runtime/core/system.h"
#include "runtime/core/text.h"
#include "runtime/core/textfile.h"
#include "sheets/page_setup.h"
#include "sheets/three_view_window.h"
#include "shell/data_model.h"

#include <algorithm>

namespace worksheet {

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

constexpr int kFirstObjectLine = 3;
constexpr int kLegacyFirstObjectLine = 4;
constexpr int kSetupPage = 1;
constexpr int kUnitNotGiven = 3; // "k.A." of the unit combo
// Legacy guide lines move down or right by the height of the old title strip, in mm.
constexpr float kLegacyGuideShiftMillimetres = 36;
constexpr float kMillimetresPerCell = 5;

const QString kWrongFormatTitle = QStringLiteral("Fehler");
const QString kWrongFormatText = QStringLiteral("falsches Dateiformat");

QString Text(int control) {
  return runtime::GetControlText(control);
}

void SetText(int control, const QString &text) {
  runtime::SetControlText(control, text);
}

void SetRoundedText(int control, float value) {
  SetText(control, runtime::FormatInteger(runtime::RoundToInteger(value)));
}

// Counts as the program does: page and layer numbers are signed 8-bit values.
std::int32_t AsSignedByte(std::int32_t value) {
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu));
}

// The info editor's lines. A final empty line (after a last line break) is not a line of
// the text, so loading and saving never add one.
QStringList InfoEditorLines() {
  QStringList lines;
  const int count = runtime::CountControlItems(C::AssignmentInfoEditor);
  for (int i = 0; i < count; ++i) {
    lines.append(runtime::GetControlItemText(C::AssignmentInfoEditor, i));
  }
  if (!lines.isEmpty() && lines.back().isEmpty()) {
    lines.removeLast();
  }
  return lines;
}

void ApplyHeader(const WorksheetHeader &header) {
  Globals.DocumentType = header.DocumentType;
  if (Globals.TemplateFlag != 0) {
    return; // a template gives its document type and its objects only
  }
  SetText(C::AssignmentName, header.Name);
  SetText(C::AssignmentTitle, header.Title);
  Globals.LoadedTitle = header.Title;
  Globals.OwnerName = header.Owner.isEmpty() ? Text(C::AssignmentName) : header.Owner;
  SetText(C::AssignmentDate, header.Date);
}

void ApplyAssignmentInfo(const AssignmentInfo &info) {
  SetText(C::AssignmentInfoEditor, info.InfoLines.join(u'\n'));
  SetText(C::FirstValue, info.FirstValue);
  SetText(C::SecondValue, info.SecondValue);
  SetText(C::FirstCaption, info.FirstCaption);
  SetText(C::SecondCaption, info.SecondCaption);
}

void NoteObjectId(const shell::DrawingObject &record) {
  Globals.LoadedMaxObjectId = record.Id;
  Globals.LastObjectId = std::max(Globals.LastObjectId, record.Id);
}

// The page-1 records give the codes and the set-up of the first page; the counts end as
// the highest page read and the highest layer of page 1.
void TakeObject(const shell::DrawingObject &record) {
  NoteObjectId(record);
  if (record.Page == kSetupPage) {
    Globals.DocumentType = record.PageDocType;
    Globals.PaperStyle = record.PagePaperStyle;
    Globals.RulingClass = record.PageRulingClass;
    RestorePageSetupRecord(record, true);
    Globals.LayerCount = std::max(Globals.LayerCount, AsSignedByte(record.Layer));
  }
  Globals.PageCount = std::max(Globals.PageCount, AsSignedByte(record.Page));
}

void ReadCurrentFormat(const QString &firstLine) {
  const WorksheetHeader header = ParseHeaderLine(firstLine);
  ApplyHeader(header);
  const bool takesObjects = header.DocumentType > 0;
  for (int number = 2; !runtime::IsEndOfFile(WorksheetFileNumber); ++number) {
    const QString line = runtime::ReadTextLine(WorksheetFileNumber);
    if (number < kFirstObjectLine) {
      if (Globals.TemplateFlag == 0) {
        ApplyAssignmentInfo(ParseInfoLine(line));
      }
    } else if (takesObjects) {
      shell::DrawingObject *record = runtime::AddElementAfterCurrent(shell::ObjectList);
      ParseObjectLine(line, *record);
      TakeObject(*record);
    }
  }
}

// ---- The semicolon format ------------------------------------------------------------

QStringView LegacyField(QStringView line, int index) {
  return LineField(line, index, LegacyFieldSeparator);
}

void ReadLegacyHeader(QStringView line) {
  SetText(C::AssignmentDate, LegacyField(line, 2).toString());
  SetText(C::AssignmentName, LegacyField(line, 3).toString());
  Globals.DocumentType = ReadIntegerField(LegacyField(line, 5));
  const QString owner = LegacyField(line, 7).toString();
  Globals.OwnerName = owner == u"0" ? Text(C::AssignmentName) : owner;
  Globals.PaperStyle = ReadIntegerField(LegacyField(line, 8));
  runtime::ShowMessageBox(QStringLiteral("Altes Dateiformat"),
                          QStringLiteral("Dateiformat wird umgeschrieben"));
}

struct UnitChoice {
  int Option;
  int ComboIndex;
  const char16_t *Text;
};
constexpr UnitChoice kUnitChoices[] = {
    {C::UnitMetre, 0, u"m"}, {C::UnitCentimetre, 1, u"cm"}, {C::UnitMillimetre, 2, u"mm"}};

void ReadLegacySheetSetup(QStringView line) {
  sheets::OpenThreeViewSetupWindow();
  std::array<bool, std::size(kUnitChoices)> set{};
  for (std::size_t i = 0; i < set.size(); ++i) {
    set[i] = ReadIntegerField(LegacyField(line, static_cast<int>(i) + 1)) != 0;
    runtime::SetControlState(kUnitChoices[i].Option, set[i] ? 1 : 0);
  }
  SetText(C::BodyLength, LegacyField(line, 4).toString());
  SetText(C::BodyWidth, LegacyField(line, 5).toString());
  SetText(C::BodyHeight, LegacyField(line, 6).toString());
  runtime::SetControlState(C::ScaleCombo, ReadIntegerField(LegacyField(line, 7)));
  SetText(C::ScaleUnitLabel, Text(C::ScaleCombo) + QStringLiteral(" in mm"));
  Globals.ViewDividerY = ReadFloatField(LegacyField(line, 8));
  Globals.ViewDividerX = ReadFloatField(LegacyField(line, 9));
  Globals.MitreLineExtent = ReadFloatField(LegacyField(line, 10));
  int unit = kUnitNotGiven;
  for (std::size_t i = 0; i < set.size(); ++i) {
    if (set[i]) {
      unit = kUnitChoices[i].ComboIndex;
      Globals.UnitText = QString::fromUtf16(kUnitChoices[i].Text);
    }
  }
  runtime::SetControlState(C::UnitCombo, unit);
}

void ReadLegacyAssignment(QStringView line) {
  const QString title = LegacyField(line, 1).toString();
  SetText(C::AssignmentTitle, title);
  SetText(C::SheetTitle, title);
  SetText(C::FirstValue, LegacyField(line, 2).toString());
  SetText(C::SecondValue, LegacyField(line, 3).toString());
  SetText(C::AssignmentDate, LegacyField(line, 4).toString());
  Globals.TaskNumber = ReadIntegerField(LegacyField(line, 6));
  const QString firstCaption = LegacyField(line, 7).toString();
  const QString secondCaption = LegacyField(line, 8).toString();
  SetText(C::FirstCaption, firstCaption.isEmpty() ? QStringLiteral("Schule") : firstCaption);
  SetText(C::SecondCaption, secondCaption.isEmpty() ? QStringLiteral("Klasse") : secondCaption);
}

// The old worksheet had one page and its own title strip: every record goes to page 1
// with the page's codes, and full-page guide lines move past the strip.
void ConvertLegacyRecords() {
  sheets::StorePageSheetSettings(0);
  const float millimetre = Globals.CellPixels / kMillimetresPerCell;
  const float shift = millimetre * kLegacyGuideShiftMillimetres;
  for (shell::DrawingObject &record : shell::ObjectList) {
    record.Page = kSetupPage;
    record.PageDocType = static_cast<std::uint8_t>(Globals.DocumentType);
    record.PagePaperStyle = static_cast<std::uint8_t>(Globals.PaperStyle);
    if (record.Kind == shell::ObjectKindCodes::HorizontalGuideLine) {
      record.X2 += shift + Globals.SheetBorder;
    } else if (record.Kind == shell::ObjectKindCodes::VerticalGuideLine) {
      record.Y2 += shift;
    }
  }
  Globals.CurrentPage = kSetupPage;
}

void ReadLegacySemicolonFormat(const QString &firstLine) {
  ReadLegacyHeader(firstLine);
  for (int number = 2; !runtime::IsEndOfFile(WorksheetFileNumber); ++number) {
    const QString line = runtime::ReadTextLine(WorksheetFileNumber);
    if (number == 2) {
      ReadLegacySheetSetup(line);
    } else if (number < kLegacyFirstObjectLine) {
      ReadLegacyAssignment(line);
    } else {
      shell::DrawingObject *record = runtime::AddElementAfterCurrent(shell::ObjectList);
      ParseLegacyObjectLine(line, *record);
      NoteObjectId(*record);
    }
  }
  ConvertLegacyRecords();
}

} // namespace

bool WriteWorksheetData() {
  WorksheetHeader header;
  header.Version = Globals.VersionText;
  header.Date = Text(C::AssignmentDate);
  header.Name = Text(C::AssignmentName);
  header.Distribution = Globals.DistributionFlag == 1;
  header.Title = Text(C::AssignmentTitle);
  header.DocumentType = Globals.DocumentType;
  if (Globals.AssignmentOpen == 0) {
    Globals.OwnerName = runtime::GetLoginUserName();
  }
  header.Owner = Globals.OwnerName;
  bool written = runtime::WriteTextLine(WorksheetFileNumber, FormatHeaderLine(header));

  AssignmentInfo info;
  info.InfoLines = InfoEditorLines();
  info.FirstValue = Text(C::FirstValue);
  info.SecondValue = Text(C::SecondValue);
  info.TaskNumber = Globals.TaskNumber;
  info.FirstCaption = Text(C::FirstCaption);
  info.SecondCaption = Text(C::SecondCaption);
  written = runtime::WriteTextLine(WorksheetFileNumber, FormatInfoLine(info)) && written;

  for (const shell::DrawingObject &record : shell::ObjectList) {
    if (record.Suppressed == 0) {
      written = runtime::WriteTextLine(WorksheetFileNumber, FormatObjectLine(record)) && written;
    }
  }
  return written;
}

WorksheetFormat ReadWorksheetData() {
  const bool empty = runtime::IsEndOfFile(WorksheetFileNumber);
  const QString firstLine = runtime::ReadTextLine(WorksheetFileNumber);
  const WorksheetFormat format = empty ? WorksheetFormat::Wrong : RecogniseWorksheetFormat(firstLine);
  switch (format) {
  case WorksheetFormat::Wrong:
    runtime::ShowMessageBox(kWrongFormatTitle, kWrongFormatText, runtime::MessageOk);
    runtime::SetControlHidden(C::GalleryArea, false);
    break;
  case WorksheetFormat::LegacySemicolon:
    Globals.DistributionFlag = 0;
    ReadLegacySemicolonFormat(firstLine);
    break;
  case WorksheetFormat::Current:
  case WorksheetFormat::Distribution:
    Globals.DistributionFlag =
        format == WorksheetFormat::Distribution && Globals.DistributionImported == 0 ? 1 : 0;
    ReadCurrentFormat(firstLine);
    break;
  }
  return format;
}

void RestorePageSetupRecord(const shell::DrawingObject &record, bool viewMetricsOnEverySheet) {
  namespace K = shell::ObjectKindCodes;
  switch (record.Kind) {
  case K::SheetSetupTitle:
    SetText(C::SheetTitle, record.Text);
    SetText(C::PageTitleLabel, Text(C::SheetTitle));
    Globals.TaskNumber = runtime::RoundToInteger(record.X3);
    Globals.StoredPageTitle = record.Text;
    break;
  case K::SheetSetupScale:
    runtime::SetControlState(C::ScaleCombo, runtime::ParseInteger(record.Text));
    SetRoundedText(C::BodyLength, record.X1);
    SetRoundedText(C::BodyWidth, record.Y1);
    SetRoundedText(C::BodyHeight, record.X2);
    SetRoundedText(C::BodyLengthDecimals, record.Y3);
    SetRoundedText(C::BodyWidthDecimals, record.X4);
    SetRoundedText(C::BodyHeightDecimals, record.Y4);
    if (viewMetricsOnEverySheet || shell::IsThreeViewSheet(Globals.DocumentType)) {
      Globals.ViewDividerY = record.Y2;
      Globals.ViewDividerX = static_cast<float>(record.IntParam);
      Globals.MitreLineExtent = record.X3;
    }
    break;
  case K::SheetSetupUnit:
    runtime::SetControlState(C::UnitCombo, std::max<qint64>(0, runtime::ParseInteger(record.Text)));
    runtime::SetControlState(C::UnitMetre, runtime::RoundToInteger(record.X1));
    runtime::SetControlState(C::UnitCentimetre, runtime::RoundToInteger(record.Y1));
    runtime::SetControlState(C::UnitMillimetre, runtime::RoundToInteger(record.X2));
    break;
  case K::SheetSetupDate:
    SetText(C::SheetDate, record.Text);
    break;
  default:
    break;
  }
}

} // namespace worksheet
