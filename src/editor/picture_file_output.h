#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace maquetra {

// Output that can store a picture file's own bytes in place of its decoded pixels: a PDF
// embeds a JPEG file as it is, with no second coding and no generation loss. A picture that
// is drawn whole, at the file's own density and upright as stored, asks it for a stand-in to
// draw where the picture goes; the output puts the file's bytes in its place afterwards.
class PictureFileOutput {
 public:
  virtual ~PictureFileOutput() = default;
  // The image to draw in place of the picture file at `path` (`size` pixels, upright), or a
  // null image when the file's bytes cannot stand in for its picture; the caller then draws
  // the picture itself. Stand-ins are drawn losslessly.
  virtual QImage stand_in(const QString& path, QSize size) = 0;
  // The image to draw in place of a photo (a picture from a JPEG file, decoded and scaled for
  // the output) that the output codes itself from `photo`'s pixels, or a null image when the
  // pixels are drawn as they are. The same photo given again gets the same stand-in.
  virtual QImage photo_stand_in(const QImage& photo) {
    (void)photo;
    return {};
  }
};

}  // namespace maquetra
