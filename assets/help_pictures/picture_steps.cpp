/*
 * Turns the "#>" lines of a script into copy and crop steps, carries out one step as a PNG, and
 * finds in a page's HTML the help pictures it shows with their heights. The reader goes on after a
 * bad line and collects an error text, so a script with errors still yields its good steps and the
 * caller has to look at Errors. The functions share no state. MakePicture takes its height limit
 * in the form in which PicturesOfPage reports one.
 */
#include "assets/help_pictures/picture_steps.h"

#include "runtime/image_files.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

namespace assets {

namespace {

// The counts include the mark and the kind: "#> copy a.png b.png" has 4 words.
constexpr int kCopyWords = 4;
constexpr int kCropWords = 8;
constexpr int kWaitWords = 3;
constexpr int kScreenWords = 3;
const QString kStepMark = QStringLiteral("#>");

// Reads `words` without a bounds check, so the caller tests the word count first. On failure
// `numbers` already holds a 0 for the bad word and is of use only when true comes back.
bool ToNumbers(const QStringList &words, int first, int count, std::vector<int> &numbers) {
  for (int index = first; index < first + count; ++index) {
    bool ok = false;
    numbers.push_back(words[index].toInt(&ok));
    if (!ok) {
      return false;
    }
  }
  return true;
}

} // namespace

PictureScript ReadPictureSteps(const QString &scriptText) {
  PictureScript script;
  const QStringList lines = scriptText.split(QLatin1Char('\n'));
  for (int number = 0; number < lines.size(); ++number) {
    const QString line = lines[number].trimmed();
    if (!line.startsWith(kStepMark)) {
      continue;
    }
    // The mark must stand apart: "#>copy a b" has "a" as its second word and ends as an error.
    // Runs of spaces count as one, and a name with a space in it makes the count wrong.
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString kind = words.value(1);
    std::vector<int> area;
    if (kind == QLatin1String("copy") && words.size() == kCopyWords) {
      script.Steps.push_back({words[2], std::nullopt, words[3]});
    } else if (kind == QLatin1String("crop") && words.size() == kCropWords && ToNumbers(words, 3, 4, area) &&
               area[2] > 0 && area[3] > 0) {
      // Only the sides are checked here; a negative X or Y passes, since MakePicture cuts the area
      // to the snapshot.
      script.Steps.push_back({words[2], QRect(area[0], area[1], area[2], area[3]), words[7]});
    } else if (kind == QLatin1String("waits-for") && words.size() == kWaitWords) {
      script.WaitsFor << words[2];
    } else if (const QStringList size = words.value(2).split(QLatin1Char('x'));
               kind == QLatin1String("screen") && words.size() == kScreenWords && size.size() == 2 &&
               ToNumbers(size, 0, 2, area) && area[0] > 0 && area[1] > 0) {
      // A later "screen" line replaces an earlier one, while steps and awaited names add up.
      script.Screen = QSize(area[0], area[1]);
    } else {
      script.Errors << QStringLiteral("line %1: \"%2\" is no picture step").arg(number + 1).arg(line);
    }
  }
  return script;
}

QString MakePicture(const PictureStep &step, const QString &runFolder, const QString &pictureFolder,
                    std::optional<int> shownHeight) {
  const QString source = runFolder + u'/' + step.Snapshot;
  QImage picture(source);
  if (picture.isNull()) {
    return QStringLiteral("%1: the snapshot %2 is missing").arg(step.Picture, step.Snapshot);
  }
  if (step.Area) {
    // With a snapshot of 800x600, the area 700,500,200,200 shrinks to 100x100 instead of being
    // padded.
    const QRect area = step.Area->intersected(picture.rect());
    if (area.isEmpty()) {
      return QStringLiteral("%1: the area lies outside the snapshot %2").arg(step.Picture, step.Snapshot);
    }
    picture = picture.copy(area);
  }
  // A page that shows the picture smaller has it decoded at the size it shows.
  if (shownHeight && *shownHeight > 0 && picture.height() > *shownHeight) {
    // Comes after the cut, so the height compared is that of the cut piece: 400x300 shown at 150
    // becomes 200x150. Smaller pictures are not enlarged.
    picture = picture.scaledToHeight(*shownHeight, Qt::SmoothTransformation);
  }
  if (!runtime::SaveUnfilteredPng(picture, pictureFolder + u'/' + step.Picture)) {
    return QStringLiteral("%1 cannot be written").arg(step.Picture);
  }
  return {};
}

std::vector<ShownPicture> PicturesOfPage(const QString &html) {
  // The first capture holds no slash, so pictures in sub-folders of "Gfx/HTML/" do not match. The
  // second takes the rest of the tag after src, where the height is looked for.
  static const QRegularExpression kSource(QStringLiteral(R"re(src="[^"]*/Gfx/HTML/([^"/]+)"([^>]*)>)re"));
  static const QRegularExpression kHeight(QStringLiteral(R"re(\bheight\s*=\s*"?\s*(\d+))re"),
                                          QRegularExpression::CaseInsensitiveOption);
  std::vector<ShownPicture> pictures;
  for (auto match = kSource.globalMatch(html); match.hasNext();) {
    const QRegularExpressionMatch picture = match.next();
    const QRegularExpressionMatch height = kHeight.match(picture.captured(2));
    // A picture shown twice gives two entries, in page order.
    pictures.push_back({picture.captured(1),
                        height.hasMatch() ? std::optional<int>(height.captured(1).toInt()) : std::nullopt});
  }
  return pictures;
}

} // namespace assets
