/*
 * Renders one design at a list of named sizes and records the files in a manifest. The format text
 * is reduced to one of three kinds, which picks both the writer and the file extension, so the two
 * agree. The main loop turns each name into a size, reshapes a private copy of the project,
 * rebuilds the scene's page and writes the file. Outputs and entries grow together, one of each
 * per written file, and the manifest is made from the entries once the loop has ended.
 */
#include "exports/export_pack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <optional>

#include "config/app_paths.h"
#include "config/catalogues.h"
#include "document/file_io.h"
#include "document/job_control.h"
#include "editor/design_scene.h"
#include "exports/export_settings.h"
#include "exports/scene_export.h"
#include "services/relayout.h"

namespace maquetra {

namespace {

// The order matters: pack_file_name uses these values as indexes into its list of extensions.
enum class PackFormat { Png, Jpg, Pdf };

// Case and outer spaces do not count, so " jpeg " gives Jpg. Any text that is not recognised, an
// empty one included, gives Pdf.
PackFormat pack_format(const QString& format) {
  const QString upper = format.trimmed().toUpper();
  if (upper == QLatin1String("PNG")) return PackFormat::Png;
  if (upper == QLatin1String("JPG") || upper == QLatin1String("JPEG")) return PackFormat::Jpg;
  return PackFormat::Pdf;
}

void write_pack_file(DesignScene& scene, QSize size, const QString& out_path,
                     const ExportPackOptions& options) {
  switch (pack_format(options.format)) {
    case PackFormat::Png:
      export_scene_to_png(scene, size.width(), size.height(), out_path, options.transparent);
      break;
    case PackFormat::Jpg:
      export_scene_to_jpg(scene, size.width(), size.height(), out_path, options.quality);
      break;
    case PackFormat::Pdf:
      export_scene_to_pdf(scene, size.width(), size.height(), out_path);
      break;
  }
}

}  // namespace

QStringList pack_sizes_for(const QString& export_pack, const QString& batch_sizes_text) {
  if (export_pack == CUSTOM_BATCH_PACK) {
    QStringList sizes;
    for (const QString& part : batch_sizes_text.split(QLatin1Char(','))) {
      if (!part.trimmed().isEmpty()) sizes << part.trimmed();
    }
    return sizes;
  }
  const ExportPackPreset* pack = find_export_pack(export_pack);
  return pack != nullptr ? pack->sizes : QStringList();
}

QStringList unknown_pack_sizes(const QStringList& sizes) {
  QStringList unknown;
  for (const QString& size : sizes) {
    if (size != ORIGINAL_CANVAS && find_canvas_preset(size) == nullptr && !unknown.contains(size)) unknown << size;
  }
  return unknown;
}

// The replacement works in place, so it is done on a copy of the name.
QString pack_slug(const QString& size_name) {
  return QString(size_name).replace(QLatin1Char(' '), QLatin1Char('_')).toLower();
}

QString pack_file_name(const QString& prefix, const QString& project_name, const QString& slug,
                       const QString& format) {
  // In the order of PackFormat. A new format needs its extension at the same position here.
  static const char* const extensions[] = {"png", "jpg", "pdf"};
  const QString named = prefix.isEmpty() ? file_name_part(project_name)
                                         : file_name_part(prefix) + QLatin1Char('_') + file_name_part(project_name);
  // Taken from the parsed format and not from its text: "JPEG" ends in "jpg", and an unknown
  // format in "pdf", as the file's content does.
  const QString extension = QLatin1String(extensions[static_cast<int>(pack_format(format))]);
  return name_part(named) + QLatin1Char('_') + file_name_part(slug) + QLatin1Char('.') + extension;
}

Json to_json(const ExportPackEntry& entry) {
  return Json{{"preset_name", to_json(entry.preset_name)},
              {"width", entry.width},
              {"height", entry.height},
              {"output", to_json(entry.output)}};
}

// The format is stored as the caller wrote it, while the prefix is trimmed, as it is for the file
// names.
Json export_manifest(const QString& project_name, const ExportPackOptions& options,
                     const std::vector<ExportPackEntry>& entries) {
  Json exports = Json::array();
  for (const ExportPackEntry& entry : entries) exports.push_back(to_json(entry));
  return Json{{"project_name", to_json(project_name)},
              {"format", to_json(options.format)},
              {"export_pack", to_json(options.export_pack)},
              {"filename_prefix", to_json(options.filename_prefix.trimmed())},
              {"include_original_size", options.include_original_size},
              {"separate_folders", options.separate_folders},
              {"relayout", options.relayout},
              {"exports", exports}};
}

ExportPackResult export_pack(const ProjectModel& design, const QString& project_dir, const QString& asset_dir,
                             const ExportPackOptions& options, const QString& root_dir,
                             const JobControl* control) {
  // Made absolute first, so that the paths in the result and the manifest do not depend on the
  // working directory.
  const QString root = QDir::cleanPath(QFileInfo(root_dir).absoluteFilePath());
  make_dirs(root);

  // The pack's own copy: its canvas and layers change from size to size.
  ProjectModel project = design;
  // Size and page are saved before the loop, which overwrites both in the copy.
  const QSize original(project.canvas().width, project.canvas().height);
  const PageModel original_page = project.active_page();
  QStringList sizes = options.pack_sizes;
  if (options.include_original_size) sizes << ORIGINAL_CANVAS;
  const QString prefix = options.filename_prefix.trimmed();
  DesignScene scene(project, project_dir, asset_dir);
  const PictureSubjects subjects = picture_subjects_in({scene.asset_dir});

  ExportPackResult result;
  try {
    for (int index = 0; index < sizes.size(); ++index) {
      const QString& name = sizes[index];
      // Called before the size is looked up, so skipped names count as steps too and the total
      // stays sizes.size().
      job_step(control, index, sizes.size(), name);
      std::optional<QSize> size;
      if (name == ORIGINAL_CANVAS) {
        size = original;
      } else if (const CanvasPreset* preset = find_canvas_preset(name)) {
        size = QSize(preset->width, preset->height);
      } else {
        continue;
      }
      if (options.relayout) {
        PageModel& page = project.active_page();
        // Each size starts again from the saved layers and canvas. Without this, a second size
        // would be laid out from the boxes the first one left behind.
        page.layers = original_page.layers;
        page.canvas = original_page.canvas;
        relayout_page(page, size->width(), size->height(), subjects);
        scene._build_page();
        // The same layers with new boxes: each item takes its layer's state again.
        for (const LayerModel& layer : page.layers) scene.apply_layer_to_item(layer);
      } else {
        // This branch leaves the layers alone, so there is nothing to restore between sizes.
        project.canvas().width = size->width();
        project.canvas().height = size->height();
        // Only the page depends on the canvas size: the items stay as they are.
        scene._build_page();
      }
      const QString slug = pack_slug(name);
      const QDir folder(options.separate_folders ? QDir(root).filePath(slug) : root);
      const QString out_path = folder.filePath(pack_file_name(prefix, project.name, slug, options.format));
      write_pack_file(scene, *size, out_path, options);
      // Recorded only once the writer has returned, so the clean-up after a cancel removes
      // completed files. Other errors pass through without that clean-up, and files finished
      // earlier stay.
      result.outputs << out_path;
      result.entries.push_back({name, size->width(), size->height(), out_path});
    }
    // Inside the try block, so that a cancel raised after the last size also removes the files.
    job_step(control, sizes.size(), sizes.size());
  } catch (const CancelledError&) {
    // A cancelled pack leaves no part of itself behind.
    for (const QString& output : std::as_const(result.outputs)) QFile::remove(output);
    throw;
  }

  if (!result.outputs.isEmpty()) {
    result.manifest_path = QDir(root).filePath(EXPORT_MANIFEST_FILE);
    write_file_atomic(result.manifest_path,
                    dump_indented(export_manifest(project.name, options, result.entries), NonAscii::Escaped));
  }
  // Filled in even when no file was written.
  result.export_settings = pack_export_settings(options, root);
  return result;
}

}  // namespace maquetra
