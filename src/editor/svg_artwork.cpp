#include "editor/svg_artwork.h"

#include <QHash>
#include <QMutexLocker>
#include <QThread>
#include <utility>

#include "document/font_library.h"
#include "document/svg_content.h"
#include "editor/svg_tint.h"

namespace maquetra {

SvgArtwork::SvgArtwork(QByteArray svg) : svg_(std::move(svg)) {
  ensure_application_fonts();  // SVG text is laid out in the application's fonts
  auto renderer = std::make_unique<QSvgRenderer>(svg_);
  if (renderer->isValid()) renderer_ = std::move(renderer);
}

QSvgRenderer* SvgArtwork::tinted(const QColor& tint) const {
  const QMutexLocker lock(&mutex_);
  // The entry is made before recolouring is tried, so a failure stays behind as an empty pointer
  // and the same tint is not tried again.
  const auto [entry, added] = tinted_.try_emplace(tint.rgba());
  if (added && renderer_) {
    if (const std::optional<QByteArray> recoloured = tinted_svg(svg_, tint)) {
      auto renderer = std::make_unique<QSvgRenderer>(*recoloured);
      if (renderer->isValid()) entry->second = std::move(renderer);
    }
  }
  return entry->second.get();
}

std::shared_ptr<const SvgArtwork> load_svg_artwork(const QString& path, const QDateTime& modified) {
  struct Held {
    QDateTime modified;
    std::weak_ptr<const SvgArtwork> artwork;
  };
  static QMutex mutex;
  static QHash<QString, Held> held;
  // A renderer draws on one thread at a time: each thread (the canvas's, an export's) shares
  // artwork only with itself.
  const QString key = QString::number(reinterpret_cast<quintptr>(QThread::currentThread()), 16) + QLatin1Char('|') + path;
  const QMutexLocker lock(&mutex);
  if (const auto found = held.constFind(key); found != held.constEnd() && found->modified == modified) {
    if (std::shared_ptr<const SvgArtwork> artwork = found->artwork.lock()) return artwork;
  }
  auto artwork = std::make_shared<const SvgArtwork>(read_svg_without_external_references(path));
  // Entries of artwork no icon shows any more go as new ones come.
  held.removeIf([](const auto& entry) { return entry.value().artwork.expired(); });
  if (artwork->isValid()) held.insert(key, Held{modified, artwork});
  return artwork;
}

}  // namespace maquetra
