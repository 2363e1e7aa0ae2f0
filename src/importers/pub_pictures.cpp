/*
 * Decides from header, pixel budget and trial decoding whether a recovered picture can be opened,
 * and writes picture files, handing back a failure as text instead of an exception.
 */
#include "importers/pub_pictures.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include "document/errors.h"
#include "document/file_io.h"

namespace maquetra {

bool PictureCheck::can_open(QByteArrayView payload) {
  // Shares the payload's bytes without copying, so they must outlive the reader.
  QByteArray bytes = QByteArray::fromRawData(payload.data(), payload.size());
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kAllocationLimitMb);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return false;
  const qint64 pixels = qint64{size.width()} * size.height();
  // Spends nothing from the budget, so smaller pictures that follow can still be decoded in full.
  if (pixels > pixel_budget_) return true;
  pixel_budget_ -= pixels;
  return !reader.read().isNull();
}

std::optional<QString> write_picture(const QString& path, QByteArrayView payload) {
  try {
    write_file_atomic(path, payload.toByteArray());
  } catch (const OSError& error) {
    // The report's warning names the file itself: only the system's reason is wanted here.
    const QString named = QStringLiteral("Could not write %1: ").arg(QFileInfo(path).absoluteFilePath());
    QString reason = error.message();
    if (reason.startsWith(named)) reason.remove(0, named.size());
    return reason;
  }
  return std::nullopt;
}

}  // namespace maquetra
