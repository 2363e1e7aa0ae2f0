/*
 * Turns chosen layers into a self-contained JSON text and such a text back into layers on a page.
 * The text carries the layers' groups, picture records and source folders, so reading it needs
 * nothing from the project it came from. A paste copies the layers, has picture files from another
 * folder copied through a callback, points the copies at the new names, then shifts and appends
 * them. Pictures are matched by stored file name throughout: a layer's asset_id is compared with
 * an asset's stored_filename.
 */
#include "services/layer_clipboard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cmath>

#include "document/document_json.h"
#include "document/errors.h"
#include "document/file_io.h"
#include "document/json.h"
#include "document/layer_copies.h"
#include "document/limits.h"
#include "document/record_reader.h"

namespace maquetra {

namespace {

// Two kinds of empty come back: a null pointer for a layer that is neither image nor icon, and an
// empty optional for one without a picture, so callers test both. The pointer leads into the layer
// itself, which is how paste_layers renames a picture.
std::optional<QString>* picture_of(LayerModel& layer) {
  if (auto* image = layer.as<ImageObjectModel>()) return &image->asset_id;
  if (auto* icon = layer.as<IconObjectModel>()) return &icon->asset_id;
  return nullptr;
}

// Makes two spellings of one folder compare equal, such as "a/b/../c" and "a/c"; symbolic links
// are not resolved.
QString spelled(const QString& folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

}  // namespace

QByteArray clipboard_payload(ProjectModel& project, const std::vector<QString>& layer_ids,
                             const QString& project_dir, const QString& asset_dir) {
  const QSet<QString> wanted(layer_ids.begin(), layer_ids.end());
  PageModel& page = project.active_page();
  PageModel copied;
  copied.page_id = page.page_id;
  copied.canvas = page.canvas;
  QSet<QString> groups;
  QSet<QString> pictures;
  // Taken by value because a wanted layer is moved into the copied page; the project's own layer
  // must stay whole.
  for (LayerModel layer : page.layers) {
    if (!wanted.contains(layer.id)) continue;
    if (layer.group_id) groups.insert(*layer.group_id);
    if (const std::optional<QString>* asset = picture_of(layer); asset && *asset) pictures.insert(**asset);
    copied.layers.push_back(std::move(layer));
  }
  for (const GroupModel& group : page.groups) {
    if (groups.contains(group.group_id)) copied.groups.push_back(group);
  }
  Json assets = Json::array();
  for (const AssetModel& asset : project.assets) {
    if (pictures.contains(asset.stored_filename)) assets.push_back(to_json(asset));
  }
  Json payload = Json::object();
  payload["project_id"] = project.project_id.toStdString();
  payload["page_id"] = page.page_id.toStdString();
  payload["project_dir"] = project_dir.toStdString();
  payload["asset_dir"] = asset_dir.toStdString();
  payload["page"] = to_json(copied);
  payload["assets"] = std::move(assets);
  return QByteArray::fromStdString(dump_compact(payload));
}

ClipboardLayers read_clipboard_payload(const QByteArray& text) {
  if (text.size() > MAX_PROJECT_FILE_BYTES)
    throw ValueError(QCoreApplication::translate("Services", "The clipboard holds too much to paste."));
  const Json value = parse_json(text, "The clipboard");
  return read_record(value, [](const Json& v, const std::string& path, FieldIssues& issues) {
    const RecordReader r(v, path, issues);
    ClipboardLayers layers;
    layers.project_id = r.text("project_id");
    layers.page_id = r.text("page_id");
    layers.project_dir = r.text("project_dir");
    layers.asset_dir = r.text("asset_dir");
    layers.page = r.record<PageModel>("page", read_page, PageModel{});
    layers.assets = r.list<AssetModel>("assets", read_asset);
    return layers;
  });
}

QString clipboard_plain_text(const ClipboardLayers& layers) {
  QStringList texts;
  for (const LayerModel& layer : layers.page.layers) {
    if (const auto* text = layer.as<TextObjectModel>()) texts << text->text;
  }
  return texts.join(QLatin1Char('\n'));
}

std::vector<QString> pictures_to_copy(const ClipboardLayers& layers, const QString& asset_dir) {
  std::vector<QString> files;
  // Without a source folder no file can be found, and in the same folder the files are already in
  // place. An empty asset_dir beside a known source folder goes on, so those pictures are still
  // returned.
  if (layers.asset_dir.isEmpty() || (!asset_dir.isEmpty() && spelled(layers.asset_dir) == spelled(asset_dir)))
    return files;
  QSet<QString> seen;
  for (LayerModel layer : layers.page.layers) {
    const std::optional<QString>* asset = picture_of(layer);
    // The name is checked before it becomes part of a path, and a picture shared by several layers
    // is listed once.
    if (asset == nullptr || !*asset || !is_plain_file_name(**asset) || seen.contains(**asset)) continue;
    seen.insert(**asset);
    const QString path = QDir(layers.asset_dir).filePath(**asset);
    if (QFileInfo(path).isFile() && lies_within(path, layers.asset_dir)) files.push_back(path);
  }
  return files;
}

std::vector<QString> paste_layers(ProjectModel& project, const ClipboardLayers& layers, const QString& asset_dir,
                                  const std::function<AssetModel(const QString& source_path)>& copy_picture) {
  PageModel& page = project.active_page();
  const bool same_page = layers.project_id == project.project_id && layers.page_id == page.page_id;
  LayerCopies copies = copy_layers(layers.page.layers, layers.page.layers, layers.page.groups, false, false);
  if (copies.layers.empty()) return {};

  // Pictures from another folder become this project's own files.
  QHash<QString, QString> renamed;
  for (const QString& source : pictures_to_copy(layers, asset_dir)) {
    const AssetModel asset = copy_picture(source);
    renamed.insert(QFileInfo(source).fileName(), asset.stored_filename);
    project.assets.push_back(asset);
  }
  QSet<QString> listed;
  for (const AssetModel& asset : project.assets) listed.insert(asset.stored_filename);
  for (LayerModel& copy : copies.layers) {
    std::optional<QString>* asset = picture_of(copy);
    if (asset == nullptr || !*asset) continue;
    if (renamed.contains(**asset)) {
      *asset = renamed.value(**asset);
    } else if (!listed.contains(**asset)) {
      // Read from the same folder (a template's, for a design not saved yet): its record too.
      for (const AssetModel& record : layers.assets) {
        if (record.stored_filename == **asset) {
          project.assets.push_back(record);
          listed.insert(record.stored_filename);
        }
      }
    }
  }

  // On the page they came from, the copies step aside from the layers already there.
  QPointF offset;
  if (same_page) {
    const BaseObjectModel& first = copies.layers.front().base();
    const auto taken = [&](QPointF at) {
      return std::any_of(page.layers.begin(), page.layers.end(), [&](const LayerModel& layer) {
        return std::abs(layer.base().x - at.x()) < 1 && std::abs(layer.base().y - at.y()) < 1;
      });
    };
    // Only the first copy is probed; the others share its offset, which keeps their arrangement.
    // With the first at (100, 50) and page layers at (100, 50) and (120, 70), it lands at (140,
    // 90). If nothing sits at its spot, the offset stays zero. Spots lie 20 apart and a layer
    // blocks those less than 1 away, so a layer blocks at most one spot and the bounded loop
    // always finds a free one.
    for (size_t i = 0; i <= page.layers.size() && taken(QPointF(first.x, first.y) + offset); ++i)
      offset += QPointF(kPasteOffset, kPasteOffset);
  }
  std::vector<QString> ids;
  for (LayerModel& copy : copies.layers) {
    BaseObjectModel& b = copy.base();
    b.x += offset.x();
    b.y += offset.y();
    // The list position this copy is about to take: on a page of three layers the first copy gets
    // 3, the next 4.
    b.z_order = static_cast<int>(page.layers.size());
    ids.push_back(copy.id);
    page.layers.push_back(std::move(copy));
  }
  page.groups.insert(page.groups.end(), copies.groups.begin(), copies.groups.end());
  return ids;
}

}  // namespace maquetra
