#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace maquetra {

// An icon of exactly `box` (and twice that for high-density screens) showing the picture at
// `path` fitted inside with its aspect ratio kept and centred, so that portrait and
// landscape pictures make tiles of one width. The picture is decoded straight at the size
// needed, so a large export never sits in memory at full size. A null icon when the file
// is missing or not a readable picture.
QIcon thumbnail_icon(const QString& path, QSize box);

// The picture at `path` scaled to fit inside `bound` with its aspect ratio kept (not padded
// to the bound), decoded once per file state like the icons; null when it cannot be read.
QPixmap thumbnail_pixmap(const QString& path, QSize bound);

}  // namespace maquetra
