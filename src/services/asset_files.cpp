/*
 * Brings picture files into a project's assets folder and keeps that folder in line with the asset
 * list. A picture is first tested by trial decoding, then copied under a generated name that
 * serves both as its file name and as its asset id. The later steps rest on that double role:
 * layers point at assets by id, and the same string is looked up on disk. Names taken from a
 * document are joined to a folder only after the plain file name test, so a stored name cannot
 * lead to another folder.
 */
#include "services/asset_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>
#include <QSet>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/font_library.h"
#include "document/ids.h"
#include "document/limits.h"
#include "document/picture_reading.h"
#include "document/svg_content.h"

namespace maquetra {

// The tests run from cheap to costly: file facts first, then the header, then a full decode. An
// empty result means the picture is accepted, so each early exit has to carry a reason.
QString picture_file_refusal(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("it does not exist");
  if (!info.isFile()) return QStringLiteral("it is not a regular file");
  if (info.size() > MAX_PICTURE_FILE_BYTES) {
    // The size is rounded up, so a file of 5 MB and one byte is shown as 6 MB; rounding down could
    // show a refused file as no larger than the limit.
    return QStringLiteral("the file is too large (%1 MB; the limit is %2 MB)")
        .arg((info.size() + (1 << 20) - 1) >> 20)
        .arg(MAX_PICTURE_FILE_BYTES >> 20);
  }
  QImageReader reader(path);
  // The bytes decide the format, not the suffix, so a JPEG named .png is still taken as a JPEG.
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format();
  // The suffix is a second way in: a .svg file goes to the SVG renderer whatever format the reader
  // found.
  if (format == "svg" || format == "svgz" || info.suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
    ensure_application_fonts();  // an SVG's text is laid out in them
    const QSvgRenderer renderer(read_svg_without_external_references(path));
    return renderer.isValid() && !renderer.defaultSize().isEmpty() ? QString()
                                                                   : QStringLiteral("it is not a readable SVG picture");
  }
  if (format != "png" && format != "jpeg" && format != "webp") {
    return QStringLiteral("it is not a PNG, JPEG, WebP or SVG picture");
  }
  const QSize size = reader.size();
  const qint64 limit = qint64{QImageReader::allocationLimit()} << 20;
  // Four bytes are reckoned per pixel, and a limit of 0 means none. 30000 x 30000 pixels need
  // 3,600,000,000 bytes, more than a 32-bit int holds, hence the widening before the
  // multiplication.
  if (size.isValid() && limit > 0 && qint64{size.width()} * size.height() * 4 > limit) {
    return picture_read_failure(reader);
  }
  // Decoded whole, within the limit: a file that only starts like a picture is none.
  return reader.read().isNull() ? picture_read_failure(reader) : QString();
}

AssetModel import_asset_file(const QString& source_path, const QString& assets_dir) {
  const QFileInfo source(source_path);
  if (!source.isFile()) throw FileNotFoundError(source_path);
  const QString extension = source.suffix().toLower();
  AssetModel asset;
  // A source without a suffix gets a name without a dot.
  asset.stored_filename = new_hex_name(extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
  asset.asset_id = asset.stored_filename;
  asset.original_filename = source.fileName();
  asset.mime_type = QStringLiteral("image/") + extension;
  make_folder(assets_dir);
  copy_file_with_metadata(source_path, QDir(assets_dir).filePath(asset.stored_filename));
  return asset;
}

QStringList copy_missing_asset_files(const std::vector<AssetModel>& assets, const QStringList& source_dirs,
                                     const QString& assets_dir) {
  // Both sides are made absolute and cleaned before comparing, so "x/../assets" is recognised as
  // the target folder "assets".
  const QString target_dir = QDir::cleanPath(QFileInfo(assets_dir).absoluteFilePath());
  QStringList sources;
  for (const QString& dir : source_dirs) {
    if (!dir.isEmpty() && QDir::cleanPath(QFileInfo(dir).absoluteFilePath()) != target_dir) sources << dir;
  }
  QStringList copied;
  for (const AssetModel& asset : assets) {
    const QString name = asset.stored_filename.trimmed();
    // Two records may share one stored file; it is copied and reported once.
    if (!is_plain_file_name(name) || copied.contains(name)) continue;
    const QString target = QDir(target_dir).filePath(name);
    if (QFileInfo::exists(target)) continue;
    // The order of the folders is their priority: the first one holding the file ends the search.
    for (const QString& dir : sources) {
      const QString source = QDir(dir).filePath(name);
      if (!QFileInfo(source).isFile()) continue;
      make_folder(target_dir);
      copy_file_with_metadata(source, target);
      copied << name;
      break;
    }
  }
  return copied;
}

namespace {

// The SHA-256 of a file's bytes, read in pieces; empty when it cannot be read.
QByteArray content_hash(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return hash.result();
}

}  // namespace

std::optional<AssetModel> find_asset_with_content(const std::vector<AssetModel>& assets, const QString& assets_dir,
                                                  const QString& source_path) {
  const QFileInfo source(source_path);
  if (!source.isFile()) return std::nullopt;
  QByteArray source_hash;
  for (const AssetModel& asset : assets) {
    if (!is_plain_file_name(asset.stored_filename)) continue;
    const QFileInfo stored(QDir(assets_dir).filePath(asset.stored_filename));
    // Comparing sizes first spares hashing files that cannot be equal.
    if (!stored.isFile() || stored.size() != source.size()) continue;
    // The source is hashed at the first stored file of equal size and the result kept for the
    // rest; with no such file it is never read.
    if (source_hash.isEmpty()) source_hash = content_hash(source_path);
    // An empty hash stands for a failed read, so without this test two unreadable files would pass
    // as equal.
    if (!source_hash.isEmpty() && content_hash(stored.filePath()) == source_hash) return asset;
  }
  return std::nullopt;
}

QStringList remove_unused_asset_files(const ProjectModel& project, const QString& assets_dir,
                                      const QStringList& candidates) {
  QSet<QString> used;
  // Both the id and the stored name protect a file, since a record may hold different values for
  // them.
  for (const AssetModel& asset : project.assets) used << asset.asset_id << asset.stored_filename;
  for (const auto& [page, layer] : project.all_layers()) {
    std::optional<QString> id;
    if (const auto* image = layer->as<ImageObjectModel>()) id = image->asset_id;
    if (const auto* icon = layer->as<IconObjectModel>()) id = icon->asset_id;
    if (id) used << *id;
  }
  QStringList removed;
  for (const QString& name : candidates) {
    if (used.contains(name) || !is_plain_file_name(name) || removed.contains(name)) continue;
    const QString path = QDir(assets_dir).filePath(name);
    // A name is reported only after its file is really gone.
    if (QFileInfo(path).isFile() && QFile::remove(path)) removed << name;
  }
  return removed;
}

void register_unlisted_picture_assets(ProjectModel& project) {
  QStringList listed;
  for (const AssetModel& asset : project.assets) listed << asset.stored_filename;
  for (const auto& [page, layer] : std::as_const(project).all_layers()) {
    const auto* image = layer->as<ImageObjectModel>();
    if (image == nullptr || !image->asset_id || image->asset_id->isEmpty() || listed.contains(*image->asset_id)) {
      continue;
    }
    const QString& name = *image->asset_id;
    project.assets.push_back(AssetModel{name, name, name, QStringLiteral("image/") + QFileInfo(name).suffix().toLower(),
                                        std::nullopt, std::nullopt});
    // Noting the name at once gives two layers showing the same picture a single record.
    listed << name;
  }
}

}  // namespace maquetra
