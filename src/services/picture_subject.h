#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <optional>

// Where the subject of a picture lies: the centre of its detail (its edges and texture
// weighted by their strength), which a crop keeps in view.
namespace maquetra {

struct PictureSubject {
  QSize size;      // the picture's pixel size
  QPointF centre;  // the centre of its detail, as fractions of its width and height
};

// The centre of detail of a picture: (0.5, 0.5) for a flat one.
QPointF detail_centre(const QImage& picture);

// The subject of a picture file, decoded small; none when the file cannot be read. Results
// are kept per path, size and modification time, so a pack that lays out the same picture
// for every size reads it once.
std::optional<PictureSubject> picture_subject(const QString& path);

}  // namespace maquetra
