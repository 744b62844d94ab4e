/*
 * Turns fixed tables into the numbered fonts, pictures and images that the rest of the program
 * refers to. Fonts and scratch images are made at once, row by row, while for pictures a loader is
 * stored that runs when the number is first needed. No function here reports a failure to its
 * caller.
 */
#include "app/main_window_resources.h"

#include "runtime/fonts.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "shell/numbers.h"
#include "shell/program_folder.h"
#include "shell/program_pictures.h"

namespace shell::program {

namespace {

namespace fn = FontNumbers;
namespace im = ImageNumbers;

constexpr int kBold = runtime::FontBold;
constexpr int kSmooth = runtime::FontHighQuality;

// Some rows share face, size and flags under different numbers, such as the board text box and the
// script element, so one can be changed without touching the other.
const FontRow kFonts[] = {
    {fn::ComicSans12Bold, "Comic Sans MS", 12, kBold},
    {fn::CourierNew7, "Courier New", 7, 0},
    {fn::Verdana16, "Verdana", 16, 0},
    {fn::Verdana6, "Verdana", 6, 0},
    {fn::BoardTextBox, "Courier New", 8, 0},
    {fn::ScriptElement, "Courier New", 8, 0},
    {fn::ArithmeticLarge, "Brettolo", 11, 0},
    {fn::ArithmeticSmall, "Brettolo", 6, 0},
    {fn::CourierNew8, "Courier New", 8, 0},
    {fn::ComicSans10Bold, "Comic Sans MS", 10, kBold},
    {fn::TaskLayerSmall, "Courier New", 7, kSmooth},
    {fn::TaskLayerMedium, "Courier New", 11, kSmooth},
    {fn::TaskLayerLarge, "Courier New", 18, kSmooth},
};

// A scratch image of a fixed size. The page cache, as large as the sheet, is made by the
// board's first full refresh, when a worksheet is shown.
struct ScratchImageRow {
  int Number;
  int Width;
  int Height;
  int Depth;
};

const ScratchImageRow kScratchImages[] = {
    {im::ColourSwatch, 16, 16, runtime::kImageDepth24},
    {im::FillColourSwatch, 16, 16, runtime::kImageDepth24},
    {im::TextColourSwatch, 100, 16, runtime::kImageDepth24},
    {im::ThreeViewHintA4, 120, 82, runtime::kImageDepth24},
    {im::ThreeViewHintA3, 120, 82, runtime::kImageDepth24},
};

} // namespace

// The span points into a constant table that lasts as long as the program, so callers may keep it.
std::span<const FontRow> MainWindowFonts() {
  return kFonts;
}

void LoadMainWindowPictures() {
  for (const ProgramPictureFile &file : kProgramPictureFiles) {
    // Number and path are copied into the loader because it runs after the loop, when the
    // reference to the row is gone. The program folder is likewise looked up at load time.
    runtime::MakeImageOnFirstNeed(file.Image, [number = file.Image, path = file.Path] {
      runtime::LoadImageFile(number, ProgramFile(QString::fromLatin1(path)));
    });
  }
}

void MakeMainWindowFonts() {
  for (const FontRow &font : kFonts) {
    runtime::MakeFont(font.Number, QString::fromLatin1(font.Family), font.Points, font.Flags);
  }
}

void MakeScratchImages() {
  for (const ScratchImageRow &image : kScratchImages) {
    runtime::MakeImage(image.Number, image.Width, image.Height, image.Depth);
  }
}

} // namespace shell::program
