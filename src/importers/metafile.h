#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

// Windows metafiles (WMF and EMF) as the clip art of Publisher files stores them, played
// through QPainter: polygons, lines, rectangles and ellipses with their pens and brushes,
// the window mapping, clipping rectangles and saved states. Records outside that set are
// skipped and named, so a caller can tell a faithful drawing from a partial one.
namespace maquetra::metafile {

enum class Format { Wmf, Emf };

// The most records one picture may hold; the most bytes a compressed picture may unpack to.
inline constexpr int MAX_RECORDS = 500000;
inline constexpr qsizetype MAX_UNPACKED = 64 * 1024 * 1024;

// The metafile of a picture-store record's body: a 16-byte id (or two), a 34-byte header
// (size, bounds, compressed size, compression), then the metafile, deflated or stored.
// None when no header fits or the data does not unpack.
std::optional<QByteArray> unpack_blip(QByteArrayView body);

class Picture {
 public:
  // None when the bytes do not begin as a metafile of this format.
  static std::optional<Picture> parse(QByteArray bytes, Format format);

  // The logical rectangle the picture draws in (its window, else its stated bounds); a
  // negative width or height flips the picture along that axis.
  QRectF bounds() const { return bounds_; }
  // The names of the records that were met but cannot be drawn, each once, in order met.
  const QStringList& unsupported() const { return unsupported_; }
  // Draws the picture stretched to `target`.
  void draw(QPainter& painter, const QRectF& target) const;

 private:
  Picture(QByteArray bytes, Format format) : bytes_(std::move(bytes)), format_(format) {}
  void scan();

  QByteArray bytes_;
  Format format_;
  QRectF bounds_;
  QStringList unsupported_;
};

// A converted picture: an SVG document when every record could be drawn, else a PNG of
// the frame's size at 300 pixels per inch, with the records it had to leave out.
struct Converted {
  QByteArray bytes;
  QString extension;  // "svg" or "png"
  QStringList unsupported;
};

// Converts the metafile for a frame of `frame_inches`; none when it cannot be read or
// draws nothing at all.
std::optional<Converted> convert(const Picture& picture, QSizeF frame_inches);

}  // namespace maquetra::metafile
