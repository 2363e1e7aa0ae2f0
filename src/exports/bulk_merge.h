#pragma once

#include <QString>
#include <functional>

#include "document/project_model.h"
#include "services/batch_report.h"
#include "services/merge_plan.h"

namespace maquetra {

class JobControl;

// What each row of a bulk merge becomes: a PNG or JPEG of one page, a PDF of every page
// (at 96 dpi, or print-ready at 300 dpi with bleed and crop marks), or a project folder.
enum class MergeFormat { Png, Jpg, Pdf, PrintPdf, Project };

// "png", "jpg" (or "jpeg"), "pdf", "print-pdf", "project"; ValueError for anything else.
MergeFormat merge_format(const QString& name);
QString merge_format_name(MergeFormat format);

// The design a merge starts from, with the folders its own pictures come from.
struct MergeDesign {
  const ProjectModel* project = nullptr;
  QString project_dir;
  QString asset_dir;
};

struct BulkMergeSettings {
  QString table_path;
  QString out_dir;
  MergeFormat format = MergeFormat::Png;
  MergeOptions merge;  // the name pattern and links; the pages follow from `format` and `page`
  int page = -1;       // PNG and JPEG: the page written (0 for the first); -1: the design's active page
  Shard shard;
  bool skip_incomplete = false;  // rows with problems are skipped instead of written as they are
  int quality = 92;              // JPEG
  bool transparent = false;      // PNG
};

// The fields a merge's report starts with (see BatchRun): the command, the design, the
// table, the format, the name pattern and the output folder.
Json bulk_merge_fields(const QString& design_path, const BulkMergeSettings& settings);

// Merges every row of the table that the shard takes into the design and writes it under
// its name in `out_dir` (missing folders are created, files of the same name replaced), one
// row at a time, handing each row's item to `on_item` as soon as it is done. Names are
// worked out for every row of the table (OutputNames), so each shard of one table names its
// rows alike. A row that cannot be written is a failed item, and the merge goes on.
// `control` is stepped before each row ("name"); a cancel stops between rows. Throws
// ValueError when the table does not read or the plan has blockers, before anything is
// written, and CancelledError.
BatchCounts run_bulk_merge(const MergeDesign& design, const BulkMergeSettings& settings,
                           const std::function<void(const BatchItem&)>& on_item,
                           const JobControl* control = nullptr);

// The plan of a merge of the design with the table, for the settings (pages, links, name).
MergePlan bulk_merge_plan(const MergeDesign& design, const BulkMergeSettings& settings, const QStringList& header);

}  // namespace maquetra
