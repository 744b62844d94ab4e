#pragma once
// The pictures of every money piece, front and back, written into a test's program folder.
// Each code's picture has a size of its own, so that a piece shows which picture it took.
#include "board/tools/boxes/money_box_geometry.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <gtest/gtest.h>

namespace boardtest {

inline constexpr int kMoneyCodes = 15;
inline constexpr int kMoneyBackSide = 100; // added to a code: the back of the piece

inline QSize MoneyPictureSize(int code) {
  return {40 + 8 * code, 20 + 4 * code};
}

inline QString MoneyFolderPath(int code) {
  return board::MoneyPictureFile(code).value_or(QString());
}

inline void WriteMoneyPicture(const QString &program, int code) {
  const QString path = QDir(program).filePath(MoneyFolderPath(code));
  QDir().mkpath(QFileInfo(path).absolutePath());
  QImage picture(MoneyPictureSize(code % kMoneyBackSide), QImage::Format_ARGB32);
  picture.fill(QColor(200, 150, code));
  ASSERT_TRUE(picture.save(path, "PNG")) << path.toStdString();
}

inline void WriteMoneyPictures(const QString &program) {
  for (int code = 1; code <= kMoneyCodes; ++code) {
    WriteMoneyPicture(program, code);
    WriteMoneyPicture(program, code + kMoneyBackSide);
  }
}

} // namespace boardtest
