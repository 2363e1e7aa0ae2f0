#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QSvgRenderer>
#include <map>
#include <memory>

namespace maquetra {

// One SVG document parsed once, with its recoloured forms made on first use. Icons that show
// the same file share it: a page of badges holds the same logo many times.
class SvgArtwork {
 public:
  explicit SvgArtwork(QByteArray svg);
  SvgArtwork(const SvgArtwork&) = delete;
  SvgArtwork& operator=(const SvgArtwork&) = delete;

  bool isValid() const { return renderer_ != nullptr; }
  // The artwork's renderer; none when the document is not valid SVG.
  QSvgRenderer* renderer() const { return renderer_.get(); }
  // The artwork recoloured as vectors; none when the tint cannot be expressed that way.
  QSvgRenderer* tinted(const QColor& tint) const;

 private:
  QByteArray svg_;
  std::unique_ptr<QSvgRenderer> renderer_;
  mutable QMutex mutex_;
  mutable std::map<QRgb, std::unique_ptr<QSvgRenderer>> tinted_;  // by tint; empty: not as vectors
};

// The artwork of the file at `path` as it was at `modified`, links to other files left out.
// Valid artwork is shared, among the icons of the calling thread, for as long as one holds it; a file that changed, or artwork
// no icon holds any more, is read again. Files that are not valid SVG are not remembered.
std::shared_ptr<const SvgArtwork> load_svg_artwork(const QString& path, const QDateTime& modified);

}  // namespace maquetra
