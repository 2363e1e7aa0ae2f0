/*
 * Turns a format name into an output format, works out the file names for it, and writes a
 * project's pages to those files. The list from project_output_files is both the export's
 * destination and its return value, so naming and writing have to agree on the number and order of
 * pages.
 */
#include "exports/project_outputs.h"

#include <stdexcept>

#include "document/job_control.h"
#include "document/project_model.h"
#include "exports/page_scenes.h"
#include "exports/print_pdf_export.h"
#include "exports/scene_export.h"

namespace maquetra {

ProjectOutputFormat project_output_format(const QString& name) {
  // The match is exact, case included: "PDF" is refused.
  if (name == QLatin1String("pdf")) return ProjectOutputFormat::ScreenPdf;
  if (name == QLatin1String("print-pdf")) return ProjectOutputFormat::PrintPdf;
  if (name == QLatin1String("png")) return ProjectOutputFormat::Png;
  throw std::invalid_argument("unknown output format '" + name.toStdString() + "'");
}

QStringList project_output_files(const QString& base, ProjectOutputFormat format, int pages) {
  // Both PDF formats hold all pages in one file, whatever the page count.
  if (format != ProjectOutputFormat::Png) return {base + QStringLiteral(".pdf")};
  if (pages == 1) return {base + QStringLiteral(".png")};
  QStringList files;
  for (int n = 1; n <= pages; ++n) files << QStringLiteral("%1-page-%2.png").arg(base).arg(n);
  return files;
}

QStringList export_project_outputs(const ProjectModel& project, const QString& project_dir, const QString& asset_dir,
                                   ProjectOutputFormat format, const QString& base, const JobControl* control) {
  const QStringList files = project_output_files(base, format, project.page_count());
  switch (format) {
    case ProjectOutputFormat::ScreenPdf:
      export_project_to_screen_pdf(project, files.front(), project_dir, asset_dir, std::nullopt, control);
      break;
    case ProjectOutputFormat::PrintPdf: {
      // Fields not set here keep their defaults, which means RGB colours, no press-ready slug and
      // all pages.
      ProjectPdfOptions options;
      options.project_dir = project_dir;
      options.asset_dir = asset_dir;
      export_project_to_pdf(project, files.front(), options, control);
      break;
    }
    case ProjectOutputFormat::Png: {
      PageScenes pages(project, std::nullopt, project_dir, asset_dir);
      for (int i = 0; i < pages.count(); ++i) {
        // Stepped before the page is drawn; pictures of earlier pages are already on disk and stay
        // there if a later page stops the export.
        job_step(control, i, pages.count());
        const PageScene page = pages.at(i);
        // files[i] fits because no page selection is given: in a project of several pages, index 0
        // goes to "-page-1".
        export_scene_to_png(*page.scene, page.width, page.height, files[i]);
      }
      break;
    }
  }
  return files;
}

}  // namespace maquetra
