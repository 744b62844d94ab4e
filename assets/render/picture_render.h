#pragma once
// Rendering one icon source: the SVG drawn at a size onto a transparent picture, and the
// switched-off look made from it.
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace assets {

// The SVG file drawn to fill `size`, as a non-premultiplied 32-bit picture; nullopt when the
// file is not a valid SVG.
std::optional<QImage> RenderSvg(const QString &path, QSize size);

// The switched-off look of a tool's picture: every pixel grey, its contrast pulled toward a
// light mid-grey, its opacity lowered.
QImage OffLook(const QImage &on);

} // namespace assets
