#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace maquetra {

// An icon made from the picture at `path`, decoded straight at a size that fits `box` at
// twice its size (sharp on high-density screens) with the aspect ratio kept, so that a large
// export or preview never sits in memory at full size. A null icon when the file is
// missing or not a readable picture.
QIcon thumbnail_icon(const QString& path, QSize box);

}  // namespace maquetra
