// The library headers most files of a target include, compiled once per target when the build
// is configured with BRETTOLO_PCH=ON (the test command does: the Qt and standard headers are
// most of what the compiler reads for each file). A target sees only the Qt modules it links,
// so the GUI headers are taken only where their include folders are visible; the tests'
// targets add GoogleTest's header.
// Every file still includes what it uses itself; the normal build, without this header,
// keeps that honest.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#if __has_include(<QImage>)
#include <QImage>
#include <QPainter>
#endif
#if __has_include(<QWidget>)
#include <QApplication>
#include <QWidget>
#endif
