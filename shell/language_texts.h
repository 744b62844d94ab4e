#pragma once
// The interface texts of the main window's tool buttons and a few of its captions, read
// from an exchangeable language file into the table LangTexts (shell/global_tables.h).
#include "shell/global_tables.h"

#include <QString>
#include <array>

namespace shell {

// The language file's two heading lines come before its rows.
inline constexpr int kLangHeadingLines = 2;
// Rows filled from the file: 1 to 100 (lines 3 to 102).
inline constexpr int kFirstLangRow = 1;
inline constexpr int kLastLangRow = kLangTextRows - 1;
inline constexpr const char *kLangFieldSeparator = ";";

// Columns of LangTexts.
namespace LangColumn {
inline constexpr int Name = 0;     // field 2 of the line; shown nowhere
inline constexpr int Caption = 1;  // field 4: caption of a button or label
inline constexpr int TipTitle = 2; // field 5: tool-tip title
inline constexpr int TipText = 3;  // field 6: tool-tip text
inline constexpr int Control = 4;  // field 3; shown nowhere
} // namespace LangColumn

// Which field of a line (numbered from 1) fills which column; field 1 and fields after
// the sixth are not read.
struct LangFieldColumn {
  int Field;
  int Column;
};
inline constexpr std::array<LangFieldColumn, 5> kLangFieldColumns{{
    {2, LangColumn::Name},
    {4, LangColumn::Caption},
    {5, LangColumn::TipTitle},
    {6, LangColumn::TipText},
    {3, LangColumn::Control},
}};

// Fills the row's columns from one line of a language file; fields the line lacks give
// empty texts. Rows outside 1 to 100 are left alone.
void SetLangTextRow(int row, const QString &line);

// Fills LangTexts from the language file `fileName` in the program folder's language
// folder. When that file cannot be read, the storage folder gets its folders and a copy
// of the default language file, and the default file is read instead; when that fails
// too, the table stays as it was. Rows the file does not reach keep what they held. A
// name that is no plain file name (a path) is read as the default file.
void LoadLanguageFile(const QString &fileName);

// A copy of a cell; an empty text for a cell never filled or outside the table.
QString GetLangText(int row, int column);

// Where the main window shows the rows: the control whose caption a row gives, and the
// controls whose tool tip (title in column 2, text in column 3) it gives. Rows 29 and 30
// caption the x and y labels over each pair of curve-handle spins (the last pair are the
// labels 530 and 531; the others have no numbers of their own).
inline constexpr int kNoControl = 0;
struct LangTextUse {
  int Row;
  int CaptionControl;
  std::array<int, 2> ToolTipControls;
};
inline constexpr LangTextUse kLangTextUses[] = {
    {1, kNoControl, {419, kNoControl}},  {2, kNoControl, {442, kNoControl}},
    {3, kNoControl, {429, kNoControl}},  {4, kNoControl, {437, kNoControl}},
    {5, kNoControl, {423, kNoControl}},  {6, kNoControl, {450, kNoControl}},
    {7, kNoControl, {426, 428}},         {8, kNoControl, {436, kNoControl}},
    {9, kNoControl, {430, kNoControl}},  {10, kNoControl, {431, kNoControl}},
    {11, kNoControl, {432, kNoControl}}, {12, kNoControl, {143, kNoControl}},
    {13, kNoControl, {36, kNoControl}},  {14, kNoControl, {447, kNoControl}},
    {16, 110, {110, kNoControl}},        {17, kNoControl, {30, kNoControl}},
    {18, kNoControl, {443, kNoControl}}, {23, kNoControl, {53, kNoControl}},
    {24, kNoControl, {52, kNoControl}},  {25, kNoControl, {85, kNoControl}},
    {26, kNoControl, {86, kNoControl}},  {27, 113, {kNoControl, kNoControl}},
    {28, 114, {kNoControl, kNoControl}}, {29, 530, {kNoControl, kNoControl}},
    {30, 531, {kNoControl, kNoControl}}, {31, kNoControl, {415, kNoControl}},
    {32, kNoControl, {469, kNoControl}}, {33, kNoControl, {470, kNoControl}},
    {34, kNoControl, {417, kNoControl}}, {35, kNoControl, {473, kNoControl}},
    {36, kNoControl, {474, kNoControl}}, {37, kNoControl, {420, kNoControl}},
    {38, kNoControl, {477, kNoControl}}, {39, kNoControl, {478, kNoControl}},
};
// The rows a language file needs at least: the last row the main window shows.
inline constexpr int kLastShownLangRow = 39;

} // namespace shell
