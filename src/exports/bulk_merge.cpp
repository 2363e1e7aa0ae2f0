/*
 * Turns a design and a table into one output per row. run_bulk_merge opens the table, has
 * bulk_merge_plan build the plan from its header and checks it, then loops over the rows: each is
 * named, merged into a project of its own and passed to write_row, which picks the exporter for
 * the format or calls write_project. The raster formats settle their page through raster_page both
 * when planning and when writing. What happened to a row goes into its BatchItem, and the statuses
 * add up in the returned counts.
 */
#include "exports/bulk_merge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "document/errors.h"
#include "document/ids.h"
#include "document/job_control.h"
#include "editor/design_scene.h"
#include "exports/print_pdf_export.h"
#include "exports/scene_export.h"
#include "services/asset_files.h"
#include "storage/project_store.h"

namespace maquetra {

namespace {

bool is_raster(MergeFormat format) { return format == MergeFormat::Png || format == MergeFormat::Jpg; }

// Settles the zero-based page index. A negative request takes the active page, clamped into the
// design, so an index of 7 in a three-page design gives 2, and a design without pages gives 0. An
// explicit page is never clamped: 5 in that design throws, and the message counts from one, "Page
// 6".
int raster_page(const ProjectModel& project, int page) {
  if (page < 0) return std::clamp(project.active_page_index, 0, std::max(0, project.page_count() - 1));
  if (page >= project.page_count()) {
    throw ValueError(
        QCoreApplication::translate("Exports", "Page %1 does not exist: the design has %2 page(s)")
            .arg(page + 1)
            .arg(project.page_count()));
  }
  return page;
}

// A project folder of its own for the row: the design's pictures, and the row's pictures
// imported under generated names.
QString write_project(MergedRow& merged, const MergeDesign& design, const QString& folder) {
  ProjectModel& project = merged.project;
  const QString assets = QDir(folder).filePath(QStringLiteral("assets"));
  // Must come before the copy, which works from project.assets: a picture not listed there would
  // not be handed to it.
  register_unlisted_picture_assets(project);
  copy_missing_asset_files(project.assets, {design.asset_dir}, assets);
  QHash<QString, QString> stored;  // linked id → the imported file's name
  // Runs after the copy, so the row's imported pictures are not in the list that is looked up in
  // the design's asset folder. A linked id used by several layers is imported once.
  for (auto it = merged.pictures.constBegin(); it != merged.pictures.constEnd(); ++it) {
    const AssetModel asset = import_asset_file(it.value(), assets);
    stored.insert(it.key(), asset.stored_filename);
    project.assets.push_back(asset);
  }
  for (PageModel& page : project.pages) {
    for (LayerModel& layer : page.layers) {
      auto* image = layer.as<ImageObjectModel>();
      // The other formats get merged.pictures along with the project to resolve linked ids. A
      // saved folder has no such map, so these layers are pointed at the imported file instead;
      // layers with the design's own pictures keep their ids.
      if (image != nullptr && image->asset_id && stored.contains(*image->asset_id)) image->asset_id = stored.value(*image->asset_id);
    }
  }
  // Without a new id, the folders of all rows would carry the one they were merged from.
  project.project_id = new_uuid();
  ProjectStore().save_project(project, folder);
  return folder;
}

QString write_row(MergedRow& merged, const QString& name, const MergeDesign& design, const BulkMergeSettings& settings) {
  const QDir out(settings.out_dir);
  ProjectModel& project = merged.project;
  project.name = name;
  switch (settings.format) {
    case MergeFormat::Png:
    case MergeFormat::Jpg: {
      // Done before the scene is built and the canvas size is read, so that both follow the chosen
      // page.
      project.set_active_page(raster_page(project, settings.page));
      DesignScene scene(project, design.project_dir, design.asset_dir, merged.pictures);
      const CanvasModel& canvas = project.canvas();
      const QString path = out.filePath(name + (settings.format == MergeFormat::Png ? ".png" : ".jpg"));
      if (settings.format == MergeFormat::Png) {
        export_scene_to_png(scene, canvas.width, canvas.height, path, settings.transparent);
      } else {
        export_scene_to_jpg(scene, canvas.width, canvas.height, path, settings.quality);
      }
      return path;
    }
    case MergeFormat::Pdf: {
      const QString path = out.filePath(name + ".pdf");
      export_project_to_screen_pdf(project, path, design.project_dir, design.asset_dir, std::nullopt, nullptr,
                                   merged.pictures);
      return path;
    }
    case MergeFormat::PrintPdf: {
      ProjectPdfOptions options;
      options.project_dir = design.project_dir;
      options.asset_dir = design.asset_dir;
      options.linked_pictures = merged.pictures;
      // Returns the path the exporter reports, where the other cases return the one built here.
      // Both PDF formats use the same file name, so merging both into one folder leaves one file
      // per name.
      return export_project_to_pdf(project, out.filePath(name + ".pdf"), options);
    }
    case MergeFormat::Project:
      return write_project(merged, design, out.filePath(name + QLatin1String(ProjectStore::kFolderSuffix)));
  }
  return {};
}

}  // namespace

// Case and surrounding spaces do not matter, so " JPEG " gives Jpg; the error quotes the name as
// it was typed.
MergeFormat merge_format(const QString& name) {
  const QString format = name.trimmed().toLower();
  if (format == QLatin1String("png")) return MergeFormat::Png;
  if (format == QLatin1String("jpg") || format == QLatin1String("jpeg")) return MergeFormat::Jpg;
  if (format == QLatin1String("pdf")) return MergeFormat::Pdf;
  if (format == QLatin1String("print-pdf")) return MergeFormat::PrintPdf;
  if (format == QLatin1String("project")) return MergeFormat::Project;
  throw ValueError(
      QCoreApplication::translate("Exports", "Unknown format '%1': use png, jpg, pdf, print-pdf or project")
          .arg(name));
}

QString merge_format_name(MergeFormat format) {
  switch (format) {
    case MergeFormat::Png: return QStringLiteral("png");
    case MergeFormat::Jpg: return QStringLiteral("jpg");
    case MergeFormat::Pdf: return QStringLiteral("pdf");
    case MergeFormat::PrintPdf: return QStringLiteral("print-pdf");
    case MergeFormat::Project: return QStringLiteral("project");
  }
  return {};
}

Json bulk_merge_fields(const QString& design_path, const BulkMergeSettings& settings) {
  // Paths are made absolute so that the report does not depend on the working directory of the
  // run.
  return Json{{"command", "merge"},
              {"design", to_json(QFileInfo(design_path).absoluteFilePath())},
              {"table", to_json(QFileInfo(settings.table_path).absoluteFilePath())},
              {"format", to_json(merge_format_name(settings.format))},
              {"name", to_json(settings.merge.name_pattern)},
              {"out", to_json(QFileInfo(settings.out_dir).absoluteFilePath())}};
}

MergePlan bulk_merge_plan(const MergeDesign& design, const BulkMergeSettings& settings, const QStringList& header) {
  MergeOptions options = settings.merge;
  // Any pages the caller put into the options are dropped. A raster merge then plans for its
  // single page, such as {2} for page 2, while the other formats leave the pages unset.
  options.pages.reset();
  if (is_raster(settings.format)) options.pages = std::vector<int>{raster_page(*design.project, settings.page)};
  return MergePlan(*design.project, header, QFileInfo(settings.table_path).absolutePath(), options);
}

BatchCounts run_bulk_merge(const MergeDesign& design, const BulkMergeSettings& settings,
                           const std::function<void(const BatchItem&)>& on_item, const JobControl* control) {
  const int rows = count_table_rows(settings.table_path);
  const std::unique_ptr<TableReader> table = open_table(settings.table_path);
  const MergePlan plan = bulk_merge_plan(design, settings, table->header());
  // Stands ahead of the loop so that a blocked plan stops the merge before its first file.
  plan.check();
  const int total = settings.shard.size_of(rows);
  OutputNames names;
  BatchCounts counts;
  TableRow row;
  while (table->next(row)) {
    // Claimed before the shard test on purpose: if rows 1 and 2 both ask for "Ana", the shard that
    // takes only row 2 must still know that row 1 came first.
    const QString name = names.claim(plan.output_name(row), row.number);
    if (!settings.shard.takes(row.number)) continue;
    job_step(control, counts.total(), total, name);
    MergedRow merged = plan.merge(row);
    BatchItem item;
    item.index = row.number;
    item.line = row.line;
    item.name = name;
    item.problems = merged.problems;
    if (!merged.problems.isEmpty() && settings.skip_incomplete) {
      item.status = BatchStatus::Skipped;
    } else {
      try {
        item.outputs << write_row(merged, name, design, settings);
        item.status = merged.problems.isEmpty() ? BatchStatus::Complete : BatchStatus::Incomplete;
      } catch (const CancelledError&) {
        throw;
      } catch (const std::exception& error) {
        item.status = BatchStatus::Failed;
        item.problems << QString::fromUtf8(error.what());
      }
    }
    counts.add(item.status);
    if (on_item) on_item(item);
  }
  job_step(control, counts.total(), total);
  return counts;
}

}  // namespace maquetra
